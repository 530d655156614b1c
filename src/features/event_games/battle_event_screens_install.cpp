// How the event dungeons' battles open the boards they lead back to.
#include "battle/battle.h"
#include "battle/battle_event_screens.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/event_quests/buff_select_event_popup.h"
#include "features/event_quests/ancient_boss_event_popup.h"
#include "features/event_games/event_game_popups.h"
#include "features/event_games/indiana_bormic_popup.h"
#include "platform/core/log.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"

namespace {

// Either pointer may be null: without a HUD or a popup nothing is added, so the openers below can
// pass the result of create() straight in.
template <class Popup>
void addShown(Popup* popup) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && popup != nullptr) hud->addPopup(popup, true);
}

// The team change after the ancient boss's run lost its team: the battle goes on with the new
// team once the server took it.
void openAncientBossChange() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // The null checks chain: no HUD gives no manager, no manager gives no popup, and a popup of
    // another type fails the cast, so the single test below covers all of them.
    auto* popup = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getAncientBossChange()) : nullptr;
    if (popup == nullptr) {
        platform::Log::warning("ancient boss: no team change popup; the run stays paused");
        return;
    }
    popup->showPopup([](bool changed) {
        // The battle is looked up when the popup answers instead of being captured when it opens,
        // because it may have ended in between. An unchanged team leaves the battle as it is.
        Battle* battle = Battle::getInstance();
        if (changed && battle != nullptr) battle->changeMyTeamOnAncientBoss();
    });
}

// Initialising this constant runs the lambda, so the openers are registered during static
// initialisation; the true it returns merely gives the constant a value. What the int argument
// means depends on the screen: an expedition, a flag or a level, and the other openers ignore it.
const bool battleEventScreensInstalled = [] {
    BattleEventScreens::Set(BattleEventScreens::kAncientBoss, [](int) { addShown(AncientBossEventPopup::create()); });
    BattleEventScreens::Set(BattleEventScreens::kAncientBossChange, [](int) { openAncientBossChange(); });
    BattleEventScreens::Set(BattleEventScreens::kBuffSelect, [](int) { addShown(BuffSelectEventPopup::create()); });
    BattleEventScreens::Set(BattleEventScreens::kHalloween, [](int) { addShown(HalloweenDungeonPopup::create()); });
    BattleEventScreens::Set(BattleEventScreens::kMinimap, [](int) { addShown(MinimapEventPopup::create()); });
    BattleEventScreens::Set(BattleEventScreens::kRuins,
                            [](int expedition) { addShown(RuinsExpeditionEventPopup::create(expedition)); });
    BattleEventScreens::Set(BattleEventScreens::kIndiana, [](int nextStageAlert) {
        IndianaBormicPopup* popup = IndianaBormicPopup::create();
        // Here the argument is a flag: any value but 0 sets the alert, and it is set before the
        // popup goes onto the HUD.
        if (popup != nullptr && nextStageAlert != 0) popup->setNextStageAlert();
        addShown(popup);
    });
    BattleEventScreens::Set(BattleEventScreens::kMirrorMap, [](int level) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        MirrorMapPopup* popup = MirrorMapPopup::create();
        if (hud == nullptr || popup == nullptr) return;
        // Unlike addShown this passes false, and the popup is then shown by its own showPopup,
        // which needs the level.
        hud->addPopup(popup, false);
        popup->showPopup(static_cast<MIRROR_LEVEL>(level));
    });
    return true;
}();

}  // namespace
