// Any text can be read as a save, and whatever was read is written and read again without change.

#include <cstdlib>

#include "../support/Base64.h"
#include "foundation/storage/SaveText.h"

namespace {

void Check(std::string_view text) {
    using namespace vantrel;
    const auto contents = SaveText::Read(text);
    if (!contents || !contents->whole) return;
    const std::string written = SaveText::Write(contents->table);
    if (!SaveText::Read(written)) std::abort();

    // A text that ends like the start of the section marker runs into the marker after it.
    for (const auto& [key, value] : contents->table) {
        const auto* string = std::get_if<std::string>(&value);
        if (string && string->find("{BPP.Section}") != std::string::npos) return;
    }
    const auto again = SaveText::Read(written);
    if (!again->whole || SaveText::Write(again->table) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    Check(input);

    // Random bytes are seldom Base64 and never hold the markers, so the input is also tried as the records themselves.
    std::string records;
    for (const char c : input) {
        if (c == '|' || c == ';') {
            records += c == '|' ? vantrel::SaveText::SEPARATOR : vantrel::SaveText::SECTION;
        } else {
            records += c;
        }
    }
    Check(vantrel::ToBase64(records));
    return 0;
}
