// The arena's versus intro, the speed and auto-arena buttons, and the kill feed with the end of the
// fight it decides.
#include <gtest/gtest.h>

#include "platform/render/gl_program_cache.h"
#include "platform/render/gl_program_state.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/arena/arena_overlay_fixture.h"
#include "support/sound_probe.h"
#include "toolkit/zub_shader.h"

namespace arena_scene_test {
namespace {

class ArenaIntroTest : public ArenaOverlayTest {
protected:
    void SetUp() override {
        ArenaOverlayTest::SetUp();
        // Every ranked finish in these tests is answered with result 3 and no record, so a fight
        // that ends here leaves the player's standing as it was.
        server.route("POST", kFinishPath, support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                     return proto::Createproto_finishArenaReply(fbb, 3);
                                                                 })});
    }

    static std::string textOf(const ZubNode::ZubLabel* label) { return label != nullptr ? label->getString() : "?"; }
    // Compares the node's program with the cached grey one by pointer. A node without a program
    // state counts as not grey.
    static bool grey(const platform::Node* node) {
        const platform::GLProgramState* state = node->getGLProgramState();
        return state != nullptr &&
               state->getGLProgram() == platform::GLProgramCache::getInstance().getGLProgram("shader_gray");
    }
    // The scale belongs to the director's scheduler and not to the scene, so it is the value that
    // the speed button really changes.
    static float timeScale() { return platform::Director::getInstance()->getScheduler()->getTimeScale(); }
    // A ranked match of hero 101 against 102 whose intro has just begun.
    ArenaScene* introStarted() {
        // Stops right after the start, without stepping a frame, so that tests can look at the
        // intro's first state.
        myDeck({101});
        ArenaScene* arena = openArena(0);
        if (arena == nullptr) return nullptr;
        arena->setMyData();
        arena->setEnemyData(777, "Rival", 0, 0, 1234, 0, 0, 0, opponentTeam({{102, 1}}), {}, {}, {}, {});
        arena->startRankArena();
        return arena;
    }
    // Tests unpack this with structured bindings, which go by member order, so the order of the
    // three fields must stay.
    struct Duel {
        ArenaScene* arena = nullptr;
        Character* mine = nullptr;
        Character* theirs = nullptr;
    };
    // A ranked match held still, with each side's first hero.
    Duel pausedDuel(const std::vector<int>& mine, const std::vector<int>& theirs) {
        Duel duel;
        duel.arena = startedMatch(0, mine, theirs);
        // The fighters stay null when the match did not start. Tests that assert both fighters are
        // not null therefore need no separate check of the arena. Both hero lists must hold at
        // least one entry, because their first is looked up.
        if (duel.arena == nullptr) return duel;
        pauseAll(*duel.arena);
        duel.mine = fighterOf(duel.arena->myTeam, mine.front());
        duel.theirs = fighterOf(duel.arena->enemyTeam, theirs.front());
        return duel;
    }
    // The button's middle on screen.
    void press(const ZubNode::ZubSpriteButton* button) {
        // The bounding box is in the parent's coordinates, hence the conversion through the
        // parent.
        const platform::Rect box = button->getBoundingBox();
        tap(button->getParent()->convertToWorldSpace(platform::Vec2(box.getMidX(), box.getMidY())));
    }
};

TEST_F(ArenaIntroTest, TheIntroCountsTheMatchAndItsEndStartsTheFight) {
    // Starting from 0 shows that beginning a match raises the counter to 1 already while the intro
    // plays.
    user().setArenaAutoCur(0);
    ArenaScene* arena = introStarted();
    ASSERT_NE(arena, nullptr);
    // The next frame counts as zero time, so the time spent building the scene does not eat into
    // the intro.
    EXPECT_TRUE(platform::Director::getInstance()->isNextDeltaTimeZero());
    EXPECT_EQ(user().getArenaAutoCur(), 1);
    ASSERT_NE(arena->vsAnimation, nullptr);
    EXPECT_TRUE(arena->vsAnimation->isVisible());
    const platform::TrackEntry* intro = arena->vsAnimation->getCurrent(1);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getAnimationName(), "vs_direct");
    EXPECT_FALSE(intro->getLoop());
    EXPECT_EQ(arena->vsEnemyNameLabel->getString(), "Rival");
    // Uses up that zero-length frame first. The following 0.5 s is then exactly half of the 1 s
    // intro.
    step(0.0f);
    step(0.5f);
    // The tier icons follow their bones, stretched by the parent bone's scale and raised by 44.
    EXPECT_FLOAT_EQ(arena->myTierIcon->getPositionX(), -200.0f);
    EXPECT_FLOAT_EQ(arena->myTierIcon->getPositionY(), 74.0f);
    EXPECT_FLOAT_EQ(arena->enemyTierIcon->getPositionY(), 104.0f);
    // Half way through the intro the icon is half visible: 255 / 2, cut to a whole number, is 127.
    EXPECT_EQ(arena->myTierIcon->getOpacity(), 127);
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_INTRO);
    // 0.5 s and 0.55 s make 1.05 s, just past the end of the intro, which hides the animation and
    // starts the fight.
    stepFor(0.55f);
    EXPECT_FALSE(arena->vsAnimation->isVisible());
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
}

TEST_F(ArenaIntroTest, TheTierIconsFollowTheParentBoneAsTheIntroScalesIt) {
    // Replaces the intro's animation data and so has to be written before the scene is opened. The
    // parent bone gets a scale of 2, 3 in its setup but 1, 4 from the animation, so the test can
    // tell which of them the icons follow.
    resources.write("res/ui/effect/arena_vs_direct.json",
                    R"({"bones": [{"name": "root"}, {"name": "tiers", "parent": "root", "scale": [2, 3]},
                                  {"name": "tier", "parent": "tiers", "position": [-100, 10]},
                                  {"name": "tier2", "parent": "tiers", "position": [100, 20]}],
                        "slots": [{"name": "tier", "bone": "tier"}, {"name": "tier2", "bone": "tier2"}],
                        "animations": [{"name": "vs_direct", "duration": 1,
                                        "bones": [{"bone": "tiers", "scale": [[0, 1, 4], [1, 1, 4]]}]}]})");
    ArenaScene* arena = introStarted();
    ASSERT_NE(arena, nullptr);
    step(0.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(arena->myTierIcon->getPositionX(), -100.0f);
    // The animated scale 4 applies, and then the fixed raise: 10 * 4 + 44 = 84, and for the
    // opponent 20 * 4 + 44 = 124. Sideways the scale is 1, so the positions stay at -100 and 100.
    EXPECT_FLOAT_EQ(arena->myTierIcon->getPositionY(), 84.0f);
    EXPECT_FLOAT_EQ(arena->enemyTierIcon->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(arena->enemyTierIcon->getPositionY(), 124.0f);
}

TEST_F(ArenaIntroTest, EachSpeedTouchStoresTheNextSpeedAndScalesTheSceneClock) {
    ArenaScene* arena = startedMatch(0, {101}, {102});
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->speedButton, nullptr);
    EXPECT_TRUE(arena->speedButton->isVisible());
    EXPECT_EQ(textOf(arena->speedButton->label2), "x1");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // Stored values 1 to 4 stand for x0.5, x1, x2 and x3. The match opens at x1, so the touches
    // store 3 and 4, wrap round to 1 and come back to 2.
    const struct {
        int stored;
        const char* shown;
        float scale;
    } steps[] = {{3, "x2", 2.0f}, {4, "x3", 3.0f}, {1, "x0.5", 0.5f}, {2, "x1", 1.0f}};
    for (const auto& expected : steps) {
        EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [&] { press(arena->speedButton); }));
        // The default of -1 is not a speed, so a touch that stored nothing would fail here instead
        // of passing by chance.
        EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("SPEED_ARENA_0", -1), expected.stored);
        EXPECT_EQ(textOf(arena->speedButton->label2), expected.shown);
        EXPECT_FLOAT_EQ(timeScale(), expected.scale);
    }
    // A speed the button never stores runs as the fastest; the next touch starts again at the slowest.
    platform::UserDefault::getInstance().setIntegerForKey("SPEED_ARENA_0", 7);
    // Redrawing makes the button read the stored 7, which no touch has put there.
    arena->drawArenaButton();
    EXPECT_EQ(textOf(arena->speedButton->label2), "x3");
    press(arena->speedButton);
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("SPEED_ARENA_0", -1), 1);
}

TEST_F(ArenaIntroTest, TheAutoButtonCountsTheRunAndShowsWhenItIsOff) {
    // Both values are set before the match opens, since the button is already expected to be
    // visible with its count once the fight runs.
    user().setArenaAutoEnable(true);
    user().setArenaAutoMax(3);
    ArenaScene* arena = startedMatch(0, {101}, {102});
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->autoArenaButton, nullptr);
    EXPECT_TRUE(arena->autoArenaButton->isVisible());
    // The first number is the match being played, raised as the match starts, and the second is
    // the maximum set above.
    EXPECT_EQ(textOf(arena->autoArenaButton->label2), "1/3");
    EXPECT_EQ(textOf(arena->autoArenaButton->label), "common_1041");
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [&] { press(arena->autoArenaButton); }));
    // The touch switches the run itself off and not just the caption, which changes from
    // common_1041 to common_1040 and takes the warning colour.
    EXPECT_FALSE(user().getArenaAutoEnable());
    EXPECT_EQ(textOf(arena->autoArenaButton->label), "common_1040");
    EXPECT_EQ(arena->autoArenaButton->label->getColor(), platform::Color3B(255, 106, 73));
}

TEST_F(ArenaIntroTest, WithoutAnAutoRunTheAutoButtonStaysHidden) {
    ArenaScene* arena = startedMatch(0, {101}, {102});
    ASSERT_NE(arena, nullptr);
    EXPECT_FALSE(arena->autoArenaButton->isVisible());
    // The speed button does not depend on the auto run and remains available.
    EXPECT_TRUE(arena->speedButton->isVisible());
}

TEST_F(ArenaIntroTest, MyKillNamesBothHeroesInTheirColoursAndGreysTheVictim) {
    // Two heroes a side, so that one death shows the banner without deciding the fight.
    const auto [arena, mine, theirs] = pausedDuel({101, 1}, {102, 2});
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    theirs->die(mine);
    // The code 073186251 goes with my hero and 255106073 with the opponent's, whoever made the
    // kill. The killer is named first.
    EXPECT_EQ(textOf(arena->killFeedLabel), "073186251|검객|이|255106073|기사|를");
    EXPECT_EQ(arena->killFeedLeftPortrait->getSpriteFrameName(), GameManager::GetCharacterIconPath(
                                                                     static_cast<InfoUnit*>(mine->getInfo())));
    EXPECT_EQ(arena->killFeedRightPortrait->getSpriteFrameName(),
              GameManager::GetCharacterIconPath(static_cast<InfoUnit*>(theirs->getInfo())));
    EXPECT_TRUE(grey(arena->killFeedRightPortrait));
    EXPECT_FALSE(grey(arena->killFeedLeftPortrait));
    EXPECT_TRUE(arena->killFeedPanel->isVisible());
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
    // The banner has run its course by 2.05 s.
    stepFor(2.05f);
    EXPECT_FALSE(arena->killFeedPanel->isVisible());
}

TEST_F(ArenaIntroTest, TheOpponentsKillPutsMyFallenHeroLeftInGrey) {
    ArenaScene* arena = startedMatch(0, {101, 1}, {102, 2});
    ASSERT_NE(arena, nullptr);
    pauseAll(*arena);
    Character* mine = fighterOf(arena->myTeam, 101);
    Character* theirs = fighterOf(arena->enemyTeam, 102);
    mine->die(theirs);
    // The killer is still named first, but here only the fallen hero's name carries a particle.
    // The portraits go by side instead: mine stays left and is greyed because it fell.
    EXPECT_EQ(textOf(arena->killFeedLabel), "255106073|기사|073186251|검객|이");
    EXPECT_TRUE(grey(arena->killFeedLeftPortrait));
    EXPECT_FALSE(grey(arena->killFeedRightPortrait));
}

TEST_F(ArenaIntroTest, ANewKillRestartsTheBannerAndEachNameTakesItsLastSyllablesParticle) {
    // 기사 ends on a vowel, 검객 on a final consonant.
    const auto [arena, mine, theirs] = pausedDuel({102, 1}, {101, 2});
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    theirs->die(mine);
    EXPECT_EQ(textOf(arena->killFeedLabel), "073186251|기사|가|255106073|검객|을");
    stepFor(0.6f);
    // The panel must be visible at this point, or the opacity of 0 after the second kill would not
    // prove that the fade-in started again.
    ASSERT_GT(arena->killFeedPanel->getOpacity(), 0);
    // The second kill within the second replaces the first, from its fade-in.
    mine->die(theirs);
    EXPECT_EQ(textOf(arena->killFeedLabel), "255106073|검객|073186251|기사|가");
    EXPECT_EQ(arena->killFeedPanel->getOpacity(), 0);
    // The portrait's resting place is 170 left of the panel's middle. At the restart it is a whole
    // screen width further left, ready to slide in again.
    EXPECT_FLOAT_EQ(arena->killFeedLeftPortrait->getPositionX(),
                    arena->killFeedPanel->getContentSize().width / 2.0f - 170.0f - arena->visibleSize.width);
    // 0.6 s and 1.6 s make 2.2 s since the first kill, which is past that banner's end, but only
    // 1.6 s since the second. The next 0.45 s brings the second to 2.05 s, and the banner goes.
    stepFor(1.6f);
    EXPECT_TRUE(arena->killFeedPanel->isVisible()) << "still on screen past the first kill's end";
    stepFor(0.45f);
    EXPECT_FALSE(arena->killFeedPanel->isVisible());
}

TEST_F(ArenaIntroTest, BothLastHeroesFallingInOneBlowIsAWin) {
    ArenaScene* arena = startedMatch(0, {101}, {102});
    ASSERT_NE(arena, nullptr);
    pauseAll(*arena);
    Character* mine = fighterOf(arena->myTeam, 101);
    Character* theirs = fighterOf(arena->enemyTeam, 102);
    // Both already down when the blow is reported.
    mine->changeAnimation(CharacterNode::STATE_DIE, false);
    theirs->die(mine);
    ASSERT_TRUE(arena->finish.reached);
    // In the scene's own result 1 means a win, unlike the finish type sent to the server, where a
    // win is 0.
    EXPECT_EQ(arena->finish.result, 1);
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_FINISHED);
}

TEST_F(ArenaIntroTest, AKillWithoutAKillerChangesNothingAndOneByAZuvuvorCountsWithoutABanner) {
    ArenaScene* arena = startedMatch(0, {101, 1}, {102, 2});
    ASSERT_NE(arena, nullptr);
    pauseAll(*arena);
    const std::string before = arena->enemyLiveLabel->getString();
    // One enemy hero is left, so this death could not end the fight in any case; the check is that
    // neither the banner nor the count of living heroes is redrawn.
    fighterOf(arena->enemyTeam, 102)->die(nullptr);
    EXPECT_FALSE(arena->killFeedPanel->isVisible());
    EXPECT_EQ(arena->enemyLiveLabel->getString(), before) << "no redraw for a death without a killer";
    // A Zuvuvor's kill is counted, without a banner.
    auto* record = new InfoMonster(*GameManager::getInstance().characters().GetZuvuvorInfo(12));
    record->setIsZuvuvor(true);
    Character* zuvuvor = Character::create(record, true, CharacterNode::PLACE_ARENA, false);
    ASSERT_NE(zuvuvor, nullptr);
    arena->getField()->addChild(zuvuvor);
    fighterOf(arena->myTeam, 1)->die(zuvuvor);
    EXPECT_FALSE(arena->killFeedPanel->isVisible());
    // My side started with two heroes, so the count is redrawn as 1 even though no banner appears.
    EXPECT_EQ(arena->myLiveLabel->getString(), "1");
    // The character was created from the record, so it leaves the field before the test gives up
    // the reference it got from new.
    zuvuvor->removeFromParent();
    static_cast<platform::Ref*>(record)->release();
    // The opponent's last hero falls to nobody: the fight goes on until the clock ends it, on the
    // count of living heroes.
    fighterOf(arena->enemyTeam, 2)->die(nullptr);
    EXPECT_FALSE(arena->finish.reached);
    EXPECT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
    // Steps one second at a time and stops as soon as the clock ends the fight; the limit of 61
    // keeps a clock that never ends from hanging the test.
    for (int second = 0; second < 61 && !arena->finish.reached; ++second) step(1.0f);
    EXPECT_TRUE(arena->finish.reached);
    // Hero 101 still stands while both opponents are down, so the count of the living is 1 against
    // 0 and the result is a win.
    EXPECT_EQ(arena->finish.result, 1);
}

}  // namespace
}  // namespace arena_scene_test
