// The few texts that are needed before the string table and the settings are loaded, built into the program in 14
// languages. The device's language picks the column.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Application.h"

namespace vantrel {

class xLocalizeManager {
public:
    struct Data {
        std::string key;
        /// Simplified and traditional Chinese, English, French, German, Indonesian, Italian, Japanese, Korean,
        /// Portuguese, Russian, Spanish, Thai and Vietnamese.
        std::array<std::string, 14> contents;
    };

    static xLocalizeManager& instance();
    /// Lets go of the table, so that the next `instance()` makes it anew for the device's language then: for a test
    /// that changes the device's language. The game makes it once.
    static void Forget();

    /// Does nothing: reaching the instance has made the table.
    void Alive() const {}
    void setLanguage(SystemLanguage language);

    // An unknown key reads as itself.
    std::string GetString(const std::string& key) const;
    std::string GetString(SystemLanguage systemLanguage, const std::string& key) const;
    std::vector<std::string> GetStrings(const std::string& key) const;

    const std::vector<Data>& datas() const { return _datas; }

private:
    xLocalizeManager();
    static std::vector<Data> BuiltInTexts();
    const Data* Find(const std::string& key) const;

    std::vector<Data> _datas;
    int _languageToContentsIndex;
};

}  // namespace vantrel
