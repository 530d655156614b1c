/*
 * Builds the main scene and checks that the HUD's field layer holds the expected nodes at the
 * expected places, then works its minimap switch. Each test calls runGameScene before hud(), and
 * reads the nodes straight from the members of the GameSceneUI it gets back. Fixed places are
 * compared as plain numbers, while places that depend on a neighbour are worked out from that
 * neighbour's current box. The fonts, sprite frames and shader the scene draws with come from the
 * HudTest fixture, which also resets shared state between tests.
 */
#include <gtest/gtest.h>

#include "data/world/info_world_map.h"
#include "data/world/world_rows.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/hud_fixture.h"
#include "scene/hud/mini_map_tile.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/minimap_item.h"
#include "scene/hud/town_quick_button.h"
#include "toolkit/zub_button.h"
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
    // Anchor (1, 1) makes the position the bar's top right corner. With a size of 460 by 44, the
    // bar runs from x 168 to 628 and from y 1088 to 1132, which is 12 under the layer's height of
    // 1144.
    EXPECT_EQ(ui->chatBar->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(ui->chatBar->getPosition(), Vec2(628, 1132));

    ASSERT_NE(ui->miniMapButton, nullptr);
    EXPECT_EQ(ui->miniMapButton->getName(), "WORLDMAP");
    EXPECT_EQ(ui->miniMapButton->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(ui->miniMapButton->getPosition(), Vec2(12, 1132));
    EXPECT_NE(ui->fieldLayer->getChildByName("WORLDMAPTYPE"), nullptr) << "the switch is the field layer's";

    ASSERT_NE(ui->questBackground, nullptr);
    EXPECT_EQ(ui->questBackground->getContentSize(), platform::Size(470, 94));
    // 738 is 750 - 12, the same side margin the map button keeps on the left.
    EXPECT_EQ(ui->questBackground->getPosition(), Vec2(738, 1083));
}

TEST_F(HudFieldLayerTest, TheMinimapHoldsItsTilesPointsAndArrows) {
    runGameScene();
    GameSceneUI* ui = hud();
    EXPECT_EQ(ui->miniMapTiles.size(), 25u);
    // The count is asserted, not just expected, because at(0) below needs a filled list.
    ASSERT_EQ(ui->miniMapItems.size(), 300u);
    for (const platform::Sprite* arrow : ui->miniMapArrows) {
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getParent(), ui->miniMapItemLayer);
    }
    // The arrows differ by rotation, so the index of an arrow in the array decides which way it
    // points. Reordering the array breaks these checks even if all the arrows exist.
    EXPECT_FLOAT_EQ(ui->miniMapArrows[0]->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(ui->miniMapArrows[2]->getRotation(), 180.0f);
    const MinimapItem* point = ui->miniMapItems.at(0);
    EXPECT_EQ(point->getParent(), ui->miniMapItemLayer);
    // A point that tracks no character carries -1 as its quest mark. Its areaSize has to equal the
    // size of the layer it sits in, so resizing that layer means updating the points too.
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
        // The slot index and the button's own kind must agree, since this loop looks a button up
        // by one and checks the other.
        EXPECT_EQ(button->getSkillKind(), static_cast<int>(kind));
        // Kind 0 keeps its natural size and kinds 1 to 3 are enlarged to 1.312.
        EXPECT_FLOAT_EQ(button->getScale(), kind == 0 ? 1.0f : 1.312f) << kind;
    }
    EXPECT_EQ(ui->statusItems.size(), 5u);
    EXPECT_EQ(ui->monsterStatusItems.size(), 5u);
    EXPECT_NE(ui->damageMeter, nullptr);
    EXPECT_EQ(ui->fieldButtons.size(), 6u);
}

// The chat bar's line and side button, the lap-time box under the normal quest box and the rows of
// skill and status buttons stand where the field layer's build puts them.
TEST_F(HudFieldLayerTest, TheChatLineLapBoxAndButtonRowsStandWhereTheyAreBuilt) {
    runGameScene();
    GameSceneUI* ui = hud();
    ASSERT_NE(ui->chatBar, nullptr);
    const platform::Node* line = ui->chatBar->getChildByName("CHATLINE");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(line->getPosition(), Vec2(50, 23));
    const platform::Node* icon = ui->chatBar->getChildByName("CHATICON");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), Vec2(8, 22));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.7f);
    const platform::Node* side = nullptr;
    for (platform::Node* child : ui->chatBar->getChildren()) {
        // The side button is found by type because the lookup has no name to go by. The loop does
        // not stop at a match, so the last button among the children wins, and side stays null if
        // there is none.
        if (dynamic_cast<ZubNode::ZubButtonItem*>(child) != nullptr) side = child;
    }
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->getContentSize(), platform::Size(103, 44));
    // 51.5 is half the button's width of 103, so the sum 516.5 leaves a gap of 5 after the bar's
    // right edge at 460 for a button placed by its middle. 22 is half the height of 44.
    EXPECT_EQ(side->getPosition(), Vec2(460 + 51.5f + 5, 22));

    // Each frame puts the box under the lower quest box that shows.
    ASSERT_NE(ui->lapTimeButton, nullptr);
    ASSERT_NE(ui->getNormalQuestBox(), nullptr);
    ASSERT_NE(ui->getMainQuestBox(), nullptr);
    // The normal quest box is used while it is visible, otherwise the main one. Both arms are cast
    // to Node so that the conditional has a single pointer type.
    const platform::Rect under = (ui->getNormalQuestBox()->isVisible() ? static_cast<platform::Node*>(ui->getNormalQuestBox())
                                                                       : static_cast<platform::Node*>(ui->getMainQuestBox()))
                                     ->getBoundingBox();
    EXPECT_EQ(ui->lapTimeButton->getAnchorPoint(), Vec2(1, 1));
    // The box hangs by its top right corner from the middle of the quest box. For a quest box with
    // middle x 500 and lower edge 900, that corner is at (500, 887.5).
    EXPECT_EQ(ui->lapTimeButton->getPosition(), Vec2(under.getMidX(), under.getMinY() - 12.5f));
    const platform::Size box = ui->lapTimeButton->getContentSize();
    EXPECT_FLOAT_EQ(box.width, 140.0f);
    ASSERT_NE(ui->lapTimeIcon, nullptr);
    const float iconWidth = ui->lapTimeIcon->getContentSize().width;
    EXPECT_EQ(ui->lapTimeIcon->getPosition(), Vec2(140, box.height / 2));
    // The scale brings the icon to 52 wide whatever its picture measures: a picture 10 wide gives
    // 5.2. The content size used here is the unscaled one.
    EXPECT_FLOAT_EQ(ui->lapTimeIcon->getScale(), 52.0f / iconWidth);
    ASSERT_NE(ui->lapTimeLabel, nullptr);
    EXPECT_EQ(ui->lapTimeLabel->getString(), "00'00'00");
    EXPECT_EQ(ui->lapTimeLabel->getAnchorPoint(), Vec2(1, 0.5f));
    // The label ends 14 left of half the icon's unscaled width. With a width of 10 that is 140 - 5
    // - 14 = 121.
    EXPECT_EQ(ui->lapTimeLabel->getPosition(), Vec2(140 - iconWidth / 2 - 14, box.height / 2 + 1.5f));
    ASSERT_NE(ui->lapCountIcon, nullptr);
    EXPECT_FALSE(ui->lapCountIcon->isVisible());
    EXPECT_EQ(ui->lapCountIcon->getColor(), platform::Color3B::GRAY);
    ASSERT_NE(ui->lapCountLabel, nullptr);
    EXPECT_EQ(ui->lapCountLabel->getColor(), platform::Color3B(172, 244, 88));

    // The skill bar ends 55 from the right edge, 25 up; the four buttons stand on its middle line.
    ASSERT_NE(ui->skillBackground, nullptr);
    EXPECT_EQ(ui->skillBackground->getContentSize(), platform::Size(370, 100));
    EXPECT_EQ(ui->skillBackground->getPosition(), Vec2(695, 25));
    // Listed by kind from right to left: the first step is 132 and the next two are 95 each.
    const float skillX[] = {670, 538, 443, 348};
    for (std::size_t kind = 0; kind < 4; ++kind) {
        ASSERT_NE(ui->skillButtons[kind], nullptr) << kind;
        EXPECT_EQ(ui->skillButtons[kind]->getPosition(), Vec2(skillX[kind], 74)) << kind;
        EXPECT_EQ(ui->skillButtons[kind]->getAnchorPoint(), Vec2(0, 0.5f)) << kind;
    }
    // The status row ends 30 from the right edge, 45 over the skill bar; each item leans on the next.
    ASSERT_NE(ui->statusMenu, nullptr);
    EXPECT_EQ(ui->statusMenu->getPosition(), Vec2(720, 170));
    for (std::size_t j = 0; j < 5; ++j) {
        ASSERT_NE(ui->statusItems[j], nullptr) << j;
        ASSERT_NE(ui->monsterStatusItems[j], nullptr) << j;
        // The row is laid out from its right end. Item 4 stands at 0 and has no next item, so the
        // condition also keeps the index inside the five entries. Every other item takes the left
        // edge of its right neighbour less 2.5: an edge at -60 gives -62.5. The bounding box
        // already includes the 0.85 scale.
        const float x = j == 4 ? 0.0f : ui->statusItems[j + 1]->getBoundingBox().getMinX() - 2.5f;
        EXPECT_EQ(ui->statusItems[j]->getPosition(), Vec2(x, 0)) << j;
        // Both rows share one set of places, so the monster items are checked against x values
        // measured on the status items.
        EXPECT_EQ(ui->monsterStatusItems[j]->getPosition(), Vec2(x, 0)) << j;
        EXPECT_FLOAT_EQ(ui->statusItems[j]->getScale(), 0.85f) << j;
    }
}

TEST_F(HudFieldLayerTest, TheSwitchTurnsTheMinimapBetweenTilesAndPoints) {
    runGameScene();
    GameSceneUI* ui = hud();
    auto* typeButton = dynamic_cast<ZubNode::ZubButtonItem*>(ui->fieldLayer->getChildByName("WORLDMAPTYPE"));
    ASSERT_NE(typeButton, nullptr);
    // The handler is called directly with the button as its sender, so no touch has to be
    // simulated. The first call must show the points, and the second must undo it, with exactly
    // one of the two layers visible after each.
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
