/*
 * Converts between encoded files and lists of UTF-8 lines, with GLib reading the bytes and
 * changing the encoding. Reading runs from bytes to text to lines, and a failure in either of the
 * first two steps ends it without a result. Writing converts the whole text before it opens the
 * file, so text that can't be converted leaves the old file untouched. The retries sleep on the
 * calling thread, for up to nine seconds in total.
 */
#include "foundation/tools/FileTool.h"

#include <glib.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace vantrel::FileTool {
namespace {

constexpr int WRITE_ATTEMPTS = 10;
constexpr std::chrono::milliseconds RETRY_DELAY(1000);
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Frees what GLib returned.
std::optional<std::string> Take(char* data, gsize length) {
    // GLib leaves the pointer null on failure, so an empty file still counts as a success.
    if (!data) return std::nullopt;
    // The length is passed on because converted text, such as UTF-16, can contain zero bytes.
    std::string text(data, length);
    g_free(data);
    return text;
}

std::optional<std::string> Convert(const std::string& text, const std::string& from, const std::string& to) {
    gsize length = 0;
    // GLib expects the target encoding before the source encoding.
    char* data =
        g_convert(text.data(), static_cast<gssize>(text.size()), to.c_str(), from.c_str(), nullptr, &length, nullptr);
    return Take(data, length);
}

std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    char* data = nullptr;
    gsize length = 0;
    g_file_get_contents(path.c_str(), &data, &length, nullptr);
    return Take(data, length);
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closing flushes the buffer, so a write error may show only after it; the check has to
    // follow.
    file.close();
    return !file.fail();
}

}  // namespace

std::optional<std::vector<std::string>> File2List(const std::filesystem::path& path, const std::string& encoding) {
    const std::optional<std::string> bytes = ReadBytes(path);
    std::optional<std::string> text = bytes ? Convert(*bytes, encoding, DEFAULT_ENCODING) : std::nullopt;
    if (!text) return std::nullopt;
    // After conversion the mark is these three bytes whichever Unicode encoding the file had; left
    // in, it would become part of the first line.
    if (text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());

    std::string unified;
    unified.reserve(text->size());
    for (std::size_t i = 0; i < text->size(); ++i) {
        // Skips a carriage return only when a line feed follows, so a lone one stays in its line.
        if (text->compare(i, 2, "\r\n") != 0) unified += (*text)[i];
    }
    while (unified.ends_with('\n')) unified.pop_back();

    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = unified.find('\n', begin)) != std::string::npos; begin = end + 1) {
        lines.push_back(unified.substr(begin, end - begin));
    }
    // The rest after the last break is added even when empty, so the list has at least one line.
    lines.push_back(unified.substr(begin));
    return lines;
}

bool List2File(const std::filesystem::path& path, const std::vector<std::string>& list, const std::string& encoding) {
    std::string text;
    for (const std::string& line : list) text += line + "\r\n";
    const std::optional<std::string> bytes = Convert(text, DEFAULT_ENCODING, encoding);
    if (!bytes) return false;

    for (int attempt = 1; !WriteBytes(path, *bytes); ++attempt) {
        if (attempt == WRITE_ATTEMPTS) return false;
        std::this_thread::sleep_for(RETRY_DELAY);
    }
    return true;
}

}  // namespace vantrel::FileTool
