#pragma once

#include <filesystem>
#include <string>

#include "desktop/drawing/OffscreenDevice.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace vantrel {

/// A run of the game that saves into a folder of its own, and leaves nothing behind.
class ScratchRun {
public:
    ScratchRun() : _folder(std::filesystem::temp_directory_path() / "vantrel-scratch-XXXXXX") {
        if (!mkdtemp(_folder.data())) throw std::runtime_error("Cannot make the folder " + _folder + ".");
        Application::setPersistentDataPath(_folder);
    }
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
