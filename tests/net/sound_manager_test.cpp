/*
 * Checks the static SoundManager interface against the audio engine it drives, stepping the engine
 * frame by frame instead of waiting for real time. The manager, the engine and the stored settings
 * outlive a single test, so the fixture brings all three back to a known state before each one.
 * Tests then read results from the returned clip ids, the engine's clip states and the saved
 * volumes. Clip ids count up from 0 after a reset, so an exact id also shows how many clips were
 * made before it. AudioState::Error is what an id with no live clip reports, whether it was
 * stopped or never made.
 */
#include "net/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/io/user_default.h"
#include "support/temp_dir.h"

namespace {

using platform::AudioState;

constexpr float kFrame = 1.0f / 60.0f;
const std::string kClick = "sound/ui/ui_button.mp3";
const std::string kHit = "sound/character/hit.mp3";
const std::string kTitle = "sound/bgm/title_bgm.mp3";
const std::string kTown = "sound/bgm/town.mp3";

// Each test relies on the state SetUp leaves: no clips, an empty playlist, preloading off and both
// volumes at 1. A test that needs preloading has to switch it on itself.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting the engine restarts clip ids at 0, which tests with literal ids depend on.
        audio().reset();
        SoundManager::SoundStop();
        SoundManager::SoundUnload();
        SoundManager::SoundBgmSequenceClear();
        SoundManager::SetAutoPreload(false);
        // The manager's state lives for the whole run; asking for an empty track at volume 0 is
        // the only way to drop the track an earlier test left remembered.
        SoundManager::SetSoundBgmVol(0.0f);
        SoundManager::SoundBgmStart("");
        // The volume setters write to the store, so the keys are deleted after the volume was set
        // to 0 above. InitSoundConfig must come last: it then finds no saved values and falls back
        // to 1.0 for both.
        platform::UserDefault::getInstance().deleteValueForKey("DATA_BGM");
        platform::UserDefault::getInstance().deleteValueForKey("DATA_EFFECT");
        SoundManager::InitSoundConfig();
    }

    static platform::AudioEngine& audio() { return platform::AudioEngine::getInstance(); }

    // Runs the engine for the given time in whole frames. Adding 0.5 rounds to the nearest count,
    // so a quotient that lands just under a whole number doesn't lose a frame: 0.5 s gives 30
    // updates and 0.1 s gives 6.
    static void step(float seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames)
            audio().update(kFrame);
    }

    testing_support::WritableDir dir;
};

TEST_F(SoundManagerTest, VolumesDefaultToOneAndSurviveARestart) {
    EXPECT_FLOAT_EQ(SoundManager::GetSoundEffectVol(), 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::GetSoundBgmVol(), 1.0f);
    EXPECT_TRUE(SoundManager::IsSoundEffect());
    EXPECT_TRUE(SoundManager::IsSoundBgm());

    SoundManager::SetSoundEffectVol(0.25f);
    SoundManager::SetSoundBgmVol(0.0f);
    EXPECT_FALSE(SoundManager::IsSoundBgm());

    platform::UserDefault::destroyInstance();  // the next use reads the file again
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // The fallback of -1 can't be mistaken for a saved volume, so a key that was never written
    // fails here, even for the music volume of 0.
    EXPECT_FLOAT_EQ(store.getFloatForKey("DATA_EFFECT", -1.0f), 0.25f);
    EXPECT_FLOAT_EQ(store.getFloatForKey("DATA_BGM", -1.0f), 0.0f);
    // Stored behind the manager's back: it still holds 0, so reading 0.75 afterwards proves
    // InitSoundConfig loads from the store.
    store.setFloatForKey("DATA_BGM", 0.75f);
    SoundManager::InitSoundConfig();
    EXPECT_FLOAT_EQ(SoundManager::GetSoundEffectVol(), 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::GetSoundBgmVol(), 0.75f);
}

TEST_F(SoundManagerTest, EffectAtVolumeZeroIsNotPlayedNowOrLater) {
    SoundManager::SetSoundEffectVol(0.0f);
    EXPECT_EQ(SoundManager::SoundEffectStart(kClick), SoundManager::kNotPlayed);
    SoundManager::SetSoundEffectVol(1.0f);
    // Gives a start that was merely postponed time to show up.
    step(0.1f);
    // The engine never made a clip: the next one still gets the first id.
    EXPECT_EQ(audio().play2d(kHit), 0);
}

TEST_F(SoundManagerTest, AutoPreloadPlaysTheFirstEffectOnceLoaded) {
    SoundManager::SetAutoPreload(true);
    std::vector<std::pair<int, std::string>> finished;
    // With preloading on, the first request for a file returns kLoading instead of an id. The
    // volume and the callback have to be kept until the load completes, and the id reaches the
    // caller only through the callback.
    const int first = SoundManager::SoundEffectStart(
        kClick, false, 0.5f, [&](int id, const std::string& path) { finished.emplace_back(id, path); });
    EXPECT_EQ(first, SoundManager::kLoading);
    EXPECT_EQ(audio().getState(0), AudioState::Error);

    audio().update(kFrame);  // the load completes and the effect starts
    EXPECT_EQ(audio().getState(0), AudioState::Playing);
    EXPECT_FLOAT_EQ(audio().getVolume(0), 0.5f);

    // The file is loaded by now, so the same call returns a real id at once.
    const int second = SoundManager::SoundEffectStart(kClick);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(SoundManager::IsPlaying(second));

    step(1.0f);
    // Only the first start passed a callback, so one entry is expected although two clips ran.
    // ASSERT ends the test before finished[0] could read an empty vector.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(0, kClick));
}

TEST_F(SoundManagerTest, AutoPreloadOfAMissingFileNeverPlays) {
    SoundManager::SetAutoPreload(true);
    audio().setFileMissing(kHit);
    EXPECT_EQ(SoundManager::SoundEffectStart(kHit), SoundManager::kLoading);
    EXPECT_EQ(SoundManager::SoundBgmStart(kHit), SoundManager::kLoading);
    step(0.5f);
    EXPECT_FALSE(SoundManager::IsBgmPlaying());
    // A failed load isn't remembered as loaded, so asking again answers kLoading once more.
    EXPECT_EQ(SoundManager::SoundEffectStart(kHit), SoundManager::kLoading);
    // Id 0 shows that none of the three requests above made a clip.
    EXPECT_EQ(audio().play2d(kClick), 0);
}

TEST_F(SoundManagerTest, MissingFileWithoutPreloadIsNotPlayed) {
    audio().setFileMissing(kHit);
    EXPECT_EQ(SoundManager::SoundEffectStart(kHit), SoundManager::kNotPlayed);
    EXPECT_EQ(SoundManager::SoundBgmStart(kHit), SoundManager::kNotPlayed);
    EXPECT_FALSE(SoundManager::IsBgmPlaying());
}

TEST_F(SoundManagerTest, PlayingEffectsArePausedResumedRevolumedAndStoppedTogether) {
    // Looping keeps both effects alive, so a later Error state can only come from a stop, not from
    // a clip running out.
    const int click = SoundManager::SoundEffectStart(kClick, true);
    const int hit = SoundManager::SoundEffectStart(kHit, true);
    const int music = SoundManager::SoundBgmStart(kTitle);

    SoundManager::SoundEffectPause();
    EXPECT_EQ(SoundManager::getState(click), AudioState::Paused);
    EXPECT_EQ(SoundManager::getState(hit), AudioState::Paused);
    EXPECT_TRUE(SoundManager::IsPlaying(music));
    SoundManager::SoundEffectResume();
    EXPECT_TRUE(SoundManager::IsPlaying(click));
    EXPECT_TRUE(SoundManager::IsPlaying(hit));

    SoundManager::SetSoundEffectVol(0.4f);
    EXPECT_FLOAT_EQ(audio().getVolume(click), 0.4f);
    EXPECT_FLOAT_EQ(audio().getVolume(hit), 0.4f);
    EXPECT_FLOAT_EQ(audio().getVolume(music), 1.0f);

    SoundManager::SoundStop(hit);
    EXPECT_EQ(SoundManager::getState(hit), AudioState::Error);
    // Volume 0 stops effects for good, unlike music, which is only paused and can continue.
    SoundManager::SetSoundEffectVol(0.0f);
    EXPECT_EQ(SoundManager::getState(click), AudioState::Error);
    EXPECT_TRUE(SoundManager::IsBgmPlaying());
}

TEST_F(SoundManagerTest, StartingTheTrackThatPlaysKeepsItGoing) {
    const int title = SoundManager::SoundBgmStart(kTitle);
    ASSERT_GE(title, 0);
    EXPECT_TRUE(audio().isLoop(title));
    step(0.5f);
    EXPECT_EQ(SoundManager::SoundBgmStart(kTitle), title);
    // The position shows that the clip was left running and not restarted under the same id.
    EXPECT_NEAR(audio().getCurrentTime(title), 0.5f, 1e-3f);
    EXPECT_EQ(SoundManager::getState(title + 1), AudioState::Error);

    const int town = SoundManager::SoundBgmStart(kTown);
    EXPECT_NE(town, title);
    EXPECT_EQ(SoundManager::getState(title), AudioState::Error);
    EXPECT_TRUE(SoundManager::IsBgmPlaying());
}

TEST_F(SoundManagerTest, AReplacedTrackIsStoppedEvenWhenPaused) {
    const int title = SoundManager::SoundBgmStart(kTitle);
    SoundManager::SoundBgmPause();
    // A paused track doesn't count as playing, so asking for it again stops the old clip and
    // starts a new one instead of resuming.
    const int again = SoundManager::SoundBgmStart(kTitle);
    EXPECT_NE(again, title);
    EXPECT_EQ(SoundManager::getState(title), AudioState::Error);

    SoundManager::SoundBgmPause();
    SoundManager::SetSoundBgmVol(0.0f);
    // The old clip is stopped even though volume 0 keeps the new track from starting.
    EXPECT_EQ(SoundManager::SoundBgmStart(kTown), SoundManager::kNotPlayed);
    EXPECT_EQ(SoundManager::getState(again), AudioState::Error);
}

TEST_F(SoundManagerTest, MusicVolumeZeroPausesAndARaiseResumesAtTheNewVolume) {
    const int title = SoundManager::SoundBgmStart(kTitle);
    SoundManager::SetSoundBgmVol(0.0f);
    EXPECT_EQ(SoundManager::getState(title), AudioState::Paused);
    EXPECT_FALSE(SoundManager::IsBgmPlaying());
    // The same clip id goes on playing, so the track resumes where it was paused.
    SoundManager::SetSoundBgmVol(0.5f);
    EXPECT_EQ(SoundManager::getState(title), AudioState::Playing);
    EXPECT_FLOAT_EQ(audio().getVolume(title), 0.5f);
}

// Inherits the fixture's SetUp, which switches preloading off; the test body therefore applies its
// parameter afterwards.
class SoundManagerPreloadTest : public SoundManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SoundManagerPreloadTest, TrackAskedForAtVolumeZeroStartsLoopingWhenRaised) {
    SoundManager::SetAutoPreload(GetParam());
    SoundManager::SetSoundBgmVol(0.0f);
    // The refused request is remembered by its path but not by its loop argument: false is passed
    // here, yet the track loops once the volume is raised.
    EXPECT_EQ(SoundManager::SoundBgmStart(kTown, false), SoundManager::kNotPlayed);
    EXPECT_EQ(audio().getState(0), AudioState::Error);

    SoundManager::SetSoundBgmVol(0.5f);
    audio().update(kFrame);  // lets a first load complete
    EXPECT_TRUE(SoundManager::IsBgmPlaying());
    EXPECT_TRUE(audio().isLoop(0));
    EXPECT_FLOAT_EQ(audio().getVolume(0), 0.5f);
    EXPECT_EQ(SoundManager::SoundBgmStart(kTown), 0);
}

// Bool() yields false and true, so the test runs once without preloading and once with it.
INSTANTIATE_TEST_SUITE_P(LoadedOnDemandOrFirst, SoundManagerPreloadTest, ::testing::Bool());

TEST_F(SoundManagerTest, RaisingTheVolumeWithNoTrackAskedForPlaysNothing) {
    SoundManager::SetSoundBgmVol(0.5f);
    // Raising the volume, resuming music and resuming everything can each start a remembered
    // track, so all three are tried. Id 0 below confirms that no clip was made.
    SoundManager::SoundBgmResume();
    SoundManager::SoundResume();
    EXPECT_FALSE(SoundManager::IsBgmPlaying());
    EXPECT_EQ(audio().play2d(kClick), 0);
}

TEST_F(SoundManagerTest, StoppingTheTrackByIdLetsResumeRestartIt) {
    const int title = SoundManager::SoundBgmStart(kTitle);
    SoundManager::SoundStop(title);
    EXPECT_FALSE(SoundManager::IsBgmPlaying());
    // Stopping the clip by id leaves the track remembered, so resuming starts it again, looped, as
    // a new clip with the next id.
    SoundManager::SoundBgmResume();
    EXPECT_TRUE(SoundManager::IsBgmPlaying());
    EXPECT_EQ(SoundManager::getState(title + 1), AudioState::Playing);
    EXPECT_TRUE(audio().isLoop(title + 1));

    SoundManager::SoundBgmStop();
    EXPECT_FALSE(SoundManager::IsBgmPlaying());
    // Any volume above 0 restarts the remembered track, even when it is lower than before, as here
    // from 1 to 0.8.
    SoundManager::SetSoundBgmVol(0.8f);
    EXPECT_TRUE(SoundManager::IsBgmPlaying());
}

TEST_F(SoundManagerTest, MusicLoadedFirstStartsOnlyIfStillWanted) {
    SoundManager::SetAutoPreload(true);
    EXPECT_EQ(SoundManager::SoundBgmStart(kTitle), SoundManager::kLoading);
    // The later request replaces the earlier one. Both files load, but only the town track starts
    // when loading ends.
    EXPECT_EQ(SoundManager::SoundBgmStart(kTown), SoundManager::kLoading);
    audio().update(kFrame);
    EXPECT_TRUE(SoundManager::IsBgmPlaying());
    EXPECT_EQ(SoundManager::SoundBgmStart(kTown), 0);   // the one clip made is the town track
    EXPECT_EQ(SoundManager::SoundBgmStart(kTitle), 1);  // title loaded meanwhile, so it plays at once
}

TEST_F(SoundManagerTest, PlaylistPlaysInOrderAndStartsOver) {
    const std::vector<std::string> list = {"sound/bgm/a.mp3", "sound/bgm/b.mp3", "sound/bgm/c.mp3"};
    for (const std::string& path : list) SoundManager::SoundBgmSequenceAdd(path);
    SoundManager::SoundBgmSequenceStart();
    // Every track lasts 1 s and each start makes the next clip id.
    for (int id = 0; id < 5; ++id) {
        ASSERT_TRUE(SoundManager::IsPlaying(id)) << id;
        // A looping entry would never end, and the playlist moves on only when a clip finishes.
        EXPECT_FALSE(audio().isLoop(id));
        // Asking for the entry that should be playing answers its id instead of restarting.
        EXPECT_EQ(SoundManager::SoundBgmStart(list[id % 3], false), id);
        // Ends the current clip and lets the next start. Ids 3 and 4 map to entries 0 and 1, which
        // covers the wrap; after the last pass clip 5 plays the third entry.
        step(1.0f);
    }

    SoundManager::SoundBgmSequenceAdd("sound/bgm/d.mp3");
    SoundManager::SoundBgmStop();
    // Starting again begins at the first entry rather than where it stopped or at the one just
    // added, so clip 6 is list[0].
    SoundManager::SoundBgmSequenceStart();
    EXPECT_EQ(SoundManager::SoundBgmStart(list[0], false), 6);
}

TEST_F(SoundManagerTest, BackgroundPauseAndForegroundResumeFollowTheVolumes) {
    const int music = SoundManager::SoundBgmStart(kTitle);
    const int effect = SoundManager::SoundEffectStart(kClick, true);
    const int stray = audio().play2d(kHit, true);  // not started through the manager

    SoundManager::SoundPause();
    EXPECT_EQ(SoundManager::getState(music), AudioState::Paused);
    EXPECT_EQ(SoundManager::getState(effect), AudioState::Paused);
    EXPECT_EQ(SoundManager::getState(stray), AudioState::Paused);
    SoundManager::SoundResume();
    EXPECT_EQ(SoundManager::getState(music), AudioState::Playing);
    EXPECT_EQ(SoundManager::getState(effect), AudioState::Playing);
    // Pausing reaches every clip in the engine, but resuming touches only those the manager
    // started, so the stray one stays paused.
    EXPECT_EQ(SoundManager::getState(stray), AudioState::Paused);

    SoundManager::SetSoundBgmVol(0.0f);
    SoundManager::SoundPause();
    SoundManager::SoundResume();
    // At volume 0 the music must stay paused on return, while the effect, whose volume is still 1,
    // resumes.
    EXPECT_EQ(SoundManager::getState(music), AudioState::Paused);
    EXPECT_EQ(SoundManager::getState(effect), AudioState::Playing);

    SoundManager::SoundStop();
    EXPECT_EQ(SoundManager::getState(effect), AudioState::Error);
    EXPECT_FALSE(SoundManager::IsBgmPlaying());
}

}  // namespace
