/*
 * Drives the equip button of the item detail popup to its end: the button opens the hero picker, a
 * pick sends one save request, and the answered save dresses the hero and closes the popup. The
 * picker is the HUD's prebuilt one, fetched anew on each call, and heroes are found among the
 * cells it shows. The save's answer is registered before the pick, because the checks wait for its
 * effects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/equipment/equip_popup_fixture.h"
#include "features/heroes/unit_select_popup.h"
#include "team_list_generated.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kTeamSavePath = "/v1/user/hero/updateUserHeroEquipmentSlot";

// The HUD's detail popup on an unworn piece that heroes 101 and 102 of its class may wear, with the
// hero picker the heroes' layer hands the popup.
class HeroEquipLinksTest : public equip_test::EquipPopupTest {
protected:
    void SetUp() override {
        EquipPopupTest::SetUp();
        addRecord(1002, 2, 2, 1);
        giveHeroes({{101, 2, 10}, {102, 2, 10}});
        piece = own(1002, 99, 1);
    }
    static UnitSelectPopup* picker() { return hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName); }
    // Skips cells without a record before reading an index, and returns null when no shown cell
    // holds the hero, so callers assert on the result first.
    static CellUnit* cellOf(int heroId) {
        for (CellUnit* cell : picker()->getShownCells()) {
            if (cell->getInfo() != nullptr && cell->getInfo()->getIdx() == heroId) return cell;
        }
        return nullptr;
    }

    InfoEquip* piece = nullptr;
};

TEST_F(HeroEquipLinksTest, WithoutAHeroTheEquipButtonOpensThePickerAndThePickedHeroWearsThePiece) {
    answer(kTeamSavePath, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); });
    ASSERT_NE(picker(), nullptr);
    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 1);
    tap(popup().getEquipButton());
    ASSERT_TRUE(picker()->isVisible());
    EXPECT_EQ(picker()->getSelectType(), UnitSelectPopup::MODE_EQUIP);
    EXPECT_TRUE(requestsTo(kTeamSavePath).empty()) << "nothing is saved before a hero is picked";

    CellUnit* hero = cellOf(102);
    ASSERT_NE(hero, nullptr);
    picker()->onClick_Select(hero);
    // The popup stays open until the save is answered, so its closing tells that the worn lists
    // below are up to date.
    ASSERT_TRUE(until([this] { return !popup().isVisible(); }));
    EXPECT_EQ(requestsTo(kTeamSavePath).size(), 1u);
    // Piece 99 sits in the second of the hero's six slots; 0 marks an empty slot.
    EXPECT_EQ(wornBy(102), (std::vector<std::uint32_t>{0, 99, 0, 0, 0, 0}));
    EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{0, 0, 0, 0, 0, 0}));
    // The save's redraw closes the picker with the popup.
    EXPECT_FALSE(picker()->isVisible());
}

// The picker works for the piece it was opened on, even when the popup shows another one by the pick.
TEST_F(HeroEquipLinksTest, APickAfterThePopupMovedToAnotherPieceEquipsThePieceThePickerWasOpenedFor) {
    answer(kTeamSavePath, [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_heroLayerSaveResult(fbb, 127); });
    // Both pieces share record 1002, so only their ids, 99 and 98, tell which one was saved.
    InfoEquip* other = own(1002, 98, 1);
    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 1);
    tap(popup().getEquipButton());
    ASSERT_TRUE(picker()->isVisible());
    popup().showPopup(other, nullptr, EquipPopup::VIEW_FULL, 1);
    ASSERT_NE(cellOf(101), nullptr);
    picker()->onClick_Select(cellOf(101));
    ASSERT_TRUE(until([this] { return requestsTo(kTeamSavePath).size() == 1u; }));
    ASSERT_TRUE(until([this] { return !popup().isVisible(); }));
    EXPECT_EQ(wornBy(101), (std::vector<std::uint32_t>{0, 99, 0, 0, 0, 0}));
    EXPECT_EQ(other->getWearer(), 0);
}

}  // namespace
