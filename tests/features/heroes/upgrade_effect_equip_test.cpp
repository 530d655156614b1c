/*
 * Shows equipment results on the upgrade overlay and checks what it works out from the piece. A
 * test sets up the settings and a piece already at its new level, calls one of the show methods,
 * and reads the labels, rows, lines or portraits. The values before the upgrade are not passed in:
 * the overlay finds them itself from the settings one level below. All passes of a loop share one
 * overlay, so each hides it before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/upgrade_effect_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"

namespace {

// The equipment results of the overlay, with every text it reads readable back as its key.
class UpgradeEffectEquipTest : public UpgradeEffectTest {
protected:
    void SetUp() override {
        UpgradeEffectTest::SetUp();
        Language::TextTable texts;
        for (const char* key : {"common_315", "common_1275", "common_1268", "common_1101", "common_776", "common_373",
                                "common_683", "common_1828", "common_695", "common_1406", "common_1463", "common_2274"})
            texts[key] = key;
        // The line break is there to tell the two kinds apart: a rare upgrade shows the name with
        // the break removed, a grade upgrade keeps it.
        texts["equip_5001"] = "Blade\nof dawn";
        Language::SetTextTable(0, texts);
    }
};

// The rare and grade upgrades compare against one level below, each with its own title and level
// text; the rows list the main value, then only the stats the table gives, at most three.
TEST_F(UpgradeEffectEquipTest, RareAndGradeUpgradesCompareWithTheLevelBelow) {
    // Increments are shares added to the base. A stat of 20 is 20 x 1.25 = 25 at the level below
    // and 20 x 1.5 = 30 at the new one, a gain of 5. Rare and grade use the same shares here, so
    // both kinds give the same rows.
    GameManager::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT1, 0.25f);
    GameManager::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT2, 0.5f);
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_GRADE_INCREMENT7, 0.25f);
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_GRADE_INCREMENT8, 0.5f);
    // Grade 7 allows two options. The loop sets grade 8 to three or two, and only the rise to
    // three brings up the note about a new option.
    GameManager::SetSettingValue(E_SETTING::EQUIP_SUBOPTION_COUNT_GRADE7, 2.0f);
    struct Case {
        const char* name;
        UpgradeEffect::TYPE kind;
        int grade;
        int rare;
        bool addsOption;
        std::vector<std::pair<int, float>> stats;
        std::string title, nameText, level;
        bool gainShown;
        platform::Color3B levelColour;
        std::vector<std::vector<std::string>> rows;
    };
    const platform::Color3B offWhite(247, 245, 235);
    // Each row holds the label, the value before, the value after and the gain. A missing stat
    // leaves no gap, and in the second case stat 4 is dropped because the main value and three
    // stats already fill the four rows.
    const std::vector<Case> cases = {
        {"rare 2, stat 2 absent", UpgradeEffect::EQUIP_RARE, 3, 2, false, {{1, 20.0f}, {3, 40.0f}, {4, 8.0f}},
         "common_1275", "Bladeof dawn", "common_373", false, platform::Color3B(191, 243, 51),
         {{"common_683", "125", "150", "▲ 25"},
          {"common_1828", "25", "30", "▲ 5"},
          {"common_1406", "50", "60", "▲ 10"},
          {"common_1463", "10", "12", "▲ 2"}}},
        {"grade 8 adding an option, four stats", UpgradeEffect::EQUIP_UPGRADE, 8, 0, true,
         {{1, 20.0f}, {2, 4.0f}, {3, 40.0f}, {4, 8.0f}}, "common_1268", "Blade\nof dawn", "8", true, offWhite,
         {{"common_683", "125", "150", "▲ 25"},
          {"common_1828", "25", "30", "▲ 5"},
          {"common_695", "5", "6", "▲ 1"},
          {"common_1406", "50", "60", "▲ 10"}}},
        {"grade 8 without a new option", UpgradeEffect::EQUIP_UPGRADE, 8, 0, false, {{2, 4.0f}}, "common_1268",
         "Blade\nof dawn", "8", true, offWhite,
         {{"common_683", "125", "150", "▲ 25"}, {"common_695", "5", "6", "▲ 1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::SetSettingValue(E_SETTING::EQUIP_SUBOPTION_COUNT_GRADE8, c.addsOption ? 3.0f : 2.0f);
        InfoEquip* piece = addPiece(0, {});
        // These are the values without any increment; the rows must show them raised by the rare
        // level or the grade.
        for (auto [n, value] : c.stats) piece->setPureStatData(n, value);
        piece->setGrade(c.grade);
        piece->setRareLevel(c.rare);
        if (c.kind == UpgradeEffect::EQUIP_RARE) {
            effect->showEquipRare(piece, nullptr);
        } else {
            effect->showEquipUpgrade(piece, nullptr);
        }
        EXPECT_EQ(effect->titleLabel->getString(), c.title);
        EXPECT_EQ(effect->nameLabel->getString(), c.nameText);
        EXPECT_EQ(effect->nameLabel->getColor(), c.levelColour);
        EXPECT_EQ(effect->levelValueLabel->getString(), c.level);
        EXPECT_EQ(effect->levelValueLabel->getColor(), c.levelColour);
        EXPECT_EQ(effect->gainLabel->isVisible(), c.gainShown);
        // The text is compared only when the label shows, since a hidden one may hold anything.
        if (c.gainShown) {
            EXPECT_EQ(effect->gainLabel->getString(), "(+1)");
        }
        EXPECT_EQ(effect->optionNoteLabel->isVisible(), c.addsOption);
        if (c.addsOption) {
            EXPECT_EQ(effect->optionNoteLabel->getString(), "common_776");
        }
        EXPECT_EQ(shownRows(), c.rows);
        effect->hidePopup();
    }
}

// A relic's free lines: the stat line and the second option line each show only when there is
// something to say, and the shown lines spread over the panel by their number.
TEST_F(UpgradeEffectEquipTest, ARelicsFreeLinesSpreadByHowManyShow) {
    struct Case {
        const char* name;
        float stat1;
        int secondOption;
        std::vector<bool> shown;
        std::vector<float> heights;
    };
    const std::vector<Case> cases = {
        {"both", 0.05f, 4, {true, true, true, true}, {0.8f, 0.6f, 0.4f, 0.2f}},
        {"only the second option", 0.0f, 4, {true, false, true, true}, {0.7f, 0.0f, 0.5f, 0.3f}},
        {"neither", 0.0f, 0, {true, false, true, false}, {0.6f, 0.0f, 0.4f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoEquip* relic = addPiece(0, {{1, c.stat1}});
        relic->setMainType(5);
        relic->setSubType(13);
        relic->setGrade(12);
        relic->setOption(0, 0, 3, 0.05f);
        // The option is left unset when the case gives 0, and its line must then be hidden.
        if (c.secondOption != 0) relic->setOption(1, 0, c.secondOption, 0.1f);
        effect->showEquipUpgrade(relic, nullptr);
        // A relic uses the free lines in place of the ordinary stat rows, so there must be no rows
        // at all.
        EXPECT_TRUE(shownRows().empty());
        EXPECT_FALSE(effect->optionNoteLabel->isVisible());
        const float height = effect->statPanel->getContentSize().height;
        for (int i = 0; i < UpgradeEffect::kFreeLines; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(effect->freeLines[i]->isVisible(), c.shown[i]);
            // The heights of hidden lines are only fillers in the table and are not compared.
            if (c.shown[i]) {
                EXPECT_NEAR(effect->freeLines[i]->getPositionY(), height * c.heights[i], 0.01f);
            }
        }
        effect->hidePopup();
    }
}

// A reinforce that reaches a level, or drops to one, re-tests its portrait with the new level; a
// kept level tests none.
TEST_F(UpgradeEffectEquipTest, AReinforceResultTestsItsPortraitWithTheNewLevel) {
    std::vector<InfoPortrait*> portraits;
    for (int idx : {54, 1011}) {
        auto* portrait = new InfoPortrait();
        portrait->setIdx(idx);
        portrait->setQuestTitle("title_" + std::to_string(idx));
        // The portrait goes into the game's own list, where the overlay can find it. The test
        // keeps a bare pointer to read the open flag and does not release it.
        GameManager::getInstance().characters().portraitList.adopt(portrait);
        portraits.push_back(portrait);
    }
    struct Case {
        const char* name;
        UpgradeEffect::RESULT result;
        int level;
        bool reinforceEarned;
        bool dropEarned;
    };
    // Level 14 comes up with three results and opens portrait 1011 only for the drop, so the
    // result matters as well as the level. Portrait 54 opens on reaching 15 but not on reaching
    // 14.
    for (const Case& c : {Case{"reached 15", UpgradeEffect::SUCCESS, 15, true, false},
                          Case{"reached 14", UpgradeEffect::SUCCESS, 14, false, false},
                          Case{"dropped to 14", UpgradeEffect::FAIL_DOWN, 14, false, true},
                          Case{"kept 14", UpgradeEffect::FAIL, 14, false, false}}) {
        SCOPED_TRACE(c.name);
        // Both portraits are closed again before each pass; otherwise one earned earlier would
        // still count as open.
        for (InfoPortrait* portrait : portraits) portrait->setIsOpen(false);
        // The piece is created at the level after the attempt, and the result tells the overlay
        // how it got there.
        effect->showEquipReinforce(addPiece(c.level, {}), c.result, false, nullptr);
        EXPECT_EQ(portraits[0]->getIsOpen(), c.reinforceEarned);
        EXPECT_EQ(portraits[1]->getIsOpen(), c.dropEarned);
        effect->hidePopup();
    }
}

}  // namespace
