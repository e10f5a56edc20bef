#pragma once

#include <deque>
#include <stdexcept>
#include <string>

namespace vantrel {

/// A command that is wrong, or an expectation that does not hold.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, taken word by word. Quotes hold a word together, and in them "\n" is a line break. A "#"
/// that begins a word begins a comment. Taking what is not there throws `ScriptError`.
class Words {
public:
    explicit Words(const std::string& line);

    bool empty() const { return _words.empty(); }
    /// Whether the next word is a number without quotes.
    bool hasNumber() const;

    std::string Take();
    double TakeNumber();
    /// Takes the next word if it is this one, without quotes.
    bool TakeIf(const std::string& word);
    void RequireEnd() const;

private:
    struct Word {
        std::string text;
        bool isQuoted;
    };

    std::deque<Word> _words;
};

}  // namespace vantrel
