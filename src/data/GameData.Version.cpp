/*
 * Formats the game's own version and asks the server for the newest one. The request is polled
 * once a frame in a routine of the caller's component, and the receiver gets either the version
 * text or nothing.
 */
#include "data/GameData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "engine/host/HttpClient.h"

namespace vantrel {
namespace {

using VersionReceiver = std::function<void(std::optional<std::string>)>;

constexpr int SERVER_INFO_PORT = 6013;
constexpr std::string_view SERVER_INFO_PATH = "/serverInfo/google";

// Malformed JSON gives a discarded value instead of an exception, and `find` then returns `end()`.
// Both "45" and the bare number 45 come out as the text 45.
std::optional<std::string> VersionIn(const std::string& body) {
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    const auto version = reply.find("version");
    if (version == reply.end() || version->is_null() || version->is_structured()) return std::nullopt;
    return version->is_string() ? version->get<std::string>() : version->dump();
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine AwaitVersion(std::unique_ptr<HttpRequest> request, VersionReceiver onResult) {
    while (!request->Poll()) co_await NextFrame();
    onResult(request->error().empty() ? VersionIn(request->body()) : std::nullopt);
}

}  // namespace

std::string GameData::version_versionCode() const {
    return fmt::format("v{} ({})", version, versionCode);
}

void GameData::GetNewVerion_VersionCode(Component& owner, VersionReceiver onResult) {
    const std::string& host = instance().serverInfoHost;
    auto* client = Host::Find<HttpClient>();
    std::unique_ptr<HttpRequest> request;
    if (client && !host.empty() && owner.gameObject().activeInHierarchy()) {
        request = client->Get(fmt::format("http://{}:{}{}", host, SERVER_INFO_PORT, SERVER_INFO_PATH));
    }
    // Without a request the receiver is called before this function returns.
    if (!request) return onResult(std::nullopt);
    owner.StartRoutine(AwaitVersion(std::move(request), std::move(onResult)));
}

}  // namespace vantrel
