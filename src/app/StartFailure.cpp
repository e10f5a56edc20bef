/*
 * Sorts the exception that ended a start into a reason with its path, error and folder, and makes
 * the texts from these. The constructor fills in the English text for what() without the string
 * table, so there is something to show even when the table cannot be read. The other texts look up
 * their rows when they are called, and pass through Told with a function that says how a path is
 * written.
 */
#include "app/StartFailure.h"

#include <new>

#include "desktop/drawing/GlContext.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/scene/TypeName.h"
#include "engine/widgets/Markup.h"
#include "foundation/storage/PlayerPrefs.h"
#include "foundation/text/ErrorReason.h"
#include "foundation/text/Localization.h"
#include "foundation/text/PathText.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/UI_Popup.h"

namespace vantrel {
namespace {

using Reason = StartFailure::Reason;

// The English texts, which are the keys of their rows in the string table. {0} is the path, {1} the reason, or the
// folder that a linked save leads into.
constexpr const char* ALREADY_RUNNING_TITLE = "Vantrel is already running";
constexpr const char* CANNOT_START_TITLE = "Vantrel cannot start";

// A change to a text here must be made to its key in the string table too, or the row is no longer
// found. MissingSaveFolder names {1} before {0}, so the arguments go by number and not by place.
const char* TextKey(Reason reason) {
    switch (reason) {
        case Reason::AlreadyRunning:
            return "Vantrel is already running and using the data folder {0}.\n"
                   "Close the other Vantrel window, or start this one with another --data-dir.";
        case Reason::NoHomeFolder:
            return "Vantrel cannot tell where to keep your progress: the system names no home folder for you.\n"
                   "Set HOME, or start the game with --data-dir and a folder of your choice.";
        case Reason::UnusableDataFolder:
            return "Vantrel cannot keep your progress in {0}: {1}.\n"
                   "Once that is put right, start the game again, or start it now with another --data-dir.";
        case Reason::UnreadableSave:
            return "Vantrel cannot read {0}: {1}.\nNothing has been changed.\n"
                   "Once that is put right, or the file is moved somewhere else, start the game again.";
        case Reason::MissingSaveFolder:
            return "Your progress is kept in the folder {1}, through the link {0}, but that folder isn't there.\n"
                   "Nothing has been changed.\n"
                   "Connect the drive or the folder, or mend the link, and start the game again.";
        case Reason::OutOfMemory:
            return "There is not enough memory for Vantrel.\nClose some other programs, and start the game again.";
        case Reason::NoDisplay:
            return "Vantrel needs a graphical display (X11 or Wayland), and none was found.\n"
                   "Start the game on your desktop, or set DISPLAY or WAYLAND_DISPLAY.";
        case Reason::NoOpenGl:
            return "Vantrel needs a graphics driver with OpenGL ES 3, and none was found.\n"
                   "Install or update your graphics driver, and start the game again.";
    }
    // Reached only by a value outside the enum. Without a default case, a compiler can warn of a
    // new reason that has no text.
    return "";
}

bool IsLackOfMemory(std::error_code error) {
    // A comparison with std::errc goes by meaning, so ENOMEM and EAGAIN match from the system's
    // category as well as from the generic one.
    return error == std::errc::not_enough_memory || error == std::errc::resource_unavailable_try_again;
}

std::string EnglishText(Reason reason, const std::string& path, std::error_code error, const std::string& folder) {
    const std::string second = reason == Reason::MissingSaveFolder ? PathText::Escaped(folder) : error.message();
    return stringTool::Format(TextKey(reason), {PathText::Escaped(path), second});
}

std::string Shortened(std::string_view path) {
    return PathText::Shortened(path);
}

std::string ShownInLabel(std::string_view path) {
    // Shortens first and escapes afterwards: the other way round, the cut could fall inside an
    // escape.
    return Markup::Escape(PathText::Shortened(path));
}

}  // namespace

// The base class is built before the members, so the English text is made while path and folder
// still hold their values; the moves come later.
StartFailure::StartFailure(Reason reason, std::string path, std::error_code error, std::string folder)
    : std::runtime_error(EnglishText(reason, path, error, folder)),
      _reason(reason),
      _path(std::move(path)),
      _error(error),
      _folder(std::move(folder)) {}

// Rethrows the exception to let the handlers sort it by type, so `error` must not be null.
// Handlers are tried from top to bottom: a type derived from std::system_error has to stand above
// that handler to be told apart.
std::optional<StartFailure> StartFailure::Of(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const StartFailure& failure) {
        // Returns a copy, which outlives the exception.
        return failure;
    } catch (const Brenth::UnreadableSaveFile& unreadable) {
        return StartFailure(Reason::UnreadableSave, unreadable.path(), unreadable.error());
    } catch (const Brenth::MissingSaveFolder& missing) {
        // The link goes in as the path and there is no error code, as the text has the folder for
        // its {1}.
        return StartFailure(Reason::MissingSaveFolder, missing.link(), {}, missing.folder());
    } catch (const DisplayError& lack) {
        Log::Warning(lack.what());
        return StartFailure(lack.lack() == DisplayError::Lack::Display ? Reason::NoDisplay : Reason::NoOpenGl);
    } catch (const std::bad_alloc&) {
        return StartFailure(Reason::OutOfMemory);
    } catch (const std::system_error& failure) {
        // A thread that can't be started, or a mapping that can't be made, is memory running out too.
        if (IsLackOfMemory(failure.code())) return StartFailure(Reason::OutOfMemory);
        // Other system errors, such as a refused permission, are no known stop, and the caller has
        // to deal with them.
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

std::string StartFailure::title() const {
    if (_reason == Reason::AlreadyRunning) return Localization::Get(ALREADY_RUNNING_TITLE);
    // Memory can run out in the middle of a race as well as at the start.
    if (_reason == Reason::OutOfMemory) return UI_Popup::DEFAULT_TITLE;
    return Localization::Get(CANNOT_START_TITLE);
}

std::string StartFailure::text() const {
    return Told(PathText::Escaped);
}

std::string StartFailure::screenText() const {
    return Told(Shortened);
}

std::string StartFailure::popupText() const {
    return Told(ShownInLabel);
}

// Fills {0} with the path and {1} with the folder or the reason, each path written by `shown`. The
// reason comes from ErrorReason rather than the code's own message, which what() uses. Without an
// error {1} is empty.
std::string StartFailure::Told(std::string (*shown)(std::string_view path)) const {
    const std::string second = _reason == Reason::MissingSaveFolder ? shown(_folder)
                               : _error                             ? ErrorReason(_error)
                                                                    : "";
    // The row is looked up with {0} and {1} still in the key; a key already filled in would match
    // no row.
    return stringTool::Format(Localization::Get(TextKey(_reason)), {shown(_path), second});
}

void UseSystemLanguage() {
    // The enumerator's name serves as the name of the language in the table, so the two have to
    // agree.
    Localization::setLanguage(std::string(EnumName(Application::textLanguage())));
}

}  // namespace vantrel
