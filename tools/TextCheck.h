// Finds what is wrong with the string table, and the keys that are used but have no row in it.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace vantrel {

class GameObject;
class Label;

class TextCheck {
public:
    explicit TextCheck(std::set<std::string>& problems) : _problems(problems) {}

    /// Every key has one row and every row all its cells. Each translation has the placeholders and the markup of the
    /// English text, and no character that the fonts lack.
    void CheckTable();
    /// Each key in the template at `path` has a row, and its text fits its label in every language.
    void CheckLabels(const GameObject& tree, const std::string& path);
    /// The titles, names and descriptions that the game's tables give as keys.
    void CheckGameTables();

private:
    void CheckRow(const std::vector<std::string>& row, Label& sample);
    void CheckLeadingSpaces();
    void RequireRow(const std::string& key, const std::string& user);
    void Report(const std::string& key, const std::string& problem);

    std::set<std::string>& _problems;
};

}  // namespace vantrel
