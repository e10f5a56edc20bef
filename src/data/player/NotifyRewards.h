#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// The rewards pushed from outside that wait to be handed out, by kind ("coin", "oil", "helmet"), oldest first.
class NotifyRewards {
public:
    struct Reward {
        std::string kind;
        int amount = 0;  ///< 0 when the pushed value is no whole number
    };

    /// Replaces a waiting reward of the same kind.
    void Set(std::string_view kind, int amount);
    /// Adds to a waiting reward of the same kind.
    void Add(std::string_view kind, int amount);
    /// Sets the members of a JSON object. Any other text changes nothing.
    void Merge(std::string_view json);
    std::string ToJson() const;

    std::optional<Reward> TakeFirst();
    bool empty() const { return _rewards.empty(); }
    void Clear() { _rewards.clear(); }

private:
    std::vector<Reward> _rewards;
};

}  // namespace vantrel
