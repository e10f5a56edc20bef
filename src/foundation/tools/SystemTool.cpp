#include "foundation/tools/SystemTool.h"

#include <string_view>

#include "engine/math/Random.h"

namespace vantrel {

const std::string& SystemTool::deviceUniqueID() {
    constexpr std::string_view ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr std::size_t LENGTH = 40;

    static std::string id;
    while (id.size() < LENGTH) id += ALPHABET[Random::Range(0, static_cast<int>(ALPHABET.size()))];
    return id;
}

}  // namespace vantrel
