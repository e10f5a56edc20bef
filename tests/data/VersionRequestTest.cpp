/*
 * Asks a small HTTP server on the loopback address for the game's newest version and checks what
 * each reply turns into. Ask sends the request, then alternates one game frame with one
 * non-blocking step of the server until an answer comes. Listen must run first for any request
 * that should reach the server.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/GameData.h"
#include "desktop/CurlHttpClient.h"
#include "engine/host/Host.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

/// The server runs between the game's frames on the same thread, so a request that held up a frame would get no reply.
class VersionRequestTest : public EngineTest {
protected:
    VersionRequestTest() {
        // Keeps curl from sending the loopback requests to a proxy set in the environment.
        setenv("no_proxy", "*", 1);
        Host::Install<HttpClient>(client);
    }
    ~VersionRequestTest() override { close(_listener); }

    /// The port is fixed, so each process takes a loopback address of its own.
    void Listen() {
        // Process 1234 gets 127.61.4.235. The added 1 keeps the last part off 0.
        const std::string host = fmt::format("127.61.{}.{}", getpid() / 250 % 250, getpid() % 250 + 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(6013), .sin_addr = {inet_addr(host.c_str())}};
        const int on = 1;
        setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // A fatal failure leaves only this function, so the caller wraps Listen in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(_listener, 1);
        GameData::instance().serverInfoHost = host;
    }

    /// With an empty reply the server stays silent.
    std::optional<std::string> Ask(const std::string& reply) {
        std::vector<std::optional<std::string>> answers;
        GameData::GetNewVerion_VersionCode(_owner, [&](auto version) { answers.push_back(version); });
        int connection = -1;
        while (answers.empty()) {
            RunFrames(1);
            usleep(200);
            if (connection < 0) connection = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[1024];
            // Without a connection, or before any bytes arrive, this returns -1 and the loop goes
            // on to the next frame.
            const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
            if (count <= 0 || reply.empty()) continue;
            request.assign(bytes, count);
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            // The replies carry no length, so closing the sending side is what marks the end of
            // the body.
            shutdown(connection, SHUT_WR);
        }
        close(connection);
        // Two more frames give a wrongly repeated answer time to arrive before the count is
        // checked.
        RunFrames(2);
        EXPECT_EQ(answers.size(), 1u);
        return answers.front();
    }

    std::shared_ptr<CurlHttpClient> client = std::make_shared<CurlHttpClient>();
    std::string request;

private:
    Component& _owner = GameObject::Create("Owner").AddComponent<Component>();
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

TEST_F(VersionRequestTest, GivesTheServersVersionAndNothingForEveryFailure) {
    const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
    EXPECT_EQ(Ask(""), std::nullopt) << "no host is set";

    ASSERT_NO_FATAL_FAILURE(Listen());
    EXPECT_EQ(Ask(ok + R"({"version": 46})"), "46");
    EXPECT_TRUE(request.starts_with("GET /serverInfo/google HTTP/1.1\r\n")) << request;
    EXPECT_EQ(Ask(ok + R"({"version": "47"})"), "47");
    for (const char* body : {"", "[46]", "{}", R"({"version": null})", R"({"version")"}) {
        EXPECT_EQ(Ask(ok + body), std::nullopt) << body;
    }
    EXPECT_EQ(Ask("HTTP/1.0 500 Broken\r\n\r\n{\"version\": 46}"), std::nullopt);

    // The body has 15 bytes, so a limit of 10 refuses a reply that passed above.
    client->sizeLimit = 10;
    EXPECT_EQ(Ask(ok + R"({"version": 46})"), std::nullopt);
    // The server stays silent here, so only this limit ends the loop in Ask.
    client->timeOut = std::chrono::milliseconds(100);
    EXPECT_EQ(Ask(""), std::nullopt);
}

}  // namespace
}  // namespace vantrel
