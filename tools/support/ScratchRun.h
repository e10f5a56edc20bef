#pragma once

#include <filesystem>
#include <string>

#include "desktop/drawing/OffscreenDevice.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "support/ScratchFolder.h"

namespace vantrel {

/// A run of the game that saves into a folder of its own, and leaves nothing behind.
class ScratchRun {
public:
    ScratchRun() : _folder(MakeScratchFolder()) { Application::setPersistentDataPath(_folder); }
    ~ScratchRun() {
        Engine::Shutdown();
        Host::Install<DrawingDevice>(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::string _folder;
};

}  // namespace vantrel
