/*
 * Draws a costume card in the game scene and checks its layout, its figure and its texts for a
 * costume, a hero's default look and a pet. The fixture writes the images and skeletons, loads one
 * hero row and sets the texts; a test then places a card, redraws it with a record and looks its
 * children up by name. Clicks are sent as touch-down and touch-up pairs at scene positions.
 */
#include "ui/cell_costume_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/characters/character_tables.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_fixture.h"

namespace {

// Every skin and animation the tests ask for must be listed here: "c5" for the red coat, "basic"
// for the default look and "idle3" for a pet at level 3.
constexpr const char* kSkeleton = R"({"skins": [{"name": "basic"}, {"name": "c5"}],
    "animations": [{"name": "idle", "duration": 1}, {"name": "idle3", "duration": 1}]})";

// A 400 × 600 card; hero 1 (resource 6) with its skeleton, and a pet of resource 3.
class CellCostumeListTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // The background's 400 by 600 is the size the card takes, so the positions checked later
        // follow from it, such as x = 200 for the middle.
        resources.writePng("res/ui/costume/costume_bg_1.png", 400, 600);
        resources.writePng("res/ui/costume/costume_bottom_1.png", 200, 60);
        // All three bodies share one skeleton, so figures are told apart by skin and animation and
        // not by their bones.
        for (const char* body : {"res/character/unit/u1.json", "res/character/unit/u6.json", "res/character/pet/p3.json"})
            resources.write(body, kSkeleton);
        // Cleared here and again in TearDown, so that skeleton data loaded by one test is not
        // carried into the next.
        GameManager::ClearSpineData();
        loadRow("character", loader_test::rowJson(character_rows::hero(1), {}));
        // Some entries are printf formats: "%s LOOK" with "Hero One" becomes "Hero One LOOK", and
        // the doubled percent sign in the growth text prints as one.
        Language::SetTextTable(0, {{"common_210", "%s LOOK"},
                                   {"unit_name_1", "Hero One"},
                                   {"str_passiveskill11", "Attack"},
                                   {"str_passiveskill12", "Guard"},
                                   {"costume_5", "Red Coat"},
                                   {"common_474", "NONE"},
                                   {"common_176", "%s Lv.%d"},
                                   {"common_1066", "PET TITLE"},
                                   {"common_1031", "FIRST LEVEL"},
                                   {"common_143", "+%d%% growth"},
                                   {"pet_name_3", "Puff"}});
    }
    void TearDown() override {
        GameManager::ClearSpineData();
        CellTest::TearDown();
    }

    // Builds a costume with options in places 1 and 3 and none in 2, so a test can tell a hidden
    // row from later rows moving up.
    platform::RefPtr<InfoCostume> redCoat() {
        platform::RefPtr<InfoCostume> costume(new InfoCostume);
        // The smart pointer holds its own reference, so the one from new is given up here; without
        // this the costume would never be freed.
        costume->release();
        costume->setIdx(5);
        costume->setCharacterId(1);
        costume->setRidx("c5");
        costume->setNameKey("costume_5");
        costume->setPassive(1, 11);
        costume->setValue(1, 0.05f);
        costume->setPassive(3, 12);
        costume->setValue(3, 0.1f);
        return costume;
    }

    // A null costume is allowed and gives a card that is laid out but has no figure.
    CellCostumeList* place(InfoCostume* costume) {
        CellCostumeList* card = CellCostumeList::create(costume);
        GameScene::getInstance()->addChild(card, 50);
        return card;
    }

    // The name must be that of a ZubLabel on the card, since the result is used directly.
    static std::string text(const CellCostumeList* card, const std::string& name) {
        return card->getChildByName<ZubNode::ZubLabel>(name)->getString();
    }
    static bool shown(const CellCostumeList* card, const std::string& name) {
        return card->getChildByName(name)->isVisible();
    }
    // Reads animation track 1 and gives "-" when nothing plays there. The card must already have a
    // figure.
    static std::string playing(const CellCostumeList* card) {
        const platform::TrackEntry* track = card->getFigure()->getCurrent(1);
        return track != nullptr ? track->getAnimationName() : "-";
    }
};

TEST_F(CellCostumeListTest, LaysTheCardOutOnTheBackgroundsSize) {
    CellCostumeList* card = place(nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), platform::Size(400, 600));
    EXPECT_EQ(card->getChildByName("_name")->getPosition(), platform::Vec2(200, 555));
    EXPECT_EQ(card->getChildByName("_check")->getPosition(), platform::Vec2(380, 510));
    EXPECT_FALSE(shown(card, "_check"));
    EXPECT_EQ(card->getChildByName("option_title")->getPosition(), platform::Vec2(200, 210));
    // Option names stand 45 in from the left edge and values 45 in from the right: 400 - 45 = 355.
    EXPECT_EQ(card->getChildByName("_option_name_1")->getPosition(), platform::Vec2(45, 155));
    EXPECT_EQ(card->getChildByName("_option_value_3")->getPosition(), platform::Vec2(355, 85));
    EXPECT_EQ(card->getChildByName("_option_none")->getPosition(), platform::Vec2(200, 135));
    EXPECT_EQ(card->getFigure(), nullptr);
    card->showCheck(true);
    EXPECT_TRUE(shown(card, "_check"));
}

TEST_F(CellCostumeListTest, ACostumeShowsItsSkinNameAndTheOptionsItHas) {
    platform::RefPtr<InfoCostume> costume = redCoat();
    CellCostumeList* card = place(costume.get());
    ASSERT_NE(card->getFigure(), nullptr);
    EXPECT_EQ(card->getFigure()->getParent(), card);
    EXPECT_EQ(card->getFigure()->getSkinName(), "c5");
    EXPECT_EQ(playing(card), "idle");
    EXPECT_FLOAT_EQ(card->getFigure()->getScale(), 4.0f);
    EXPECT_EQ(card->getFigure()->getPosition(), platform::Vec2(200, 320));
    EXPECT_EQ(text(card, "_name"), "Red Coat");
    EXPECT_EQ(text(card, "option_title"), "Hero One LOOK");
    EXPECT_FALSE(shown(card, "_option_none"));

    EXPECT_TRUE(shown(card, "_option_name_1") && shown(card, "_option_value_1"));
    EXPECT_EQ(text(card, "_option_name_1"), "Attack");
    // Option values are fractions shown as percentages with two decimals: 0.05 * 100 gives
    // "+5.00%".
    EXPECT_EQ(text(card, "_option_value_1"), "+5.00%");
    EXPECT_FALSE(shown(card, "_option_name_2") || shown(card, "_option_value_2"));
    // The third option stays in its own row although the second is empty.
    EXPECT_EQ(text(card, "_option_name_3"), "Guard");
    EXPECT_EQ(text(card, "_option_value_3"), "+10.00%");

    // A redraw replaces the figure rather than stacking another.
    card->redraw(costume.get());
    // Adds one for each direct child that is a skeleton figure. The card has been drawn twice by
    // now, so a figure left behind would make the count 2.
    int figures = 0;
    for (const platform::Node* child : card->getChildren())
        figures += dynamic_cast<const platform::SkeletonAnimation*>(child) != nullptr;
    EXPECT_EQ(figures, 1);
}

TEST_F(CellCostumeListTest, TheDefaultLookShowsTheHerosNameAndNoOption) {
    platform::RefPtr<InfoCostume> costume = redCoat();
    // Starting from the red coat makes the default look prove that it replaces the skin, the name
    // and the option rows already drawn.
    CellCostumeList* card = place(costume.get());
    card->redrawDefault(GameManager::getInstance().characters().GetCharacterInfo(1));
    ASSERT_NE(card->getCostume(), nullptr);
    EXPECT_EQ(card->getCostume()->getIdx(), 0);
    // The default look carries the hero's resource number, 6, and not the hero's index, 1.
    EXPECT_EQ(card->getCostume()->getCharacterId(), 6);
    EXPECT_EQ(card->getFigure()->getSkinName(), "basic");
    EXPECT_EQ(text(card, "_name"), "Hero One");
    EXPECT_TRUE(shown(card, "_option_none"));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(shown(card, "_option_name_" + std::to_string(n))) << n;
        EXPECT_FALSE(shown(card, "_option_value_" + std::to_string(n))) << n;
    }
}

TEST_F(CellCostumeListTest, APetPlaysTheIdleOfItsLevelAndShowsItsGrowth) {
    InfoPet pet;
    pet.setType(E_CHARACTER_TYPE::PET);
    // The resource number picks the body file: 3 leads to p3.json.
    pet.setRid(3);
    pet.setNameKey("pet_name_3");
    CellCostumeList* card = place(nullptr);
    card->redrawPet(&pet, 3);
    ASSERT_NE(card->getFigure(), nullptr);
    EXPECT_EQ(playing(card), "idle3");
    EXPECT_EQ(text(card, "_name"), "Puff Lv.3");
    EXPECT_EQ(text(card, "option_title"), "PET TITLE");
    EXPECT_EQ(text(card, "_option_none"), "+10% growth");

    // Level 1 has a text of its own in place of a growth figure.
    card->redrawPet(&pet, 1);
    EXPECT_EQ(text(card, "_option_none"), "FIRST LEVEL");
}

TEST_F(CellCostumeListTest, AClickOnTheCardReachesItsListener) {
    CellCostumeList* card = place(nullptr);
    card->setPosition(100, 100);
    std::vector<platform::Node*> clicks;
    // This first tap lands on the card before a listener is set and must pass without effect. Of
    // the two taps after it, (200, 200) lies on the card and (50, 50) outside it, so exactly one
    // click is recorded.
    down(platform::Vec2(200, 200));
    up(platform::Vec2(200, 200));
    card->setOnClickListener([&clicks](platform::Node* sender) { clicks.push_back(sender); });
    down(platform::Vec2(200, 200));
    up(platform::Vec2(200, 200));
    down(platform::Vec2(50, 50));
    up(platform::Vec2(50, 50));
    EXPECT_EQ(clicks, std::vector<platform::Node*>{card});
}

}  // namespace
