#include <gtest/gtest.h>

#include "data/world/info_world_map.h"
#include "data/world/world_rows.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/hud_fixture.h"
#include "scene/hud/mini_map_tile.h"
#include "scene/hud/minimap_item.h"
#include "scene/hud/town_quick_button.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using platform::Vec2;
using scene_test::HudTest;

using HudFieldLayerTest = HudTest;

TEST_F(HudFieldLayerTest, TheFieldLayerFillsTheScreenBetweenTheBars) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_NE(ui->fieldLayer, nullptr);
    EXPECT_EQ(ui->fieldLayer->getContentSize(), platform::Size(750, 1144));
    EXPECT_EQ(ui->fieldLayer->getPosition(), Vec2(0, 120));
    EXPECT_EQ(ui->fieldLayer->getLocalZOrder(), 10);
    EXPECT_EQ(ui->dungeonPanel->getContentSize(), platform::Size(750, 1144));

    ASSERT_NE(ui->chatBar, nullptr);
    EXPECT_EQ(ui->chatBar->getContentSize(), platform::Size(460, 44));
    EXPECT_EQ(ui->chatBar->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(ui->chatBar->getPosition(), Vec2(628, 1132));

    ASSERT_NE(ui->miniMapButton, nullptr);
    EXPECT_EQ(ui->miniMapButton->getName(), "WORLDMAP");
    EXPECT_EQ(ui->miniMapButton->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(ui->miniMapButton->getPosition(), Vec2(12, 1132));
    EXPECT_NE(ui->fieldLayer->getChildByName("WORLDMAPTYPE"), nullptr) << "the switch is the field layer's";

    ASSERT_NE(ui->questBackground, nullptr);
    EXPECT_EQ(ui->questBackground->getContentSize(), platform::Size(470, 94));
    EXPECT_EQ(ui->questBackground->getPosition(), Vec2(738, 1083));
}

TEST_F(HudFieldLayerTest, TheMinimapHoldsItsTilesPointsAndArrows) {
    runGameScene();
    GameSceneUI* ui = hud();
    EXPECT_EQ(ui->miniMapTiles.size(), 25u);
    ASSERT_EQ(ui->miniMapItems.size(), 300u);
    for (const platform::Sprite* arrow : ui->miniMapArrows) {
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getParent(), ui->miniMapItemLayer);
    }
    EXPECT_FLOAT_EQ(ui->miniMapArrows[0]->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(ui->miniMapArrows[2]->getRotation(), 180.0f);
    const MinimapItem* point = ui->miniMapItems.at(0);
    EXPECT_EQ(point->getParent(), ui->miniMapItemLayer);
    EXPECT_EQ(point->shownQuestMark, -1);
    EXPECT_EQ(point->areaSize, ui->miniMapItemLayer->getContentSize());
    EXPECT_EQ(point->trackedCharacter, nullptr);
}

TEST_F(HudFieldLayerTest, TheQuickAndSkillButtonsAreBuiltOnce) {
    runGameScene();
    GameSceneUI* ui = hud();
    EXPECT_EQ(ui->townQuickButtons.size(), 5u);
    for (std::size_t kind = 0; kind < 4; ++kind) {
        CharacterButtonItem* button = ui->skillButtons[kind];
        ASSERT_NE(button, nullptr) << kind;
        EXPECT_EQ(button->getSkillKind(), static_cast<int>(kind));
        EXPECT_FLOAT_EQ(button->getScale(), kind == 0 ? 1.0f : 1.312f) << kind;
    }
    EXPECT_EQ(ui->statusItems.size(), 5u);
    EXPECT_EQ(ui->monsterStatusItems.size(), 5u);
    EXPECT_NE(ui->damageMeter, nullptr);
    EXPECT_EQ(ui->fieldButtons.size(), 6u);
}

TEST_F(HudFieldLayerTest, TheSwitchTurnsTheMinimapBetweenTilesAndPoints) {
    runGameScene();
    GameSceneUI* ui = hud();
    auto* typeButton = dynamic_cast<ZubNode::ZubButtonItem*>(ui->fieldLayer->getChildByName("WORLDMAPTYPE"));
    ASSERT_NE(typeButton, nullptr);
    ui->onClick_MiniMap(typeButton);
    EXPECT_TRUE(ui->miniMapType);
    EXPECT_TRUE(ui->miniMapItemLayer->isVisible());
    EXPECT_FALSE(ui->miniMapTileLayer->isVisible());
    ui->onClick_MiniMap(typeButton);
    EXPECT_FALSE(ui->miniMapType);
    EXPECT_TRUE(ui->miniMapTileLayer->isVisible());
    EXPECT_FALSE(ui->miniMapItemLayer->isVisible());
}

}  // namespace
