#pragma once

#include <filesystem>
#include <fstream>

#include "foundation/storage/PlayerPrefs.h"
#include "foundation/storage/WholeFile.h"
#include "support/Base64.h"
#include "support/EngineTest.h"

namespace vantrel {

/// Looks at the save file from outside, without opening the store.
class SaveFileTest : public EngineTest {
protected:
    /// A save text from records in which "|" stands for the separator and ";" for the section.
    static std::string Encode(std::string_view shorthand) {
        std::string records;
        for (const char c : shorthand) {
            records += c == '|' ? "{BPP.Separator}" : c == ';' ? "\n{BPP.Section}\n" : std::string(1, c);
        }
        return ToBase64(records);
    }

    void WriteFile(const std::string& text, const std::string& suffix = "") const {
        std::ofstream(path + suffix) << text;
    }
    std::string FileText(const std::string& suffix = "") const {
        return WholeFile::Read(path + suffix).value_or("missing");
    }

    /// Whether the file has been written since the last call, which takes it away.
    bool TakeFile() const { return std::filesystem::remove(path); }

    /// Forgets the table and reads the file, as a new run does.
    static void Reopen() {
        Brenth::PlayerPrefs::DeleteAll();
        Brenth::PlayerPrefs::Backup();
        Brenth::PlayerPrefs::Load();
    }

    const std::string path = folder + "/data/BrenthPlayerPrefs.dat";
};

}  // namespace vantrel
