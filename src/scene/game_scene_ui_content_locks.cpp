// The lock marks of the HUD's buttons whose contents the player has not unlocked yet, and the
// HUD's test for dungeon-like contents.
#include <array>
#include <utility>

#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "state/presentation/content_locks.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr int kPadlockTag = 1;
constexpr const char* kPadlock = "res/ui/common/common_icon_lock_1.png";
constexpr int kLockedCraftingLock = 16;
constexpr int kAttendLock = 30;
constexpr int kLockedExtraWorkLock = 63;
constexpr int kLapTimeLock = 60;
constexpr std::array<int, 5> kShopLocks = {42, 43, 44, 45, 46};
constexpr int kBattleField = 1;

// Takes an index into the content lock table, not a button or menu id.
bool isOpen(int lock) { return ContentLocks::CheckContentLockIdx(lock); }

// Works on opacity alone, so a dot's own visible flag stays as other code set it.
void setDotOpacity(platform::Sprite* dot, bool open) {
    if (dot != nullptr) dot->setOpacity(open ? 255 : 0);
}

// Greys a locked button and puts one padlock at its centre; an open one loses both.
void markLock(ZubNode::ZubButtonItem* button, platform::Sprite* dot, bool open) {
    // With no button the dot is left untouched too, since the return comes before the opacity is
    // set.
    if (button == nullptr) return;
    // The grey shader goes on one background node, the nine-slice one if the button has it. Both
    // may be null, and then the padlock alone marks the lock.
    platform::Node* back = button->scale9Sprite != nullptr ? static_cast<platform::Node*>(button->scale9Sprite)
                                                            : static_cast<platform::Node*>(button->sprite);
    if (open) {
        if (back != nullptr) ZubShader::RemoveShader(back);
        button->removeChildByTag(kPadlockTag);
    } else {
        if (back != nullptr) ZubShader::CreateGray(back);
        // Looking for the tag first makes repeated calls harmless: a second pass over a button
        // that is still locked adds no second padlock.
        if (button->getChildByTag(kPadlockTag) == nullptr) {
            platform::Sprite* padlock = platform::Sprite::create(kPadlock);
            // An empty sprite stands in when the image can't be loaded, so the calls below never
            // work on null and the tag is still found next time.
            if (padlock == nullptr) padlock = platform::Sprite::create();
            const platform::Size size = button->getContentSize();
            // Child positions are relative to the button's own corner, so a 100 by 60 button gets
            // its padlock at (50, 30).
            padlock->setPosition(size.width / 2, size.height / 2);
            padlock->setTag(kPadlockTag);
            button->addChild(padlock, 10);
        }
    }
    setDotOpacity(dot, open);
}

}  // namespace

// Reads every lock anew and sets both the locked and the open look, so it can be called again
// whenever a lock may have changed.
void GameSceneUI::checkContentLocks() {
    // Each pair is a top button and the lock index that governs it.
    const std::array<std::pair<int, int>, 4> topLocks = {{{TOP_EVENT, 27}, {TOP_TODO, 28}, {TOP_GUILD, 29}, {TOP_MAILBOX, 65}}};
    for (const auto& [button, lock] : topLocks) {
        ZubNode::ZubButtonItem* item = getTopButton(button);
        markLock(item, item != nullptr ? item->icon : nullptr, isOpen(lock));
    }
    const bool attendOpen = isOpen(kAttendLock);
    // This button carries its dot in icon2, where the top buttons above use icon. The same lock
    // result also drives the dot on optionButton.
    ZubNode::ZubButtonItem* attend = topOptionButtons[1];
    markLock(attend, attend != nullptr ? attend->icon2 : nullptr, attendOpen);
    if (optionButton != nullptr) setDotOpacity(optionButton->icon2, attendOpen);

    // The cover is the reverse of the lock: visible while the content is closed. A slot without a
    // cover is skipped.
    if (platform::LayerColor* cover = bottomMenuLocks[static_cast<std::size_t>(E_MENU::CRAFTING)])
        cover->setVisible(!isOpen(kLockedCraftingLock));
    // One open lock out of the five is enough. If only 44 is open, the loop stops at the third
    // entry and the shop's cover is hidden.
    bool shopOpen = false;
    for (int lock : kShopLocks) {
        if (isOpen(lock)) {
            shopOpen = true;
            break;
        }
    }
    if (platform::LayerColor* cover = bottomMenuLocks[static_cast<std::size_t>(E_MENU::SHOP)]) cover->setVisible(!shopOpen);
    if (ZubNode::ZubButtonItem* shop = bottomMenuButtons[static_cast<std::size_t>(E_MENU::SHOP)])
        setDotOpacity(shop->icon2, shopOpen);

    if (extraWorkLayer != nullptr) extraWorkLayer->setVisible(isOpen(kLockedExtraWorkLock));
    const GameScene* scene = GameScene::getInstance();
    // In any other field type the lap time button keeps the visibility it had; it is not hidden
    // here.
    if (lapTimeButton != nullptr && scene != nullptr && scene->getCurrentFieldType() == kBattleField)
        lapTimeButton->setVisible(isOpen(kLapTimeLock));
    checkTownQuickButtonLock();
    checkEventButton();
}

bool GameSceneUI::isKindOfDungeon(bool withDungeons) const {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return false;
    using Test = bool (GameScene::*)() const;
    // Pointers to member functions let one loop run all the tests. Their order doesn't affect the
    // result, and a new kind of content counts only once its test is in this table.
    static constexpr std::array<Test, 17> kContents = {
        &GameScene::isDungeonTower,         &GameScene::isDungeonEgg,         &GameScene::isDungeonCarrot,
        &GameScene::isDungeonDefense,       &GameScene::isDungeonGuildRaid,   &GameScene::isDungeonContaminatedLab,
        &GameScene::isDungeonMonPark,       &GameScene::isDungeonGMRaid,      &GameScene::isDungeonMinimap,
        &GameScene::isDungeonRuinsExpedition, &GameScene::isDungeonBuffSelect, &GameScene::isDungeonAncientBoss,
        &GameScene::isDungeonHalloween,     &GameScene::isDungeonMirrorMap,   &GameScene::isDungeonZuvuvor,
        &GameScene::isDungeonIndiana,       &GameScene::isDungeonTribeTower,
    };
    for (Test test : kContents) {
        if ((scene->*test)()) return true;
    }
    // Reached only when no test in the table matched.
    return withDungeons && (scene->isDungeon() || scene->isDungeonPub());
}
