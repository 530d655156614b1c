/*
 * Holds the common behaviour of the team editor: which team and tab are shown, who is placed
 * where, and the order of a redraw. show with a slot type prepares the filters and the lists of
 * heroes and creatures, then passes that slot type's team to show with a DeckInfo, which applies
 * the team's equipment and draws the current tab. The shown team is remembered as an index and
 * looked up anew by getDeck at each use, so a null result has to be expected everywhere. The arrow
 * buttons step through the saved teams and come back to the same show.
 */
#include "features/team_editing/deck_view.h"

#include <algorithm>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/equipment/filter_popup.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/messages/packet_manager_team_list.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/deck_info.h"
#include "state/deck_info_10_arena.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"

namespace {

// This slot type has ten unit slots; the others use kSlots. The choice is made both in
// isInUnitSlots and in placedPosition, so a change has to go into both.
constexpr int kDeckViewTenHeroSlotType = 9;
constexpr int kDeckViewTenHeroSlots = 10;
constexpr int kDeckViewArrowLock = 47;

}  // namespace

// Tabs are found by tag, not by their place in the vector; null means that no button carries this
// tab.
ZubNode::ZubButtonItem* DeckView::getTab(int tab) const {
    for (ZubNode::ZubButtonItem* button : tabButtons)
        if (button->getTag() == tab) return button;
    return nullptr;
}

std::string DeckView::getCurrentTabTitle() const {
    switch (currentTab) {
        case TAB_SUPPORTER:
            return Language::Lang("common_2287");
        case TAB_PET:
            return Language::Lang("common_1644");
        case TAB_ZUVUVOR:
            return Language::Lang("common_2474");
        default:
            return Language::Lang("common_1529");
    }
}

// Id 0 is refused because 0 stands for an empty slot and would otherwise match the first free one.
bool DeckView::isInUnitSlots(int heroId) const {
    if (getDeck() == nullptr || heroId == 0) return false;
    const int slots = slotType == kDeckViewTenHeroSlotType ? kDeckViewTenHeroSlots : kSlots;
    for (int slot = 0; slot < slots; ++slot)
        if (getDeck()->getUnit(slot) == heroId) return true;
    return false;
}

// Returns a position counted from 1, or 0 when the id is not placed. Position 0 asks for a search
// through the tab's slots, while another value asks whether the id stands exactly there. For a
// hero in slot 2, position 0 and position 3 both give 3, and position 1 gives 0.
int DeckView::placedPosition(int tab, int id, int position) const {
    if (getDeck() == nullptr || id == 0) return 0;
    // Takes a slot counted from 0. A pet and a creature have a single place, so only slot 0 can
    // hold them.
    const auto holds = [&](int slot) {
        switch (tab) {
            case TAB_UNIT:
                return getDeck()->getUnit(slot) == id;
            case TAB_SUPPORTER:
                return getDeck()->getSupporter(slot) == id;
            case TAB_PET:
                return slot == 0 && getDeck()->getPet() == id;
            case TAB_ZUVUVOR:
                return slot == 0 && getDeck()->getZuvuvor() == id;
            default:
                return false;
        }
    };
    const int slots = tab == TAB_UNIT ? (slotType == kDeckViewTenHeroSlotType ? kDeckViewTenHeroSlots : kSlots)
                      : tab == TAB_SUPPORTER ? DeckInfo::kSupporterSlots
                                             : 1;
    // The range is tested before holds, so a position outside the tab's slots never reaches the
    // team record.
    if (position != 0) return position >= 1 && position <= slots && holds(position - 1) ? position : 0;
    for (int slot = 0; slot < slots; ++slot)
        if (holds(slot)) return slot + 1;
    return 0;
}

// Looks only at the given tab's own places, so a hero serving as a supporter does not count as
// placed on the unit tab. For heroes and supporters id 0 is never placed.
bool DeckView::isEquip(int tab, int id) const {
    if (getDeck() == nullptr) return false;
    switch (tab) {
        case TAB_UNIT:
            return isInUnitSlots(id);
        case TAB_SUPPORTER:
            for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot)
                if (id != 0 && getDeck()->getSupporter(slot) == id) return true;
            return false;
        case TAB_PET:
            return getDeck()->getPet() == id;
        case TAB_ZUVUVOR:
            return getDeck()->getZuvuvor() == id;
        default:
            return false;
    }
}

void DeckView::hideDeckSlots(int tab) {
    switch (tab) {
        case TAB_UNIT:
            for (CellUnit* cell : unitSlotCells) cell->setVisible(false);
            break;
        case TAB_SUPPORTER:
            for (CellUnit* cell : supporterSlotCells) cell->setVisible(false);
            break;
        case TAB_PET:
            parts.petSlotCell->setVisible(false);
            break;
        case TAB_ZUVUVOR:
            parts.zuvuvorSlotCell->setVisible(false);
            break;
        default:
            break;
    }
}

void DeckView::showDeckBG(int tab) {
    for (platform::Scale9Sprite* back : deckBackgrounds) back->setVisible(false);
    // Units and supporters share background 0, the pet tab uses 1 and the creature tab 2, so the
    // vector must hold at least three.
    const std::size_t shown = tab == TAB_PET ? 1 : tab == TAB_ZUVUVOR ? 2 : 0;
    deckBackgrounds.at(shown)->setVisible(true);
}

// Has to run before the other overload whenever the slot type changes: that one changes neither
// slotType nor the lists filled here.
void DeckView::show(int slotTypeIn, bool resetScroll) {
    const auto install = [this](const char* kind, void (DeckView::*draw)()) {
        FilterPopup* filter = FilterPopup::shared(kind);
        if (filter == nullptr) return;
        // The filter popups are shared, so each show claims their callbacks for this view. A call
        // through a pointer to a virtual member still reaches the override, so in
        // AncientBossDeckView the filter redraws with that class's own drawUnits.
        filter->applyCallback = [this, draw] {
            (this->*draw)();
            setScollviewMinOffset();
        };
    };
    install(FilterPopup::kDeckUnitSlot, &DeckView::drawUnits);
    install(FilterPopup::kDeckCreatureSlot, &DeckView::drawZuvuvors);
    install(FilterPopup::kDeckSupporterSlot, &DeckView::drawSupports);

    slotType = static_cast<std::uint8_t>(slotTypeIn);
    setGradePointBtn(UserInfo::getGradePoint());
    UserInfo& user = UserInfo::getInstance();
    const auto isNew = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Both lists are built afresh on each call and before anything is drawn. A hero gets in only
    // if isSummon holds and its idx is not on the player's new-summon list; creatures follow the
    // same rule.
    summonableUnits.clear();
    for (InfoUnit* hero : user.getCharacter())
        if (hero->isSummon() && !isNew(user.getNewSummonCharacterList(), hero->getIdx())) summonableUnits.pushBack(hero);
    summonableZuvuvors.clear();
    for (InfoMonster* creature : user.getZuvuvor())
        if (creature->isSummon() && !isNew(user.getNewSummonZuvuvorList(), creature->getIdx()))
            summonableZuvuvors.pushBack(creature);
    show(user.getDeckInfo(slotType), resetScroll);
}

// Looks the team up on every call instead of keeping a pointer, so a record replaced in the player
// state is picked up. Null means that no team is shown or that the state has none under this
// index.
DeckInfo* DeckView::getDeck() const {
    if (shownDeckIdx == kNoDeckShown) return nullptr;
    return UserInfo::getInstance().getDeckInfoByIdx(shownDeckIdx);
}

// Stores the number under which getDeck can find the team again, not the pointer passed in.
void DeckView::setShownDeck(const DeckInfo* shown) {
    if (shown == nullptr) {
        shownDeckIdx = kNoDeckShown;
    } else if (dynamic_cast<const DeckInfo10Arena*>(shown) != nullptr) {
        // The arena's team stands outside the deck list, under a number of its own.
        shownDeckIdx = UserInfo::kArenaDeckIdx;
    } else {
        shownDeckIdx = shown->getDeckIdx();
    }
}

void DeckView::show(DeckInfo* shown, bool resetScroll) {
    parts.deckListButton->setVisible(deckChangeMode);
    const bool arrows = deck_view_rules::lockOpen(kDeckViewArrowLock);
    parts.prevDeckButton->setVisible(arrows && deckChangeMode);
    parts.nextDeckButton->setVisible(arrows && deckChangeMode);
    parts.selectPanel->setVisible(false);
    setShownDeck(shown);
    // The team is read back through getDeck instead of using the argument, so this method and
    // later callers work on the same record.
    const DeckInfo* const deck = getDeck();
    drawTabs();
    // The buttons and tabs are already up to date here, but the slots, the name and the score keep
    // what they showed before.
    if (deck == nullptr) {
        platform::Log::warning(
            ZubUtils::format("team editor: slot type %d has no team; nothing drawn", static_cast<int>(slotType)));
        return;
    }
    parts.deckNameLabel->setString(
        !deck->getDeckName().empty()
            ? ZubUtils::format("%d. %s", deck->getDeckIdx() + 1, deck->getDeckName())
            : ZubUtils::format(Language::Lang("common_2663").c_str(), deck->getDeckIdx() + 1));
    // The team's equipment and supporter skills are applied before the battle team is snapshotted
    // and the tab drawn. In another order the cells and the score could still reflect the team
    // shown before.
    PacketManager::TeamEquipment::applyUnitEquipJson(deck->getEquipments());
    PacketManager::TeamEquipment::applySupporterSkillJson(deck->getSupporterSkill());
    deck_view_rules::resnapshotBattleTeam();
    parts.emptyListBlind->setVisible(false);
    switch (currentTab) {
        case TAB_UNIT:
            drawUnits();
            break;
        case TAB_SUPPORTER:
            drawSupports();
            break;
        case TAB_PET:
            drawPets();
            break;
        default:
            drawZuvuvors();
            break;
    }
    if (resetScroll) setScollviewMinOffset();
    setBattleScore();
}

// Goes through the whole show again, equipment included, but keeps the scroll position. Does
// nothing while no team is shown.
void DeckView::redrawDeck() {
    if (DeckInfo* deck = getDeck()) show(deck, false);
}

void DeckView::onClick_ArrowBtn(ZubNode::ZubButtonItem* sender) {
    if (getDeck() == nullptr) return;
    const int current = getDeck()->getDeckIdx();
    const int decks = GameManager::GetSettingInt(E_SETTING::DECK_SLOT_MAXIMUM);
    // The index wraps at both ends: with 10 teams, previous from 0 gives 9 and next from 9 gives
    // 0. Any sender other than the previous button counts as next.
    int next = 0;
    if (sender == parts.prevDeckButton) {
        next = current <= 0 ? decks - 1 : current - 1;
    } else {
        next = current + 1 == decks ? 0 : current + 1;
    }
    // Only in this mode does stepping also assign the team to the slot type; otherwise just the
    // view changes. The player state is updated before the callback runs, so the callback already
    // finds the new team there.
    if (deckChangeMode) {
        PacketManager::TeamList::updateContentDeckIdx(slotType, next, {});
        UserInfo::getInstance().setContentDeckIdx(slotType, next);
        if (changeDeckCallback) changeDeckCallback(true);
    }
    // The team is fetched by index, not by slot type, because outside deckChangeMode the slot type
    // still belongs to its old team.
    show(UserInfo::getInstance().getDeckInfoByIdx(next), true);
}
