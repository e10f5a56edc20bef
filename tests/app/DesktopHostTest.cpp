/*
 * Tests which folder DefaultDataFolder picks from XDG_DATA_HOME, HOME and the user database.
 */
#include "app/DesktopHost.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace vantrel {
namespace {

/// Sets or clears an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        // Copied into a string, as the setenv below may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DesktopHostTest, TheDataFolderIsAlwaysAbsolute) {
    // The home folder in the user database, which is expected when neither variable gives an
    // absolute path.
    const std::filesystem::path usersHome = getpwuid(getuid())->pw_dir;
    struct Case {
        const char* dataHome;
        const char* home;
        std::filesystem::path folder;
    };
    // A relative or empty value counts as unset: "data" falls through to HOME, and "rider" on to
    // the user database.
    for (const auto& [dataHome, home, folder] : {
             Case{"/data", "/home/rider", "/data/vantrel"},
             Case{nullptr, "/home/rider", "/home/rider/.local/share/vantrel"},
             Case{"data", "/home/rider", "/home/rider/.local/share/vantrel"},
             Case{"", "/home/rider", "/home/rider/.local/share/vantrel"},
             Case{nullptr, nullptr, usersHome / ".local/share/vantrel"},
             Case{nullptr, "", usersHome / ".local/share/vantrel"},
             Case{nullptr, "rider", usersHome / ".local/share/vantrel"},
         }) {
        SCOPED_TRACE(testing::Message() << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset"));
        // Both live for one round, so the real environment is back before the next case sets its
        // own.
        const Variable setDataHome("XDG_DATA_HOME", dataHome);
        const Variable setHome("HOME", home);
        EXPECT_EQ(DefaultDataFolder(), folder);
    }
}

}  // namespace
}  // namespace vantrel
