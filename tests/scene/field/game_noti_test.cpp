/*
 * Drives the reward banner of a running main scene through text, equipment and hero piece notices,
 * and checks what plays, what is shown and when the banner hides. The fixture writes a small keyed
 * skeleton and flag pictures before it starts the scene, so the expected poses can be worked out
 * from the keys. A notice added to an idle banner starts at once, while later ones wait in its
 * queue. Tests then step the clock past the one second animations and read the banner's nodes.
 */
#include "scene/field/game_noti.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "scene/main_scene_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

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

// Gives each test the HUD's banner and holds a reference to the equipment and hero records it
// makes, since a queued notice may be shown many frames after the call that added it.
class GameNotiTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // common_48 wraps a name in a colour: the first %s takes the colour, the second the name,
        // so "Blade" comes out as "[color=...]Blade[/color]".
        Language::SetTextTable(0, {{"common_48", "[color=%s]%s[/color]"}, {"item_name", "Blade"}});
        resources.write("res/ui/effect/dungeon_reward.json", kKeyedBanner);
        // One picture for each of the four grade flags, all 40 x 60, the size from which the label
        // position in the grade point test is worked out.
        for (int flag = 1; flag <= 4; ++flag)
            resources.writePng(ZubUtils::format("res/ui/unit/unit_icon_flag_%02d.png", flag), 40, 60);
        runGameScene();
        banner = hud()->getGameNoti();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the banner
        // without checking it again.
        ASSERT_NE(banner, nullptr);
    }
    void TearDown() override {
        UserInfo::setGradePointOn(false);
        // The character tables and the user info are shared by the whole process, so the records a
        // test put there are taken out again.
        GameManager::getInstance().characters().characterList.clear();
        GameManager::getInstance().characters().legendCharacterList.clear();
        UserInfo::getInstance().setCharacters({});
        for (InfoEquip* piece : pieces) piece->release();
        for (InfoUnit* unit : heroes) unit->platform::Ref::release();  // its table field hides the name
        MainSceneTest::TearDown();
    }

    // Makes equipment whose rarity picks the animation: 3 plays "reward_equip_epic" together with
    // its "_up" skeleton, 2 plays "reward_equip_normal" alone. The fixture's reference is dropped
    // in TearDown.
    InfoEquip* piece(int rare) {
        auto* equip = new InfoEquip();
        equip->setRareLevel(rare);
        equip->setGrade(2);
        equip->setNameKey("item_name");
        pieces.push_back(equip);
        return equip;
    }

    // Reads track 1, where the banner plays its show, and gives an empty string when the track has
    // no entry.
    std::string playing() const {
        const platform::TrackEntry* entry = banner->getRewardSkeleton()->getCurrent(1);
        return entry ? entry->getAnimationName() : std::string();
    }

    // Makes a bare hero record for a piece notice; a test that needs the grade flag sets the index
    // itself, as the flag's data is looked up by it.
    InfoUnit* hero() {
        auto* unit = new InfoUnit();
        heroes.push_back(unit);
        return unit;
    }

    GameNoti* banner = nullptr;
    std::vector<InfoEquip*> pieces;
    std::vector<InfoUnit*> heroes;
};

// Three notices are added in one frame. The text leaves the queue as it starts, so two remain, and
// each step of 1.05 s passes one 1 s animation with a little to spare.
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
    // Rarity 3 supplies the colour number and item_name supplies "Blade", both put into the
    // common_48 pattern.
    EXPECT_EQ(banner->getShownText(), "[color=109196251]Blade[/color]");

    support::stepFor(1.05f);
    EXPECT_EQ(playing(), "reward_equip_normal");
    // The up skeleton was visible for the epic piece just before, so this also shows that the next
    // notice hides it again.
    EXPECT_FALSE(banner->getRewardUpSkeleton()->isVisible());
    EXPECT_TRUE(banner->isVisible());

    support::stepFor(1.05f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(banner->getQueue().empty());
}

// Hiding drops the notice being shown but not those waiting, and stepping the clock does not start
// the next one while the banner is hidden.
TEST_F(GameNotiTest, AStoppedBannerKeepsItsQueueForTheNextShow) {
    banner->addTextNoti("first");
    banner->addTextNoti("second");
    banner->hide();
    support::stepFor(1.05f);
    EXPECT_FALSE(banner->isVisible());
    // "first" left the queue when it started and is not put back by hide, so "second" alone
    // remains.
    EXPECT_EQ(banner->getQueue().size(), 1u);
    banner->show();
    EXPECT_EQ(banner->getShownText(), "second");
}

// One moment of a banner's show: where its card (or hero icon) and its caption stand, relative to
// the skeleton, and how both show.
struct BannerPose {
    const char* when;
    float after;  // seconds stepped since the row before
    // 1 for equipment, whose part is the card root; 0 for a hero piece, whose part is the hero
    // icon.
    int kind;
    platform::Vec2 part;
    float partScaleX, partScaleY;
    std::uint8_t partOpacity;
    platform::Vec2 caption;
    float captionScale;
    std::uint8_t captionOpacity;
};

// The two 1 s shows run back to back, so the rows fall at 0.4, 0.9, 1.4 and 1.9 s: one sample in
// the still stretch and one in the end pose of each. Sampling where the keys stand still keeps the
// result independent of small frame offsets.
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
    // Keyed positions replace the setup ones: the icon stands at (30, -10), not (35, -5). The card
    // root has a scale of 0.9 of its own, so a bone at (2, 1.5) gives (1.8, 1.35). Alpha 0.5
    // becomes 127, cut down from 127.5. The caption takes its bone's local position and scale, so
    // y stays -60 under the half-scaled parent, but at scale 0.5 its opacity comes from 0.25 and
    // is 63.
    for (const BannerPose& row : rows) {
        support::stepFor(row.after);
        ASSERT_TRUE(banner->isVisible()) << row.when;
        ASSERT_EQ(banner->getCurrentKind(), row.kind) << row.when;
        const platform::Vec2 origin = banner->getRewardSkeleton()->getPosition();
        // The casts give both branches one type, so the same checks serve the card root and the
        // hero icon.
        const platform::Node* part = row.kind == 1 ? static_cast<platform::Node*>(banner->getCardRoot())
                                                   : static_cast<platform::Node*>(banner->getHeroIcon());
        EXPECT_NEAR(part->getPositionX() - origin.x, row.part.x, 1e-3) << row.when;
        EXPECT_NEAR(part->getPositionY() - origin.y, row.part.y, 1e-3) << row.when;
        EXPECT_NEAR(part->getScaleX(), row.partScaleX, 1e-4) << row.when;
        EXPECT_NEAR(part->getScaleY(), row.partScaleY, 1e-4) << row.when;
        EXPECT_EQ(part->getOpacity(), row.partOpacity) << row.when;
        // A hero piece also carries a class icon, which must fade together with the hero icon.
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

// The flag under a hero piece tells the hero's grade point by the three limits, from the legend
// record once the player's own hero is a legend; the point is written centred on the flag.
TEST_F(GameNotiTest, APieceBannerFlagsTheGradePointOnlyWhileGradePointsShow) {
    // The limits are inclusive lower bounds: 1.94 stays on flag 01, 2.0 already takes flag 02, 3.5
    // lies between blue and purple on flag 03, and 4.0 reaches flag 04.
    GameManager::SetSettingValue(E_SETTING::GPA_GREEN, 2.0f);
    GameManager::SetSettingValue(E_SETTING::GPA_BLUE, 3.0f);
    GameManager::SetSettingValue(E_SETTING::GPA_PURPLE, 4.0f);
    CharacterTables& tables = GameManager::getInstance().characters();
    // Builds a table record. Unlike hero(), it does not add the record to the fixture's list, so
    // TearDown does not release it from there.
    const auto record = [](int idx, float point) {
        auto* unit = new InfoUnit();
        unit->setIdx(idx);
        unit->setGradePoint(point);
        unit->setClassType(2);
        return unit;
    };
    // The text is the point with one decimal, so 1.94 reads "1.9".
    const struct {
        float point;
        bool ownLegend;
        const char* flag;
        const char* text;
    } cases[] = {{1.94f, false, "unit_icon_flag_01.png", "1.9"},
                 {2.0f, false, "unit_icon_flag_02.png", "2.0"},
                 {3.5f, false, "unit_icon_flag_03.png", "3.5"},
                 {4.0f, false, "unit_icon_flag_04.png", "4.0"},
                 {3.3f, true, "unit_icon_flag_03.png", "3.3"}};
    UserInfo::setGradePointOn(true);
    int idx = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh index for each case, from 501 on, keeps a lookup from finding the record of an
        // earlier case.
        ++idx;
        // The table record the player's legend does not read.
        tables.characterList.adopt(record(idx, c.ownLegend ? 0.5f : c.point));
        // Both the ordinary record and the player's own hero hold 0.5, which would give flag 01.
        // Flag 03 with "3.3" can therefore come only from the legend record.
        if (c.ownLegend) {
            tables.legendCharacterList.adopt(record(idx, c.point));
            InfoUnit* own = record(idx, 0.5f);
            own->isLegend(true);
            UserInfo::getInstance().setCharacters({own});
        }
        InfoUnit* piece = hero();
        piece->setIdx(idx);
        banner->addPieceNoti(piece, 3);
        ASSERT_EQ(banner->getCurrentKind(), GameNoti::kPieceKind);
        EXPECT_TRUE(banner->getGradeFlag()->isVisible());
        EXPECT_TRUE(banner->getGradeFlagSprite()->getFileName().ends_with(c.flag));
        ASSERT_NE(banner->getGradePointLabel(), nullptr);
        EXPECT_EQ(banner->getGradePointLabel()->getString(), c.text);
        EXPECT_TRUE(banner->getClassIcon()->isVisible());
        // The flag picture is 40 x 60 at scale 1.4, hanging from the flag node's top-left corner.
        EXPECT_NEAR(banner->getGradePointLabel()->getPositionX(), 28.0f, 1e-3);
        // Half of 40 x 1.4 is 28 and half of 60 x 1.4 is 42, negative because the flag hangs
        // downwards; the label then sits 4.5 above that centre.
        EXPECT_NEAR(banner->getGradePointLabel()->getPositionY(), -42.0f + 4.5f, 1e-3);
        // Lets the show end, so the next case finds an idle banner and its notice starts at once
        // instead of queueing.
        support::stepFor(1.05f);
        EXPECT_FALSE(banner->isVisible());
    }

    UserInfo::setGradePointOn(false);
    InfoUnit* hidden = hero();
    // Index 501 still has the first case's record with a point and a class, so the flag and class
    // icon are hidden by the switch and not for want of data.
    hidden->setIdx(501);
    banner->addPieceNoti(hidden, 1);
    ASSERT_TRUE(banner->isVisible());
    EXPECT_FALSE(banner->getGradeFlag()->isVisible());
    EXPECT_FALSE(banner->getClassIcon()->isVisible());
}

}  // namespace
