// An event quest's shortcut button: takes the player to the tab, shop, map or field where the
// quest can be done, unless its content is still closed.
#include <algorithm>
#include <string>
#include <vector>

#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"

namespace {

// Turns an event quest into a jump to the place where it is done. goToEventQuest switches on the
// quest's type, uses the quest's first or second value to pick a shop, tab, map or hero, and asks
// the helpers above it whether a content lock or a running dungeon stands in the way. Those
// helpers show their own toast, so a caller that is refused has only to return. Most jumps finish
// at once; the arena may first have to wait for a server reply, and its callback looks the HUD up
// again.
constexpr int kShortcutHeroesButton = 1;
constexpr int kShortcutCraftingMenu = 2;
constexpr int kShortcutInventoryButton = 3;
constexpr int kShortcutMissionsButton = 4;
// The numbers below belong to separate sets, so equal values are not interchangeable: 3 is the
// inventory button above but a lock index in kShortcutDungeonLock.
constexpr int kShortcutCraftingLock = 16;
constexpr int kShortcutItemCraftingLock = 34;
constexpr int kShortcutDungeonLock = 3;
constexpr int kShortcutPubLock = 69;
constexpr int kShortcutPubQuestLock = 72;
constexpr int kShortcutWorldMapLock = 60;
constexpr int kShortcutTodoLock = 28;
constexpr int kShortcutEquipmentView = 1;
constexpr int kShortcutItemView = 0;
constexpr int kShortcutMainQuestList = 1;
constexpr int kShortcutWorldMapMode = 8;
constexpr int kShortcutHeroLock = 23;
constexpr int kShortcutIntegratedShopLock = 49;
constexpr int kShortcutArenaTown = 301;
constexpr int kShortcutArenaNpc = 1;
constexpr int kShortcutTownWalkDirection = 4;
constexpr int kShortcutTownField = 2;
// Compared with a field's type, like kShortcutTownField, whereas kShortcutClearedField is compared
// with its state even though it is also 2.
constexpr int kShortcutBattleField = 1;
constexpr int kShortcutClearedField = 2;
// Without the dungeon entry, the map opens on the world field of the first dungeon.
constexpr int kShortcutDungeonFieldX = 33;
constexpr int kShortcutDungeonFieldY = 20;

// A closed content answers with its lock's message; true when it is closed.
bool shortcutBlocked(int lock) {
    // The check answers true when the content is open, the reverse of what this function returns.
    if (ContentLocks::CheckContentLockIdx(lock)) return false;
    MessageScreens::call(PacketManager::screens().toast, ContentLocks::GetContentLockMsgIdx(lock));
    return true;
}

// Shows the toast itself when it answers true. Without a scene the player counts as outside a
// dungeon and the shortcut goes on.
bool shortcutInDungeon() {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || !scene->isAllTypsDungeon()) return false;
    MessageScreens::call(PacketManager::screens().toast, Language::Lang("str_dungeon_pass_shortcuts"));
    return true;
}

// The equipment crafting screen's tab for a crafting quest's second value, with its lock.
struct CraftingTab {
    int lock;
    int tab;
};

// Kinds 7 and 8 are special cases; the others follow a formula and are expected from 1 up, as the
// tab is kind - 1. Kind 2 gives lock 35 and tab 1, kind 5 gives lock 38 and tab 4, and kind 8
// lands on that same pair.
CraftingTab craftingTabOf(int kind) {
    if (kind == 7) return {kShortcutItemCraftingLock, 0};
    if (kind == 8) return {38, 4};
    return {33 + kind, kind - 1};
}

// The lap-time board opens on the easiest cleared battle field that has no lap time yet; 0 when
// every one has.
int shortcutLapTimeTile() {
    std::vector<const InfoWorldMap*> open;
    for (const InfoWorldMap* field : GameManager::getInstance().world().GetWorldMapInfo().records()) {
        if (field->getFieldType() == kShortcutBattleField && field->getLapTime() <= 0 &&
            field->getState() == kShortcutClearedField)
            open.push_back(field);
    }
    // The stable sort keeps the table's order among equal levels: for levels 12, 5 and 5 the
    // earlier of the two fives is opened.
    std::stable_sort(open.begin(), open.end(),
                     [](const InfoWorldMap* a, const InfoWorldMap* b) { return a->getLevel() < b->getLevel(); });
    return open.empty() ? 0 : open.front()->getTileNum();
}

// The arena's window is shown with the player's formation of that arena kind, read first when the
// device holds none.
void shortcutToArena(int arenaKind) {
    UserInfo& user = UserInfo::getInstance();
    // Set before either path, so the chosen arena kind is already in place when the window opens,
    // at once or after the reply.
    user.setArenaSelectType(static_cast<std::int16_t>(arenaKind));
    if (!user.getArenaLocations(arenaKind).empty()) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showTownArenaPopup(kShortcutArenaTown, kShortcutArenaNpc);
        return;
    }
    MessageScreens::call(PacketManager::screens().showLoading);
    PacketManager::Arena::readArenaLocation(arenaKind, [](const char* reply) {
        // Runs before the reply is tested, so that a failed read also takes the loading screen
        // away.
        MessageScreens::call(PacketManager::screens().hideLoading);
        // Without the formation the arena is not opened.
        if (reply == nullptr) return;
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showTownArenaPopup(kShortcutArenaTown, kShortcutArenaNpc);
    });
}

}  // namespace

// Returns false for a null quest, for a closed lock in types 2, 5, 7 and 13, and for a running
// dungeon in types 9, 10, 12 and 15. Types 17 to 22 return true even when a lock stops them, so
// true does not prove that something opened.
bool GameSceneUI::goToEventQuest(const InfoEventQuest* quest, bool reopenQuestList) {
    if (quest == nullptr) return false;
    auto click = [this](int button) {
        if (ZubNode::ZubButtonItem* item = getBottomMenuButton(button)) onClick_BottomMenu(item);
    };
    auto openCrafting = [this](int view) -> MenuLayer* {
        // Opens the crafting menu without a button tap. The current menu is set before the two
        // redraws and the layer is fetched after them; the result is null when there is no such
        // layer.
        currentMenu = kShortcutCraftingMenu;
        drawMenuLayer();
        drawBottomUI();
        MenuLayer* layer = getMenuLayer(kShortcutCraftingMenu);
        if (layer != nullptr) layer->showView(view);
        return layer;
    };
    const int kind = quest->getQuestIdx1();
    switch (quest->getQuestType()) {
        case 1:
            click(kShortcutHeroesButton);
            return true;
        case 2: {
            if (shortcutBlocked(kShortcutCraftingLock)) return false;
            // The only type that reads the quest's second value. Two locks apply in turn: crafting
            // as a whole, then the lock of the tab the quest needs.
            const CraftingTab tab = craftingTabOf(quest->getQuestIdx2());
            if (shortcutBlocked(tab.lock)) return false;
            if (MenuLayer* layer = openCrafting(kShortcutEquipmentView)) layer->selectTab(tab.tab);
            return true;
        }
        case 3:
        case 4:
            click(kShortcutInventoryButton);
            if (MenuLayer* layer = getMenuLayer(kShortcutInventoryButton)) layer->selectTab(0);
            return true;
        case 5: {
            // Each shop kind has its own lock. For a kind outside 1, 2, 4 and 8 the lock stays 0
            // and the method returns without opening anything.
            const int lock = kind == 1 ? 54 : kind == 2 ? 55 : kind == 4 ? 57 : kind == 8 ? 50 : 0;
            if (lock == 0) return true;
            if (shortcutBlocked(lock)) return false;
            PopupBase* shop = nullptr;
            if (kind == 8) {
                shop = pushScreen("TownIntergrateShopPopup", 1, true);
            } else {
                showTownShopPopup(static_cast<E_NpcShopType>(kind), 0, 0);
                // The shop was opened by the call above, which is not asked for a result here, so
                // the popup is fetched by name to attach the hide callback.
                shop = dynamic_cast<PopupBase*>(getPrebuilt("TownShopPopup"));
            }
            // Closing the shop then brings the quest list back. This is the one place where
            // reopenQuestList has an effect.
            if (reopenQuestList && shop != nullptr) {
                shop->setHideCallback([] {
                    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->pushScreen("NewbeeQuestPopup");
                });
            }
            return true;
        }
        case 7:
            if (shortcutBlocked(kShortcutWorldMapLock)) return false;
            openMap(MapKind::World, kShortcutWorldMapMode);
            return true;
        case 9:
            // Kinds 1 to 3 open the world map with the kind as its argument. Kind 4 falls through
            // to the dungeon entry below, and other kinds do nothing.
            if (kind >= 1 && kind <= 3) {
                if (shortcutInDungeon()) return false;
                openMap(MapKind::World, 0, {kind});
                return true;
            }
            if (kind != 4) return true;
            [[fallthrough]];
        case 10:
        case 15: {
            if (shortcutInDungeon()) return false;
            // A dungeon entry without a lock row is open; only a closed one sends the player to the map.
            const InfoContentLock* entry = GameManager::getInstance().guide().GetInfoContentLock(kShortcutDungeonLock);
            if (entry != nullptr && !ContentLocks::CheckContentLock(entry)) {
                openMap(MapKind::World, 0, {0, kShortcutDungeonFieldX, kShortcutDungeonFieldY});
                return true;
            }
            MessageScreens::call(PacketManager::screens().showDungeonJoinPopup, 0, false);
            GameScene* scene = GameScene::getInstance();
            // The join popup is shown either way; the walk is added only when the scene has a
            // current dungeon.
            if (const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr)
                scene->fieldMove(dungeon->getX(), dungeon->getY(), 4, {});
            return true;
        }
        case 11:
            pushScreen("PackagePopup", 2, false);
            return true;
        case 12: {
            if (shortcutInDungeon()) return false;
            // Quest kind 1 selects arena kind 3 and the others select 1. The walk below does not
            // wait for the arena's reply.
            shortcutToArena(kind == 1 ? 3 : 1);
            GameScene* scene = GameScene::getInstance();
            const InfoWorldMap* field = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
            // In a town field the player is close enough already; elsewhere the hero is sent to
            // the nearest town, if one is found. A field can only come from a scene, so scene is
            // not null inside.
            if (field != nullptr && field->getFieldType() != kShortcutTownField) {
                if (const InfoTown* town = scene->getFindNearTown())
                    scene->fieldMove(town->getWorldX(), town->getWorldY(), kShortcutTownWalkDirection, {});
            }
            return true;
        }
        case 13:
            if (shortcutBlocked(kShortcutItemCraftingLock)) return false;
            openCrafting(kShortcutItemView);
            return true;
        case 16:
            click(kShortcutMissionsButton);
            if (MenuLayer* layer = getMenuLayer(kShortcutMissionsButton)) layer->showView(kShortcutMainQuestList);
            return true;
        case 17:
            if (!ContentLocks::CheckContentLockIdx(kShortcutPubLock) ||
                !ContentLocks::CheckContentLockIdx(kShortcutPubQuestLock)) {
                // Either closed lock is answered with the pub's own message.
                MessageScreens::call(PacketManager::screens().toast, ContentLocks::GetContentLockMsgIdx(kShortcutPubLock));
                return true;
            }
            openPubFromShortcut();
            return true;
        case 18:
            if (shortcutBlocked(kShortcutTodoLock)) return true;
            if (auto* todo = dynamic_cast<PopupBase*>(getPrebuilt("TodoListPopup"))) todo->showPopup();
            return true;
        case 19:
            if (shortcutBlocked(kShortcutWorldMapLock)) return true;
            // The tile is 0 when no cleared battle field lacks a lap time.
            pushScreen("WorldMapLabTimePopup", shortcutLapTimeTile(), false);
            return true;
        case 20:
        case 21:
            if (shortcutBlocked(kShortcutIntegratedShopLock)) return true;
            pushScreen("TownIntergrateShopPopup", 0, true);
            return true;
        case 22:
            if (shortcutBlocked(kShortcutHeroLock)) return true;
            // The quest's first value names the hero here. When the player has no such hero,
            // nothing is shown.
            if (InfoUnit* hero = UserInfo::getInstance().getCharacter(kind)) showUnitPopup(hero);
            return true;
        default:
            platform::Log::debug("event quest shortcut: nothing for quest type " + std::to_string(quest->getQuestType()));
            return true;
    }
}
