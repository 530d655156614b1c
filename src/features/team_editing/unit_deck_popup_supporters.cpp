// The team-editing popup's supporter slot rules: which slots are open, the lock toast and the
// supporter tab's notice mark.
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_popup.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_utils.h"

namespace {

namespace rules_ = deck_view_rules;

constexpr int kSupporterSlotsAll = 5;
// The notice asks for that many heroes at the supporter evolution.
constexpr int kSupporterNoticeHeroes = 6;

// The lists arrive with a reference held on each hero. Those are given back here and only the size
// is used afterwards, since the pointers may no longer be valid.
std::size_t supporterCountOf(std::vector<InfoUnit*> heroes) {
    for (InfoUnit* hero : heroes) static_cast<platform::Ref*>(hero)->release();
    return heroes.size();
}

}  // namespace

int UnitDeckPopup::getOpenSupporterSlotCnt() const { return rules_::openSupporterSlots(); }

void UnitDeckPopup::showSupporterSlotLockToast(int slot) const { rules_::supporterSlotLockToast(slot); }

// Tells whether a supporter slot could still be filled. With 3 slots open, 2 supporters placed and
// 5 candidates it is true; with 3 placed, or with no slot open, it is false.
bool UnitDeckPopup::equippableSupporterDeck() {
    UserInfo& user = UserInfo::getInstance();
    const int open = getOpenSupporterSlotCnt();
    const auto placed = static_cast<int>(supporterCountOf(user.getEquipSupportUnitList(slotType)));
    const auto candidates = static_cast<int>(supporterCountOf(user.getSupportingPossibleCharactersWithoutDeck(slotType)));
    return open != 0 && placed != candidates && open != placed;
}

// The mark is hidden first and shown again only if the conditions hold, so an outdated one does
// not survive. The monster park and a hidden tab stop after the hiding.
void UnitDeckPopup::checkEquippableSupporterDeck() {
    if (tabButtons.size() < 2) return;
    ZubNode::ZubButtonItem* tab = tabButtons.at(TAB_SUPPORTER);
    if (tab->icon2) tab->icon2->setVisible(false);
    if (slotType == kSlotMonsterPark || !tab->isVisible()) return;
    const int evolution = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE);
    if (rules_::heroesAtEvolution(evolution) >= kSupporterNoticeHeroes && equippableSupporterDeck() && tab->icon2)
        tab->icon2->setVisible(true);
}

// Runs when the hero window reports a hero, and tells the player if that hero has just opened
// something. Toasts need the count to equal the requirement exactly, so the hero that reaches it
// triggers one and later heroes do not.
void UnitDeckPopup::checkUseableSupporterState(int characterId) {
    if (equipType != TAB_SUPPORTER) return;
    const InfoUnit* hero = UserInfo::getInstance().getCharacter(characterId);
    if (hero == nullptr) return;
    const int e = hero->getEvolution();
    const int first = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE);
    const int slotOne = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE);
    const int slotOneCount = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT);
    if (e == first &&
        rules_::heroesAtEvolution(first) == rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION)) {
        rules_::toast(Language::Lang("common_2296"));
    } else if (e == slotOne && rules_::heroesAtEvolution(slotOne) == slotOneCount) {
        rules_::toast(ZubUtils::format(Language::Lang("common_2297").c_str(), 1));
    }
    // Slots 2 to 5 are matched by evolution, and the search ends at the first slot that asks for
    // this hero's level, whether or not the count fits.
    for (int slot = 2; slot <= kSupporterSlotsAll; ++slot) {
        const int level = CharacterTables::GetSupporterSlotOpenEvol(slot);
        if (e != level) continue;
        if (rules_::heroesAtEvolution(level) == CharacterTables::GetSupporterSlotOpenEvolCount(slot))
            rules_::toast(ZubUtils::format(Language::Lang("common_2297").c_str(), slot));
        break;
    }
    // At or above the count is enough here, unlike for the toasts: if slot one needs 3 heroes, the
    // fourth brings no toast but still sets the mark and is remembered in usableSupporterIds.
    if (e == slotOne && rules_::heroesAtEvolution(slotOne) >= slotOneCount) {
        ZubNode::ZubButtonItem* tab = tabButtons.at(TAB_SUPPORTER);
        if (tab->icon2) tab->icon2->setVisible(true);
        usableSupporterIds.push_back(characterId);
    }
}
