#pragma once

// Fits a copy of "Prefab/Motorbike/Rig" to one design. Parts are found by their names, since the template's references
// are not resolved while it is being built.

#include <memory>
#include <string_view>

#include "content/motorbike/MotorbikeShapes.h"

namespace vantrel {

class DistanceLOD;
class Material;
class MeshRenderer;
class MotorbikeController;
class MotorbikeModel;

class MotorbikeRig {
public:
    MotorbikeRig(GameObject& object, const MotorbikeDesign& design);

    /// Moves the parts and points, and gives the controller its measures. The body is left without a rider's weight.
    void PlaceParts();
    /// Places the seat and the grips, and derives the rider's presets.
    void SeatRider();
    /// Adds the renderers of all detail levels and the effects.
    void Dress(const ColorScheme& colors);

private:
    Transform& Part(std::string_view name) const;
    /// From the design's space to the part's own.
    Matrix4 ToPart(const Transform& part) const;
    /// Puts a part at a place in the design's space.
    void Place(Transform& part, const Vector3& position, const Quaternion& rotation = {}) const;
    void PlacePoints(const Bounds& bounds);

    MeshRenderer& AddRenderer(Transform& part, const std::string& name, int level);
    void AddPaintwork(Transform& part, const Shape& shape, const ColorScheme& colors, int level);
    void AddWheels(const MotorbikeShapes& shapes, const ColorScheme& colors, int level);
    void AddEffects(const ColorScheme& colors);

    const MotorbikeDesign& _design;
    const std::vector<MotorbikeShapes>& _shapes;
    Transform& _root;
    MotorbikeController& _motorbike;
    MotorbikeModel& _model;
    DistanceLOD& _levels;
    std::shared_ptr<Material> _farPaint;  ///< With the livery map in this scheme's colours, when there is one.
};

}  // namespace vantrel
