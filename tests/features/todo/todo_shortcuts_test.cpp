// What an entry's button does from the list: a ready quest is claimed and nothing else; any other
// entry leads to its content, and most contents bring the list back, re-read, when they close.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/dungeons/info_dungeon_defense.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/dungeons/dungeon_egg_popup.h"
#include "features/shop/layer_shop.h"
#include "features/todo/todo_fixture.h"
#include "features/todo/todo_state_data.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/frame/message_screens.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/menu/e_menu.h"

namespace {

using todo_test::Progress;
using todo_test::kFinishPaths;
using todo_test::kReadPaths;

struct Counted {
    int type, a, b, amount;
};

class TodoShortcutsTest : public todo_test::TodoTest {
protected:
    void SetUp() override {
        TodoTest::SetUp();
        installedEvent = PacketManager::screens().addEventQuestCount;
        PacketManager::screens().addEventQuestCount = [this](int type, int a, int b, int amount) {
            counted.push_back({type, a, b, amount});
        };
    }
    void TearDown() override {
        PacketManager::screens().addEventQuestCount = installedEvent;
        InfoDungeonPet::InitPosition(0, 0);
        TodoTest::TearDown();
    }
    static void addField(int x, int y, int state) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setState(state);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
    }

    decltype(MessageScreens::addEventQuestCount) installedEvent;
    std::vector<Counted> counted;
};

TEST_F(TodoShortcutsTest, AReadyEntryOnlyClaimsItsQuestAndADailyClaimCountsOnce) {
    addLock(49, 901, 1);
    addQuest(901, 0, {5, 10});
    addQuest(901, 1, {5, 10});
    TodoListPopup* list = openList({{901, 1, 5}});
    ASSERT_NE(list, nullptr);
    TodoListItem* entry = list->getEntry(16);
    ASSERT_EQ(entry->getTodoStateData()->getTodoState(), 0);
    const std::size_t popups = GameSceneUI::getInstance()->popupList.size();

    script(kFinishPaths[0], finishReply(0));
    tapEntry(entry);
    settled();
    const auto claims = sentTo(kFinishPaths[0]);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claimed(claims[0]), std::vector<unsigned>{901});
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(GameSceneUI::getInstance()->popupList.size(), popups) << "a claim opens no screen";
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0].type, 18);
    EXPECT_EQ(counted[0].amount, 1);

    script(kReadPaths[1], readReply({{901, 1, 5}}));
    tapNode(list->getTabButton(1));
    settled();
    ASSERT_EQ(entry->getTodoStateData()->getTodoState(), 0);
    script(kFinishPaths[1], finishReply(0));
    tapEntry(entry);
    settled();
    EXPECT_EQ(sentTo(kFinishPaths[1]).size(), 1u);
    EXPECT_EQ(counted.size(), 1u) << "a weekly claim counts nothing";
}

TEST_F(TodoShortcutsTest, AClosedMonsterParkShowsItsTileOnTheMapOverTheList) {
    addLock(11, 902, 1, false);
    addQuest(902, 0, {5});
    addField(33, 18, 0);
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    TodoListItem* entry = list->getEntry(12);
    ASSERT_EQ(entry->getTodoStateData()->getTodoState(), 500);
    tapEntry(entry);
    auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    ASSERT_NE(map->getSelectedTile(), nullptr);
    EXPECT_EQ(map->getSelectedTile()->getX(), 33);
    EXPECT_EQ(map->getSelectedTile()->getY(), 18);
    EXPECT_TRUE(list->isVisible()) << "a closed content opens over the list";
}

TEST_F(TodoShortcutsTest, AnOpenEggDungeonHidesTheListWhichComesBackReReadWhenItCloses) {
    addLock(7, 903, 1);
    addQuest(903, 0, {5});
    InfoDungeonPet::InitPosition(36, 22);
    TodoListPopup* list = openList({{903, 1, 1}});
    ASSERT_NE(list, nullptr);
    TodoListItem* entry = list->getEntry(9);
    ASSERT_EQ(entry->getTodoStateData()->getTodoState(), 100);
    platform::ScrollView* view = list->getListView();
    const platform::Vec2 offset = view->getContentOffset();

    tapEntry(entry);
    settled();
    EXPECT_FALSE(list->isVisible());
    auto* egg = hudPrebuiltPopup<DungeonEggPopup>(DungeonEggPopup::kName);
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(egg->isVisible());
    EXPECT_EQ(UserInfo::getInstance().fieldX, 36);
    EXPECT_EQ(UserInfo::getInstance().fieldY, 22);

    script(kReadPaths[0], readReply({{903, 1, 2}}));
    const std::size_t reads = sentTo(kReadPaths[0]).size();
    egg->hidePopup();
    settled();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(sentTo(kReadPaths[0]).size(), reads + 1);
    EXPECT_EQ(view->getContentOffset(), offset) << "the re-read keeps the scroll";
}

TEST_F(TodoShortcutsTest, TheAwayRewardNeedsLevelFive) {
    addLock(63, 904, 1);
    addQuest(904, 0, {5});
    UserInfo::getInstance().setAccountLevel(4);
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    const std::size_t before = sent().size();
    tapEntry(list->getEntry(23));
    settled();
    EXPECT_EQ(sent().size(), before);
    auto* offline = dynamic_cast<PopupBase*>(GameSceneUI::getInstance()->getPrebuilt("OfflineRewardPopup"));
    ASSERT_NE(offline, nullptr);
    EXPECT_FALSE(offline->isVisible());
}

TEST_F(TodoShortcutsTest, ThePubReadsThePubThenLeadsIntoItsField) {
    addLock(69, 905, 1);
    addQuest(905, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 40;
    user.fieldY = 25;
    const int starts = GameScene::getInstance()->getMoveAnimationStarts();
    tapEntry(list->getEntry(19));
    settled();
    EXPECT_EQ(sentTo("v1/user/pub/123").size(), 1u);
    EXPECT_EQ(user.fieldX, 1115);
    EXPECT_EQ(user.fieldY, 1115);
    EXPECT_EQ(user.prevFieldX, 40);
    EXPECT_EQ(user.prevFieldY, 25);
    EXPECT_EQ(GameScene::getInstance()->getMoveAnimationStarts(), starts + 1);
}

// The shortcuts into a bottom-menu screen open it on their own tab or view (shop tabs 3 and 4
// stand behind locks 45 and 46; crafting view 1 is equipment, 0 item boxes). Four entries fit
// the list, so each press finds its entry in view.
struct MenuShortcut {
    int todo;
    int lock;
    E_MENU menu;
    int tab;
};

class TodoMenuShortcutsTest : public TodoShortcutsTest {
protected:
    // Presses each entry in turn, opening the list again as its button does, over the screen the
    // press before left.
    void pressEach(const std::vector<MenuShortcut>& cases) {
        int quest = 910;
        for (const MenuShortcut& c : cases) {
            addLock(c.lock, quest, quest);
            addQuest(quest++, 0, {5});
        }
        addLock(45, 0, 99);
        TodoListPopup* list = openList();
        ASSERT_NE(list, nullptr);
        GameSceneUI* hud = GameSceneUI::getInstance();
        for (const MenuShortcut& c : cases) {
            SCOPED_TRACE(c.todo);
            if (!list->isVisible()) {
                script(kReadPaths[0], readReply({}));
                list->showPopup();
                settled();
            }
            ASSERT_TRUE(list->isVisible());
            tapEntry(list->getEntry(c.todo));
            settled();
            ASSERT_EQ(hud->currentMenu, static_cast<int>(c.menu));
            if (c.menu == E_MENU::SHOP) {
                LayerShop* shop = LayerShop::fromHud();
                ASSERT_NE(shop, nullptr);
                EXPECT_TRUE(shop->isVisible());
                EXPECT_EQ(shop->getCurrentTab(), c.tab);
            } else {
                LayerMaking* making = LayerMaking::fromHud();
                ASSERT_NE(making, nullptr);
                EXPECT_TRUE(making->isVisible());
                EXPECT_EQ(making->getEquipmentView()->isVisible(), c.tab == 1);
                EXPECT_EQ(making->getItemView()->isVisible(), c.tab == 0);
            }
            hud->hideMenuLayer();
        }
    }
};

TEST_F(TodoMenuShortcutsTest, EachShopShortcutOpensTheShopOnItsTab) {
    pressEach({{20, 90, E_MENU::SHOP, 4}, {21, 66, E_MENU::SHOP, 3}, {25, 46, E_MENU::SHOP, 4}, {30, 32, E_MENU::SHOP, 3}});
}

TEST_F(TodoMenuShortcutsTest, EachCraftingShortcutOpensCraftingOnItsView) {
    pressEach({{26, 34, E_MENU::CRAFTING, 1},
               {27, 33, E_MENU::CRAFTING, 0},
               {32, 35, E_MENU::CRAFTING, 1},
               {29, 93, E_MENU::CRAFTING, 0}});
}

TEST_F(TodoShortcutsTest, TheNewArenaReadsItsBoardOpensWithTheReopenAndWalksToTown) {
    addLock(12, 906, 1);
    addQuest(906, 0, {5});
    auto* town = new InfoTown();
    town->setTownIdx(101);
    town->setWorldPosition(34, 20);
    GameManager::getInstance().world().townMap.adopt(101, town);
    addField(34, 20, 1);
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    UserInfo& user = UserInfo::getInstance();
    ASSERT_TRUE(user.getArenaLocations(3).empty());
    tapEntry(list->getEntry(1));
    EXPECT_EQ(user.getArenaSelectType(), 3);
    // The transport records a request on its own thread: wait for the board read to arrive there.
    const auto boardReads = [this] {
        return sentTo("v0/user/arenaRanking/readArenaBoard/123/3").size() +
               sentTo("v0/user/arenaRanking/readArenaBoard/3").size();
    };
    support::pumpMainThreadUntil([&] { return boardReads() > 0; });
    EXPECT_EQ(boardReads(), 1u);
    EXPECT_EQ(user.fieldX, 34);
    EXPECT_EQ(user.fieldY, 20);
    settled();
    auto* arena = dynamic_cast<TownNewArenaPopup*>(GameSceneUI::getInstance()->getPopup(TownNewArenaPopup::kName));
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(static_cast<bool>(arena->getHideCallback()));
}

}  // namespace
