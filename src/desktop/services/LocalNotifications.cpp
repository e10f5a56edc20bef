/*
 * Keeps channels as lines of quoted fields in a text file, which is read from its start for each
 * lookup and only ever appended to.
 */
#include "desktop/services/LocalNotifications.h"

#include <fstream>
#include <iomanip>

#include "engine/host/Log.h"

namespace vantrel {

NotificationCenter::Channel LocalNotifications::GetChannel(const std::string& ID) {
    std::ifstream file(_file);
    Channel channel;
    // A missing file ends the loop at once, like an unknown ID. After a repeated registration, the
    // earliest line wins.
    while (file >> std::quoted(channel.ID) >> std::quoted(channel.name) >> std::quoted(channel.description)) {
        if (channel.ID == ID) return channel;
    }
    return {};
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(_file, std::ios::app);
    file << std::quoted(channel.ID) << ' ' << std::quoted(channel.name) << ' ' << std::quoted(channel.description)
         << '\n';
    // Closed by hand so that a failed flush throws; the destructor would swallow it.
    file.close();
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelID) {
    Log::Info("[" + channelID + "] " + notification.title + ": " + notification.text);
}

}  // namespace vantrel
