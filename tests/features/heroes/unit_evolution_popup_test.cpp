/*
 * Exercises the result popup shown after a unit evolves: which lines appear and where, what the
 * skill line says, when the artifact tutorial starts and what the OK button does. The fixture
 * fetches the popup by name from the game scene's UI, so one object serves all the showings in a
 * test and can carry text from one to the next. A test sets evolution and reinforce on the record
 * first and then calls showPopup, which lays out the lines from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/skills/info_skill.h"
#include "features/heroes/unit_evolution_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/tutorial/tutorial_layer.h"
#include "unit_popup_fixture.h"
#include "support/skilled_hero.h"

namespace {

using support::SkilledHero;

// The HUD's result popup with the first notice at evolution 4 and the second (the artifact) at 7.
class UnitEvolutionPopupTest : public UnitPopupTest {
protected:
    void SetUp() override {
        UnitPopupTest::SetUp();
        Language::SetTextTable(0, {{"common_1486", "Up to %d"}, {"common_661", "Skill level %d"},
                                   {"common_2262", "New skill"}, {"common_1532", "Evolved"}});
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP, 4);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN, 7);
        // Gives every evolution from 0 to 12 its own level cap, so the text reveals which row was
        // read: evolution 4 gives 10 * 4 + 10 = 50.
        for (int evolution = 0; evolution <= 12; ++evolution) capRow(evolution, 10 * evolution + 10);
        popup = dynamic_cast<UnitEvolutionPopup*>(GameSceneUI::getInstance()->getPopup(UnitEvolutionPopup::kName));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null popup.
        ASSERT_NE(popup, nullptr);
    }
    // The shown lines, top to bottom, and their heights.
    std::vector<std::pair<int, float>> shownLines() const {
        std::vector<std::pair<int, float>> shown;
        for (int line = 0; line < UnitEvolutionPopup::kLines; ++line) {
            if (popup->getLine(line)->isVisible()) shown.emplace_back(line, popup->getLine(line)->getPositionY());
        }
        // Since y grows upwards, the largest height comes first. The result then matches the
        // expected lists, which are written from top to bottom.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        return shown;
    }
    TutorialLayer* tutorials() const { return GameSceneUI::getInstance()->getTutorialLayer(); }

    UnitEvolutionPopup* popup = nullptr;
};

TEST_F(UnitEvolutionPopupTest, TheLinesFollowTheEvolutionTheReinforceCapAndTheKind) {
    InfoUnit* hero = addHero(7);
    InfoMonster* creature = addCreature(3001);
    struct Case {
        InfoUnit* shown;
        int evolution;
        int reinforce;
        std::vector<std::pair<int, float>> lines;
        float height;
    };
    const std::vector<Case> cases = {
        {hero, 4, 3, {{0, 680}, {1, 540}, {2, 400}, {3, 260}}, 880},
        {hero, 11, 10, {{0, 440}, {2, 300}}, 640},
        {hero, 7, 3, {{0, 680}, {1, 540}, {2, 400}, {4, 260}}, 880},
        {creature, 4, 3, {{0, 560}, {1, 420}, {2, 280}}, 760},
        {creature, 7, 10, {{0, 560}, {1, 420}, {2, 280}}, 760},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.evolution << "/" << c.reinforce);
        c.shown->setEvolution(c.evolution);
        c.shown->setReinforce(c.reinforce);
        popup->showPopup(c.shown);
        EXPECT_EQ(shownLines(), c.lines);
        EXPECT_FLOAT_EQ(popup->getPanel()->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(popup->getTitleLabel()->getPositionY(), c.height - 80);
        // Relies on each case listing its lines from top to bottom. The last separator lies half a
        // line spacing, 70, below the lowest line.
        const float lastY = c.lines.back().second;
        EXPECT_FLOAT_EQ(popup->getSeparator(UnitEvolutionPopup::kSeparators - 1)->getPositionY(), lastY - 70);
        popup->hidePopup();
    }
    // Shows the first case again for its texts: the cap row of evolution 4 gives 50, and the
    // reinforce cap equals the evolution, 4.
    hero->setEvolution(4);
    hero->setReinforce(3);
    popup->showPopup(hero);
    EXPECT_EQ(popup->getLine(UnitEvolutionPopup::LINE_LEVEL_CAP)->getContentLabel()->getString(), "Up to 50");
    EXPECT_EQ(popup->getLine(UnitEvolutionPopup::LINE_REINFORCE_CAP)->getContentLabel()->getString(), "Up to 4");
    EXPECT_EQ(popup->getLine(UnitEvolutionPopup::LINE_SKILL)->getContentLabel()->getString(), "New skill")
        << "slot 5 levels up at evolution 4, and the hero has no such skill";
}

TEST_F(UnitEvolutionPopupTest, NoLevellingSlotShowsTheFirstSkillsLevelWithTheUpIcon) {
    InfoUnit* hero = addHero(7);
    hero->setEvolution(10);
    popup->showPopup(hero);
    UnitEvolutionResultTxtList* skill = popup->getLine(UnitEvolutionPopup::LINE_SKILL);
    // The level is read from the hero instead of being written out, so the check does not depend
    // on how the fixture's hero gets its skills.
    EXPECT_EQ(skill->getContentLabel()->getString(), "Skill level " + std::to_string(hero->getSkillLevel(1)));
    EXPECT_EQ(skill->getIconPath(), "res/ui/common/common_icon_up_1.png");
}

// A hero whose skills the test hands over, as the skill tables would.
// The skill line names the skill of the slot that levels up at the evolution: unlocked at its first
// level, raised after; a creature's passive slots past 3 leave the line as the last showing left it.
TEST_F(UnitEvolutionPopupTest, TheSkillLineUnlocksOrRaisesTheLevellingSlotsSkill) {
    Language::SetTextTable(0, {{"common_1486", "Up to %d"}, {"common_218", "Unlocked %s %d"}, {"common_216", "Raised %s %d"},
                               {"skill_name_one", "Slash"}, {"skill_name_two", "Guard"}});
    auto* hero = new SkilledHero;
    hero->setIdx(7);
    hero->setType(E_CHARACTER_TYPE::HERO);
    hero->setRelease(1);
    hero->setLevel(1);
    // The hero is built by hand instead of through addHero, so the test itself has to add it to
    // the list and hand that list to the player's data.
    heroes.push_back(hero);
    UserInfo::getInstance().setCharacters(retained(heroes));
    std::vector<platform::RefPtr<InfoSkill>> skills;
    // Only slots 1 and 2 get a skill. The vector keeps each one alive once the reference from new
    // is released, and the name key leads to the text set above.
    for (const auto& [slot, key] : {std::pair{1, "skill_name_one"}, std::pair{2, "skill_name_two"}}) {
        auto* skill = new InfoSkill;
        skill->setIdx(7);
        skill->setNum(slot);
        skill->setNameKey(key);
        hero->setInfoSkill(slot, skill);
        skills.emplace_back(skill);
        skill->release();
    }
    InfoMonster* creature = addCreature(3001);
    struct Case {
        const char* what;
        InfoUnit* shown;
        int evolution;
        const char* content;
        const char* icon;
    };
    // The order matters, because the last case expects what the second one left behind: the
    // creature's showing must not touch "Raised Slash 2" or its icon. Hiding the popup between the
    // cases does not clear the line either.
    const Case cases[] = {
        {"slot 2 opens at evolution 2", hero, 2, "Unlocked Guard 1", "res/ui/common/common_icon_unlock_1.png"},
        {"slot 1 reaches level 2 at evolution 5", hero, 5, "Raised Slash 2", "res/ui/common/common_icon_up_1.png"},
        {"a creature's slot 5 at evolution 4 keeps the line", creature, 4, "Raised Slash 2",
         "res/ui/common/common_icon_up_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.shown->setEvolution(c.evolution);
        popup->showPopup(c.shown);
        UnitEvolutionResultTxtList* line = popup->getLine(UnitEvolutionPopup::LINE_SKILL);
        EXPECT_EQ(line->getContentLabel()->getString(), c.content);
        EXPECT_EQ(line->getIconPath(), c.icon);
        EXPECT_TRUE(line->isVisible());
        popup->hidePopup();
    }
}

TEST_F(UnitEvolutionPopupTest, TheArtifactEvolutionStartsItsTutorialUntilTheArtifactOnesIsDone) {
    InfoUnit* hero = addHero(7);
    // Closes whatever tutorial may be open, so the index read next comes from this test's
    // showings.
    tutorials()->closeTutorial();
    hero->setEvolution(4);
    popup->showPopup(hero);
    EXPECT_NE(tutorials()->TutorialIndex, 20);
    hero->setEvolution(7);
    popup->showPopup(hero);
    EXPECT_EQ(tutorials()->TutorialIndex, 20);

    tutorials()->closeTutorial();
    // Resets the index by hand, so a 20 left by the previous showing cannot be mistaken for a new
    // start.
    tutorials()->TutorialIndex = 0;
    // With 67 among the completed tutorials, the same hero at the same evolution no longer starts
    // tutorial 20.
    UserInfo::getInstance().completedTutorials.push_back(67);
    popup->showPopup(hero);
    EXPECT_NE(tutorials()->TutorialIndex, 20);
    // The player's data is a shared instance that outlives this test, so the entry must not reach
    // the next one.
    UserInfo::getInstance().completedTutorials.clear();
}

TEST_F(UnitEvolutionPopupTest, TheOkButtonSoundsItsTapAndHidesThePopup) {
    InfoUnit* hero = addHero(7);
    popup->showPopup(hero);
    ASSERT_NE(popup->getOkButton(), nullptr);
    // The tap runs inside the sound check, so a single press proves both the sound and, on the
    // next line, the hiding.
    EXPECT_TRUE(soundsButton([this] { tap(popup->getOkButton()); }));
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
