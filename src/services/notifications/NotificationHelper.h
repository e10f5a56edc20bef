#pragma once

#include <string>

/// The game's one notification channel. Failures are swallowed: the game goes on without notifications.
namespace vantrel::NotificationHelper {

inline constexpr const char* CHANNEL_ID = "Vantrel";

/// Registers the channel, where the system has channels and this one is not there yet.
void Initialize();

void Send(const std::string& title, const std::string& text, int number);
/// Takes the displayed notifications away.
void CancelAll();
void CancelAllScheduled();

}  // namespace vantrel::NotificationHelper
