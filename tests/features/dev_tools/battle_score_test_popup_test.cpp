/*
 * Tests the battle score calculator, which answers a press of its button with an alert for a
 * result or a toast for an index it cannot find. Text in the item box selects the equipment
 * answer, a name and a core; with that box empty the hero's score is computed from the character,
 * level, evolution and reinforce boxes. The popup works on the tables' own records, so the tests
 * change or read those records directly to steer and check it.
 */
#include <gtest/gtest.h>

#include <regex>

#include "data/e_equip_core.h"
#include "data/equipment/equipment_tables.h"
#include "data/records/info_equip.h"
#include "dev_tools_fixture.h"
#include "features/dev_tools/battle_score_test_popup.h"
#include "support/language_texts.h"
#include "ui/text_button.h"

namespace {

using dev_tools_test::DevToolsTest;

// The calculator on the HUD, with equipment 9001 named "Blade", as a developer build opens it.
class BattleScoreTestPopupTest : public DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        // The row's name is a language key, so the popup shows "Blade" only once the text added
        // below resolves equip_blade.
        row("equipment", R"({"idx": 9001, "type_main": 2, "type_sub": 7, "resource_idx": 31, "name": "equip_blade",)"
                         R"( "grade": 3, "st_level": 1, "value": 10, "sv1": 0, "sv2": 0, "sv3": 0, "sv4": 0,)"
                         R"( "pt1": 0, "pt2": 0, "pv1": 0, "pv2": 0, "pv1_7": 0, "pv1_8": 0, "pv1_9": 0, "pv1_10": 0,)"
                         R"( "pv2_7": 0, "pv2_8": 0, "pv2_9": 0, "pv2_10": 0, "material": 0})");
        Language::TextTable table = testing_support::currentTexts();
        table["equip_blade"] = "Blade";
        Language::SetTextTable(0, table);
        popup = BattleScoreTestPopup::create();
        ASSERT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, true);
    }
    // Presses the button and returns the alert's text, which is empty when no alert came up; the
    // failing cases rely on that. The alert is hidden again so that the next call cannot read an
    // old answer.
    std::string calculate() {
        tap(popup->calculatorButton);
        const std::string shown = support::shownAlertText();
        PopupManager::getInstance()->hideAlertPopup();
        return shown;
    }
    void type(platform::EditBox* box, const std::string& text) { box->setText(text); }

    BattleScoreTestPopup* popup = nullptr;
};

TEST_F(BattleScoreTestPopupTest, AnItemIndexWinsAndShowsTheNameAndCore) {
    InfoEquip* blade = GameManager::getInstance().equipment().GetEquip(9001);
    ASSERT_NE(blade, nullptr);
    // A valid hero index is typed too, so the equipment answer shows which box takes precedence.
    type(popup->characterBox, "101");
    type(popup->itemBox, "9001");
    struct Case {
        EQUIP_CORE core;
        const char* shown;
    };
    for (const Case& c : {Case{EQUIP_CORE::NONE, "common_357/Name : Blade\nMoru : X"},
                          Case{EQUIP_CORE::MATERIAL, "common_357/Name : Blade\nMoru : WhiteMoru"},
                          Case{EQUIP_CORE::HIGH_MATERIAL, "common_357/Name : Blade\nMoru : PinkMoru"}}) {
        // Changing the table's record is enough, since the popup looks the item up again at each
        // press.
        blade->setCoreType(c.core);
        EXPECT_EQ(calculate(), c.shown);
    }
    // The index is read from the leading digits; a text without any still wins, as index 0.
    type(popup->itemBox, "9001abc");
    EXPECT_EQ(calculate(), "common_357/Name : Blade\nMoru : PinkMoru");
    // "abc" reads as index 0 and "12" as index 12. Neither has a row, so both end in the toast
    // with no alert.
    for (const char* missing : {"abc", "12"}) {
        type(popup->itemBox, missing);
        EXPECT_EQ(calculate(), "") << missing;
        EXPECT_EQ(shownToast(), "Not Found Equip idx") << missing;
    }
}

TEST_F(BattleScoreTestPopupTest, TheHeroScoreIsTheTableRecordsAtTheTypedValuesWhichStayOnIt) {
    // A weight row is written for each class type from 1 to 5, so the hero finds one whatever its
    // class. All 17 stats get the same weight.
    for (int classType = 1; classType <= 5; ++classType) {
        loader_test::Columns weights{{"type", "1"}, {"class_type", std::to_string(classType)}, {"skilllevel_value", "0"}};
        for (int n = 1; n <= 17; ++n) weights.emplace_back("stat" + std::to_string(n) + "_value", "1000");
        row("battle_power", loader_test::rowJson(weights, {}));
    }
    const InfoUnit* table = characters().GetCharacterInfo(101);
    ASSERT_NE(table, nullptr);
    // The hero's scores at the typed values and at 0, from a record of its table values alone.
    auto* reference = new InfoUnit(*table);
    // The expected score comes from a copy, so working it out does not write to the table's
    // record, whose values are checked after the press.
    reference->setLevel(50);
    reference->setEvolution(3);
    reference->setReinforce(2);
    const std::uint32_t atTyped = reference->getBattleScore();
    reference->setLevel(0);
    reference->setEvolution(0);
    reference->setReinforce(0);
    const std::uint32_t atZero = reference->getBattleScore();
    // The copy is reference counted and is given back through release() instead of delete.
    static_cast<platform::Ref*>(reference)->release();
    // If both scores were equal, the comparisons below could not tell whether the typed values
    // were used.
    ASSERT_NE(atTyped, atZero);

    type(popup->characterBox, "101");
    type(popup->levelBox, "50");
    type(popup->evolutionBox, "3");
    type(popup->reinforceBox, "2");
    const std::string shown = calculate();
    EXPECT_EQ(table->getLevel(), 50) << "the typed values stay on the table's record";
    EXPECT_EQ(table->getEvolution(), 3);
    EXPECT_EQ(table->getReinforce(), 2);
    // rfind with position 0 matches at the very start only. The prefix "common_357/" is 11
    // characters long, which is where the 11 in substr comes from.
    ASSERT_EQ(shown.rfind("common_357/", 0), 0u) << shown;
    const std::string digits = shown.substr(11);
    // At least one group of thousands is required: "1,234" matches, but "999" and an ungrouped
    // "1234" do not. The commas are then erased to compare the plain number.
    EXPECT_TRUE(std::regex_match(digits, std::regex(R"(\d{1,3}(,\d{3})+)"))) << digits;
    std::string plain = digits;
    std::erase(plain, ',');
    EXPECT_EQ(plain, std::to_string(atTyped));

    // Empty boxes compute with 0, and write 0.
    for (platform::EditBox* box : {popup->levelBox, popup->evolutionBox, popup->reinforceBox}) type(box, "");
    // substr(11) throws when the alert's text is shorter than that, so a missing alert fails the
    // test here.
    std::string zero = calculate().substr(11);
    std::erase(zero, ',');
    EXPECT_EQ(zero, std::to_string(atZero));
    EXPECT_EQ(table->getLevel(), 0);
    EXPECT_EQ(table->getEvolution(), 0);
    EXPECT_EQ(table->getReinforce(), 0);

    // The item box has stayed empty throughout this test, so the press still takes the hero's way
    // and reports the missing character.
    type(popup->characterBox, "4444");
    EXPECT_EQ(calculate(), "");
    EXPECT_EQ(shownToast(), "Not Found Character idx");
}

}  // namespace
