#pragma once

#include <string_view>

namespace vantrel {

/// Shows an address outside the game: "http://", "https://", "mailto:", or "page:" and the name of a page that ships in
/// the assets' Pages folder.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// False when the address is of any other kind, or nothing could show it.
    virtual bool Open(std::string_view url) = 0;
};

}  // namespace vantrel
