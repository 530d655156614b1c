// The arena scene's status bars and match panel: the items of each layout, the panel's place per
// arena kind, the living counts and the clock, and the round buff's bubble.
#include <gtest/gtest.h>

#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_scene_fixture.h"
#include "scene/hud/character_status_item.h"
#include "toolkit/zub_sprite_button.h"

namespace arena_scene_test {
namespace {

// Opens the arena through the fixture and compares the nodes the scene has built with fixed
// numbers, reading the scene's members directly. Apart from the clock test, the cases mostly look
// at the scene straight after opening, before any fight, when the bars are still hidden. The clock
// test fills both teams, writes fighter states and the time by hand and has the labels redrawn.
// Where several arenas are opened in one test, each is left before the next one opens. The touch
// test also puts a frame into the shared sprite cache and empties that cache at the end.
TEST_F(ArenaSceneTest, EachArenaKindLaysItsStatusItemsOut) {
    // Kinds 0 and 3 share the bar of five, kinds 1 and 2 the smaller bar of ten. The items run
    // from firstX in steps of stepX, so the last of five stands at 80 + 4 * 110 = 520 and the last
    // of ten at 42 + 9 * 74 = 708.
    const struct {
        int kind;
        std::size_t items;
        float firstX;
        float stepX;
        float y;
        float scale;
    } cases[] = {{0, 5, 80, 110, 184, 1.0f}, {3, 5, 80, 110, 184, 1.0f}, {1, 10, 42, 74, 124, 0.625f},
                 {2, 10, 42, 74, 124, 0.625f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ArenaScene* arena = openArena(c.kind);
        ASSERT_NE(arena, nullptr);
        // Both counts are asserted before the loop, which indexes up to c.items - 1 and must not
        // run past a shorter list.
        ASSERT_EQ(arena->enemyStatusItems.size(), c.items);
        ASSERT_EQ(arena->myStatusItems.size(), c.items);
        for (std::size_t i = 0; i < c.items; ++i) {
            const CharacterStatusItem* item = arena->enemyStatusItems[i];
            EXPECT_EQ(item->getParent(), arena->enemyStatusBar);
            EXPECT_FLOAT_EQ(item->getPositionX(), c.firstX + c.stepX * static_cast<float>(i)) << i;
            EXPECT_FLOAT_EQ(item->getPositionY(), c.y) << i;
            EXPECT_FLOAT_EQ(item->getScale(), c.scale) << i;
            EXPECT_EQ(item->getTag(), static_cast<int>(i));
        }
        EXPECT_FALSE(arena->enemyStatusBar->isVisible());
        EXPECT_FALSE(arena->myStatusBar->isVisible());
        EXPECT_EQ(arena->enemyStatusBar->getPosition(), platform::Vec2(0, 1334));
        // The scene of this kind is closed before the next pass opens another.
        leaveArena();
    }
}

TEST_F(ArenaSceneTest, TheClockPanelStandsLowerAndWiderInTheGuildArena) {
    ArenaScene* ranked = openArena(0);
    ASSERT_NE(ranked, nullptr);
    EXPECT_EQ(ranked->clockPanel->getPosition(), platform::Vec2(375, 1054));
    EXPECT_EQ(ranked->clockPanel->getOpacity(), 0);
    // The ranked arena builds no round panel at all, so code that uses roundPanel has to expect
    // null there.
    EXPECT_EQ(ranked->roundPanel, nullptr);
    leaveArena();
    ArenaScene* guild = openArena(2);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->clockPanel->getPosition(), platform::Vec2(375, 1024));
    EXPECT_FLOAT_EQ(guild->clockPanel->getContentSize().width, 548.0f);
    ASSERT_NE(guild->clockPanel->getChildByName("round"), nullptr);
    // The current team's marker is drawn larger.
    EXPECT_FLOAT_EQ(guild->myTeamIcons[2]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(guild->myTeamIcons[0]->getScale(), 0.8f);
}

TEST_F(ArenaSceneTest, TheFlagsCountTheLivingAndTheClockShowsMinutesAndSeconds) {
    user().getDeckInfoByIdx(kArenaDeck)->setUnit(3, 5);
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    arena->setMyData();
    setEnemy(*arena, opponentTeam({{5, 1}}));
    // The unit added to the deck above brings my team to four, one fighter for each state set
    // below.
    ASSERT_EQ(arena->myTeam.size(), 4u);
    // A dead and a respawning fighter are both left out of the count, so of my four only the two
    // idle ones make the label read 2.
    arena->myTeam[0]->setState(CharacterNode::STATE_DIE);
    arena->myTeam[1]->setState(CharacterNode::STATE_RESPAWN);
    arena->myTeam[2]->setState(CharacterNode::STATE_IDLE);
    arena->myTeam[3]->setState(CharacterNode::STATE_IDLE);
    arena->enemyTeam[0]->setState(CharacterNode::STATE_DIE);
    // The clock drops the fraction instead of rounding: 5.5 seconds show as 00:05, not 00:06. The
    // 60.0 further down checks the carry into minutes.
    arena->timeLeft = 5.5f;
    arena->redrawAreneStatus();
    EXPECT_EQ(arena->myLiveLabel->getString(), "2");
    EXPECT_EQ(arena->enemyLiveLabel->getString(), "0");
    EXPECT_EQ(arena->clockLabel->getString(), "00:05");
    // One dead fighter is the whole opposing side, while my two idle ones keep my side from
    // counting as beaten.
    EXPECT_TRUE(arena->isEnemyTeamAllDie());
    EXPECT_FALSE(arena->isMyTeamAllDie());
    arena->timeLeft = 60.0f;
    arena->redrawAreneStatus();
    EXPECT_EQ(arena->clockLabel->getString(), "01:00");
}

TEST_F(ArenaSceneTest, TheOpponentsRoundBuffBubbleHangsBelowItsBarAndMineStandsAboveIt) {
    ArenaScene* arena = openArena(2);
    ASSERT_NE(arena, nullptr);
    const struct {
        const char* side;
        platform::Scale9Sprite* bar;
        platform::Scale9Sprite* bubble;
        float bottom;
        float top;
        bool aboveBar;
    } sides[] = {{"theirs", arena->enemyRoundBuffBar, arena->enemyRoundBuffBubble, -92.0f, -10.0f, false},
                 {"mine", arena->myRoundBuffBar, arena->myRoundBuffBubble, 0.0f, 82.0f, true}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        ASSERT_NE(side.bar, nullptr);
        ASSERT_NE(side.bubble, nullptr);
        // Mine stands 20 above its bar's upper edge.
        const float lift = side.aboveBar ? side.bar->getContentSize().height + 20.0f : 0.0f;
        const platform::Rect box = side.bubble->getBoundingBox();
        // The bounds count from the bar's lower edge, and both bubbles are 82 high. With a bar 40
        // high, mine would span 0 + 60 to 82 + 60, thus 60 to 142, while theirs stays at -92 to
        // -10.
        EXPECT_FLOAT_EQ(box.getMinY(), side.bottom + lift);
        EXPECT_FLOAT_EQ(box.getMaxY(), side.top + lift);
        EXPECT_FLOAT_EQ(box.getMinX(), side.bar->getContentSize().width / 4.0f);
    }
    leaveArena();
}

TEST_F(ArenaSceneTest, TouchingARoundBuffIconShowsAndHidesItsBubble) {
    // The placeholder icon's frame, of a size to touch.
    const std::string file = "res/ui/icon_205.png";
    resources.writePng(file, 60, 60);
    platform::SpriteFrameCache::getInstance().addSpriteFrame(
        platform::SpriteFrame::create(file, platform::Rect(0, 0, 60.0f, 60.0f)), "205.png");
    // The icon already exists when openArena returns, so the picture and its cached frame have to
    // be in place before this call.
    ArenaScene* arena = openArena(2);
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->myRoundBuffIcon, nullptr);
    // The status bars start hidden, so mine is shown before its icon is tapped.
    arena->myStatusBar->setVisible(true);
    EXPECT_FALSE(arena->myRoundBuffBubble->isVisible());
    tapNode(arena->myRoundBuffIcon);
    EXPECT_TRUE(arena->myRoundBuffBubble->isVisible());
    EXPECT_FALSE(arena->enemyRoundBuffBubble->isVisible());
    // The same tap works as a toggle: the first shows the bubble, the second hides it.
    tapNode(arena->myRoundBuffIcon);
    EXPECT_FALSE(arena->myRoundBuffBubble->isVisible());
    leaveArena();
    // The frame cache is shared by the whole process. It is emptied after the arena is gone, so
    // that the frame made here does not reach later tests.
    platform::SpriteFrameCache::getInstance().removeSpriteFrames();
}

}  // namespace
}  // namespace arena_scene_test
