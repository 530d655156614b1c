#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "features/heroes/hero_popups.h"
#include "unit_popup_fixture.h"

namespace {

// The detail popup opened on the HUD for a hero of the player, with readable formats.
class UnitDetailStatPopupTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        Language::SetTextTable(0, {{"common_132", "Against level %d"}, {"common_1033", "Forest"}});
        for (const char* image : {"res/ui/common/small_popup/common_spopup_bg_2.png", "res/ui/common/common_btn_map.png",
                                  "res/ui/common/common_arrow_7.png", "res/ui/common/common_toast_popup_2.png"}) {
            resources.writePng(image, 40, 40);
        }
    }
    UnitDetailStatPopup* open(InfoUnit* hero) {
        UnitDetailStatPopup* popup = UnitDetailStatPopup::create(hero, nullptr, nullptr);
        EXPECT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
};

TEST_F(UnitDetailStatPopupTest, TheArrowsMoveTheReferenceLevelBetweenOneAndTheTopOfTheRange) {
    InfoUnit* hero = addHero(7);
    hero->setLevel(3);
    UnitDetailStatPopup* popup = open(hero);
    EXPECT_EQ(popup->getReferenceLevelLabel()->getString(), "Against level 3");
    for (int i = 0; i < 3; ++i) popup->onClick_LevelDown(nullptr);
    EXPECT_EQ(popup->getReferenceLevelLabel()->getString(), "Against level 1") << "the left arrow stops at 1";
    popup->onClick_LevelUp(nullptr);
    EXPECT_EQ(popup->getReferenceLevelLabel()->getString(), "Against level 2");

    hero->setLevel(INT_MAX);
    popup->showPopup(hero);
    popup->onClick_LevelUp(nullptr);
    EXPECT_EQ(popup->getReferenceLevel(), INT_MAX) << "the right arrow never wraps to a negative level";
}

TEST_F(UnitDetailStatPopupTest, GrowthRowsCapTheReinforceAtTenAndTheNameFollowsTheTribe) {
    InfoUnit* hero = addHero(7);
    hero->setEvolution(12);
    hero->setReinforce(8);
    hero->setTribe(1);
    UnitDetailStatPopup* popup = open(hero);
    EXPECT_EQ(popup->getReinforceValueLabel()->getString(), "8/10");
    const float top = popup->getBackground()->getContentSize().height;
    EXPECT_EQ(popup->getTribeLabel()->getString(), "Forest");
    EXPECT_FLOAT_EQ(popup->getUnitNameLabel()->getPositionY(), top - 120);

    hero->setTribe(0);
    popup->showPopup(hero);
    EXPECT_EQ(popup->getTribeLabel()->getString(), "");
    EXPECT_FLOAT_EQ(popup->getUnitNameLabel()->getPositionY(), top - 90);
}

TEST_F(UnitDetailStatPopupTest, AbilityValuesAndSharesUseTheirRowsFormats) {
    struct Case {
        int ability;
        float value;
        bool bonus;
        const char* shown;
    };
    const Case cases[] = {
        {4, 0.125f, false, "12.50%"}, {4, 0.125f - 0.1f, true, "(+2.50%)"}, {9, 0.5f, false, "50.00%"},
        {12, 0.01f, true, "(+1.00%)"}, {5, 1.256f, false, "1.26"},         {5, 0.5f, true, "(+0.50)"},
        {0, 1234.4f, false, "1234"},   {3, 12.0f, true, "(+12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        EXPECT_EQ(UnitDetailStatPopup::formatAbility(c.ability, c.value, c.bonus), c.shown);
    }
}

TEST_F(UnitDetailStatPopupTest, EveryShownAbilityHasAValueAndANonNegativeShareBesideIt) {
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    for (int row = 0; row < UnitDetailStatPopup::kAbilities; ++row) {
        SCOPED_TRACE(row);
        ZubNode::ZubLabel* value = popup->getAbilityValueLabel(row);
        ZubNode::ZubLabel* bonus = popup->getAbilityBonusLabel(row);
        EXPECT_FALSE(value->getString().empty());
        EXPECT_EQ(bonus->getString().rfind("(+", 0), 0u) << bonus->getString();
        EXPECT_FLOAT_EQ(bonus->getPositionY(), value->getPositionY());
        EXPECT_GT(bonus->getPositionX(), value->getPositionX());
    }
    EXPECT_EQ(popup->getStatBonusLabel(0)->getString(), "(+0)") << "no equipment, no artifact";
}

TEST_F(UnitDetailStatPopupTest, ThePanelsOpenOnceAndCloseBeforeThePopup) {
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    popup->retain();
    popup->showDetailInfo(nullptr);
    platform::Scale9Sprite* first = popup->getDetailInfoView();
    ASSERT_NE(first, nullptr);
    popup->showDetailInfo(nullptr);
    EXPECT_EQ(popup->getDetailInfoView(), first) << "a second press adds no second panel";
    EXPECT_EQ(popup->getCvCButton(), nullptr) << "the guild-arena button only exists in guild-arena mode";

    popup->hidePopup();
    EXPECT_EQ(popup->getDetailInfoView(), nullptr);
    EXPECT_NE(popup->getParent(), nullptr) << "the first close takes the panel only";
    popup->hidePopup();
    EXPECT_EQ(popup->getParent(), nullptr) << "the second close removes the popup";
    popup->release();
}

TEST_F(UnitDetailStatPopupTest, ATouchOutsideAnOpenPanelClosesItAndOneInsideKeepsIt) {
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    popup->showDetailInfo(nullptr);
    platform::Scale9Sprite* view = popup->getDetailInfoView();
    ASSERT_NE(view, nullptr);
    const platform::Size size = view->getContentSize();
    const platform::Vec2 inside = view->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
    const platform::Vec2 outside = view->convertToWorldSpace(platform::Vec2(size.width / 2, -60));
    down(inside);
    up(inside);
    EXPECT_NE(popup->getDetailInfoView(), nullptr);
    down(outside);
    up(outside);
    EXPECT_EQ(popup->getDetailInfoView(), nullptr);
    EXPECT_NE(popup->getParent(), nullptr) << "closing the panel keeps the popup";
}

TEST_F(UnitDetailStatPopupTest, InGuildArenaModeItsButtonOpensOneNoteThatTheCloseButtonClosesFirst) {
    window->setIsForCvC(true);
    InfoUnit* hero = addHero(7);
    UnitDetailStatPopup* popup = open(hero);
    window->setIsForCvC(false);
    ASSERT_NE(popup->getCvCButton(), nullptr);
    EXPECT_EQ(popup->getCvCButton()->getName(), "cvcOnlyBtn");
    popup->showCvCInfo(nullptr);
    platform::Scale9Sprite* note = popup->getCvCInfoView();
    ASSERT_NE(note, nullptr);
    popup->showCvCInfo(nullptr);
    EXPECT_EQ(popup->getCvCInfoView(), note);
    tap(popup->getCloseButton());
    EXPECT_EQ(popup->getCvCInfoView(), nullptr);
    EXPECT_NE(popup->getParent(), nullptr);
}

}  // namespace
