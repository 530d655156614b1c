// The pet window's frame: the battle power redraws, browsing the pets, the tabs on opening, and
// the look preview its info button opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/pets/pet_popup.h"
#include "features/pets/pet_preview_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "platform/core/ref_ptr.h"
#include "platform/kits/attribution_kit.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/language_texts.h"
#include "ui/cell_costume_list.h"
#include "ui/hud_shared_popup.h"

namespace pet_test {
namespace {

constexpr const char* kPowerPath = "/v2/user/hero/updateUserHeroBattlePower";

// A pet's power here is ten times the sum of its evolution and skill levels, so makePet(101, 40,
// 60) gives (40 + 60) * 10 = 1000. Tests change the level of skill 2 on the live pet and call
// redrawTopInfo, where each level more or less moves the number by 10.
class PetPopupTest : public deck_test::DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        // Every pet skill level weighs 10.
        weighBattleScore(2, 0, 0, 10);
        for (const char* image : {"res/ui/common/common_btn_info.png", "res/ui/costume/costume_bg_1.png"})
            resources.writePng(image, 60, 60);
        // Builds on the texts already set, so existing entries stay. A pattern with a placeholder
        // makes the passed number part of the label, as in "common_143 5"; a key standing for
        // itself tells which text was chosen.
        Language::TextTable table = testing_support::currentTexts();
        table["common_143"] = "common_143 %d";
        table["common_176"] = "common_176 %s %d";
        table["common_193"] = "common_193 %s";
        for (const char* key : {"common_1031", "common_1066", "common_1657", "common_1430", "common_916"}) table[key] = key;
        Language::SetTextTable(0, table);
    }
    void TearDown() override {
        if (PetPopup* window = popup(); window != nullptr && window->isVisible()) window->hidePopup();
        DeckViewTest::TearDown();
    }

    static PetPopup* popup() { return hudSharedPopup<PetPopup>(); }

    // Slots 3 and 4 are set to 0 so the power depends on the two arguments alone. The new pet
    // still carries the reference it was created with; a test that does not pass it to setPets has
    // to drop that itself, as the one with pet 999 does.
    static InfoPet* makePet(int id, int evolution, int skill2) {
        auto* pet = new InfoPet();
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::PET;
        values.idx = id;
        pet->setTableData(values);
        pet->setEvolution(evolution);
        pet->setPetSkillLevel(2, skill2);
        pet->setPetSkillLevel(3, 0);
        pet->setPetSkillLevel(4, 0);
        return pet;
    }
    // A pet of battle power 1000 (100 levels of 10), on the field team's deck.
    static InfoPet* fieldPet() {
        user().setPets({makePet(101, 40, 60)});
        user().getDeckInfo(0)->setPet(101);
        return user().getPet(101);
    }
    // The window on the field pet, once its opening report has gone; the reports so far in `reports`.
    PetPopup* openSettledOnFieldPet(std::size_t& reports) {
        PetPopup* window = popup();
        window->showPopup(fieldPet(), 0);
        // The count is taken only after settling: a report of the opening still on its way would
        // otherwise be counted as one caused by the test's own change.
        settle();
        reports = requestsTo(kPowerPath);
        return window;
    }
    // Looks only at the plate's direct children. The pointers are not retained, and a label leaves
    // the plate when its float ends, so they are good only until the next step unless the test
    // retains them.
    static std::vector<ZubNode::ZubLabel*> floatingLabels(const PetPopup* window) {
        std::vector<ZubNode::ZubLabel*> found;
        for (platform::Node* child : window->getPlate()->getChildren())
            if (child->getName() == "POWER_DIFFERENCE") found.push_back(dynamic_cast<ZubNode::ZubLabel*>(child));
        return found;
    }
};

// Twelve more levels, 60 to 72, add 120, so the number runs from 1000 to 1120 over one second. The
// gain label lives for half of that: at 0.5 seconds the number stands at 1060 and the label is
// already gone.
TEST_F(PetPopupTest, ARiseCountsUpFloatsTheGainPlaysBothEffectsAndReportsOnce) {
    InfoPet* pet = fieldPet();
    PetPopup* window = popup();
    window->showPopup(pet, 0);
    ASSERT_EQ(window->getPowerNumber()->getString(), "1000");
    const std::size_t reports = requestsTo(kPowerPath);
    pet->setPetSkillLevel(2, 72);
    window->redrawTopInfo(false);
    const std::vector<ZubNode::ZubLabel*> gains = floatingLabels(window);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0]->getString(), "+120");
    EXPECT_EQ(gains[0]->getColor(), platform::Color3B(55, 128, 15));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(window->getPowerEffect(i)->isVisible()) << i;
    EXPECT_EQ(window->getPowerEffect(0)->getCurrent(1)->getAnimationName(), "battlepower");
    EXPECT_EQ(window->getPowerEffect(1)->getCurrent(1)->getAnimationName(), "battleup");
    step(0.0f);
    step(0.5f);
    EXPECT_EQ(window->getPowerNumber()->getString(), "1060");
    // The gain has floated its half second and is gone.
    EXPECT_TRUE(floatingLabels(window).empty());
    step(0.5f);
    EXPECT_EQ(window->getPowerNumber()->getString(), "1120");
    awaitRequests(kPowerPath, reports + 1);
    EXPECT_EQ(requestsTo(kPowerPath), reports + 1);
}

// The float covers 30 points in half a second at even speed. The position is read at 0.25 + 0.24 =
// 0.49 seconds, 29.4 points up, because at the full half second the label is taken off the plate.
TEST_F(PetPopupTest, AFloatingGainRisesThirtyPointsBeforeItGoes) {
    InfoPet* pet = fieldPet();
    PetPopup* window = popup();
    window->showPopup(pet, 0);
    pet->setPetSkillLevel(2, 72);
    window->redrawTopInfo(false);
    step(0.0f);
    ASSERT_EQ(floatingLabels(window).size(), 1u);
    ZubNode::ZubLabel* gain = floatingLabels(window)[0];
    // Keeps the label readable even if the plate lets go of it during the steps. Nothing after
    // this line leaves the test early, so the release at the end is reached.
    gain->retain();
    const float startY = gain->getPositionY();
    step(0.25f);
    step(0.24f);
    EXPECT_NEAR(gain->getPositionY(), startY + 30.0f * 0.49f / 0.5f, 0.5f);
    gain->release();
}

// Ten levels fewer, 60 to 50, take 100 off the 1000. The step of 1.1 seconds goes past the end of
// the one-second count, and the number must stop at 900.
TEST_F(PetPopupTest, AFallShowsTheLossInWarningColourWithoutEffects) {
    InfoPet* pet = fieldPet();
    PetPopup* window = popup();
    window->showPopup(pet, 0);
    pet->setPetSkillLevel(2, 50);
    window->redrawTopInfo(false);
    step(0.0f);
    const std::vector<ZubNode::ZubLabel*> losses = floatingLabels(window);
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0]->getString(), "-100");
    EXPECT_EQ(losses[0]->getColor(), platform::Color3B(255, 106, 73));
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(window->getPowerEffect(i)->isVisible()) << i;
    step(1.1f);
    EXPECT_EQ(window->getPowerNumber()->getString(), "900");
}

// With true the new power is written as it is: 1120 is expected at once and again half a second
// later, which rules out a count from the old number. The second settle gives a stray report time
// to arrive before the totals are compared.
TEST_F(PetPopupTest, AFullRedrawWritesTheNumberWithoutCountingFloatingOrReporting) {
    std::size_t reports = 0;
    PetPopup* window = openSettledOnFieldPet(reports);
    InfoPet* pet = window->getShownPet();
    pet->setPetSkillLevel(2, 72);
    window->redrawTopInfo(true);
    EXPECT_EQ(window->getPowerNumber()->getString(), "1120");
    step(0.5f);
    EXPECT_EQ(window->getPowerNumber()->getString(), "1120");
    EXPECT_TRUE(floatingLabels(window).empty());
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(window->getPowerEffect(i)->isVisible()) << i;
    settle();
    EXPECT_EQ(requestsTo(kPowerPath), reports);
    // Unchanged, a partial redraw does nothing more either.
    window->redrawTopInfo(false);
    EXPECT_TRUE(floatingLabels(window).empty());
}

// The deck's pet comes first, so the list reads 103, 101, 102 and not the order the pets were
// given in. Going forward from 102 and backward from 103 crosses both ends of it.
TEST_F(PetPopupTest, TheArrowsBrowseFromTheDecksPetAndWrapAround) {
    user().setPets({makePet(101, 1, 1), makePet(102, 1, 1), makePet(103, 1, 1)});
    user().getDeckInfo(0)->setPet(103);
    PetPopup* window = popup();
    window->showPopup(user().getPet(103), 0);
    EXPECT_TRUE(window->getDeckMark()->isVisible());
    std::vector<int> order{window->getShownPet()->getIdx()};
    for (int i = 0; i < 3; ++i) {
        tapNode(window->getArrow(1));
        order.push_back(window->getShownPet()->getIdx());
    }
    EXPECT_EQ(order, (std::vector<int>{103, 101, 102, 103}));
    EXPECT_EQ(window->findNextInfo(user().getPet(102), 1)->getIdx(), 103);
    EXPECT_EQ(window->findNextInfo(user().getPet(103), -1)->getIdx(), 102);
    // Moves from 103 to 101, a pet this deck does not hold, so the mark has to go.
    window->onClick_Arrow(1);
    EXPECT_FALSE(window->getDeckMark()->isVisible());
}

TEST_F(PetPopupTest, WithOnePetTheArrowsDoNothing) {
    InfoPet* pet = fieldPet();
    PetPopup* window = popup();
    window->showPopup(pet, 0);
    tapNode(window->getArrow(-1));
    tapNode(window->getArrow(1));
    EXPECT_EQ(window->getShownPet(), pet);
}

// A change that comes while the number still counts floats its own difference, counted from the
// target already on its way, and a redraw with nothing changed floats and reports nothing.
TEST_F(PetPopupTest, ARedrawDuringTheCountFloatsOnlyTheNewChange) {
    std::size_t reports = 0;
    PetPopup* window = openSettledOnFieldPet(reports);
    InfoPet* pet = window->getShownPet();
    pet->setPetSkillLevel(2, 72);
    window->redrawTopInfo(false);
    step(0.0f);
    // A quarter of the way the number is 1000 + 120 * 0.25 = 1030. The next change makes the power
    // 1240, and its label must say 1240 - 1120 = 120; measured from the number on screen it would
    // say 210.
    step(0.25f);
    ASSERT_EQ(window->getPowerNumber()->getString(), "1030");
    window->redrawTopInfo(false);
    EXPECT_EQ(floatingLabels(window).size(), 1u);
    pet->setPetSkillLevel(2, 84);
    window->redrawTopInfo(false);
    std::vector<std::string> texts;
    for (const ZubNode::ZubLabel* label : floatingLabels(window)) texts.push_back(label->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"+120", "+120"}));
    step(1.0f);
    EXPECT_EQ(window->getPowerNumber()->getString(), "1240");
    // Waits for two reports, one for each change, then settles so that a third, from the redraw
    // with nothing changed, would have time to show up.
    awaitRequests(kPowerPath, reports + 2);
    settle();
    EXPECT_EQ(requestsTo(kPowerPath), reports + 2);
}

// The team type the window is opened for picks the deck: its pet wears the mark and leads the
// browsing list; a deck without a pet marks none and keeps the list's order.
TEST_F(PetPopupTest, TheDeckMarkAndTheBrowsingOrderFollowTheOpenedTeamsDeck) {
    user().setPets({makePet(101, 1, 1), makePet(102, 1, 1), makePet(103, 1, 1)});
    user().getDeckInfo(0)->setPet(101);
    struct Case {
        int teamType;
        int teamPet;
        int shown;
        bool marked;
        int first;
        int afterUnknown;
    };
    // With pet 102 on the dungeon deck the list is 102, 101, 103, so 103 is followed by 102, and
    // the unknown pet, taken as position 0, by 101. The first row keeps 102 on the dungeon deck
    // while opening for team 0, whose pet is 101, so reading the wrong deck would fail it.
    const Case cases[] = {
        {0, 102, 101, true, 101, 102},
        {kDungeon, 102, 101, false, 102, 101},
        {kDungeon, 102, 102, true, 102, 101},
        {kDungeon, 0, 101, false, 101, 102},
        {kDungeon, 0, 103, false, 101, 102},
    };
    InfoPet* unknown = makePet(999, 1, 1);
    // The holder takes a reference of its own and the release drops the one from creation, so the
    // holder keeps the pet alive to the end of the test.
    const platform::RefPtr<platform::Ref> unknownHold(unknown);
    static_cast<platform::Ref*>(unknown)->release();
    PetPopup* window = popup();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.teamType << " pet " << c.teamPet << " shown " << c.shown);
        user().getDeckInfo(kDungeon)->setPet(c.teamPet);
        window->showPopup(user().getPet(c.shown), c.teamType);
        EXPECT_EQ(window->getDeckMark()->isVisible(), c.marked);
        // The entry after the last one is the list's first.
        EXPECT_EQ(window->findNextInfo(user().getPet(103), 1)->getIdx(), c.first);
        // A pet not in the list counts as the first position.
        EXPECT_EQ(window->findNextInfo(unknown, 1)->getIdx(), c.afterUnknown);
        window->hidePopup();
    }
}

// Skill icons count from 0 but the selected skill counts from 1, so icon 2 selects skill 3.
// Leaving tab 1 and skill 3 chosen lets the test tell a re-show, which keeps them, from an
// opening, which goes back to tab 0 and skill 1.
TEST_F(PetPopupTest, OpeningWhileHiddenLandsOnTheEvolutionTabAndAReShowKeepsTheTab) {
    InfoPet* pet = fieldPet();
    PetPopup* window = popup();
    window->showPopup(pet, 0);
    EXPECT_EQ(window->getCurrentTab(), 0);
    EXPECT_TRUE(window->getPage(0)->isVisible());
    EXPECT_FALSE(window->getPage(1)->isVisible());
    tapNode(window->getTabButton(1));
    ASSERT_EQ(window->getCurrentTab(), 1);
    EXPECT_FALSE(window->getTabButton(1)->isEnabled());
    ASSERT_EQ(window->getSelectSkill(), 1);
    tapNode(window->getSkillIcon(2));
    ASSERT_EQ(window->getSelectSkill(), 3);
    // Only an opening selects its tab and first skill as a tap does, with the button's sound.
    EXPECT_FALSE(tapSounds([&] { window->showPopup(pet, 0); }));
    EXPECT_EQ(window->getCurrentTab(), 1);
    EXPECT_TRUE(window->getPage(1)->isVisible());
    EXPECT_EQ(window->getSelectSkill(), 3);
    window->hidePopup();
    EXPECT_TRUE(tapSounds([&] { window->showPopup(pet, 0); }));
    EXPECT_EQ(window->getCurrentTab(), 0);
    EXPECT_EQ(window->getSelectSkill(), 1);
}

// A tap on the power plate tells what the pet's power is in a one-button alert and logs the look.
TEST_F(PetPopupTest, ATapOnThePowerPlateExplainsThePowerAndLogsIt) {
    Language::TextTable table = testing_support::currentTexts();
    for (const char* key : {"common_994", "common_2360"}) table[key] = key;
    Language::SetTextTable(0, table);
    // The kit is one shared instance, so it is emptied first for the count of 1 to mean this tap,
    // and again at the end so that nothing is carried into other tests.
    platform::AttributionKit::getInstance().reset();
    PetPopup* window = popup();
    window->showPopup(fieldPet(), 0);
    platform::Node* area = window->getPlate()->getChildByName("BATTLE_SCORE_INFO");
    ASSERT_NE(area, nullptr);
    tapNode(area);
    EXPECT_EQ(alertText(), "common_994|common_2360");
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "m_battle_score_pet"), 1);
    PopupManager::getInstance()->hideAlertPopup();
    platform::AttributionKit::getInstance().reset();
}

// openPreview needs the pet window to be showing, because it taps that window's info button and
// then finds the preview by name in the HUD's list. It returns null when no such popup is there,
// so callers assert on it first.
class PetPreviewPopupTest : public PetPopupTest {
protected:
    PetPreviewPopup* openPreview() {
        tapNode(popup()->getInfoButton());
        GameSceneUI* hud = GameSceneUI::getInstance();
        return dynamic_cast<PetPreviewPopup*>(hud->getPopup(PetPreviewPopup::kName));
    }
};

// An evolution of 0 stands for a pet not owned yet. The first look has a text without a level, the
// second is worn from 5 and the third from 10.
TEST_F(PetPreviewPopupTest, ThreeLooksNameTheLevelTheyAreWornFromEvenForAPetNotOwned) {
    user().setPets({makePet(101, 0, 0)});
    PetPopup* window = popup();
    window->showPopup(user().getPet(101), 0);
    PetPreviewPopup* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    const char* expected[] = {"common_1031", "common_143 5", "common_143 10"};
    for (int grade = 1; grade <= 3; ++grade) {
        CellCostumeList* look = preview->getLook(grade);
        ASSERT_NE(look, nullptr) << grade;
        EXPECT_EQ(look->getChildByName<ZubNode::ZubLabel>("_option_none")->getString(), expected[grade - 1]);
    }
    EXPECT_LT(preview->getLook(1)->getPositionX(), preview->getLook(2)->getPositionX());
}

// The second round also shows that the preview opens again after CLOSE. After the tap only the
// HUD's list is asked and the preview pointer is left alone, as the popup may no longer exist.
TEST_F(PetPreviewPopupTest, BothButtonsTakeThePreviewOutOfTheHudsList) {
    InfoPet* pet = fieldPet();
    popup()->showPopup(pet, 0);
    for (const char* button : {"CLOSE", "CONFIRM"}) {
        SCOPED_TRACE(button);
        PetPreviewPopup* preview = openPreview();
        ASSERT_NE(preview, nullptr);
        platform::Node* found = nullptr;
        // Searches the whole tree below the preview, since the buttons need not be direct
        // children. A name that is not there leaves found null for the assertion.
        std::vector<platform::Node*> stack{preview};
        while (!stack.empty() && found == nullptr) {
            platform::Node* node = stack.back();
            stack.pop_back();
            if (node->getName() == button) found = node;
            for (platform::Node* child : node->getChildren()) stack.push_back(child);
        }
        ASSERT_NE(found, nullptr);
        tapNode(found);
        EXPECT_EQ(GameSceneUI::getInstance()->getPopup(PetPreviewPopup::kName), nullptr);
    }
}

}  // namespace
}  // namespace pet_test
