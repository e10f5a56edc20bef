// Components that mark up a scene for an editor. In the game they hold their authored fields and do nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/math/Curve.h"
#include "foundation/tools/EasyScriptableObject.h"

namespace vantrel {

class BillboardCapture final : public Component {
public:
    // Ends in "/", so that a file name can follow directly.
    static constexpr const char* RESOURCE_PATH = "Billboard Manager/Resources/";

    void Describe(Fields& fields) override;

    Ref<Camera> camera;
    int imageWidth = 512;
    int imageHeight = 512;
    std::vector<Ref<GameObject>> targets;
};

/// The fields that the pictures of helmets and of motorbikes share.
class ItemCaptruePreshot : public Component {
public:
    // Stays open to overriding, since this class is not final, but neither class derived from it
    // does so.
    void Describe(Fields& fields) override;

    bool resources = true;
    std::vector<Ref<GameObject>> targets;
    std::string savePath;
};

// These two add no fields and differ only in type, so that helmets and motorbikes can be told
// apart by component.
class HelmetCaptruePreshot final : public ItemCaptruePreshot {};
class MotorbikeCaptruePreshot final : public ItemCaptruePreshot {};

// Repeats `targets` and `savePath` instead of deriving from `ItemCaptruePreshot`, so a change to
// the shared fields there does not reach this class.
class MiniMapCaptruePreshot final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<GameObject>> targets;
    Ref<GameObject> miniMapCaptureModel;
    // Shared ownership: the material lives at least as long as this component holds it.
    std::shared_ptr<Material> miniMapCaptrueMaterial;
    std::string savePath;
};

class AnimationCurveClipboard final : public Component {
public:
    void Describe(Fields& fields) override;

    // Held by value, so the clipboard's curves are its own.
    std::vector<Curve> animationCurves;
};

// Not a `Component` by its own declaration, unlike its neighbours: it hands its own type to
// `EasyScriptableObject` and is reached through `instance()`.
class HierarchyOrganizer final : public EasyScriptableObject<HierarchyOrganizer> {
public:
    // A plain value without a base class, so its `Describe` is not virtual and the list can hold
    // entries directly.
    struct Item {
        void Describe(Fields& fields);

        bool separator = false;
        std::string name;
        Ref<GameObject> target;
    };

    static constexpr const char* ASSET_PATH = "Prefab/Manager/HierarchyOrganizer";

    static HierarchyOrganizer& instance() { return CachedInstance(); }

    void Describe(Fields& fields);

    Ref<GameObject> target;
    std::vector<Item> items;
};

// The types from here on declare no fields and no `Describe` of their own; only their type marks
// the object that carries them.
class LightmappingManager final : public Component {};
class LightmappingTool final : public Component {};
class MapObjectGenerator final : public Component {};
class MapObjectPathGenerator final : public Component {};
class MapObjectReposition final : public Component {};
class MapPlaneObjectGenerator final : public Component {};
class MapPlaneObjectPathGenerator final : public Component {};
class MapTelephonePoleLineGenerator final : public Component {};
class MotorbikePerformanceCheck final : public Component {};
class RandomObjectGenerator final : public Component {};
class RandomObjectTargetGenerator final : public Component {};
class RoadDataBuilder final : public Component {};

}  // namespace vantrel
