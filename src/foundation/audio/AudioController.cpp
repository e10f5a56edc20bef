/*
 * Starts authored sounds and recycles the players that sound them. Created ties each item to its
 * category; a Play call then finds its item, and Start takes a player from the pool or makes a new
 * one and hands it the item's settings. The player puts itself back through InsertPool when it
 * stops. Players hold pointers into `items`, and items into `categorys`, so neither vector may be
 * reallocated while those pointers are in use.
 */
#include "foundation/audio/AudioController.h"

#include "engine/assets/Fields.h"
#include "engine/host/Host.h"
#include "engine/host/SoundOutput.h"
#include "engine/sound/AudioListener.h"
#include "foundation/audio/AudioObject.h"

namespace vantrel {

void AudioController::Category::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("volume", volume);
}

void AudioController::Item::Describe(Fields& fields) {
    fields.Add("categoryID", categoryID);
    fields.Add("ID", ID);
    fields.Add("volume", volume);
    fields.Add("minVolume", minVolume);
    fields.Add("maxVolume", maxVolume);
    fields.Add("pitch", pitch);
    fields.Add("minPitch", minPitch);
    fields.Add("maxPitch", maxPitch);
    fields.Add("fadeIn", fadeIn);
    fields.Add("fadeInTime", fadeInTime);
    fields.Add("pickClipMode", pickClipMode);
    fields.Add("loop", loop);
    fields.Add("positioned", positioned);
    fields.Add("clips", clips);
    fields.Add("show", show);
}

void AudioController::Describe(Fields& fields) {
    fields.Add("baseAudioObject", baseAudioObject);
    fields.Add("allVolume", allVolume);
    fields.Add("categorys", categorys);
    fields.Add("items", items);
}

void AudioController::Created() {
    auto* output = Host::Find<SoundOutput>();
    for (Item& item : items) {
        for (const Category& category : categorys) {
            // The pointer stays null when no category has the ID, and Start then refuses the item.
            // Where category IDs repeat, the last match wins.
            if (category.ID == item.categoryID) item.category = &category;
        }
        if (!output) continue;
        for (const auto& clip : item.clips) output->Prepare(clip);
    }
}

void AudioController::PlayAtListener(const std::string& ID) {
    AudioController* manager = ExistingInstance();
    const AudioListener* listener = manager ? AudioListener::FindOrAdd() : nullptr;
    if (listener) manager->Play(ID, &listener->transform());
}

AudioController::Item* AudioController::IDToBaseItem(std::string_view ID) {
    const auto found = std::ranges::find(items, ID, &Item::ID);
    return found == items.end() ? nullptr : &*found;
}

AudioController::Item* AudioController::FindItem(std::string_view ID) {
    Item* item = IDToBaseItem(ID);
    // An empty ID gives null without a warning. Another unknown ID is remembered, so a sound asked
    // for on every frame logs a single line.
    if (!item && !ID.empty() && !_missingIDs.contains(ID)) {
        Log::Warning("There is no sound '" + *_missingIDs.emplace(ID).first + "'.");
    }
    return item;
}

AudioObject* AudioController::Play(std::string_view ID, Transform* parent) {
    return Play(FindItem(ID), parent);
}

AudioObject* AudioController::Play(std::string_view ID, Transform* parent, float volume, float pitch) {
    return Play(FindItem(ID), parent, volume, pitch);
}

AudioObject* AudioController::Play(const Item* item, Transform* parent) {
    return item ? Play(item, parent, item->volume, item->pitch) : nullptr;
}

AudioObject* AudioController::Play(const Item* item, Transform* parent, float volume, float pitch) {
    return item ? Start(item, parent, volume, pitch, item->fadeIn, item->fadeInTime) : nullptr;
}

AudioObject* AudioController::PlayFadeIn(std::string_view ID, Transform* parent, float fadeInTime) {
    const Item* item = FindItem(ID);
    return item ? Start(item, parent, item->volume, item->pitch, true, fadeInTime) : nullptr;
}

AudioObject* AudioController::Start(const Item* item, Transform* parent, float volume, float pitch, bool fadeIn,
                                    float fadeInTime) {
    // The player reads the category's volume and takes its clip index modulo the number of clips,
    // so a null category or an empty list has to stop here, before a player leaves the pool.
    if (!item->category || item->clips.empty()) return nullptr;
    AudioObject& player = TakePlayer();
    player.InitializePlay(*this, *item, parent, volume, pitch, fadeIn, fadeInTime);
    return &player;
}

AudioObject& AudioController::TakePlayer() {
    for (Ref<AudioObject>& slot : _pools) {
        // Emptying the slot marks the player as in use: no other sound can take it until it is put
        // back.
        if (slot) return *std::exchange(slot, nullptr);
    }
    return *GameObjectTool::Instantiate<AudioObject>(baseAudioObject->gameObject(), false);
}

void AudioController::InsertPool(AudioObject& player) {
    // With all 30 slots taken the search gives 30, the pool grows to 35 and the player goes into
    // slot 30; the other four new slots wait for later returns.
    const auto slot =
        static_cast<std::size_t>(std::ranges::find(_pools, nullptr, &Ref<AudioObject>::get) - _pools.begin());
    if (slot == _pools.size()) _pools.resize(slot + DEFAULT_POOL_BLOCK_SIZE);
    _pools[slot] = player;
}

}  // namespace vantrel
