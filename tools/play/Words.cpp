/*
 * Splits a whole line into words in the constructor, then hands them out from the front of a
 * queue. Each word remembers whether it was quoted, so that quoted text is never taken for a
 * number or a keyword. An unclosed quote therefore throws before any command runs.
 */
#include "play/Words.h"

#include <cmath>
#include <cstdlib>

namespace vantrel {

namespace {

constexpr const char* BLANKS = " \t\r";

/// Reads from the opening quote at `at`, and leaves `at` after the closing one.
std::string ReadQuoted(const std::string& line, std::size_t& at) {
    std::string text;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
        // An escaped character other than n stands for itself, which is how a quote gets into
        // quoted text. A backslash that ends the line is kept.
        const bool isEscape = line[at] == '\\' && at + 1 < line.size();
        if (isEscape) ++at;
        text += isEscape && line[at] == 'n' ? '\n' : line[at];
    }
    // Being at the end means that no closing quote was found. Otherwise the increment steps over
    // it.
    if (at++ == line.size()) throw ScriptError("a quote is not closed");
    return text;
}

}  // namespace

Words::Words(const std::string& line) {
    for (std::size_t at = line.find_first_not_of(BLANKS); at < line.size() && line[at] != '#';
         at = line.find_first_not_of(BLANKS, at)) {
        if (line[at] == '"') {
            _words.push_back({ReadQuoted(line, at), true});
        } else {
            const std::size_t end = line.find_first_of(BLANKS, at);
            // For the last word end is npos: substr then takes the rest of the line, and the loop
            // condition ends the loop.
            _words.push_back({line.substr(at, end - at), false});
            at = end;
        }
    }
}

bool Words::hasNumber() const {
    if (empty() || _words.front().isQuoted) return false;
    char* end = nullptr;
    // The whole word must be used up, so "12kg" is no number, and neither are "inf" and "nan".
    return std::isfinite(std::strtod(_words.front().text.c_str(), &end)) && *end == '\0';
}

std::string Words::Take() {
    if (empty()) throw ScriptError("an argument is missing");
    std::string text = std::move(_words.front().text);
    _words.pop_front();
    return text;
}

double Words::TakeNumber() {
    // With no word left, Take throws first, and the error is about a missing argument instead.
    if (!hasNumber()) throw ScriptError("'" + Take() + "' is no number");
    return std::strtod(Take().c_str(), nullptr);
}

bool Words::TakeIf(const std::string& word) {
    const bool matches = !empty() && !_words.front().isQuoted && _words.front().text == word;
    if (matches) _words.pop_front();
    return matches;
}

void Words::RequireEnd() const {
    if (!empty()) throw ScriptError("'" + _words.front().text + "' is one word too many");
}

}  // namespace vantrel
