/*
 * Answers taps on the equipped slots and sends slot changes to the server. While changeBlind is
 * visible a tap places the previewed record into a slot; otherwise it selects the tapped cell.
 * Each change goes out with the deck index, a position counted from 1 and an id, where 0 empties
 * the slot, and the reply decides what is closed and redrawn. The two alert flows at the end take
 * a hero out of one role and then run the caller's continuation.
 */
#include <flatbuffers/flatbuffers.h>

#include "data/characters/info_pet.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_team.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/deck_info.h"
#include "team_generated.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"

namespace {

namespace rules_ = deck_view_rules;
namespace proto = GameWeb::Document::Protocol::Definition;

// These tell updateUserHeroSlot which kind of slot to write. Hero slots use the position as well;
// pet and zuvuvor changes send position 1.
constexpr int kSlotsHero = 0;
constexpr int kSlotsPet = 1;
constexpr int kSlotsZuvuvor = 2;

template <class Reply>
bool slotsChanged(const char* reply) {
    // The reply type is a parameter because the hero and supporter messages answer with different
    // tables.
    return rules_::teamChanged<Reply>(reply);
}

}  // namespace

void DeckView::onClick_NormalDeck(CellUnit* cell) {
    rules_::buttonSound();
    if (parts.changeBlind->isVisible()) {
        changeNormalUnit(cell);
    } else {
        onClick_CellInScrollView(cell);
    }
}

void DeckView::onClick_PetDeck(CellUnit* cell) {
    rules_::buttonSound();
    if (parts.changeBlind->isVisible()) {
        changePet(cell);
    } else {
        onClick_CellInScrollView(cell);
    }
}

void DeckView::onClick_ZuvuvorDeck(CellUnit* cell) {
    rules_::buttonSound();
    if (parts.changeBlind->isVisible()) {
        changeZuvuvor(cell);
    } else {
        onClick_CellInScrollView(cell);
    }
}

void DeckView::onClick_SupporterDeck(CellUnit* cell) {
    rules_::buttonSound();
    const int tag = cell->getTag();
    // This range check has to come before the .at() below, which throws on an index outside the
    // array.
    if (tag < 0 || tag >= kSlots) return;
    // The tag counts from 0 and the open count from 1, so with 2 open slots tags 0 and 1 pass. Tag
    // 3 with its lock showing is stopped, and the toast names slot 4.
    if (supporterSlotLocks.at(static_cast<std::size_t>(tag))->isVisible() && getOpenSupporterSlotCnt() <= tag) {
        showSupporterSlotLockToast(tag + 1);
        return;
    }
    if (!parts.changeBlind->isVisible()) {
        onClick_CellInScrollView(cell);
        return;
    }
    const InfoCharacter* hero = parts.selectedCellPreview->getInfo();
    sendSupporterSlot(tag + 1, hero != nullptr ? hero->getIdx() : 0, true);
}

void DeckView::changeNormalUnit(CellUnit* cell) {
    const InfoCharacter* hero = parts.selectedCellPreview->getInfo();
    // Tag 3 becomes position 4 in the message. An empty preview sends id 0, the same value an
    // unequip sends.
    sendUnitSlot(kSlotsHero, cell->getTag() + 1, hero != nullptr ? hero->getIdx() : 0, true);
}

void DeckView::changePet(CellUnit*) {
    const InfoPet* pet = parts.selectedCellPreview->getInfoPet();
    // The tapped cell is ignored because the position is fixed. The id comes from getInfoPet(),
    // not from getInfo() as for heroes and creatures.
    sendUnitSlot(kSlotsPet, 1, pet != nullptr ? pet->getIdx() : 0, true);
}

void DeckView::changeZuvuvor(CellUnit*) {
    const InfoCharacter* creature = parts.selectedCellPreview->getInfo();
    sendUnitSlot(kSlotsZuvuvor, 1, creature != nullptr ? creature->getIdx() : 0, true);
}

// The slot is passed on unchanged as the position, so callers must count from 1, unlike the cell
// tags.
void DeckView::unEquipNormalDeck(int slot) { sendUnitSlot(kSlotsHero, slot, 0, false); }

void DeckView::unEquipSupporterDeck(int slot) { sendSupporterSlot(slot, 0, false); }

// On success, `placing` picks what is closed: the change blind after a placement, the select panel
// after an unequip. A refused change closes neither, so a placement can be tried again on another
// slot.
void DeckView::sendUnitSlot(int updateType, int position, int id, bool placing) {
    if (getDeck() == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // `keep` is not read; it sits beside the raw `this` so that the view lasts until the callback
    // is gone, even if the screen closes first.
    PacketManager::Team::updateUserHeroSlot(
        updateType, getDeck()->getDeckIdx(), position, id, [this, keep = holdSelf(), placing](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (slotsChanged<proto::proto_updateUserHeroSlotResult_v1>(reply)) {
                if (changeDeckCallback) changeDeckCallback(true);
                if (placing) {
                    closeChangeBlind();
                } else {
                    parts.selectPanel->setVisible(false);
                }
                redrawDeck();
            }
        });
}

void DeckView::sendSupporterSlot(int position, int heroId, bool placing) {
    if (getDeck() == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    PacketManager::Team::updateUserHeroSupporterSlot(
        getDeck()->getDeckIdx(), position, heroId, [this, keep = holdSelf(), placing](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The reply is judged before the branch because a placement reports the outcome either
            // way, while a removal acts only on success.
            const bool changed = slotsChanged<proto::proto_updateUserHeroSupportSlotResult_v1>(reply);
            if (placing) {
                // A supporter placement leaves change mode whatever the answer.
                if (changeDeckCallback) changeDeckCallback(changed);
                closeChangeBlind();
                redrawDeck();
            } else if (changed) {
                if (changeDeckCallback) changeDeckCallback(true);
                parts.selectPanel->setVisible(false);
                redrawDeck();
            }
        });
}

// The alerts capture the view bare: its owner keeps it for the run.
void DeckView::unEquipFromDeckBySupporter(int heroId, std::function<void()> then) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2668"),
        [this, heroId, then = std::move(then)] {
            // `placed` counts the filled unit slots and `found` is the hero's first slot counted
            // from 1, or 0 if absent. Units 12, 0, 7 with heroId 7 give placed 2 and found 3.
            int placed = 0;
            int found = 0;
            // The deck is looked up again on confirmation. Without one both counters stay 0, so
            // the last branch, which uses getDeck() unchecked, is reached only when a deck exists.
            for (int slot = 1; getDeck() != nullptr && slot <= kSlots; ++slot) {
                if (getDeck()->getUnit(slot - 1) != 0) ++placed;
                if (found == 0 && getDeck()->getUnit(slot - 1) == heroId) found = slot;
            }
            // A deck with a single filled unit slot ends here: nothing is sent and `then` does not
            // run.
            if (placed == 1) {
                rules_::toast(Language::Lang("common_1494"));
            } else if (found == 0) {
                if (then) then();
            } else {
                PopupManager::getInstance()->showLoadingPopup(false, 0);
                PacketManager::Team::updateUserHeroSlot(
                    kSlotsHero, getDeck()->getDeckIdx(), found, 0, [this, keep = holdSelf(), then](const char* reply) {
                        PopupManager::getInstance()->hideLoadingPopup(false);
                        if (slotsChanged<proto::proto_updateUserHeroSlotResult_v1>(reply)) {
                            if (changeDeckCallback) changeDeckCallback(true);
                            redrawDeck();
                        }
                        // The server keeps the last word on a hero in two roles.
                        if (then) then();
                    });
            }
        },
        {});
}

void DeckView::unEquipFromSupporterByDeck(int heroId, std::function<void()> then) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2291"),
        [this, heroId, then = std::move(then)] {
            int found = 0;
            // The loop stops at the first match, so supporters 0, 9 with heroId 9 give found 2.
            // Unlike the unit flow, the last supporter may be removed too.
            for (int slot = 1; getDeck() != nullptr && slot <= kSlots && found == 0; ++slot)
                if (getDeck()->getSupporter(slot - 1) == heroId) found = slot;
            if (found == 0) {
                // No request follows on this path, so no reply will redraw the view; the preview's
                // supporter mark is cleared by hand before continuing.
                parts.selectedCellPreview->isSupporter(false);
                if (then) then();
            } else {
                PopupManager::getInstance()->showLoadingPopup(false, 0);
                PacketManager::Team::updateUserHeroSupporterSlot(
                    getDeck()->getDeckIdx(), found, 0, [this, keep = holdSelf(), then](const char* reply) {
                        PopupManager::getInstance()->hideLoadingPopup(false);
                        if (slotsChanged<proto::proto_updateUserHeroSupportSlotResult_v1>(reply)) {
                            if (changeDeckCallback) changeDeckCallback(true);
                            redrawDeck();
                        }
                        // This runs after a refusal as well, and after the redraw when the change
                        // went through.
                        if (then) then();
                    });
            }
        },
        {});
}
