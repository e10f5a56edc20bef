/*
 * Turns a preference table into one Base64 string and back. On the way out each value becomes a
 * tag letter and its text, and the joined records are encoded in one go. On the way in the text is
 * checked, decoded, made valid UTF-8, split into records and added to a table one by one until a
 * record is refused. The tags in ToTaggedText and ReadRecord have to match.
 */
#include "foundation/storage/SaveText.h"

#include <glib.h>

#include <algorithm>
#include <memory>

#include "foundation/storage/InvariantText.h"

namespace vantrel::SaveText {
namespace {

using GlibText = std::unique_ptr<gchar, decltype(&g_free)>;

constexpr std::size_t BASE64_GROUP = 4;
constexpr std::size_t MOST_PADDING = 2;

struct TaggedText {
    char tag;
    std::string text;
};

struct ToTaggedText {
    TaggedText operator()(const std::string& value) const { return {'s', value}; }
    TaggedText operator()(int value) const { return {'i', std::to_string(value)}; }
    TaggedText operator()(std::int64_t value) const { return {'I', std::to_string(value)}; }
    TaggedText operator()(bool value) const { return {'b', value ? "True" : "False"}; }
    TaggedText operator()(float value) const { return {'f', InvariantText::FromFloat(value)}; }
};

bool IsBase64(std::string_view text) {
    if (text.size() % BASE64_GROUP != 0) return false;
    // At most two signs come off, so "ab==" leaves "ab" and passes, while "a===" leaves "a=" and
    // fails on the sign that remains.
    for (std::size_t i = 0; i < MOST_PADDING && text.ends_with('='); ++i) text.remove_suffix(1);
    return std::ranges::all_of(text, [](char c) { return g_ascii_isalnum(c) || c == '+' || c == '/'; });
}

/// GLib's decoder steps over bad characters, so the text is checked first.
std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string packed(text);
    // Line breaks and spaces go before the check, since they would upset its count of characters.
    std::erase_if(packed, [](char c) { return g_ascii_isspace(c); });
    if (!IsBase64(packed)) return std::nullopt;
    // An empty text passes the check but is no valid input for the in-place decoder.
    if (packed.empty()) return packed;
    gsize size = 0;
    g_base64_decode_inplace(packed.data(), &size);
    packed.resize(size);
    return packed;
}

template <class T>
bool AddIfRead(PreferenceTable& table, std::string_view key, const std::optional<T>& value) {
    return value && table.Add(key, *value);
}

/// False when the record ends the reading. One that is too short or of an unknown type is passed over.
bool ReadRecord(std::string_view record, PreferenceTable& table) {
    const auto fields = InvariantText::Split(record, SEPARATOR);
    // The empty piece behind the last SECTION comes through here too, and must not count as a
    // stop.
    if (fields.size() < 3) return true;
    const std::string_view tag = fields[0];
    const std::string_view key = fields[1];
    const std::string_view value = fields[2];
    if (tag == "s") return table.Add(key, std::string(value));
    if (tag == "i") return AddIfRead(table, key, InvariantText::ToInt(value));
    if (tag == "I") return AddIfRead(table, key, InvariantText::ToLong(value));
    if (tag == "b") return AddIfRead(table, key, InvariantText::ToBool(value));
    if (tag == "f") return AddIfRead(table, key, InvariantText::ToFloat(value));
    return true;
}

}  // namespace

std::string Write(const PreferenceTable& table) {
    static std::string records;  // Keeps its capacity from one save to the next.
    records.clear();
    for (const auto& [key, value] : table) {
        const auto [tag, text] = std::visit(ToTaggedText(), value);
        records.append(1, tag).append(SEPARATOR).append(key).append(SEPARATOR).append(text).append(SECTION);
    }
    return GlibText(g_base64_encode(reinterpret_cast<const guchar*>(records.data()), records.size()), g_free).get();
}

std::optional<Contents> Read(std::string_view text) {
    const auto bytes = DecodeBase64(text);
    if (!bytes) return std::nullopt;
    const GlibText utf8(g_utf8_make_valid(bytes->data(), static_cast<gssize>(bytes->size())), g_free);

    Contents contents;
    const auto records = InvariantText::Split(utf8.get(), SECTION);
    for (const std::string_view record : records) {
        if (!ReadRecord(record, contents.table)) return contents;
    }
    // Write closes each record with SECTION, so a complete text leaves an empty last piece. A
    // number cut from 123 to 12 still reads as a record, and its missing SECTION is what tells.
    contents.whole = records.back().empty();
    return contents;
}

bool IsWhole(std::string_view text) {
    const auto contents = Read(text);
    return contents && contents->whole;
}

}  // namespace vantrel::SaveText
