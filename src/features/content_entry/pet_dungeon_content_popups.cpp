/*
 * Decides what the start button of a pet dungeon offers and carries out the entry. The egg and
 * carrot popups differ only in the Content record their constructors pass, so the shared code
 * reaches counts, ticket, join and opener through it. drawButton leaves its decision in
 * ticketOffered and in the visibility of the buttons, and the click and start handlers read it
 * back from there. The button therefore has to be redrawn whenever the counts change while the
 * popup is open.
 */
#include "features/content_entry/pet_dungeon_content_popups.h"

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_carrot_popup.h"
#include "features/dungeons/dungeon_egg_popup.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/dungeon_entry_counts.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"
#include "toolkit/checked_number.h"

namespace {

float petDungeonSetting(int setting) { return GameManager::GetSettingValue(static_cast<E_SETTING>(setting)); }

// One instance per opener type gives Content a plain function pointer to store. A null lookup
// means there is nothing to hide.
template <class Opener>
void hidePetDungeonOpener() {
    if (Opener* opener = hudSharedPopup<Opener>()) opener->hidePopup(false);
}

}  // namespace

EggContentPopup::EggContentPopup()
    : PetDungeonContentPopup({4, "common_791", &UserInfo::eggDungeon, 1104, &GameScene::dungeonPetEggJoin,
                              &hidePetDungeonOpener<DungeonEggPopup>}) {}
EggContentPopup* EggContentPopup::create() { return initSharedPopup(new EggContentPopup); }

CarrotContentPopup::CarrotContentPopup()
    : PetDungeonContentPopup({5, "common_494", &UserInfo::carrotDungeon, 1105, &GameScene::dungeonPetCarrotJoin,
                              &hidePetDungeonOpener<DungeonCarrotPopup>}) {}
CarrotContentPopup* CarrotContentPopup::create() { return initSharedPopup(new CarrotContentPopup); }

// Returns a reference into UserInfo through the member pointer, so resetting freeUsed after a
// ticket changes the shared state and not a copy.
DungeonEntryCounts& PetDungeonContentPopup::counts() const { return UserInfo::getInstance().*content.counts; }

// Worked out anew at each call, so the price drawn and the price checked at the start both follow
// the current paidMade.
int PetDungeonContentPopup::paidPrice() const {
    return entryPrice(petDungeonSetting(142), petDungeonSetting(143), counts().paidMade);
}

void PetDungeonContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang(content.title));
}

void PetDungeonContentPopup::showPopup(DeckChanged callback) {
    slotType = static_cast<std::uint8_t>(content.slotType);
    openStandard(std::move(callback), [this] { drawButton(); });
}

void PetDungeonContentPopup::drawButton() {
    // The earlier state is wiped first; otherwise a redraw after a used ticket would still offer
    // the ticket.
    priceButton->setVisible(false);
    freeButton->setVisible(false);
    ticketOffered = false;
    const GameScene* scene = GameScene::getInstance();
    // The test field is asked before the counts, so its button appears even when no entry, ticket
    // or gems are left.
    if (scene != nullptr && scene->getDamageTestFieldDeckPopup()) {
        freeButton->setVisible(true);
        freeButton->setText(Language::Lang("common_674"), 0.0f);
        return;
    }
    const int limit = static_cast<int>(petDungeonSetting(141));
    // A free entry that is left goes before the ticket, so no ticket is spent early. When none is
    // left, holding one ticket leads to the ticket offer, and holding none leads to the counted
    // entry at the gem price.
    if (countLeft(limit, counts().freeUsed) >= 1 || UserInfo::getInstance().getItemCount(content.ticketItem) == 0) {
        drawCountedEntry(limit, counts().freeUsed, paidPrice(), false);
        return;
    }
    ticketOffered = true;
    freeButton->setVisible(true);
    freeButton->setText(Language::Lang("common_1936"), 0.0f);
}

void PetDungeonContentPopup::onClickFreeButton() {
    if (!ticketOffered) {
        ContentDeckPopup::onClickFreeButton();
        return;
    }
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1937"),
        [this] {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            PacketManager::Timers::sendUseTicket(
                content.ticketItem,
                [this, keep = platform::RefPtr<PetDungeonContentPopup>(this)](const char*) {
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    UserInfo::getInstance().subItem(content.ticketItem, 1);
                    // Clearing the used count gives back the day's free entries, and the redraw
                    // then shows them. The ticket does not start the fight; that takes another
                    // press.
                    counts().freeUsed = 0;
                    drawButton();
                });
        },
        nullptr);
}

void PetDungeonContentPopup::startBattle() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // This entry skips the gem check and leaves the opener as it is.
    if (scene->getDamageTestFieldDeckPopup()) {
        (scene->*content.join)();
        scene->setDamageTestField(true);
        finishEntry(nullptr);
        return;
    }
    // A visible price button is what marks the entry as paid. The check comes before the join, so
    // a refusal leaves the popup open with nothing started.
    if (priceButton->isVisible() && !hasGems(paidPrice())) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_611"));
        return;
    }
    (scene->*content.join)();
    content.hideOpener();
    finishEntry(nullptr);
}
