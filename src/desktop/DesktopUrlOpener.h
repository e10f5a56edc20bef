#pragma once

#include <filesystem>
#include <memory>

#include "desktop/DesktopShell.h"
#include "engine/host/UrlOpener.h"

namespace vantrel {

/// Opens web and mail addresses, and the game's own pages, in the user's programs. Everything else is refused.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::filesystem::path pagesFolder,
                              std::shared_ptr<DesktopShell> shell = std::make_shared<DesktopShell>());

    bool Open(std::string_view url) override;

private:
    std::filesystem::path _pagesFolder;
    std::shared_ptr<DesktopShell> _shell;
};

}  // namespace vantrel
