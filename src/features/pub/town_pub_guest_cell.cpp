#include "features/pub/town_pub_guest_cell.h"

#include "data/pub/info_pub_guest.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"

TownPubGuestCell* TownPubGuestCell::create(InfoPubGuest* guest) {
    if (guest == nullptr) return nullptr;
    auto* cell = new TownPubGuestCell;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->guest = guest;
    cell->hold = platform::RefPtr<platform::Ref>(guest);
    cell->autorelease();
    return cell;
}

void TownPubGuestCell::recvTake(bool taken) {
    if (!taken) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (SummonUnitEffect* overlay = hud != nullptr ? hud->getSummonUnitEffect() : nullptr) overlay->showPopup(guest);
}
