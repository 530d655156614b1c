/*
 * Exercises the inventory layer through its tabs, conversion modes, count label, alarm dots and
 * popups, reading the results back from the nodes the layer exposes. The inputs live in shared
 * state: the UserInfo and GameManager singletons, the settings, the content lock list and the item
 * rows, so a test fills these in first and then builds the layer or redraws it. Fixture helpers
 * such as own, holdItem, makeLayer, pressTab and enterMode do the setup and drive the layer. A
 * change of tab made directly is followed by drawTapInfo before the nodes are checked, and a mode
 * is entered after that redraw, because redrawing ends a mode.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "features/equipment/filter_view.h"
#include "features/inventory/auto_conversion_popup.h"
#include "features/inventory/inventory_fixture.h"
#include "platform/scene/sprite.h"
#include "scene/menu/e_menu.h"
#include "support/frame_stepper.h"
#include "support/language_texts.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using inventory_test::InventoryTest;
using LayerInvenTabsTest = InventoryTest;

// The colours of the count label's letters, one per letter.
std::vector<platform::Color3B> letterColours(ZubNode::ZubLabel* label) {
    std::vector<platform::Color3B> colours;
    for (int i = 0; i < static_cast<int>(label->getString().size()); ++i) {
        const platform::Sprite* letter = label->getLetter(i);
        // A character without a letter sprite still gets an entry, black, so index i in the result
        // matches character i of the string.
        colours.push_back(letter ? letter->getColor() : platform::Color3B::BLACK);
    }
    return colours;
}

TEST_F(LayerInvenTabsTest, CountLabelColoursTheHeldCountAndTheAdButtonShowsOnlyOnTheFourthTabBelowTheLimit) {
    for (int i = 0; i < 12; ++i) own(3);
    // The thirteenth piece goes to storage and must not be counted: thirteen are owned, yet the
    // label reads 12. The maximum beside it is base plus extra, 10 + 2 = 12.
    own(3)->setStorage(true);
    UserInfo& user = UserInfo::getInstance();
    user.inventoryBase = 10;
    user.inventoryExtra = 2;
    GameManager::SetSettingValue(E_SETTING::ADS_INVENTORY_MAXIMUM, 50.0f);
    makeLayer();
    ZubNode::ZubLabel* count = layer->getNodes().countLabel;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "12 / 12");
    const platform::Color3B yellow(246, 206, 44);
    const std::vector<platform::Color3B> colours = letterColours(count);
    // An assertion and not an expectation, since the lines below index into the vector. "12 / 12"
    // is seven characters, spaces included.
    ASSERT_EQ(colours.size(), 7u);
    EXPECT_EQ(colours[0], yellow);
    EXPECT_EQ(colours[1], yellow);
    // Characters 0 and 1 are the held count; from index 2 on come the separator and the maximum,
    // which must keep another colour even though the maximum has the same digits.
    for (std::size_t i = 2; i < colours.size(); ++i) EXPECT_NE(colours[i], yellow) << i;

    // Tab indices start at 0, so 3 is the fourth tab. The limit is 50: an extra of 40 shows the
    // button there and an extra of exactly 50 hides it, while tabs 0 to 2 hide it even at 40.
    const struct {
        int tab;
        int extra;
        bool shown;
    } cases[] = {{3, 40, true}, {3, 50, false}, {0, 40, false}, {1, 40, false}, {2, 40, false}};
    for (const auto& c : cases) {
        user.inventoryExtra = c.extra;
        layer->setCurrentTab(c.tab);
        layer->drawTapInfo();
        EXPECT_EQ(layer->getNodes().adButton->isVisible(), c.shown) << c.tab << " " << c.extra;
    }
}

TEST_F(LayerInvenTabsTest, StartingTabFollowsTheMainQuestAgainstTheSetting) {
    // The comparison is strict: with the setting at 30, quest 31 starts on TAB_ITEM2 while quest
    // 30 still starts on TAB_EQUIP.
    GameManager::SetSettingValue(E_SETTING::INVEN_EQ, 30.0f);
    for (const auto& [quest, tab] : {std::pair{31, LayerInven::TAB_ITEM2}, std::pair{30, LayerInven::TAB_EQUIP}}) {
        // The quest has to be set before makeLayer, because the starting tab is checked on the
        // fresh layer with no tab selected by the test. Each pass therefore builds its own layer
        // and detaches it at the end.
        UserInfo::getInstance().mainQuestIdx = quest;
        LayerInven* made = makeLayer();
        EXPECT_EQ(made->getCurrentTab(), tab) << quest;
        EXPECT_TRUE(made->getNodes().tabNodes[static_cast<std::size_t>(tab)]->isVisible());
        EXPECT_EQ(made->getNodes().tabLabels[static_cast<std::size_t>(tab)]->getColor(), platform::Color3B(247, 245, 235));
        made->removeFromParent();
    }
}

TEST_F(LayerInvenTabsTest, PressingTheCurrentTabDoesNothingAndAnotherPlaysTwiceAndEndsBrowsing) {
    own(3);
    makeLayer();
    // A mode is entered first so that both outcomes can be seen: pressing the current tab must
    // leave it running, and pressing another tab must end it.
    layer->onClick_ConvertToComponentMode(nullptr);
    ASSERT_EQ(layer->getConversionMode(), LayerInven::MODE_COMPONENT);
    // The result is dropped on purpose: the call clears what was played so far, so that the counts
    // of 0 and 2 below belong to the tab presses alone.
    soundsPlayed();

    pressTab(LayerInven::TAB_EQUIP);
    EXPECT_EQ(soundsPlayed(), 0);
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_COMPONENT);

    pressTab(LayerInven::TAB_ITEM);
    EXPECT_EQ(soundsPlayed(), 2);
    EXPECT_EQ(layer->getCurrentTab(), LayerInven::TAB_ITEM);
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
    EXPECT_FALSE(layer->getNodes().tabNodes[LayerInven::TAB_EQUIP]->isVisible());
    EXPECT_TRUE(layer->getNodes().tabNodes[LayerInven::TAB_ITEM]->isVisible());
    EXPECT_FALSE(layer->getNodes().cancelButton->isVisible());
}

TEST_F(LayerInvenTabsTest, BottomBarShowsEachModesButtons) {
    makeLayer();
    const LayerInven::Nodes& n = layer->getNodes();
    // One row of the table: after selecting the tab and entering the mode, the nodes in shown must
    // be visible and those in hidden must not. Nodes in neither list are not checked for that row.
    struct Case {
        int tab;
        int mode;
        std::vector<platform::Node*> shown;
        std::vector<platform::Node*> hidden;
    };
    // The node pointers are copied out of the layer here, so the same layer has to stay alive for
    // the whole loop; the rows switch its tab and mode instead of building a new one.
    const std::vector<Case> cases = {
        {LayerInven::TAB_EQUIP, LayerInven::MODE_NONE,
         {n.pieceModeButton, n.componentModeButton, n.trMatModeButton, n.autoConversionButton, n.countBox, n.plusButton},
         {n.cancelButton, n.feedPanel, n.pricePanel, n.selectAllButton}},
        {LayerInven::TAB_ITEM, LayerInven::MODE_NONE,
         {n.componentModeButton, n.autoConversionButton},
         {n.pieceModeButton, n.trMatModeButton, n.cancelButton}},
        {LayerInven::TAB_EQUIP, LayerInven::MODE_PIECE,
         {n.cancelButton, n.convertPieceButton, n.pieceCoreBoxes[0]},
         {n.feedPanel, n.pricePanel, n.countBox, n.pieceModeButton}},
        {LayerInven::TAB_EQUIP, LayerInven::MODE_COMPONENT,
         {n.cancelButton, n.convertComponentButton, n.feedPanel, n.feedPartsGroup, n.componentCoreBoxes[2]},
         {n.feedTrMatGroup, n.pricePanel}},
        {LayerInven::TAB_ITEM, LayerInven::MODE_COMPONENT,
         {n.cancelButton, n.convertComponentButton, n.feedPanel},
         {n.componentCoreBoxes[0]}},
        {LayerInven::TAB_EQUIP, LayerInven::MODE_TR_MAT,
         {n.cancelButton, n.convertTrMatButton, n.feedPanel, n.feedTrMatGroup},
         {n.feedPartsGroup, n.componentCoreBoxes[0]}},
    };
    int row = 0;
    for (const auto& c : cases) {
        layer->setCurrentTab(c.tab);
        // The redraw comes before enterMode. It ends whatever mode the previous row left, so the
        // other order would lose the mode under test.
        layer->drawTapInfo();
        enterMode(c.mode);
        for (platform::Node* node : c.shown) EXPECT_TRUE(node->isVisible()) << "row " << row;
        for (platform::Node* node : c.hidden) EXPECT_FALSE(node->isVisible()) << "row " << row;
        // The grade buttons never show.
        for (auto* button : n.gradeButtons) EXPECT_FALSE(button->isVisible()) << "row " << row;
        ++row;
    }

    // The mode buttons stand in a row leftwards of the auto-conversion button, 10 apart; on tab 1
    // the components-mode button takes the pieces-mode button's place and gives it back on tab 0.
    const float autoX = layer->getContentSize().width / 2.0f + 310.0f;
    // 154 * 0.775 is 119.35, and the gap of 10 makes a step of 129.35. On tab 0 the three mode
    // buttons therefore stand 129.35, 258.7 and 388.05 to the left of autoX.
    const float step = 154.0f * 0.775f + 10.0f;
    const struct {
        int tab;
        std::vector<std::pair<platform::Node*, float>> placed;
    } rows[] = {
        {LayerInven::TAB_ITEM, {{n.componentModeButton, autoX - step}}},
        {LayerInven::TAB_EQUIP,
         {{n.pieceModeButton, autoX - step}, {n.componentModeButton, autoX - 2 * step}, {n.trMatModeButton, autoX - 3 * step}}},
    };
    // The item tab runs first, so the equipment row that follows also proves that the buttons
    // return to their places after having been moved. The small tolerance absorbs float rounding
    // in the multiplied steps.
    for (const auto& r : rows) {
        layer->setCurrentTab(r.tab);
        layer->drawTapInfo();
        EXPECT_FLOAT_EQ(n.autoConversionButton->getPositionX(), autoX) << "tab " << r.tab;
        for (const auto& [button, x] : r.placed) EXPECT_NEAR(button->getPositionX(), x, 1e-3f) << "tab " << r.tab;
    }
}

TEST_F(LayerInvenTabsTest, LabelsAlignAsDrawnAndTheAutoConversionButtonGreysWhileItsContentIsLocked) {
    makeLayer();
    const LayerInven::Nodes& n = layer->getNodes();
    const struct {
        const char* what;
        ZubNode::ZubLabel* label;
        platform::TextHAlignment alignment;
    } labels[] = {
        {"price", n.priceLabel, platform::TextHAlignment::RIGHT},
        {"parts count", n.feedPartsLabels[0], platform::TextHAlignment::RIGHT},
        {"relic parts count", n.feedPartsLabels[1], platform::TextHAlignment::RIGHT},
        {"first transfer count", n.feedTrMatLabels[0], platform::TextHAlignment::CENTER},
        {"last transfer count", n.feedTrMatLabels[LayerInven::kTrMatSlots - 1], platform::TextHAlignment::CENTER},
        {"empty list", n.emptyLabel, platform::TextHAlignment::CENTER},
    };
    for (const auto& row : labels) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.label, nullptr);
        EXPECT_EQ(row.label->getHorizontalAlignment(), row.alignment);
    }
    // An anchor of (1, 0.5) puts the middle of the label's right edge on its position, so a longer
    // number grows leftwards and the right edge stays put.
    EXPECT_EQ(n.priceLabel->getAnchorPoint(), platform::Vec2(1.0f, 0.5f));
    EXPECT_EQ(n.feedPartsLabels[0]->getAnchorPoint(), platform::Vec2(1.0f, 0.5f));

    // Content 21 closed: the button is the common grey and shows no dot.
    EXPECT_EQ(n.autoConversionButton->getColor(), platform::Color3B::GRAY);
    EXPECT_FALSE(n.autoConversionAlarm->isVisible());
    auto* lock = new InfoContentLock();
    lock->setIdx(21);
    lock->setUnlock_type(InfoContentLock::kAccountLevel);
    // With a threshold of 0 the account level condition is met, so adopting this row opens content
    // 21 and the next redraw can show the button in white.
    lock->setUnlock_idx(0);
    GameManager::getInstance().guide().contentLockList.adopt(lock);
    // The auto-conversion flag is global and outlives this test, so its value is kept here and put
    // back at the end.
    const bool wasOn = GameManager::IsAutoConversion();
    GameManager::SetAutoConversion(false);
    layer->drawTapInfo();
    EXPECT_EQ(n.autoConversionButton->getColor(), platform::Color3B::WHITE);
    EXPECT_TRUE(n.autoConversionAlarm->isVisible());
    // Once the player has turned it on, the dot goes.
    GameManager::SetAutoConversion(true);
    layer->drawTapInfo();
    EXPECT_EQ(n.autoConversionButton->getColor(), platform::Color3B::WHITE);
    EXPECT_FALSE(n.autoConversionAlarm->isVisible());
    GameManager::SetAutoConversion(wasOn);
}

TEST_F(LayerInvenTabsTest, RedDotsLightForANewUsableItemAndNeverForABoxAboveTheAccountLevel) {
    // The level the box rows are measured against. It is set once, ahead of the loop, and the
    // later cases rely on it still being 10: a box of level 20 stays dark and one of exactly 10
    // lights.
    UserInfo::getInstance().setAccountLevel(10);
    const struct {
        int invenType;
        int type;
        int index;
        int held;
        bool isNew;
        int level;
        bool lit;
    } cases[] = {
        {2, 4, 700, 0, true, 0, true},        // new of inventory type 2 and type 4, even unheld
        {0, 4, 701, 5, true, 0, false},       // new of another inventory type
        {2, 3, 36002, 1, true, 0, false},     // new: the box test does not apply
        {2, 3, 36003, 1, false, 20, false},   // a box above the account level
        {2, 3, 36004, 1, false, 10, true},    // a box the player may open
        {2, 3, 36005, 0, false, 1, false},    // a box not held
    };
    for (const auto& c : cases) {
        GameManager::InitAllData();
        // The two settings bound the box indices, 36001 to 36010. The rows from 36002 to 36005
        // fall inside the range, while 700 and 701 lie outside it.
        GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, 36001.0f);
        GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX, 36010.0f);
        loadItemRow(c.index, c.invenType, c.type, false, 0, c.level);
        // The item entry is created even for a held count of 0, which lets the first case flag an
        // item as new although none is held.
        holdItem(c.index, static_cast<std::uint32_t>(c.held))->setNew(c.isNew);
        LayerInven* made = makeLayer();
        // The bottom dot is first set to the opposite of the expected state. Otherwise a dot that
        // already happened to be right would pass even if setLayerInvenAlarms never wrote it.
        GameSceneUI::getInstance()->setBottomAlarm(3, !c.lit);
        made->setLayerInvenAlarms();
        EXPECT_EQ(made->getNodes().tabAlarms[LayerInven::TAB_ITEM2]->isVisible(), c.lit) << c.index;
        EXPECT_EQ(GameSceneUI::getInstance()->getBottomAlarm(3), c.lit) << c.index;
        made->removeFromParent();
    }
}

TEST_F(LayerInvenTabsTest, TheHudsSecondRefreshesItsInventoryTabsDotsOutsideTheOffice) {
    loadItemRow(700, 2, 4);
    InfoItem* item = holdItem(700, 1);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // This is the HUD's own inventory layer, not one built by makeLayer, because the test follows
    // the refresh that the HUD itself drives. The cast gives null if the menu holds another type,
    // which the assertion catches.
    auto* inventory = dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY)));
    ASSERT_NE(inventory, nullptr);
    const platform::Sprite* tabDot = inventory->getNodes().tabAlarms[LayerInven::TAB_ITEM2];
    ASSERT_NE(tabDot, nullptr);
    // The steps depend on their order, as each starts from the dots the previous one left. In the
    // second the item is no longer new, yet the dots stay lit because field 9 skips the refresh;
    // the third clears them in field 1.
    const struct {
        const char* name;
        int field;
        bool isNew;
        bool lit;
    } steps[] = {
        {"a new item lights both", 1, true, true},
        {"the office field keeps them as they were", 9, false, true},
        {"back in the field the next second clears them", 1, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        GameScene::getInstance()->setCurrentFieldType(step.field);
        item->setNew(step.isNew);
        // Nothing calls the alarm update directly; advancing a full second lets the periodic
        // refresh run after the field and the flag have been changed.
        support::stepFor(1.0f);
        EXPECT_EQ(hud->getBottomAlarm(3), step.lit);
        EXPECT_EQ(tabDot->isVisible(), step.lit);
    }
}

TEST_F(LayerInvenTabsTest, ConvertModeFromAnotherScreenNarrowsTheFilterUntilTheTabHides) {
    makeLayer();
    FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventorySlot);
    ASSERT_NE(filter, nullptr);
    // Collects the values of the checked rows in view order. A null view gives an empty list.
    const auto checkedValues = [](const FilterView* view) {
        std::vector<int> values;
        if (view)
            for (const FilterData& row : view->getCheckedDatas()) values.push_back(row.value);
        return values;
    };
    // The player's own choice, made before the sections exist.
    filter->showPopup();
    filter->hidePopup();
    std::vector<FilterData> grades = filter->getGradeView()->getAllDatas();
    grades[4].checked = true;
    // getAllDatas was copied into a local vector, so the tick takes effect only once the list is
    // written back. Row 4 carries the value 5, which is what the restored filter is compared with
    // further down.
    filter->getGradeView()->setAllDatas(grades);
    // Starting on the item tab makes the switch to the equipment tab observable when the convert
    // mode is requested.
    layer->setCurrentTab(LayerInven::TAB_ITEM);
    layer->showEquipmentConvertMode(LayerInven::CONVERT_RELIC);
    EXPECT_EQ(layer->getCurrentTab(), LayerInven::TAB_EQUIP);
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_COMPONENT);
    EXPECT_TRUE(layer->getOutsideConversion());
    // While the outside conversion lasts, the relic request replaces the player's filter: types 5
    // and 6 are checked and the grade choice is set aside. Hiding the layer reverses both.
    EXPECT_EQ(checkedValues(filter->getTypeView()), (std::vector<int>{5, 6}));
    EXPECT_TRUE(checkedValues(filter->getGradeView()).empty());
    layer->hideMenuLayer();
    EXPECT_FALSE(layer->getOutsideConversion());
    EXPECT_EQ(checkedValues(filter->getGradeView()), (std::vector<int>{5}));
    EXPECT_TRUE(checkedValues(filter->getTypeView()).empty());
    EXPECT_FALSE(layer->getNodes().cancelButton->isVisible());
    // The filter popup is shared by slot and not owned by the layer, so the restored grade choice
    // is cleared here to keep it from reaching later tests.
    filter->clearFilter();
}

TEST_F(LayerInvenTabsTest, TheAutoConversionButtonOpensItsSettingsOnlyWhileItsContentIsOpen) {
    // Works on a copy of the current texts with one entry replaced, so the other labels keep their
    // wording. The %d is filled with the lock's level, giving "from level 5".
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1992"] = "from level %d";
    Language::SetTextTable(0, texts);
    auto* lock = new InfoContentLock();
    lock->setIdx(21);
    lock->setUnlock_type(InfoContentLock::kAccountLevel);
    lock->setUnlock_idx(5);
    GameManager::getInstance().guide().contentLockList.adopt(lock);
    // Whatever level a case before left, this one starts below the lock's.
    UserInfo::getInstance().setAccountLevel(1);
    AutoConversionPopup* settings = AutoConversionPopup::shared();
    ASSERT_NE(settings, nullptr);
    // Both conditions are needed for the popup to count as open: a visible node parked at the
    // hidden z-order is still closed.
    const auto shown = [settings] {
        return settings->isVisible() && settings->getLocalZOrder() != PopupBase::kHiddenZOrder;
    };
    makeLayer();

    // Below level 5 the lock's message answers and nothing opens.
    layer->onClick_AutoConversion(nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"from level 5"});
    EXPECT_FALSE(shown());

    // Open, the settings show; closing them redraws the tab, which ends a mode.
    UserInfo::getInstance().setAccountLevel(5);
    // The mode is entered before the click to separate the two effects: opening the settings
    // leaves MODE_PIECE alone, and it is hidePopup that brings the layer back to MODE_NONE.
    enterMode(LayerInven::MODE_PIECE);
    layer->onClick_AutoConversion(nullptr);
    ASSERT_TRUE(shown());
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_PIECE);
    settings->hidePopup();
    EXPECT_EQ(layer->getConversionMode(), LayerInven::MODE_NONE);
}

}  // namespace
