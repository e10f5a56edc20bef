#pragma once

#include <memory>
#include <string>

namespace vantrel {

class Fields;
class Leaderboard;

enum class RaceType { Campaign, WorldRecord, Practice };
enum class RaceRule { Free, NPC, TimeAttack };

/// The definition of one race. The races of the tables live as long as the process.
struct RaceData {
    static constexpr int PLAYER_MAX_COUNT = 10;
    static constexpr int LOCKED = -1;
    static constexpr int MAX_STAR = 3;

    std::string title;   ///< a localisation key
    int level = 0;       ///< the player level needed to enter
    std::string class_;  ///< the motorbike class needed; empty for any
    int helmet = 1;      ///< play helmets spent to start
    int star = 0;        ///< `LOCKED`, 0 when open, or the 1..3 stars won
    std::string mapName;
    RaceRule raceRule = RaceRule::NPC;
    int lapCount = 2;
    int playerCount = PLAYER_MAX_COUNT;  ///< the player included
    std::string AIClass;                 ///< empty for the class of the player's motorbike
    float AILevel = -1;                  ///< the rivals' upgrade level; -1 lets the race derive it

    void Describe(Fields& fields);
    void Copy(const RaceData& data) { *this = data; }
    std::string sceneName() const { return "InGame - " + mapName; }
};

struct CampaignData : RaceData {
    int rewardExperience = 0;
    int reward1PositionCoin = 0;
    int reward2PositionCoin = 0;
    int reward3PositionCoin = 0;
    int rewardElsePositionCoin = 0;
    int rewardClearCoin = 0;  ///< paid with the first star

    void Describe(Fields& fields);
};

struct PracticeData : RaceData {
    bool newProduct = false;

    void Describe(Fields& fields);
};

struct WorldRecordData : RaceData {
    bool newProduct = false;
    std::string googlePlayGamesID;
    std::string appleGameCenterID;
    std::shared_ptr<Leaderboard> leaderboard;  ///< made afresh by `GameData::Initialize`

    void Describe(Fields& fields);
    const std::string& gameServiceID() const { return googlePlayGamesID; }
};

}  // namespace vantrel
