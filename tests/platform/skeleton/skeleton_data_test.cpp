/*
 * Loads skeletons through SkeletonData, from the hero file and from JSON strings written into the
 * tests, and checks the bones, slots, skins and animations that come out. The fixture redirects
 * the log into a vector for the length of a test, so a refused skeleton can be checked twice: the
 * factory returns null, and the last line logged says why. Successful loads are checked for
 * derived values too, such as key order, world positions and the effect of the scale argument. The
 * tests rely on TearDown to detach the log and clear the autorelease pool before the next test
 * starts.
 */
#include "platform/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/autorelease_pool.h"
#include "platform/core/log.h"
#include "skeleton_fixture.h"

namespace {

using platform::SkeletonData;

class SkeletonDataTest : public ::testing::Test {
protected:
    // The sink captures this fixture and appends to its lines_, so it must not stay installed
    // after the fixture is gone. TearDown takes it out again.
    void SetUp() override {
        platform::Log::setSink([this](const platform::LogLine& line) { lines_.push_back(line.text); });
    }
    void TearDown() override {
        platform::Log::setSink({});
        // Clearing the pool here keeps objects that one test left in it from living on into the
        // next.
        platform::AutoreleasePool::getInstance().clear();
    }
    // Calling back() on an empty vector is undefined, so a test that logged nothing gets an empty
    // string. A search for a reason in it then fails as an ordinary expectation instead of
    // crashing.
    std::string lastLine() const { return lines_.empty() ? std::string() : lines_.back(); }

    std::vector<std::string> lines_;
};

TEST_F(SkeletonDataTest, ReadsTheFileWithoutItsAtlas) {
    SkeletonData* data =
        SkeletonData::createWithJsonFile(skeleton_test::heroJsonPath(), skeleton_test::kHeroAtlas);
    // This has to be an ASSERT because everything below dereferences data. Printing the last log
    // line shows the loader's own reason when the load fails.
    ASSERT_NE(data, nullptr) << lastLine();
    EXPECT_EQ(data->getAtlasFile(), "hero.atlas");
    EXPECT_EQ(data->getJsonFile(), skeleton_test::heroJsonPath());
    EXPECT_EQ(data->getSize(), platform::Size(80, 120));
    // Loading alone does not count as a use.
    EXPECT_EQ(data->getUseCount(), 0);

    ASSERT_EQ(data->getAnimations().size(), 2u);
    const auto* attack = data->findAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 1.0f);
    // Keys come sorted by time whatever order the file lists them in.
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].name, "sound");
    EXPECT_EQ(attack->events[0].stringValue, "swing");
    EXPECT_EQ(attack->events[1].name, "hit");
    EXPECT_FLOAT_EQ(attack->events[1].time, 0.5f);
    EXPECT_EQ(attack->events[1].intValue, 2);
    EXPECT_FLOAT_EQ(attack->events[1].floatValue, 1.5f);
    EXPECT_EQ(attack->events[1].stringValue, "slash");
    EXPECT_EQ(data->findAnimation("run"), nullptr);

    const auto* head = data->findBone("head");
    ASSERT_NE(head, nullptr);
    // A bone's parent is a signed index into getBones(), which is why it is cast before use. The
    // cast is only valid for a bone that has a parent, since the root holds -1.
    EXPECT_EQ(data->getBones()[static_cast<std::size_t>(head->parent)].name, "hip");
    EXPECT_FLOAT_EQ(head->rotation, 90.0f);
    EXPECT_FLOAT_EQ(head->scaleX, 2.0f);
    // The hat's offset of 5 is doubled by the head's x scale, then turned a quarter left.
    const auto* hat = data->findBone("hat");
    ASSERT_NE(hat, nullptr);
    // An offset of 5 doubled to 10 and turned by 90 degrees points straight up, so it counts
    // towards worldY and not worldX. Rotation in floating point leaves a small error, hence the
    // tolerance.
    EXPECT_NEAR(hat->worldX, 10.0f, 1e-4);
    EXPECT_NEAR(hat->worldY, 50.0f, 1e-4);
    // The local offset stays as it was read; the world position is kept beside it, not in place of
    // it.
    EXPECT_FLOAT_EQ(hat->x, 5.0f);
    EXPECT_EQ(data->findBone("root")->parent, -1);

    const auto* face = data->findSlot("face");
    ASSERT_NE(face, nullptr);
    // Like a bone's parent, a slot's bone is an index into getBones(), not a name.
    EXPECT_EQ(data->getBones()[static_cast<std::size_t>(face->bone)].name, "head");
    EXPECT_EQ(face->attachment, "face");
    EXPECT_EQ(face->color, platform::Color4F(1.0f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(data->findSlot("weapon")->attachment, "");
    EXPECT_EQ(data->findSlot("weapon")->color, platform::Color4F::WHITE);

    ASSERT_EQ(data->getSkins().size(), 2u);
    // at() throws when the key is missing, so it suits an entry that must exist. Absence is tested
    // with count(), which does not throw.
    EXPECT_EQ(data->findSkin("gold")->attachments.at("body"), "body_gold");
    EXPECT_EQ(data->findSkin("basic")->attachments.count("body"), 0u);
}

// With a scale of 0.5 the 80 x 120 size becomes 40 x 60 and the hat's world position goes from
// (10, 50) to (5, 25). The head's x scale stays 2 and the hit stays at 0.5 s. Were the bone scales
// multiplied as well, the hat's offset would shrink twice and its world position would be wrong.
TEST_F(SkeletonDataTest, ScaleAppliesToPositionsAndSizeOnly) {
    SkeletonData* data =
        SkeletonData::createWithJsonFile(skeleton_test::heroJsonPath(), skeleton_test::kHeroAtlas, 0.5f);
    ASSERT_NE(data, nullptr) << lastLine();
    EXPECT_EQ(data->getSize(), platform::Size(40, 60));
    EXPECT_FLOAT_EQ(data->findBone("hip")->y, 20.0f);
    EXPECT_FLOAT_EQ(data->findBone("head")->scaleX, 2.0f);
    EXPECT_NEAR(data->findBone("hat")->worldX, 5.0f, 1e-4);
    EXPECT_NEAR(data->findBone("hat")->worldY, 25.0f, 1e-4);
    EXPECT_FLOAT_EQ(data->findAnimation("attack")->events[1].time, 0.5f);
}

// The position keys are listed with time 1 before time 0 and must come back in time order. At
// scale 0.5, [0, 2, 6] becomes (1, 3) at time 0 and [1, 8, 4] gets x = 4 at time 1. Rotation 30
// and scale (3, 2) are not lengths, so they pass through unchanged.
TEST_F(SkeletonDataTest, BoneKeysComeSortedAndTheirPositionsScaled) {
    SkeletonData* data = SkeletonData::createWithJson(
        R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
            "animations": [{"name": "wave", "duration": 1, "bones": [{"bone": "arm",
              "position": [[1, 8, 4], [0, 2, 6]], "rotation": [[0.5, 30]], "scale": [[1, 3, 2]]}]}]})",
        "arm.atlas", 0.5f);
    ASSERT_NE(data, nullptr) << lastLine();
    const auto& timelines = data->findAnimation("wave")->bones;
    ASSERT_EQ(timelines.size(), 1u);
    const platform::SkeletonBoneTimeline& arm = timelines[0];
    // The timeline names its bone by index: root is 0 and arm is 1.
    EXPECT_EQ(arm.bone, 1);
    ASSERT_EQ(arm.position.size(), 2u);
    EXPECT_FLOAT_EQ(arm.position[0].time, 0.0f);
    EXPECT_FLOAT_EQ(arm.position[0].x, 1.0f);
    EXPECT_FLOAT_EQ(arm.position[0].y, 3.0f);
    EXPECT_FLOAT_EQ(arm.position[1].x, 4.0f);
    ASSERT_EQ(arm.rotation.size(), 1u);
    // A rotation key has a single value, and it is stored in x.
    EXPECT_FLOAT_EQ(arm.rotation[0].x, 30.0f);
    ASSERT_EQ(arm.scale.size(), 1u);
    EXPECT_FLOAT_EQ(arm.scale[0].x, 3.0f);
    EXPECT_FLOAT_EQ(arm.scale[0].y, 2.0f);
}

// The log line must contain the path, so that the failure can be traced to a file.
TEST_F(SkeletonDataTest, MissingFileGivesNoData) {
    EXPECT_EQ(SkeletonData::createWithJsonFile("/no/such/skeleton.json", "skeleton.atlas"), nullptr);
    EXPECT_NE(lastLine().find("/no/such/skeleton.json"), std::string::npos);
}

// No section of the JSON is required: a bare object loads with no bones, no animations and a zero
// size.
TEST_F(SkeletonDataTest, EmptyObjectIsAnEmptySkeleton) {
    SkeletonData* data = SkeletonData::createWithJson("{}", "empty.atlas");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->getBones().empty());
    EXPECT_TRUE(data->getAnimations().empty());
    EXPECT_EQ(data->getSize(), platform::Size::ZERO);
}

// Both pointers refer to string literals, which live for the whole program, so nothing here owns
// memory.
struct BadSkeleton {
    const char* json;
    const char* reason;  // part of the logged error
};

// A skeleton that breaks a rule is refused whole, never returned in part. The reason is looked for
// in the last line logged, so a loader that logged something else after it would fail here even
// though it returned null.
TEST_F(SkeletonDataTest, InvalidSkeletonsAreRefusedWithTheReason) {
    // Some rows look almost valid. Bone "a" names "b" as its parent and "b" does exist, but later
    // in the list, which is refused. An event at 1.5 in an animation of duration 1 lies past its
    // end, and an "int" of 1.5 is refused instead of being rounded.
    const BadSkeleton cases[] = {
        {"{\"bones\": [", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"bones": {"name": "root"}})", "bones: not an array"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "parent \"b\" is not a bone listed before it"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "\"a\" is used twice"},
        {R"({"bones": [{"parent": "a"}]})", "bones[0]: needs a name"},
        {R"({"bones": [{"name": "a", "position": [1]}]})", "\"position\" is not a list of 2 numbers"},
        {R"({"bones": [{"name": "a", "rotation": "90"}]})", "\"rotation\" is not a finite number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
         "needs the name of one of the bones"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1, 1, 1, 2]}]})",
         "colour components"},
        {R"({"skins": [{"name": "gold", "attachments": {"body": "x"}}]})", "\"body\" is not a slot"},
        {R"({"animations": [{"name": "run"}]})", "needs a duration"},
        {R"({"animations": [{"name": "run", "duration": -1}]})", "must not be negative"},
        {R"({"animations": [{"name": "run", "duration": 1, "events": [{"name": "hit", "time": 1.5}]}]})",
         "outside the animation"},
        {R"({"animations": [{"name": "run", "duration": 1, "events": [{"name": "hit", "time": 0.5, "int": 1.5}]}]})",
         "not a whole number"},
        {R"({"animations": [{"name": "run", "duration": 1, "events": [{"time": 0.5}]}]})", "needs a name"},
        {R"({"size": {"width": -1, "height": 2}})", "must not be negative"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "run", "duration": 1,
             "bones": [{"bone": "b"}]}]})",
         "needs the name of one of the bones"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "run", "duration": 1,
             "bones": [{"bone": "a"}, {"bone": "a"}]}]})",
         "\"a\" is keyed twice"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "run", "duration": 1,
             "bones": [{"bone": "a", "scale": [[2, 1, 1]]}]}]})",
         "\"scale\" has a time outside the animation"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "run", "duration": 1,
             "bones": [{"bone": "a", "position": [[0, 1]]}]}]})",
         "\"position\" keys are not [time, x, y]"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "run", "duration": 1,
             "bones": [{"bone": "a", "rotation": [[0, 1, 2]]}]}]})",
         "\"rotation\" keys are not [time, value]"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "run", "duration": 1,
             "bones": {"bone": "a"}}]})",
         "bones: not an array"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": [{"name": "run", "duration": 1, "slots": [{"slot": "t", "alpha": [[0, 1]]}]}]})",
         "needs the name of one of the slots"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": [{"name": "run", "duration": 1, "slots": [{"slot": "s"}, {"slot": "s"}]}]})",
         "slot \"s\" is keyed twice"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": [{"name": "run", "duration": 1, "slots": [{"slot": "s", "alpha": [[0, 1.5]]}]}]})",
         "\"alpha\" values must lie within 0..1"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": [{"name": "run", "duration": 1, "slots": [{"slot": "s", "alpha": [[0, 1, 1]]}]}]})",
         "\"alpha\" keys are not [time, value]"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": [{"name": "run", "duration": 1, "slots": [{"slot": "s", "alpha": [[1.5, 1]]}]}]})",
         "\"alpha\" has a time outside the animation"},
    };
    for (const BadSkeleton& bad : cases) {
        // Without this, a reason left by an earlier row could satisfy a row that logged nothing.
        lines_.clear();
        EXPECT_EQ(SkeletonData::createWithJson(bad.json, "bad.atlas"), nullptr) << bad.json;
        EXPECT_NE(lastLine().find(bad.reason), std::string::npos) << bad.json << " logged: " << lastLine();
    }
}

// The JSON is acceptable by itself, as the empty object test shows, so the refusal can only come
// from the scale of 0.
TEST_F(SkeletonDataTest, ScaleMustBePositive) {
    EXPECT_EQ(SkeletonData::createWithJson("{}", "a.atlas", 0.0f), nullptr);
    EXPECT_NE(lastLine().find("scale"), std::string::npos);
}

}  // namespace
