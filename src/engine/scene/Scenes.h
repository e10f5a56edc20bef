#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Event.h"

namespace vantrel {

/// A scene load under way. A routine can await it.
class SceneLoad final : public WaitCondition {
public:
    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<const bool> isDone) : _isDone(std::move(isDone)) {}

    bool isDone() const { return _isDone && *_isDone; }
    bool keepWaiting() override { return !isDone(); }

private:
    std::shared_ptr<const bool> _isDone;
};

/// One scene is loaded at a time, from "Scenes/NAME". A load destroys all objects but the marked survivors.
namespace Scenes {

/// Changes the scene at the end of this frame. Of several requests the last one holds.
void Load(const std::string& name);
/// Changes the scene at the end of the next frame, so that the old one is drawn once more.
SceneLoad LoadAsync(const std::string& name);

bool Exists(const std::string& name);
const std::string& activeName();

/// Raised with the scene's name when its objects have been `Created`, before they are `Started`.
Event<const std::string&>& loaded();

/// The engine's last step of a frame.
void RunRequestedLoad();
/// Forgets the scene and a load not yet done, for another run in the same process.
void Forget();

}  // namespace Scenes

}  // namespace vantrel
