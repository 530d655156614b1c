/*
 * Exercises the shared selection popup that lays out rewards as cells, fed in turn from the
 * selection box, minimap and pub tables. The fixture and the tests fill those tables before the
 * scene opens; a test then asks the popup for one list, with or without a callback, and reads back
 * the cells left visible. The same popup object answers question after question, so much of the
 * checking is about what a new showing resets and what it keeps.
 */
#include "ui/popups/resource_select_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/pub/info_pub_equipment.h"
#include "data/pub/pub_tables.h"
#include "data/records/info_equip.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "ui/cell_item.h"
#include "ui/popups/item_action_fixture.h"
#include "ui/text_button.h"

namespace {

using item_action_test::ItemActionTest;

class ResourceSelectPopupTest : public ItemActionTest {
protected:
    // Seven equipment rows of selection box 33005.
    void SetUp() override {
        ItemActionTest::SetUp();
        for (int num = 1; num <= 7; ++num) {
            // The indexes run from 2001 to 2007, so box number 3 leads to equipment 2003, the
            // piece the pub test gives another grade.
            const int index = 2000 + num;
            auto* equip = new InfoEquip();
            equip->setIndex(index);
            // Deliberately not the grade 7 that the box test expects on its cells, so a cell that
            // merely passed on the record's own grade would fail there.
            equip->setGrade(1);
            tables().equipList.adopt(equip);
            auto* row = new InfoSummonProbability();
            row->setIdx(33005);
            row->setNum(num);
            row->setIType(5);
            row->setIIdx(index);
            row->setICount(1);
            GameManager::getInstance().summons().summonProbabilityList.adopt(row);
        }
    }
    // The popups of a kind the HUD lists and shows.
    static std::vector<PopupBase*> shownOnHud(const std::string& kind) {
        std::vector<PopupBase*> found;
        // The HUD's order is kept, because the last test takes the back of the result as the popup
        // opened most recently.
        for (PopupBase* listed : GameSceneUI::getInstance()->popupList)
            if (listed->isVisible() && kind == listed->getTypeName()) found.push_back(listed);
        return found;
    }
    // Sends a real touch through the scene instead of calling a handler. The centre is worked out
    // in the node's own space and then converted, so a 40 by 20 node is touched at its local (20,
    // 10). Down and up share one point, which makes it a tap and not a drag.
    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        const platform::Vec2 at = node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        down(at);
        up(at);
    }
    // The popup holds on to cells from earlier lists and hides them, so getCells() alone can be
    // longer than the current list. The result is a snapshot and has to be taken again after each
    // show call.
    static std::vector<CellItem*> shown(const ResourceSelectPopup& popup) {
        std::vector<CellItem*> cells;
        for (CellItem* cell : popup.getCells())
            if (cell->isVisible()) cells.push_back(cell);
        return cells;
    }
};

TEST_F(ResourceSelectPopupTest, ASelectionBoxListsItsRowsFiveARowAtTheBoxGrade) {
    openScene();
    ResourceSelectPopup* popup = ResourceSelectPopup::shared();
    ASSERT_NE(popup, nullptr);
    popup->showSummonPopup(33005, {});
    const std::vector<CellItem*> cells = shown(*popup);
    ASSERT_EQ(cells.size(), 7u);
    // Cell k must carry box number k + 1, which proves that the cells follow the order of the
    // rows: cell 0 is number 1 and cell 6 is number 7.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(cells[k]->getReward().boxIndex, 33005);
        EXPECT_EQ(cells[k]->getReward().boxNum, static_cast<int>(k) + 1);
        // Stops the test here on null, since the next line reads through the pointer.
        ASSERT_NE(cells[k]->getInfoEquip(), nullptr);
        EXPECT_EQ(cells[k]->getInfoEquip()->getGrade(), 7);
    }
    // Five in the first row, left to right; the sixth starts the next row in the left column.
    for (std::size_t k = 1; k < 5; ++k) {
        EXPECT_FLOAT_EQ(cells[k]->getPositionY(), cells[0]->getPositionY());
        EXPECT_GT(cells[k]->getPositionX(), cells[k - 1]->getPositionX());
    }
    EXPECT_FLOAT_EQ(cells[5]->getPositionX(), cells[0]->getPositionX());
    // World y grows upwards, so a smaller y means a lower row.
    EXPECT_LT(cells[5]->getPositionY(), cells[0]->getPositionY());
    // Index 6 falls in column 6 % 5 = 1, under the second cell of the first row.
    EXPECT_FLOAT_EQ(cells[6]->getPositionX(), cells[1]->getPositionX());
    // Cells stay centred: the middle column sits on the view's middle.
    EXPECT_NEAR(cells[2]->getPositionX(), popup->getScrollView()->getViewSize().width * 0.5f, 1.0f);

    // An empty list lays out nothing and keeps the cells made before hidden.
    popup->showSummonPopup(1, {});
    EXPECT_TRUE(shown(*popup).empty());
}

TEST_F(ResourceSelectPopupTest, ConfirmWaitsForASelectionThatTheInformationModeKeeps) {
    openScene();
    ResourceSelectPopup* popup = ResourceSelectPopup::shared();
    std::vector<CellItem*> chosen;
    bool visibleAtCall = false;
    popup->showSummonPopup(33005, [&](CellItem* cell) {
        chosen.push_back(cell);
        // Visibility is recorded inside the callback because it fixes the order: the caller is
        // answered first and the popup hides afterwards.
        visibleAtCall = popup->isVisible();
    });
    EXPECT_FALSE(popup->getConfirmButton()->isEnabled());
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // ignore a confirm without a selection.
    popup->onClick_Ok(nullptr);
    EXPECT_TRUE(chosen.empty());
    CellItem* second = shown(*popup)[1];
    // Two picks in a row show that the selection is single: the second must clear the mark on the
    // first.
    popup->onClick_CellSelect(shown(*popup)[0]);
    popup->onClick_CellSelect(second);
    EXPECT_FALSE(shown(*popup)[0]->getSelect());
    EXPECT_TRUE(second->getSelect());
    EXPECT_TRUE(popup->getConfirmButton()->isEnabled());

    // The same handler switches the mode on and, when called again below, off. The confirm button
    // gives way to the back button meanwhile, and the selection has to survive the round trip.
    popup->onClick_Info(nullptr);
    EXPECT_TRUE(popup->getInfoMode());
    EXPECT_FALSE(popup->getConfirmButton()->isVisible());
    EXPECT_TRUE(popup->getBackButton()->isVisible());
    popup->onClick_Info(nullptr);
    EXPECT_EQ(popup->getSelectedCell(), second);
    EXPECT_TRUE(popup->getConfirmButton()->isVisible());
    EXPECT_TRUE(popup->getConfirmButton()->isEnabled());

    popup->onClick_Ok(nullptr);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], second);
    EXPECT_TRUE(visibleAtCall);
    EXPECT_FALSE(popup->isVisible());

    // The next show starts without a selection.
    popup->showSummonPopup(33005, {});
    EXPECT_EQ(popup->getSelectedCell(), nullptr);
    EXPECT_FALSE(popup->getConfirmButton()->isEnabled());
}

TEST_F(ResourceSelectPopupTest, AHiddenListKeepsItsListAndCallbackForTheNextShowing) {
    // Closed and shown again without a new question, the list still answers the one who asked.
    openScene();
    ResourceSelectPopup* popup = ResourceSelectPopup::shared();
    std::vector<int> chosen;
    popup->showSummonPopup(33005, [&chosen](CellItem* cell) { chosen.push_back(cell->getReward().boxNum); });
    popup->hidePopup();
    popup->showPopup();
    ASSERT_EQ(shown(*popup).size(), 7u);
    // Position 2 is the row with box number 3, the value expected below. Exactly one entry also
    // shows that hiding the popup did not run the callback.
    popup->onClick_CellSelect(shown(*popup)[2]);
    popup->onClick_Ok(nullptr);
    EXPECT_EQ(chosen, std::vector<int>{3});
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ResourceSelectPopupTest, TheMinimapAndPubListsKeepTheirOwnRowsAndThePubExplainsItself) {
    // Starts from the texts already in place and adds two, so the other strings stay available
    // when the whole table is set again.
    Language::TextTable texts = testing_support::currentTexts();
    texts["str_pirupub_106"] = "Pub note";
    texts["common_1680"] = "Box note";
    Language::SetTextTable(0, texts);
    GameManager& data = GameManager::getInstance();
    struct TileRow {
        int idx, type, rewardType, rewardIdx, count;
    };
    // Only rows with type 0 belong to the minimap list, so 11 and 13 are expected and 12 is left
    // out.
    for (const TileRow& r : {TileRow{11, 0, 3, 1001, 5}, TileRow{12, 1, 3, 1002, 6}, TileRow{13, 0, 1, 2, 7}}) {
        auto* row = new InfoEventTileMapReward();
        row->setIdx(r.idx);
        row->setType(r.type);
        row->setRewardType(r.rewardType);
        row->setRewardIdx(r.rewardIdx);
        row->setRewardCount(r.count);
        data.events().tileMapRewardList.adopt(row);
    }
    // The pub list takes the grade from the equipment record, unlike the box, so one piece gets a
    // grade that stands out.
    tables().GetEquip(2003)->setGrade(4);
    // 9999 has no equipment record and must be dropped. The other two are out of numeric order to
    // show that the list keeps the table's order and does not sort.
    for (const int index : {2003, 9999, 2001}) {
        auto* row = new InfoPubEquipment();
        row->setIdx(index);
        row->setRewardType(5);
        row->setRewardIdx(index);
        row->setRewardCount(1);
        data.pub().pubEquipmentList.adopt(row);
    }
    openScene();
    ResourceSelectPopup* popup = ResourceSelectPopup::shared();
    ASSERT_NE(popup, nullptr);

    popup->showMinimapRewardPopup({});
    std::vector<CellItem*> cells = shown(*popup);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getReward().index, 1001);
    EXPECT_EQ(cells[0]->getReward().boxIndex, 11);
    // This 1 is the reward type of row 13, whose own type is 0; the two fields must not be mixed
    // up.
    EXPECT_EQ(cells[1]->getReward().type, 1);
    EXPECT_EQ(cells[1]->getReward().boxIndex, 13);
    EXPECT_FALSE(popup->getSubTextLabel()->isVisible());

    popup->showPubEquipmentPopup({});
    cells = shown(*popup);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->getReward().index, 2003);
    EXPECT_EQ(cells[0]->getReward().grade, 4);
    EXPECT_EQ(cells[1]->getReward().index, 2001);
    // The label is the same node across showings, so this one pointer serves for the checks after
    // each later show call.
    ZubNode::ZubLabel* note = popup->getSubTextLabel();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->getString(), "Pub note");
    EXPECT_EQ(note->getColor(), platform::Color3B(247, 245, 235));

    // A box shown next hides the note again, in its own words and colour.
    popup->showSummonPopup(33005, {});
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(note->getString(), "Box note");
    EXPECT_EQ(note->getColor(), platform::Color3B(169, 178, 193));
    popup->showPubEquipmentPopup({});
    EXPECT_TRUE(note->isVisible());
}

TEST_F(ResourceSelectPopupTest, TheInformationButtonsSoundAndTheirModeOpensEachCellsOwnInformation) {
    constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
    resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 660, 120);
    // A box with a single row that is not equipment. Its count of 500 is the mark by which the
    // opened popup's reward is recognised at the end.
    auto* goldRow = new InfoSummonProbability();
    goldRow->setIdx(33100);
    goldRow->setNum(1);
    goldRow->setIType(1);
    goldRow->setIIdx(1);
    goldRow->setICount(500);
    GameManager::getInstance().summons().summonProbabilityList.adopt(goldRow);
    openScene();
    ResourceSelectPopup* popup = ResourceSelectPopup::shared();
    ASSERT_NE(popup, nullptr);
    std::vector<CellItem*> chosen;
    popup->showSummonPopup(33005, [&chosen](CellItem* cell) { chosen.push_back(cell); });
    // Confirms that the sound has not been requested yet; otherwise the check after the tap would
    // prove nothing.
    ASSERT_FALSE(soundRequested(kButtonSound));

    tapNode(popup->getInfoButton());
    EXPECT_TRUE(popup->getInfoMode());
    EXPECT_TRUE(soundRequested(kButtonSound));
    ASSERT_TRUE(popup->getBackButton()->isVisible());
    // An equipment cell tapped in this mode opens the piece's compact view above the list.
    shown(*popup)[0]->onClick_ItemInfo(nullptr);
    EXPECT_EQ(shownOnHud("MiniEquipPopup").size(), 1u);
    // In information mode a tap on a cell must not count as a choice.
    EXPECT_EQ(popup->getSelectedCell(), nullptr);
    EXPECT_TRUE(popup->isVisible());
    // Walks a copy of the list, so hiding a popup may change the HUD's own list during the loop.
    for (PopupBase* opened : shownOnHud("MiniEquipPopup")) opened->hidePopup();
    // The cell's own tap sound lands on the next frame; let it land before listening again.
    platform::Director::getInstance()->step(0.0f);
    // Forgets the earlier request, so the check after the back button can only be met by a new
    // one.
    SoundManager::SoundUnload(kButtonSound);
    tapNode(popup->getBackButton());
    EXPECT_FALSE(popup->getInfoMode());
    EXPECT_TRUE(soundRequested(kButtonSound));
    EXPECT_TRUE(popup->getInfoButton()->isVisible());

    // Any other reward opens an information popup of its own, not the HUD's shared one.
    popup->showSummonPopup(33100, [&chosen](CellItem* cell) { chosen.push_back(cell); });
    tapNode(popup->getInfoButton());
    ASSERT_TRUE(popup->getInfoMode());
    // Compared as a difference, because the HUD may already be showing a popup of this kind.
    const std::size_t infoBefore = shownOnHud("ResourcePopup").size();
    shown(*popup)[0]->onClick_ItemInfo(nullptr);
    const std::vector<PopupBase*> infos = shownOnHud("ResourcePopup");
    // Has to stop the test on a mismatch, since back() on an empty vector is undefined.
    ASSERT_EQ(infos.size(), infoBefore + 1);
    EXPECT_NE(infos.back(), GameSceneUI::getInstance()->getPrebuilt(ResourcePopup::kName));
    EXPECT_TRUE(infos.back()->getRemove()) << "made for this one showing";
    EXPECT_EQ(dynamic_cast<ResourcePopup*>(infos.back())->getReward().count, 500);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(popup->isVisible());
}

}  // namespace
