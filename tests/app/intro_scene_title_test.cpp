/*
 * Runs the title of the intro and checks its logo, sounds, loading bar and the state it is built
 * in. Tests that need the skeleton write its files before they run the intro, so that the scene
 * finds them. Time passes only through frame(), mostly in steps of a sixtieth of a second, and the
 * number of steps decides which events and animations have been reached when the checks come.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/intro_fixture.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/render/texture2d.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using intro_test::IntroTest;

// The title skeleton: "start" plays 1 s and sends a sound event and another one; "animation"
// loops. Without the bone the logo has nowhere to go.
std::string titleSkeleton(bool withBone) {
    // The title2 bone gives the logo its starting place: position 10, 400 and scale 0.5 are the
    // values the first test expects before any time has passed.
    const std::string bones =
        withBone ? R"("bones": [{"name": "root"}, {"name": "title2", "parent": "root", "position": [10, 400],
                   "scale": [0.5, 0.5]}],)"
                 : R"("bones": [{"name": "root"}],)";
    // The shake event names an mp3 too, so a handler that played the string of any event, whatever
    // its name, would be caught by the sound test.
    return "{" + bones + R"( "animations": [
        {"name": "start", "duration": 1, "events": [{"name": "sound", "time": 0.2, "string": "logo.mp3"},
                                                     {"name": "shake", "time": 0.3, "string": "quake.mp3"}]},
        {"name": "animation", "duration": 2}]})";
}

class IntroTitleTest : public IntroTest {
protected:
    void writeTitle(bool withBone) {
        resources.write("res/ui/title/title.json", titleSkeleton(withBone));
        resources.write("res/ui/title/title.atlas", "");
    }

    // The sprite children of a skeleton: the logos placed on it.
    static std::vector<platform::Sprite*> logos(const platform::Node* skeleton) {
        std::vector<platform::Sprite*> found;
        for (platform::Node* child : skeleton->getChildren()) {
            if (auto* sprite = dynamic_cast<platform::Sprite*>(child)) found.push_back(sprite);
        }
        return found;
    }
};

TEST_F(IntroTitleTest, TheLogoPopsInOnTheFirstRunThenSitsOnTheLoopAtItsRestingScale) {
    writeTitle(true);
    resources.writePng("res/ui/title/title_logo_fr.png", 300, 120);
    Language::SetLanguage(4);
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    intro->showTitle();
    EXPECT_TRUE(intro->getAgeBadgeButton()->isVisible());
    EXPECT_FALSE(intro->getTitleLoopSkeleton()->isVisible());
    frame(0.0f);

    const std::vector<platform::Sprite*> first = logos(intro->getTitleSkeleton());
    ASSERT_EQ(first.size(), 1u);
    // A frame of zero seconds has placed the logo without moving it on: it is still fully
    // transparent and has the bone's position and scale.
    EXPECT_EQ(first[0]->getOpacity(), 0);
    EXPECT_EQ(first[0]->getPosition(), platform::Vec2(10.0f, 400.0f));
    EXPECT_FLOAT_EQ(first[0]->getScaleX(), 0.5f);
    EXPECT_NE(first[0]->getTexture()->getPath().find("title_logo_fr.png"), std::string::npos);
    // 120 frames of 1/60 s make 2 s, well past the 1 s of "start", so the pop-in has ended and the
    // loop has taken over when the checks run.
    for (int i = 0; i < 120; ++i) frame(1.0f / 60.0f);
    EXPECT_EQ(first[0]->getOpacity(), 255);
    EXPECT_NEAR(first[0]->getScaleX(), 1.108f, 1e-4f);

    ASSERT_TRUE(intro->getTitleLoopSkeleton()->isVisible());
    const platform::TrackEntry* loop = intro->getTitleLoopSkeleton()->getCurrent(1);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->getAnimationName(), "animation");
    EXPECT_TRUE(loop->getLoop());
    // The loop skeleton carries a logo of its own, already at the scale where the first one came
    // to rest, so the logo's size does not jump at the change.
    const std::vector<platform::Sprite*> resting = logos(intro->getTitleLoopSkeleton());
    ASSERT_EQ(resting.size(), 1u);
    EXPECT_FLOAT_EQ(resting[0]->getScaleX(), 1.108f);
    EXPECT_TRUE(intro->getTitleSkeleton()->isVisible());
}

TEST_F(IntroTitleTest, AMissingLogoFallsBackToEnglishAndNoBoneMeansNoLogo) {
    struct Case {
        bool bone;
        std::size_t logos;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bone);
        writeTitle(c.bone);
        Language::SetLanguage(7);
        IntroScene* intro = runIntro();
        ASSERT_NE(intro, nullptr);
        intro->showTitle();
        // 70 frames are about 1.17 s, just past the end of the 1 s "start" animation, which is
        // when the loop has to be showing.
        for (int i = 0; i < 70; ++i) frame(1.0f / 60.0f);
        const std::vector<platform::Sprite*> found = logos(intro->getTitleSkeleton());
        ASSERT_EQ(found.size(), c.logos);
        if (c.bone) {
            EXPECT_NE(found[0]->getTexture()->getPath().find("title_logo_en.png"), std::string::npos);
        }
        // The animations play whether or not a logo could be placed.
        EXPECT_TRUE(intro->getTitleLoopSkeleton()->isVisible());
    }
}

TEST_F(IntroTitleTest, OnlySoundEventsPlayAndTheyPlayFromTheTitleSoundFolder) {
    writeTitle(false);
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    intro->showTitle();
    // 30 frames are 0.5 s, past the events at 0.2 s and 0.3 s. The quake sound is therefore
    // missing because its event was passed over, not because it was still to come.
    for (int i = 0; i < 30; ++i) frame(1.0f / 60.0f);
    EXPECT_TRUE(soundRequested("sound/title/logo.mp3"));
    EXPECT_FALSE(soundRequested("sound/title/quake.mp3"));
    EXPECT_TRUE(soundRequested("sound/bgm/title_bgm.mp3"));
}

TEST_F(IntroTitleTest, TheBarCountsTheStepsOfItsPhase) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    // 12 of 48 steps are 25 percent. A total of 0 has to give 0 percent and no division, and 6 of
    // 4, which would be 150, is held at 100 while the counter still shows the real numbers.
    struct Case {
        int total, done;
        std::string counter;
        float percent;
    } cases[] = {{48, 12, "12/48", 25.0f}, {0, 3, "3/0", 0.0f}, {4, 6, "6/4", 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        intro->showLoadingBar("STEP", c.total);
        EXPECT_TRUE(intro->getLoadingBar()->isVisible());
        EXPECT_EQ(intro->getLoadingStepLabel()->getString(), "STEP");
        // The counter is blank until the first step of a phase. The cases share one scene, so a
        // count that was not started afresh would show in the second case as 15/0 instead of 3/0.
        EXPECT_EQ(intro->getLoadingCountLabel()->getString(), "");
        for (int i = 0; i < c.done; ++i) intro->drawLoadingProgress();
        EXPECT_EQ(intro->getLoadingCountLabel()->getString(), c.counter);
        EXPECT_FLOAT_EQ(intro->getLoadingProgress()->getPercentage(), c.percent);
    }
    // The title hides the bar, whatever phase was showing.
    intro->showTitle();
    EXPECT_FALSE(intro->getLoadingBar()->isVisible());
}

TEST_F(IntroTitleTest, TheTitleIsBuiltHiddenButForItsLinesAndTheStartAreaOpensTheLoginPanel) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    EXPECT_FALSE(intro->getStartButton()->isVisible());
    EXPECT_FALSE(intro->getAgeBadgeButton()->isVisible());
    EXPECT_FALSE(intro->getLoadingBar()->isVisible());
    EXPECT_FALSE(intro->getLoginPanel()->isVisible());
    ZubNode::ZubSpriteButton* registration = intro->getRegistrationButton();
    EXPECT_TRUE(registration->isVisible());
    EXPECT_EQ(registration->getContentSize(), platform::Size(600.0f, 120.0f));
    EXPECT_EQ(registration->getPosition(), platform::Vec2(visible.width / 2.0f, 100.0f));

    std::vector<std::string> lines;
    // Only labels that are direct children of the scene are gathered, in child order. A line added
    // to the scene changes the count of 8 and may shift the three that are read by index.
    for (platform::Node* child : intro->getChildren()) {
        if (auto* label = dynamic_cast<platform::Label*>(child)) lines.push_back(label->getString());
    }
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "v0");
    EXPECT_EQ(lines[2], "健康游戏忠告");

    // The start area is built hidden, so it is shown by hand here, which saves playing the title
    // first.
    intro->getStartButton()->setVisible(true);
    tapOn(intro->getStartButton());
    EXPECT_FALSE(intro->getStartButton()->isVisible());
    EXPECT_TRUE(intro->getLoginPanel()->isVisible());
    EXPECT_EQ(UserInfo::getInstance().getPubDungeonFloorNum(), 0u);
}

}  // namespace
