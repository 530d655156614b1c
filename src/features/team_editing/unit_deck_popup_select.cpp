// The team-editing popup's picking and emptying: which message each tap sends, the moves between
// the unit and the supporter slots, and the restriction marks.
#include <string>
#include <vector>

#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/deck_view_windows.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_team.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "team_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"

namespace {

namespace rules_ = deck_view_rules;
namespace proto = GameWeb::Document::Protocol::Definition;

// These go out as the first argument of updateUserHeroSlot and tell a pet pick from a Zuvuvor
// pick. Both are sent for place 1, and an id of 0 empties that place.
constexpr int kPickPet = 1;
constexpr int kPickZuvuvor = 2;
constexpr int kPickFrontHalf = 5;
// An at-least rule leaves the other places of a team of five to the other heroes, whatever the row.
constexpr int kLimitTeamOfFive = 5;

// Covers the screen while a request is out. A path that puts the cover up has to end in
// changeUnitPetCallback, pickFailed or a hideLoadingPopup of its own, or the player stays stuck
// behind it.
void pickLoading() { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); }
// A pick given up or refused leaves the team as it was; the cover goes.
void pickFailed() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

// Supporter, pet and Zuvuvor requests name the deck by this index, while unit slots are sent by
// slot type. Without a deck for the slot type the index falls back to 0.
int UnitDeckPopup::deckIndex() {
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(slotType);
    return deck != nullptr ? deck->getDeckIdx() : 0;
}

// In slot cells isTaken() marks a place with nobody in it: onClick_Start counts such a place as
// free, and a tap on it empties nothing. The result is the cell's tag, counted from 1, which
// leaves 0 to mean that no place is left. With places 1 and 2 filled and 3 empty it returns 3.
int UnitDeckPopup::firstFreeSlot() const {
    for (CellUnit* cell : slotCells)
        if (cell->isTaken()) return cell->getTag();
    return 0;
}

// The common end of an answered request. It does not look at the reply, so a caller that must
// react to a refusal tests the reply itself before coming here.
void UnitDeckPopup::changeUnitPetCallback() {
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kPortraitTeamChange, 0, 0);
    PopupManager::getInstance()->hideLoadingPopup(false);
    drawTabs();
    redrawUI(true);
}

// The ten-hero team's places 6..10 are places 1..5 of slot type 10.
void UnitDeckPopup::sendUnitSlot(int slot, int heroId) {
    // For the ten-hero team, slot 7 goes out as place 2 of kSlotTenHeroBack, while slot 5 stays
    // place 5 of the slot type itself. A heroId of 0 empties the place.
    const bool back = slotType == kSlotTenHeroArena && slot > kPickFrontHalf;
    pickLoading();
    PacketManager::Team::updateUnitSlot(back ? kSlotTenHeroBack : slotType, back ? slot - kPickFrontHalf : slot, heroId,
                                        [this, keep = holdSelf()](const char*) { changeUnitPetCallback(); },
                                        pickFailed);
}

// Shows details instead of picking, for list cells and slot cells alike. The open tab decides the
// window: pets have their own, a hero on the CvC team tab is requested first through
// showCvCHeroDetail, and the rest share the hero window. A cell without the right kind of info, or
// a window nobody has set, ends in a log line.
void UnitDeckPopup::openInfoWindow(CellUnit* cell) {
    const DeckViewWindows& windows = DeckViewWindows::get();
    const int tab = getTabType();
    // The window may outlive this use of the popup; its callbacks keep the popup.
    const platform::RefPtr<UnitDeckPopup> self(this);
    const auto redraw = [self] {
        self->redrawUI(true);
        self->drawTabs();
    };
    if (tab == TAB_PET) {
        InfoPet* pet = cell->getInfoPet();
        if (pet == nullptr || !windows.showPetWindow) {
            platform::Log::info("team editing popup: no pet window for the tapped cell");
            return;
        }
        windows.showPetWindow(pet, 0, redraw);
        return;
    }
    auto* hero = dynamic_cast<InfoUnit*>(cell->getInfo());
    if (tab == TAB_CVC_TEAM && hero != nullptr) {
        showCvCHeroDetail(hero);
        return;
    }
    if (hero == nullptr || !windows.showHeroWindow) {
        platform::Log::info("team editing popup: no hero window for the tapped cell");
        return;
    }
    // The monster park browses the Zuvuvor list on its other tabs too, not just on TAB_ZUVUVOR.
    const bool creatures = tab == TAB_ZUVUVOR || slotType == kSlotMonsterPark;
    // Fetched only after the early returns above, because each entry brings a reference that the
    // loop at the end has to give back.
    std::vector<InfoUnit*> browse = creatures ? getZuvuvorList() : getCharacterList();
    // The Zuvuvor tab hands over no callbacks. On the other tabs the window can report a hero to
    // checkUseableSupporterState and ask this popup to redraw.
    if (tab == TAB_ZUVUVOR)
        windows.showHeroWindow(hero, slotType, false, browse, {}, {});
    else
        windows.showHeroWindow(
            hero, slotType, tab == TAB_SUPPORTER, browse, [self](int heroId) { self->checkUseableSupporterState(heroId); },
            redraw);
    // The lists come retained; the window keeps its own copy.
    for (InfoUnit* listed : browse) static_cast<platform::Ref*>(listed)->release();
}

// Handles a tap in the list. The early returns settle what may be picked at all; after them the
// monster park sends its own request and the other slot types branch by tab. Hero and supporter
// picks need a free place, while a pet or Zuvuvor pick replaces what is there.
void UnitDeckPopup::onClick_UnitListSelect(CellUnit* cell) {
    if (cell == nullptr) return;
    const int tab = getTabType();
    // A taken cell does not open the window even while its info icon shows; away from the pet tab
    // the isTaken() test below then drops the tap.
    if (cell->isInfoIconVisible() && !cell->isTaken()) {
        openInfoWindow(cell);
        return;
    }
    if (tab == TAB_PET) {
        const InfoPet* pet = cell->getInfoPet();
        // An evolution below 1 counts as not owned, the same bound onClick_Start uses when it
        // looks for a pet to recommend.
        if (pet == nullptr || pet->getEvolution() < 1) return;
    } else {
        if (cell->isTaken() || cell->isBan() || cell->getInfo() == nullptr || cell->getInfo()->getLevel() < 1) return;
    }
    rules_::buttonSound();
    const int free = firstFreeSlot();
    // The returns above have ruled out a null pet or hero for the open tab, so the id is read
    // without another check.
    const int id = tab == TAB_PET ? cell->getInfoPet()->getIdx() : cell->getInfo()->getIdx();
    if (slotType == kSlotMonsterPark) {
        if (free == 0) return;
        pickLoading();
        PacketManager::Team::updateMonParkSlot(
            free, id, [this, keep = holdSelf()](const char*) { changeUnitPetCallback(); }, pickFailed);
        return;
    }
    switch (tab) {
        case TAB_SUPPORTER: {
            // If the setting were 5, a hero at evolution 4 would get the toast with the 5 in it,
            // and one at 5 would go on to the slot check.
            const int needed = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE);
            if (cell->getInfo()->getEvolution() < needed) {
                rules_::toast(ZubUtils::format(Language::Lang("common_2667").c_str(), needed));
                return;
            }
            if (free == 0) return;
            pickSupporter(id, free);
            return;
        }
        case TAB_PET:
        case TAB_ZUVUVOR: {
            // One place, which a pick takes over whether or not it is empty.
            const int kind = tab == TAB_PET ? kPickPet : kPickZuvuvor;
            UserInfo& user = UserInfo::getInstance();
            // The previous id has to be read before the local write below, or there would be
            // nothing to put back. With no deck it is 0, the same id that empties the place.
            const DeckInfo* deck = user.getDeckInfo(slotType);
            const int previous = deck != nullptr ? deck->getZuvuvor() : 0;
            if (kind == kPickZuvuvor) user.setZuvuvorSlot(slotType, id);
            pickLoading();
            PacketManager::Team::updateUserHeroSlot(
                kind, deckIndex(), 1, id, [this, keep = holdSelf(), kind, previous](const char* reply) {
                    // The Zuvuvor was written before the request; a refusal puts the previous one back.
                    if (kind == kPickZuvuvor && !rules_::teamChanged<proto::proto_updateUserHeroSlotResult_v1>(reply))
                        UserInfo::getInstance().setZuvuvorSlot(slotType, previous);
                    // Comes after the restore, so the redraw already works with the id that holds.
                    changeUnitPetCallback();
                },
                [this, keep = holdSelf(), kind, previous] {
                    // There is no reply to test on this path, so the previous id goes back
                    // unconditionally.
                    if (kind == kPickZuvuvor) UserInfo::getInstance().setZuvuvorSlot(slotType, previous);
                    pickFailed();
                });
            return;
        }
        case TAB_HERO: {
            if (free == 0) return;
            // Places 6..10 of the ten-hero team take the hero as it stands, supporter or not.
            const bool backHalf = slotType == kSlotTenHeroArena && free > kPickFrontHalf;
            // A supporter bound for one of the first five places has to leave its supporter slot
            // first, so the player is asked before anything is sent.
            if (cell->isSupporter() && !backHalf) {
                askSupporterToUnit(id, free);
            } else {
                sendUnitSlot(free, id);
            }
            return;
        }
        default:
            pickCvC(cell);
            return;
    }
}

// Ends in one of three ways: a lock toast, a question when the hero already stands among the
// units, or a direct request. freeSlot counts from 1, so place 3 is slotCells[2], and it must not
// be 0. firstFreeSlot() does not look at locks, which is why the dimmed state is tested here.
void UnitDeckPopup::pickSupporter(int heroId, int freeSlot) {
    const CellUnit* target = slotCells.at(static_cast<std::size_t>(freeSlot - 1));
    if (target->isDimmed()) {
        showSupporterSlotLockToast(freeSlot);
    } else if (UserInfo::getInstance().findUnitSlot(slotType, heroId) != -1) {
        askUnitToSupporter(heroId, freeSlot);
    } else {
        pickLoading();
        PacketManager::Team::updateUserHeroSupporterSlot(
            deckIndex(), freeSlot, heroId, [this, keep = holdSelf()](const char*) { changeUnitPetCallback(); },
            pickFailed);
    }
}

// Moves a hero from the units to a supporter slot in two requests: the first empties the unit
// place, and the second, sent only once the first reply confirms a change, fills the supporter
// slot. The nested callbacks copy keep, so the popup lives until the second answer.
void UnitDeckPopup::askUnitToSupporter(int heroId, int supporterSlot) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2668"),
        [this, keep = holdSelf(), heroId, supporterSlot] {
            // The place is looked up when the player agrees, not when the question opens, so the
            // deck as it stands at that moment decides.
            UserInfo& user = UserInfo::getInstance();
            const DeckInfo* deck = user.getDeckInfo(slotType);
            // Only the first five places move to the supporters; a hero further back stays put.
            int found = 0;
            for (int slot = 1; deck != nullptr && slot <= DeckInfo::kUnitSlots && found == 0; ++slot) {
                const InfoUnit* hero = user.getCharacter(deck->getUnit(slot - 1));
                if (hero != nullptr && hero->getIdx() == heroId) found = slot;
            }
            if (found == 0) return;
            // The cover goes up only after the hero has been found; raised earlier, it would stay
            // up after the return above.
            pickLoading();
            PacketManager::Team::updateUnitSlot(
                slotType, found, 0,
                [this, keep, heroId, supporterSlot](const char* reply) {
                    // A refused first step stops the move here, since placing the hero as a
                    // supporter relies on the unit place being empty.
                    if (!rules_::teamChanged<proto::proto_updateUserHeroSlotResult>(reply)) {
                        PopupManager::getInstance()->hideLoadingPopup(false);
                        return;
                    }
                    PacketManager::Team::updateUserHeroSupporterSlot(
                        deckIndex(), supporterSlot, heroId, [this, keep](const char*) { changeUnitPetCallback(); },
                        pickFailed);
                },
                pickFailed);
        },
        {});
}

// The reverse of askUnitToSupporter: the supporter slot is emptied first, then the hero takes
// unitSlot. If the hero no longer supports this slot type when the player agrees, nothing is sent.
void UnitDeckPopup::askSupporterToUnit(int heroId, int unitSlot) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2291"),
        [this, keep = holdSelf(), heroId, unitSlot] {
            int found = 0;
            // Slots count from 1 in requests but from 0 in getEquipSupportUnit, so a hero found at
            // index 2 is sent as slot 3.
            for (int slot = 1; slot <= 5 && found == 0; ++slot) {
                const InfoUnit* supporter = UserInfo::getInstance().getEquipSupportUnit(slotType, slot - 1);
                if (supporter != nullptr && supporter->getIdx() == heroId) found = slot;
            }
            if (found == 0) return;
            pickLoading();
            PacketManager::Team::updateUserHeroSupporterSlot(
                deckIndex(), found, 0, [this, keep, heroId, unitSlot](const char* reply) {
                    if (!rules_::teamChanged<proto::proto_updateUserHeroSupportSlotResult_v1>(reply)) {
                        PopupManager::getInstance()->hideLoadingPopup(false);
                        return;
                    }
                    // From here sendUnitSlot takes over, with its own cover, redraw and failure
                    // handling.
                    sendUnitSlot(unitSlot, heroId);
                },
                pickFailed);
        },
        {});
}

// Handles a tap on one of the team's places, which empties it. The cell's tag is the place number
// in the request, and an id of 0 means nobody.
void UnitDeckPopup::onClick_UnitEquipSelect(CellUnit* cell) {
    if (cell == nullptr) return;
    const int tab = getTabType();
    const int tag = cell->getTag();
    if (cell->isTaken()) {
        // The tag is checked against the lock list before it is used as an index, because lock tag
        // - 1 belongs to slot tag. Only a visible lock gets the toast; a plain empty slot stays
        // silent.
        if (tab == TAB_SUPPORTER && cell->getType() == CellUnit::TYPE_DECK_POPUP && tag >= 1 &&
            static_cast<std::size_t>(tag) <= slotLocks.size() && slotLocks.at(static_cast<std::size_t>(tag - 1))->isVisible())
            showSupporterSlotLockToast(tag);
        return;
    }
    rules_::buttonSound();
    if (cell->isInfoIconVisible()) {
        openInfoWindow(cell);
        return;
    }
    const auto done = [this, keep = holdSelf()](const char*) { changeUnitPetCallback(); };
    if (slotType == kSlotMonsterPark) {
        pickLoading();
        PacketManager::Team::updateMonParkSlot(tag, 0, done, pickFailed);
        return;
    }
    switch (tab) {
        case TAB_CVC_HERO:
            rules_::toast(Language::Lang("common_1740"));
            return;
        case TAB_SUPPORTER:
            pickLoading();
            PacketManager::Team::updateUserHeroSupporterSlot(deckIndex(), tag, 0, done, pickFailed);
            return;
        case TAB_PET:
            pickLoading();
            PacketManager::Team::updateUserHeroSlot(kPickPet, deckIndex(), 1, 0, done, pickFailed);
            return;
        case TAB_ZUVUVOR:
            UserInfo::getInstance().setZuvuvorSlot(slotType, 0);
            pickLoading();
            PacketManager::Team::updateUserHeroSlot(kPickZuvuvor, deckIndex(), 1, 0, done, pickFailed);
            return;
        case TAB_HERO:
            sendUnitSlot(tag, 0);
            return;
        default:
            emptyCvC(cell);
            return;
    }
}

// Tests a hero against one restriction by class, tribe or id. Only the at-most kinds are known
// here; setCellEnable translates the at-least kinds before it asks.
bool UnitDeckPopup::isBanUnit(const InfoUnit* hero, int kind, int value) {
    if (hero == nullptr) return false;
    switch (kind) {
        case LIMIT_CLASS_MAX: return hero->getClassType() == value;
        case LIMIT_TRIBE_MAX: return hero->getTribe() == value;
        case LIMIT_HERO_MAX: return hero->getIdx() == value;
        default: return false;
    }
}

// Marks heroes that one restriction rules out, given the team as placed. Marks are only added
// here, so old ones must be cleared before the rules are applied again.
void UnitDeckPopup::setCellEnable(int kind, int value, int count) {
    const bool atMost = kind == LIMIT_CLASS_MAX || kind == LIMIT_TRIBE_MAX || kind == LIMIT_HERO_MAX;
    const bool atLeast = kind == LIMIT_CLASS_MIN || kind == LIMIT_TRIBE_MIN;
    if (!atMost && !atLeast) return;
    // The at-least kinds test the class or tribe of their at-most twins and mark the others.
    const int matchKind = kind == LIMIT_CLASS_MIN ? LIMIT_CLASS_MAX : kind == LIMIT_TRIBE_MIN ? LIMIT_TRIBE_MAX : kind;
    // For an at-most rule this picks the heroes that match the value; for an at-least rule the
    // comparison turns round and picks those that do not. Cells without a hero never count.
    const auto marked = [&](const CellUnit* cell) {
        const auto* hero = dynamic_cast<const InfoUnit*>(cell->getInfo());
        if (hero == nullptr) return false;
        return isBanUnit(hero, matchKind, value) == atMost;
    };
    int c = 0;
    for (CellUnit* cell : slotCells)
        if (!cell->isTaken() && marked(cell)) ++c;
    // An at-least rule is turned into a cap on the others: at least 2 of a tribe leaves room for 5
    // - 2 = 3 heroes from other tribes.
    const int limit = atMost ? count : kLimitTeamOfFive - count;
    // Once the cap is reached, one more such hero would break the rule. With at most 2 of a class
    // and 2 placed, the remaining ones of that class in the list are marked.
    if (c >= limit) {
        for (CellUnit* cell : listCells)
            if (!cell->isTaken() && marked(cell)) cell->showBan();
    }
    // Placed heroes are marked only beyond the cap: 2 of 2 is still allowed, 3 of 2 marks all
    // three. onClick_Start refuses to start when it meets a marked slot.
    if (c > limit) {
        for (CellUnit* cell : slotCells)
            if (!cell->isTaken() && marked(cell)) cell->showBan();
    }
}

// Requests the hero's details by owner and hero id, then shows them in the small window. The
// callback holds a reference to the popup because the answer may come after the player has closed
// it.
void UnitDeckPopup::showCvCHeroDetail(const InfoUnit* member) {
    const platform::RefPtr<UnitDeckPopup> self(this);
    PacketManager::Hero::readUnitDetailInfo(
        member->getUserIdxForCvC(), member->getIdx(), [self](const std::string& caption, InfoUnit* read) {
            if (read == nullptr) return;
            // The popup owns the hero it read last, so the previous one is released before the
            // pointer is replaced. An empty answer returns earlier and leaves the old one in
            // place.
            if (self->cvcDetailHero != nullptr) static_cast<platform::Ref*>(self->cvcDetailHero)->release();
            self->cvcDetailHero = read;
            const DeckViewWindows& windows = DeckViewWindows::get();
            if (!windows.showMiniHeroWindow) {
                platform::Log::info("team editing popup: no small hero window for the member's hero");
                return;
            }
            windows.showMiniHeroWindow(read, true, caption);
        });
}
