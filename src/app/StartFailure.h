// Why a start of the game has stopped, told in plain words that say what the player can do about it. Its texts are
// rows of the string table, read in whatever language the table has when they are asked for: the system's, after
// `UseSystemLanguage`.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vantrel {

class StartFailure : public std::runtime_error {
public:
    enum class Reason {
        AlreadyRunning,      ///< another copy has the data folder; `path` is the folder
        NoHomeFolder,        ///< nothing names a data folder
        UnusableDataFolder,  ///< `path` cannot be made or written, for `error`
        UnreadableSave,      ///< the save file or its backup, `path`, cannot be read, for `error`
        MissingSaveFolder,   ///< the save, `path`, is a link into `folder`, which isn't there
        OutOfMemory,
    };

    /// Where a text is read: a popup shortens a long path in the middle, standard error keeps it whole. Both write out
    /// what would break the sentence.
    enum class Medium { Screen, StandardError };

    explicit StartFailure(Reason reason, std::string path = {}, std::error_code error = {}, std::string folder = {});

    /// The stop that a start ended with, when it is one: this class, an unreadable save, a save linked into a missing
    /// folder, or a lack of memory.
    static std::optional<StartFailure> Of(std::exception_ptr error);

    Reason reason() const { return _reason; }
    const std::string& path() const { return _path; }
    const std::string& folder() const { return _folder; }

    /// A few words, for the popup's title: the game's name alone for a lack of memory, which may come at any time.
    std::string title() const;
    /// What happened and what to do, in whole sentences; the reason is in the table's language too.
    std::string text(Medium medium = Medium::Screen) const;

private:
    Reason _reason;
    std::string _path;
    std::error_code _error;
    std::string _folder;
};

/// Gives the string table the system's language, or English where the table has none.
void UseSystemLanguage();

}  // namespace vantrel
