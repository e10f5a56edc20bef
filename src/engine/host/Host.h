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
        Slot<Interface>() = std::move(implementation);
    }

    /// Null when none is installed.
    template <class Interface>
    static Interface* Find() {
        return Slot<Interface>().get();
    }

    /// For an interface that every front end installs.
    template <class Interface>
    static Interface& Get() {
        if (!Find<Interface>()) Log::Fatal("The host has no " + std::string(TypeName<Interface>()) + ".");
        return *Find<Interface>();
    }

private:
    template <class Interface>
    static std::shared_ptr<Interface>& Slot() {
        // Never destroyed: assets held in statics may still call their device while the process ends.
        static auto* slot = new std::shared_ptr<Interface>();
        return *slot;
    }
};

}  // namespace vantrel
