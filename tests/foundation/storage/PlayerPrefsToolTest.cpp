/*
 * Writes settings through Tool, then checks them both through its getters and as raw PlayerPrefs
 * entries, which pins the stored key names and formats. A raw key is the current category followed
 * by the name, with tags beside it under the suffixes _A and _B. Category, the tag lock and the
 * salt turn are static state shared by the cases, and those that read bare keys such as k_B need
 * an empty category at their start.
 */
#include "foundation/storage/PlayerPrefsTool.h"

#include <array>
#include <climits>
#include <map>

#include "support/SaveFileTest.h"

namespace vantrel {
namespace {

using Brenth::PlayerPrefs;
using Tool = PlayerPrefsTool;
using PlayerPrefsToolTest = SaveFileTest;

TEST_F(PlayerPrefsToolTest, EveryTypeComesBackFromTheFile) {
    Tool::category = "[C] ";
    Tool::Set("bool", true);
    Tool::Set("float", -1.25f);
    Tool::Set("text", "words");
    Tool::Set("long", std::int64_t{1} << 40);
    Tool::Set("decimal", *Decimal::Parse("-0.050"));
    Tool::Set("bools", std::array{true, false, true});
    Tool::Save();
    Reopen();

    EXPECT_TRUE(Tool::GetBool("bool", false));
    EXPECT_EQ(Tool::GetFloat("float", 0), -1.25f);
    EXPECT_EQ(Tool::GetString("text", ""), "words");
    EXPECT_EQ(Tool::GetLong("long", 0), std::int64_t{1} << 40);
    // The stored text is not a number, so the read falls back to the default of 9.
    EXPECT_EQ(Tool::GetLong("text", 9), 9);
    EXPECT_EQ(Tool::GetDecimal("decimal", {}).ToString(), "-0.050");
    std::array<bool, 5> bools{};
    // Three elements are stored for five places. The array starts out false, so the last two can
    // become true only through the default argument.
    Tool::GetBools("bools", bools, true);
    EXPECT_EQ(bools, (std::array{true, false, true, true, true}));
    EXPECT_EQ(PlayerPrefs::GetInt("[C] bool"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("[C] bools"), "101");
}

TEST_F(PlayerPrefsToolTest, TagsAreSaltedDigestsThatTakeTheSaltsInTurn) {
    // The turn goes on for the whole process, so it starts where an earlier case left it.
    Tool::SetInt("k", 250);
    const int first = PlayerPrefs::GetInt("k_B", -1);
    for (int i = 1; i < 7; ++i) {
        Tool::SetInt("k", 250);
        // Six further writes cross the wrap from 4 to 0 wherever the turn began: from 3 they give
        // 4, 0, 1, 2, 3, 4.
        EXPECT_EQ(PlayerPrefs::GetInt("k_B", -1), (first + i) % 5);
    }
    // Players' files depend on this digest, made with the second salt.
    for (int i = 0; i < 5 && PlayerPrefs::GetInt("k_B", -1) != 1; ++i) Tool::SetInt("k", 250);
    EXPECT_EQ(PlayerPrefs::GetString("k_A"), "95ecc8df1e7db709149cdd9baf33e494");
    Tool::DeleteKey("k");
    EXPECT_EQ(PlayerPrefs::table().size(), 0u);
}

TEST_F(PlayerPrefsToolTest, AnEditedValueReadsAsTheDefaultUnlessTagsAreOff) {
    // In order: a changed value, a lost digest, a salt index above and then below the range 0 to
    // 4, and a write made while tags are off.
    const std::function<void()> edits[] = {
        [] { PlayerPrefs::SetInt("k", 6); },
        [] { PlayerPrefs::DeleteKey("k_A"); },
        [] { PlayerPrefs::SetInt("k_B", 5); },
        [] { PlayerPrefs::SetInt("k_B", -1); },
        [] {
            const Tool::Raised off(Tool::encryptionLock);
            Tool::SetInt("k", 6);
        },
    };
    for (const auto& edit : edits) {
        Tool::SetInt("k", 5);
        edit();
        EXPECT_EQ(Tool::GetInt("k", -1), -1);
        // Declared after the tagged read and held to the end of the pass, so the next pass writes
        // its 5 with tags on again.
        const Tool::Raised off(Tool::encryptionLock);
        EXPECT_EQ(Tool::GetInt("k", -1), PlayerPrefs::GetInt("k"));
    }
    Tool::SetFloat("f", 1.5f);
    PlayerPrefs::SetFloat("f", 1.5004f);
    // A drift of 0.0004 still matches the tag made for 1.5 and the stored value is returned, while
    // 0.002 does not match.
    EXPECT_EQ(Tool::GetFloat("f", 0), 1.5004f);
    PlayerPrefs::SetFloat("f", 1.502f);
    EXPECT_EQ(Tool::GetFloat("f", 0), 0);
}

TEST_F(PlayerPrefsToolTest, ListsNestShrinkKeepTheirPlacesAndEndAtTheirLastStoredElement) {
    using Rows = std::vector<std::vector<int>>;
    const auto write = [](const Rows& rows) {
        Tool::SetList("rows", rows,
                      [](const auto& row) { Tool::SetList("row", row, [](int n) { Tool::SetInt("n", n); }); });
    };
    const auto read = [] {
        Rows rows;
        Tool::GetList("rows", rows, [] {
            std::vector<int> row;
            Tool::GetList("row", row, [] { return Tool::GetInt("n", 0); });
            return row;
        });
        return rows;
    };
    Tool::category = "C ";
    write({{1}, {}, {3, 4}});
    // The shorter list lowers the count but leaves the old elements stored, so the 4 from the
    // first write is still there below.
    write({{5, 6}});
    EXPECT_EQ(read(), (Rows{{5, 6}}));
    EXPECT_EQ(PlayerPrefs::GetInt("C rows.2.row.1.n"), 4);

    // With the count inflated, reading has to stop at the last stored element, index 2, instead of
    // looping up to INT_MAX. The leftover rows show up again.
    Tool::SetInt("rows.Count", INT_MAX);
    EXPECT_EQ(read(), (Rows{{5, 6}, {}, {3, 4}}));
    // That count was all the empty row had stored. Row 2 still exists, so index 1 must be kept for
    // {3, 4} to stay in place.
    Tool::DeleteKey("rows.1.row.Count");
    EXPECT_EQ(read(), (Rows{{5, 6}, {}, {3, 4}})) << "a missing element takes its defaults in its place";
    EXPECT_EQ(Tool::category, "C ");
}

TEST_F(PlayerPrefsToolTest, ADictionarySkipsMissingKeysAndKeepsTheFirstOfARepeat) {
    // A vector of pairs, because a map could not hold the repeated key.
    const std::vector<std::pair<std::string, int>> entries = {{"a", 1}, {"", 2}, {"a", 3}, {"b", 4}};
    Tool::SetDictionary(
        "d", entries, [](const auto& key) { Tool::SetString("k", key); }, [](int v) { Tool::SetInt("v", v); });
    EXPECT_EQ(PlayerPrefs::GetString("d.3.Key.k"), "b");
    EXPECT_EQ(PlayerPrefs::GetInt("d.3.Value.v"), 4);

    std::map<std::string, int> read = {{"stale", 0}};
    // Returning nullopt makes the reader skip the entry, here the one with the empty key.
    const auto readKey = [] {
        const std::string key = Tool::GetString("k", "");
        return key.empty() ? std::nullopt : std::optional(key);
    };
    Tool::GetDictionary("d", read, readKey, [] { return Tool::GetInt("v", 0); });
    EXPECT_EQ(read, (std::map<std::string, int>{{"a", 1}, {"b", 4}}));

    Tool::DeleteKey("d.0.Key.k");
    Tool::DeleteKey("d.0.Value.v");
    Tool::SetInt("d.Count", INT_MAX);
    Tool::GetDictionary(
        "d", read, [] { return std::optional(Tool::GetString("k", "none")); }, [] { return Tool::GetInt("v", -1); });
    // With entry 0 gone its place yields the defaults, and "a" now comes from index 2 with 3. The
    // empty key is kept because this reader wraps it in an optional.
    EXPECT_EQ(read, (std::map<std::string, int>{{"none", -1}, {"", 2}, {"a", 3}, {"b", 4}}));
}

TEST_F(PlayerPrefsToolTest, OnlyTheOutermostTransactionDecidesOnTheWrite) {
    for (const bool outer : {false, true}) {
        Tool::Save([&] {
            Tool::Save();
            // Returns the opposite of the outer result, so a nested decision that took effect
            // would show up in the check after the block.
            Tool::Save([&] { return !outer; });
            EXPECT_FALSE(TakeFile());
            return outer;
        });
        EXPECT_EQ(TakeFile(), outer);
    }
    EXPECT_THROW(Tool::Save([]() -> bool { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_FALSE(TakeFile());
    // A plain save must write again after the exception, which shows that the failed transaction
    // was closed.
    Tool::Save();
    EXPECT_TRUE(TakeFile());
}

}  // namespace
}  // namespace vantrel
