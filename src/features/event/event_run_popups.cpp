#include "features/event/event_run_popups.h"

#include "features/content_entry/content_deck_popup.h"
#include "platform/core/log.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "ui/deck/deck_view_rules.h"
#include "ui/hud_shared_popup.h"

AncientBossEventPopup* AncientBossEventPopup::create() { return initSharedPopup(new AncientBossEventPopup); }

void AncientBossEventPopup::hidePopup(bool leave) {
    stopAllActions();
    PopupBase::hidePopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonAncientBoss()) {
        scene->dungeonAncientBossOut();
    } else {
        // The screen's team editing may have changed the field team's outfit: it goes back.
        deck_view_rules::restoreFieldTeam();
    }
}

void AncientBossEventPopup::onClick_Join(ZubNode::ZubButtonItem*) {
    UserInfo::getInstance().setAncientBossChangeCount(0);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    auto* entry = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getAncientBoss()) : nullptr;
    if (entry == nullptr) {
        platform::Log::warning("ancient boss: no entry popup could be made");
        return;
    }
    entry->showPopup(ContentDeckPopup::DeckChanged{});
}

BuffSelectEventPopup* BuffSelectEventPopup::create() { return initSharedPopup(new BuffSelectEventPopup); }
