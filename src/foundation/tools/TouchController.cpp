#include "foundation/tools/TouchController.h"

#include <fmt/core.h>

#include "engine/host/Log.h"
#include "engine/scene/TypeName.h"

namespace vantrel {

void TouchController::ShowTouchStatus() {
    std::string line = fmt::format("[TouchController] ({}) ", touchCount());
    for (int i = 0; i < touchCount(); ++i) line += fmt::format("[{}:{}] ", i, EnumName(touches()[i].phase));
    Log::Debug(line);
}

}  // namespace vantrel
