#pragma once

#include <filesystem>

#include "engine/host/NotificationCenter.h"

namespace vantrel {

/// Keeps the IDs and names of the registered channels in the data folder. A notification goes to the log.
class LocalNotifications final : public NotificationCenter {
public:
    explicit LocalNotifications(const std::filesystem::path& dataFolder)
        : _file(dataFolder / "NotificationChannels.txt") {}

    void Initialize() override {}
    Channel GetChannel(const std::string& ID) override;
    void RegisterChannel(const Channel& channel) override;
    void Send(const Notification& notification, const std::string& channelID) override;
    void CancelAllDisplayed() override {}
    void CancelAllScheduled() override {}

private:
    std::filesystem::path _file;
};

}  // namespace vantrel
