#pragma once

// The race scene's manager. When the scene starts it builds the grid of the chosen race, computer riders first and
// the player last, tunes every motorbike and charges the player some distance in advance. When the scene ends it
// books the distance that was really ridden.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "race/flow/LinkController.h"
#include "race/flow/MiniMap.h"

namespace vantrel {

class LensFlareHelper;
class Light;
class RoadData;
struct MapAIBalanceData;
struct PerformanceData;

class InGameManager : public Component {
public:
    using MiniMap = vantrel::MiniMap;

    /// An engine oil or a tire as it is fitted.
    struct Consumable {
        const PerformanceData* data = nullptr;
        float conditionRatio = 1;  ///< 1 new .. 0 worn out.
    };

    static const int PENALTY_MILEAGE;
    static constexpr Vector3 MOTORBIKE_CORVER_COLLIDER_SIZE{1.5f, 1, 4};
    static constexpr float MOTORBIKE_BEGIN_ENGINE_AUDIO_VOLUME = 0.7f;

    /// Null outside a race scene.
    static InGameManager* instance() { return _instance; }
    /// Raised as the set-up begins: the lobby's monitor rests, and the race selection notes the visit.
    static Event<>& leftLobby();
    /// Raised when the grid stands: the race intro opens.
    static Event<>& gridReady();

    void Describe(Fields& fields) override;
    void Created() override;
    void Started() override;
    void ApplicationPaused(bool paused) override;
    void ApplicationQuitting() override;
    void Destroyed() override;
    void OnDrawGizmos() override;

    LinkController& CreateAIMotorbike(int positionIndex, const Vector3& position, const Vector3& positionForward);
    LinkController& CreateUserMotorbike(int positionIndex, const Vector3& position, const Vector3& positionForward);
    /// Tunes a motorbike, puts it into play and adds its racer to `allLinks`.
    LinkController& SetMotorbike(MotorbikeController& motorbike, int motorbikePositionIndex,
                                 const Vector3& motorbikePosition, const Vector3& motorbikePositionForward,
                                 Consumable engineOil, Consumable tire, RiderController& rider, InputController& input,
                                 bool user);

    /// The racer whose model root this is, or null.
    LinkController* MotorbikePhysicsRootToLink(const Transform* root) const;
    MotorbikeController* MotorbikePhysicsRootToMotorbike(const Transform* root) const;

    /// Books the distance ridden against the advance charge; only the first call counts.
    void SetMileage();

    int allLinkCount() const { return static_cast<int>(allLinks.size()); }
    int AILinkCount() const { return static_cast<int>(AILinks.size()); }

    std::string mapName;
    Ref<Transform> mapNameModel;  ///< The title that the intro shows, if any.
    Ref<GameObject> mapAllGoogle, mapAllApple;
    Ref<Light> light;
    Ref<LensFlareHelper> lensFlare;
    Ref<RoadData> roadData;        ///< Without it the player rides alone.
    Vector2 motorbikeLineupSpace;  ///< Metres sideways, and back for each slot.
    Ref<Transform> motorbikeStartPosition;
    std::string audioID;  ///< The race's music.
    MiniMap miniMap;
    bool updateCameraPosition = false, updateMiniMap = false;  ///< Authoring switches.

    float timeScale = 1;                           ///< For the game clock; a weaker motorbike gets a faster one.
    MapAIBalanceData* mapAIBalanceData = nullptr;  ///< Null leaves the computer riders as they are.
    int lapCount = 0;
    int lapPosition = -1;  ///< The player's place, once the HUD has set it.
    float mileage = 0;     ///< The player's metres at the finish, once the HUD has set them.
    bool mileageSave = false;
    bool applicationPause = false;

    std::vector<LinkController*> allLinks, AILinks;
    LinkController* userLink = nullptr;
    std::vector<Ref<Transform>> motorbikePhysicsRoots;  ///< In the order of `allLinks`.

private:
    void TakeOverFromLobby();
    void BuildGrid(int racerCount);
    void ApplyUpgrades(MotorbikeController& motorbike, int positionIndex, bool user) const;
    void PlaceCameraAtGrid();
    void FitMiniMap();

    static inline Ref<InGameManager> _instance;

    std::vector<std::unique_ptr<LinkController>> _links;
};

}  // namespace vantrel
