/*
 * Checks reading, replacing and tidying up whole files against a real folder on the disk. The
 * fixture makes a new temporary folder for each test and deletes it afterwards, so no case sees
 * what another left. A test first puts files, links, pipes or folders in place, then calls
 * WholeFile, and then looks at the folder through the standard library or lstat as well, so that a
 * link is told from the file it leads to. Replace returns an error code, which converts to false
 * when there is no error, so EXPECT_FALSE around it means that the write succeeded.
 */
#include "foundation/storage/WholeFile.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public testing::Test {
protected:
    WholeFileTest() {
        // mkdtemp writes the chosen letters over the six X's, so it needs a writable buffer of its
        // own and not a temporary string.
        std::string name = (fs::temp_directory_path() / "wholefile-XXXXXX").string();
        folder = mkdtemp(name.data());
    }
    // remove_all deletes a link itself and does not follow it, so the links to /dev/zero and to
    // other files are harmless here.
    ~WholeFileTest() override { fs::remove_all(folder); }

    std::string folder;
};

// A plain open of a pipe for reading waits until someone opens it for writing. Nobody does here,
// so a Read that waits would show as a test that hangs and not as a failed expectation.
TEST_F(WholeFileTest, ReadsOnlyARegularFileOfASaneSizeAndNeverWaits) {
    const std::string pipe = folder + "/pipe", socket = folder + "/socket", huge = folder + "/huge";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The fields not named here are zeroed. As strncpy copies at most one byte less than the array
    // holds, the path stays ended by a zero.
    sockaddr_un address{.sun_family = AF_UNIX};
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    // Binding alone makes the socket's entry in the folder, so neither listen nor a connection is
    // needed.
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::ofstream(huge).close();
    // One byte over the limit is the smallest size that has to be refused.
    fs::resize_file(huge, WholeFile::MOST_BYTES + 1);  // sparse: nothing of it is on the disk
    // /dev/zero never ends, and it is reached through a link, so the kind of file has to be judged
    // by what the link leads to and before reading up to an end.
    fs::create_symlink("/dev/zero", folder + "/zero");
    // This link names itself, so following it never arrives and the system gives up with ELOOP.
    fs::create_symlink("loop", folder + "/loop");
    fs::create_symlink("nowhere", folder + "/dangling");
    fs::create_directory(folder + "/folder");
    std::ofstream(folder + "/file") << "whole";

    // An empty error code stands for success. A path that goes on through a regular file,
    // "file/inside", is ENOTDIR to the system, but Read is expected to tell it as a missing file,
    // the same as a dangling link.
    const std::pair<const char*, std::error_code> cases[] = {
        {"pipe", WholeFile::Fault::NotARegularFile},
        {"socket", WholeFile::Fault::NotARegularFile},
        {"zero", WholeFile::Fault::NotARegularFile},
        {"huge", WholeFile::Fault::TooLarge},
        {"folder", std::make_error_code(std::errc::is_a_directory)},
        {"loop", std::make_error_code(std::errc::too_many_symbolic_link_levels)},
        {"dangling", std::make_error_code(std::errc::no_such_file_or_directory)},
        {"file/inside", std::make_error_code(std::errc::no_such_file_or_directory)},
        {"file", {}},
    };
    for (const auto& [name, expected] : cases) {
        std::error_code error;
        const auto text = WholeFile::Read(folder + "/" + name, error);
        EXPECT_EQ(error, expected) << name << ": " << error.message();
        // The text is there exactly when no error is expected, so a failed read cannot pass for an
        // empty file.
        EXPECT_EQ(text.has_value(), !expected) << name;
    }
    close(listener);
}

TEST_F(WholeFileTest, ReplacesWhatALinkLeadsToAndKeepsTheLink) {
    fs::create_directories(folder + "/synced/deeper");
    fs::create_directory(folder + "/data");
    std::ofstream(folder + "/synced/deeper/save") << "old";
    // A relative link leads from the link's own folder: data/save -> ../synced/hop -> deeper/save.
    fs::create_symlink("../synced/hop", folder + "/data/save");
    fs::create_symlink("deeper/save", folder + "/synced/hop");
    // Not only the file but also its folder "nowhere" is absent, which makes this differ from
    // data/new below, whose folder exists.
    fs::create_symlink("nowhere/save", folder + "/data/dangling");
    fs::create_symlink(folder + "/synced/new", folder + "/data/new");
    fs::create_symlink("loop", folder + "/data/loop");

    EXPECT_FALSE(WholeFile::Replace(folder + "/data/save", "new"));
    EXPECT_EQ(WholeFile::Read(folder + "/synced/deeper/save"), "new");
    // read_symlink throws when the path is not a link, so these two lines also fail if a link in
    // the chain was overwritten by a file.
    EXPECT_EQ(fs::read_symlink(folder + "/data/save"), "../synced/hop");
    EXPECT_EQ(fs::read_symlink(folder + "/synced/hop"), "deeper/save");

    EXPECT_FALSE(WholeFile::Replace(folder + "/data/new", "first")) << "a link to nothing gets its file";
    EXPECT_EQ(WholeFile::Read(folder + "/synced/new"), "first");
    EXPECT_TRUE(fs::is_symlink(folder + "/data/new"));

    EXPECT_EQ(WholeFile::Replace(folder + "/data/dangling", "x"), std::errc::no_such_file_or_directory)
        << "no folder is made where a link leads";
    EXPECT_EQ(WholeFile::Replace(folder + "/data/loop", "x"), std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(folder + "/data/loop"));

    std::vector<std::string> left;
    // The iterator does not go into folders through links, so each entry is counted once. "new"
    // and "save" come twice because the link and the file it leads to share a name. Sorting is
    // needed as the order of a folder's entries is unspecified.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) left.push_back(entry.path().filename());
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"dangling", "data", "deeper", "hop", "loop", "new", "new", "save", "save",
                                              "synced"}))
        << "no temporary file is left anywhere";
}

TEST_F(WholeFileTest, AReplacedFileKeepsItsPermissionsAndALinkGivesWayWhenAsked) {
    const std::string kept = folder + "/kept", target = folder + "/target", link = folder + "/link";
    // The modes are 0600 and 0740. As they differ, no single default mode for new files could
    // satisfy both.
    const std::pair<std::string, fs::perms> files[] = {{kept, fs::perms::owner_read | fs::perms::owner_write},
                                                       {target, fs::perms::owner_all | fs::perms::group_read}};
    for (const auto& [file, permissions] : files) {
        std::ofstream(file) << "old";
        // The mode is set after the file is made, because the mode at creation is cut down by the
        // process's umask.
        fs::permissions(file, permissions);
    }
    fs::create_symlink(target, link);

    EXPECT_FALSE(WholeFile::Replace(kept, "new"));
    // Without a Link argument the write goes through the link, so the loop below finds the new
    // text and the old mode at the target.
    EXPECT_FALSE(WholeFile::Replace(link, "new"));
    for (const auto& [file, permissions] : files) {
        EXPECT_EQ(WholeFile::Read(file), "new");
        EXPECT_EQ(fs::status(file).permissions(), permissions) << file;
    }

    // A new file can take the permissions of another from the start, as a copy of it does.
    WholeFile::Stamp written;
    // The file that lends its mode comes last, so the copy gets 0600 from "kept". The stamp of the
    // write goes to "written", to be compared with one taken from the path afterwards.
    EXPECT_FALSE(WholeFile::Replace(folder + "/copy", "old", WholeFile::Link::Kept, &written, kept));
    EXPECT_EQ(fs::status(folder + "/copy").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const auto stamp = WholeFile::StampOf(folder + "/copy");
    ASSERT_TRUE(stamp);
    EXPECT_TRUE(stamp->isSameWriteAs(written)) << "the stamp is the file's that was written";
    EXPECT_EQ(stamp->size, 3);

    EXPECT_FALSE(WholeFile::Replace(link, "own", WholeFile::Link::Replaced));
    // symlink_status does not follow the link. With plain status this would hold even if the link
    // had stayed, since its target is a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));
    EXPECT_EQ(WholeFile::Read(link), "own");
    EXPECT_EQ(WholeFile::Read(target), "new") << "what the link led to is left as it was";
}

/// What a place holds: "file:TEXT", "folder", "pipe", "link:TARGET" or "nothing".
std::string Look(const std::string& place) {
    // lstat describes the link itself, so a link to nothing is told as a link and not as
    // "nothing". The pipe is sorted out before the last line, so Read is not called on it.
    struct stat status {};
    if (lstat(place.c_str(), &status) != 0) return "nothing";
    if (S_ISLNK(status.st_mode)) return "link:" + fs::read_symlink(place).string();
    if (S_ISDIR(status.st_mode)) return "folder";
    if (S_ISFIFO(status.st_mode)) return "pipe";
    return "file:" + WholeFile::Read(place).value_or("?");
}

// Replace first tries the target's name with ".tmp" for its temporary file. When something stands
// there, it has to leave that alone and move on to ".tmp2", then ".tmp3".
TEST_F(WholeFileTest, NothingInTheTemporaryFilesPlaceStopsAWriteOrIsTouchedByIt) {
    const std::string target = folder + "/save", elsewhere = folder + "/elsewhere";
    std::ofstream(elsewhere) << "someone's";
    const std::pair<const char*, std::function<void(const std::string&)>> standing[] = {
        {"a file left by a kill", [](const std::string& place) { std::ofstream(place) << "half"; }},
        {"a folder", [](const std::string& place) { fs::create_directory(place); }},
        {"a link to another file", [&](const std::string& place) { fs::create_symlink(elsewhere, place); }},
        {"a link to nothing", [&](const std::string& place) { fs::create_symlink(folder + "/nowhere", place); }},
        {"a pipe", [](const std::string& place) { mkfifo(place.c_str(), 0644); }},
    };
    for (const auto& [what, put] : standing) {
        SCOPED_TRACE(what);
        // This clears what the previous round put there, whatever its kind. A link goes without
        // its target, so "elsewhere" lasts through the rounds and can be checked after them.
        fs::remove_all(target + ".tmp");
        put(target + ".tmp");
        const std::string before = Look(target + ".tmp");
        EXPECT_FALSE(WholeFile::Replace(target, what));
        EXPECT_EQ(WholeFile::Read(target), what);
        EXPECT_EQ(Look(target + ".tmp"), before);
        EXPECT_EQ(Look(target + ".tmp2"), "nothing");
    }
    EXPECT_EQ(Look(elsewhere), "file:someone's");

    // The pipe of the last round still stands at ".tmp", so with this file the first two names are
    // taken and the write has to use the third.
    std::ofstream(target + ".tmp2") << "also taken";
    EXPECT_FALSE(WholeFile::Replace(target, "third name"));
    EXPECT_EQ(WholeFile::Read(target), "third name");
    EXPECT_EQ(Look(target + ".tmp2"), "file:also taken");
    EXPECT_EQ(Look(target + ".tmp3"), "nothing");
}

TEST_F(WholeFileTest, OnlyRegularFilesOfATemporaryNameAreLeftovers) {
    // The game writes `.tmp`, then `.tmp2` to `.tmp100`, and no other number.
    for (const char* name : {"save.tmp", "save.tmp2", "save.tmp17", "save.tmp100", "other.tmp", "save.tmpx", "save",
                             "save.tmp0", "save.tmp1", "save.tmp02", "save.tmp101"}) {
        // Each file holds its own name, so the last check can tell the untouched "save" from a
        // leftover moved over it.
        std::ofstream(folder + "/" + name) << name;
    }
    fs::create_directory(folder + "/save.tmp3");
    fs::create_symlink("save", folder + "/save.tmp4");
    mkfifo((folder + "/save.tmp5").c_str(), 0644);

    // The predicate gets the name without its temporary ending, so "other.tmp" is asked about as
    // "other" and stays. Of the names for "save", those with 0, 1, 02, 101 or x do not count as
    // temporary, and numbers 3 to 5 stay because they are a folder, a link and a pipe.
    WholeFile::RemoveLeftovers(folder, [](std::string_view name) { return name == "save"; });
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename());
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"other.tmp", "save", "save.tmp0", "save.tmp02", "save.tmp1",
                                              "save.tmp101", "save.tmp3", "save.tmp4", "save.tmp5", "save.tmpx"}));
    EXPECT_EQ(Look(folder + "/save"), "file:save");
}

}  // namespace
}  // namespace vantrel
