/*
 * Plays clips on an engine whose time moves only through update, and checks their states, times,
 * volumes, finish callbacks and preload answers. A clip takes its length from a duration set for
 * its path or from the default one. When an unlooped clip reaches its end, its finish callback
 * runs once and its id reads as Error from then on. Callbacks may call back into the engine, so a
 * clip started or a preload asked for during an update waits for the next one.
 */
#include "platform/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/frame_stepper.h"

namespace platform {
namespace {

using support::kFrame;

class AudioEngineTest : public ::testing::Test {
protected:
    // Advances in equal frames. The counts used below fit sixty frames a second: 120 steps reach 2
    // seconds and 30 steps reach 0.5.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) audio.update(kFrame);
    }

    AudioEngine audio;
    std::vector<std::pair<int, std::string>> finished;
};

TEST_F(AudioEngineTest, IdsCountUpAndMissingFilesGiveTheInvalidId) {
    audio.setFileMissing("sound/ui/gone.mp3");
    EXPECT_EQ(audio.play2d("sound/ui/ui_button.mp3"), 0);
    EXPECT_EQ(audio.play2d("sound/ui/gone.mp3"), AudioEngine::kInvalidId);
    // The failed play used up no id, so this clip gets 1 and not 2.
    EXPECT_EQ(audio.play2d("sound/ui/ui_button.mp3"), 1);
    EXPECT_EQ(audio.getState(0), AudioState::Playing);
    EXPECT_EQ(audio.getState(5), AudioState::Error);
    // Pins the number behind the name, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(AudioState::Playing), 1);
}

TEST_F(AudioEngineTest, FinishCallbackRunsAtTheClipsEndAndNotBefore) {
    audio.setClipDuration("sound/character/hit.mp3", 2.0f);
    const int id = audio.play2d("sound/character/hit.mp3");
    audio.setFinishCallback(id, [this](int i, const std::string& path) { finished.emplace_back(i, path); });

    step(119);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(audio.getState(id), AudioState::Playing);
    EXPECT_NEAR(audio.getCurrentTime(id), 119 * kFrame, 1e-4);

    step(1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(id, std::string("sound/character/hit.mp3")));
    EXPECT_EQ(audio.getState(id), AudioState::Error);
    // Far past the end, the count must still be one: the callback is not repeated.
    step(200);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AudioEngineTest, PausedLoopingAndStoppedClipsDoNotFinish) {
    audio.setDefaultDuration(0.5f);
    // Adds the recording callback and hands the id back, so that it can wrap a play2d call.
    const auto track = [this](int id) {
        audio.setFinishCallback(id,
                                [this](int i, const std::string& path) { finished.emplace_back(i, path); });
        return id;
    };
    const int paused = track(audio.play2d("a.mp3"));
    const int looping = track(audio.play2d("b.mp3", true));
    const int stopped = track(audio.play2d("c.mp3"));
    audio.pause(paused);
    audio.stop(stopped);

    // Twice the default duration of 0.5 seconds, so a clip playing plainly would have finished by
    // now.
    step(60);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(audio.getState(paused), AudioState::Paused);
    EXPECT_EQ(audio.getCurrentTime(paused), 0.0f);
    EXPECT_EQ(audio.getState(looping), AudioState::Playing);
    EXPECT_TRUE(audio.isLoop(looping));
    // The time of a looping clip starts over at the end of each round instead of growing past the
    // duration.
    EXPECT_LT(audio.getCurrentTime(looping), 0.5f);
    EXPECT_EQ(audio.getState(stopped), AudioState::Error);

    // The paused clip was held at time 0, so it needs its full 30 frames from here to finish.
    audio.resumeAll();
    step(30);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, paused);

    audio.pauseAll();
    EXPECT_EQ(audio.getState(looping), AudioState::Paused);
}

TEST_F(AudioEngineTest, VolumeIsKeptPerClipWithinItsRange) {
    const int id = audio.play2d("a.mp3", false, 0.25f);
    EXPECT_FLOAT_EQ(audio.getVolume(id), 0.25f);
    // Volumes are clamped to the range 0 to 1: 1.5 is kept as 1 and -0.1 as 0.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.1f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& [given, kept] : cases) {
        audio.setVolume(id, given);
        EXPECT_FLOAT_EQ(audio.getVolume(id), kept) << given;
    }
}

TEST_F(AudioEngineTest, FinishCallbackMayStartTheNextClip) {
    audio.setDefaultDuration(0.5f);
    std::vector<int> started;
    // Held in a named std::function so that it can pass itself on as the next callback. The third
    // start sets none, which ends the chain.
    std::function<void(int, const std::string&)> next = [&](int, const std::string&) {
        const int id = audio.play2d("next.mp3");
        started.push_back(id);
        if (started.size() < 3) audio.setFinishCallback(id, next);
    };
    audio.setFinishCallback(audio.play2d("first.mp3"), next);

    step(30);
    ASSERT_EQ(started.size(), 1u);
    // The clip started during the update has not moved yet.
    EXPECT_EQ(audio.getCurrentTime(started[0]), 0.0f);
    step(30);
    step(30);
    // The first clip had id 0. Its end at frame 30 starts 1, whose end at frame 60 starts 2, whose
    // end at frame 90 starts 3.
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
}

TEST_F(AudioEngineTest, PreloadAnswersOnALaterUpdate) {
    audio.setFileMissing("sound/bgm/missing.mp3");
    std::vector<std::pair<std::string, bool>> loaded;
    // The path is copied into each callback, because the temporary string passed to note is gone
    // by the time the answer comes.
    const auto note = [&](const std::string& path) {
        return [&loaded, path](bool ok) { loaded.emplace_back(path, ok); };
    };
    audio.preload("sound/bgm/town.mp3", note("town"));
    audio.preload("sound/bgm/missing.mp3", note("missing"));
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(audio.isCached("sound/bgm/town.mp3"));

    // A zero-length update is enough, as answers wait for the call and not for time to pass. They
    // come in the order asked, and only the file that loaded is cached.
    audio.update(0.0f);
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, bool>>{{"town", true}, {"missing", false}}));
    EXPECT_TRUE(audio.isCached("sound/bgm/town.mp3"));
    EXPECT_FALSE(audio.isCached("sound/bgm/missing.mp3"));

    audio.uncache("sound/bgm/town.mp3");
    EXPECT_FALSE(audio.isCached("sound/bgm/town.mp3"));
}

TEST_F(AudioEngineTest, PreloadAskedForDuringAnUpdateWaitsForTheNext) {
    int answers = 0;
    audio.preload("a.mp3", [&](bool) {
        ++answers;
        // Asked for while answers are being given out, this request stays queued, so one update
        // gives one answer here.
        audio.preload("b.mp3", [&](bool) { ++answers; });
    });
    audio.update(kFrame);
    EXPECT_EQ(answers, 1);
    audio.update(kFrame);
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace platform
