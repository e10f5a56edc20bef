/*
 * Takes an exclusive `flock` on the folder itself and holds it through the open descriptor until
 * the destructor closes it.
 */
#include "desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vantrel {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // `O_CLOEXEC` drops the lock on a successful `exec`, so a relaunched game does not meet its
    // own old lock.
    _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without `LOCK_NB` a second copy would wait here instead of being told.
    _heldByAnother = _folder >= 0 && flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
    if (_folder >= 0) close(_folder);
}

}  // namespace vantrel
