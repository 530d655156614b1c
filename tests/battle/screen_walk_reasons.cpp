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
        // The screen's own rule: the hero's slots are set before the save and stay when it fails.
        {"EquipPopup", "the hero's slots are set before the save and stay when it fails, so the piece is worn "
                       "by then and a second equip press sends nothing"},
        // The screens' own rule: a tab reads only as it becomes the chosen one, and a press of the
        // chosen tab does nothing; after a failed read another tab takes the tap.
        {"TownGuildPopup", "a page whose read failed stays chosen, and its button sends nothing again"},
        {"TodoListPopup", "a tab whose read failed stays chosen, and its button sends nothing again"},
        {"TownNewArenaPopup", "a tab whose read failed stays chosen, and its button sends nothing again"},
        {"LayerMission", "a tab whose read failed stays chosen, and its button sends nothing again"},
        // Not a fault of the screen's: the walker presses a control by its place among the screen's
        // buttons, and the answers swept before may leave the player without a guild, when the entry
        // shows the invitation's items and its fourth button is one of them.
        {"TownGuildSelectPopup", "after answers that left the player without a guild, its fourth button is an "
                                 "item of the invitation, which sends nothing"},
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
        // Not a fault of the screen's: the window stays on the HUD's list; the walker's press by place
        // meets an item of the entry's invitation once the answers left the player without a guild.
        {"TownGuildPopup",
         "opened by the guild entry's guild cell, the entry's button pressed again is an item of its "
         "invitation once the answers swept before left the player without a guild"},
    };
    return faults;
}

const char* reopenFault(const std::string& popupClass) { return faultOf(reopenFaults(), popupClass); }

}  // namespace screen_walk
