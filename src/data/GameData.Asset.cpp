/*
 * Gives access to the single `GameData` and fills it from its asset. `Describe` maps keys to
 * members, starting with the tables of the base, and `Read` uses that map for the asset and for
 * the files it includes.
 */
#include "data/GameData.h"

namespace vantrel {

GameData& GameData::instance() {
    // Keeps the address after the first call, so later calls skip `CachedInstance()`.
    if (!_instance) _instance = &CachedInstance();
    return *_instance;
}

void GameData::Describe(Fields& fields) {
    GameTables::Describe(fields);
    fields.Add("level", level);
    fields.Add("experience", experience);
    fields.Add("coin", coin);
    fields.Add("oil", oil);
    fields.Add("helmet", helmet);
    fields.Add("mileage", mileage);
    fields.Add("upgradeSpeedPiece", upgradeSpeedPiece);
    fields.Add("upgradeTorquePiece", upgradeTorquePiece);
    fields.Add("upgradeCurvePiece", upgradeCurvePiece);
    fields.Add("upgradeBrakePiece", upgradeBrakePiece);
    fields.Add("worldRecord", worldRecord);
    fields.Add("oil_UpgradePieceAdvertise", oil_UpgradePieceAdvertise);
    fields.Add("helmetAdvertise", helmetAdvertise);
    fields.Add("engineOilAdvertise", engineOilAdvertise);
    fields.Add("iOS_engineOilAdvertise", iOS_engineOilAdvertise);
    fields.Add("tireAdvertise", tireAdvertise);
    fields.Add("iOS_tireAdvertise", iOS_tireAdvertise);
    fields.Add("worldRecordAdvertise", worldRecordAdvertise);
    fields.Add("localizeDatas", localizeDatas);
    fields.Add("countrys", countrys);
    fields.Add("defaultFont", defaultFont);
    fields.Add("defaultSpeedUnit", defaultSpeedUnit);
    fields.Add("androidMarketURL", androidMarketURL);
    fields.Add("iOSMarketURL", iOSMarketURL);
    fields.Add("defaultHelpMailURL", defaultHelpMailURL);
    fields.Add("defaultPrivacyPolicyURL", defaultPrivacyPolicyURL);
    fields.Add("defaultFacebookURL", defaultFacebookURL);
    fields.Add("version", version);
    fields.Add("versionCode", versionCode);
    fields.Add("note", note);
    fields.Add("serverInfoHost", serverInfoHost);
}

// Entries are applied in the order in which they stand, and an include is read in full at its
// place before the next entry. An included file may include others, but no chain may lead back to
// a file already being read, since the recursion has no other end.
void GameData::Read(const Node& node) {
    const Fields fields = Fields::Of(*this);
    for (const Node& entry : node.entries()) {
        if (entry.key() != "include") {
            fields.ReadEntry(entry, {});
            continue;
        }
        for (const Node& path : entry.items()) Read(Resources::LoadNode(path.text()));
    }
    // Each included file also ends here, so the helmets are built several times. Only the
    // outermost call, which finishes last, is sure to see the entries of all the files.
    BuildPlatformHelmetDatas();
}

}  // namespace vantrel
