#pragma once

namespace vantrel {

class Registry;

/// Provides the clips and instruments that the files in Sounds/ describe. "Sounds/Interface/Coin" is the entry "Coin"
/// of the file "Sounds/Interface"; a song has a file of its own in "Sounds/Music/".
void RegisterSoundLibrary(Registry& registry);

}  // namespace vantrel
