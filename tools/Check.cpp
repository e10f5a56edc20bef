/*
 * Adds the `check` command, which loads the authored files, cross-checks what they refer to and
 * prints every problem found. AssetCheck runs its checks one after another into one set of
 * messages, and a check that throws an AssetError adds its message there without stopping the
 * others. The command ends in an error if the set is not empty.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <set>

#include "Commands.h"
#include "TextCheck.h"
#include "data/GameData.h"
#include "data/TableCheck.h"
#include "desktop/services/LocalGameService.h"
#include "engine/assets/Registry.h"
#include "engine/widgets/WidgetInspector.h"
#include "foundation/audio/AudioController.h"

namespace vantrel {

namespace {

/// Loads all authored files, and collects what is wrong with them.
class AssetCheck {
public:
    // A set, so that a problem met twice is reported once, and the report comes out sorted.
    std::set<std::string> problems;
    int fileCount = 0;

    // The files come first: loading them gathers the sounds that CheckSounds looks up and binds
    // the handlers that CheckHandlers asks about. Each file has a Try of its own, so one broken
    // file does not hide the rest.
    void Run() {
        for (const std::string& path : Resources::List("")) Try([&] { CheckFile(path); });
        Try([&] { CheckTables(); });
        Try([&] { CheckSounds(); });
        CheckHandlers();
        Try([&] { _texts.CheckTable(); });
        Try([&] { _texts.CheckGameTables(); });
    }

private:
    // An AssetError ends just the check that threw it, and what that check had already inserted
    // stays. Exceptions of other types pass through and end the run.
    void Try(const std::function<void()>& check) {
        try {
            check();
        } catch (const AssetError& error) {
            problems.insert(error.what());
        }
    }

    void CheckFile(const std::string& path) {
        // Counted before loading, so files that fail and partial ones are in the total too.
        ++fileCount;
        if (const Registry::Loader* load = Registry::instance().FindAssetLoader(path)) return (*load)(path);
        if (Resources::LoadNode(path).Find("partial")) return;

        const GameObject& tree = *Resources::LoadTemplate(path);
        for (const std::string& sprite : WidgetInspector::MissingSprites(tree)) {
            problems.insert(fmt::format("{}.yaml: the sprite is missing: {}", path, sprite));
        }
        // `emplace` leaves an existing entry alone, so a sound used by several files is blamed on
        // the first.
        for (const std::string& sound : WidgetInspector::SoundsUsed(tree)) _soundUsers.emplace(sound, path);
        _texts.CheckLabels(tree, path);
    }

    void CheckTables() {
        GameData& data = GameData::instance();
        for (const auto& errors : {TableCheck::Errors(data), TableCheck::TemplateErrors(data)}) {
            problems.insert(errors.begin(), errors.end());
        }

        const auto& listing = *Resources::Load<GameServiceListing>(GameServiceListing::ASSET_PATH);
        for (const auto& race : data.worldRecordDatas) RequireListed(listing.leaderboards, race.gameServiceID());
        for (const auto& event : data.eventDatas) RequireListed(listing.achievements, event.gameServiceID());
    }

    void RequireListed(const std::vector<GameServiceListing::Entry>& entries, const std::string& ID) {
        // An empty ID means that the race or event has no entry to look for.
        if (!ID.empty() && std::ranges::count(entries, ID, &GameServiceListing::Entry::ID) == 0) {
            problems.insert(fmt::format("{}.yaml: '{}' is not listed", GameServiceListing::ASSET_PATH, ID));
        }
    }

    void CheckSounds() {
        AudioController& audio = *AudioController::instance();
        for (const AudioController::Item& item : audio.items) {
            if (!item.category || item.clips.empty()) {
                problems.insert(fmt::format("{}.yaml: '{}' needs a category and a clip", audio.ASSET_PATH, item.ID));
            }
        }
        for (const auto& [sound, path] : _soundUsers) {
            if (!audio.IDToBaseItem(sound))
                problems.insert(fmt::format("{}.yaml: there is no sound '{}'", path, sound));
        }
    }

    /// A handler counts as bound when any class that has it is bound, since screens share their bases' handlers.
    void CheckHandlers() {
        std::set<std::string> declared;
        std::set<std::string> bound;
        for (const auto& [name, type] : Registry::instance().components()) {
            const std::unique_ptr<Component> component(type->make());
            const Fields fields = Fields::Of(*component);
            for (const Fields::HandlerEntry& handler : fields.handlers()) {
                // Qualified by the owner, so a handler that two screens inherit from one base is a
                // single entry, and binding it on either screen is enough.
                const std::string qualified = fmt::format("{}::{}", handler.owner, handler.name);
                if (BoundHandler::WasEverBound(*type, handler.name)) bound.insert(qualified);
                // Other handlers may go unbound without a report.
                if (handler.name.starts_with("UI_On")) declared.insert(qualified);
            }
        }
        for (const std::string& handler : declared) {
            if (!bound.contains(handler)) problems.insert("No template binds the handler " + handler);
        }
    }

    // Must be declared after `problems`, since members are initialised in that order and this one
    // is given the set.
    TextCheck _texts{problems};
    std::map<std::string, std::string> _soundUsers;  ///< the first file that plays each sound
};

void Check() {
    AssetCheck check;
    check.Run();
    for (const std::string& problem : check.problems) fmt::print("{}\n", problem);
    fmt::print("{} files checked, {} problems.\n", check.fileCount, check.problems.size());
    // CLI11's RuntimeError carries exit code 1 by default, by which a build can tell that the
    // check failed.
    if (!check.problems.empty()) throw CLI::RuntimeError();
}

}  // namespace

void AddCheckCommand(CLI::App& app) {
    app.add_subcommand("check", "Load every scene, template and table, and report what is wrong")->callback(Check);
}

}  // namespace vantrel
