// Components that only carry the settings of an authoring tool.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// The arguments of `WidgetLayoutController::ConstructWidget` for the panel on its object.
class WidgetDepthManager final : public Component {
public:
    void Describe(Fields& fields) override;

    float beginZ = 0;
    float zStep = 1;
    int beginDepth = 0;
    bool alwaysTopUILabel = true;
};

/// What to take pictures of suits from, and where to save them.
class SuitCaptruePreshot final : public Component {
public:
    void Describe(Fields& fields) override;

    bool resources = true;
    std::vector<Ref<GameObject>> targets;
    std::string savePath;
};

}  // namespace vantrel
