/*
 * Checks skeleton playback: track queues, event and listener order, time scaling, skins, bone
 * poses and the lifetime of shared data. Most tests build a node from the hero data, put entries
 * on numbered tracks, advance time through the node or the director, and compare the listener
 * calls recorded since the last look. The fixture owns one reference to the shared data and
 * captures log lines. Steps are mostly binary fractions, so the added times land exactly on event
 * and loop boundaries.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/autorelease_pool.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "skeleton_fixture.h"

namespace {

using platform::SkeletonAnimation;
using platform::SkeletonData;
using platform::SkeletonEvent;
using platform::TrackEntry;
using Calls = std::vector<std::string>;

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to replace it before the fixture goes
        // away.
        platform::Log::setSink([this](const platform::LogLine& line) { log_.push_back(line.text); });
        platform::Director::getInstance()->reset();
        data_ = SkeletonData::createWithJsonFile(skeleton_test::heroJsonPath(), skeleton_test::kHeroAtlas);
        ASSERT_NE(data_, nullptr);
        // The factory's result is held by the autorelease pool, which some tests clear midway, so
        // the fixture takes a reference of its own.
        data_->retain();
    }
    void TearDown() override {
        // The director lets go of its scene first, then the pool drops the remaining nodes, and
        // the data is released last. The listeners write into members of this fixture, so the
        // nodes should be gone before it is.
        platform::Director::getInstance()->reset();
        platform::AutoreleasePool::getInstance().clear();
        // Null when loading failed in SetUp; TearDown runs even then.
        if (data_) data_->release();
        platform::Log::setSink({});
    }

    // A node whose listeners write "start attack", "event hit slash", ... into the calls.
    SkeletonAnimation* makeNode() {
        SkeletonAnimation* node = SkeletonAnimation::createWithData(data_);
        node->setStartListener([this](TrackEntry* e) { calls_.push_back("start " + e->getAnimationName()); });
        node->setEndListener([this](TrackEntry* e) { calls_.push_back("end " + e->getAnimationName()); });
        node->setCompleteListener(
            [this](TrackEntry* e) { calls_.push_back("complete " + e->getAnimationName()); });
        node->setEventListener([this](TrackEntry*, const SkeletonEvent& event) {
            calls_.push_back("event " + event.name +
                             (event.stringValue.empty() ? "" : " " + event.stringValue));
        });
        return node;
    }
    // Returns the calls so far and empties the list, so each check covers just what happened since
    // the previous one.
    Calls take() { return std::exchange(calls_, {}); }

    SkeletonData* data_ = nullptr;
    Calls calls_;
    std::vector<std::string> log_;
};

TEST_F(SkeletonAnimationTest, OnceEntryFiresEventsAsTheTimePassesThemAndCompletesOnce) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* entry = node->setAnimation(1, "attack", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(node->getCurrent(1), entry);
    EXPECT_FLOAT_EQ(entry->getAnimationEnd(), 1.0f);
    // One row for each 0.125 step. The hit lies at 0.5, which step 4 reaches exactly, but it fires
    // in step 5: an event fires once the time has moved past it. Completion differs and comes as
    // soon as the end is reached, in step 8.
    const Calls expected[] = {
        {"start attack"},
        {},
        {"event sound swing"},
        {},
        {"event hit slash"},
        {},
        {},
        {"complete attack"},
        {},
        {},
    };
    for (std::size_t step = 0; step < std::size(expected); ++step) {
        node->update(0.125f);
        EXPECT_EQ(take(), expected[step]) << "after step " << step + 1;
    }
    // Track time runs on past the end, while the animation time stays at the last frame and the
    // finished entry remains current.
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 1.25f);
    EXPECT_FLOAT_EQ(entry->getAnimationTime(), 1.0f);
    EXPECT_EQ(node->getCurrent(1), entry);
}

TEST_F(SkeletonAnimationTest, EventsCarryTheirValues) {
    SkeletonAnimation* node = makeNode();
    std::vector<SkeletonEvent> events;
    TrackEntry* entry = node->setAnimation(0, "attack", false);
    entry->setEventListener([&events](TrackEntry*, const SkeletonEvent& event) { events.push_back(event); });
    // 0.75 passes both events of the attack, the sound first and the hit at 0.5 second.
    node->update(0.75f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "hit");
    EXPECT_FLOAT_EQ(events[1].time, 0.5f);
    EXPECT_EQ(events[1].intValue, 2);
    EXPECT_FLOAT_EQ(events[1].floatValue, 1.5f);
    EXPECT_EQ(events[1].stringValue, "slash");
}

TEST_F(SkeletonAnimationTest, LoopedEntryCompletesAtEveryLoopEndAndFiresEventsOncePerLoop) {
    SkeletonAnimation* node = makeNode();
    node->setAnimation(0, "idle", true);
    node->update(0.25f);
    EXPECT_EQ(take(), (Calls{"start idle", "event blink"}));
    node->update(0.25f);
    EXPECT_EQ(take(), (Calls{"complete idle"}));
    node->update(0.25f);
    EXPECT_EQ(take(), (Calls{"event blink"}));

    // One long frame crosses several loop ends.
    SkeletonAnimation* other = makeNode();
    other->setAnimation(0, "idle", true);
    other->update(1.25f);
    // Idle lasts 0.5, so 1.25 covers two full loops and half of a third. The skipped loops are
    // replayed in order, each with its own blink and completion.
    EXPECT_EQ(take(), (Calls{"start idle", "event blink", "complete idle", "event blink", "complete idle",
                             "event blink"}));
    // 1.25 - 2 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(other->getCurrent(0)->getAnimationTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, QueuedEntryFollowsWithTheTimeLeftOver) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* attack = node->setAnimation(1, "attack", false);
    TrackEntry* idle = node->addAnimation(1, "idle", true);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(attack->getNext(), idle);
    node->update(0.75f);
    EXPECT_EQ(take(), (Calls{"start attack", "event sound swing", "event hit slash"}));
    node->update(0.5f);
    // The update crosses the attack's end at 1.0, finishes that entry and gives the remaining 0.75
    // + 0.5 - 1.0 = 0.25 to the next one, far enough for its blink.
    EXPECT_EQ(take(), (Calls{"complete attack", "end attack", "start idle", "event blink"}));
    EXPECT_EQ(node->getCurrent(1), idle);
    EXPECT_FLOAT_EQ(idle->getTrackTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, QueuedEntryWaitsForItsDelay) {
    SkeletonAnimation* node = makeNode();
    node->setAnimation(1, "attack", false);
    TrackEntry* idle = node->addAnimation(1, "idle", true, 0.5f);
    node->update(1.25f);
    take();
    EXPECT_EQ(node->getCurrent(1), idle);
    // The entry is already current while it waits, with a negative track time: 0.25 left over
    // minus the 0.5 delay. Its start is not reported until that time is no longer negative.
    EXPECT_FLOAT_EQ(idle->getTrackTime(), -0.25f);
    node->update(0.125f);
    EXPECT_EQ(take(), Calls{});
    node->update(0.25f);
    // -0.25 + 0.125 + 0.25 = 0.125, so the wait is over and the blink has been passed.
    EXPECT_EQ(take(), (Calls{"start idle", "event blink"}));
}

TEST_F(SkeletonAnimationTest, QueuedAfterALoopFollowsAtTheLoopEnd) {
    SkeletonAnimation* node = makeNode();
    node->setAnimation(0, "idle", true);
    node->update(0.25f);
    node->addAnimation(0, "attack", false);
    take();
    node->update(0.375f);
    // 0.25 + 0.375 = 0.625 crosses the loop end at 0.5. The loop is not cut short when the attack
    // is queued, and the attack receives the 0.125 beyond it.
    EXPECT_EQ(take(), (Calls{"complete idle", "end idle", "start attack"}));
    EXPECT_FLOAT_EQ(node->getCurrent(0)->getTrackTime(), 0.125f);
}

TEST_F(SkeletonAnimationTest, QueueOnAnEmptyTrackStartsAtOnce) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* entry = node->addAnimation(2, "idle", false);
    // With nothing to wait for, the entry becomes current without an update, but its start is
    // reported in the next one, even if that one is zero seconds long.
    EXPECT_EQ(node->getCurrent(2), entry);
    node->update(0.0f);
    EXPECT_EQ(take(), (Calls{"start idle"}));
}

TEST_F(SkeletonAnimationTest, OnceEntryThatFinishedHandsOverToALaterQueue) {
    SkeletonAnimation* node = makeNode();
    node->setAnimation(0, "idle", false);
    // Runs 0.5 beyond the end of idle before anything is queued.
    node->update(1.0f);
    TrackEntry* attack = node->addAnimation(0, "attack", false);
    take();
    node->update(0.25f);
    EXPECT_EQ(take(), (Calls{"end idle", "start attack"}));
    // Just the time of this update counts. The 0.5 that idle had already spent past its end is not
    // handed over.
    EXPECT_FLOAT_EQ(attack->getTrackTime(), 0.25f);
}

struct Stretch {
    float timeScale;
    float secondsToComplete;
};

TEST_F(SkeletonAnimationTest, TimeScaleStretchesTheTracks) {
    const Stretch cases[] = {{0.5f, 2.0f}, {2.0f, 0.5f}, {1.0f, 1.0f}};
    for (const Stretch& c : cases) {
        SkeletonAnimation* node = makeNode();
        node->setTimeScale(c.timeScale);
        node->setAnimation(1, "attack", false);
        // Stops a little short of the end. At scale 0.5, 1.875 seconds make 0.9375 of track time,
        // and the last 0.125 seconds bring it to 1.0.
        node->update(c.secondsToComplete - 0.125f);
        take();
        node->update(0.125f);
        EXPECT_EQ(take(), Calls{"complete attack"}) << "time scale " << c.timeScale;
        EXPECT_FLOAT_EQ(node->getCurrent(1)->getTrackTime(), 1.0f);
    }
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroOrBelowHoldsTheTracks) {
    for (float scale : {0.0f, -1.0f}) {
        SkeletonAnimation* node = makeNode();
        node->setTimeScale(scale);
        node->setAnimation(1, "attack", false);
        node->update(5.0f);
        // The start is still reported, although no track time passes.
        EXPECT_EQ(take(), Calls{"start attack"});
        EXPECT_FLOAT_EQ(node->getCurrent(1)->getTrackTime(), 0.0f);
    }
}

TEST_F(SkeletonAnimationTest, MissingAnimationOrTrackGivesNoEntry) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* attack = node->setAnimation(1, "attack", false);
    // A refused call must leave the track as it was: the attack stays current with nothing queued
    // behind it.
    EXPECT_EQ(node->setAnimation(1, "run", true), nullptr);
    EXPECT_EQ(node->addAnimation(1, "run", true), nullptr);
    EXPECT_EQ(node->setAnimation(1, "", false), nullptr);
    EXPECT_EQ(node->getCurrent(1), attack);
    EXPECT_EQ(attack->getNext(), nullptr);
    EXPECT_EQ(node->setAnimation(-1, "attack", false), nullptr);
    EXPECT_EQ(node->addAnimation(-1, "attack", false), nullptr);
    EXPECT_EQ(node->getCurrent(-1), nullptr);
    node->clearTrack(-1);
    // A track nothing was put on has no entry, and clearing it ends nothing.
    EXPECT_EQ(node->getCurrent(7), nullptr);
    node->clearTrack(7);
    // Even the valid attack has reported nothing, because starts are reported by an update and
    // none has run.
    EXPECT_EQ(take(), Calls{});
    ASSERT_FALSE(log_.empty());
    // The first refused name is the first line logged.
    EXPECT_NE(log_.front().find("no animation \"run\""), std::string::npos) << log_.front();
}

TEST_F(SkeletonAnimationTest, AnyTrackTheGameNamesPlaysAndTracksAdvanceInIndexOrder) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* far = node->setAnimation(999, "idle", true);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->getTrackIndex(), 999);
    EXPECT_EQ(node->getCurrent(999), far);
    EXPECT_EQ(node->getCurrent(500), nullptr);
    node->setAnimation(1, "attack", false);
    // Made from a listener beyond every track so far: it waits for the next update.
    far->setCompleteListener([node](TrackEntry*) { node->setAnimation(2000, "attack", false); });
    node->update(0.5f);
    // Track 1 comes before 999 although it was filled later. At 0.5 the attack has reached its hit
    // but not passed it, so just the sound fires.
    EXPECT_EQ(take(), (Calls{"start attack", "event sound swing", "start idle", "event blink", "complete idle"}));
    ASSERT_NE(node->getCurrent(2000), nullptr);
    EXPECT_FLOAT_EQ(node->getCurrent(2000)->getTrackTime(), 0.0f);
    node->clearTracks();
    // Clearing also goes by index: 1, 999, 2000. The entry on 2000 ends without having started.
    EXPECT_EQ(take(), (Calls{"end attack", "end idle", "end attack"}));
}

TEST_F(SkeletonAnimationTest, UseCountFollowsNodeCreationAndDestruction) {
    auto& pool = platform::AutoreleasePool::getInstance();
    SkeletonAnimation* first = SkeletonAnimation::createWithData(data_);
    SkeletonAnimation* second = SkeletonAnimation::createWithData(data_);
    // Retaining both nodes and clearing the pool leaves one reference each, so every release below
    // destroys its node at a known point.
    first->retain();
    second->retain();
    pool.clear();
    EXPECT_EQ(data_->getUseCount(), 2);
    first->release();
    EXPECT_EQ(data_->getUseCount(), 1);
    second->release();
    EXPECT_EQ(data_->getUseCount(), 0);

    // A node that reads its own data counts on it too; a cache may then zero the count.
    SkeletonAnimation* own =
        SkeletonAnimation::createWithJsonFile(skeleton_test::heroJsonPath(), "hero.atlas");
    ASSERT_NE(own, nullptr);
    SkeletonData* ownData = own->getSkeletonData();
    // Loading the same file again gives separate data, with a use count of its own.
    EXPECT_NE(ownData, data_);
    EXPECT_EQ(ownData->getUseCount(), 1);
    ownData->setUseCount(0);
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("/no/such/file.json", "file.atlas"), nullptr);
}

TEST_F(SkeletonAnimationTest, NodeKeepsItsDataAlive) {
    SkeletonData* data =
        SkeletonData::createWithJson(R"({"animations": [{"name": "a", "duration": 1}]})", "a.atlas");
    SkeletonAnimation* node = SkeletonAnimation::createWithData(data);
    node->retain();
    platform::AutoreleasePool::getInstance().clear();
    // The pool has let go, so the one reference left is the node's. Playing below would otherwise
    // read freed data.
    EXPECT_EQ(data->getReferenceCount(), 1u);
    ASSERT_NE(node->setAnimation(0, "a", false), nullptr);
    node->update(1.0f);
    node->release();
}

TEST_F(SkeletonAnimationTest, SkinsSwitchAttachments) {
    SkeletonAnimation* node = makeNode();
    EXPECT_EQ(node->getSkinName(), "");
    // The setup pose: the body shows its plain attachment and the weapon slot is empty.
    EXPECT_EQ(node->findSlot("body")->getAttachment(), "body");
    EXPECT_FALSE(node->findSlot("weapon")->hasAttachment());

    ASSERT_TRUE(node->setSkin("gold"));
    EXPECT_EQ(node->getSkinName(), "gold");
    EXPECT_EQ(node->findSlot("body")->getAttachment(), "body_gold");
    EXPECT_EQ(node->findSlot("weapon")->getAttachment(), "sword_gold");
    // The gold skin does not cover the face, so its setup attachment stays.
    EXPECT_EQ(node->findSlot("face")->getAttachment(), "face");

    // A skin that leaves a slot alone shows its setup attachment there, not the last skin's.
    ASSERT_TRUE(node->setSkin("basic"));
    EXPECT_EQ(node->findSlot("body")->getAttachment(), "body");
    EXPECT_EQ(node->findSlot("weapon")->getAttachment(), "sword");

    // An unknown skin changes neither the name nor the slots.
    EXPECT_FALSE(node->setSkin("silver"));
    EXPECT_EQ(node->getSkinName(), "basic");
    EXPECT_EQ(node->findSlot("weapon")->getAttachment(), "sword");

    // The empty name goes back to the setup pose, which removes the sword.
    ASSERT_TRUE(node->setSkin(""));
    EXPECT_FALSE(node->findSlot("weapon")->hasAttachment());

    // Skins are per node; the shared data keeps its setup.
    SkeletonAnimation* other = makeNode();
    EXPECT_EQ(other->findSlot("body")->getAttachment(), "body");
}

TEST_F(SkeletonAnimationTest, BonesSlotsAndSizeComeFromTheData) {
    SkeletonAnimation* node = makeNode();
    EXPECT_EQ(node->getContentSize(), platform::Size(80, 120));
    node->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    node->setPosition(100, 0);
    // The anchor is at the middle of the bottom edge, so the box starts at 100 - 80 / 2 = 60 and y
    // stays 0.
    EXPECT_EQ(node->getBoundingBox(), platform::Rect(60, 0, 80, 120));
    const auto* hat = node->findBone("hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_NEAR(hat->worldX, 10.0f, 1e-4);
    EXPECT_NEAR(hat->worldY, 50.0f, 1e-4);
    EXPECT_EQ(node->findBone("title2"), nullptr);
    ASSERT_NE(node->findSlot("face"), nullptr);
    EXPECT_FLOAT_EQ(node->findSlot("face")->getColor().a, 0.5f);
    EXPECT_EQ(node->findSlot("cape"), nullptr);
    EXPECT_EQ(node->getSlots().size(), 3u);
}

TEST_F(SkeletonAnimationTest, ReplacedAndClearedEntriesEnd) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* attack = node->setAnimation(1, "attack", false);
    Calls own;
    attack->setEndListener([&own](TrackEntry* e) { own.push_back("own end " + e->getAnimationName()); });
    node->addAnimation(1, "idle", true);
    node->setAnimation(1, "idle", false);
    // Replacing an entry ends it inside setAnimation itself; no update is needed for the listener
    // to run.
    EXPECT_EQ(own, Calls{"own end attack"});
    // The replaced entry and the one queued after it both end, the current first.
    EXPECT_EQ(take(), (Calls{"end attack", "end idle"}));

    node->clearTrack(1);
    EXPECT_EQ(take(), Calls{"end idle"});
    EXPECT_EQ(node->getCurrent(1), nullptr);

    node->setAnimation(2, "idle", true);
    node->setAnimation(0, "attack", true);
    node->clearTracks();
    // Order follows the track index, not the order in which the entries were set.
    EXPECT_EQ(take(), (Calls{"end attack", "end idle"}));
    node->update(1.0f);
    // An emptied node has nothing left to report, however much time passes.
    EXPECT_EQ(take(), Calls{});
}

TEST_F(SkeletonAnimationTest, EntryListenersRunBeforeTheNodes) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* entry = node->setAnimation(0, "idle", false);
    entry->setStartListener([this](TrackEntry*) { calls_.push_back("own start"); });
    entry->setCompleteListener([this](TrackEntry*) { calls_.push_back("own complete"); });
    entry->setEventListener([this](TrackEntry*, const SkeletonEvent&) { calls_.push_back("own event"); });
    node->update(0.5f);
    // For each of start, event and completion the entry's own listener is called first, then the
    // node's.
    EXPECT_EQ(take(), (Calls{"own start", "start idle", "own event", "event blink", "own complete",
                             "complete idle"}));
}

TEST_F(SkeletonAnimationTest, ListenersMayChangeTheTracksDuringAnUpdate) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* attack = node->setAnimation(1, "attack", false);
    // This listener sits on the entry and so runs ahead of the node's. Clearing reports both ends
    // on the spot, which puts them before the node's own report of the hit in the expected list.
    attack->setEventListener([node](TrackEntry*, const SkeletonEvent& event) {
        if (event.name == "hit") node->clearTracks();
    });
    node->setAnimation(2, "idle", true);
    node->update(0.75f);
    // The hit clears every track, so track 2 does not play in this update.
    EXPECT_EQ(take(),
              (Calls{"start attack", "event sound swing", "end attack", "end idle", "event hit slash"}));

    TrackEntry* again = node->setAnimation(1, "attack", false);
    // Track 0 comes before the track being updated.
    again->setCompleteListener([node](TrackEntry*) { node->setAnimation(0, "idle", true); });
    node->update(1.0f);
    EXPECT_EQ(take(), (Calls{"start attack", "event sound swing", "event hit slash", "complete attack"}));
    // Started from a listener: it plays from the next update.
    EXPECT_FLOAT_EQ(node->getCurrent(0)->getTrackTime(), 0.0f);
    node->update(0.25f);
    EXPECT_EQ(take(), (Calls{"start idle", "event blink"}));
}

TEST_F(SkeletonAnimationTest, CompleteListenerMayRemoveTheNode) {
    auto* director = platform::Director::getInstance();
    platform::Scene* scene = platform::Scene::create();
    director->runWithScene(scene);
    director->step(0.0f);
    SkeletonAnimation* node = makeNode();
    scene->addChild(node);
    // Idle ends at 0.5 and the attack at 1.0, so one step of 1.0 is enough for both. The node is
    // removed while track 2 is still waiting for its turn.
    node->setAnimation(0, "idle", false);
    node->setAnimation(2, "attack", false);
    node->setCompleteListener([node](TrackEntry*) { node->removeFromParent(); });
    // The scene holds the last reference, so the removal destroys the node once the update is over.
    platform::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    director->step(1.0f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // A use count of 0 shows that the node was destroyed and not just detached.
    EXPECT_EQ(data_->getUseCount(), 0);
}

TEST_F(SkeletonAnimationTest, SchedulerDrivesTheNodeOnlyWhileItRuns) {
    auto* director = platform::Director::getInstance();
    platform::Scene* scene = platform::Scene::create();
    director->runWithScene(scene);
    director->step(0.0f);
    SkeletonAnimation* node = makeNode();
    // Holds the node through the time before it joins the scene and after it has left it.
    node->retain();
    TrackEntry* entry = node->setAnimation(1, "attack", false);
    director->step(0.5f);
    // Outside the scene the director's steps do not reach the node.
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.0f);

    scene->addChild(node);
    director->step(0.5f);
    director->step(0.5f);
    // Two steps of 0.5 bring the attack to its end at 1.0.
    EXPECT_EQ(take(), (Calls{"start attack", "event sound swing", "event hit slash", "complete attack"}));
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 1.0f);

    node->removeFromParent();
    director->step(0.5f);
    // Once removed, the node is no longer stepped and the track time freezes.
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 1.0f);
    node->release();
}

TEST_F(SkeletonAnimationTest, AnimationStartAndEndBoundWhatPlays) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* entry = node->setAnimation(0, "attack", false);
    entry->setAnimationStart(0.25f);
    entry->setAnimationEnd(0.5f);
    // Playback begins at the animation start: 0.25 + 0.125 = 0.375.
    node->update(0.125f);
    EXPECT_EQ(take(), (Calls{"start attack", "event sound swing"}));
    EXPECT_FLOAT_EQ(entry->getAnimationTime(), 0.375f);
    // An event on the end fires with the completion.
    node->update(0.125f);
    // The window is 0.5 - 0.25 = 0.25 long, so the entry completes after 0.25 seconds and not
    // after 1.0.
    EXPECT_EQ(take(), (Calls{"event hit slash", "complete attack"}));

    // Start and end together hold a looped entry on one frame.
    TrackEntry* still = node->setAnimation(1, "idle", true);
    still->setAnimationStart(0.25f);
    still->setAnimationEnd(0.25f);
    take();
    node->update(3.0f);
    // A window of zero length has no loop ends to cross, so neither events nor completions come,
    // however long the update.
    EXPECT_EQ(take(), Calls{"start idle"});
    EXPECT_FLOAT_EQ(still->getAnimationTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, MovingTheTrackTimeBackPlaysAgain) {
    SkeletonAnimation* node = makeNode();
    TrackEntry* entry = node->setAnimation(0, "idle", false);
    // Idle lasts 0.5, so it has completed by now.
    node->update(0.75f);
    take();
    entry->setTrackTime(0.0f);
    node->update(0.5f);
    // Rewinding re-arms both the events and the completion, but the start is not reported a second
    // time.
    EXPECT_EQ(take(), (Calls{"event blink", "complete idle"}));
}

// A root scaled by 2 with an arm keyed by "wave" (position, rotation and scale) and by "lift"
// (position only), and a bone nothing keys; the hand's alpha is keyed by both, the bag's by none.
constexpr const char* kArmSkeleton = R"({
  "bones": [{"name": "root", "scale": [2, 2]},
            {"name": "arm", "parent": "root", "position": [10, 0]},
            {"name": "still", "parent": "root", "position": [1, 2]}],
  "slots": [{"name": "hand", "bone": "arm", "color": [1, 0.5, 1, 0.875]},
            {"name": "bag", "bone": "still", "color": [1, 1, 1, 0.25]}],
  "animations": [
    {"name": "wave", "duration": 1, "bones": [{"bone": "arm",
       "position": [[1, 30, 20], [0, 10, 0]], "rotation": [[0, 0], [1, 90]],
       "scale": [[0, 1, 1], [1, 3, 2]]}],
     "slots": [{"slot": "hand", "alpha": [[1, 0], [0, 1]]}]},
    {"name": "lift", "duration": 1, "bones": [{"bone": "arm", "position": [[0, 0, 50]]}],
     "slots": [{"slot": "hand", "alpha": [[0, 0.625]]}]}]})";

// One expected state of the arm and the hand. The first member labels the failure message, as many
// poses are checked in one test.
struct ArmPose {
    const char* when;
    float x, y, rotation, scaleX, scaleY, a, worldX, worldY;
    float handAlpha;
};

// Compares the arm and the hand's alpha with the wanted pose, and also checks on each call that
// what no animation keys stays at its setup value: the unkeyed bone at (1, 2), the hand's green at
// 0.5 and the bag's alpha at 0.25. The looser tolerance allows for rounding in rotation and
// interpolation.
void expectArm(const SkeletonAnimation* node, const ArmPose& want) {
    const platform::SkeletonBoneData* arm = node->findBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_NEAR(arm->x, want.x, 1e-4) << want.when;
    EXPECT_NEAR(arm->y, want.y, 1e-4) << want.when;
    EXPECT_NEAR(arm->rotation, want.rotation, 1e-4) << want.when;
    EXPECT_NEAR(arm->scaleX, want.scaleX, 1e-4) << want.when;
    EXPECT_NEAR(arm->scaleY, want.scaleY, 1e-4) << want.when;
    EXPECT_NEAR(arm->a, want.a, 1e-4) << want.when;
    EXPECT_NEAR(arm->worldX, want.worldX, 1e-4) << want.when;
    EXPECT_NEAR(arm->worldY, want.worldY, 1e-4) << want.when;
    EXPECT_FLOAT_EQ(node->findBone("still")->x, 1.0f) << want.when;
    EXPECT_FLOAT_EQ(node->findBone("still")->y, 2.0f) << want.when;
    const platform::SkeletonSlot* hand = node->findSlot("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->getColor().a, want.handAlpha, 1e-4) << want.when;
    EXPECT_FLOAT_EQ(hand->getColor().g, 0.5f) << want.when;
    EXPECT_FLOAT_EQ(node->findSlot("bag")->getColor().a, 0.25f) << want.when;
}

// Follows one arm through the setup pose, a single animation, two layered ones, clearing and a
// delayed start. World positions are twice the local ones because the root scales by 2, so a local
// (20, 10) becomes (40, 20). The position and alpha keys of "wave" are listed last key first, and
// the expected values show that they are played in time order.
TEST_F(SkeletonAnimationTest, BonesFollowTheKeysOfThePlayingEntries) {
    SkeletonData* data = SkeletonData::createWithJson(kArmSkeleton, "arm.atlas");
    ASSERT_NE(data, nullptr) << (log_.empty() ? "" : log_.back());
    SkeletonAnimation* node = SkeletonAnimation::createWithData(data);
    const ArmPose setup{"setup", 10, 0, 0, 1, 1, 2, 20, 0, 0.875f};
    expectArm(node, setup);

    node->setAnimation(0, "wave", false);
    // Setting the entry poses the bones at once, without an update: the hand's alpha goes from its
    // setup 0.875 to the 1 keyed at time 0.
    expectArm(node, {"wave set", 10, 0, 0, 1, 1, 2, 20, 0, 1});
    node->update(0.5f);
    // Halfway: 45 degrees at scale 2 under the root's 2.
    expectArm(node, {"wave half", 20, 10, 45, 2, 1.5f, 4 * 0.70710678f, 40, 20, 0.5f});
    node->update(0.75f);
    // 0.5 + 0.75 = 1.25 is past the duration, so the last keys are held.
    expectArm(node, {"wave held at its end", 30, 20, 90, 3, 2, 0, 60, 40, 0});

    // A later track wins for what it keys; the rest stays with the earlier one.
    node->setAnimation(1, "lift", false);
    // "lift" keys position and alpha, giving a local (0, 50), a world (0, 100) and an alpha of
    // 0.625. Rotation and scale still come from "wave".
    expectArm(node, {"lift over wave", 0, 50, 90, 3, 2, 0, 0, 100, 0.625f});
    node->clearTrack(1);
    // With the upper track gone, "wave" shows through again without an update.
    expectArm(node, {"lift cleared", 30, 20, 90, 3, 2, 0, 60, 40, 0});
    node->clearTracks();
    // No entry is left, so the pose returns to setup and does not freeze at the last frame.
    expectArm(node, setup);

    // A waiting entry leaves the setup pose until its delay has run.
    node->addAnimation(0, "wave", false, 0.5f);
    expectArm(node, setup);
    node->update(0.25f);
    expectArm(node, setup);
    node->update(0.5f);
    // 0.25 + 0.5 seconds minus the 0.5 delay puts "wave" a quarter of the way in: x = 10 + 20 / 4
    // = 15, y = 20 / 4 = 5, rotation 90 / 4 = 22.5 and alpha 1 - 0.25 = 0.75.
    expectArm(node, {"wave after its delay", 15, 5, 22.5f, 1.5f, 1.25f, 3 * 0.92387953f, 30, 10, 0.75f});

    // The shared data keeps the setup pose.
    EXPECT_FLOAT_EQ(data->findBone("arm")->x, 10.0f);
    EXPECT_FLOAT_EQ(data->getSlots()[0].color.a, 0.875f);
}

}  // namespace
