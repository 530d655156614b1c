// The Halloween dungeon popup's buttons: stage choice, help page, start, rewards and closing.
#include <memory>
#include <string>

#include "features/content_entry/content_deck_popup.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/event_reward_popups.h"
#include "features/event_games/halloween_dungeon_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kHelpScreen = "HalloweenDungeonPopup";
constexpr const char* kHelpFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kHelpZ = 999;
const platform::Size kHelpPanel(620.0f, 900.0f);

void halloweenButtonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

float bottomOfHelp(const platform::Node* node) {
    return node->getPositionY() - node->getContentSize().height * node->getScaleY() * node->getAnchorPoint().y;
}

}  // namespace

void HalloweenDungeonPopup::onClick_Stage(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    selectStage(sender->getTag());
}

void HalloweenDungeonPopup::onClick_Info(ZubNode::ZubButtonItem*) {
    halloweenButtonSound();
    // The page is found by its name, so a second tap while it is open doesn't stack another one.
    if (getChildByName("HELP_PAGE") != nullptr) return;
    platform::LayerColor* page = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), visibleSize.width,
                                                              visibleSize.height);
    page->setName("HELP_PAGE");
    addChild(page, kHelpZ);
    // The whole page is one button: a tap anywhere takes it away.
    auto* cover = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_transparent.png",
                                                   [page](ZubNode::ZubButtonItem*) { page->removeFromParent(); });
    cover->setName("HELP_COVER");
    cover->setTextureSize(visibleSize);
    cover->setOpacity(0);
    cover->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    page->addChild(cover);
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_toast_popup_2.png", kHelpPanel, kHelpScreen);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    page->addChild(panel, 1);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("str_event_dungeon1"), kHelpFont, 30.0f,
                                               platform::Color3B::WHITE);
    title->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    title->setPosition(kHelpPanel.width * 0.5f, kHelpPanel.height - 65.0f);
    // The width limit has to be set before bottomOfHelp(title) is read, since that result depends
    // on the label's scale.
    title->setMaxScaleWidth(kHelpPanel.width - 40.0f);
    panel->addChild(title);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kHelpScreen);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(kHelpPanel.width * 0.5f, bottomOfHelp(title) - 20.0f);
    panel->addChild(line);
    ZubNode::ZubLabel* heading = ui_nodes::label(Language::Lang("common_2069"), kHelpFont, 26.0f,
                                                 platform::Color3B::WHITE);
    heading->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    heading->setPosition(40.0f, bottomOfHelp(line) - 20.0f);
    panel->addChild(heading);
    float top = bottomOfHelp(heading) - 30.0f;
    for (const char* key : {"common_3146", "common_3147", "common_3148", "common_3149", "common_3150", "common_3151"}) {
        ZubNode::ZubLabel* paragraph = ui_nodes::label(Language::Lang(key), kHelpFont, 22.0f, platform::Color3B::WHITE);
        paragraph->setName(key);
        // Wrapping decides the paragraph's height, so the line width, 620 * 0.88 = 545.6, is set
        // before its bottom is measured. Each paragraph then starts 16 below the one before,
        // however many lines a translation takes.
        paragraph->setMaxLineWidth(kHelpPanel.width * 0.88f);
        paragraph->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        paragraph->setPosition(kHelpPanel.width * 0.06f, top);
        panel->addChild(paragraph);
        top = bottomOfHelp(paragraph) - 16.0f;
    }
}

void HalloweenDungeonPopup::onClick_Start(ZubNode::ZubButtonItem*) {
    halloweenButtonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // dynamic_cast gives null both for a missing popup and for one of another type, so one check
    // below covers every failed step.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getHalloweenDungeon()) : nullptr;
    if (deck == nullptr) {
        platform::Log::warning("halloween: no deck popup; the dungeon is not entered");
        return;
    }
    // The deck popup may answer after this popup is gone. The weak pointer to alive is tested
    // first, so this is not used once the object has been destroyed; hudLists then drops answers
    // for a popup the HUD no longer lists.
    deck->showPopup([this, open = std::weak_ptr<int>(alive)](bool changed) {
        if (!open.expired() && hudLists(this)) onChangeDeck(changed);
    });
}

// Keeps only the latest answer: a later visit to the deck that reports false overrides an earlier
// true. hidePopup reads the flag when the player leaves.
void HalloweenDungeonPopup::onChangeDeck(bool changed) { deckChanged = changed; }

void HalloweenDungeonPopup::onClick_Reward(ZubNode::ZubButtonItem*) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    HalloweenDungeonRewardPopup* rewards = HalloweenDungeonRewardPopup::create();
    if (hud == nullptr || rewards == nullptr) {
        platform::Log::warning("halloween: no reward popup");
        return;
    }
    // The callback captures nothing, because this popup is hidden below and may not exist when the
    // rewards close; it looks up the HUD again and asks create() for the popup to show.
    rewards->setHideCallback([] {
        if (GameSceneUI* shown = GameSceneUI::getInstance())
            if (HalloweenDungeonPopup* again = HalloweenDungeonPopup::create()) shown->addPopup(again, true);
    });
    hud->addPopup(rewards, true);
    // Hiding with false skips the leaving steps, as the player is only moving to the rewards. This
    // runs after the checks above, so on a failure the popup stays open.
    hidePopup(false);
}

void HalloweenDungeonPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    halloweenButtonSound();
    hidePopup(true);
}

void HalloweenDungeonPopup::hidePopup(bool leave) {
    // The HUD's list may hold the last reference; the flags below are read after the base's hide.
    const platform::RefPtr<HalloweenDungeonPopup> held(this);
    stopRefresh();
    GameSceneUI* hud = GameSceneUI::getInstance();
    EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr;
    if (EventPopupList* row = list != nullptr ? list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kEventType)) : nullptr) {
        // The row's mark is set before drawAlarmOnTabs, so the tabs are redrawn with the row
        // already up to date.
        if (row->getAlarmIcon() != nullptr) row->getAlarmIcon()->setVisible(listMarkShown());
        list->drawAlarmOnTabs();
    }
    PopupBase::hidePopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Inside the dungeon, leaving takes the player out and the deck flag is not looked at.
    // Elsewhere a changed deck puts the player's team back through setMyTeam, unless
    // getChangeCharacter is set; in that case deckChanged stays true. The flag is cleared before
    // the call, so one change triggers one reset.
    if (scene->isDungeonHalloween()) {
        scene->dungeonHalloweenOut();
    } else if (deckChanged && !scene->getChangeCharacter()) {
        deckChanged = false;
        scene->setMyTeam();
    }
}
