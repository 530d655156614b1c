/*
 * Tests StandInSkeletons from both ends. The first test hands parse broken lists and checks the
 * reason it leaves in the caller's string. The second parses a good list, has write put the files
 * under a temporary root, and loads them back through the platform's SkeletonData by the same
 * relative paths the list names. A field missing on the way from the JSON to the loaded skeleton
 * therefore shows up as a failed expectation on the platform's side.
 */
#include "stand_in_skeletons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/autorelease_pool.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/resource_dir.h"

namespace {

// Apart from the first two rows, which break the outer shape, the rows break one rule inside an
// entry or between entries. A new refusal in parse needs a row here with a piece of its message.
TEST(StandInSkeletonsTest, AMalformedListIsRefusedWithItsReason) {
    const struct {
        const char* json;
        // Only a fragment of the message; the loop searches for it, so parse may put more text
        // around it.
        const char* reason;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"sets": {}})", "\"skeletons\" is not a list"},
        {R"({"skeletons": [{"size": [1, 1]}]})", "needs \"path\" or a non-empty \"paths\""},
        {R"({"skeletons": [{"paths": [], "size": [1, 1]}]})", "needs \"path\" or a non-empty \"paths\""},
        {R"({"skeletons": [{"path": "../u1.json", "size": [1, 1]}]})", "bad skeleton path \"../u1.json\""},
        {R"({"skeletons": [{"path": "/u1.json", "size": [1, 1]}]})", "bad skeleton path \"/u1.json\""},
        {R"({"skeletons": [{"path": "u1.json", "size": [0, 1]}]})", "skeleton \"u1.json\" needs a \"size\""},
        {R"({"skeletons": [{"path": "u1.json"}]})", "skeleton \"u1.json\" needs a \"size\""},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1], "sets": ["body"]}]})", "unknown set \"body\""},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1], "animations": [{"name": "idle"}]}]})",
         "animation \"idle\" needs a duration"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1], "animations": [{"duration": 1}]}]})",
         "an animation needs a name"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1],
             "animations": [{"name": "attack", "duration": 1, "events": [{"name": "hit", "time": 1.5}]}]}]})",
         "event \"hit\" needs a time within the animation"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1],
             "animations": [{"name": "attack", "duration": 1, "events": [{"time": 0.5}]}]}]})",
         "an event needs a name"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1],
             "animations": [{"name": "a", "duration": 1, "events": [{"name": "hit", "time": 0, "int": 1.5}]}]}]})",
         "\"int\" is not a whole number"},
        // A set's animation and the entry's own of the same name would leave one of them unplayable.
        {R"({"sets": {"body": [{"name": "idle", "duration": 1}]},
             "skeletons": [{"path": "u1.json", "size": [1, 1], "sets": ["body"],
                            "animations": [{"name": "idle", "duration": 2}]}]})",
         "animation \"idle\" is named twice"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1]}, {"paths": ["u2.json", "u1.json"], "size": [1, 1]}]})",
         "skeleton \"u1.json\" is listed twice"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1], "skins": "basic"}]})", "\"skins\" is not a list"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1], "skins": [""]}]})", "a skin needs a name"},
        {R"({"skeletons": [{"path": "u1.json", "size": [1, 1], "skins": ["default"]}]})",
         "skin \"default\" is named twice"},
    };
    for (const auto& one : cases) {
        // Declared inside the loop so that a reason left by one row cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(StandInSkeletons::parse(one.json, error)) << one.json;
        // Both the input and the full message are printed, since the rows carry no names of their
        // own.
        EXPECT_NE(error.find(one.reason), std::string::npos) << one.json << " gave: " << error;
    }
}

class StandInSkeletonsFilesTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so pooled objects go while the resource directory
    // still exists.
    void TearDown() override { platform::AutoreleasePool::getInstance().clear(); }

    // The root that write fills. GoogleTest builds a new fixture for each test, so no files carry
    // over.
    testing_support::ResourceDir resources_;
};

// What the tool writes is what the platform reads by the path a character opens: every listed path,
// its size, its sets' animations then its own, with their durations and timed events.
TEST_F(StandInSkeletonsFilesTest, TheWrittenFilesAreReadWithTheirAnimationsAndEvents) {
    std::string error;
    // The first entry gives two paths for one description, and its events are out of time order on
    // purpose: 1.0, 0.2, 1.4. The second entry uses the single "path" form and names neither sets
    // nor skins.
    const std::optional<StandInSkeletons> list = StandInSkeletons::parse(R"({
        "sets": {"body": [{"name": "idle", "duration": 1.0},
                          {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]}]},
        "skeletons": [
          {"paths": ["res/character/unit/u1.json", "res/character/unit/u2.json"], "size": [60, 100],
           "sets": ["body"], "skins": ["basic", "summer"],
           "animations": [{"name": "skill_1", "duration": 1.5,
                           "events": [{"name": "hit", "time": 1.0}, {"name": "sound", "time": 0.2, "string": "s.mp3"},
                                      {"name": "hit", "time": 1.4, "int": 3, "float": 0.25}]}]},
          {"path": "res/character/unit/u1_effect.json", "size": [40, 40],
           "animations": [{"name": "skill_1_effect", "duration": 0.5}]}
        ]
    })",
                                                                         error);
    // An assertion rather than an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(list) << error;
    ASSERT_TRUE(list->write(resources_.path(), error)) << error;

    // Both paths of the one entry must load with the same content.
    for (const char* path : {"res/character/unit/u1.json", "res/character/unit/u2.json"}) {
        const platform::SkeletonData* data = platform::SkeletonData::createWithJsonFile(path, "");
        ASSERT_NE(data, nullptr) << path;
        EXPECT_EQ(data->getSize(), platform::Size(60, 100)) << path;
        // Two animations come from the set "body" and one, skill_1, from the entry itself.
        ASSERT_EQ(data->getAnimations().size(), 3u) << path;
        EXPECT_EQ(data->getAnimations()[0].name, "idle");
        EXPECT_EQ(data->getAnimations()[1].name, "attack");
        const platform::SkeletonAnimationData* attack = data->findAnimation("attack");
        // The pointer is tested first, so a missing animation fails here instead of being
        // dereferenced.
        ASSERT_TRUE(attack && attack->events.size() == 1u) << path;
        EXPECT_FLOAT_EQ(attack->events[0].time, 0.5f);
        const platform::SkeletonAnimationData* skill = data->findAnimation("skill_1");
        ASSERT_TRUE(skill) << path;
        EXPECT_FLOAT_EQ(skill->duration, 1.5f);
        // Guards the indexing below, which reaches events[2].
        ASSERT_EQ(skill->events.size(), 3u);
        // The events come back ordered by time: sound at 0.2 was listed second and is now first,
        // and the hit at 1.4, which carries the int and the float, is last.
        EXPECT_EQ(skill->events[0].name, "sound");
        EXPECT_EQ(skill->events[0].stringValue, "s.mp3");
        EXPECT_EQ(skill->events[2].intValue, 3);
        EXPECT_FLOAT_EQ(skill->events[2].floatValue, 0.25f);
        // "default" is not in the entry's list, yet it must be found; parse refuses a list that
        // names it, as the first test shows.
        for (const char* skin : {"default", "basic", "summer"}) EXPECT_NE(data->findSkin(skin), nullptr) << path << " " << skin;
    }
    const platform::SkeletonData* effect = platform::SkeletonData::createWithJsonFile("res/character/unit/u1_effect.json", "");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getSize(), platform::Size(40, 40));
    EXPECT_NE(effect->findAnimation("skill_1_effect"), nullptr);
    // The set's animations must reach only the entries that name the set.
    EXPECT_EQ(effect->findAnimation("idle"), nullptr);
    // A skeleton without skins of its own still has the exported default one.
    EXPECT_NE(effect->findSkin("default"), nullptr);
    EXPECT_EQ(effect->findSkin("basic"), nullptr);
}

}  // namespace
