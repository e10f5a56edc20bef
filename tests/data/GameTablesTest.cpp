/*
 * Checks the game's tables from three sides: the lookups and formulas on small tables written in
 * place, the checker on copies of the shipped tables with one entry spoiled, and the shipped
 * tables themselves. For the last, each named picture and text must exist, and a simulated career
 * must be able to reach and pay for every race in order. That career depends on prices, rewards
 * and levels together, so a change to any of them can stop it.
 */
#include "data/GameTables.h"

#include <gmock/gmock.h>

#include <map>

#include "data/CountryFlags.h"
#include "data/GameData.h"
#include "data/TableCheck.h"
#include "engine/widgets/SpriteAtlas.h"
#include "foundation/text/Localization.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class GameTablesTest : public EngineTest {
protected:
    // A case writes only the tables that it needs, and the others may be left out.
    static GameTables Tables(const std::string& yaml) { return ReadAs<GameTables>(Node::Parse(yaml, "test")); }
};

TEST_F(GameTablesTest, VariantsShareAndOverrideTheirItemsFields) {
    // Each variant becomes an entry of its own that starts from the item's fields and replaces
    // those it names, wherever `variants` stands among them. Two items, one with two variants,
    // thus give three suits.
    const GameTables tables = Tables(R"(
        suitDatas:
          - {variants: [{ID: 4, colorName: Red}, {ID: 1, companyName: "", year: 1999}], companyName: Quux, modelName: M1}
          - {modelName: M2})");
    ASSERT_EQ(tables.suitDatas.size(), 3u);
    EXPECT_EQ(tables.suitDatas[0].fullName(), "Quux M1 Red");
    EXPECT_EQ(tables.suitDatas[0].companyModelName(), "Quux M1");
    EXPECT_EQ(tables.suitDatas[1].fullName(), "1999 M1");
    EXPECT_EQ(tables.GetSuitDataIndex(1), 1);
    // The lookup goes by ID and returns a position, with -1 for an ID that no suit has.
    EXPECT_EQ(tables.GetSuitDataIndex(2), -1);
    // One above the highest ID in use, which is 4.
    EXPECT_EQ(tables.newSuitID(), 5);
    // A misspelt field is an error, not something to skip, so a typing mistake in a table cannot
    // pass unnoticed.
    EXPECT_THROW(Tables("suitDatas: [{variants: [{colour: Red}]}]"), AssetError);
}

TEST_F(GameTablesTest, TheRandomMotorbikeStaysInItsClassAndFavoursTheFirst) {
    const GameTables tables = Tables("motorbikeDatas: [{ID: 0, class_: B}, {ID: 1, class_: C}, {ID: 2, class_: B}]");
    std::map<int, int> draws;
    for (int i = 0; i < 3000; ++i) ++draws[tables.GetRandomMotorbikeData("B")->ID];
    // The first of the two B motorbikes should come up in two draws out of three. The standard
    // deviation over 3000 draws is about 26, so a margin of 120 leaves very little room for a
    // chance failure.
    EXPECT_NEAR(draws[0], 2000, 120);
    EXPECT_EQ(draws[1], 0);
    EXPECT_EQ(tables.GetRandomMotorbikeData("SS"), nullptr);
}

TEST_F(GameTablesTest, AnswersTheRaceSetUp) {
    const GameTables tables = Tables(R"(
        tireDatas: [{ID: 0, class_: C}, {ID: 1, class_: B}, {ID: 2, class_: B}, {ID: 3, class_: A}]
        gameSpeedData: {torqueRange: [20, 60], maxTimeScale: 1.5}
        mapAIPositionBalanceDatas: [{name: first}, {name: last}])");
    // Within a class the last tyre listed wins. A class without a tyre falls back to the first in
    // the table.
    EXPECT_EQ(tables.GetBestTire("B")->ID, 2);
    EXPECT_EQ(tables.GetBestTire("SS")->ID, 0);
    // The scale falls in a line from 1.5 at a torque of 20 to 1 at 60, which is 0.0125 for each
    // unit. Below the range the line goes on, so 0 gives 1.5 + 20 * 0.0125 = 1.75. Above it the
    // scale stays at 1, where the line would give 0.625 at 90.
    EXPECT_FLOAT_EQ(tables.GetTimeScale(0), 1.75f);
    EXPECT_FLOAT_EQ(tables.GetTimeScale(90), 1);
    // An index past the end takes the last entry.
    EXPECT_EQ(tables.GetMapAIPositionBalanceData(12).name, "last");
    EXPECT_EQ(GameTables::ClassCompareTo("C", "SS"), -1);
    // A class that is not known compares as equal, so 0 does not prove that two classes are the
    // same.
    EXPECT_EQ(GameTables::ClassCompareTo("?", "C"), 0);

    const MotorbikeData motorbike;
    // The value grows evenly over 15 levels: 30 * 3 / 15 = 6. With the flag set, the level is held
    // between 0 and 15. Without it, a level of -2 gives 30 * -2 / 15 = -4.
    EXPECT_FLOAT_EQ(motorbike.GetUpgradeValue(30, 3, true), 6);
    EXPECT_FLOAT_EQ(motorbike.GetUpgradeValue(30, 20, true), 30);
    EXPECT_FLOAT_EQ(motorbike.GetUpgradeValue(30, -2, true), 0);
    EXPECT_FLOAT_EQ(motorbike.GetUpgradeValue(30, -2, false), -4);
}

TEST_F(GameTablesTest, TheCheckNamesEachFault) {
    // Each row spoils one thing and names a part of the message expected for it. Cutting the
    // motorbikes to 24 keeps their number a multiple of three, so the complaint about the class
    // with none is not just the one about threes.
    const std::pair<void (*)(GameData&), const char*> faults[] = {
        {[](GameData& d) { d.suitDatas[1].ID = 0; }, "needs an ID of its own"},
        {[](GameData& d) { d.DEFAULT_TIRE_ID = 99; }, "default ID 99"},
        {[](GameData& d) { d.motorbikeDatas[4].usableEngineOilIDs.push_back(77); }, "missing engine oil 77"},
        {[](GameData& d) { d.motorbikeDatas.pop_back(); }, "in threes"},
        {[](GameData& d) { d.motorbikeDatas.resize(24); }, "none is of class SS"},
        {[](GameData& d) { d.motorbikeDatas[0].class_ = "C_1"; }, "unknown class 'C_1'"},
        {[](GameData& d) { d.helmetDatas[0].itemTemplate = "Prefab/None"; }, "no template 'Prefab/None'"},
        {[](GameData& d) { d.practiceDatas.pop_back(); }, "practiceDatas: their number"},
        {[](GameData& d) { d.worldRecordDatas.pop_back(); }, "worldRecordDatas: their number"},
        {[](GameData& d) { d.campaignRaces()[7]->mapName = "Moon"; }, "there is none for Moon"},
        {[](GameData& d) { d.practiceDatas[0].mapName = "Moon"; }, "no scene 'InGame - Moon'"},
        {[](GameData& d) { d.upgradePieceDatas[0].upgradePiece.max = 15; }, "more than 14 pieces"},
        {[](GameData& d) { d.tireAdvertise.chargeTime = 0; }, "'tireAdvertise': chargeTime"},
        {[](GameData& d) { d.oilDatas[0].maxTry = 10; }, "more than 9 tries"},
        {[](GameData& d) { d.countrys[3] = "New_Land"; }, "New_Land holds a '_'"},
        {[](GameData& d) { d.eventDatas[0].name = "Other"; }, "no event 'First ad viewing'"},
    };
    for (const auto& [spoil, error] : faults) {
        // Read anew for every row, so that the changes neither add up nor reach the shared
        // GameData.
        auto data = ReadAs<GameData>(Resources::LoadNode(GameData::ASSET_PATH));
        spoil(data);
        // One spoiled entry may break several rules, so other messages beside the expected one are
        // allowed.
        EXPECT_THAT(TableCheck::Errors(data), testing::Contains(testing::HasSubstr(error)));
    }
}

TEST_F(GameTablesTest, EveryFlagPictureAndTextThatTheTablesNameExists) {
    const GameData& data = GameData::instance();
    // A country that is not in the table must also lead to a picture that exists.
    std::vector<std::string> sprites = {CountryFlags::SpriteName("Atlantis")};
    for (const std::string& country : data.countrys) sprites.push_back("Flag/" + country);
    const auto addPictures = [&](const auto&... tables) {
        (std::ranges::transform(tables, std::back_inserter(sprites), &OfferData::preshotSpriteName), ...);
    };
    addPictures(data.coinDatas, data.oilDatas, data.playHelmetDatas, data.upgradePieceDatas);
    for (const std::string& sprite : sprites) EXPECT_TRUE(SpriteAtlas::Contains(sprite)) << sprite;

    for (const EventData& event : data.eventDatas) {
        EXPECT_TRUE(Localization::dictionary().contains(event.title)) << event.title;
    }
    for (const LocalizeData& locale : data.localizeDatas) {
        EXPECT_THAT(Localization::knownLanguages(), testing::Contains(locale.language));
    }
}

/// A player who only ever comes third, with no advert, no oil, no event reward and no practice, and who takes each
/// motorbike to within three upgrade levels of the rivals before a race.
TEST_F(GameTablesTest, AModestCareerOpensAndAffordsTheWholeCampaign) {
    GameData& data = GameData::instance();
    const UpgradePieceData& box = *std::ranges::find_if(data.upgradePieceDatas, [](auto& b) { return b.coin > 0; });
    // The price divided by the average number of pieces in a box. A box of 2 to 8 pieces for 100
    // coins would make 2 * 100 / 10 = 20 coins a piece.
    const int coinsPerPiece = 2 * box.coin / (box.upgradePiece.min + box.upgradePiece.max);
    constexpr float LEVELS_BEHIND = 3;
    int coins = data.coin.default_;
    int experience = 0;
    // The level is the number of thresholds reached. With 0, 100 and 250, an experience of 100
    // gives level 2. Being captured by reference, the experience is read afresh at each call.
    const auto level = [&] {
        return std::ranges::count_if(data.levelExperienceDatas, [&](int e) { return e <= experience; });
    };

    // Races already ridden that can be ridden again for coins, once for each entry.
    std::vector<const CampaignData*> repeatsLeft;
    const auto pay = [&](int price) {
        // Repeats are ridden only while coins are short, starting with the race added last. If
        // they run out first, the coins go below zero and the payment fails.
        for (; coins < price && !repeatsLeft.empty(); repeatsLeft.pop_back())
            coins += repeatsLeft.back()->reward3PositionCoin;
        coins -= price;
        return coins >= 0;
    };

    const MotorbikeData* motorbike = data.GetMotorbikeData(data.DEFAULT_MOTORBIKE_ID);
    int upgrades = 0;
    for (const CampaignData* race : data.campaignRaces()) {
        SCOPED_TRACE(race->class_ + " " + race->title + " " + race->mapName);
        if (motorbike->class_ != race->class_) {
            motorbike = &*std::ranges::find(data.motorbikeDatas, race->class_, &MotorbikeData::class_);
            // A motorbike of a new class starts without upgrades, so all the levels for it are
            // paid for again.
            upgrades = 0;
            ASSERT_GE(level(), motorbike->level);
            ASSERT_TRUE(pay(motorbike->coin));
        }
        // Against an AILevel of 5 this buys steps 0 and 1 and stops at 2, three levels behind.
        for (; static_cast<float>(upgrades) < race->AILevel - LEVELS_BEHIND; ++upgrades) {
            const auto& step = motorbike->upgradeRequireds.at(upgrades);
            // Each step is paid for four times, once for each kind of upgrade, with its pieces
            // bought at the box's price.
            ASSERT_TRUE(pay(4 * (step.coin + step.piece * coinsPerPiece)));
        }
        ASSERT_GE(level(), race->level);
        // The clear reward and the experience come from the first ride alone. The two repeats
        // added below bring only the coins for third place.
        coins += race->reward3PositionCoin + race->rewardClearCoin;
        experience += race->rewardExperience;
        repeatsLeft.insert(repeatsLeft.end(), 2, race);
    }
    // Without this, a campaign with no races would pass, since the loop would check nothing.
    EXPECT_EQ(data.campaignRaces().size(), 60u);
}

}  // namespace
}  // namespace vantrel
