#include "scene/field/game_noti.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "scene/main_scene_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

using scene_test::MainSceneTest;

// The banner's skeleton with keyed bones: each part grows into a still stretch from 0.2 s to 0.6 s,
// then moves to its end pose at 0.8 s and holds it; the icon's and card's slots fade the same way
// from a faint setup alpha. The caption hangs under a bone of half scale.
constexpr const char* kKeyedBanner = R"({
  "bones": [{"name": "root"},
            {"name": "bone_icon", "parent": "root", "position": [5, 5]},
            {"name": "bone_card", "parent": "root", "position": [-5, -5]},
            {"name": "caption", "parent": "root", "scale": [0.5, 0.5]},
            {"name": "text", "parent": "caption", "position": [0, -40]}],
  "slots": [{"name": "icon", "bone": "bone_icon", "color": [1, 1, 1, 0.2]},
            {"name": "card", "bone": "bone_card", "color": [1, 1, 1, 0.2]}],
  "animations": [
    {"name": "text", "duration": 1},
    {"name": "reward_equip_epic", "duration": 1},
    {"name": "reward_equip_epic_up", "duration": 1},
    {"name": "reward_equip_normal", "duration": 1, "bones": [
      {"bone": "bone_icon", "position": [[0, 0, 0], [0.2, 30, -10], [0.6, 30, -10], [0.8, 60, 40]],
       "scale": [[0, 0, 0], [0.2, 1, 1], [0.6, 1, 1], [0.8, 2, 1.5]]},
      {"bone": "text", "position": [[0, 0, -40], [0.2, 0, -60]],
       "scale": [[0, 0, 0], [0.2, 2, 2], [0.6, 2, 2], [0.8, 1, 1]]}],
     "slots": [{"slot": "icon", "alpha": [[0, 0], [0.2, 1], [0.6, 1], [0.8, 0.5]]}]},
    {"name": "reward_card_normal", "duration": 1, "bones": [
      {"bone": "bone_card", "position": [[0.2, -20, 15], [0.6, -20, 15], [0.8, 10, 70]],
       "scale": [[0.2, 1.5, 1.5], [0.6, 1.5, 1.5], [0.8, 0.5, 0.5]]},
      {"bone": "text", "position": [[0, 0, -40], [0.2, 0, -60]],
       "scale": [[0, 0, 0], [0.2, 2, 2], [0.6, 2, 2], [0.8, 0.5, 0.5]]}],
     "slots": [{"slot": "card", "alpha": [[0.2, 0.5], [0.6, 0.5], [0.8, 0.25]]}]}]})";

class GameNotiTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        Language::SetTextTable(0, {{"common_48", "[color=%s]%s[/color]"}, {"item_name", "Blade"}});
        resources.write("res/ui/effect/dungeon_reward.json", kKeyedBanner);
        runGameScene();
        banner = hud()->getGameNoti();
        ASSERT_NE(banner, nullptr);
    }
    void TearDown() override {
        for (InfoEquip* piece : pieces) piece->release();
        for (InfoUnit* unit : heroes) unit->platform::Ref::release();  // its table field hides the name
        MainSceneTest::TearDown();
    }

    InfoEquip* piece(int rare) {
        auto* equip = new InfoEquip();
        equip->setRareLevel(rare);
        equip->setGrade(2);
        equip->setNameKey("item_name");
        pieces.push_back(equip);
        return equip;
    }

    std::string playing() const {
        const platform::TrackEntry* entry = banner->getRewardSkeleton()->getCurrent(1);
        return entry ? entry->getAnimationName() : std::string();
    }

    InfoUnit* hero() {
        auto* unit = new InfoUnit();
        heroes.push_back(unit);
        return unit;
    }

    GameNoti* banner = nullptr;
    std::vector<InfoEquip*> pieces;
    std::vector<InfoUnit*> heroes;
};

TEST_F(GameNotiTest, BannersAddedInOneFramePlayInTurnAndTheBannerHidesAfterTheLast) {
    EXPECT_FALSE(banner->isVisible());
    banner->addTextNoti("text");
    banner->addEquipNoti(piece(3));
    banner->addEquipNoti(piece(2));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getQueue().size(), 2u);
    EXPECT_EQ(playing(), "text");
    EXPECT_EQ(banner->getShownText(), "text");
    EXPECT_FLOAT_EQ(banner->getCardRoot()->getScale(), 0.0f) << "a text leaves the card unshown";
    EXPECT_FALSE(banner->getRewardUpSkeleton()->isVisible());

    support::stepFor(1.05f);
    EXPECT_EQ(playing(), "reward_equip_epic");
    EXPECT_TRUE(banner->getRewardUpSkeleton()->isVisible());
    ASSERT_NE(banner->getRewardUpSkeleton()->getCurrent(1), nullptr);
    EXPECT_EQ(banner->getRewardUpSkeleton()->getCurrent(1)->getAnimationName(), "reward_equip_epic_up");
    EXPECT_EQ(banner->getShownText(), "[color=109196251]Blade[/color]");

    support::stepFor(1.05f);
    EXPECT_EQ(playing(), "reward_equip_normal");
    EXPECT_FALSE(banner->getRewardUpSkeleton()->isVisible());
    EXPECT_TRUE(banner->isVisible());

    support::stepFor(1.05f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(banner->getQueue().empty());
}

TEST_F(GameNotiTest, AStoppedBannerKeepsItsQueueForTheNextShow) {
    banner->addTextNoti("first");
    banner->addTextNoti("second");
    banner->hide();
    support::stepFor(1.05f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->getQueue().size(), 1u);
    banner->show();
    EXPECT_EQ(banner->getShownText(), "second");
}

// One moment of a banner's show: where its card (or hero icon) and its caption stand, relative to
// the skeleton, and how both show.
struct BannerPose {
    const char* when;
    float after;  // seconds stepped since the row before
    int kind;
    platform::Vec2 part;
    float partScaleX, partScaleY;
    std::uint8_t partOpacity;
    platform::Vec2 caption;
    float captionScale;
    std::uint8_t captionOpacity;
};

TEST_F(GameNotiTest, TheCardIconAndCaptionFollowTheirBonesThroughTheShow) {
    banner->addEquipNoti(piece(2));
    banner->addPieceNoti(hero(), 3);
    // The part's opacity is its slot's keyed alpha; the caption's is its world x scale: half its own
    // under the half-scaled bone.
    const BannerPose rows[] = {
        {"equipment, still stretch", 0.4f, 1, {30, -10}, 0.9f, 0.9f, 255, {0, -60}, 2.0f, 255},
        {"equipment, end pose", 0.5f, 1, {60, 40}, 1.8f, 1.35f, 127, {0, -60}, 1.0f, 127},
        {"hero piece, still stretch", 0.5f, 0, {-20, 15}, 1.5f, 1.5f, 127, {0, -60}, 2.0f, 255},
        {"hero piece, end pose", 0.5f, 0, {10, 70}, 0.5f, 0.5f, 63, {0, -60}, 0.5f, 63},
    };
    for (const BannerPose& row : rows) {
        support::stepFor(row.after);
        ASSERT_TRUE(banner->isVisible()) << row.when;
        ASSERT_EQ(banner->getCurrentKind(), row.kind) << row.when;
        const platform::Vec2 origin = banner->getRewardSkeleton()->getPosition();
        const platform::Node* part = row.kind == 1 ? static_cast<platform::Node*>(banner->getCardRoot())
                                                   : static_cast<platform::Node*>(banner->getHeroIcon());
        EXPECT_NEAR(part->getPositionX() - origin.x, row.part.x, 1e-3) << row.when;
        EXPECT_NEAR(part->getPositionY() - origin.y, row.part.y, 1e-3) << row.when;
        EXPECT_NEAR(part->getScaleX(), row.partScaleX, 1e-4) << row.when;
        EXPECT_NEAR(part->getScaleY(), row.partScaleY, 1e-4) << row.when;
        EXPECT_EQ(part->getOpacity(), row.partOpacity) << row.when;
        if (row.kind == 0) {
            EXPECT_EQ(banner->getClassIcon()->getOpacity(), row.partOpacity) << row.when;
        }
        const platform::Node* caption = banner->getNameLabel();
        EXPECT_NEAR(caption->getPositionX() - origin.x, row.caption.x, 1e-3) << row.when;
        EXPECT_NEAR(caption->getPositionY() - origin.y, row.caption.y, 1e-3) << row.when;
        EXPECT_NEAR(caption->getScaleX(), row.captionScale, 1e-4) << row.when;
        EXPECT_EQ(caption->getOpacity(), row.captionOpacity) << row.when;
    }
}

}  // namespace
