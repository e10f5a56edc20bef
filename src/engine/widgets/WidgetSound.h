// The sounds of buttons and screens. The application connects them to the audio manager; until then they are silent.
#pragma once

#include <functional>
#include <string>

namespace vantrel::WidgetSound {

void SetPlayer(std::function<void(const std::string& audioID)> player);
/// An empty ID plays nothing.
void Play(const std::string& audioID);

}  // namespace vantrel::WidgetSound
