#pragma once

#include <utility>

#include "engine/routine/Routine.h"

namespace vantrel {

/// Waits while the predicate is false.
template <class Predicate>
class WaitFalse final : public WaitCondition {
public:
    explicit WaitFalse(Predicate predicate) : _predicate(std::move(predicate)) {}
    bool keepWaiting() override { return !_predicate(); }

private:
    Predicate _predicate;
};

/// Waits while the predicate is true.
template <class Predicate>
class WaitTrue final : public WaitCondition {
public:
    explicit WaitTrue(Predicate predicate) : _predicate(std::move(predicate)) {}
    bool keepWaiting() override { return static_cast<bool>(_predicate()); }

private:
    Predicate _predicate;
};

}  // namespace vantrel
