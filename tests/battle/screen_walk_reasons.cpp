#include "screen_walk_reasons.h"

namespace screen_walk {

const std::vector<NotOpened>& notOpened() {
    static const std::vector<NotOpened> classes = {
        {"a developer tool, opened only from the developer menu",
         {"BattleScoreTestPopup", "DamageTestFieldPopup", "ProbTestPopup"}},
        {"opened as a run of attempts ends: the hand game's automatic play (HandEventAutoPopup) and the Santa "
         "shop's attempts (SantaclausDrawPopup) start only with their count raised from none, and the walker "
         "makes one press on a freshly opened screen",
         {"HandEventRewardPopup", "SantaclausResultPopup"}},
        {"opened once a spin of the roulette wins the last of its letters the player lacks, after the wheel's "
         "turns and the letter's flight play for seconds of game time; the walker's player holds no letters, "
         "and a press settles for under a second",
         {"RouletteEventCompletePopup"}},
        {"a wave run's window of the buff-select event: the run offers its buffs between waves "
         "(BuffSelectPopup), and the buff button of its wave panel lists those taken; the walker starts no "
         "wave run, and the HUD's panels are no screen it presses",
         {"BuffSelectListPopup", "BuffSelectPopup"}},
        {"a pub dungeon run's window: the run offers its buffs between stages (PubDungeonBuffSelectPopup), "
         "and the buff button of its stage panel lists those taken; the pub world's dungeon NPC opens the "
         "dungeon's entry (DungeonPubPopup), and no walk reaches the start of a run from it",
         {"PubDungeonBuffListPopup", "PubDungeonBuffSelectPopup"}},
        {"opened by the time-list button of a lab run's result page, which shows only as a lab run ends; the "
         "walker plays no lab run",
         {"LabTimeListPopup"}},
        {"opened by the tribe tower entry's floor menu (its ranking button, and its entry on the angel's "
         "floor), shown once a tower of the day is chosen; the sample world's tower table holds no tower, so "
         "the entry lists none to choose",
         {"DungeonTribeTowerAngelPopup", "DungeonTribeTowerRankPopup"}},
        {"opened by the sweep of a pet dungeon's entry (DungeonEggPopup, DungeonCarrotPopup, which the to-do "
         "list's rows open): the egg dungeon's sweep stays off on the generated read, and the carrot dungeon's "
         "sweep first asks whether to take the guild's quest, where the walker's yes opens the guild window "
         "(TownGuildPopup) in its place",
         {"ClearGuidePopup"}},
        {"opened by the buy button of a row of the crafting tab's item view for a recipe of making type 2 or "
         "3, which is off unless the player holds the recipe's materials: in the world built on the packaged "
         "tables the player holds none of the items those recipes take (201, 220, 301)",
         {"MakingMaterialPopup"}},
        {"opened by the buy button of a hero costume cell (the hero window's costume tab) for a costume of a "
         "premium costume group, or by a costume package's row of the package shop; the sample world has no "
         "costume rows and sells no costume package",
         {"PremiumCostumePopup"}},
        {"opened by tapping a player's icon on a line of the chat; the sample world's chat carries no lines",
         {"ChattingBlockPopup"}},
        {"opened by the chat window's block-list button; the chat window's slot shows nothing in the walk, so "
         "the button is never pressed",
         {"ChattingManagementPopup"}},
        {"opened by the hero window's illustration button only for a hero whose illustration is a picture "
         "file among the resources (res/icon/character/illustration/u<rid>_illust.png); the walk's scene "
         "has no resource folder of pictures",
         {"UnitIllustPopup"}},
        {"opened by the town quest board's region button, a town quest row's go button or a material's "
         "source list; the quest board's slot shows nothing in the walk and the sample world has no town "
         "quest or material rows",
         {"TownListPopup"}},
        {"opened by the team-passive button of a team view, shown once a team is read and drawn; the team "
         "window's slot and the team tab do not show it in the sample world",
         {"UnitDeckPassivePopup"}},
        {"a pay-back on sale, opened by the main quest's finish once its pay-back read answers; in the flows "
         "world that finish opens its store prompt and its offer, and the pay-back's popup does not show "
         "(why is not traced yet)",
         {"RubyBackPackagePopup"}},
        {"a boss's window, opened on a world-map boss the sample world lacks", {"MonsterPopup"}},
        {"an account screen that signs the player out or deletes the account, ending the main scene",
         {"AccountLinking", "UserDeletePopup"}},
        {"no screen of the game opens it: nothing creates or shows it, and no control is meant to",
         {"BuffBuyPopup", "MaterialAdsPopup", "PickupGachaRankPopup", "TradeItemForShopPopup"}},
        {"no screen of the game opens it: the crafting tab's equipment cells open a making popup of their own "
         "(NewEquipMakingPopup) instead",
         {"EquipMakingPopup"}},
        {"opened by the hero window's costume button, which the window builds hidden and never shows",
         {"UnitCostumePopup"}},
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
        {"LayerMission", "a tab whose read failed stays chosen, and its button sends nothing again"},
        {"TownGuildSelectPopup", "its fourth button sends nothing again after its read failed"},
        // Not a fault of the screen's: seen in some shard runs, never alone.
        {"GiftPopup", "its receive-all asks for a confirmation first, which the second tap after a refusal "
                      "can meet unanswered, and then it sends nothing"},
    };
    return faults;
}

namespace {

const char* faultOf(const std::vector<KnownFault>& faults, const std::string& popupClass) {
    for (const KnownFault& fault : faults)
        if (popupClass == fault.popupClass) return fault.fault;
    return nullptr;
}

}  // namespace

const char* knownFault(const std::string& popupClass) { return faultOf(knownFaults(), popupClass); }

const std::vector<KnownFault>& reopenFaults() {
    static const std::vector<KnownFault> faults = {
        {"TownGuildPopup",
         "opened by the guild entry's guild cell after its read failed, the shared guild window is gone from "
         "the HUD's list, and the cell opens nothing"},
    };
    return faults;
}

const char* reopenFault(const std::string& popupClass) { return faultOf(reopenFaults(), popupClass); }

}  // namespace screen_walk
