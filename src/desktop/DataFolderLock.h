#pragma once

#include <filesystem>

namespace vantrel {

/// Keeps a second copy of the game away from a data folder for as long as it lives. The system drops the lock when the
/// process ends, however it ends.
class DataFolderLock {
public:
    /// Makes the folder when it is missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Another copy has the folder: say so and exit. A folder that cannot be locked at all does not count.
    bool heldByAnother() const { return _heldByAnother; }

private:
    int _folder = -1;
    bool _heldByAnother = false;
};

}  // namespace vantrel
