/*
 * Taps the go buttons in the popups that list where a lacking material can be found, and checks
 * where each one leads. A tap is expected to hide the popup and run its leave callback once, then
 * open a shop, list or entry, or move the team to a dungeon door. The helpers fetch a popup from
 * its prebuilt slot, show it and pick a cell by type, so the scene has to be open before they are
 * used. Results are read from the shared scene, user and attribution objects and from the requests
 * that were sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/world_tables.h"
#include "features/crafting/cell_need_material.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/making_fixture.h"
#include "features/shop/layer_shop.h"
#include "features/todo/todo_list_popup.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "features/town/town_list_popup.h"
#include "features/town/town_multi_shop_popup.h"
#include "features/town/town_quest_popup.h"
#include "scene/game_scene.h"
#include "scene/menu/e_menu.h"
#include "scene/town/town.h"
#include "platform/kits/attribution_kit.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"

namespace {

using making_test::MakingTest;

class NeedMaterialTargetsTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        for (int lock : {3, 4, 5, 10, 16, 28, 46, 49, 50, 53, 54}) setLock(lock, true);
        // The kit is a shared instance and tests compare its whole event list, so events from
        // earlier tests must go.
        platform::AttributionKit::getInstance().reset();
    }

    // Gives null when the slot is empty or holds another type, which the tests catch with an
    // assertion. The popup is returned whether it is visible or not.
    template <class Popup>
    static Popup* listed(const char* slot) {
        return dynamic_cast<Popup*>(GameSceneUI::getInstance()->getPrebuilt(slot));
    }
    // The shown cell of that kind in a popup shown with a counting leave callback.
    template <class Cell>
    Cell* shownCell(LackOfPopupBase* popup) {
        // The callback has to be passed on each showing. The cells are searched after that, as
        // they belong to the popup as it is shown now.
        popup->showPopup([this] { ++leaves; });
        for (CellNeedMaterial* cell : popup->getShownCells()) {
            if (auto* found = dynamic_cast<Cell*>(cell)) return found;
        }
        return nullptr;
    }
    // Taps the go button of that kind's cell in the popup shown as above; false when it lists none.
    template <class Cell>
    bool tapSource(LackOfPopupBase* popup) {
        Cell* cell = shownCell<Cell>(popup);
        if (cell != nullptr) cell->onClick_GoTo(nullptr);
        return cell != nullptr;
    }
    // Searches by type among the listed popups and skips hidden ones, so a non-null result also
    // proves that the popup is on screen. This differs from listed, which goes by slot and ignores
    // visibility.
    template <class Popup>
    static Popup* listedPopup() {
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (auto* found = dynamic_cast<Popup*>(popup); found && found->isVisible()) return found;
        }
        return nullptr;
    }
    // Each pair is an NPC type and its number. The NPCs are added in the given order, which
    // matters to the test that expects the last quest giver to win.
    static void addTown(int idx, const std::vector<std::pair<int, int>>& npcs) {
        auto* town = new InfoTown();
        town->setTownIdx(idx);
        for (const auto& [type, number] : npcs) {
            // The town table makes quest givers of its type-1 rows.
            InfoNpc* npc = type == static_cast<int>(E_NPCTYPE::QUEST) ? new InfoNpcQuest() : new InfoNpc();
            npc->setTownIdx(idx);
            npc->setNpcType(type);
            npc->setNpcNum(number);
            town->addNpc(npc);
        }
        // The map owns the town from here on, and NPCs are added before the handover.
        GameManager::getInstance().world().townMap.adopt(idx, town);
    }

    // Adds up over a whole test, so a second tap expects 2 unless the test sets it back to 0.
    int leaves = 0;
};

TEST_F(NeedMaterialTargetsTest, TheShopSourcesLeaveThenOpenTheirShops) {
    openScene();
    auto* core = listed<LackOfCorePopup>("LackOfCorePopup");
    ASSERT_NE(core, nullptr);

    ASSERT_TRUE(tapSource<CellNeedMaterial_IntergrateShop>(core));
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(core->isVisible());
    auto* integrated = listedPopup<TownIntergrateShopPopup>();
    ASSERT_NE(integrated, nullptr);
    EXPECT_EQ(integrated->getCategory(), 1);
    // Closed by hand, so the second source starts without the first shop on top.
    integrated->hidePopup();

    // Shows the same popup again after it was hidden by the first tap, which also checks that it
    // can be reused.
    ASSERT_TRUE(tapSource<CellNeedMaterial_MultiShop>(core));
    EXPECT_EQ(leaves, 2);
    EXPECT_NE(listedPopup<TownMultiShopPopup>(), nullptr);
    // The full list is compared, so each tap must log exactly one event, in the order of the taps.
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(),
              (std::vector<std::string>{"m_jlack_shop", "m_jlack_dragon"}));
}

TEST_F(NeedMaterialTargetsTest, TheQuestSourceOpensTheBoardOfTheChosenTownsLastQuestGiver) {
    // Town 101 has quest givers 3 and 5 with another NPC between them, so the board must open for
    // number 5. Town 102 has no type 1 NPC and must open nothing.
    addTown(101, {{1, 3}, {2, 1}, {1, 5}, {3, 2}});
    addTown(102, {{2, 1}});
    openScene();
    auto* gold = listed<LackOfGoldPopup>("LackOfGoldPopup");
    ASSERT_NE(gold, nullptr);
    // The gold popup is shown with a bool ahead of the callback, which shownCell does not pass, so
    // its cells are searched here.
    gold->showPopup(false, [this] { ++leaves; });
    CellNeedMaterial_NormalQuest* quest = nullptr;
    for (CellNeedMaterial* cell : gold->getShownCells()) {
        if (auto* found = dynamic_cast<CellNeedMaterial_NormalQuest*>(cell)) quest = found;
    }
    ASSERT_NE(quest, nullptr);
    quest->onClick_GoTo(nullptr);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(gold->isVisible());
    auto* towns = listedPopup<TownListPopup>();
    ASSERT_NE(towns, nullptr);
    EXPECT_EQ(towns->getListType(), 1);
    EXPECT_EQ(towns->getCurrentTown(), 0) << "outside a town no town is marked";

    // Taken from its slot while still hidden, so the same pointer can show that one pick leaves it
    // closed and the next opens it.
    auto* board = dynamic_cast<TownQuestPopup*>(GameSceneUI::getInstance()->getPrebuilt("TownQuestPopup"));
    ASSERT_NE(board, nullptr);
    // The town without a quest giver is picked first, while the board is still closed; after the
    // other pick a visible board would prove nothing. The list must also still accept a pick
    // afterwards.
    towns->pickTown(102);
    EXPECT_FALSE(board->isVisible()) << "a town without a quest NPC opens no board";
    towns->pickTown(101);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(board->getTownIdx(), 101);
    EXPECT_EQ(board->getNpcNum(), 5);
    board->hidePopup();

    // Standing in a town, the list marks that town as the current one.
    GameScene::getInstance()->setCurrentFieldType(2);
    // Town 102 is the one expected back as the current town, in contrast to the 0 seen before any
    // town was joined.
    GameScene::getInstance()->getTown()->joinTown(102);
    gold->showPopup(false, [this] { ++leaves; });
    ASSERT_EQ(gold->getShownCells().size(), 4u);
    // The cell is the same object as in the first showing, so the pointer found earlier can be
    // tapped again.
    ASSERT_EQ(gold->getShownCells().at(1), quest);
    quest->onClick_GoTo(nullptr);
    TownListPopup* inTown = listedPopup<TownListPopup>();
    ASSERT_NE(inTown, nullptr);
    EXPECT_EQ(inTown->getCurrentTown(), 102);
}

// Covers an entry for a dungeon that is already current and one where none is set. In the second
// case the only cleared dungeon, 4322 at (15, 16), has to become the current one and the target of
// the walk.
TEST_F(NeedMaterialTargetsTest, TheDungeonSourceReadsItsEntryAndWalksToTheCurrentDungeon) {
    struct Case {
        const char* name;
        bool current;
        int idx;
        int x;
        int y;
    };
    // With no current dungeon the entry picks the best cleared one and the walk follows it.
    for (const Case& c : {Case{"current", true, 4321, 7, 8}, Case{"picked", false, 4322, 15, 16}}) {
        SCOPED_TRACE(c.name);
        // Leaves this round's dungeon as the only candidate; otherwise the one from the first
        // round could be picked.
        GameManager::getInstance().world().dungeonMap.clear();
        auto* dungeon = new InfoDungeon();
        dungeon->setIdx(c.idx);
        dungeon->setX(c.x);
        dungeon->setY(c.y);
        dungeon->setCleared(true);
        GameManager::getInstance().world().dungeonMap.adopt(c.idx, dungeon);
        leaves = 0;
        openScene();
        GameScene::getInstance()->setCurrentDungeon(c.current ? dungeon : nullptr);
        // The start differs from both targets on both axes, so matching coordinates later can only
        // come from the walk.
        UserInfo::getInstance().fieldX = 30;
        UserInfo::getInstance().fieldY = 30;
        GameSceneUI* hud = GameSceneUI::getInstance();
        // Starts inside a menu, so that the later check for menu 0 shows that the tap closed it.
        hud->currentMenu = static_cast<int>(E_MENU::CRAFTING);
        hud->drawMenuLayer();
        auto* core = listed<LackOfCorePopup>("LackOfCorePopup");
        ASSERT_NE(core, nullptr);
        ASSERT_TRUE(tapSource<CellNeedMaterial_Dungeon>(core));
        EXPECT_EQ(leaves, 1);
        EXPECT_FALSE(core->isVisible());
        EXPECT_EQ(hud->currentMenu, 0);
        EXPECT_EQ(GameScene::getInstance()->getCurrentDungeon(), dungeon);
        EXPECT_EQ(UserInfo::getInstance().fieldX, c.x);
        EXPECT_EQ(UserInfo::getInstance().fieldY, c.y);
        EXPECT_EQ(UserInfo::getInstance().getLocalMoveDirection(), 4);
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return transport->transferCount() > 0; }));
        bool read = false;
        for (const auto& request : sent()) {
            // The path on its own is also the beginning of the dungeonDefence path, so the
            // dungeon's index must appear in the same address.
            read = read || (request.url.find("v0/user/dungeon") != std::string::npos &&
                            request.url.find(std::to_string(c.idx)) != std::string::npos);
        }
        EXPECT_TRUE(read);
        EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), (std::vector<std::string>{"m_jlack_dungeon"}));
        // Each round expects a list with a single event, so this round's event must not carry
        // over.
        platform::AttributionKit::getInstance().reset();
    }
}

TEST_F(NeedMaterialTargetsTest, TheDefenceSourceShowsItsEntryAndWalksToTheDungeon) {
    // The door position is shared static data, set before the scene opens; the walk must end
    // exactly there.
    InfoDungeonDefense::InitPosition(17, 9);
    openScene();
    auto* relic = listed<LackOfRelicPopup>("LackOfRelicPopup");
    ASSERT_NE(relic, nullptr);
    ASSERT_TRUE(tapSource<CellNeedMaterial_DefenseDungeon>(relic));
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(relic->isVisible());
    // Asked for as the base type, since only the presence of some popup in that slot matters here.
    auto* entry = listed<PopupBase>("DungeonDefensePopup");
    ASSERT_NE(entry, nullptr);
    // The entry reads the defence's state first and shows once it answers.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return transport->transferCount() > 0; }));
    bool read = false;
    for (const auto& request : sent()) read = read || request.url.find("v0/user/dungeonDefence") != std::string::npos;
    EXPECT_TRUE(read);
    EXPECT_EQ(UserInfo::getInstance().fieldX, 17);
    EXPECT_EQ(UserInfo::getInstance().fieldY, 9);
    EXPECT_EQ(UserInfo::getInstance().getLocalMoveDirection(), 4);
}

TEST_F(NeedMaterialTargetsTest, TheGoldSourcesReadTheTowerOrOpenTheShopsFreeGoldTab) {
    InfoDungeonTower::InitPosition(21, 3);
    openScene();
    auto* gold = listed<LackOfGoldPopup>("LackOfGoldPopup");
    ASSERT_NE(gold, nullptr);

    // The tower: the gold popup leaves, the tower's state is read for its entry, and the team walks
    // to the tower's door.
    gold->showPopup(false, [this] { ++leaves; });
    CellNeedMaterial_GenomeTower* tower = nullptr;
    for (CellNeedMaterial* cell : gold->getShownCells())
        if (auto* found = dynamic_cast<CellNeedMaterial_GenomeTower*>(cell)) tower = found;
    ASSERT_NE(tower, nullptr);
    tower->onClick_GoTo(nullptr);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(gold->isVisible());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return transport->transferCount() > 0; }));
    // The newest request must be the tower read; the address is printed if it is not.
    EXPECT_NE(sent().back().url.find("v1/user/dungeonTower"), std::string::npos) << sent().back().url;
    EXPECT_EQ(UserInfo::getInstance().fieldX, 21);
    EXPECT_EQ(UserInfo::getInstance().fieldY, 3);

    // Free gold: the shop tab opens on its advert goods.
    LayerShop* shop = LayerShop::fromHud();
    ASSERT_NE(shop, nullptr);
    // Puts the shop on a different tab first, so that finding tab 4 afterwards must be the work of
    // the tap.
    shop->setCurrentTab(1);
    gold->showPopup(false, [this] { ++leaves; });
    CellNeedMaterial_FreeGold* freeGold = nullptr;
    for (CellNeedMaterial* cell : gold->getShownCells())
        if (auto* found = dynamic_cast<CellNeedMaterial_FreeGold*>(cell)) freeGold = found;
    ASSERT_NE(freeGold, nullptr);
    freeGold->onClick_GoTo(nullptr);
    // The second leave in this test, after the one from the tower.
    EXPECT_EQ(leaves, 2);
    EXPECT_FALSE(gold->isVisible());
    EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, static_cast<int>(E_MENU::SHOP));
    EXPECT_EQ(shop->getCurrentTab(), 4);
}

TEST_F(NeedMaterialTargetsTest, TheToDoSourceOpensTheListOutsideDungeonsAndToastsInside) {
    // Starts from a copy of the current texts, so the other entries stay as they are and only the
    // expected toast gets a known wording.
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2669"] = "not in a dungeon";
    Language::SetTextTable(0, texts);
    openScene();
    auto* tree = listed<LackOfTreeDecorationEventPopup>("LackOfTreeDecorationEventPopup");
    auto* todo = listed<TodoListPopup>(TodoListPopup::kName);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(todo, nullptr);

    // A nonzero index puts the user inside a dungeon. The popup still leaves and counts, but the
    // toast takes the place of the list.
    UserInfo::getInstance().fieldDungeonIdx = 5;
    auto* inDungeon = shownCell<CellNeedMaterial_TodoListPopup>(tree);
    ASSERT_NE(inDungeon, nullptr);
    inDungeon->onClick_GoTo(nullptr);
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_FALSE(todo->isVisible());
    EXPECT_EQ(toastText(), "not in a dungeon");

    UserInfo::getInstance().fieldDungeonIdx = 0;
    // Shows the popup again, as the tap inside the dungeon hid it; that is why the next leave
    // makes 2.
    auto* outside = shownCell<CellNeedMaterial_TodoListPopup>(tree);
    ASSERT_NE(outside, nullptr);
    // The list shows itself on the reply to its daily read.
    transport->fallback({200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                             // A table with no fields is enough, because FlatBuffers readers then
                             // return default values. EndTable gives a bare offset, which is
                             // wrapped to get the typed one.
                             return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
                         }),
                         ""});
    // The tap sends the daily read, so the reply has to be in place before it.
    outside->onClick_GoTo(nullptr);
    EXPECT_EQ(leaves, 2);
    // Once the loading popup is gone the reply has been handled, and the short step after it gives
    // the list time to show.
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    stepSeconds(0.1f);
    EXPECT_TRUE(todo->isVisible());
}

}  // namespace
