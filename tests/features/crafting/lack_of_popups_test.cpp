/*
 * Drives the HUD's prebuilt popups that tell the player where to get missing crafting materials,
 * and checks which cells they list, where a tap on each leads and which event it logs. A test
 * opens the scene, fetches a popup by its slot name, shows it, reads its shown cells and taps one
 * through onClick_GoTo. The material list leads to second-level popups such as the core, relic and
 * gold ones, whose cells then leave for a menu or the field. Which cells are listed is settled by
 * the content locks at the moment of showing, so locks are set before showPopup. Tables, locks,
 * logged events and the leave counter outlast one showing, so looping tests set them back for
 * every case.
 */
#include "features/crafting/lack_of_popups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/e_equipment.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/crafting/cell_need_material.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/making_fixture.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/filter_view.h"
#include "features/inventory/layer_inven.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/menu/e_menu.h"
#include "state/presentation/content_locks.h"
#include "support/language_texts.h"
#include "support/sound_probe.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

using making_test::MakingTest;

// Adds to the crafting fixture the pictures, lock states and small tables these popups read, plus
// a counter of how often a cell ran the opener's leave callback.
class LackOfPopupsTest : public MakingTest {
protected:
    // Runs the base set-up first, because the pictures, texts and locks below are added to what it
    // prepares.
    void SetUp() override {
        MakingTest::SetUp();
        resources.writePng("res/ui/common/common_btn_1.png", 186, 100);
        resources.writePng("res/ui/common/common_text_bg_9.png", 520, 180);
        resources.writePng("res/icon/item/item_501.png", 100, 100);
        resources.writePng("res/icon/item/item_502.png", 100, 100);
        resources.writePng("res/icon/equip/equip_77.png", 100, 100);
        // These four slots are the icons the type cell is expected to pick later: group types 102
        // and 103 show slots 1 and 6, and types 3 and 13 their own.
        for (int slot : {1, 3, 6, 13}) {
            resources.writePng(GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(slot)), 100, 100);
        }
        // The current table is copied and put back with one key more, since SetTextTable takes a
        // whole table; starting from an empty one would lose the texts set before.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_2734"] = "COMMON_2734";
        Language::SetTextTable(0, texts);
        // The locks the source cells depend on. As the cases below pair them, 3 goes with the
        // dungeon, 49 and 54 with the two shops, 4, 5 and 46 with the quest, tower and free gold,
        // 10 and 16 with the relic sources and 28 with the tree decoration popup.
        for (int lock : {3, 4, 5, 10, 16, 28, 46, 49, 54}) setLock(lock, true);
        // The crafting tab's own tabs.
        for (int lock = 33; lock <= 38; ++lock) setLock(lock, true);
        // The kit is a singleton, so names logged by an earlier test would otherwise show up in
        // events().
        platform::AttributionKit::getInstance().reset();
        leaves = 0;
    }

    template <class Popup>
    static Popup* hud(const char* slot) {
        // The cast yields null for an empty slot as well as for a popup of another class, so
        // callers assert the result before using it. The scene has to be open by then, as the
        // popups belong to its HUD.
        return dynamic_cast<Popup*>(GameSceneUI::getInstance()->getPrebuilt(slot));
    }
    // The scene opened and the HUD's core popup shown on it; null when the HUD has none.
    LackOfCorePopup* shownCorePopup() {
        openScene();
        auto* core = hud<LackOfCorePopup>("LackOfCorePopup");
        // Shown with the counting callback, so a test can tell from `leaves` whether a cell left
        // the popup for its source.
        if (core != nullptr) core->showPopup(leave());
        return core;
    }
    static std::vector<std::string> shownClasses(const LackOfPopupBase* popup) {
        std::vector<std::string> names;
        // Names are kept in listing order, so a comparison with an expected vector checks the
        // order of the cells as well as their classes.
        for (CellNeedMaterial* cell : popup->getShownCells()) names.emplace_back(cell->getTypeName());
        return names;
    }
    // A lock of the tables closes as a lower account level would see it.
    static void closeLock(int idx) {
        // Index 999 makes the lock read as closed and openLock's 0 as open. A lock without a
        // record is skipped silently, which is why SetUp creates every lock the tests switch.
        if (InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(idx)) lock->setUnlock_idx(999);
    }
    static void openLock(int idx) {
        if (InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(idx)) lock->setUnlock_idx(0);
    }
    static std::vector<std::string> events() { return platform::AttributionKit::getInstance().eventNames(); }
    LackOfPopupBase::LeaveCallback leave() {
        // The callback captures the fixture by pointer, so it may run only while the test is
        // alive. It adds up over several showings until a test sets the counter back.
        return [this] { ++leaves; };
    }
    // A recipe whose first material is a core of that kind (5 and 6 are relics).
    static InfoMaking* recipeWithCore(int coreKind) {
        // Both records go to the tables through adopt, so callers don't release them. Resource
        // index 77 leads to the equip_77 picture written in SetUp, which is how a test recognises
        // the core's icon.
        auto* core = new InfoEquip();
        core->setIndex(2101);
        core->setMainType(coreKind);
        core->setSubType(coreKind);
        core->setResourceIndex(77);
        tables().equipList.adopt(core);
        auto* row = new InfoMaking();
        // Product 1101 is only named here; its record comes from addProduct, in the tests that
        // pass a product along.
        row->setResultIdx(1101);
        // Material slot 1 is the core: four pieces of 2101. The second material stays unset, so
        // tests of the type cell build their own rows.
        row->setMaterialIdx(1, 2101);
        row->setMaterialCount(1, 4);
        tables().makingEquipList.adopt(row);
        return row;
    }
    // A product of an equipment kind (5 and 6 are relics), 1101 unless told.
    static InfoEquip* addProduct(int kind, int index = 1101) {
        // Main and sub type get the same kind, so the product reads as relic or not whichever of
        // the two is asked.
        auto* product = new InfoEquip();
        product->setIndex(index);
        product->setMainType(kind);
        product->setSubType(kind);
        tables().equipList.adopt(product);
        return product;
    }
    // Registers a field under the key made from its position, so two fields of a test need
    // different coordinates. Field hunting picks among fields of state 2; state 1 serves as one
    // that doesn't count.
    static void addField(int state, int level, int x, int y) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setLevel(level);
        field->setState(state);
        field->setFieldType(1);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
    }

    int leaves = 0;
};

// Follows one list through three showings, with two cells, one cell and none, because cells and
// frame are reused and the earlier layout could show through.
TEST_F(LackOfPopupsTest, TheListStacksItsCellsDownwardAndFitsTheFrameToThem) {
    openScene();
    auto* list = hud<LackOfMaterialListPopup>("LackOfMaterialListPopup");
    ASSERT_NE(list, nullptr);
    InfoMaking* recipe = recipeWithCore(1);
    // The three flags ask for the core, the parts and the gold cell in that order, so true, false,
    // true lists core and gold.
    list->showPopup("COMMON_2734", true, false, true, recipe, nullptr, {});
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(shownClasses(list), (std::vector<std::string>{"CellNeedMaterial_Core", "CellNeedMaterial_Gold"}));
    EXPECT_EQ(list->getTitleLabel()->getString(), "COMMON_2734");
    EXPECT_EQ(list->getShownCells().at(0)->getPosition(), platform::Vec2(-260.0f, 0.0f));
    // Each cell sits 190 below the one before it, inside a container that is itself placed from
    // the frame's height.
    EXPECT_EQ(list->getShownCells().at(1)->getPosition(), platform::Vec2(-260.0f, -190.0f));
    // The frame is 420 plus 190 a cell: 420 + 2 * 190 = 800. The title then lies 80 below the top
    // edge, the upper divider 120, the description 150 and the cells 200.
    EXPECT_FLOAT_EQ(list->getBackground()->getContentSize().height, 800.0f);
    EXPECT_FLOAT_EQ(list->getTitleLabel()->getPositionY(), 720.0f);
    EXPECT_FLOAT_EQ(list->getUpperDivider()->getPositionY(), 680.0f);
    EXPECT_FLOAT_EQ(list->getDescriptionLabel()->getPositionY(), 650.0f);
    EXPECT_FLOAT_EQ(list->getCellContainer()->getPositionY(), 600.0f);
    EXPECT_FLOAT_EQ(list->getCloseButton()->getPositionY(), 120.0f);
    // Two cells reach from 600 down to 600 - 380 = 220, so the lower divider at 190 lies 30 under
    // them and the close button, at 120, below that.
    EXPECT_FLOAT_EQ(list->getLowerDivider()->getPositionY(), 190.0f);
    EXPECT_EQ(list->getShownCells().at(0)->getIcon()->getFileName(), "res/icon/equip/equip_77.png");

    // Hiding forgets the listing: the next one shows only what it lists, the others stay hidden.
    list->hidePopup();
    EXPECT_TRUE(list->getShownCells().empty());
    for (CellNeedMaterial* cell : list->getCellPool()) EXPECT_FALSE(cell->isVisible());
    list->showPopup("COMMON_2734", false, true, false, recipe, nullptr, {});
    EXPECT_EQ(shownClasses(list), (std::vector<std::string>{"CellNeedMaterial_Parts"}));
    // One cell gives 420 + 190 = 610, so the frame shrinks again after a longer listing.
    EXPECT_FLOAT_EQ(list->getBackground()->getContentSize().height, 610.0f);

    // Nothing listed keeps the last layout and lists no cell.
    list->hidePopup();
    list->showPopup("COMMON_2734", false, false, false, recipe, nullptr, {});
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->getShownCells().empty());
    // The formula would give 420 for no cells; the height stays at 610 because an empty listing
    // doesn't lay the frame out anew.
    EXPECT_FLOAT_EQ(list->getBackground()->getContentSize().height, 610.0f);
}

// Covers the showing that has no earlier layout to keep. Lock 28 gates the tree popup's single
// source, so closing it before the showing leaves the list empty.
TEST_F(LackOfPopupsTest, AFirstShowingWithoutCellsShowsTheBuiltLayout) {
    closeLock(28);
    openScene();
    auto* tree = hud<LackOfTreeDecorationEventPopup>(LackOfTreeDecorationEventPopup::kName);
    ASSERT_NE(tree, nullptr);
    // An empty callback does here, since without a cell there is nothing to hand it to.
    tree->showPopup(LackOfPopupBase::LeaveCallback{});
    ASSERT_TRUE(tree->isVisible());
    EXPECT_TRUE(tree->getShownCells().empty());
    // Nothing listed: the title and description sit as built, the upper divider 30 under the title.
    EXPECT_FLOAT_EQ(tree->getUpperDivider()->getPositionY(), tree->getTitleLabel()->getPositionY() - 30.0f);
    EXPECT_FLOAT_EQ(tree->getUpperDivider()->getPositionX(), tree->getBackground()->getContentSize().width / 2.0f);
    EXPECT_EQ(tree->getTitleLabel()->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    EXPECT_EQ(tree->getTitleLabel()->getVerticalAlignment(), platform::TextVAlignment::CENTER);
    EXPECT_EQ(tree->getDescriptionLabel()->getHorizontalAlignment(), platform::TextHAlignment::CENTER);
    tree->hidePopup();
}

// Shows the popups through their common base with different locks closed and compares the listed
// cells. A closed source is left out, while the others keep their order.
TEST_F(LackOfPopupsTest, TheSecondLevelListsOnlyTheOpenSources) {
    struct Case {
        const char* slot;
        std::vector<int> closed;
        std::vector<std::string> listed;
    };
    // With 3 and 54 closed, the core popup loses the dungeon and the multi shop but keeps the
    // other shop and the box. Closing 28 empties the tree popup, which is shown all the same.
    const std::vector<Case> cases = {
        {"LackOfCorePopup", {}, {"CellNeedMaterial_Dungeon", "CellNeedMaterial_IntergrateShop",
                                 "CellNeedMaterial_MultiShop", "CellNeedMaterial_EquipmentBox"}},
        {"LackOfCorePopup", {3, 54}, {"CellNeedMaterial_IntergrateShop", "CellNeedMaterial_EquipmentBox"}},
        {"LackOfRelicPopup", {}, {"CellNeedMaterial_DefenseDungeon", "CellNeedMaterial_RelicBox"}},
        {"LackOfRelicPopup", {16}, {"CellNeedMaterial_DefenseDungeon"}},
        {"LackOfTreeDecorationEventPopup", {}, {"CellNeedMaterial_TodoListPopup"}},
        {"LackOfTreeDecorationEventPopup", {28}, {}},
    };
    openScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Every lock is opened again first, because a lock closed for one case would also drop
        // cells from the next.
        for (int lock : {3, 4, 5, 10, 16, 28, 46, 49, 54}) openLock(lock);
        for (int lock : c.closed) closeLock(lock);
        auto* popup = hud<LackOfPopupBase>(c.slot);
        ASSERT_NE(popup, nullptr);
        popup->showPopup(leave());
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(shownClasses(popup), c.listed);
        // Each listed cell must hold the opener's callback, as the cell and not the popup runs it
        // when the player goes on to a source.
        for (CellNeedMaterial* cell : popup->getShownCells()) EXPECT_TRUE(static_cast<bool>(cell->getLeaveCallback()));
        popup->hidePopup();
    }
}

// Taps the cells that only lead one level deeper. The list hides and the matching source popup
// opens, but the callback has to wait for a real source, so `leaves` stays at 0 until the test
// calls it by hand.
TEST_F(LackOfPopupsTest, TheCoreGoldAndTypeCellsOpenTheSecondLevelWithoutLeaving) {
    openScene();
    auto* list = hud<LackOfMaterialListPopup>("LackOfMaterialListPopup");
    auto* gold = hud<LackOfGoldPopup>("LackOfGoldPopup");
    auto* relic = hud<LackOfRelicPopup>("LackOfRelicPopup");
    auto* core = hud<LackOfCorePopup>("LackOfCorePopup");
    auto* materials = hud<LackOfMaterialsPopup>("LackOfMaterialsPopup");
    ASSERT_TRUE(list && gold && relic && core && materials);

    // Gold for relic equipment, with the quest, tower and free-gold locks closed.
    for (int lock : {4, 5, 46}) closeLock(lock);
    InfoMaking* recipe = recipeWithCore(5);
    // Core and product are both of kind 5, so the gold popup opens with its relic flag set and the
    // logged name ends in 2.
    InfoEquip* product = addProduct(5);
    list->showPopup("COMMON_2734", true, false, true, recipe, product, leave());
    ASSERT_EQ(list->getShownCells().size(), 2u);
    // The list holds the core at 0 and the gold at 1. The tap is called directly with a null
    // sender, which skips the button and its sound.
    list->getShownCells().at(1)->onClick_GoTo(nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(gold->isVisible());
    EXPECT_EQ(shownClasses(gold), (std::vector<std::string>{"CellNeedMaterial_FieldHunting"}));
    EXPECT_TRUE(static_cast<CellNeedMaterial_FieldHunting*>(gold->getShownCells().at(0))->getRelic());
    EXPECT_EQ(events(), (std::vector<std::string>{"m_mlack_gold2"}));
    gold->hidePopup();

    // The relic core leads to the relic sources and keeps the opener's callback for them.
    platform::AttributionKit::getInstance().reset();
    // Only the core flag is set this time, so the cell at 0 is the only one.
    list->showPopup("COMMON_2734", true, false, false, recipe, product, leave());
    list->getShownCells().at(0)->onClick_GoTo(nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(relic->isVisible());
    EXPECT_FALSE(core->isVisible());
    EXPECT_EQ(events(), (std::vector<std::string>{"m_mlack_core2"}));
    EXPECT_EQ(leaves, 0);
    ASSERT_FALSE(relic->getShownCells().empty());
    // Run by hand in place of a tap on the source: the count going from 0 to 1 proves that the
    // callback given to the list travelled on to the relic popup's cells.
    relic->getShownCells().at(0)->getLeaveCallback()();
    EXPECT_EQ(leaves, 1);
    relic->hidePopup();

    // The crafting type decides between the relic and the core sources.
    for (const auto& [type, relicSources] : std::vector<std::pair<int, bool>>{{13, true}, {14, true}, {101, false}}) {
        SCOPED_TRACE(type);
        // This row isn't adopted by the tables, so the test releases it itself, after the popups
        // that were shown with it have hidden.
        auto* row = new InfoMaking();
        row->setResultIdx(1101);
        row->setMaterialType(2, type);
        // On this popup the third flag alone lists the equipment type cell, which reads the type
        // of the recipe's second material.
        materials->showPopup("COMMON_2846", false, false, true, row, product, leave());
        ASSERT_EQ(shownClasses(materials), (std::vector<std::string>{"CellNeedMaterial_EquipmentType"}));
        materials->getShownCells().at(0)->onClick_GoTo(nullptr);
        EXPECT_FALSE(materials->isVisible());
        // Exactly one of the two source popups may open. The product stays of kind 5 throughout,
        // yet type 101 leads to the core sources, so the type decides and not the product.
        EXPECT_EQ(relic->isVisible(), relicSources);
        EXPECT_EQ(core->isVisible(), !relicSources);
        relic->hidePopup();
        core->hidePopup();
        row->release();
    }
    // Still the one call made by hand: none of the taps ran the callback.
    EXPECT_EQ(leaves, 1);
}

// Shows the type cell for two group types and two plain ones, and checks the slot icon, its scale
// and the title beside it.
TEST_F(LackOfPopupsTest, TheTypeCellShowsTheSlotIconOfItsCraftingType) {
    openScene();
    auto* materials = hud<LackOfMaterialsPopup>("LackOfMaterialsPopup");
    ASSERT_NE(materials, nullptr);
    InfoEquip* product = addProduct(1);
    // The group types show their first slot; any other type is a slot of its own.
    const std::vector<std::pair<int, int>> cases = {{102, 1}, {103, 6}, {3, 3}, {13, 13}};
    for (const auto& [type, slot] : cases) {
        SCOPED_TRACE(type);
        auto* row = new InfoMaking();
        row->setResultIdx(1101);
        row->setMaterialType(2, type);
        materials->showPopup("COMMON_2846", false, false, true, row, product, leave());
        ASSERT_EQ(materials->getShownCells().size(), 1u);
        auto* cell = dynamic_cast<CellNeedMaterial_EquipmentType*>(materials->getShownCells().at(0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getEquipmentType(), type);
        EXPECT_EQ(cell->getIcon()->getFileName(), GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(slot)));
        EXPECT_FLOAT_EQ(cell->getIcon()->getScale(), 1.26f);
        // The title starts at the right edge of the scaled icon. The bounding box takes the scale
        // in, so a 100 wide picture counts as 126.
        EXPECT_FLOAT_EQ(cell->getTitle()->getPositionX(), cell->getIcon()->getBoundingBox().getMaxX());
        materials->hidePopup();
        row->release();
    }
}

// Shows the popup as relic, plain and relic again, so that a flag left on a reused cell from the
// showing before would be noticed in both directions.
TEST_F(LackOfPopupsTest, TheGoldPopupListsEveryOpenSourceWithItsRelicFlag) {
    openScene();
    auto* gold = hud<LackOfGoldPopup>("LackOfGoldPopup");
    ASSERT_NE(gold, nullptr);
    for (const bool relic : {true, false, true}) {
        SCOPED_TRACE(relic);
        gold->showPopup(relic, leave());
        EXPECT_EQ(shownClasses(gold),
                  (std::vector<std::string>{"CellNeedMaterial_FieldHunting", "CellNeedMaterial_NormalQuest",
                                            "CellNeedMaterial_GenomeTower", "CellNeedMaterial_FreeGold"}));
        for (CellNeedMaterial* cell : gold->getShownCells()) {
            // Every gold source has to be a cell that carries the relic flag; the cast fails for
            // one that isn't.
            auto* flagged = dynamic_cast<CellNeedMaterialRelic*>(cell);
            ASSERT_NE(flagged, nullptr);
            EXPECT_EQ(flagged->getRelic(), relic) << cell->getTypeName();
        }
        // Four cells give 760 + 420 = 1180, the same formula as for the material list.
        EXPECT_FLOAT_EQ(gold->getBackground()->getContentSize().height, 4 * 190.0f + 420.0f);
        gold->hidePopup();
    }
}

// Goes through the buttons' click listeners instead of onClick_GoTo, because the tap sound belongs
// to the button. A core of kind 1 leads to the core popup, whose close button must hide it without
// that sound.
TEST_F(LackOfPopupsTest, TheGoButtonClicksAndTheCloseButtonStaysQuiet) {
    openScene();
    auto* list = hud<LackOfMaterialListPopup>("LackOfMaterialListPopup");
    auto* core = hud<LackOfCorePopup>("LackOfCorePopup");
    ASSERT_TRUE(list && core);
    list->showPopup("COMMON_2734", true, false, false, recipeWithCore(1), nullptr, leave());
    ASSERT_EQ(list->getShownCells().size(), 1u);
    TextButton* go = list->getShownCells().at(0)->getGoButton();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [go] { go->runClickListener(); }));
    EXPECT_FALSE(list->isVisible());
    ASSERT_TRUE(core->isVisible());
    EXPECT_FALSE(support::playsSound("sound/ui/ui_button.mp3", [core] { core->getCloseButton()->runClickListener(); }));
    EXPECT_FALSE(core->isVisible());
}

// Checks where the field hunting cell sends the player, once with fields to choose from and once
// with none that qualifies. In both rounds the tap closes the popup and the menu, is logged and
// runs the callback.
TEST_F(LackOfPopupsTest, FieldHuntingWalksToTheFirstClearedFieldOfTheHighestLevel) {
    for (const bool anyCleared : {true, false}) {
        SCOPED_TRACE(anyCleared);
        // Emptied first, or the fields of the first round would still be there to walk to in the
        // second.
        GameManager::getInstance().world().worldMap.clear();
        if (anyCleared) {
            addField(2, 30, 3, 4);
            // Two fields share the top level 45 among those of state 2, and the first, at (10,
            // 11), wins. The level 60 field is of state 1 and so is passed over.
            addField(2, 45, 10, 11);
            addField(2, 45, 12, 13);
            addField(1, 60, 20, 21);
        } else {
            // The one field of state 2 has level 0, which doesn't qualify, so the position has to
            // stay as it is.
            addField(2, 0, 3, 4);
            addField(1, 60, 20, 21);
        }
        openScene();
        UserInfo& user = UserInfo::getInstance();
        // The start (30, 30) is none of the fields, so an unchanged position can't be mistaken for
        // a walk.
        user.fieldX = 30;
        user.fieldY = 30;
        auto* gold = hud<LackOfGoldPopup>("LackOfGoldPopup");
        ASSERT_NE(gold, nullptr);
        gold->showPopup(false, leave());
        ASSERT_EQ(shownClasses(gold).front(), "CellNeedMaterial_FieldHunting");
        // A menu is drawn beforehand so that the tap has one to close; currentMenu falling back to
        // 0 shows that it did.
        GameSceneUI::getInstance()->currentMenu = static_cast<int>(E_MENU::CRAFTING);
        GameSceneUI::getInstance()->drawMenuLayer();
        ASSERT_TRUE(GameSceneUI::getInstance()->isMenuLayer());
        gold->getShownCells().at(0)->onClick_GoTo(nullptr);
        EXPECT_FALSE(gold->isVisible());
        EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, 0);
        EXPECT_EQ(events(), (std::vector<std::string>{"m_glack_field1"}));
        EXPECT_EQ(leaves, 1);
        if (anyCleared) {
            EXPECT_EQ(user.fieldX, 10);
            EXPECT_EQ(user.fieldY, 11);
            // From (30, 30) to (10, 11) both coordinates fall, which gives direction 4.
            EXPECT_EQ(user.getLocalMoveDirection(), 4);
        } else {
            EXPECT_EQ(user.fieldX, 30);
            EXPECT_EQ(user.fieldY, 30);
        }
        platform::AttributionKit::getInstance().reset();
        leaves = 0;
    }
}

// Lists a source while it is open, closes its lock and then taps it. The cell must read the lock
// again at the tap: it toasts the lock's message and leaves popup, menu and callback alone.
TEST_F(LackOfPopupsTest, AClosedSourceOnlyToastsAndLogs) {
    struct Case {
        const char* slot;
        const char* cell;
        int lock;
        std::vector<std::string> events;
    };
    // The dungeon and the two shops count the tap even when their content is closed.
    const std::vector<Case> cases = {
        {"LackOfCorePopup", "CellNeedMaterial_Dungeon", 3, {"m_jlack_dungeon"}},
        {"LackOfCorePopup", "CellNeedMaterial_IntergrateShop", 49, {"m_jlack_shop"}},
        {"LackOfCorePopup", "CellNeedMaterial_MultiShop", 54, {"m_jlack_dragon"}},
        {"LackOfGoldPopup", "CellNeedMaterial_NormalQuest", 4, {}},
        {"LackOfGoldPopup", "CellNeedMaterial_GenomeTower", 5, {}},
        {"LackOfGoldPopup", "CellNeedMaterial_FreeGold", 46, {}},
        {"LackOfRelicPopup", "CellNeedMaterial_DefenseDungeon", 10, {}},
    };
    openScene();
    GameSceneUI* hudLayer = GameSceneUI::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // All locks are open while listing, or the cell under test might be missing from the
        // popup.
        for (int lock : {3, 4, 5, 10, 16, 28, 46, 49, 54}) openLock(lock);
        auto* popup = hud<LackOfPopupBase>(c.slot);
        ASSERT_NE(popup, nullptr);
        // The gold popup needs the relic flag for its showing, so it gets a call of its own; the
        // others are shown through the base.
        if (auto* gold = dynamic_cast<LackOfGoldPopup*>(popup)) {
            gold->showPopup(false, leave());
        } else {
            popup->showPopup(leave());
        }
        CellNeedMaterial* cell = nullptr;
        for (CellNeedMaterial* shown : popup->getShownCells()) {
            // Wrapping the name in a std::string compares the text; two character pointers would
            // compare addresses.
            if (std::string(shown->getTypeName()) == c.cell) cell = shown;
        }
        ASSERT_NE(cell, nullptr);
        hudLayer->currentMenu = static_cast<int>(E_MENU::CRAFTING);
        hudLayer->drawMenuLayer();
        // Reset after the menu is drawn, so the expected events are those of the tap alone.
        platform::AttributionKit::getInstance().reset();
        leaves = 0;
        // The lock closes after the listing, as a level change would.
        closeLock(c.lock);
        cell->onClick_GoTo(nullptr);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(toastText(), ContentLocks::GetContentLockMsgIdx(c.lock));
        // Guards the comparison above, which would also hold if toast and lock message were both
        // empty.
        EXPECT_FALSE(toastText().empty());
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(leaves, 0);
        EXPECT_EQ(hudLayer->currentMenu, static_cast<int>(E_MENU::CRAFTING));
        popup->hidePopup();
    }
}

// Follows the parts cell into the inventory. Unlike the core and gold cells it leaves at once: the
// callback runs, the menu changes and the type filter is already ticked for the wanted kinds.
TEST_F(LackOfPopupsTest, ThePartsCellOpensTheInventoryInItsConversionMode) {
    struct Case {
        int kind;
        const char* icon;
        std::vector<int> convertedKinds;
        const char* event;
    };
    // Relic equipment (kinds 5 and 6) wants relic parts, any other kind the parts of kinds 1 to 4.
    const std::vector<Case> cases = {
        {6, "res/icon/item/item_502.png", {5, 6}, "m_mlack_part2"},
        {1, "res/icon/item/item_501.png", {1, 2, 3, 4}, "m_mlack_part1"},
    };
    openScene();
    auto* list = hud<LackOfMaterialListPopup>("LackOfMaterialListPopup");
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        platform::AttributionKit::getInstance().reset();
        leaves = 0;
        // Hides the inventory of the round before, so its being visible afterwards is owed to this
        // tap.
        GameSceneUI::getInstance()->hideMenuLayer();
        // Gives 1106 for kind 6 and 1101 for kind 1, so the rounds don't share a product record.
        InfoEquip* product = addProduct(c.kind, 1100 + c.kind);
        // No recipe is passed, so the icon and the converted kinds can only come from the product.
        list->showPopup("COMMON_2734", false, true, false, nullptr, product, leave());
        ASSERT_EQ(list->getShownCells().size(), 1u);
        CellNeedMaterial* parts = list->getShownCells().at(0);
        EXPECT_EQ(parts->getIcon()->getFileName(), c.icon);
        parts->onClick_GoTo(nullptr);
        EXPECT_EQ(leaves, 1);
        EXPECT_FALSE(list->isVisible());
        auto* inventory = dynamic_cast<LayerInven*>(
            GameSceneUI::getInstance()->getMenuLayer(static_cast<int>(E_MENU::INVENTORY)));
        ASSERT_NE(inventory, nullptr);
        EXPECT_TRUE(inventory->isVisible());
        EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, static_cast<int>(E_MENU::INVENTORY));
        EXPECT_EQ(inventory->getConversionMode(), LayerInven::MODE_COMPONENT);
        EXPECT_TRUE(inventory->getOutsideConversion());
        FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventorySlot);
        ASSERT_NE(filter, nullptr);
        std::vector<int> kinds;
        for (const FilterData& row : filter->getTypeView()->getCheckedDatas()) kinds.push_back(row.value);
        EXPECT_EQ(kinds, c.convertedKinds);
        EXPECT_EQ(events(), (std::vector<std::string>{c.event}));
    }
}

// Opens the item view from the box cell with and without a row for item 31002 and reads from the
// scroll offset whether the view moved to it.
TEST_F(LackOfPopupsTest, TheEquipmentBoxCellScrollsTheItemBoxViewToItsRowWhenThereIsOne) {
    for (const bool boxRow : {true, false}) {
        SCOPED_TRACE(boxRow);
        // Rebuilding the tables drops the last round's rows, so the locks are set again before the
        // popup is shown.
        GameManager::InitAllData();
        for (int lock : {3, 4, 5, 10, 16, 28, 46, 49, 54}) setLock(lock, true);
        for (int lock = 33; lock <= 38; ++lock) setLock(lock, true);
        // Rows enough to scroll, the box last.
        for (int item = 9101; item <= 9106; ++item) {
            addItem(item);
            addMaking(1, item, 1, 100, 1);
        }
        if (boxRow) {
            addItem(31002);
            addMaking(1, 31002, 1, 100, 1);
        }
        LackOfCorePopup* core = shownCorePopup();
        ASSERT_NE(core, nullptr);
        ASSERT_EQ(shownClasses(core).back(), "CellNeedMaterial_EquipmentBox");
        core->getShownCells().back()->onClick_GoTo(nullptr);
        LayerMaking* crafting = LayerMaking::fromHud();
        ASSERT_NE(crafting, nullptr);
        LayerMakingItem* view = crafting->getItemView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        // Six rows are there in both rounds, so the view has somewhere to scroll and an unmoved
        // offset means that no row was looked up.
        ASSERT_GE(view->getShownCount(), 6u);
        // The smallest container offset is the position in which the list shows its top, where it
        // stays when there is no box row.
        const platform::Vec2 top = view->getScrollView()->getMinContainerOffset();
        EXPECT_EQ(view->getScrollView()->getContentOffset() != top, boxRow);
    }
}

// Checks the route alone, without adding item rows: the popup hides, the callback runs once, the
// crafting menu opens on its item view and one event is logged.
TEST_F(LackOfPopupsTest, TheBoxCellsOpenTheItemBoxView) {
    LackOfCorePopup* core = shownCorePopup();
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(shownClasses(core).back(), "CellNeedMaterial_EquipmentBox");
    core->getShownCells().back()->onClick_GoTo(nullptr);
    EXPECT_FALSE(core->isVisible());
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, static_cast<int>(E_MENU::CRAFTING));
    LayerMaking* crafting = LayerMaking::fromHud();
    ASSERT_NE(crafting, nullptr);
    EXPECT_TRUE(crafting->isVisible());
    ASSERT_NE(crafting->getItemView(), nullptr);
    EXPECT_TRUE(crafting->getItemView()->isVisible());
    EXPECT_EQ(events(), (std::vector<std::string>{"m_jlack_equipchest"}));
}

}  // namespace
