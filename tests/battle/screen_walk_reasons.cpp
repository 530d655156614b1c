/*
 * Keeps the walk's exceptions as tables of string literals, together with the lookups that search
 * them by popup class, control name or request. Each table is a function-local static, built on
 * the first call and unchanged afterwards, so the references and pointers handed out stay valid
 * for the later calls of a walk. The lookups scan from the top and return the first match, or null
 * when no row fits, which makes row order matter wherever two rows could match. The two fault
 * tables share one search, while the repeated-request table has its own, with wildcards and a
 * limit per row.
 */
#include "screen_walk_reasons.h"

namespace screen_walk {

const std::vector<NotOpened>& notOpened() {
    // One reason serves a whole group of classes, so a class belongs in a single group: if it
    // stood in two, only the first group's reason would be reported.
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

// The class name must match in full and in case. "TradeItemForShopPopup" walks past the first
// three groups and gets the fourth group's reason.
const char* notOpenedReason(const std::string& popupClass) {
    for (const NotOpened& group : notOpened())
        for (const char* name : group.classes)
            if (popupClass == name) return group.reason;
    return nullptr;
}

const std::vector<KnownFault>& knownFaults() {
    static const std::vector<KnownFault> faults = {
        // The screen's own rule: the hero's slots are set before the save and stay when it fails.
        {"EquipPopup", "the hero's slots are set before the save and stay when it fails, so the piece is "
                       "worn by then and a second equip press sends nothing"},
        // The screens' own rule: a tab reads only as it becomes the chosen one, and a press of the
        // chosen tab does nothing; after a failed read another tab takes the tap.
        {"TownGuildPopup", "a page whose read failed stays chosen, and its button sends nothing again"},
        {"TodoListPopup", "a tab whose read failed stays chosen, and its button sends nothing again"},
        {"TownNewArenaPopup", "a tab whose read failed stays chosen, and its button sends nothing again"},
        {"LayerMission", "a tab whose read failed stays chosen, and its button sends nothing again"},
    };
    return faults;
}

namespace {

// Returns the row's own literal, not a copy, so the caller has nothing to free. A second row for
// the same class would never be reached.
const char* faultOf(const std::vector<KnownFault>& faults, const std::string& popupClass) {
    for (const KnownFault& fault : faults)
        if (popupClass == fault.popupClass) return fault.fault;
    return nullptr;
}

}  // namespace

const char* knownFault(const std::string& popupClass) { return faultOf(knownFaults(), popupClass); }

// With no rows here, reopenFault gives null for every class; a row added to the list takes effect
// without touching the lookup.
const std::vector<KnownFault>& reopenFaults() {
    static const std::vector<KnownFault> faults = {};
    return faults;
}

const char* reopenFault(const std::string& popupClass) { return faultOf(reopenFaults(), popupClass); }

const std::vector<SentTwice>& sentTwice() {
    constexpr const char* kSummonTabRead =
        "a summon window redraws the shop's summon tab after its own read, and the tab reads the three "
        "summons again";
    // A row that leaves out the last value gets the struct's default limit of 2; the secret shop
    // row sets 5 because its request can be repeated up to five times.
    static const std::vector<SentTwice> presses = {
        {"", "DECK_TAB_", "/v2/user/hero/updateUserHeroBattlePower",
         "a team editor's tab press leaves change mode, which reports the team's battle score, and then "
         "shows the team on the new tab, which reports it again"},
        {"LayerShop", "", "/v0/user/item/readSelectSummonHeroInfo", kSummonTabRead},
        {"LayerShop", "", "/v0/user/pet/readSummonMonsterInfo", kSummonTabRead},
        {"LayerShop", "", "/v0/user/item/readSummonUserEquipmentDataChip", kSummonTabRead},
        {"ZuvuvorPassPopup", "", "/v0/user/zuvuvorPass/info",
         "the end of a receive-all reads the pass for the offer while the pass is not bought, and reads it "
         "again for the event buttons"},
        {"TodoListPopup", "", "/v0/user/arenaGuild/readArenaGuildGradeRankList",
         "the guild arena's row reads the ranking before it opens the guild arena, which reads it again as "
         "it is built"},
        {"TodoListPopup", "", "/v2/user/hero/updateUserHeroBattlePower",
         "the hero team's row opens the team tab, which reports the team's battle score as it shows the "
         "team, and presses its unit tab, which leaves change mode and reports it again"},
        {"", "", "/v2/npc/readShop",
         "the integrated shop's countdown the read set runs out on the walk's clock, and at 0 the shop is "
         "read again"},
        {"EventPopup", "", "/v1/user/event/readDaliyPickEvent",
         "a pull day with no time left is read again on the next tick of the screen's clock while no cover "
         "is up"},
        {"", "", "/v1/npc/secretShop",
         "a secret shop reply without a refresh time is asked again, up to five asks in all, until one comes",
         5},
    };
    return presses;
}

// The path is looked for anywhere in the request line, so text around it does not matter, but a
// longer path that contains a listed one matches too. The result points into the static table, and
// its limit can be read from there.
const SentTwice* sentTwiceRule(const std::string& screenClass, const std::string& controlName,
                               const std::string& request) {
    for (const SentTwice& press : sentTwice()) {
        const bool screen = *press.screen == '\0' || screenClass == press.screen;
        if (screen && controlName.starts_with(press.control) && request.find(press.path) != std::string::npos)
            return &press;
    }
    return nullptr;
}

}  // namespace screen_walk
