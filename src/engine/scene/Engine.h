#pragma once

#include <functional>

#include "engine/scene/Event.h"

namespace vantrel {

/// Runs frames. A front end feeds `Input`, then calls `Step` once for each picture.
class Engine {
public:
    enum class PauseReason {
        Background,  ///< the window is minimised or has lost the focus
        Covered,     ///< a view of the platform, such as an advert, lies over the game
    };

    /// Runs one frame of `deltaTime` seconds, in the order that docs/architecture.md gives. While the application is
    /// paused, only input, posted calls, widgets and drawing run.
    static void Step(float deltaTime);

    /// Runs `call` on the main thread at the start of the next frame. Any thread may post.
    static void Post(std::function<void()> call);

    /// Raised first in every frame, paused or not, with its length. For input sources and the platform's own views.
    static Event<float>& frameBegan();

    /// The application is paused while any reason holds; components hear of each change.
    static void SetPaused(PauseReason reason, bool paused);
    static bool isPaused();

    /// Tells all components that the application is quitting, then destroys all objects.
    static void Shutdown();
    /// Destroys all objects without telling them that the application is quitting: for a run that has failed, of
    /// which nothing may be saved.
    static void Abandon();

    /// Begins another run in the same process after `Shutdown`, as the tests do: forgets the input, a request to quit,
    /// the pauses, the posted calls, the scene and the physics time that the last run left, starts the engine's time
    /// from 0 and counts the run.
    static void Start();
    /// The runs begun in this process, from 0.
    static int run();
};

}  // namespace vantrel
