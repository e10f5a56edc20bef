#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/storage/Decimal.h"

namespace vantrel {

/// The typed front of the saved state. Every key is placed under `category`, and every value gets an integrity tag, so
/// that one edited outside the game reads as the caller's default. Saves made inside a transaction become one write.
class PlayerPrefsTool {
public:
    /// The prefix of every key. Assign it before a batch of calls.
    static inline std::string category;
    /// While above 0, tags are neither written, checked nor deleted.
    static inline int encryptionLock = 0;

    /// Raises a lock for as long as it lives.
    class Raised {
    public:
        explicit Raised(int& lock) : _lock(lock) { ++_lock; }
        ~Raised() { --_lock; }
        Raised(const Raised&) = delete;
        Raised& operator=(const Raised&) = delete;

    private:
        int& _lock;
    };

    static bool GetBool(std::string_view key, bool defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static Decimal GetDecimal(std::string_view key, Decimal defaultValue);
    /// Elements beyond the stored ones take the default.
    static void GetBools(std::string_view key, std::span<bool> values, bool defaultValue);

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetDecimal(std::string_view key, Decimal value);
    static void SetBools(std::string_view key, std::span<const bool> values);

    static void Set(std::string_view key, bool value) { SetBool(key, value); }
    static void Set(std::string_view key, int value) { SetInt(key, value); }
    static void Set(std::string_view key, float value) { SetFloat(key, value); }
    static void Set(std::string_view key, const char* value) { SetString(key, value); }
    static void Set(std::string_view key, std::string_view value) { SetString(key, value); }
    static void Set(std::string_view key, std::int64_t value) { SetLong(key, value); }
    static void Set(std::string_view key, Decimal value) { SetDecimal(key, value); }
    static void Set(std::string_view key, std::span<const bool> values) { SetBools(key, values); }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// `onBuild()` reads one element's fields and returns the element. An element missing from the table is built from
    /// the defaults, in its place. The list ends at the last element that the table holds, whatever the count says.
    template <class T, class Build>
    static void GetList(std::string_view key, std::vector<T>& list, Build onBuild) {
        const Group group(key);
        list.clear();
        const int count = group.StoredCount();
        for (int index = 0; index < count; ++index) {
            group.Enter(index, ".");
            list.push_back(onBuild());
        }
    }

    /// `onBuild(element)` writes one element's fields.
    template <class T, class Build>
    static void SetList(std::string_view key, const std::vector<T>& list, Build onBuild) {
        const Group group(key);
        SetInt("Count", static_cast<int>(list.size()));
        int index = 0;
        for (const T& element : list) {
            group.Enter(index++, ".");
            onBuild(element);
        }
    }

    /// `onKeyBuild()` returns an optional key; an entry without one is skipped. Of a repeated key the first entry wins.
    /// Entries end as a list's do.
    template <class Dictionary, class BuildKey, class BuildValue>
    static void GetDictionary(std::string_view key, Dictionary& dictionary, BuildKey onKeyBuild,
                              BuildValue onValueBuild) {
        const Group group(key);
        dictionary.clear();
        const int count = group.StoredCount();
        for (int index = 0; index < count; ++index) {
            group.Enter(index, ".Key.");
            auto entryKey = onKeyBuild();
            if (!entryKey) continue;
            group.Enter(index, ".Value.");
            dictionary.emplace(std::move(*entryKey), onValueBuild());
        }
    }

    template <class Dictionary, class BuildKey, class BuildValue>
    static void SetDictionary(std::string_view key, const Dictionary& dictionary, BuildKey onKeyBuild,
                              BuildValue onValueBuild) {
        const Group group(key);
        SetInt("Count", static_cast<int>(dictionary.size()));
        int index = 0;
        for (const auto& [entryKey, value] : dictionary) {
            group.Enter(index, ".Key.");
            onKeyBuild(entryKey);
            group.Enter(index++, ".Value.");
            onValueBuild(value);
        }
    }

    /// Writes the file, except inside a transaction.
    static void Save();
    /// A transaction: the file is written once, when the outermost function has returned true. Nothing is rolled back.
    static void Save(const std::function<bool()>& saveFunction);

private:
    /// Moves `category` into a list or a dictionary, and back out at the end of its life.
    class Group {
    public:
        explicit Group(std::string_view key);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

        /// The stored count, held to one past the last element that the table holds.
        int StoredCount() const;
        void Enter(int index, std::string_view suffix) const;

    private:
        std::string _outer;
        std::string _prefix;
    };

    static inline int _saveLock = 0;
};

}  // namespace vantrel
