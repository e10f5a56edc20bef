#pragma once

namespace vantrel {

/// Tells the engine all of the game's components, assets and builders, and connects the calls that run up the
/// floors. Every front end calls it once before the first frame; a second call does nothing.
void RegisterGame();

}  // namespace vantrel
