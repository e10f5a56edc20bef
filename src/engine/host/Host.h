#pragma once

#include <memory>

#include "engine/host/Log.h"
#include "engine/scene/TypeName.h"

namespace vantrel {

/// The platform's side of each interface in this folder. A front end or a test installs what it has.
class Host {
public:
    /// Null takes the installed one away. Name the interface: `Host::Install<SoundOutput>(output)`.
    template <class Interface>
    static void Install(std::type_identity_t<std::shared_ptr<Interface>> implementation) {
        Slot<Interface>().implementation = std::move(implementation);
        ++Slot<Interface>().installs;
    }

    /// Null when none is installed.
    template <class Interface>
    static Interface* Find() {
        return Slot<Interface>().implementation.get();
    }

    /// How many times one has been installed: what was got from an earlier one is known by another count, even where
    /// the new one has the address of the old.
    template <class Interface>
    static unsigned installs() {
        return Slot<Interface>().installs;
    }

    /// For an interface that every front end installs.
    template <class Interface>
    static Interface& Get() {
        if (!Find<Interface>()) Log::Fatal("The host has no " + std::string(TypeName<Interface>()) + ".");
        return *Find<Interface>();
    }

private:
    template <class Interface>
    struct Installed {
        std::shared_ptr<Interface> implementation;
        unsigned installs = 0;
    };

    template <class Interface>
    static Installed<Interface>& Slot() {
        // Never destroyed: assets held in statics may still call their device while the process ends.
        static auto* slot = new Installed<Interface>();
        return *slot;
    }
};

}  // namespace vantrel
