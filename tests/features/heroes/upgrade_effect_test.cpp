/*
 * Drives the upgrade overlay through its show calls for heroes, creatures, pets, equipment and
 * seals, and checks what it displays at chosen moments. A show call fills in the old state and
 * starts the effect; for a hero, pet or seal the number event at 1 s swaps in the new level or
 * picture, and completion at 2 s leads on to the result or the close. Time moves only as the tests
 * step it, so an expectation depends on the seconds stepped since the last show call. The skip
 * flag and the held callback live on the overlay itself and can be set before or survive a later
 * show call; closing ends both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/characters/info_pet.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "features/heroes/upgrade_effect_fixture.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"

namespace {

// Hero texts the overlay reads, each readable back as its own key.
void useKeyTexts() {
    // A label that shows "common_315" proves which key the overlay looked up, so the tests can
    // compare titles without depending on any translation.
    Language::TextTable texts;
    for (const char* key : {"common_315", "common_318", "common_330", "common_1246", "common_1247", "common_324",
                            "common_314", "common_1498", "common_1728", "common_1433", "common_1101", "common_2274"}) {
        texts[key] = key;
    }
    // The line break is deliberate: a reinforce result keeps it in the name, while a transfer
    // result drops it and reads "Bladeof dawn".
    texts["equip_5001"] = "Blade\nof dawn";
    // The placeholders take a string, the level, the target count and the cooldown in seconds, in
    // that order. The pet test formats its expected lines with the same pattern, so the two must
    // change together.
    texts["common_219"] = "%s Lv.%d x%d %.1fs";
    Language::SetTextTable(0, texts);
}

}  // namespace

// Adds a hero whose numbers stay round at 10 % per reinforce level. A stat shows as base * (1 +
// 0.1 * level), so stat 1 with base 1000 gives 1200 at level 2 and 1300 at level 3.
class UpgradeEffectHeroTest : public UpgradeEffectTest {
protected:
    void SetUp() override {
        UpgradeEffectTest::SetUp();
        useKeyTexts();
        GameManager::SetSettingValue(E_SETTING::UNIT_REINFORCE_INCREMENT, 0.1f);
        hero = addHero(7);
        for (auto [stat, value] : {std::pair{1, 1000}, std::pair{2, 500}, std::pair{3, 0}, std::pair{4, 200}})
            hero->setBaseStat(stat, value);
        // The record already holds the new level when the overlay opens. The overlay works out the
        // old one as 3 - 1 = 2, so a hero at level 3 is shown going from "+2" to "+3".
        hero->setReinforce(3);
    }

    InfoUnit* hero = nullptr;
};

TEST_F(UpgradeEffectHeroTest, ReinforceShowsTheOldLevelUntilTheNumberEventThenRevealsOnCompletion) {
    // The hero window is opened on the same hero first, because the end of the test checks that
    // closing the overlay redraws that window.
    window->showPopup(hero, 0, false, {hero});
    effect->showUnitReinforce(hero);
    ASSERT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->levelLabel->getString(), "+2");
    EXPECT_EQ(effect->levelLabel->getBMFontFilePath(), "fonts/LVFont.fnt");
    EXPECT_FLOAT_EQ(effect->levelLabel->getBMFontSize(), 24.0f);
    EXPECT_FLOAT_EQ(effect->levelLabel->getAdditionalKerning(), -4.0f);
    EXPECT_EQ(effect->titleLabel->getString(), "common_315");
    // Stats 1, 2, 4, 3 in that order; stat 3 has no value before, so its row stays hidden.
    const std::vector<std::vector<std::string>> rows = {
        {GameManager::GetCharacterStatName(1), "1200", "1300", "▲ 100"},
        {GameManager::GetCharacterStatName(2), "600", "650", "▲ 50"},
        {GameManager::GetCharacterStatName(4), "240", "260", "▲ 20"}};
    // shownRows leaves out hidden rows, so this also proves that exactly three are visible. Stat 2
    // goes from 500 * 1.2 = 600 to 500 * 1.3 = 650, and stat 4 from 200 * 1.2 = 240 to 200 * 1.3 =
    // 260.
    EXPECT_EQ(shownRows(), rows);
    EXPECT_FALSE(effect->rows[3].name->isVisible());
    // Three rows stand at 0.7, 0.5 and 0.3 of the 230-high panel.
    for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(effect->rows[j].name->getPositionY(), 230.0f * (0.7f - 0.2f * j)) << j;
    EXPECT_FALSE(effect->titleLabel->isVisible());

    // The steps add up: 0.9 s is just before the number event at 1 s, and the next 0.2 s brings
    // the clock to 1.1 s, just after it. Both sides are checked so that a label changed too early
    // fails as well as one never changed.
    support::stepFor(0.9f);
    EXPECT_EQ(effect->levelLabel->getString(), "+2");
    support::stepFor(0.2f);
    EXPECT_EQ(effect->levelLabel->getString(), "+3");
    EXPECT_FLOAT_EQ(effect->mainSkeleton->getPositionY(), 667.0f);

    support::stepFor(0.95f);  // "strong_1" completes at 2 s
    EXPECT_TRUE(effect->titleLabel->isVisible());
    EXPECT_TRUE(effect->statPanel->isVisible());
    // The clock is now about 0.35 s past completion, still inside the rows' wait, and the next 0.3
    // s takes it to about 0.65 s. By then the skeleton has finished its climb from 667 to 667 *
    // 1.4 = 933.8, but the close button must still be hidden.
    support::stepFor(0.3f);
    EXPECT_EQ(effect->rows[0].name->getOpacity(), 0) << "the rows wait 0.5 s";
    support::stepFor(0.3f);
    EXPECT_NEAR(effect->mainSkeleton->getPositionX(), 375.0f, 0.01f);
    EXPECT_NEAR(effect->mainSkeleton->getPositionY(), 933.8f, 0.01f);
    EXPECT_FALSE(effect->closeButton->isVisible());
    support::stepFor(0.5f);
    EXPECT_EQ(effect->rows[0].change->getOpacity(), 255);
    ASSERT_TRUE(effect->closeButton->isVisible());
    EXPECT_TRUE(effect->getResultNode()->isVisible());
    // The close text pulses, a second in and a second out.
    const int start = effect->closeButton->getOpacity();
    support::stepFor(1.0f);
    const int peak = effect->closeButton->getOpacity();
    support::stepFor(1.0f);
    // Within a frame or two of the turns.
    EXPECT_LT(start, 40);
    EXPECT_GT(peak, 215);
    EXPECT_LT(effect->closeButton->getOpacity(), 40);

    // The level is changed behind the open window, whose label can show a 9 only if closing the
    // overlay makes the window read the hero again.
    hero->setLevel(9);
    tapScreen();
    EXPECT_FALSE(effect->isVisible());
    EXPECT_NE(window->heroLevelLabel->getString().find('9'), std::string::npos) << "the top panel was redrawn";
}

// A tap before the end does not close the overlay but puts everything in its final state at once:
// position, scale, opacity and close button. The callback belongs to the closing, so it has not
// run after the first tap and has run once after the second.
TEST_F(UpgradeEffectHeroTest, ATapDuringTheAnimationJumpsToTheEndAndASecondTapCloses) {
    int calls = 0;
    effect->showUnitEvolution(hero, [&calls] { ++calls; });
    support::stepFor(0.5f);
    tapScreen();
    EXPECT_TRUE(effect->isVisible());
    EXPECT_NEAR(effect->mainSkeleton->getPositionY(), 933.8f, 0.01f);
    EXPECT_EQ(effect->titleLabel->getOpacity(), 255);
    EXPECT_FLOAT_EQ(effect->titleLabel->getScale(), 1.0f);
    EXPECT_EQ(effect->statPanel->getOpacity(), 255);
    for (const UpgradeEffect::Row& row : effect->rows) EXPECT_EQ(row.change->getOpacity(), 255);
    EXPECT_TRUE(effect->closeButton->isVisible());
    EXPECT_EQ(calls, 0);
    // This point is far from the middle, near a corner, so the tap closes the overlay only if the
    // button's touch area reaches that far.
    tapScreen(platform::Vec2(20.0f, 1300.0f));
    EXPECT_FALSE(effect->isVisible()) << "the close button covers the whole screen";
    EXPECT_EQ(calls, 1);
    // A reinforce started later holds no callback of its own, so closing it runs nothing.
    effect->showUnitReinforce(hero);
    EXPECT_FALSE(effect->hasCallback());
    // The flag is set before the show call and must be gone after hidePopup; otherwise the next
    // overlay would open at its end too. The count stays at 1 because the evolution callback was
    // dropped when it ran.
    effect->setSkip(true);
    effect->showUnitReinforce(hero);
    effect->hidePopup();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(effect->getSkip()) << "closing clears the skip flag";
}

TEST_F(UpgradeEffectHeroTest, OnlyAHeroReachingTheSupporterEquipmentEvolutionGetsTheBanner) {
    // Sets the evolution that earns the banner to 4. The cases then vary one thing at a time: a
    // hero at 4 gets it, a hero at 3 does not, and a creature at 4 does not either.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP, 4.0f);
    InfoMonster* creature = addCreature(3001);
    struct Case {
        const char* name;
        InfoUnit* shown;
        int evolution;
        bool banner;
    };
    for (const Case& c : {Case{"hero at the evolution", hero, 4, true}, Case{"hero one short", hero, 3, false},
                          Case{"creature at the evolution", creature, 4, false}}) {
        SCOPED_TRACE(c.name);
        c.shown->setEvolution(c.evolution);
        effect->showUnitEvolution(c.shown, nullptr);
        // The banner must be hidden at the start of each case, including those that follow a case
        // where it was shown.
        EXPECT_FALSE(effect->banner->isVisible());
        support::stepFor(2.05f);  // "evolution_1" completes at 2 s
        ASSERT_EQ(effect->banner->isVisible(), c.banner);
        if (c.banner) {
            // At 2.05 s the banner already counts as visible but is still nearly transparent, so
            // visibility alone would not reveal a missing delay. One more second covers both the
            // wait and the fade.
            EXPECT_LT(effect->banner->getOpacity(), 40) << "it waits half a second";
            support::stepFor(1.0f);
            EXPECT_EQ(effect->banner->getOpacity(), 255);
            // A tap during the animation shows it at once.
            effect->showUnitEvolution(c.shown, nullptr);
            support::stepFor(0.5f);
            tapScreen();
            EXPECT_TRUE(effect->banner->isVisible());
            EXPECT_EQ(effect->banner->getOpacity(), 255);
        }
        // Closing between cases makes the next one start from a hidden overlay instead of
        // restarting a running one.
        effect->hidePopup();
    }
}

TEST_F(UpgradeEffectHeroTest, APetEvolutionComparesItsSkillAndTakesItsNewPortraitOnTheNumber) {
    platform::SpriteFrameCache* frames = &platform::SpriteFrameCache::getInstance();
    resources.writePng("frames/pets.png", 80, 80);
    // Both names cut the same rectangle from one sheet, but each has its own frame object, and the
    // checks below compare the card's frame with the one registered under the name. The frames
    // must be in the cache before the overlay opens and looks them up.
    for (const char* frame : {"p3_1.png", "p3_2.png"})
        frames->addSpriteFrame(platform::SpriteFrame::create("frames/pets.png", platform::Rect(0, 0, 20, 20)), frame);
    auto* pet = new InfoPet();
    pet->setIdx(3);
    // The pet already has its new evolution, 5. The overlay first shows 5 - 1 = 4 in the portrait,
    // stars and first skill line, and moves portrait and stars to 5 on the number event.
    pet->setEvolution(5);
    effect->showPetEvolution(pet);
    ASSERT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->titleLabel->getString(), "common_1433");
    // Level 4 sits in the first portrait grade, level 5 opens the second.
    EXPECT_EQ(effect->cardSprite->getSpriteFrame(), frames->getSpriteFrameByName("p3_1.png"));
    // The overlay holds the stars under a more general type, so the cast is needed to read the
    // grade. The assertion stops the test before a failed cast could be dereferenced.
    auto* stars = dynamic_cast<GradeStar*>(effect->gradeStars);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->isVisible());
    EXPECT_EQ(stars->getGrade(), 4);
    // The skill reaches a second target from level 5.
    const auto line = [pet](int level, int targets) {
        return ZubUtils::format("%s Lv.%d x%d %.1fs", std::string(), level, targets,
                                pet->getSkillCooltime(E_CHARACTER_SKILL::SKILL1, level));
    };
    EXPECT_EQ(effect->skillLines[0]->getString(), line(4, 1));
    EXPECT_EQ(effect->skillLines[1]->getString(), line(5, 2));
    EXPECT_TRUE(effect->skillLines[0]->isVisible());
    EXPECT_TRUE(effect->skillLines[1]->isVisible());
    EXPECT_TRUE(effect->skillArrow->isVisible());
    EXPECT_TRUE(shownRows().empty()) << "a pet has no stat rows";

    support::stepFor(1.05f);  // "show_number" at 1 s
    EXPECT_EQ(effect->cardSprite->getSpriteFrame(), frames->getSpriteFrameByName("p3_2.png"));
    EXPECT_EQ(stars->getGrade(), 5);
    // The overlay is closed before the record it was showing is released.
    effect->hidePopup();
    releaseRecord(pet);
}

// The first tap only jumps to the end of the animation. The second is made inside soundsButton, so
// the sound checked belongs to the closing tap alone.
TEST_F(UpgradeEffectHeroTest, TheClosingTapOnTheHintSoundsTheButton) {
    effect->showUnitEvolution(hero, nullptr);
    support::stepFor(0.5f);
    tapScreen();
    ASSERT_TRUE(effect->closeButton->isVisible());
    EXPECT_TRUE(soundsButton([this] { tapScreen(); }));
    EXPECT_FALSE(effect->isVisible());
}

TEST_F(UpgradeEffectHeroTest, TheSkipFlagOpensAnEquipmentResultAtItsEnd) {
    InfoEquip* piece = addPiece(5, {{1, 50.0f}});
    // No time is stepped after the show call, so the visible close button and the opaque row must
    // come from the skip flag and not from a finished fade.
    effect->setSkip(true);
    effect->showEquipReinforce(piece, UpgradeEffect::SUCCESS, false, nullptr);
    EXPECT_TRUE(effect->closeButton->isVisible());
    EXPECT_EQ(effect->rows[0].name->getOpacity(), 255);
}

// Two rules for a restart while a callback is held: a show call that takes a callback discards the
// old one without running it, and a show call that takes none leaves it waiting for the close.
TEST_F(UpgradeEffectHeroTest, AnEntryPointWithACallbackReplacesTheHeldOneAndTheOthersKeepIt) {
    int evolution = 0;
    int equipment = 0;
    InfoEquip* piece = addPiece(5, {});
    InfoEquip* target = addPiece(7, {});
    auto* pet = new InfoPet();
    pet->setIdx(3);
    pet->setEvolution(2);
    // A restart while shown with a callback of its own: only the later overlay's callback runs.
    effect->showUnitEvolution(hero, [&evolution] { ++evolution; });
    effect->showEquipRare(piece, [&equipment] { ++equipment; });
    effect->hidePopup();
    EXPECT_EQ(evolution, 0);
    EXPECT_EQ(equipment, 1);
    // The kinds that take no callback leave the held one in place: it runs once, at their close.
    for (const auto& restart : std::vector<std::function<void()>>{
             [&] { effect->showUnitReinforce(hero); },
             [&] { effect->showPetEvolution(pet); },
             [&] { effect->showEquipReinforceTransfer(piece, target, 2); },
         }) {
        const int before = evolution;
        effect->showUnitEvolution(hero, [&evolution] { ++evolution; });
        restart();
        EXPECT_EQ(evolution, before);
        effect->hidePopup();
        EXPECT_EQ(evolution, before + 1);
        effect->hidePopup();
        EXPECT_EQ(evolution, before + 1);
    }
    releaseRecord(pet);
}

TEST_F(UpgradeEffectHeroTest, ReinforceResultsOfAPieceCompareTheRightLevels) {
    // The level is the one the piece has after the attempt, and the old level follows from the
    // result: 5 - 1 = 4 for a success, 5 + 1 = 6 for a drop, and 5 again when the piece is kept.
    // With a main value of 100 that gives 140, 160 or 150 before, and 150 after.
    struct Case {
        const char* name;
        UpgradeEffect::RESULT result;
        bool holyWater;
        int level;
        std::string gain;
        std::string title;
        std::vector<std::string> before, after, change;
        std::string resultText;
        std::string subText;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"success", UpgradeEffect::SUCCESS, false, 5, "(+1)", "common_315", {"140", "70"}, {"150", "75"},
         {"▲ 10", "▲ 5"}, "", "", ""},
        {"dropped 6 to 5", UpgradeEffect::FAIL_DOWN, false, 5, "(-1)", "common_318", {"160", "80"}, {"150", "75"},
         {"▼ -10", "▼ -5"}, "common_1246", "", "common_1498"},
        {"kept by holy water", UpgradeEffect::FAIL, true, 5, "(-)", "common_318", {"150", "75"}, {"150", "75"},
         {"-", "-"}, "common_1247", "common_324", ""},
        {"kept without water", UpgradeEffect::FAIL, false, 5, "(-)", "common_318", {"150", "75"}, {"150", "75"},
         {"-", "-"}, "common_1247", "", "common_314"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The piece gives two rows: its main value of 100 and stat 2 with 50. At level 5 both are
        // multiplied by 1.5, which makes 150 and 75.
        InfoEquip* piece = addPiece(c.level, {{2, 50.0f}});
        effect->showEquipReinforce(piece, c.result, c.holyWater, nullptr);
        EXPECT_EQ(effect->levelValueLabel->getString(), "+" + std::to_string(c.level));
        EXPECT_EQ(effect->gainLabel->getString(), c.gain);
        EXPECT_EQ(effect->titleLabel->getString(), c.title);
        EXPECT_EQ(effect->nameLabel->getString(), "Blade\nof dawn");
        const std::vector<std::vector<std::string>> shown = shownRows();
        // An assertion rather than an expectation, because the lines below index both rows and
        // would read past the end if one were missing.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0][0], GameManager::GetEquipValueName(2));
        EXPECT_EQ(shown[1][0], GameManager::GetCharacterStatName(2));
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(shown[j][1], c.before[j]);
            EXPECT_EQ(shown[j][2], c.after[j]);
            EXPECT_EQ(shown[j][3], c.change[j]);
        }
        const platform::Color3B red(255, 106, 73);
        const platform::Color3B green(172, 244, 88);
        if (c.result == UpgradeEffect::SUCCESS) {
            EXPECT_EQ(effect->gainLabel->getColor(), green);
            EXPECT_FALSE(effect->resultLabel->isVisible());
        } else {
            EXPECT_EQ(effect->titleLabel->getColor(), red);
            EXPECT_EQ(effect->resultLabel->getString(), c.resultText);
            // Holy water turns the result text green even though the attempt failed; the title
            // stays red for every failure.
            EXPECT_EQ(effect->resultLabel->getColor(), c.holyWater ? green : red);
            EXPECT_EQ(effect->resultSubLabel->getString(), c.subText);
            EXPECT_TRUE(effect->resultLabel->isVisible());
            EXPECT_EQ(effect->warningLabel->isVisible(), !c.warning.empty());
            if (!c.warning.empty()) {
                EXPECT_EQ(effect->warningLabel->getString(), c.warning);
                // Works out the label's left edge from its position, width and anchor, since the
                // text's length moves that edge. A label 100 wide, anchored at its middle at x =
                // 300, starts at 250, which puts the icon at 230.
                const float left = effect->warningLabel->getPositionX() -
                                   effect->warningLabel->getContentSize().width * effect->warningLabel->getAnchorPoint().x;
                EXPECT_FLOAT_EQ(effect->warningIcon->getPositionX(), left - 20.0f);
                EXPECT_FLOAT_EQ(effect->warningIcon->getPositionY(), effect->warningLabel->getPositionY());
            }
            if (c.result == UpgradeEffect::FAIL_DOWN) {
                EXPECT_EQ(effect->rows[0].change->getColor(), red);
            }
            // The result shows 2.5 s, fades for 0.5 s and hides while the rows fade in.
            support::stepFor(2.4f);
            EXPECT_EQ(effect->resultLabel->getOpacity(), 255);
            EXPECT_EQ(effect->rows[0].name->getOpacity(), 0);
            support::stepFor(0.7f);
            EXPECT_FALSE(effect->resultLabel->isVisible());
            EXPECT_GT(effect->rows[0].name->getOpacity(), 100);
        }
        effect->hidePopup();
    }
}

TEST_F(UpgradeEffectHeroTest, TransferAndRelicResultsFillTheirOwnTexts) {
    // The target is at 7 and the call is given 2, so the gain reads 7 - 2 = 5. The rows compare
    // level 0 with level 7: 100 becomes 170, and 20 becomes 20 * 1.7 = 34.
    InfoEquip* source = addPiece(0, {{1, 20.0f}});
    InfoEquip* target = addPiece(7, {{1, 20.0f}});
    effect->showEquipReinforceTransfer(source, target, 2);
    EXPECT_EQ(effect->levelValueLabel->getString(), "+7");
    EXPECT_EQ(effect->gainLabel->getString(), "(+5)");
    EXPECT_EQ(effect->titleLabel->getString(), "common_330");
    EXPECT_EQ(effect->nameLabel->getString(), "Bladeof dawn");
    const std::vector<std::vector<std::string>> transfer = {
        {GameManager::GetEquipValueName(2), "100", "170", "▲ 70"},
        {GameManager::GetCharacterStatName(1), "20", "34", "▲ 14"}};
    EXPECT_EQ(shownRows(), transfer);
    effect->hidePopup();

    InfoEquip* relic = addPiece(0, {});
    relic->setMainType(5);
    relic->setGrade(12);
    relic->setOption(0, 0, 3, 0.05f);
    effect->showEquipUpgrade(relic, nullptr);
    EXPECT_EQ(effect->titleLabel->getString(), "common_1101");
    // A grade is written without the plus sign that a reinforce level carries.
    EXPECT_EQ(effect->levelValueLabel->getString(), "12");
    EXPECT_EQ(effect->gainLabel->getString(), "(+1)");
    EXPECT_TRUE(shownRows().empty());
    // This relic has no stat, so the second line is hidden and the two remaining lines close up
    // around the middle of the 230-high panel: 115 + 23 = 138 and 115 - 23 = 92.
    const std::vector<bool> shownLines = {true, false, true, false};
    for (int i = 0; i < UpgradeEffect::kFreeLines; ++i) EXPECT_EQ(effect->freeLines[i]->isVisible(), shownLines[i]) << i;
    EXPECT_FLOAT_EQ(effect->freeLines[0]->getPositionY(), 138.0f);
    EXPECT_FLOAT_EQ(effect->freeLines[2]->getPositionY(), 92.0f);
}

// A relic whose first stat counts at its grade: the second line gives that one value, in green.
TEST_F(UpgradeEffectHeroTest, ARelicGradeUpgradeShowsItsStatAsOneValue) {
    InfoEquip* relic = addPiece(0, {{1, 0.05f}});
    relic->setMainType(5);
    relic->setSubType(13);
    relic->setGrade(12);
    relic->setOption(0, 0, 3, 0.05f);
    effect->showEquipUpgrade(relic, nullptr);
    EXPECT_TRUE(shownRows().empty());
    const std::vector<bool> shownLines = {true, true, true, false};
    for (int i = 0; i < UpgradeEffect::kFreeLines; ++i) EXPECT_EQ(effect->freeLines[i]->isVisible(), shownLines[i]) << i;
    ZubNode::ZubLabel* second = effect->freeLines[1];
    // The key text and the value share one label: "common_2274" followed by 0.05 written as
    // "5.00%".
    EXPECT_EQ(second->getString(), "common_22745.00%");
    // The key has 11 characters, so letter 11 is the first of the value. It must be green while
    // letter 0 is not, which proves that only part of the label is coloured.
    const std::size_t valueStart = std::string("common_2274").size();
    ASSERT_NE(second->getLetter(static_cast<int>(valueStart)), nullptr);
    EXPECT_EQ(second->getLetter(static_cast<int>(valueStart))->getColor(), platform::Color3B(172, 244, 88));
    EXPECT_NE(second->getLetter(0)->getColor(), platform::Color3B(172, 244, 88));
    // With three lines the middle one sits at 115 and the others 46 above and below it, the same
    // spacing as with two lines.
    EXPECT_FLOAT_EQ(effect->freeLines[0]->getPositionY(), 161.0f);
    EXPECT_FLOAT_EQ(second->getPositionY(), 115.0f);
    EXPECT_FLOAT_EQ(effect->freeLines[2]->getPositionY(), 69.0f);
}

// Gives a creature seal 44 but no growth row for it. The test that needs the row adds it itself,
// so the other can check what happens without one.
class UpgradeEffectSealTest : public UpgradeEffectHeroTest {
protected:
    void SetUp() override {
        UpgradeEffectHeroTest::SetUp();
        creature = addCreature(3001);
        creature->setSealIdx(2, 44);
    }
    InfoMonster* creature = nullptr;
};

// A missing growth row makes the show call return with the overlay hidden. The callback does not
// run either, at once or later, so a caller cannot count on it in this case.
TEST_F(UpgradeEffectSealTest, ASealWithoutAGrowthRowPlaysNothing) {
    int calls = 0;
    effect->showZazidudiEvolution(creature, 1, 2, 3, [&calls] { ++calls; });
    EXPECT_FALSE(effect->isVisible());
    support::stepFor(3.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(UpgradeEffectSealTest, ASealGradeSwapsItsPicturesAndClosesItself) {
    // The row must exist before the show call; with the same arguments and no row, the overlay
    // does not open.
    row("zuvuvor_groth", R"({"idx": 44, "buff_idx": 1, "default_value": 1, "stat_add_value": 1,)"
                         R"( "r_default_value": 1, "r_decrease_value": 1})");
    ASSERT_NE(GameManager::getInstance().growth().GetInfoZuvuvorGroth(44), nullptr);
    platform::SpriteFrameCache* frames = &platform::SpriteFrameCache::getInstance();
    resources.writePng("frames/sheet.png", 80, 80);
    for (const char* frame : {"44_2.png", "44_3.png", "s_ui_1.png", "s_ui_2.png"}) {
        frames->addSpriteFrame(platform::SpriteFrame::create("frames/sheet.png", platform::Rect(0, 0, 20, 20)), frame);
    }
    int calls = 0;
    effect->showZazidudiEvolution(creature, 1, 2, 3, [&calls] { ++calls; });
    ASSERT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->cardSprite->getSpriteFrame(), frames->getSpriteFrameByName("44_2.png"));
    EXPECT_EQ(effect->badgeSprite->getSpriteFrame(), frames->getSpriteFrameByName("s_ui_1.png"));
    // The tap comes at 0.5 s, while the animation is running. For a hero it would bring up the
    // close button; here it must change nothing.
    support::stepFor(0.5f);
    tapScreen();
    EXPECT_FALSE(effect->closeButton->isVisible()) << "the seal's animation cannot be skipped";
    // The card follows the skeleton's card bone.
    EXPECT_FLOAT_EQ(effect->cardSprite->getPositionX(), 10.0f);
    EXPECT_FLOAT_EQ(effect->cardSprite->getPositionY(), 24.0f);
    EXPECT_FLOAT_EQ(effect->cardSprite->getScaleX(), 1.0f);
    // The clock reaches 1.1 s, past the number event, so both pictures have changed while the
    // callback is still waiting. Another second passes the end at 2 s, where the overlay closes
    // itself without a tap and runs the callback.
    support::stepFor(0.6f);
    EXPECT_EQ(effect->cardSprite->getSpriteFrame(), frames->getSpriteFrameByName("44_3.png"));
    EXPECT_EQ(effect->badgeSprite->getSpriteFrame(), frames->getSpriteFrameByName("s_ui_2.png"));
    EXPECT_EQ(calls, 0);
    support::stepFor(1.0f);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(calls, 1);
    // Stepping on after the close shows that the callback is not run a second time.
    support::stepFor(2.0f);
    EXPECT_EQ(calls, 1);
}
