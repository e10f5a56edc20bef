#pragma once

// The names of classes and enumerators, as the compiler spells them, for templates and resource paths.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vantrel {

namespace detail {

/// Takes "Name" out of "... [T = outer::Name]".
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(": )") + 1);
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    const std::string_view name = LastName(__PRETTY_FUNCTION__);
    const bool isBareNumber = name[0] == '-' || (name[0] >= '0' && name[0] <= '9');
    return isBareNumber ? std::string_view() : name;
}

inline constexpr int FIRST_ENUMERATOR = -1;
inline constexpr int LAST_ENUMERATOR = 100;

template <class Enum>
inline constexpr auto ENUMERATOR_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorName<static_cast<Enum>(I + FIRST_ENUMERATOR)>()...};
}(std::make_integer_sequence<int, LAST_ENUMERATOR - FIRST_ENUMERATOR + 1>());

}  // namespace detail

/// The class's name without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

/// The name of an enumerator of an `enum class` with a value in -1..100; empty for a number that names none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int number = static_cast<int>(value);
    if (number < detail::FIRST_ENUMERATOR || number > detail::LAST_ENUMERATOR) return {};
    return detail::ENUMERATOR_NAMES<Enum>[number - detail::FIRST_ENUMERATOR];
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    int number = detail::FIRST_ENUMERATOR;
    for (std::string_view candidate : detail::ENUMERATOR_NAMES<Enum>) {
        if (!name.empty() && candidate == name) return static_cast<Enum>(number);
        ++number;
    }
    return std::nullopt;
}

}  // namespace vantrel
