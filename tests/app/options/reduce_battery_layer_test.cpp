/*
 * Drives the battery saver layer through opening, fading, sliding, going black and being removed,
 * and checks what it does to sound, frame interval and auto battle. A case opens the saver on the
 * HUD, lets simulated frames pass and sends touches. The state checked lives outside the layer, in
 * the sound manager, the user info and the director, so the fixture sets known values before a
 * case and unmutes afterwards.
 */
#include "app/options/reduce_battery_layer.h"

#include <gtest/gtest.h>

#include "app/options/options_fixture.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/io/user_default.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "state/user_info.h"

namespace {

class ReduceBatteryLayerTest : public options_test::OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // One bone and one animation of duration 2 are enough here, because the cases look at
        // track times and not at drawing.
        resources.write("res/ui/effect/saving_mode.json",
                        R"({"bones": [{"name": "root"}], "animations": [{"name": "animation", "duration": 2}]})");
        resources.write("res/ui/effect/saving_mode.atlas", "");
        // The two volumes differ from each other and from zero, so a swapped or silenced value
        // would show up in the checks.
        SoundManager::SetSoundBgmVol(0.7f);
        SoundManager::SetSoundEffectVol(0.6f);
        // Auto battle starts off, so the saver has a reason to press the HUD's button.
        UserInfo::getInstance().setLocalAutoBattle(false);
    }
    void TearDown() override {
        // Unmutes even when a case stopped early with the saver still up, so the next case doesn't
        // start silent.
        SoundManager::SetSoundMuted(false);
        OptionsTest::TearDown();
    }

    ReduceBatteryLayer* openSaver() {
        ReduceBatteryLayer* saver = ReduceBatteryLayer::create();
        hud()->addChild(saver, 3002);
        return saver;
    }
    static void frames(float seconds) {
        // Passes time in steps of a sixtieth of a second, as fades and countdowns would see it.
        // The small tolerance absorbs float rounding: 0.2 seconds gives 12 steps, not a 13th.
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += 1.0f / 60.0f) step(1.0f / 60.0f);
    }
    static float interval() { return platform::Director::getInstance()->getAnimationInterval(); }
    static const platform::TrackEntry* track(const ReduceBatteryLayer& saver) {
        return saver.getSlideAnimation()->getCurrent(0);
    }
    // The default of -1 tells a volume that was never stored from one stored as zero.
    static float stored(const char* key) { return platform::UserDefault::getInstance().getFloatForKey(key, -1.0f); }
};

TEST_F(ReduceBatteryLayerTest, AfterItsFadeTheSaverIsSilentAtTwentyFramesWithoutStoringZero) {
    ReduceBatteryLayer* saver = openSaver();
    EXPECT_TRUE(UserInfo::getInstance().getIsRDMode());
    EXPECT_FALSE(saver->isSilenced());
    frames(0.2f);
    EXPECT_TRUE(saver->isSilenced());
    EXPECT_TRUE(SoundManager::IsSoundMuted());
    // An interval of 0.05 seconds is twenty frames a second.
    EXPECT_FLOAT_EQ(interval(), 0.05f);
    // Nothing sounds, and the player's volumes stay stored.
    EXPECT_EQ(SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"), SoundManager::kNotPlayed);
    EXPECT_FLOAT_EQ(stored("DATA_BGM"), 0.7f);
    EXPECT_FLOAT_EQ(stored("DATA_EFFECT"), 0.6f);
    // Auto battle was turned on by one press of the HUD's button, so the counter and the flag are
    // checked together.
    EXPECT_EQ(hud()->getAutoBattleButtonClicks(), 1);
    EXPECT_TRUE(UserInfo::getInstance().getLocalAutoBattle());
    // Start and end of the track coincide, so the animation holds one pose until a finger moves
    // it.
    EXPECT_FLOAT_EQ(track(*saver)->getAnimationEnd(), track(*saver)->getAnimationStart());
}

TEST_F(ReduceBatteryLayerTest, ASlideOf280PointsRestoresEverything) {
    ReduceBatteryLayer* saver = openSaver();
    frames(0.2f);
    // The extra reference keeps the layer readable after it has left its parent; the release at
    // the end matches it.
    saver->retain();
    down({300.0f, 100.0f});
    // A finger down brings back sixty frames a second for the length of the slide.
    EXPECT_FLOAT_EQ(interval(), 1.0f / 60.0f);
    // From 100 to 240 is 140 points, half of the 280 needed.
    move({300.0f, 240.0f});
    // Half the way shows the animation at half its length.
    EXPECT_FLOAT_EQ(track(*saver)->getAnimationStart(), saver->getAnimationLength() * 0.5f);
    // 279.9 points fall just short: letting go keeps the saver, slows the frames again and puts
    // the animation back to its start.
    move({300.0f, 379.9f});
    up({300.0f, 379.9f});
    EXPECT_NE(saver->getParent(), nullptr);
    EXPECT_FLOAT_EQ(interval(), 0.05f);
    EXPECT_FLOAT_EQ(track(*saver)->getAnimationStart(), 0.0f);

    down({300.0f, 100.0f});
    // Exactly 280 points are enough. The mode flag and interval are back on release, while removal
    // and sound are checked after another 0.2 seconds.
    move({300.0f, 380.0f});
    up({300.0f, 380.0f});
    EXPECT_FALSE(UserInfo::getInstance().getIsRDMode());
    EXPECT_FLOAT_EQ(interval(), 1.0f / 60.0f);
    frames(0.2f);
    EXPECT_EQ(saver->getParent(), nullptr);
    EXPECT_FALSE(SoundManager::IsSoundMuted());
    EXPECT_FLOAT_EQ(SoundManager::GetSoundBgmVol(), 0.7f);
    EXPECT_FLOAT_EQ(SoundManager::GetSoundEffectVol(), 0.6f);
    saver->release();
}

TEST_F(ReduceBatteryLayerTest, TenIdleSecondsGoBlackAndATouchBringsTheContentBack) {
    ReduceBatteryLayer* saver = openSaver();
    frames(0.2f);
    // Together with the fade this makes 9.7 seconds, still short of the ten; the next second
    // crosses the limit.
    frames(9.5f);
    EXPECT_TRUE(saver->getContentLayer()->isVisible());
    frames(1.0f);
    EXPECT_FALSE(saver->getContentLayer()->isVisible());
    down({300.0f, 100.0f});
    EXPECT_TRUE(saver->getContentLayer()->isVisible());
    // Down or sideways never closes it; a second finger is ignored.
    move({600.0f, 20.0f});
    EXPECT_FLOAT_EQ(track(*saver)->getAnimationStart(), 0.0f);
    // The last argument tells the fingers apart. Finger 1 moves up 400 points, more than a closing
    // slide needs, while finger 0 still holds the touch.
    down({300.0f, 100.0f}, 1);
    move({300.0f, 500.0f}, 1);
    up({300.0f, 500.0f}, 1);
    up({600.0f, 20.0f});
    EXPECT_NE(saver->getParent(), nullptr);
    // The touch has put the idle countdown back to its full ten.
    EXPECT_EQ(saver->getCountdown(), 10);
}

TEST_F(ReduceBatteryLayerTest, LeavingBeforeTheFadeEndedChangesNoVolumeAndAutoBattleOnStaysUntouched) {
    UserInfo::getInstance().setLocalAutoBattle(true);
    ReduceBatteryLayer* saver = openSaver();
    // Shorter than the fade, so the saver has not muted anything yet when it is removed.
    frames(0.05f);
    saver->removeFromParent();
    EXPECT_FALSE(UserInfo::getInstance().getIsRDMode());
    EXPECT_FALSE(SoundManager::IsSoundMuted());
    EXPECT_FLOAT_EQ(SoundManager::GetSoundBgmVol(), 0.7f);
    EXPECT_EQ(hud()->getAutoBattleButtonClicks(), 0);

    // The main scene leaving with the saver up gives everything back too.
    ReduceBatteryLayer* second = openSaver();
    frames(0.2f);
    EXPECT_TRUE(second->isSilenced());
    EXPECT_EQ(hud()->getAutoBattleButtonClicks(), 0);
    platform::Director::getInstance()->replaceScene(countedIntroScene());
    // A step of no time gives the director its turn to carry out the scene change without moving
    // any clock forward.
    step(0.0f);
    EXPECT_FALSE(SoundManager::IsSoundMuted());
    EXPECT_FALSE(UserInfo::getInstance().getIsRDMode());
    EXPECT_FLOAT_EQ(interval(), 1.0f / 60.0f);
}

}  // namespace
