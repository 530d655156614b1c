/*
 * Builds the row of tabs along the bottom of the screen and switches between them. The buttons,
 * titles and lock covers sit in parallel arrays under one index, which is also the button's tag
 * and its E_MENU value. initBottomUI fills these arrays; a click then passes the lock and field
 * checks, changes currentMenu, and has the row and the menu layer redrawn from it. Alarm dots are
 * drawn from flags kept separately, and menu layers are held in a list and looked up by type.
 */
#include <cstddef>
#include <string>

#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/label.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/menu_layer.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

// `icon` is used for the selected tab and `iconOff` for the others; titleKey is looked up through
// Language.
struct BottomMenuEntry {
    const char* titleKey;
    const char* icon;
    const char* iconOff;
};

constexpr BottomMenuEntry kBottomMenuEntries[GameSceneUI::kBottomMenuCount] = {
    {"common_1337", "common_bottom_icon_0.png", "common_bottom_icon_0_off.png"},
    {"common_1090", "common_bottom_icon_1.png", "common_bottom_icon_1_off.png"},
    {"common_1361", "common_bottom_icon_2.png", "common_bottom_icon_2_off.png"},
    {"common_288", "common_bottom_icon_3.png", "common_bottom_icon_3_off.png"},
    {"common_690", "common_bottom_icon_4.png", "common_bottom_icon_4_off.png"},
    {"common_836", "common_bottom_icon_5.png", "common_bottom_icon_5_off.png"},
};
constexpr float kBottomBarHeight = 120.0f;
constexpr float kBottomButtonWidth = 125.0f;
constexpr float kMenuIconMove = 0.2f;
constexpr int kBottomBarZOrder = 40;
// Lower than the bar's order under the same parent, so an open menu layer is drawn beneath the
// bar.
constexpr int kMenuLayerZOrder = 20;
constexpr int kCraftingLock = 16;
constexpr int kShopLock = 45;
// The tribe tower's field, where no tab opens, and the office field of the tutorial, where the
// red dots are not refreshed.
constexpr int kTribeTowerField = 117;

// Returns 0 for a tab with no lock, which initBottomUI takes to mean that no cover is needed. The
// click handler uses the same number to pick the lock message.
int bottomLockOf(int index) {
    if (index == static_cast<int>(E_MENU::CRAFTING)) return kCraftingLock;
    if (index == static_cast<int>(E_MENU::SHOP)) return kShopLock;
    return 0;
}

}  // namespace

void GameSceneUI::initBottomUI() {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    platform::Scale9Sprite* bar = platform::Scale9Sprite::createWithSpriteFrameName("common_bottom_off.png");
    // Falls back to a plain sprite, since everything below is attached to the bar.
    if (bar == nullptr) bar = platform::Scale9Sprite::create();
    bar->setContentSize(platform::Size(visible.width, kBottomBarHeight));
    bar->setAnchorPoint({0.5f, 0.0f});
    bar->setPosition(visible.width / 2, 0);
    addChild(bar, kBottomBarZOrder);
    bottomBar = bar;
    // One container takes the row's touches, so a finger slid along the row clicks the button it
    // lifts from.
    ZubNode::ZubButton* row = ZubNode::ZubButton::create();
    row->setAnchorPoint({0.0f, 0.0f});
    row->setPosition(0.0f, 0.0f);
    bar->addChild(row);
    for (int i = 0; i < kBottomMenuCount; ++i) {
        ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::createWithScale9Frame(
            "common_bottom_off.png", "common_bottom_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_BottomMenu(sender); });
        if (button == nullptr) continue;
        button->setTextureSize(platform::Size(kBottomButtonWidth, kBottomBarHeight));
        button->createIcon(kBottomMenuEntries[i].icon, true);
        button->createIcon2("common_alarm.png", true);
        if (button->icon2 != nullptr) {
            // The dot goes near the upper right corner: 0.85 of 125 is 106.25 and 0.8 of 120 is
            // 96.
            button->icon2->setPosition(0.85f * kBottomButtonWidth, 0.8f * kBottomBarHeight);
            button->icon2->setVisible(false);
        }
        button->setTag(i);
        button->setName("BOTTOM_MENU_" + std::to_string(i));
        button->setAnchorPoint({0.5f, 0.0f});
        // Centres six buttons of 125, 750 in all: 375 is half the row and 62.5 half a button, as
        // the anchor is the button's middle. On a width of 750 the centres run 62.5, 187.5 and so
        // on up to 687.5.
        const float x = 0.5f * visible.width - 375.0f + 62.5f + kBottomButtonWidth * static_cast<float>(i);
        button->setPosition(x, 0);
        row->addChild(button);
        bottomMenuButtons[static_cast<std::size_t>(i)] = button;
        // Needs the slot filled on the line above, and picks up an alarm flag that was set before
        // the row existed.
        drawBottomAlarm(i);
        if (ZubNode::ZubLabel* title = ZubNode::ZubLabel::createWithTTF(Language::Lang(kBottomMenuEntries[i].titleKey),
                                                                        "fonts/NotoSansCJKkr-Medium.otf", 24.0f)) {
            title->setColor(platform::Color3B(247, 245, 235));
            title->enableOutline(platform::Color4B::BLACK, 2);
            title->setPosition(x, 24);
            // The title belongs to the bar, not the button, yet shares its x because the row sits
            // at the bar's origin. Its order of 10 keeps it above the row.
            bar->addChild(title, 10);
            bottomMenuLabels[static_cast<std::size_t>(i)] = title;
        }
        if (bottomLockOf(i) != 0) {
            const platform::Size size = button->getContentSize();
            platform::LayerColor* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
            if (platform::Sprite* padlock = platform::Sprite::create("res/ui/common/common_icon_lock_1.png")) {
                padlock->setScale(0.8f);
                padlock->setPosition(size.width / 2, size.height / 2);
                cover->addChild(padlock);
            }
            button->addChild(cover, 5);
            // isBottomMenuLocked reads this cover's visibility as the lock state, so showing or
            // hiding it changes behaviour as well as looks.
            bottomMenuLocks[static_cast<std::size_t>(i)] = cover;
        }
    }
    bottomBarCover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), bar->getContentSize().width,
                                                  bar->getContentSize().height);
    bottomBarCover->setVisible(false);
    // Placed above the titles' order of 10, so that once shown it dims the whole bar.
    bar->addChild(bottomBarCover, 20);
    // Sets only the number; the selected look is applied by drawBottomUI.
    currentMenu = 0;
}

// Redraws every tab from currentMenu, so it must run after that changes. Icons glide to their new
// place: on a 125 by 120 button the selected one goes to (62.5, 78) at full size, the others to
// (62.5, 60) at 0.8.
void GameSceneUI::drawBottomUI() {
    const platform::Size size =
        bottomMenuButtons[0] != nullptr ? bottomMenuButtons[0]->getContentSize() : platform::Size(kBottomButtonWidth, kBottomBarHeight);
    for (int i = 0; i < kBottomMenuCount; ++i) {
        ZubNode::ZubButtonItem* button = bottomMenuButtons[static_cast<std::size_t>(i)];
        if (button == nullptr) continue;
        platform::Label* title = bottomMenuLabels[static_cast<std::size_t>(i)];
        // Actions from an earlier switch may still be running. Without these stops, a title fading
        // out could reach its Hide step after its tab was selected again.
        button->stopAllActions();
        if (platform::Node* back = button->scale9Sprite) back->stopAllActions();
        if (button->icon != nullptr) button->icon->stopAllActions();
        if (title != nullptr) title->stopAllActions();
        const BottomMenuEntry& entry = kBottomMenuEntries[i];
        if (i == currentMenu) {
            button->setTexture("common_bottom_on.png", "common_bottom_on.png");
            if (button->icon != nullptr) {
                button->icon->setSpriteFrame(entry.icon);
                button->icon->runAction(platform::Spawn::create(
                    platform::ScaleTo::create(kMenuIconMove, 1.0f),
                    platform::MoveTo::create(kMenuIconMove, platform::Vec2(0.5f * size.width, 0.65f * size.height))));
            }
            if (title != nullptr) {
                // An earlier deselection ended by hiding the title, so it must be made visible
                // before the fade can be seen.
                title->setVisible(true);
                title->runAction(platform::FadeIn::create(kMenuIconMove));
            }
        } else {
            button->setTexture(i == 0 ? "common_bottom_home_off.png" : "common_bottom_off.png", "common_bottom_on.png");
            if (button->icon != nullptr) {
                button->icon->setSpriteFrame(entry.iconOff);
                button->icon->runAction(platform::Spawn::create(
                    platform::ScaleTo::create(kMenuIconMove, 0.8f),
                    platform::MoveTo::create(kMenuIconMove, platform::Vec2(0.5f * size.width, 0.5f * size.height))));
            }
            // Hide is sequenced after the fade; run together, the title would vanish at once.
            if (title != nullptr) title->runAction(platform::Sequence::create(platform::FadeOut::create(kMenuIconMove), platform::Hide::create()));
        }
    }
}

// Order of checks: lock first, then field, so a locked tab reports its lock even in the tower.
// Either refusal returns before currentMenu changes, leaving the open tab as it was.
void GameSceneUI::onClick_BottomMenu(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender == nullptr) return;
    const int tag = sender->getTag();
    // The shop's cover stands for five locks; crafting has its own.
    const bool shopLocked = tag == static_cast<int>(E_MENU::SHOP) && isBottomMenuLocked(E_MENU::SHOP);
    // Crafting asks ContentLocks directly, while the shop goes by its cover. Only these two tags
    // can reach the message below, so bottomLockOf gives a real lock number there.
    const bool craftingLocked = tag == static_cast<int>(E_MENU::CRAFTING) && !ContentLocks::CheckContentLockIdx(kCraftingLock);
    if (shopLocked || craftingLocked) {
        MessageScreens::call(PacketManager::screens().toast, ContentLocks::GetContentLockMsgIdx(bottomLockOf(tag)));
        return;
    }
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kTribeTowerField) {
        MessageScreens::call(PacketManager::screens().toast, Language::Lang("seed_tribe_impossible"));
        return;
    }
    // Tapping the open tab closes it and returns to 0. With tab 3 open, tapping 3 gives 0 and
    // tapping 5 gives 5; tapping 0 always ends at 0.
    currentMenu = tag == currentMenu ? 0 : tag;
    drawBottomUI();
    drawMenuLayer();
    closeTopOptionPanel();
}

// Copies the stored flag onto the dot. setBottomAlarm changes only the flag, so this has to be
// called afterwards for the change to show.
void GameSceneUI::drawBottomAlarm(int menu) {
    if (menu < 0 || menu >= kBottomMenuCount) return;
    ZubNode::ZubButtonItem* button = bottomMenuButtons[static_cast<std::size_t>(menu)];
    if (button != nullptr && button->icon2 != nullptr) button->icon2->setVisible(getBottomAlarm(menu));
}

bool GameSceneUI::isBottomMenuLocked(E_MENU menu) const {
    const auto index = static_cast<std::size_t>(menu);
    // The unsigned index lets one comparison reject both ends, as a negative value would become
    // huge. A tab without a cover counts as unlocked.
    if (index >= bottomMenuLocks.size() || bottomMenuLocks[index] == nullptr) return false;
    return bottomMenuLocks[index]->isVisible();
}

void GameSceneUI::addMenuLayer(MenuLayer* layer) {
    // Null layers are kept out of the list, which lets getMenuLayer use each entry unchecked.
    if (layer == nullptr) return;
    layer->setVisible(false);
    addChild(layer, kMenuLayerZOrder);
    menuLayers.pushBack(layer);
}

// The first match wins, so a second layer added with the same type would not be found. Returns
// null when no layer has that type.
MenuLayer* GameSceneUI::getMenuLayer(int menuType) const {
    for (MenuLayer* layer : menuLayers) {
        if (static_cast<int>(layer->getMenuType()) == menuType) return layer;
    }
    return nullptr;
}

ZubNode::ZubButtonItem* GameSceneUI::getBottomMenuButton(int index) const {
    if (index < 0 || index >= kBottomMenuCount) return nullptr;
    return bottomMenuButtons[static_cast<std::size_t>(index)];
}

// Starts at 1, so index 0 is not refreshed. Crafting is skipped while its cover shows, and a tab
// with no layer added is passed over.
void GameSceneUI::refreshMenuAlarms() {
    for (int i = 1; i < kBottomMenuCount; ++i) {
        const auto menu = static_cast<E_MENU>(i);
        if (menu == E_MENU::CRAFTING && isBottomMenuLocked(menu)) continue;
        if (MenuLayer* tab = getMenuLayer(i)) tab->setLayerAlarms();
    }
}
