#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sound/AudioClip.h"
#include "foundation/tools/SingletonMonoBehaviour.h"

namespace vantrel {

class AudioObject;

/// Plays the authored sounds by their ID, from a pool of players. A sound's volume is its own times that of its
/// category times `allVolume`. An unknown ID is logged once, plays nothing and gives null.
class AudioController final : public SingletonMonoBehaviour<AudioController> {
public:
    static constexpr const char* ASSET_PATH = "Prefab/Manager/AudioController";
    static constexpr int DEFAULT_POOL_SIZE = 30;
    static constexpr int DEFAULT_POOL_BLOCK_SIZE = 5;

    struct Category {
        std::string ID;
        float volume = 1;

        void Describe(Fields& fields);
    };

    /// One sound. Callers give volume and pitch as 0..1 of its two ranges.
    struct Item {
        enum class PickClipMode { Sequence, Random };

        std::string categoryID;
        const Category* category = nullptr;
        std::string ID;
        float volume = 1;
        float minVolume = 0;
        float maxVolume = 1;
        float pitch = 0;
        float minPitch = 1;
        float maxPitch = 2;
        bool fadeIn = false;
        float fadeInTime = 0.1f;  ///< seconds
        PickClipMode pickClipMode = PickClipMode::Sequence;
        bool loop = false;
        bool positioned = false;  ///< heard from where its parent is
        std::vector<std::shared_ptr<const AudioClip>> clips;
        bool show = true;

        float diffVolume() const { return maxVolume - minVolume; }
        float diffPitch() const { return maxPitch - minPitch; }

        void Describe(Fields& fields);
    };

    /// Null only while the application quits.
    static AudioController* instance() { return CachedInstance(ASSET_PATH); }
    /// The manager if there is one; makes none.
    using SingletonMonoBehaviour::ExistingInstance;
    /// Makes a manager that came with a scene the instance, and keeps it across scene loads.
    static void AllocInstance(AudioController& manager) { Adopt(manager); }

    /// The widget kit's call: plays at the scene's listener, and only when there is a manager.
    static void PlayAtListener(const std::string& ID);

    Ref<AudioObject> baseAudioObject;
    float allVolume = 1;
    bool applicationPause = false;
    std::vector<Category> categorys;  ///< music first, then effects
    std::vector<Item> items;

    void Describe(Fields& fields) override;

    int itemCount() const { return static_cast<int>(items.size()); }
    Item* IDToBaseItem(std::string_view ID);

    // A null parent plays at the top of the scene.
    AudioObject* Play(std::string_view ID, Transform* parent);
    AudioObject* Play(std::string_view ID, Transform* parent, float volume, float pitch);
    AudioObject* Play(const Item* item, Transform* parent);
    AudioObject* Play(const Item* item, Transform* parent, float volume, float pitch);
    AudioObject* PlayFadeIn(std::string_view ID, Transform* parent, float fadeInTime);

    void InsertPool(AudioObject& player);

private:
    void Created() override;
    void ApplicationPaused(bool paused) override { applicationPause = paused; }

    Item* FindItem(std::string_view ID);
    AudioObject* Start(const Item* item, Transform* parent, float volume, float pitch, bool fadeIn, float fadeInTime);
    AudioObject& TakePlayer();

    std::vector<Ref<AudioObject>> _pools{DEFAULT_POOL_SIZE};  ///< an empty slot reads null
    std::set<std::string, std::less<>> _missingIDs;
};

}  // namespace vantrel
