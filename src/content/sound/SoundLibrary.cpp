/*
 * Turns paths under Sounds/ into clips and instruments. `LoadClip` picks the recipe type by the
 * path's prefix, and `MakeClip` reads the recipe and leaves the rendering to the clip. The
 * registry's check goes through the same loaders, so an entry is checked by the code that serves
 * it.
 */
#include "content/sound/SoundLibrary.h"

#include "content/sound/Song.h"
#include "content/sound/SoundEffect.h"
#include "engine/assets/Registry.h"

namespace vantrel {

namespace {

constexpr const char* SOUNDS = "Sounds/";
constexpr const char* MUSIC = "Sounds/Music/";
constexpr const char* ENGINES = "Sounds/Engines";
constexpr const char* INSTRUMENTS = "Sounds/Instruments";

const Node* FindEntry(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const Node* file = Resources::FindNode(path.substr(0, slash));
    return file ? file->Find(path.substr(slash + 1)) : nullptr;
}

template <class Recipe>
std::shared_ptr<AudioClip> MakeClip(const Node* node) {
    if (!node) return nullptr;
    const auto recipe = ReadAs<Recipe>(*node);
    // Written as a negated comparison so that NaN fails too: an engine at 0 rpm has an infinite
    // cycle, and its length comes out as 0 times infinity.
    if (!(recipe.length() > 0)) node->Fail("the sound has no length");
    // The lambda keeps its own copy of the recipe, so the clip can render after `recipe` and the
    // node are gone.
    return std::make_shared<AudioClip>(
        AudioClip{recipe.length(), Recipe::CHANNELS, [recipe] { return recipe.Render(); }});
}

std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
    // A song is a whole file, so its path is looked up uncut, while the others name an entry
    // inside a file.
    if (path.starts_with(MUSIC)) return MakeClip<Song>(Resources::FindNode(path));
    if (path.starts_with(ENGINES)) return MakeClip<EngineSound>(FindEntry(path));
    return MakeClip<SoundEffect>(FindEntry(path));
}

std::shared_ptr<Instrument> LoadInstrument(const std::string& name) {
    const Node* node = FindEntry(std::string(INSTRUMENTS) + "/" + name);
    return node ? std::make_shared<Instrument>(ReadAs<Instrument>(*node)) : nullptr;
}

void CheckEntries(const std::string& file) {
    for (const Node& entry : Resources::LoadNode(file).entries()) {
        if (file == INSTRUMENTS) {
            LoadInstrument(entry.key());
        } else {
            LoadClip(file + "/" + entry.key());
        }
    }
}

}  // namespace

void RegisterSoundLibrary(Registry& registry) {
    Resources::Provide<AudioClip>(SOUNDS, LoadClip);
    Resources::Provide<Instrument>("", LoadInstrument);
    registry.AddAsset(SOUNDS, CheckEntries);
    registry.AddAsset<AudioClip>(MUSIC);
}

}  // namespace vantrel
