/*
 * Passes sound IDs on to a single stored player; setting another replaces it, and setting an empty
 * function silences it again.
 */
#include "engine/widgets/WidgetSound.h"

namespace vantrel::WidgetSound {
namespace {

std::function<void(const std::string&)> currentPlayer;

}  // namespace

void SetPlayer(std::function<void(const std::string&)> player) {
    currentPlayer = std::move(player);
}

void Play(const std::string& audioID) {
    if (currentPlayer && !audioID.empty()) currentPlayer(audioID);
}

}  // namespace vantrel::WidgetSound
