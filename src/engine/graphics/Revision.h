// Lets a drawing device keep its own copy of a mesh or a texture: it tells the device which one this is, whether
// it has changed, and when it is gone. A copy of the owner is another mesh or texture to the device.
#pragma once

#include <cstdint>
#include <memory>

namespace vantrel {

class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision&) {  // NOLINT(bugprone-unhandled-self-assignment): it takes nothing over
        Advance();
        return *this;
    }

    void Advance() { ++*_number; }
    std::uint64_t number() const { return *_number; }

    /// Stays unique for as long as anyone holds the `lifetime`.
    const void* identity() const { return _number.get(); }
    std::weak_ptr<const void> lifetime() const { return _number; }

private:
    std::shared_ptr<std::uint64_t> _number = std::make_shared<std::uint64_t>(1);
};

}  // namespace vantrel
