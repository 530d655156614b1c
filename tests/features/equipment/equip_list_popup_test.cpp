/*
 * Tests the popup that lists the player's equipment and lets pieces be ticked and handed to a
 * callback. The fixture puts eight pieces in the player state; a test opens the popup, sets
 * requiredCount before loadData where it needs a count, and then finds cells by piece id to touch
 * them as a player would. Results are read from the listed and ticked pieces, the buttons and the
 * parts of each cell. Where a test alters a piece, it does so before loading or follows the change
 * with a redraw of the grid.
 */
#include "features/equipment/equip_list_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/equipment/equip_popup_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/table_view_cell.h"
#include "toolkit/zub_grid_view.h"

namespace equip_test {
namespace {

// Eight owned pieces: S (id 1) index 1202, grade 8, reinforce 7, main type 2; T1 and T2 (ids 2,
// 3) the same at reinforce 3 with rare levels 1 and 3; T3 (4) reinforce 7; T4 (5) index 1203 of
// main type 3; T5 (6) reinforce 2 and stored; T6 (7) grade 7; T7 (8) index 1210 at reinforce 1.
class EquipListPopupTest : public EquipPopupTest {
protected:
    void SetUp() override {
        EquipPopupTest::SetUp();
        // Each key is its own text, so a check can name the key it expects, as common_1381 for the
        // empty notice. Only common_150 carries a %d to be filled with a number.
        Language::TextTable texts;
        for (const char* key : {"common_1259", "common_874", "common_1281", "common_1282", "common_1381", "common_994",
                                "common_1286", "common_1703", "common_1245", "common_1235", "common_1236"})
            texts[key] = key;
        texts["common_150"] = "common_150 %d";
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 704, 126);
        addRecord(1202, 2, 6, 8);
        addRecord(1203, 3, 11, 8);
        addRecord(1210, 2, 7, 8);
        const struct {
            int index;
            std::uint32_t id;
            int grade, reinforce, rare;
            bool stored;
        } pieces[] = {{1202, 1, 8, 7, 0, false}, {1202, 2, 8, 3, 1, false}, {1202, 3, 8, 3, 3, false},
                      {1202, 4, 8, 7, 0, false}, {1203, 5, 8, 0, 0, false}, {1202, 6, 8, 2, 0, true},
                      {1202, 7, 7, 1, 0, false}, {1210, 8, 8, 1, 0, false}};
        // Pieces 4 to 7 each miss the transfer's list for one reason of their own: 4 has level 7,
        // which is not below 7; 5 has main type 3; 6 is stored, though its level 2 would pass; 7
        // has grade 7. A change to one of these values can remove the only case of its kind.
        for (const auto& p : pieces) {
            InfoEquip* piece = own(p.index, p.id, p.grade);
            piece->setReinforceLevel(p.reinforce);
            piece->setRareLevel(p.rare);
            piece->setStorage(p.stored);
        }
    }

    EquipListPopup* open(EquipListPopup::ResultCallback callback = {}) {
        EquipListPopup* list = EquipListPopup::create(std::move(callback));
        GameSceneUI::getInstance()->addPopup(list, true);
        return list;
    }
    // A piece must meet all three conditions. The reinforce bound is strict: with 7, a piece at
    // level 3 passes and one at level 7 does not.
    static std::vector<FilterData> transferConditions(int grade, int reinforce, int mainType) {
        const auto row = [](E_FILTER_TYPE type, E_FILTER_CONDITION condition, int value) {
            FilterData made;
            made.type = type;
            made.condition = condition;
            made.value = value;
            return made;
        };
        return {row(FILTER_TYPE_GRADE, FILTER_CONDITION_EQUAL, grade),
                row(FILTER_TYPE_REINFORCE, FILTER_CONDITION_LESS, reinforce),
                row(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_EQUAL, mainType)};
    }
    // The transfer's list for S: T7, T2, T1.
    EquipListPopup* openForSource(EquipListPopup::ResultCallback callback = {}) {
        EquipListPopup* list = open(std::move(callback));
        // The count is set before loadData, as that call is what brings the confirm button to its
        // first state. The second argument names the pieces to leave out, here S itself.
        list->requiredCount = 1;
        list->loadData(transferConditions(8, 7, 2), platform::RefVector<InfoEquip>{user().getEquip(1)});
        return list;
    }
    static std::vector<std::uint32_t> idsOf(const platform::RefVector<InfoEquip>& pieces) {
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : pieces) ids.push_back(piece->getUniqueId());
        return ids;
    }
    // The grid holds cells only for the rows in view, so shownCell can give null for a listed
    // piece. The result is then null, which tells a test that the piece is listed but out of
    // sight.
    static CellItem* cellOf(EquipListPopup* list, std::uint32_t id) {
        for (std::size_t index = 0; index < list->getListed().size(); ++index) {
            CellItem* cell = list->shownCell(index);
            if (cell && cell->getInfoEquip() && cell->getInfoEquip()->getUniqueId() == id) return cell;
        }
        return nullptr;
    }
    void touch(EquipListPopup* list, std::uint32_t id) {
        CellItem* cell = cellOf(list, id);
        // A failed ASSERT returns from this helper only, not from the test that called it; it also
        // keeps the tap below from using a null cell.
        ASSERT_NE(cell, nullptr) << id;
        tap(cell->getButton());
    }
    static bool shows(const platform::Node* part) { return part != nullptr && part->isVisible(); }
    static EquipPopup* listDetail() {
        auto* detail = dynamic_cast<EquipPopup*>(GameSceneUI::getInstance()->getPopup(EquipListPopup::kDetailName));
        // A hidden detail popup counts as none, whether or not it is still registered under its
        // name.
        return detail && detail->isVisible() ? detail : nullptr;
    }
};

TEST_F(EquipListPopupTest, ConditionsNarrowTheOwnedPiecesAndNoConditionListsThemAll) {
    EquipListPopup* list = openForSource();
    EXPECT_EQ(idsOf(list->getListed()), (std::vector<std::uint32_t>{8, 3, 2}));
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());
    EXPECT_EQ(list->getEmptyNotice(), nullptr);
    ASSERT_NE(cellOf(list, 8), nullptr);

    // Without conditions every owned piece is listed, the excluded and the stored one too, in the
    // same order: index 1210, 1203, then the pieces of 1202 by rare level.
    list->loadData({}, {});
    const std::vector<std::uint32_t> listed = idsOf(list->getListed());
    ASSERT_EQ(listed.size(), 8u);
    // Only the first four places are compared. The other pieces, 1, 4, 6 and 7, share index 1202
    // and rare level 0, so the order among them is not fixed by the rule above.
    EXPECT_EQ(std::vector<std::uint32_t>(listed.begin(), listed.begin() + 4), (std::vector<std::uint32_t>{8, 5, 3, 2}));
    list->hidePopup();
}

TEST_F(EquipListPopupTest, ARequiredCountAboveOneStopsTicksAtTheLimitAndNoneLeavesConfirmOpen) {
    EquipListPopup* list = open();
    list->requiredCount = 3;
    list->loadData({}, {});
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());
    // The third tick reaches the count and turns confirm on. The fourth touch is then refused, and
    // unticking 2 drops the count to two, which frees a place for 4. The ticked pieces stay in the
    // order of ticking, hence 1, 3, 4.
    for (std::uint32_t id : {1u, 2u, 3u}) touch(list, id);
    EXPECT_TRUE(list->getConfirmButton()->isEnabled());
    touch(list, 4);
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_FALSE(cellOf(list, 4)->getSelect());
    touch(list, 2);
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());
    touch(list, 4);
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{1, 3, 4}));
    list->hidePopup();

    // A count below zero is neither "any number" nor reachable: confirm stays off.
    list = open();
    list->requiredCount = -1;
    list->loadData({}, {});
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());
    // The tick is still accepted with a negative count; only confirm is held back.
    touch(list, 1);
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{1}));
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());
    list->hidePopup();

    int calls = 0;
    // Starts with a value that no piece has, so an empty result at the end proves that the
    // callback wrote it.
    std::vector<std::uint32_t> received{99};
    list = open([&](const platform::RefVector<InfoEquip>& picked) {
        ++calls;
        received = idsOf(picked);
    });
    // requiredCount keeps its initial value here, which stands for any number of pieces: confirm
    // is on with nothing ticked and hands over an empty list.
    list->loadData({}, {});
    EXPECT_TRUE(list->getConfirmButton()->isEnabled());
    tap(list->getConfirmButton());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(received.empty());
}

TEST_F(EquipListPopupTest, AListWithNothingShowsOneNoticeAcrossLoads) {
    EquipListPopup* list = open();
    // No piece has grade 9, so both loads come out empty; the second finds the notice of the first
    // already in place.
    for (int load = 0; load < 2; ++load) list->loadData(transferConditions(9, 7, 2), {});
    ASSERT_NE(list->getEmptyNotice(), nullptr);
    EXPECT_TRUE(list->getEmptyNotice()->isVisible());
    EXPECT_EQ(list->getEmptyNotice()->getString(), "common_1381");
    int notices = 0;
    for (const platform::Node* child : list->getPanel()->getChildren())
        if (child == list->getEmptyNotice()) ++notices;
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(list->getListed().empty());
    list->loadData({}, {});
    EXPECT_FALSE(list->getEmptyNotice()->isVisible());
    list->hidePopup();
}

TEST_F(EquipListPopupTest, OneRequiredPieceIsReplacedByTheNextTickAndUntickedByASecondTouch) {
    EquipListPopup* list = openForSource();
    touch(list, 8);
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{8}));
    EXPECT_TRUE(list->getConfirmButton()->isEnabled());
    touch(list, 3);
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{3}));
    EXPECT_FALSE(cellOf(list, 8)->getSelect());
    EXPECT_TRUE(cellOf(list, 3)->getSelect());
    touch(list, 3);
    EXPECT_TRUE(list->getTicked().empty());
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());

    // Pre-selection ticks as a touch would.
    list->setDefaultCheck(user().getEquip(2));
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{2}));
    list->hidePopup();
}

// Pre-selection looks only at the cells the grid holds: a piece listed below the visible rows is
// not ticked.
TEST_F(EquipListPopupTest, PreSelectionTicksNothingBelowTheVisibleRows) {
    // Index 1100 sorts below 1202, so the forty new pieces come after the fixture's eight: 48 in
    // all, with place 47 far under the visible rows.
    addRecord(1100, 2, 6, 8);
    for (std::uint32_t id = 100; id < 140; ++id) own(1100, id, 8);
    EquipListPopup* list = open();
    list->requiredCount = 1;
    list->loadData({}, {});
    ASSERT_EQ(list->getListed().size(), 48u);
    InfoEquip* last = list->getListed().at(47);
    // Confirms the premise: the piece is listed but has no cell. Without this the empty tick list
    // below would prove nothing.
    ASSERT_EQ(cellOf(list, last->getUniqueId()), nullptr);
    list->setDefaultCheck(last);
    EXPECT_TRUE(list->getTicked().empty());
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());
    list->hidePopup();
}

// The bottom bar is its picture at the picture's own size; the buttons sit by its size and the
// grid stands on its top.
TEST_F(EquipListPopupTest, TheBottomBarIsItsPictureAndPlacesTheButtonsAndTheGrid) {
    // Replaces the fixture's 704 by 126 picture before the popup is created. The different size
    // shows that positions come from the picture: confirm at 0.77 * 600 = 462, info at 138, back
    // at 300.
    resources.writePng("res/ui/common/popup/common_popup_bottom_1.png", 600, 100);
    EquipListPopup* list = openForSource();
    const struct {
        const char* name;
        const TextButton* button;
        float x;
    } buttons[] = {{"confirm", list->getConfirmButton(), 0.77f * 600.0f},
                   {"info", list->getInfoButton(), 0.23f * 600.0f},
                   {"back", list->getBackButton(), 0.5f * 600.0f}};
    for (const auto& b : buttons) {
        ASSERT_NE(b.button, nullptr) << b.name;
        EXPECT_FLOAT_EQ(b.button->getPositionX(), b.x) << b.name;
        EXPECT_FLOAT_EQ(b.button->getPositionY(), 44.0f) << b.name;
        EXPECT_EQ(b.button->getParent()->getContentSize(), platform::Size(600.0f, 100.0f)) << b.name;
    }
    // Panel 1050 high; the bar's top at 33 + 100; 105 above the grid.
    EXPECT_FLOAT_EQ(list->getGridView()->getViewSize().height, 1050.0f - 133.0f - 105.0f);
    EXPECT_FLOAT_EQ(list->getGridView()->getPositionY(), 133.0f);
    list->hidePopup();
}

TEST_F(EquipListPopupTest, AWornPieceIsMarkedCoveredAndCannotBeTicked) {
    // Both states are set before the list is opened, so its first drawing already shows them.
    user().getEquip(2)->setWearer(101);
    user().getEquip(3)->setLock(true);
    EquipListPopup* list = openForSource();
    const CellItem* worn = cellOf(list, 2);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(shows(worn->getParts().equipped));
    EXPECT_TRUE(shows(worn->getParts().blind));
    EXPECT_FALSE(shows(worn->getParts().selectFrame));
    touch(list, 2);
    EXPECT_TRUE(list->getTicked().empty());
    EXPECT_FALSE(list->getConfirmButton()->isEnabled());

    // A locked piece is covered but can be ticked.
    EXPECT_TRUE(shows(cellOf(list, 3)->getParts().blind));
    touch(list, 3);
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{3}));
    list->hidePopup();
}

TEST_F(EquipListPopupTest, InfoModeOpensADetailPopupWhoseHidingRedrawsTheGrid) {
    EquipListPopup* list = openForSource();
    // This tick is made before info mode so that the later steps can show that touches there open
    // details and leave the ticks alone.
    touch(list, 3);
    tap(list->getInfoButton());
    EXPECT_TRUE(list->isInfoMode());
    EXPECT_TRUE(list->getBackButton()->isVisible());
    EXPECT_FALSE(list->getInfoButton()->isVisible());
    EXPECT_FALSE(list->getConfirmButton()->isVisible());
    EXPECT_TRUE(shows(cellOf(list, 8)->getParts().infoButton));

    touch(list, 8);
    EquipPopup* detail = listDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getViewType(), EquipPopup::VIEW_FROM_LIST);
    EXPECT_EQ(detail->getEquip(), user().getEquip(8));
    EXPECT_EQ(idsOf(list->getTicked()), (std::vector<std::uint32_t>{3}));
    // The lock is set while the detail is open. The cover seen on the cell afterwards can only
    // come from the redraw that hiding the detail starts.
    user().getEquip(8)->setLock(true);
    detail->hidePopup();
    EXPECT_EQ(listDetail(), nullptr);
    EXPECT_TRUE(shows(cellOf(list, 8)->getParts().blind));

    // A worn piece opens too, with its equip button enabled since it is not ticked.
    user().getEquip(2)->setWearer(101);
    // The wearer was changed with no detail popup to hide, so the test asks for the redraw itself.
    list->getGridView()->reloadData();
    touch(list, 2);
    ASSERT_NE(listDetail(), nullptr);
    EXPECT_TRUE(listDetail()->getEquipButton()->isEnabled());
    listDetail()->hidePopup();
    // The ticked piece opens with its equip button off.
    touch(list, 3);
    ASSERT_NE(listDetail(), nullptr);
    EXPECT_FALSE(listDetail()->getEquipButton()->isEnabled());
    listDetail()->hidePopup();

    tap(list->getBackButton());
    EXPECT_FALSE(list->isInfoMode());
    EXPECT_TRUE(list->getConfirmButton()->isVisible());
    EXPECT_TRUE(cellOf(list, 3)->getSelect());
    list->hidePopup();
}

TEST_F(EquipListPopupTest, ConfirmHandsOverTheTickedPiecesAndRemovesTheList) {
    std::vector<std::uint32_t> received;
    int calls = 0;
    EquipListPopup* list = openForSource([&](const platform::RefVector<InfoEquip>& picked) {
        ++calls;
        received = idsOf(picked);
    });
    touch(list, 3);
    tap(list->getConfirmButton());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(EquipListPopup::kName), nullptr);

    // Closing hands nothing over.
    list = openForSource([&](const platform::RefVector<InfoEquip>&) { ++calls; });
    touch(list, 8);
    // Piece 8 is ticked when the cross is tapped, so the unchanged call count shows that closing
    // drops the ticks instead of delivering them.
    tap(list->getPanel()->getChildByName(EquipListPopup::kCloseMenuName)->getChildByName("CLOSE"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(EquipListPopup::kName), nullptr);
}

// The bottom buttons rest at full size and shrink to 0.9 while a finger holds them; every button of
// the list, the close cross too, sounds its tap before it acts.
TEST_F(EquipListPopupTest, TheButtonsShrinkWhileHeldAndEverySoundsItsTap) {
    EquipListPopup* list = openForSource();
    // With one piece required, this tick turns confirm on; the confirm entry in the table below
    // depends on it.
    touch(list, 8);
    TextButton* info = list->getInfoButton();
    ASSERT_NE(info, nullptr);
    for (const TextButton* button : {list->getConfirmButton(), info, list->getBackButton()})
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f) << button->getName();
    const platform::Size size = info->getContentSize();
    const platform::Vec2 middle = info->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    down(middle);
    pass(0.2f);
    EXPECT_FLOAT_EQ(info->getScale(), 0.9f);
    // The sound is looked for around the release alone, since the button acts when the finger
    // lifts.
    EXPECT_TRUE(soundsButton([&] { up(middle); }));
    EXPECT_TRUE(list->isInfoMode());
    pass(0.2f);
    EXPECT_FLOAT_EQ(info->getScale(), 1.0f);

    // The order of the entries matters: back leaves info mode, which brings confirm back, and
    // confirm removes the list, so close has to open a new one. Buttons are fetched through
    // functions because the list they belong to changes on the way.
    const struct {
        const char* name;
        std::function<const platform::Node*()> button;
        std::function<bool()> acted;
    } taps[] = {
        {"back", [&] { return list->getBackButton(); }, [&] { return !list->isInfoMode(); }},
        {"confirm", [&] { return list->getConfirmButton(); },
         [] { return GameSceneUI::getInstance()->getPopup(EquipListPopup::kName) == nullptr; }},
        {"close",
         [&] {
             list = openForSource();
             return list->getPanel()->getChildByName(EquipListPopup::kCloseMenuName)->getChildByName("CLOSE");
         },
         [] { return GameSceneUI::getInstance()->getPopup(EquipListPopup::kName) == nullptr; }},
    };
    for (const auto& t : taps) {
        // Fetched before the sound check starts, so opening the new list for the close entry is
        // not part of what is listened to.
        const platform::Node* button = t.button();
        EXPECT_TRUE(soundsButton([&] { tap(button); })) << t.name;
        EXPECT_TRUE(t.acted()) << t.name;
    }
}

}  // namespace
}  // namespace equip_test
