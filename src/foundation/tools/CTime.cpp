/*
 * Hooks the clock to scene loading, which sets its seconds to 0.
 */
#include "foundation/tools/CTime.h"

#include "engine/scene/Scenes.h"

namespace vantrel {

void CTime::OnInstance() {
    Scenes::loaded().Add(*this, [this](const std::string&) { realtimeSinceStartup = 0; });
}

}  // namespace vantrel
