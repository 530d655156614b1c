/*
 * Checks what MissingReport::finish makes of a fixed set of missed resources. Each test starts
 * from the same three misses, passes its own list of failing kinds, and reads the result from the
 * returned bool, the two text streams and the list file in a temporary folder. The bool depends on
 * the failing kinds alone: a list that cannot be written shows only in the error text.
 */
#include "missing_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using platform::ResourceKind;

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MissingReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // b is reported before a, so the a-before-b order the tests expect cannot come from the
        // order of reporting.
        missing.report(ResourceKind::Picture, "res/b.png", "");
        missing.report(ResourceKind::Picture, "res/a.png", "");
        missing.report(ResourceKind::Skeleton, "res/hero.json", "");
    }

    std::string folder() const { return device.path(); }

    platform::MissingResources missing;
    testing_support::TempDir device;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(MissingReportTest, CountsEachKindAndListsEveryNameInTheWritableFolder) {
    EXPECT_TRUE(MissingReport::finish(missing, folder(), {ResourceKind::SpriteFrame}, out, errors));
    const std::string path = folder() + "missing_resources.txt";
    EXPECT_EQ(out.str(), "missing pictures: 2\nmissing sprite frames: 0\nmissing fonts: 0\nmissing skeletons: 1\n"
                         "missing skeleton parts: 0\n"
                         "missing resources listed in " + path + "\n");
    EXPECT_EQ(read(path), "picture res/a.png\npicture res/b.png\nskeleton res/hero.json\n");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(MissingReportTest, AFailingKindNamesEachMissAndFails) {
    // The errors follow the order of the kinds given here, skeletons first, while the list file
    // puts pictures first.
    EXPECT_FALSE(MissingReport::finish(missing, folder(), {ResourceKind::Skeleton, ResourceKind::Picture}, out, errors));
    EXPECT_EQ(errors.str(),
              "game_host: missing skeleton \"res/hero.json\"\n"
              "game_host: missing picture \"res/a.png\"\n"
              "game_host: missing picture \"res/b.png\"\n");
}

TEST_F(MissingReportTest, AListThatCannotBeWrittenIsSaidButLeavesTheOutcome) {
    // Nothing creates the absent folder, so the list file cannot be opened; with no failing kinds
    // the result stays true.
    EXPECT_TRUE(MissingReport::finish(missing, folder() + "absent/", {}, out, errors));
    EXPECT_NE(errors.str().find("cannot write"), std::string::npos) << errors.str();
    EXPECT_EQ(out.str().find("listed in"), std::string::npos) << out.str();
}

}  // namespace
