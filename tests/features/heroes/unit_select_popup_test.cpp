/*
 * Drives the picker that the scene already holds through its modes. A test adds heroes or
 * creatures, opens one mode with a callback, taps cells through onClick_Select, and checks the
 * cells listed, the texts and what the callback is given. Some modes hand a cell over at the tap,
 * others at the confirm button, and counted ones only once the counts add up to the total asked
 * for. As one picker serves every opening, several tests also check that nothing from an earlier
 * opening remains.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/heroes/unit_select_popup.h"
#include "platform/scene/layer_color.h"
#include "platform/ui/scroll_view.h"
#include "ui/cell_unit.h"
#include "ui/popups/count_popup.h"
#include "unit_popup_fixture.h"

namespace {

// The HUD's picker over the player's heroes; each test adds its heroes before the first opening,
// which builds the cells.
class UnitSelectPopupTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        // Replaces the whole table with three formats, so a message shows its number: a cap of 2
        // reads "At most 2".
        Language::SetTextTable(0, {{"common_1483", "At most %d"}, {"common_32", "Left %d"}, {"common_154", "Missing %d"}});
        picker = dynamic_cast<UnitSelectPopup*>(GameSceneUI::getInstance()->getPopup(UnitSelectPopup::kName));
        // A fatal failure in SetUp keeps the test body from running, so the tests use the picker
        // without checking it again.
        ASSERT_NE(picker, nullptr);
    }
    // Each piece still has the reference it was created with, which is given back here before the
    // base fixture is taken down.
    void TearDown() override {
        for (InfoEquip* piece : pieces) piece->release();
        UnitPopupTest::TearDown();
    }

    // The level decides ownership: the default of 1 makes an owned hero, 0 one that the player
    // does not have.
    InfoUnit* hero(int id, int classType, int level = 1) {
        InfoUnit* made = addHero(id);
        made->setClassType(classType);
        made->setLevel(level);
        return made;
    }
    // Gives main type 1 and sub type 2, the kind that the equip test offers. A test that wants
    // another kind changes both afterwards.
    InfoEquip* piece(float mainValue) {
        auto* made = new InfoEquip();
        made->setMainType(1);
        made->setSubType(2);
        made->setMainValueBase(mainValue);
        pieces.push_back(made);
        return made;
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (CellUnit* cell : picker->getShownCells()) ids.push_back(cell->getInfo()->getIdx());
        return ids;
    }
    // Looks only among the cells of the current opening, so a hero that the mode filters out gives
    // null.
    CellUnit* cellOf(int id) const {
        for (CellUnit* cell : picker->getShownCells()) {
            if (cell->getInfo()->getIdx() == id) return cell;
        }
        return nullptr;
    }
    // The number a counted or numbered cell shows; empty without one.
    static std::string numberOn(CellUnit* cell) {
        platform::Node* blind = cell->getButton()->getChildByName("blind");
        if (blind == nullptr || blind->getChildren().empty()) return {};
        auto* label = dynamic_cast<ZubNode::ZubLabel*>(blind->getChildren().front());
        return label ? label->getString() : std::string();
    }

    // Taps the cell of a counted opening and answers its quantity chooser with the count; the
    // chooser's maximum, or -1 when none opened.
    int countOn(int id, int count) {
        picker->onClick_Select(cellOf(id));
        auto* chooser = dynamic_cast<CountPopup*>(GameSceneUI::getInstance()->getPopup("CountPopup"));
        if (chooser == nullptr) return -1;
        // Read before the confirm, which closes the chooser. The chooser goes through its slider
        // and confirm handler, so the picker's own callback stores the count.
        const int maximum = chooser->getSliderMaximum();
        chooser->setSliderValue(count);
        chooser->onClick_Confirm();
        step(0.1f);
        return maximum;
    }
    float belowTop(const platform::Node* line) const { return UnitSelectPopup::kPickerHeight - line->getPositionY(); }

    UnitSelectPopup* picker = nullptr;
    std::vector<InfoEquip*> pieces;
};

// Of the five heroes, 13 is left out for its class and 14 for level 0. The other three show both
// the order, with the team ahead of the rest, and the arrow against the weapon worn.
TEST_F(UnitSelectPopupTest, TheEquipModeListsOwnedHeroesOfTheClassWithArrowsAndTheTeamFirst) {
    hero(12, 2);
    hero(13, 1);
    hero(14, 2, 0);
    InfoUnit* wearing = hero(15, 2);
    wearing->setEquipment(1, piece(200.0f));
    // Armour, however strong, is not what a weapon is weighed against.
    InfoEquip* armour = piece(900.0f);
    armour->setMainType(2);
    armour->setSubType(7);
    hero(11, 2)->setEquipment(2, armour);
    Battle* battle = Battle::getInstance();
    ASSERT_NE(battle, nullptr);
    battle->setSlotType(1);
    UserInfo& user = UserInfo::getInstance();
    user.setContentDeckIdx(1, 0);
    // Heroes 15 and 11 take the first two places of the team, so they come before 12 although 12
    // was added first.
    user.getDeckInfo(1)->setUnit(0, 15);
    user.getDeckInfo(1)->setUnit(1, 11);

    std::vector<int> picked;
    // The piece offered is worth 150. Hero 15 wears 200 and gets -1; hero 11 wears only armour and
    // hero 12 nothing, so both get 1.
    picker->showEquipPopup(piece(150.0f), [&picked](CellUnit* cell) { picked.push_back(cell->getInfo()->getIdx()); });
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(shownIds(), (std::vector<int>{15, 11, 12}));
    EXPECT_EQ(cellOf(15)->getUpdownIcon(), -1);
    EXPECT_EQ(cellOf(11)->getUpdownIcon(), 1);
    EXPECT_EQ(cellOf(12)->getUpdownIcon(), 1);
    EXPECT_FALSE(picker->selectButton->isVisible());
    // Five a row from x 75, the first row at the top of the content.
    const float width = cellOf(15)->getContentSize().width;
    EXPECT_FLOAT_EQ(cellOf(11)->getPositionX(), 75.0f + width);
    // In a direct mode the tap itself calls the callback, with no confirm button in between.
    picker->onClick_Select(cellOf(12));
    EXPECT_EQ(picked, std::vector<int>{12});
    EXPECT_TRUE(picker->isVisible()) << "the opener closes a direct mode";
}

// The needed count is the cap on the selection. The third tap at a cap of 2 brings a toast and no
// number, and a second tap on a chosen hero takes it out.
TEST_F(UnitSelectPopupTest, TheNumberedModeCapsTheSelectionAndRenumbers) {
    for (int id : {21, 22, 23}) hero(id, 1);
    bool called = false;
    picker->showSummonMultiplePopup([&called](const std::vector<CellUnit*>&, bool) { called = true; });
    picker->setNeedCount(2);
    picker->onClick_Select(cellOf(21));
    picker->onClick_Select(cellOf(22));
    EXPECT_EQ(numberOn(cellOf(21)), "1");
    EXPECT_EQ(numberOn(cellOf(22)), "2");
    picker->onClick_Select(cellOf(23));
    EXPECT_EQ(shownToast(), "At most 2");
    EXPECT_EQ(numberOn(cellOf(23)), "");
    picker->onClick_Select(cellOf(21));
    EXPECT_EQ(numberOn(cellOf(21)), "");
    // Hero 22 moves up from 2 to 1 when 21 leaves, so the numbers stay without gaps.
    EXPECT_EQ(numberOn(cellOf(22)), "1");
    EXPECT_TRUE(picker->selectButton->isVisible());
    EXPECT_FALSE(picker->selectButton->isEnabled()) << "this mode hands nothing over";
    picker->onClick_Close();
    // Closing this mode does not call the callback at all, whereas closing a counted opening calls
    // it with an empty list.
    EXPECT_FALSE(called);
}

// Hero 137 is of class 3 here, yet it is listed under class 1 and missing under class 3. Hero 33
// has class 1 but is the one excepted, so it does not show either.
TEST_F(UnitSelectPopupTest, TheClassTradeOffersHero137OnlyToClassOne) {
    hero(137, 3);
    hero(31, 3);
    hero(32, 1);
    InfoUnit* except = hero(33, 1);
    struct Case {
        int classFilter;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{1, {137, 32}}, Case{3, {31}}}) {
        SCOPED_TRACE(c.classFilter);
        picker->showPieceTradeTargetClassSelectPopup(except, c.classFilter, nullptr);
        EXPECT_EQ(shownIds(), c.shown);
        picker->hidePopup();
    }
}

TEST_F(UnitSelectPopupTest, AHeroCountedOpeningAfterACreatureTradeKeepsTheHeroRules) {
    hero(41, 1)->setPiece(3, false);
    // The creature trade is opened and hidden only to leave its mode behind in the picker; the
    // hero opening after it must not work by creature rules.
    picker->showZuvuvorTradeTargetPopup(UnitSelectPopup::kTradeTargetRarity, nullptr);
    picker->hidePopup();
    std::vector<CellUnit*> handed;
    bool closed = true;
    picker->showPieceSelectMultiplePopup(
        [&](const std::vector<CellUnit*>& cells, bool wasClosed) {
            handed = cells;
            closed = wasClosed;
        },
        0, nullptr);
    // The total is set after the opening, and then the default counts, which are empty here. All 5
    // must still be left after both calls.
    picker->setNeedCount(5);
    picker->setDefaultCount({});
    EXPECT_EQ(picker->getLeftCount(), 5) << "no creature's rarity resets the total";
    picker->setCountOnCell(cellOf(41), 3);
    EXPECT_EQ(picker->getLeftCount(), 2);
    // A count of 3 is on the cell at this point, but closing drops it: the callback gets no cells
    // and true for closed.
    picker->onClick_Close();
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(closed);
}

TEST_F(UnitSelectPopupTest, TheCloseButtonSoundsItsTapAndHandsOverNothing) {
    hero(41, 1);
    // Starts as false, so the true at the end can only come from the callback.
    bool closed = false;
    picker->showPieceSelectMultiplePopup([&closed](const std::vector<CellUnit*>&, bool wasClosed) { closed = wasClosed; },
                                         0, nullptr);
    EXPECT_TRUE(soundsButton([this] { tap(picker->closeButton); }));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(closed);
}

TEST_F(UnitSelectPopupTest, ASummonTapMarksTheHeroUnderItsNameAndTheConfirmHandsItOver) {
    for (int id : {51, 52}) hero(id, 1);
    CellUnit* handed = nullptr;
    picker->showSummonPopup([&handed](CellUnit* cell) { handed = cell; });
    EXPECT_TRUE(picker->selectButton->isVisible());
    // The confirm button is shown from the start but stays off until a hero has been tapped.
    EXPECT_FALSE(picker->selectButton->isEnabled());
    CellUnit* tapped = cellOf(52);
    ASSERT_NE(tapped, nullptr);
    picker->onClick_Select(tapped);
    EXPECT_TRUE(picker->selectMarker->isVisible());
    EXPECT_EQ(picker->selectMarker->getPosition(), tapped->getPosition());
    EXPECT_TRUE(picker->selectButton->isEnabled());
    // The first line moves up from 140 to 125 below the top to make room for the name at 125 + 40
    // = 165; the confirm puts it back at 140.
    EXPECT_FLOAT_EQ(belowTop(picker->descLabel), 125.0f);
    EXPECT_TRUE(picker->desc2Label->isVisible());
    EXPECT_FLOAT_EQ(belowTop(picker->desc2Label), 165.0f) << "the name sits 40 below the moved first line";
    EXPECT_EQ(picker->desc2Label->getString(), tapped->getInfo()->getName());

    picker->onClick_Confirm();
    EXPECT_EQ(handed, tapped);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FLOAT_EQ(belowTop(picker->descLabel), 140.0f);
    EXPECT_FALSE(picker->desc2Label->isVisible());
    // Opened again without a tap: the marker, the button and the chosen cell must all be cleared
    // of the hero handed over before.
    picker->showSummonPopup(nullptr);
    EXPECT_FALSE(picker->selectMarker->isVisible());
    EXPECT_FALSE(picker->selectButton->isEnabled());
    EXPECT_EQ(picker->getSelectedCell(), nullptr);
}

// The chooser offers the smaller of the pieces held and the pieces still missing, with the cell's
// own count added to the missing. The confirm refuses until the counts make up the total.
TEST_F(UnitSelectPopupTest, ACountedHeroOpeningCapsEachCountAndConfirmsOnlyTheWholeTotal) {
    hero(61, 1)->setPiece(2, false);
    hero(62, 1)->setPiece(10, false);
    std::vector<CellUnit*> handed;
    int calls = 0;
    bool closed = true;
    const auto record = [&](const std::vector<CellUnit*>& cells, bool wasClosed) {
        handed = cells;
        closed = wasClosed;
        ++calls;
    };
    picker->showPieceSelectMultiplePopup(record, 0, nullptr);
    picker->setNeedCount(5);
    picker->setDefaultCount({});
    // Five are needed and hero 61 holds 2, so its maximum is 2 and 3 are left.
    EXPECT_EQ(countOn(61, 2), 2) << "no more than the pieces held";
    EXPECT_EQ(picker->desc2Label->getString(), "Left 3");
    // Hero 62 holds 10 but only 3 are missing, so its maximum is 3. Taking 2 leaves 1, which the
    // alert then names.
    EXPECT_EQ(countOn(62, 2), 3) << "no more than the pieces still missing";
    picker->onClick_Confirm();
    EXPECT_EQ(PopupManager::getInstance()->getAlertContentLable()->getString(), "Missing 1");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(calls, 0);
    // The cell already counts 2 and 1 is missing, so 2 + 1 = 3 can be chosen again. Without its
    // own count the cell could never be raised to the full total.
    EXPECT_EQ(countOn(62, 3), 3) << "the missing pieces and the cell's own count";
    EXPECT_TRUE(picker->selectButton->isEnabled());
    picker->onClick_Confirm();
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(closed);
    ASSERT_EQ(handed.size(), 2u);
    // Each cell handed over carries its count in its tag: 2 for hero 61 and 3 for 62, in either
    // order.
    for (CellUnit* cell : handed) EXPECT_EQ(cell->getTag(), cell->getInfo()->getIdx() == 61 ? 2 : 3) << "count in the tag";
    EXPECT_NE(handed[0], handed[1]);
    EXPECT_FALSE(picker->isVisible());

    // Nothing needed: an empty choice passes.
    picker->showPieceSelectMultiplePopup(record, 0, nullptr);
    // A total of 0 is already met with nothing chosen, so the confirm calls the callback with an
    // empty list and with closed as false, which sets it apart from the close button.
    picker->setNeedCount(0);
    picker->setDefaultCount({});
    // The 2 from the opening before must be gone from the cell.
    EXPECT_EQ(numberOn(cellOf(61)), "");
    picker->onClick_Confirm();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(closed);
}

TEST_F(UnitSelectPopupTest, AnEmptyListStillFillsTheViewUpToTheDividerFromItsTop) {
    // The only hero is also the one being traded, which the mode leaves out, so the list is empty.
    InfoUnit* only = hero(71, 1);
    picker->showPieceTradeTargetPopup(only, nullptr);
    EXPECT_TRUE(picker->getShownCells().empty());
    platform::ScrollView* view = picker->scrollView;
    // The divider is 50 below the first line, 140 below the top.
    EXPECT_FLOAT_EQ(view->getPositionY() + view->getViewSize().height, UnitSelectPopup::kPickerHeight - 190.0f);
    // With no rows the content still takes the height of the view, not zero, and an offset of 0
    // then lines up their tops.
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, view->getViewSize().height);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0.0f);
}

// The four heroes cover every pairing of owned or not with 20 pieces or none, and the creatures
// vary in rarity and pieces, so a mode with a wrong filter lists a wrong set.
TEST_F(UnitSelectPopupTest, EachTradeModeListsItsOwnHeroesAndCreatures) {
    const auto held = [this](int id, int level, int pieces) {
        InfoUnit* made = hero(id, 1, level);
        made->setPiece(pieces, false);
        return made;
    };
    InfoUnit* owned = held(81, 1, 0);
    held(82, 0, 20);
    InfoUnit* rich = held(83, 1, 20);
    held(84, 0, 0);
    const auto creature = [this](int id, int rarity, int pieces) {
        InfoMonster* made = addCreature(id);
        made->setRarity(rarity);
        made->setPiece(pieces, false);
    };
    // As a trade target 91 passes with 5 pieces against 3, and 92 fails with 1 against 3. Creature
    // 93 is over the rarity limit despite its 99 pieces, while 94 at rarity 0 is listed with none.
    creature(91, 1, 5);
    creature(92, 2, 1);
    creature(93, 5, 99);
    creature(94, 0, 0);
    // Ten pieces make one trade, so the 20 of heroes 82 and 83 are enough, while 81 and 84 have
    // none.
    GameManager::SetSettingValue(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE, 10.0f);
    GameManager::SetSettingValue(E_SETTING::MONSTER_CHANGE_RARE_1_COUNT_PER_ONCE, 3.0f);
    GameManager::SetSettingValue(E_SETTING::MONSTER_CHANGE_RARE_2_COUNT_PER_ONCE, 3.0f);

    struct Case {
        const char* name;
        std::function<void()> open;
        std::vector<int> shown;
    };
    // The class material case asks for 20 and both heroes hold exactly 20, so the minimum itself
    // counts. The creature count case lists 92 with its single piece, as only the rarity is
    // filtered there.
    const std::vector<Case> cases = {
        {"target: owned heroes but the one traded", [&] { picker->showPieceTradeTargetPopup(rich, nullptr); }, {81}},
        {"material: enough pieces, owned or not", [&] { picker->showPieceTradeMaterialPopup(owned, nullptr); }, {82, 83}},
        {"class material: at least the minimum", [&] { picker->showPieceTradeMaterialClassSelectPopup(nullptr, 1, 20, nullptr); },
         {82, 83}},
        {"creature target: rarity up to 4 with its pieces",
         [&] { picker->showZuvuvorTradeTargetPopup(UnitSelectPopup::kTradeTargetRarity, nullptr); }, {91, 94}},
        {"creature counts: the rarity asked", [&] { picker->showZuvuvorPieceSelectMultiplePopup(nullptr, 2); }, {92}},
        {"hero counts of a class nobody has", [&] { picker->showPieceSelectMultiplePopup(nullptr, 4, nullptr); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(shownIds(), c.shown);
        // Hidden after each case because the next one opens the same picker in another mode.
        picker->hidePopup();
    }
}

}  // namespace
