/*
 * Changes the player's data for a script and checks what was saved of it. The commands act on
 * GameData in memory, whereas `saved` and `pieces` read the file on disk, so they see a change
 * only once the game has written it. `writes` counts how often that file was replaced since the
 * last `mark`. TakeComparison turns the words after a condition into a function, which is then
 * applied to the text of each new value.
 */
#include <fmt/format.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

#include "data/GameData.h"
#include "engine/host/Application.h"
#include "foundation/storage/PlayerPrefs.h"
#include "play/Script.h"

namespace vantrel {

namespace {

using Finding = Script::Finding;

/// Counts how often the save file is replaced, as the file system sees it.
class WriteCounter {
public:
    // The moves away are watched too: the system merges equal events that follow each other.
    WriteCounter() { inotify_add_watch(_watcher, Application::persistentDataPath().c_str(), IN_MOVE); }
    ~WriteCounter() { close(_watcher); }
    // A copy would close the same descriptor a second time.
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    // Drains the events queued since the last call and adds them to the total. The descriptor does
    // not block, so with nothing left to read `read` gives -1 and ends the loop.
    int count() {
        // Aligned because the events are read in place, through pointers into these bytes.
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t size = 0; (size = read(_watcher, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                // A replacement shows as a move onto the file's name; moves away and those of
                // other files are passed over.
                if (event->mask & IN_MOVED_TO && event->name == Brenth::PlayerPrefs::FILENAME) ++_count;
                // Events vary in length: a fixed header, then `len` bytes of name with its
                // padding.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return _count;
    }

private:
    // IN_CLOEXEC closes the descriptor when `restart` replaces the process, which would otherwise
    // inherit it unused.
    int _watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    int _count = 0;
};

/// The value in the file on disk, of the whole key or of that key under the current player or the settings.
std::optional<std::string> SavedValue(const std::string& key) {
    std::ostringstream text;
    text << std::ifstream(Application::persistentDataPath() + "/" + std::string(Brenth::PlayerPrefs::FILENAME)).rdbuf();
    const std::optional<SaveText::Contents> contents = SaveText::Read(text.str());
    // A file whose text is no save counts as one without the key.
    if (!contents) return std::nullopt;

    // The empty category comes first, so an entry stored under exactly this key wins over one of
    // the player or the settings.
    for (const std::string& category :
         {std::string(), GameData::playerPrefsCategory(), std::string("[GameSetting] ")}) {
        if (const PreferenceValue* value = contents->table.Find(category + key)) {
            return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
        }
    }
    return std::nullopt;
}

// The list holds pointers, so the reference is to the counter itself and stays good after the list
// is gone.
intItemData& TakeCounter(Words& words) {
    const std::string key = words.Take();
    const std::vector<intItemData*> counters = GameData::instance().counters();
    const auto counter = std::ranges::find(counters, key, &intItemData::key);
    if (counter == counters.end()) throw ScriptError("there is no counter '" + key + "'");
    return **counter;
}

void SetCounter(Words& words) {
    intItemData& counter = TakeCounter(words);
    counter.setValue(static_cast<std::int64_t>(words.TakeNumber()));
}

void SetTries(Words& words) {
    auto* counter = dynamic_cast<TimeItemData*>(&TakeCounter(words));
    if (!counter) throw ScriptError("that counter has no daily tries");
    counter->setDayTry(static_cast<int>(words.TakeNumber()));
}

// Kind and ID are checked before anything is added, and an unknown one throws, so Save is reached
// only after a purchase. A motorbike comes with the oil and tire that its own data gives as
// defaults.
void Own(Words& words) {
    GameData& data = GameData::instance();
    const std::string kind = words.Take();
    const auto ID = static_cast<int>(words.TakeNumber());
    if (kind == "motorbike" && data.GetMotorbikeData(ID)) {
        const MotorbikeData& motorbike = *data.GetMotorbikeData(ID);
        data.AddPurchaseMotorbike(ID, motorbike.defaultEngineOilID, motorbike.defaultTireID);
    } else if (kind == "suit" && data.GetSuitDataIndex(ID) >= 0) {
        data.AddPurchaseSuit(ID);
    } else if (kind == "helmet" && data.GetHelmetDataIndex(ID) >= 0) {
        data.AddPurchaseHelmet(ID);
    } else {
        throw ScriptError(fmt::format("there is no {} {}", kind, ID));
    }
    data.Save();
}

void Upgrade(Words& words) {
    GameData& data = GameData::instance();
    const auto levels = static_cast<int>(words.TakeNumber());
    data.AddUpgradeSpeedLevel(levels);
    data.AddUpgradeTorqueLevel(levels);
    data.AddUpgradeCurveLevel(levels);
    data.AddUpgradeBrakeLevel(levels);
}

}  // namespace

// Takes `> N`, `< N`, `has PART`, `starts START` or a plain word to be equaled. The words are used
// up here, and the function returned holds its own copies, so it can be called repeatedly while a
// script waits.
std::function<bool(const std::string&)> TakeComparison(Words& words) {
    const bool isGreater = words.TakeIf(">");
    if (isGreater || words.TakeIf("<")) {
        return [isGreater, limit = words.TakeNumber()](const std::string& value) {
            // Text that does not begin with a number counts as 0.
            const double number = std::strtod(value.c_str(), nullptr);
            return isGreater ? number > limit : number < limit;
        };
    }
    if (words.TakeIf("has")) {
        return [part = words.Take()](const std::string& value) { return value.find(part) != std::string::npos; };
    }
    if (words.TakeIf("starts"))
        return [start = words.Take()](const std::string& value) { return value.starts_with(start); };
    // Equality is between texts, so 7 does not match a saved 7.0.
    return [expected = words.Take()](const std::string& value) { return value == expected; };
}

void AddPlayerCommands(Script& script) {
    script.Add("set", SetCounter);
    script.Add("tries", SetTries);
    script.Add("own", Own);
    script.Add("upgrade", Upgrade);
    script.Add("unlock", [](Words&) {
        GameData::instance().UnlockCampaign();
        GameData::instance().ResearchCampaign();
    });
    script.Add("mileage",
               [](Words& words) { GameData::instance().AddMileage(static_cast<int>(words.TakeNumber()), false); });

    script.AddCondition("saved", [](Words& words) {
        const std::string key = words.Take();
        return [key, matches = TakeComparison(words)] {
            // Reads the file again at each call; a missing key fails every comparison, even `< 1`.
            const std::optional<std::string> value = SavedValue(key);
            return Finding{value && matches(*value), value ? "'" + *value + "'" : "no such key"};
        };
    });

    script.AddCondition("pieces", [](Words& words) {
        return [matches = TakeComparison(words)] {
            int total = 0;
            for (const char* kind : {"Speed", "Torque", "Curve", "Brake"}) {
                // A key not saved yet counts as 0: pieces of 3, 0 and 2 with the fourth key
                // missing make 5.
                total += std::stoi(SavedValue(fmt::format("upgrade{}Piece.value", kind)).value_or("0"));
            }
            return Finding{matches(std::to_string(total)), fmt::format("{} pieces", total)};
        };
    });

    // in_place starts a counter at once, so `writes` works without a `mark`. It watches the data
    // folder, which is why StartGame installs the host before it adds the commands.
    const auto writes = std::make_shared<std::optional<WriteCounter>>(std::in_place);
    // Replaces the counter by a new one that starts from zero; both lambdas share the holder, so
    // the condition sees the change.
    script.Add("mark", [writes](Words&) { writes->emplace(); });
    script.AddCondition("writes", [writes](Words& words) {
        return [writes, matches = TakeComparison(words)] {
            const std::string count = std::to_string((*writes)->count());
            return Finding{matches(count), count + " writes"};
        };
    });
}

}  // namespace vantrel
