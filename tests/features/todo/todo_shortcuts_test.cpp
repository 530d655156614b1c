// What an entry's button does from the list: a ready quest is claimed and nothing else; any other
// entry leads to its content, and most contents bring the list back, re-read, when they close.
#include <gtest/gtest.h>

#include <string>

#include <functional>
#include <map>
#include <vector>

#include "attendance_generated.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/arena/town_arena_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/arena/company_arena_popup.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/dungeons/dungeon_carrot_popup.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/dungeon_egg_popup.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/dungeons/dungeon_lab_popup.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/gifts/attend_popup.h"
#include "features/guild/town_guild_invest_list_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/missions/layer_mission.h"
#include "features/shop/layer_shop.h"
#include "features/todo/todo_fixture.h"
#include "features/todo/todo_state_data.h"
#include "features/world_map/world_map_popup.h"
#include "guild_generated.h"
#include "net/messages/frame/message_screens.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/menu/e_menu.h"

namespace {

using todo_test::Progress;
using todo_test::kFinishPaths;
using todo_test::kReadPaths;
using todo_test::kServer;
namespace proto = todo_test::proto;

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
        guildBefore = UserInfo::getInstance().getGuildInfo()->getIdx();
    }
    void TearDown() override {
        PacketManager::screens().addEventQuestCount = installedEvent;
        GameManager::SetSettingValue(E_SETTING::ARENA_CONTENT_STATUS, 0.0f);
        InfoDungeonPet::InitPosition(0, 0);
        InfoContaminatedLab::InitPosition(0, 0);
        InfoDungeonTower::InitPosition(0, 0);
        InfoDungeonDefense::InitPosition(0, 0);
        UserInfo::getInstance().guildQuests.clear();
        for (const int arena : {0, 1}) UserInfo::getInstance().clearArenaLocations(arena);
        UserInfo::getInstance().getGuildInfo()->setIdx(guildBefore);
        if (GameScene* scene = GameScene::getInstance()) {
            scene->setNewBee(false);
            scene->setReturnUser(false);
        }
        TodoTest::TearDown();
    }
    // The list opened again through its own showPopup, its read answered.
    void reopenList(TodoListPopup* list) {
        script(kReadPaths[0], readReply({}));
        list->showPopup();
        settled();
    }
    // Closes the destination: the list comes back, its tab read again.
    void expectListBackAfter(TodoListPopup* list, const std::function<void()>& close) {
        const std::size_t reads = sentTo(kReadPaths[0]).size();
        script(kReadPaths[0], readReply({}));
        close();
        settled();
        // A closing screen takes touches until it has gone.
        stepSeconds(1.0f);
        EXPECT_TRUE(list->isVisible()) << "closing it brings the list back";
        EXPECT_EQ(sentTo(kReadPaths[0]).size(), reads + 1) << "the list is read again";
    }
    // Each content's own world position, apart from the fixed tiles.
    static void placeEntrances() {
        InfoContaminatedLab::InitPosition(21, 11);
        InfoDungeonTower::InitPosition(25, 13);
        InfoDungeonPet::InitPosition(27, 15);
        InfoDungeonDefense::InitPosition(29, 17);
    }
    // The town nearest to the field, where the arena shortcuts walk: town 101 on the cleared tile (34, 20).
    static void addArenaTown() {
        auto* town = new InfoTown();
        town->setTownIdx(101);
        town->setWorldPosition(34, 20);
        GameManager::getInstance().world().townMap.adopt(101, town);
        addField(34, 20, 1);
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
    int guildBefore = 0;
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
    EXPECT_EQ(counted[0].a, 0);
    EXPECT_EQ(counted[0].b, 0);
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
    addArenaTown();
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
    EXPECT_FALSE(list->isVisible());
    expectListBackAfter(list, [arena] { arena->hidePopup(); });
}

// The classic arena when the setting turns it on, the grand arena always: each reads its board only
// while none is stored, opens the arena hub for its own kind and walks to the nearest town.
TEST_F(TodoShortcutsTest, TheClassicAndGrandArenaEntriesOpenTheHubOfTheirKind) {
    struct ArenaCase {
        const char* name;
        int todo;
        bool boardStored;
        int type;
        const char* hubRead;
    };
    const ArenaCase cases[] = {
        {"classic arena with its board stored", 1, true, 0, "v1/user/arenaRanking"},
        {"grand arena without a board", 2, false, 1, "v0/user/arenaGrand"},
    };
    addLock(12, 906, 1);
    addLock(13, 907, 2);
    addQuest(906, 0, {5});
    addQuest(907, 0, {5});
    addArenaTown();
    GameManager::SetSettingValue(E_SETTING::ARENA_CONTENT_STATUS, 1.0f);
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    UserInfo& user = UserInfo::getInstance();
    for (const ArenaCase& c : cases) {
        SCOPED_TRACE(c.name);
        user.clearArenaLocations(c.type);
        if (c.boardStored) user.setArenaLocation(c.type, 1, 0);
        user.fieldX = 30;
        user.fieldY = 30;
        const std::string board = "v0/user/arenaRanking/readArenaBoard/123/" + std::to_string(c.type);
        const std::size_t boardsBefore = sentTo(board).size();
        const std::size_t hubBefore = sentTo(c.hubRead).size();
        tapEntry(list->getEntry(c.todo));
        EXPECT_EQ(user.getArenaSelectType(), c.type);
        EXPECT_FALSE(list->isVisible());
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo(c.hubRead).size() > hubBefore; }));
        settled();
        EXPECT_EQ(sentTo(board).size(), boardsBefore + (c.boardStored ? 0u : 1u));
        EXPECT_EQ(sentTo(c.hubRead).size(), hubBefore + 1) << "the hub reads its own kind";
        EXPECT_EQ(user.fieldX, 34);
        EXPECT_EQ(user.fieldY, 20);
        auto* hub = dynamic_cast<TownArenaPopup*>(GameSceneUI::getInstance()->getPopup(TownArenaPopup::kName));
        ASSERT_NE(hub, nullptr);
        expectListBackAfter(list, [hub] { hub->hidePopup(); });
    }
}

// A locked entry or one whose tile is not cleared yet shows the content's tile on the world map,
// over the list, and opens nothing else.
TEST_F(TodoShortcutsTest, AClosedDungeonEntryFocusesItsContentsTileOnTheMap) {
    placeEntrances();
    const struct {
        int todo;
        int lock;
        bool locked;  // else open with its tile not cleared
        int x, y;
    } cases[] = {
        {0, 9, true, 21, 11},   {0, 9, false, 21, 11},  {4, 4, true, 33, 23},   {6, 3, true, 33, 20},
        {7, 5, false, 25, 13},  {9, 7, true, 27, 15},   {10, 8, false, 27, 15}, {11, 10, true, 29, 17},
        {11, 10, false, 29, 17}, {12, 11, false, 33, 18}, {34, 92, true, 33, 19}, {34, 92, false, 33, 19},
    };
    std::map<int, InfoContentLock*> locks;
    for (const auto& c : cases) {
        if (locks.count(c.lock) == 0) locks[c.lock] = addLock(c.lock, 0, 1);
        addField(c.x, c.y, 0);
    }
    addQuest(930, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    ASSERT_NE(map, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to-do " << c.todo << (c.locked ? " locked" : " tile not cleared"));
        // Only this case's lock lists its entry, in the state it stands for.
        for (auto& [idx, lock] : locks) {
            lock->setQuest_idx(idx == c.lock ? 930 : 0);
            lock->setUnlock_idx(idx == c.lock && c.locked ? 999 : 0);
        }
        reopenList(list);
        TodoListItem* entry = list->getEntry(c.todo);
        ASSERT_EQ(entry->getTodoStateData()->getTodoState(), c.locked ? 500 : 400);
        const std::size_t popups = hud->popupList.size();
        const UserInfo& user = UserInfo::getInstance();
        const int fieldX = user.fieldX;
        tapEntry(entry);
        settled();
        EXPECT_TRUE(map->isVisible());
        ASSERT_NE(map->getSelectedTile(), nullptr);
        EXPECT_EQ(map->getSelectedTile()->getX(), c.x);
        EXPECT_EQ(map->getSelectedTile()->getY(), c.y);
        EXPECT_TRUE(list->isVisible()) << "the map opens over the list";
        EXPECT_EQ(hud->popupList.size(), popups) << "no content screen is made";
        EXPECT_EQ(user.fieldX, fieldX) << "the field stays";
        map->hidePopup();
        settled();
    }
}

// An open dungeon entry hides the list, opens its content's screen in the HUD and moves the field
// to the content's place (the world-map dungeon only to a dungeon the scene stands in, here none);
// closing the screen brings the list back, read again.
TEST_F(TodoShortcutsTest, AnOpenDungeonEntryOpensItsScreenAndMovesTheFieldToItsPlace) {
    placeEntrances();
    constexpr int kStays = -1;
    const struct {
        int todo;
        int lock;
        const char* screen;
        int x, y;
    } cases[] = {
        {0, 9, DungeonLabPopup::kName, 21, 11},           {7, 5, DungeonTowerPopup::kName, 25, 13},
        {9, 7, DungeonEggPopup::kName, 27, 15},           {10, 8, DungeonCarrotPopup::kName, 27, 15},
        {11, 10, DungeonDefensePopup::kName, 29, 17},     {12, 11, DungeonMonParkPopup::kName, 33, 18},
        {34, 92, DungeonZuvuvorPopup::kName, 33, 19},    {6, 3, DungeonJoinPopup::kName, kStays, kStays},
    };
    std::vector<InfoContentLock*> locks;
    for (const auto& c : cases) locks.push_back(addLock(c.lock, 0, 1));
    addQuest(931, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.screen);
        for (std::size_t j = 0; j < locks.size(); ++j) locks[j]->setQuest_idx(j == i ? 931 : 0);
        reopenList(list);
        ASSERT_TRUE(list->isVisible());
        TodoListItem* entry = list->getEntry(c.todo);
        ASSERT_EQ(entry->getTodoStateData()->getTodoState(), 100);
        const UserInfo& user = UserInfo::getInstance();
        const int fromX = user.fieldX;
        const int fromY = user.fieldY;
        tapEntry(entry);
        settled();
        EXPECT_FALSE(list->isVisible());
        PopupBase* screen = hud->getPopup(c.screen);
        ASSERT_NE(screen, nullptr) << "the content's screen is in the HUD";
        EXPECT_EQ(user.fieldX, c.x == kStays ? fromX : c.x);
        EXPECT_EQ(user.fieldY, c.y == kStays ? fromY : c.y);
        if (auto* join = dynamic_cast<DungeonJoinPopup*>(screen))
            EXPECT_EQ(join->getPopupType(), DungeonJoinPopup::DUNGEON_POPUP_NORMAL);
        expectListBackAfter(list, [screen] { screen->hidePopup(); });
    }
}

// Each guild entry while closed opens the guild entry popup over the list, which comes back read
// again when it closes.
TEST_F(TodoShortcutsTest, AClosedGuildEntryOpensTheGuildEntryPopup) {
    std::vector<InfoContentLock*> locks;
    const int guildEntries[][2] = {{3, 2}, {5, 1}, {18, 68}};
    for (const auto& [todo, lock] : guildEntries) locks.push_back(addLock(lock, 0, 1, false));
    addQuest(932, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (std::size_t i = 0; i < std::size(guildEntries); ++i) {
        const int todo = guildEntries[i][0];
        SCOPED_TRACE(todo);
        for (std::size_t j = 0; j < locks.size(); ++j) locks[j]->setQuest_idx(j == i ? 932 : 0);
        reopenList(list);
        TodoListItem* entry = list->getEntry(todo);
        ASSERT_EQ(entry->getTodoStateData()->getTodoState(), 500);
        tapEntry(entry);
        settled();
        auto* select = dynamic_cast<TownGuildSelectPopup*>(hud->getPopup(TownGuildSelectPopup::kName));
        ASSERT_NE(select, nullptr);
        EXPECT_TRUE(select->isVisible());
        EXPECT_TRUE(list->isVisible());
        EXPECT_FALSE(hud->getPopup(CompanyArenaPopup::kName)) << "nothing of the open entry";
        auto* guild = hudPrebuiltPopup<TownGuildPopup>(TownGuildPopup::kName);
        EXPECT_TRUE(guild == nullptr || !guild->isVisible());
        expectListBackAfter(list, [select] { select->hidePopup(); });
        EXPECT_EQ(hud->getPopup(TownGuildSelectPopup::kName), nullptr);
    }
}

// The open guild-arena entry reads the player's guild, then the guild arena's grades, and only
// that reply opens the guild arena.
TEST_F(TodoShortcutsTest, TheOpenGuildArenaEntryReadsTheGuildThenTheGradesThenOpensTheArena) {
    addLock(2, 933, 1);
    addQuest(933, 0, {5});
    UserInfo::getInstance().getGuildInfo()->setIdx(55);
    // The scene's start-up guild read agrees, whenever its reply lands.
    script("v3/guild/123", {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                return proto::Createproto_readGuildReply(fbb, 55);
                            }),
                            ""});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    const std::string guildRead = "v2/guild/info/55";
    const std::string gradeRead = "v0/user/arenaGuild/readArenaGuildGradeRankList/55/123";
    script(guildRead, {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readGuildInfoReplyDirect(fbb, "Owls");
                       }),
                       ""});
    script(gradeRead, {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readArenaGuildGradeRankListReply(fbb, 0, 0, 0, 2);
                       }),
                       ""});
    tapEntry(list->getEntry(3));
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(hud->getPopup(CompanyArenaPopup::kName), nullptr) << "nothing before the reads";
    const auto readsSent = [&] {
        std::vector<std::string> reads;
        for (const platform::HttpTransfer& transfer : sent()) {
            for (const std::string& path : {guildRead, gradeRead})
                if (transfer.url.rfind(std::string(kServer) + path, 0) == 0) reads.push_back(path);
        }
        return reads;
    };
    // The transport records a request on its own thread: wait for both reads to arrive there.
    support::pumpMainThreadUntil([&] { return readsSent().size() >= 2; });
    settled();
    const std::vector<std::string> reads = readsSent();
    // The guild arena then reads its own standing.
    ASSERT_GE(reads.size(), 2u);
    EXPECT_EQ(reads[0], guildRead);
    EXPECT_EQ(reads[1], gradeRead);
    PopupBase* arena = hud->getPopup(CompanyArenaPopup::kName);
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

// The open guild-quest entry opens the guild quests of the mission layer when the player holds
// guild quests, else the guild window on its quest tab, which does not bring the list back.
TEST_F(TodoShortcutsTest, TheOpenGuildQuestEntryOpensTheGuildQuestsOrTheGuildWindowsQuestTab) {
    addLock(1, 934, 1);
    addQuest(934, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);

    tapEntry(list->getEntry(5));
    settled();
    auto* guild = hudPrebuiltPopup<TownGuildPopup>(TownGuildPopup::kName);
    ASSERT_NE(guild, nullptr);
    EXPECT_TRUE(guild->isVisible());
    EXPECT_EQ(guild->getShownTab(), 3);
    EXPECT_FALSE(list->isVisible());
    guild->hidePopup();
    settled();
    EXPECT_FALSE(list->isVisible()) << "the guild window does not bring the list back";

    UserInfo::getInstance().guildQuests.pushBack(new InfoGuildQuest());
    UserInfo::getInstance().guildQuests.back()->release();
    reopenList(list);
    tapEntry(list->getEntry(5));
    settled();
    LayerMission* missions = LayerMission::fromHud();
    ASSERT_NE(missions, nullptr);
    EXPECT_TRUE(missions->isVisible());
    EXPECT_EQ(missions->getCurrentTab(), 2);
    EXPECT_FALSE(guild->isVisible());
    expectListBackAfter(list, [missions] { missions->hideMenuLayer(); });
}

// The open guild-investment entry opens the guild window on its first tab and the investment list
// of the player's guild over it.
TEST_F(TodoShortcutsTest, TheOpenGuildInvestmentEntryOpensTheInvestmentListOfThePlayersGuild) {
    addLock(68, 935, 1);
    addQuest(935, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    tapEntry(list->getEntry(18));
    settled();
    auto* guild = hudPrebuiltPopup<TownGuildPopup>(TownGuildPopup::kName);
    ASSERT_NE(guild, nullptr);
    EXPECT_TRUE(guild->isVisible());
    EXPECT_EQ(guild->getShownTab(), 0);
    auto* invest = dynamic_cast<TownGuildInvestListPopup*>(hud->getPopup(TownGuildInvestListPopup::kName));
    ASSERT_NE(invest, nullptr);
    EXPECT_TRUE(invest->isVisible());
    EXPECT_EQ(invest->getGuild(), UserInfo::getInstance().getGuildInfo());
    EXPECT_FALSE(list->isVisible());
}

// The attendance entry: a newcomer's and a returning player's check-in is sent and opens its own
// screen; any other player reads the attendance, whose reply opens the calendar at z-order 201.
TEST_F(TodoShortcutsTest, TheAttendanceEntryChecksInOrOpensTheCalendar) {
    addLock(30, 936, 1);
    addQuest(936, 0, {5});
    TodoListPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    const struct {
        const char* name;
        bool newcomer;
        bool returning;
        const char* path;
    } cases[] = {
        {"newcomer", true, false, "v0/user/event/countUpAttendanceFirst"},
        {"returning", false, true, "v0/user/event/countUpAttendanceReturn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->setNewBee(c.newcomer);
        scene->setReturnUser(c.returning);
        reopenList(list);
        const std::size_t before = sentTo(c.path).size();
        tapEntry(list->getEntry(24));
        settled();
        EXPECT_EQ(sentTo(c.path).size(), before + 1);
        EXPECT_TRUE(sentTo("v3/user/resource/readAttendanceInfo").empty());
    }
    scene->setNewBee(false);
    scene->setReturnUser(false);
    reopenList(list);
    script("v3/user/resource/readAttendanceInfo/123",
           {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_readAttendanceInfoReply(fbb, 0, true, false, false, 3600);
            }),
            ""});
    tapEntry(list->getEntry(24));
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    settled();
    EXPECT_EQ(sentTo("v3/user/resource/readAttendanceInfo").size(), 1u);
    auto* attend = dynamic_cast<AttendPopup*>(hud->getPopup(AttendPopup::kName));
    ASSERT_NE(attend, nullptr);
    EXPECT_TRUE(attend->isVisible());
    EXPECT_EQ(attend->getLocalZOrder(), 201);
    EXPECT_EQ(attend->getRestTime(), 3600u);
}

}  // namespace
