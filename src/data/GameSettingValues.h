#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/LocalizeData.h"
#include "engine/scene/Object.h"

namespace vantrel {

class MotorbikeController;

/// The plain fields of `GameSetting`, with their defaults.
struct GameSettingValues {
    enum class Tutorial { Lobby = 1, Race = 2 };
    enum class Graphics { VeryLow, Low, Medium, High };
    enum class Camera { CloseUp, Meidum, Wide };
    enum class Controller { Button, Touch1, Touch2, Accelerometer1, Accelerometer2 };
    using SpeedUnit = vantrel::SpeedUnit;

    /// A developer's offsets for one motorbike model.
    struct AdminMotorbike {
        std::string companyModelName;
        Ref<MotorbikeController> motorbike;  ///< the model's own, while the developer's screen shows it; not saved
        float speed = 0;
        float torque = 0;
        float curve = 0;  ///< as the shop shows it
        float brake = 0;
    };

    static constexpr float MIN_SENSITIVITY = 1;
    static constexpr float MAX_SENSITIVITY = 20;

    bool installRun = true;  ///< until the lobby has been reached once
    int tutorial = 0;        ///< the `Tutorial` flags already shown
    bool showTotalInformation = true;
    int showTotalInformationTab = 0;  ///< 0 or 1
    Graphics graphics = Graphics::High;
    Camera camera = Camera::Meidum;
    bool drivingGuide = true;
    SpeedUnit speedUnit = SpeedUnit::KPH;
    Controller controller = Controller::Touch2;
    bool controllerGuide = true;
    float buttonHandleSensitivity = 6;
    float buttonAcceleratorSensitivity = 6;
    float touchHandleSensitivity = 6;
    float touchAcceleratorSensitivity = 6;
    float accelerometerSensitivity = 2;
    bool controllerReverse = false;
    std::string country;  ///< empty until chosen
    bool gameServiceMenu = false;
    bool starPointReviewMessage = false;
    std::array<int, 2> setWorldRecordPublicProfileMessages{};  ///< the day of the month that each notice last showed
    bool automaticDriving = true;

    bool administratorMenu = false;
    bool administratorUserAI = false;  ///< the computer rides the player's motorbike
    bool adminRewardMessage = false;
    std::vector<AdminMotorbike> adminMotorbikes;

    bool bugFix_160502_ModifyDataByGuestUserNameToDataByGuestID = false;
    bool bugFix_160502_ModifyDataByUserNameToDataByID = false;
    bool purchaseMotorbikeAdvertise = false;
    bool downloadMillionBonus300Oil = true;
    bool downloadTenMillionBonus1000Oil = true;
    bool download15MillionBonus500Oil = true;  ///< still to be given
};

}  // namespace vantrel
