#include "screen_walk_reasons.h"

namespace screen_walk {

const std::vector<NotOpened>& notOpened() {
    static const std::vector<NotOpened> classes = {
        {"a developer tool, opened only from the developer menu",
         {"BattleScoreTestPopup", "DamageTestFieldPopup", "ProbTestPopup"}},
        {"a base of other popup classes, opened only as one of them",
         {"EventPointRewardPopup", "EventRankPopup", "LevelPassPopup", "PassPopup", "SummonPopup"}},
        {"an event's screen, opened from its row of the event list, its top-bar or field button while the "
         "event "
         "runs; the sample world runs no event",
         {"AdsDrawEventPopup", "AncientBossEventPopup", "BingoEventPopup", "BuffSelectEventPopup",
          "EventDetailPopup", "EventPassPopup", "GmRaidPopup", "HalloweenDungeonPopup", "HandEventPopup",
          "HeroGrowthDiaryPopup", "IndianaBormicPopup", "MinimapEventPopup", "MirrorMapPopup",
          "NewbeeQuestPopup", "PremiumPassPopup", "ReturnAttendancePopup", "RouletteEventPopup",
          "RuinsExpeditionEventPopup", "TreeDecorationEventPopup"}},
        {"opened inside an event's screen, which does not open in the sample world",
         {"AncientBossRankPopup", "BossRaidRankPopup", "BossRaidRewardPopup", "BuffSelectRankPopup",
          "HalloweenDungeonRewardPopup", "HandEventAutoPopup", "HandEventRewardPopup", "IndianaTilePopup",
          "MiniEquipPopup", "MirrorMapRewardPopup", "NewPassBuyPopup", "PassBuyPopup", "PremiumPassBuyPopup",
          "PremiumPassExpBuyingPopup", "RouletteEventCompletePopup", "SantaclausDrawPopup",
          "SantaclausResultPopup"}},
        {"a content run's own window, opened by the main scene while the player is in that content's field "
         "(a "
         "dungeon, lab, tower, wave or lap-time run, a battle's meter), which the sample world's field is "
         "not",
         {"BuffSelectListPopup", "BuffSelectPopup", "DamageMeterPopup", "DungeonLabPopup",
          "DungeonMonParkPopup", "DungeonTribeTowerPopup", "DungeonZuvuvorPopup", "LabTimeListPopup",
          "LapTimePopup", "PubDungeonBuffListPopup", "PubDungeonBuffSelectPopup"}},
        {"opened inside a content run's window, which does not open in the sample world",
         {"ClearGuidePopup", "DungeonLabPracticePopup", "DungeonLabRankPopup", "DungeonTribeTowerAngelPopup",
          "DungeonTribeTowerRankPopup", "ZuvuvorPassBuyPopup", "ZuvuvorPassPopup"}},
        {"a pub screen, opened once the pub's read answers; the pub's opening (town facility 13) opens no "
         "pub window on the generated answers",
         {"DungeonPubPopup", "TownPubBuffPopup", "TownPubBuffResultLayer", "TownPubCardPopup",
          "TownPubDetailInfo", "TownPubEquipmentPopup", "TownPubGuestPopup", "TownPubInfoPopup",
          "TownPubInvestPopup", "TownPubPutLevelUpItemPopup", "TownPubRegularRewardPopup"}},
        {"opened from a list row, a cell or an inner control of another screen, or by a screen a press "
         "opens: the "
         "walker presses an opened screen's own buttons, not those of the screens they open",
         {"ChattingBlockPopup",
          "ChattingManagementPopup",
          "CompanyArenaInfoPopup",
          "CompanyArenaStatusPopup",
          "CostumeInfoPopup",
          "CustomPackageSelectPopup",
          "EquipDecompositionPopup",
          "EquipListPopup",
          "EquipTransferPopup",
          "EquipTransformListPopup",
          "EquipmentTransMaterialPopup",
          "GachaPopup",
          "ItemGridPopup",
          "MakingMaterialPopup",
          "MakingMaterialSelectPopup",
          "NewEquipMakingPopup",
          "PetPreviewPopup",
          "PickupGachaPopup",
          "PremiumCostumePopup",
          "RecommendPopup",
          "SelectTradeGoldPopup",
          "TownGuildInfoPopup",
          "TownGuildJoinListPopup",
          "TownListPopup",
          "UnitDeckPassivePopup",
          "UnitIllustPopup",
          "UnitRatingWritePopup",
          "UsingEquipmentConversionPopup"}},
        {"opened by the main scene's own flows, not by a screen: last season's results at start, an offer on "
         "sale, "
         "the store prompt",
         {"ArenaSeasonPopup", "FBLikepopup", "RubyBackPackagePopup", "TimingPackagePopup"}},
        {"opened as the cloud lifts, once the pick-up summon's tutorial (1002) is not running, by the main "
         "scene's first data, not by a screen",
         {"AttendPopup"}},
        {"a boss's window, opened on a world-map boss the sample world lacks", {"MonsterPopup"}},
        {"an account screen that signs the player out or deletes the account, ending the main scene",
         {"AccountLinking", "UserDeletePopup"}},
        {"made only through its own files' openers, which no screen the walker opens calls",
         {"BuffBuyPopup", "EquipMakingPopup", "MaterialAdsPopup", "PickupGachaRankPopup",
          "TradeItemForShopPopup", "UnitCostumePopup"}},
    };
    return classes;
}

const char* notOpenedReason(const std::string& popupClass) {
    for (const NotOpened& group : notOpened())
        for (const char* name : group.classes)
            if (popupClass == name) return group.reason;
    return nullptr;
}

const std::vector<KnownFault>& knownFaults() {
    static const std::vector<KnownFault> faults = {
        {"TownShopPopup",
         "the discount advert (beforeAds, the video, finishAds) ends under the advert's own "
         "10-second cover, which only its timer takes down"},
        {"DungeonContentPopup", "one press raises the cover without sending anything"},
        // As its save's own rule says: a refused save keeps the player's change on the screen.
        {"EquipPopup", "a refused save keeps the change on the screen, so the second tap has nothing new to "
                       "save and sends nothing"},
        // A tab reads only as it becomes the chosen one; after a failed read the chosen tab's own
        // button does nothing, and another tab takes the tap.
        {"TownGuildPopup", "a page whose read failed stays chosen, and its button sends nothing again"},
        {"TodoListPopup", "a tab whose read failed stays chosen, and its button sends nothing again"},
        {"TownNewArenaPopup", "a tab whose read failed stays chosen, and its button sends nothing again"},
        {"TownGuildSelectPopup", "its fourth button sends nothing again after its read failed"},
        // Not a fault of the screen's: seen in some shard runs, never alone.
        {"GiftPopup", "its receive-all asks for a confirmation first, which the second tap after a refusal "
                      "can meet unanswered, and then it sends nothing"},
    };
    return faults;
}

const char* knownFault(const std::string& popupClass) {
    for (const KnownFault& fault : knownFaults())
        if (popupClass == fault.popupClass) return fault.fault;
    return nullptr;
}

}  // namespace screen_walk
