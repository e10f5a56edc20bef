/*
 * Lists the settings of two authoring components field by field under their member names, and does
 * nothing else with the values.
 */
#include "foundation/ui/authoring/AuthoringSettings.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void WidgetDepthManager::Describe(Fields& fields) {
    fields.Add("beginZ", beginZ);
    fields.Add("zStep", zStep);
    fields.Add("beginDepth", beginDepth);
    fields.Add("alwaysTopUILabel", alwaysTopUILabel);
}

void SuitCaptruePreshot::Describe(Fields& fields) {
    fields.Add("resources", resources);
    fields.Add("targets", targets);
    fields.Add("savePath", savePath);
}

}  // namespace vantrel
