/*
 * Offers a choice of buffs and hands the picked one back through a callback. A static initialiser
 * registers the opener with Battle; showPopup stores the offers and starts the countdown, which
 * choose ends, whether called from outside or by update at 0.
 */
#include "ui/pub_dungeon/pub_dungeon_buff_select_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool pubBuffSelectScreen = [] {
    Battle::SetPubBuffSelectOpener([](const std::vector<Battle::PubBuffOffer>& offers,
                                      std::function<void(const Battle::PubBuffOffer&)> chosen) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        PubDungeonBuffSelectPopup* popup = PubDungeonBuffSelectPopup::create();
        if (hud == nullptr || popup == nullptr) return;
        hud->addPopup(popup, false);
        popup->showPopup(offers, std::move(chosen));
    });
    return true;
}();

}  // namespace

PubDungeonBuffSelectPopup* PubDungeonBuffSelectPopup::create() { return initSharedPopup(new PubDungeonBuffSelectPopup); }

void PubDungeonBuffSelectPopup::showPopup(const std::vector<Offer>& offered, Chosen chosen) {
    offers = offered;
    chosenCallback = std::move(chosen);
    secondsLeft = kChoiceSeconds;
    PopupBase::showPopup();
    scheduleUpdate();
}

void PubDungeonBuffSelectPopup::choose(int i) {
    if (!chosenCallback || i < 0 || i >= static_cast<int>(offers.size())) return;
    // The callback is taken out first, so a second choose returns early. The buff is copied so
    // that it stays valid even if the callback leads to offers being replaced.
    const Chosen chosen = std::move(chosenCallback);
    chosenCallback = nullptr;
    const Offer buff = offers[static_cast<std::size_t>(i)];
    unscheduleUpdate();
    hidePopup();
    chosen(buff);
}

void PubDungeonBuffSelectPopup::update(float dt) {
    secondsLeft -= dt;
    if (secondsLeft <= 0.0f) choose(0);
}
