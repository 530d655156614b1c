#include <gtest/gtest.h>

#include "features/world_map/world_map_popup.h"
#include "ui/equipment/equip_popup_fixture.h"
#include "ui/hud_shared_popup.h"

namespace {

using EquipDropMapTest = equip_test::EquipPopupTest;

TEST_F(EquipDropMapTest, TheDetailPopupsLocationOpensTheWorldMapOnWhereThePieceDrops) {
    addRecord(1002, 2, 2, 1);
    InfoEquip* piece = own(1002, 99, 1);
    auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->isVisible());

    popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
    popup().onClick_Location(nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->getMode(), WorldMapPopup::kEquipDropMode);
    EXPECT_EQ(map->getFindEquip(), piece);
}

}  // namespace
