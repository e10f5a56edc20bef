#include "engine/scene/Object.h"

#include <string>
#include <vector>

#include "engine/host/Log.h"

namespace vantrel {

namespace {

/// Slot 0's generation, which a null handle never matches, before the table exists.
constinit std::uint32_t emptyTable[] = {1};

struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: handles in statics are read until the process ends.
Slots& TheSlots() {
    static auto* slots = new Slots();
    return *slots;
}

}  // namespace

constinit std::uint32_t* detail::generations = emptyTable;

void detail::FailOnNullRef(const char* signature) {
    Log::Fatal(std::string("A null or destroyed object was used: ") + signature);
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(slots.generations.size());
        slots.generations.push_back(1);
        detail::generations = slots.generations.data();
    }
    _life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (isDestroyed()) return;
    ++detail::generations[_life.slot];
    TheSlots().free.push_back(_life.slot);
}

std::size_t Object::liveCount() {
    return TheSlots().generations.size() - 1 - TheSlots().free.size();
}

}  // namespace vantrel
