// Why a start of the game has stopped, told in plain words that say what the player can do about it. Its texts are
// rows of the string table, read in whatever language the table has when they are asked for: the system's, after
// `UseSystemLanguage`.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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
        NoDisplay,  ///< no graphical display to open the window on
        NoOpenGl,   ///< no graphics driver that can draw the game
    };

    explicit StartFailure(Reason reason, std::string path = {}, std::error_code error = {}, std::string folder = {});

    /// The stop that a start ended with, when it is one: this class, an unreadable save, a save linked into a missing
    /// folder, a lack of memory, or no way to show the game. The last one's detail goes to the log.
    static std::optional<StartFailure> Of(std::exception_ptr error);

    Reason reason() const { return _reason; }
    const std::string& path() const { return _path; }
    const std::string& folder() const { return _folder; }

    /// A few words, for the popup's title: the game's name alone for a lack of memory, which may come at any time.
    std::string title() const;
    /// What happened and what to do, in whole sentences; the reason is in the table's language too. The paths are
    /// whole, with its control characters and stray bytes written out, as standard error shows it.
    std::string text() const;
    /// The same as the player sees it on the screen: a long path is shortened in the middle.
    std::string screenText() const;
    /// The same for a label of the game's own, whose markup the paths' brackets are kept out of.
    std::string popupText() const;

private:
    std::string Told(std::string (*shown)(std::string_view path)) const;

    Reason _reason;
    std::string _path;
    std::error_code _error;
    std::string _folder;
};

/// Gives the string table the system's language, or English where the table has none.
void UseSystemLanguage();

}  // namespace vantrel
