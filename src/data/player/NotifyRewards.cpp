/*
 * Queues pushed rewards with one entry for each kind, and converts the queue to and from a JSON
 * object. Add and Merge both end in Set, which keeps a waiting kind at its place in the queue. The
 * ordered JSON type preserves that order through saving and merging.
 */
#include "data/player/NotifyRewards.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "foundation/storage/InvariantText.h"

namespace vantrel {
namespace {

using Json = nlohmann::ordered_json;

// Accepts both 5 and "5" by bringing either to text first. Objects and arrays give 0 without being
// parsed.
int Amount(const Json& value) {
    if (value.is_structured()) return 0;
    return InvariantText::ToInt(value.is_string() ? value.get<std::string>() : value.dump()).value_or(0);
}

}  // namespace

void NotifyRewards::Set(std::string_view kind, int amount) {
    if (const auto waiting = std::ranges::find(_rewards, kind, &Reward::kind); waiting != _rewards.end()) {
        waiting->amount = amount;
    } else {
        _rewards.push_back({std::string(kind), amount});
    }
}

void NotifyRewards::Add(std::string_view kind, int amount) {
    const auto waiting = std::ranges::find(_rewards, kind, &Reward::kind);
    const int waitingAmount = waiting == _rewards.end() ? 0 : waiting->amount;
    // Limits the waiting amount first so that the sum stops at INT_MAX: 2147483600 plus 100
    // becomes 2147483547 + 100 = 2147483647. `amount` must not be negative, because the
    // subtraction is done in int.
    Set(kind, std::clamp(waitingAmount, 0, INT_MAX - amount) + amount);
}

void NotifyRewards::Merge(std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const Json parsed = Json::parse(json, nullptr, false);
    if (!parsed.is_object()) return;
    for (const auto& member : parsed.items()) Set(member.key(), Amount(member.value()));
}

std::string NotifyRewards::ToJson() const {
    Json object = Json::object();
    for (const auto& [kind, amount] : _rewards) object[kind] = amount;
    // Invalid UTF-8 in a kind is replaced; the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<NotifyRewards::Reward> NotifyRewards::TakeFirst() {
    if (_rewards.empty()) return std::nullopt;
    Reward first = std::move(_rewards.front());
    _rewards.erase(_rewards.begin());
    return first;
}

}  // namespace vantrel
