/*
 * Places a tab between the HUD's bars and moves it between two fixed positions worked out once in
 * init. Showing and hiding both look at the HUD's state to choose between a slide and a jump, so
 * switching tabs swaps them at once while opening the first or closing the last one slides. Hiding
 * also runs the one-time callback first and may bring back the battle's defeat popup.
 */
#include "scene/menu/menu_layer.h"

#include "battle/battle.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/sequence.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"

namespace {

constexpr const char* kMenuLayerBackground = "res/ui/common/common_bg_1.png";
constexpr const char* kMenuLayerOpenSound = "sound/ui/ui_open.mp3";
constexpr float kMenuLayerWidth = 750.0f;
// The tab's bottom edge tucks this far under the top of the bottom menu.
constexpr int kMenuLayerBottomOverlap = 4;

int truncatedHeight(const platform::Node* node) {
    return node ? static_cast<int>(node->getContentSize().height) : 0;
}

}  // namespace

MenuLayer* MenuLayer::create() { return initialisedNode(new MenuLayer); }

bool MenuLayer::init() {
    if (!Layer::init()) return false;
    hideCallback = nullptr;
    registerTouchListener(true);
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(platform::Vec2(0.5f, 0.0f));

    const GameSceneUI* hud = GameSceneUI::getInstance();
    // A missing HUD or bar counts as height 0, so the tab takes up that space too.
    const int bottom = truncatedHeight(hud ? hud->bottomBar : nullptr);
    const int top = truncatedHeight(hud ? hud->topBar : nullptr);
    // With a visible height of 1334, a bottom menu of 100 and a top bar of 80, the height is 1334
    // - 96 - 80 = 1158 and the shown y is 96.
    setContentSize(
        platform::Size(kMenuLayerWidth, visibleSize.height - static_cast<float>(bottom - kMenuLayerBottomOverlap) -
                                            static_cast<float>(top)));
    showPosition = platform::Vec2(visibleSize.width * 0.5f, static_cast<float>(bottom - kMenuLayerBottomOverlap));
    // The anchor is the bottom middle, so a y of minus the height puts the top edge exactly at the
    // screen's bottom.
    hidePosition = platform::Vec2(visibleSize.width * 0.5f, -getContentSize().height);
    setPosition(hidePosition);
    initUI();
    return true;
}

void MenuLayer::initUI() {
    platform::Scale9Sprite* background = platform::Scale9Sprite::create(kMenuLayerBackground);
    if (!background) background = platform::Scale9Sprite::create();
    // Uses the screen's width, not the layer's 750, so a wider screen is still covered to both
    // sides.
    background->setContentSize(platform::Size(visibleSize.width, getContentSize().height));
    background->setPosition(platform::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    addChild(background);
}

void MenuLayer::showMenuLayer() {
    // Asked before this tab turns visible: a tab already open means a swap, not an opening.
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const bool anotherOpen = hud && hud->isMenuLayer();
    setVisible(true);
    // Cancels a hide still under way; its closing Hide step would otherwise make the reopened tab
    // vanish.
    stopAllActions();
    if (anotherOpen) {
        setPosition(showPosition);
        return;
    }
    runAction(platform::MoveTo::create(kShowDuration, showPosition));
    SoundManager::SoundEffectStart(kMenuLayerOpenSound);
}

void MenuLayer::hideMenuLayer() {
    // Taken out before it runs, so a callback that sets a new one or hides again is safe.
    if (Callback callback = std::move(hideCallback)) {
        hideCallback = nullptr;
        callback();
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Read after the callback, so a menu change made there counts. Both -1 and 0 mean no tab is
    // selected.
    const int selected = hud ? hud->currentMenu : 0;
    if (selected != -1 && selected != 0) {
        setVisible(false);
        stopAllActions();
        setPosition(hidePosition);
        return;
    }
    stopAllActions();
    // Hide comes last so the slide stays visible; until then the tab keeps claiming touches.
    runAction(platform::Sequence::create(platform::MoveTo::create(kHideDuration, hidePosition), platform::Hide::create(),
                                         nullptr));
    // Reached only when no tab follows, so a switch between tabs leaves the flag set for the final
    // close. It is cleared first, so the popup comes up once.
    if (hud && hud->getIsChargingRubyWhenDie()) {
        hud->setIsChargingRubyWhenDie(false);
        if (Battle* battle = Battle::getInstance()) battle->showAllDieAlertPopup();
    }
}

// Exact comparison, so it is false during a slide; visibility is not looked at.
bool MenuLayer::isShowing() const { return getPosition() == showPosition; }

bool MenuLayer::onTouchBegan(platform::Touch*, platform::Event*) { return isVisible(); }

void MenuLayer::onTouchMoved(platform::Touch*, platform::Event*) {}

void MenuLayer::onTouchEnded(platform::Touch*, platform::Event*) {}
