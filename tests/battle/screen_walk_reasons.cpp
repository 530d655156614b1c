#include "screen_walk_reasons.h"

namespace screen_walk {

const std::vector<NotOpened>& notOpened() {
    static const std::vector<NotOpened> classes = {
        {"a developer tool, opened only from the developer menu",
         {"BattleScoreTestPopup", "DamageTestFieldPopup", "ProbTestPopup"}},
        {"an account screen that ends the main scene, opened by the option popup's account-deletion button "
         "(OptionPopup::ACCOUNT_DELETE), which the option popup does not build: the grid it opens with holds "
         "only the language, log-out, server and two publisher-page buttons",
         {"UserDeletePopup"}},
        {"no screen of the game opens it: nothing creates the account-linking popup, and neither the option "
         "popup nor the intro offers a link",
         {"AccountLinking"}},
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
