#include "features/guild/town_guild_raid_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

// A new raid map opens on the HUD after each raid battle.
const bool townGuildRaidPopupFactory = [] {
    GameSceneUI::SetPrebuiltFactory(TownGuildRaidPopup::kName,
                                    []() -> platform::Node* { return TownGuildRaidPopup::create(); });
    return true;
}();

}  // namespace

TownGuildRaidPopup* TownGuildRaidPopup::create() { return initSharedPopup(new TownGuildRaidPopup); }

void TownGuildRaidPopup::hidePopup(bool /*leave*/) { PopupBase::hidePopup(); }

namespace {

// The HUD lets go of the raid map once it is gone.
void releaseRaidMapFromHud(const TownGuildRaidPopup* popup) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getGuildRaidPopup() == popup) hud->setGuildRaidPopup(nullptr);
}

}  // namespace

TownGuildRaidPopup::~TownGuildRaidPopup() { releaseRaidMapFromHud(this); }

void TownGuildRaidPopup::showPopup() {
    PopupBase::showPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setGuildRaidPopup(this);
}

void TownGuildRaidPopup::removePopup() {
    releaseRaidMapFromHud(this);
    PopupBase::removePopup();
}
