#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrel {

/// A class or an object on the Android side. It is released with its last handle.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;
};

using AndroidHandle = std::shared_ptr<AndroidObject>;
using AndroidRunnable = std::function<void()>;
/// An argument or a result. The empty value is null, or no result.
using AndroidValue = std::variant<std::monostate, int, std::string, AndroidHandle, AndroidRunnable>;
using AndroidArguments = std::vector<AndroidValue>;

class AndroidError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Calls into the Android framework by class and method name. A call that fails throws `AndroidError`.
class AndroidBridge {
public:
    /// The engine's own class on the Android side; its static field "currentActivity" is the activity.
    static constexpr std::string_view PLAYER_CLASS = "vantrel.EnginePlayer";

    AndroidBridge() : serial(++made) {}
    virtual ~AndroidBridge() = default;

    /// Tells this bridge from the others of the process, even from one that had its address before.
    const unsigned serial;

    virtual AndroidHandle FindClass(std::string_view className) = 0;
    virtual AndroidHandle New(std::string_view className, const AndroidArguments& arguments) = 0;
    /// On a class this calls a static method.
    virtual AndroidValue Call(const AndroidHandle& target, std::string_view method,
                              const AndroidArguments& arguments) = 0;
    virtual AndroidValue GetStatic(const AndroidHandle& target, std::string_view field) = 0;

    virtual bool HasUserAuthorizedPermission(std::string_view permission) = 0;
    /// Asks the player. There is no answer: check again once the application has the focus back.
    virtual void RequestUserPermissions(const std::vector<std::string>& permissions) = 0;

private:
    static inline unsigned made = 0;
};

}  // namespace vantrel
