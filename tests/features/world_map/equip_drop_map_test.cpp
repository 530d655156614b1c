#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/world/world_rows.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_tile.h"
#include "platform/scene/sprite.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

// Drop 12 gives grades 2 and 3, drop 13 grades 5 and 6. Field (3, 4) drops 12 and (5, 6) drops 13;
// (7, 8) is a relic defence; (9, 9) is the entrance of dungeon 801, whose first floor drops 12 and
// whose second has no drop, so that its third (drop 13) is never reached; it also lists piece 1003.
class EquipDropMapTest : public equip_test::EquipPopupTest {
protected:
    void SetUp() override {
        EquipPopupTest::SetUp();
        loadRow("equipment_drop", R"({"idx": 12, "eg_per1": 0, "eg_per2": 0.5, "eg_per3": 0.5, "eg_per4": 0,
            "eg_per5": 0, "eg_per6": 0})");
        loadRow("equipment_drop", R"({"idx": 13, "eg_per1": 0, "eg_per2": 0, "eg_per3": 0, "eg_per4": 0,
            "eg_per5": 0.5, "eg_per6": 0.5})");
        loadRow("worldmap", world_rows::field(3, 4, 1, 7, {{"ed_idx", "12"}}));
        loadRow("worldmap", world_rows::field(5, 6, 1, 7, {{"ed_idx", "13"}}));
        loadRow("worldmap", world_rows::field(7, 8, 13, 7, {{"ed_idx", "0"}}));
        loadRow("worldmap", world_rows::field(9, 9, 3, 801, {{"ed_idx", "0"}}));
        // A field without a drop chance and a hidden one never show a mark.
        loadRow("worldmap", world_rows::field(10, 10, 1, 7, {{"ep", "0"}}));
        loadRow("worldmap", world_rows::field(11, 11, -1, 7));
        loadRow("dungeon", world_rows::floor(801, 1, 1, 1, {{"ed_idx", "12"}}));
        loadRow("dungeon", world_rows::floor(801, 2, 1, 2, {{"ed_idx", "0"}}));
        loadRow("dungeon", world_rows::floor(801, 3, 1, 3, {{"ed_idx", "13"}}));
        loadRow("dungeon_attribution_item", R"({"dungeon_idx": 801, "equipment_idx": 1003})");
        resources.writePng("res/ui/worldmap/worldmap_top_glass.png", 20, 20);
        resources.writePng("res/atlas/map.png", 64, 64);
        // The map builds its tiles with the HUD, from the fields loaded by then.
        runGameScene();
    }

    static WorldMapPopup* map() { return hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup"); }
    // The fields whose mark shows, as "x,y".
    static std::vector<std::string> marked() {
        std::vector<std::string> fields;
        for (int x = 1; x <= 70; ++x) {
            for (int y = 1; y <= 50; ++y) {
                const WorldMapTile* tile = map()->getTile(x, y);
                if (tile && tile->isVisible() && tile->getMark()->isVisible())
                    fields.push_back(std::to_string(x) + "," + std::to_string(y));
            }
        }
        return fields;
    }
};

TEST_F(EquipDropMapTest, TheLocationButtonsOpenTheWorldMapMarkingWhereThePieceDrops) {
    addRecord(1001, 1, 2, 2);
    addRecord(1002, 2, 2, 5);
    addRecord(1003, 3, 11, 5);
    addRecord(5001, 5, 13, 4);
    const struct {
        const char* what;
        int index;
        int grade;
        std::vector<std::string> fields;
    } cases[] = {
        {"grade 2: the field of drop 12 and the dungeon's first floor", 1001, 2, {"3,4", "9,9"}},
        {"grade 5: only the field of drop 13, the dungeon's drops end at its second floor", 1002, 5, {"5,6"}},
        {"a piece the dungeon lists", 1003, 5, {"5,6", "9,9"}},
        {"a relic: the relic defence", 5001, 4, {"7,8"}},
    };
    ASSERT_NE(map(), nullptr);
    std::uint32_t uniqueId = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InfoEquip* piece = own(c.index, ++uniqueId, c.grade);
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        tap(popup().getPanel().locationButton);
        ASSERT_TRUE(map()->isVisible());
        EXPECT_EQ(map()->getMode(), WorldMapPopup::kEquipDropMode);
        EXPECT_EQ(map()->getFindEquip(), piece);
        EXPECT_EQ(marked(), c.fields);
        EXPECT_EQ(map()->getTile(3, 4)->getMark()->getNumberOfRunningActions(), c.index == 1001 ? 1u : 0u)
            << "a marked field's mark bounces";
        // Closing forgets the piece; the plain map marks nothing.
        map()->hidePopup();
        EXPECT_EQ(map()->getFindEquip(), nullptr);
        EXPECT_EQ(map()->getMode(), 0);
        map()->showWorldMapPopup(0);
        EXPECT_TRUE(marked().empty());
        map()->hidePopup();
    }

    // The compact popup's location button opens the same mode on its piece.
    MiniEquipPopup* mini = MiniEquipPopup::create();
    ASSERT_NE(mini, nullptr);
    InfoEquip* piece = own(1001, 90, 2);
    mini->showPopup(piece, nullptr, MiniEquipPopup::VIEW_OWNED);
    GameSceneUI::getInstance()->addPopup(mini, true);
    mini->redrawUI();
    tap(mini->getPanel().locationButton);
    ASSERT_TRUE(map()->isVisible());
    EXPECT_EQ(map()->getFindEquip(), piece);
    EXPECT_EQ(marked(), (std::vector<std::string>{"3,4", "9,9"}));
    map()->hidePopup();
}

TEST_F(EquipDropMapTest, TheGridHoldsATileOnlyWhereTheWorldHasAField) {
    ASSERT_NE(map(), nullptr);
    map()->showWorldMapPopup(0);
    EXPECT_NE(map()->getTile(3, 4), nullptr);
    EXPECT_EQ(map()->getTile(1, 1), nullptr);
    for (auto [x, y] : {std::pair{0, 4}, std::pair{71, 4}, std::pair{3, 0}, std::pair{3, 51}})
        EXPECT_EQ(map()->getTile(x, y), nullptr) << x << "," << y;
    EXPECT_FALSE(map()->getTile(11, 11)->isVisible()) << "a hidden field";
    map()->hidePopup();
}

}  // namespace
