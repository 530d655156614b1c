/*
 * Checks the record of resources that were asked for and not found, first on a list of its own and
 * then as the texture cache, sprites, labels and skeleton loaders fill the shared one. What is
 * kept and what is logged are compared apart, because a skeleton part can be kept without a log
 * line. The fixture empties the shared list and sends log text to a vector before a test runs, so
 * counts start from zero.
 */
#include "platform/io/missing_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/resource_dir.h"

namespace {

using platform::MissingResources;
using platform::ResourceKind;

class MissingResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        missing().clear();
        platform::Log::setSink([this](const platform::LogLine& line) { lines.push_back(line.text); });
    }
    // The sink set in SetUp holds a pointer to this fixture, so it is replaced before the fixture
    // goes; a later log line would otherwise write into a destroyed vector.
    void TearDown() override {
        platform::Log::setSink({});
        missing().clear();
        platform::Director::getInstance()->reset();
    }

    static MissingResources& missing() { return platform::FileUtils::getInstance().missingResources(); }

    testing_support::ResourceDir resources;
    std::vector<std::string> lines;
};

TEST_F(MissingResourcesTest, EachNameOfAKindIsLoggedAtItsFirstRequestOnly) {
    MissingResources list;
    EXPECT_TRUE(list.report(ResourceKind::Picture, "res/a.png", "no image a"));
    EXPECT_FALSE(list.report(ResourceKind::Picture, "res/a.png", "no image a again"));
    // The same name of another kind is another miss.
    EXPECT_TRUE(list.report(ResourceKind::SpriteFrame, "res/a.png", "no frame a"));
    EXPECT_TRUE(list.report(ResourceKind::Picture, "res/b.png", "no image b"));
    // No name asks for nothing.
    EXPECT_FALSE(list.report(ResourceKind::Picture, "", "no image"));
    EXPECT_EQ(lines, (std::vector<std::string>{"no image a", "no frame a", "no image b"}));
    EXPECT_EQ(list.count(ResourceKind::Picture), 2u);
    EXPECT_EQ(list.count(ResourceKind::SpriteFrame), 1u);
    EXPECT_EQ(list.count(ResourceKind::Skeleton), 0u);
    EXPECT_TRUE(list.contains(ResourceKind::Picture, "res/b.png"));
    EXPECT_FALSE(list.contains(ResourceKind::Font, "res/b.png"));
    // The text is grouped by kind, not by time: res/b.png was reported after the sprite frame and
    // still comes before it.
    EXPECT_EQ(list.list(), "picture res/a.png\npicture res/b.png\nsprite frame res/a.png\n");
    // A skeleton's missing parts are all kept, but only its first is logged.
    EXPECT_TRUE(list.report(ResourceKind::SkeletonPart, "res/u1.json skin basic", "no skin basic"));
    EXPECT_TRUE(list.report(ResourceKind::SkeletonPart, "res/u1.json animation run", "no animation run"));
    EXPECT_TRUE(list.report(ResourceKind::SkeletonPart, "res/u10.json skin basic", "no skin basic in u10"));
    EXPECT_EQ(list.count(ResourceKind::SkeletonPart), 3u);
    EXPECT_EQ(lines.back(), "no skin basic in u10");
    // Three lines from before and two from the parts: the missing skin of u1 and that of u10. The
    // animation of u1 is kept, making three parts, but adds no line.
    EXPECT_EQ(lines.size(), 5u);
    list.clear();
    EXPECT_EQ(list.list(), "");
}

// Screens build the same nodes again and again; the caches and loaders report through the one list.
TEST_F(MissingResourcesTest, CachesAndLoadersReportARepeatedMissOnce) {
    // Three rounds of four misses make twelve requests, yet four entries and four log lines are
    // expected.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(platform::TextureCache::getInstance().addImage("res/none.png"), nullptr);
        EXPECT_EQ(platform::Sprite::createWithSpriteFrameName("none_frame.png"), nullptr);
        platform::Label* label = platform::Label::create();
        EXPECT_FALSE(label->setBMFontFilePath("res/none.fnt", platform::Vec2::ZERO, 20.0f));
        EXPECT_EQ(platform::SkeletonAnimation::createWithJsonFile("res/none.json", "res/none.atlas", 1.0f), nullptr);
    }
    // The atlas has no entry of its own: the failed skeleton is listed under its json name alone.
    EXPECT_EQ(missing().list(),
              "picture res/none.png\nsprite frame none_frame.png\nfont res/none.fnt\nskeleton res/none.json\n");
    EXPECT_EQ(lines.size(), 4u) << testing::PrintToString(lines);
}

TEST_F(MissingResourcesTest, AFileFoundIsNoMiss) {
    resources.writePng("res/there.png", 10, 10);
    EXPECT_NE(platform::TextureCache::getInstance().addImage("res/there.png"), nullptr);
    EXPECT_EQ(missing().count(ResourceKind::Picture), 0u);
    EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
}

}  // namespace
