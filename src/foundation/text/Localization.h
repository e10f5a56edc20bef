// The main string table. A text is looked up by its key, as a rule its English sentence. Where a translation is missing
// the English text stands in, and where that is missing too, the key. The table is read on first use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vantrel {

class Localization final : public Component {
public:
    using Table = std::map<std::string, std::vector<std::string>>;

    static constexpr const char* ASSET_PATH = "Prefab/Manager/Localization";
    static constexpr const char* DEFAULT_LANGUAGE = "English";
    static constexpr int DEFAULT_LANGUAGE_INDEX = 1;

    /// The font family that labels try first for the glyphs that their style's font lacks. It may be empty.
    static inline std::string font;

    static std::string Get(const std::string& key);
    /// `Get` was given a key that has no row.
    static Event<const std::string&>& unknownKeyAsked();

    static const std::string& language();
    /// An unknown name, or an empty one, selects English. A change relabels every label that has a key.
    static void setLanguage(const std::string& name);
    static const std::vector<std::string>& knownLanguages();
    /// The cells after the key, by key. A repeated key fills in and replaces cells of the earlier row.
    static const Table& dictionary();

    /// Logs the rows that have another number of cells than the header, and the translations that begin with a space
    /// or end in another punctuation than the English text.
    static void CheckFile();

    /// Forgets the table and the language, so that the next use reads the file again: for a test that brings a table
    /// of its own. The game reads its table once.
    static void Forget();

private:
    static void EnsureLoaded();
    static void Store(const std::vector<std::string>& row);
    static void Select(const std::string& name, bool broadcast);

    static inline std::string _language;  ///< Empty until the table is loaded.
    static inline int _languageIndex = -1;
    static inline std::vector<std::string> _knownLanguages;
    static inline Table _dictionary;
};

}  // namespace vantrel
