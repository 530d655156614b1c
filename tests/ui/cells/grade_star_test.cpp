/*
 * Checks how a row of five stars and one extra hole turns a grade into frames, visibility, width
 * and scale. The equipment tests vary the core kind together with the grade, while the hero tests
 * switch the row's type first and then set a grade. Expected rows are written as lists of frame
 * names, which shownStars reads back from the sprites. The sprite sheet has to be registered in
 * SetUp before a row is created, since the stars are looked up by frame name.
 */
#include "ui/cells/grade_star.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "ui/cells/cell_sheet.h"

namespace {

using platform::Size;

class GradeStarTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        cell_test::addCellSheet(resources);
    }

    // The frame of each shown star, "-" for a hidden one.
    static std::vector<std::string> shownStars(const GradeStar& row) {
        std::vector<std::string> frames;
        // Hidden stars keep their place in the list, so a result has kStars entries whatever the
        // grade, and a wrong gap shows up as well as a wrong frame.
        for (int i = 0; i < GradeStar::kStars; ++i) {
            const platform::Sprite* star = row.getStar(i);
            frames.push_back(star->isVisible() ? star->getSpriteFrameName() : "-");
        }
        return frames;
    }

    testing_support::ResourceDir resources;
};

// Must stay equal to the marker that shownStars writes for a hidden star, or the expected lists
// stop matching.
constexpr const char* kStarHidden = "-";

TEST_F(GradeStarTest, StartsAsOneStarWithTheHoleHidden) {
    GradeStar* row = GradeStar::create();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize(), Size(24, 28));
    EXPECT_EQ(row->getAnchorPoint(), platform::Vec2::ANCHOR_MIDDLE);
    EXPECT_FALSE(row->getHole()->isVisible());
    EXPECT_FLOAT_EQ(row->getHole()->getScale(), 0.85f);
    EXPECT_EQ(row->getHole()->getSpriteFrameName(), "equip_icon_star_hole_1.png");
}

TEST_F(GradeStarTest, EquipmentRowsByCoreKindAndGrade) {
    // Grades run in steps of five per star frame: 4 lights four of frame 0, 8 lights 8 − 5 = 3 of
    // frame 1, and 12 lights 12 − 10 = 2 of frame 2. Grade 17 stays on frame 2 with five lit. The
    // core kind decides how many unlit slots follow the lit ones: at grade 3, NONE adds none and
    // MATERIAL adds one. Core value 7 stands for a kind outside the named ones and gets lit stars
    // alone.
    const struct {
        EQUIP_CORE core;
        int grade;
        std::vector<std::string> stars;
        bool hole;
        const char* holeFrame;
        float width;
        float scale;
    } cases[] = {
        {EQUIP_CORE::HIGH_MATERIAL,
         4,
         {"equip_icon_star_0.png", "equip_icon_star_0.png", "equip_icon_star_0.png", "equip_icon_star_0.png",
          "equip_icon_star_hole_0.png"},
         true,
         "equip_icon_star_hole_1.png",
         180,
         0.85f},
        {EQUIP_CORE::HIGH_MATERIAL,
         10,
         {"equip_icon_star_1.png", "equip_icon_star_1.png", "equip_icon_star_1.png", "equip_icon_star_1.png",
          "equip_icon_star_1.png"},
         true,
         "equip_icon_star_hole_2.png",
         180,
         0.85f},
        {EQUIP_CORE::HIGH_MATERIAL,
         2,
         {"equip_icon_star_0.png", "equip_icon_star_0.png", "equip_icon_star_hole_0.png", kStarHidden,
          kStarHidden},
         false,
         nullptr,
         90,
         1.0f},
        {EQUIP_CORE::NONE,
         12,
         {"equip_icon_star_2.png", "equip_icon_star_2.png", "equip_icon_star_hole_2.png",
          "equip_icon_star_hole_2.png", "equip_icon_star_hole_2.png"},
         false,
         nullptr,
         190,
         1.0f},
        {EQUIP_CORE::NONE,
         8,
         {"equip_icon_star_1.png", "equip_icon_star_1.png", "equip_icon_star_1.png",
          "equip_icon_star_hole_1.png", "equip_icon_star_hole_1.png"},
         true,
         "equip_icon_star_hole_2.png",
         180,
         0.85f},
        {EQUIP_CORE::NONE,
         3,
         {"equip_icon_star_0.png", "equip_icon_star_0.png", "equip_icon_star_0.png", kStarHidden,
          kStarHidden},
         false,
         nullptr,
         90,
         1.0f},
        {EQUIP_CORE::MATERIAL,
         3,
         {"equip_icon_star_0.png", "equip_icon_star_0.png", "equip_icon_star_0.png",
          "equip_icon_star_hole_0.png", kStarHidden},
         false,
         nullptr,
         120,
         1.0f},
        {EQUIP_CORE::MATERIAL,
         5,
         {"equip_icon_star_0.png", "equip_icon_star_0.png", "equip_icon_star_0.png", "equip_icon_star_0.png",
          "equip_icon_star_0.png"},
         false,
         nullptr,
         150,
         1.0f},
        {EQUIP_CORE::MATERIAL,
         17,
         {"equip_icon_star_2.png", "equip_icon_star_2.png", "equip_icon_star_2.png", "equip_icon_star_2.png",
          "equip_icon_star_2.png"},
         false,
         nullptr,
         190,
         1.0f},
        {static_cast<EQUIP_CORE>(7),
         7,
         {"equip_icon_star_1.png", "equip_icon_star_1.png", kStarHidden, kStarHidden, kStarHidden},
         false,
         nullptr,
         60,
         1.0f},
    };
    // Widths are 30 per slot for the first two star frames: three slots give 90, and five plus the
    // extra hole give 180. Rows on frame 2 are 190 wide here. The 0.85 scale goes with the rows
    // that show the extra hole.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "core " << static_cast<int>(c.core) << " grade " << c.grade);
        GradeStar* row = GradeStar::create();
        row->setGrade(c.grade, c.core);
        EXPECT_EQ(shownStars(*row), c.stars);
        EXPECT_EQ(row->getHole()->isVisible(), c.hole);
        // holeFrame is null in rows without the hole, and comparing a string with a null pointer
        // is undefined, so the name is read only when the hole is expected.
        if (c.hole) {
            EXPECT_EQ(row->getHole()->getSpriteFrameName(), c.holeFrame);
        }
        EXPECT_EQ(row->getContentSize(), Size(c.width, 28));
        EXPECT_FLOAT_EQ(row->getStar(0)->getScale(), c.scale);
    }
}

TEST_F(GradeStarTest, AFourStarCoreRowPlacesSixSlotsAndTheHole) {
    GradeStar* row = GradeStar::create();
    row->setGrade(4, EQUIP_CORE::HIGH_MATERIAL);
    // Slots are 24 apart and the hole takes the next step, 126 + 24 = 150. That leaves 30 on
    // either side of the 180 wide row. The array needs one entry for each of the kStars stars.
    const float xs[] = {30, 54, 78, 102, 126};
    for (int i = 0; i < GradeStar::kStars; ++i) {
        EXPECT_FLOAT_EQ(row->getStar(i)->getPositionX(), xs[i]) << i;
        EXPECT_FLOAT_EQ(row->getStar(i)->getPositionY(), 14.0f);
    }
    EXPECT_FLOAT_EQ(row->getHole()->getPositionX(), 150.0f);
}

TEST_F(GradeStarTest, HeroRowsByGrade) {
    // Hero rows light one to five stars and then start again with the next frame: 6 is one star of
    // frame 1, and 13 is 13 − 10 = 3 stars of frame 2. Grade 25 fills frame 4, and higher grades
    // such as 26 and 40 stay there with five lit.
    const struct {
        int grade;
        int lit;
        const char* frame;
    } cases[] = {
        {5, 5, "equip_icon_star_0.png"},  {6, 1, "equip_icon_star_1.png"},  {13, 3, "equip_icon_star_2.png"},
        {25, 5, "equip_icon_star_4.png"}, {26, 5, "equip_icon_star_4.png"}, {40, 5, "equip_icon_star_4.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        GradeStar* row = GradeStar::create();
        row->setStarType(GradeStar::GRADESTAR_HERO);
        row->setGrade(c.grade, EQUIP_CORE::NONE);
        for (int i = 0; i < GradeStar::kStars; ++i) {
            EXPECT_EQ(row->getStar(i)->isVisible(), i < c.lit) << i;
            // The frame is checked on hidden stars too, because the whole row takes the frame of
            // the grade, not just its lit part.
            EXPECT_EQ(row->getStar(i)->getSpriteFrameName(), c.frame);
        }
        // Only lit stars count towards the width, so grade 13 gives 24 × 3 = 72.
        EXPECT_EQ(row->getContentSize(), Size(24.0f * static_cast<float>(c.lit), 28));
        // The first star sits half a star in from the left edge.
        EXPECT_FLOAT_EQ(row->getStar(0)->getPositionX(), 12.0f);
        EXPECT_FALSE(row->getHole()->isVisible());
    }
}

TEST_F(GradeStarTest, GradeZeroHidesEverythingInBothRows) {
    for (GradeStar::GRADESTAR_TYPE type : {GradeStar::GRADESTAR_EQUIP, GradeStar::GRADESTAR_HERO}) {
        GradeStar* row = GradeStar::create();
        row->setStarType(type);
        // Grade 8 first lights stars, and in the equipment row also the extra hole, so that grade
        // 0 has something to hide. A fresh row would not show whether old stars are cleared.
        row->setGrade(8, EQUIP_CORE::NONE);
        row->setGrade(0, EQUIP_CORE::NONE);
        EXPECT_EQ(shownStars(*row), std::vector<std::string>(5, kStarHidden));
        EXPECT_FALSE(row->getHole()->isVisible());
    }
}

}  // namespace
