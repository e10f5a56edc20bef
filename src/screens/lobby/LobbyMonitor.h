// Watches the player's state behind the menus, for the whole run. It tells which parts of the selected motorbike are
// worn; and while `lobby` is set it hands out waiting rewards and event announcements one popup at a time, times the
// tips, and asks once for a review.
#pragma once

#include <string>
#include <vector>

#include "foundation/tools/SingletonMonoBehaviour.h"
#include "foundation/tools/Timers.h"
#include "foundation/ui/UI_Message.h"

namespace vantrel {

class LobbyMonitor final : public SingletonMonoBehaviour<LobbyMonitor> {
public:
    static constexpr float EXPLAIN_MESSAGE_REFRESH_TIME = 60;  ///< Seconds between tips.
    static constexpr float REPAIR_RATIO = 0.7f;                ///< A condition at or below this needs repair.
    static constexpr float REPAIR_MESSAGE_REFRESH_TIME = 180;  ///< Seconds until a dismissed bubble may return.
    // The bits of `repair`.
    static constexpr int REPAIR_ENGINE_OIL = 1;
    static constexpr int REPAIR_TIRE = 2;

    /// Null only while the application quits.
    static LobbyMonitor* instance() { return CachedInstance(); }

    /// A tip is due.
    bool isExplainMessage() const { return _isExplainMessage; }
    /// Also restarts the time to the next tip.
    void setIsExplainMessage(bool value);

    /// A bubble that has gone with its scene counts as closed.
    bool isRepairMessagesClose() const;
    /// Opens a bubble whose button dismisses all of them.
    UI_Message* ShowRepairMessage(UI::Parent parent, UI_Message::PointPosition pointPosition, float pointPositionRatio);
    void CloseRepairMessages(bool user);

    bool pause = false;  ///< Set while a race runs.
    bool lobby = true;
    std::string classCampaignEnabled;  ///< The class of a campaign that has just opened; popups wait while it is set.
    bool isMotorbikeEngineOilRepair = false;
    bool isMotorbikeTireRepair = false;
    int repair = 0;
    bool isRepairMessageUserClose = false;

private:
    void EveryFrame() override;

    void ShowNextPopup() const;
    void WatchMotorbike();

    bool _isExplainMessage = false;
    TimeCount _explainMessageRefreshTimeCount{EXPLAIN_MESSAGE_REFRESH_TIME, false};
    int _motorbikeID = -1;
    std::vector<Ref<UI_Message>> _repairMessages;
    TimeCount _repairMessageRefreshTimeCount{REPAIR_MESSAGE_REFRESH_TIME, false};

    /// The condition of the engine oil or of the tires, which is worked out again only when they have changed.
    struct Wear {
        int ID = -1;
        int mileage = -1;  ///< Metres since the change.
        float conditionRatio = 1;

        /// True when these are not the remembered ones, which they then become.
        bool Differs(int newID, int newMileage);
    };
    Wear _engineOil;
    Wear _tire;
};

}  // namespace vantrel
