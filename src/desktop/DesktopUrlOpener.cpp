/*
 * Sends web and mail addresses to the shell unchanged, and turns a page address into the path of
 * an HTML file in the pages folder. Whatever passes neither check, or is not shown by the shell,
 * ends as a warning and `false`.
 */
#include "desktop/DesktopUrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/host/Log.h"

namespace vantrel {
namespace {

constexpr std::string_view PAGE_SCHEME = "page:";

bool IsWebOrMail(std::string_view url) {
    const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    return known && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

bool IsPage(std::string_view url) {
    // Without dots or slashes a name cannot lead out of the pages folder: "page:credits" gives
    // credits.html, while "page:../credits" is refused.
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) != 0; };
    return url.starts_with(PAGE_SCHEME) && std::ranges::all_of(url.substr(PAGE_SCHEME.size()), isNamePart);
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(std::filesystem::path pagesFolder, std::shared_ptr<DesktopShell> shell)
    : _pagesFolder(std::move(pagesFolder)), _shell(std::move(shell)) {}

bool DesktopUrlOpener::Open(std::string_view url) {
    bool shown = false;
    if (IsWebOrMail(url)) {
        shown = _shell->Show(std::string(url));
    } else if (IsPage(url)) {
        shown = _shell->ShowFile(_pagesFolder / (std::string(url.substr(PAGE_SCHEME.size())) + ".html"));
    }
    if (!shown) Log::Warning("Cannot open " + std::string(url));
    return shown;
}

}  // namespace vantrel
