// The deck passive popup: each passive's values at the level the team reaches, the inactive
// look, the count of active passives and the culling of cells out of view.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/skill_tables.h"
#include "features/team_editing/deck_view_fixture.h"
#include "features/team_editing/unit_deck_passive_popup.h"
#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"

namespace deck_test {
namespace {

// The dungeon team holds heroes 1 and 2; a passive listing heroes 1, 2 and 3 reaches level
// 2 - minimum for it.
class UnitDeckPassivePopupTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        // Texts are set to their own keys, so a label's string shows which texts it was put
        // together from. They have to be in place before a popup is created.
        Language::TextTable table = texts();
        for (const char* key : {"common_1705", "common_1322", "common_1595", "common_886", "common_1323", "passive_name",
                                "passive_condition", "passive_desc"})
            table[key] = key;
        // The one text that takes a number: with two active passives the count label reads
        // "common_125 2".
        table["common_125"] = "common_125 %d";
        Language::SetTextTable(0, table);
        resources.writePng("res/ui/common/common_text_bg_9.png", 40, 40);
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_2.png", 40, 40);
        resources.writePng("res/ui/common/common_quest_complete.png", 40, 40);
        // Kind 7 prints a whole percentage and kind 8 a signed number with one decimal, so the
        // format shows which kind a part of the values text came from.
        addKind(7, "%.0f%%");
        addKind(8, "+%.1f");
        // The sink captures this fixture, so it must be taken out again before the fixture goes;
        // TearDown does that first.
        platform::Log::setSink([this](const platform::LogLine& line) { logLines.push_back(line.text); });
    }
    void TearDown() override {
        platform::Log::setSink(nullptr);
        DeckViewTest::TearDown();
    }

    static void addKind(int idx, const std::string& desc) {
        auto* kind = new InfoCharacterPassive();
        kind->setIdx(idx);
        kind->setDesc(desc);
        GameManager::getInstance().skills().characterPassiveList.adopt(kind);
    }
    // A kind with its value at level 0. The growth per level is passed apart from it, one number
    // for the whole passive.
    struct Bonus {
        int kind;
        float value;
    };
    // Lists three heroes of which the team has two, so min alone sets the level: 0 gives level 2,
    // 2 gives level 0, and 3 gives -1, which is inactive.
    static InfoDeckPassive* addPassive(int min, const std::vector<Bonus>& bonuses, float add) {
        auto* passive = new InfoDeckPassive();
        passive->setType(InfoDeckPassive::HERO);
        passive->setMin(min);
        passive->setNameKey("passive_name");
        passive->setConditionKey("passive_condition");
        passive->setDescKey("passive_desc");
        for (int n = 0; n < 3; ++n) passive->setCondition(n + 1, n + 1);
        for (const Bonus& bonus : bonuses) passive->addPassive(bonus.kind, bonus.value, add);
        GameManager::getInstance().characters().deckPassiveList.adopt(passive);
        return passive;
    }
    UnitDeckPassivePopup* open() {
        UnitDeckPassivePopup* popup = UnitDeckPassivePopup::create(kDungeon);
        // A fatal gtest assertion cannot stand in a function that returns a value, hence EXPECT.
        EXPECT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, true);
        return popup;
    }
    // A line counts only when sscanf fills both numbers and the first is the trigger asked for.
    // Values keep the order of logging, so comparing the whole vector also catches a repeated
    // report.
    std::vector<int> portraitReports(int trigger) const {
        std::vector<int> values;
        for (const std::string& line : logLines) {
            int seen = 0;
            int value = 0;
            if (std::sscanf(line.c_str(), "portrait condition %d re-tested with %d", &seen, &value) == 2 && seen == trigger)
                values.push_back(value);
        }
        return values;
    }

    std::vector<std::string> logLines;
};

// The number shown is (value + level * add) * 100, put through the text of its kind. At level 2,
// 0.1 + 2 * 0.05 = 0.2 reads "20%"; at level 0 the bare 0.1 reads "10%"; kind 8 gives 0.02 + 0.1 =
// 0.12, so "+12.0".
TEST_F(UnitDeckPassivePopupTest, ActivePassivesShowTheirValuesAtTheLevelReached) {
    const struct {
        const char* name;
        int min;
        std::vector<Bonus> bonuses;
        // Neighbouring literals join into one string. Two known kinds stand side by side with " /
        // " between them, while a kind without a record closes the run before it and puts
        // common_1595 in its place.
        std::string values;
    } cases[] = {
        {"level 2", 0, {{7, 0.1f}}, "common_1705" "20%" "common_1322"},
        {"level 0", 2, {{7, 0.1f}}, "common_1705" "10%" "common_1322"},
        {"two kinds", 0, {{7, 0.1f}, {8, 0.02f}}, "common_1705" "20%" " / " "+12.0" "common_1322"},
        {"a kind without a record", 0, {{7, 0.1f}, {99, 0.5f}, {8, 0.02f}},
         "common_1705" "20%" "common_1322" "common_1595" "+12.0" "common_1322"},
        {"the first kind without a record", 0, {{99, 0.5f}, {7, 0.1f}}, "common_1705" "common_1595" "20%" "common_1322"},
        {"the last kind without a record", 0, {{7, 0.1f}, {99, 0.5f}}, "common_1705" "20%" "common_1322" "common_1595"},
        {"a text taking no number", 0, {{9, 0.1f}}, "common_1705" "%d bonus" "common_1322"},
    };
    // This text has a %d where a fraction would be filled in; the expected label shows it
    // unchanged.
    addKind(9, "%d bonus");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Passives of earlier passes must go, or the popup would list more than the one cell
        // asserted below.
        GameManager::getInstance().characters().deckPassiveList.clear();
        addPassive(c.min, c.bonuses, 0.05f);
        UnitDeckPassivePopup* popup = open();
        ASSERT_EQ(popup->getCells().size(), 1u);
        const PassiveInfoCell* cell = popup->getCells().front();
        EXPECT_EQ(cell->getValuesLabel()->getString(), c.values);
        EXPECT_EQ(cell->getNameLabel()->getString(), "passive_name");
        EXPECT_EQ(cell->getNameLabel()->getColor(), platform::Color3B(172, 244, 88));
        EXPECT_NE(cell->getCompleteMark(), nullptr);
        popup->hidePopup();
    }
}

// With two of the three heroes present, minimums 3, 1 and 0 give levels -1, 1 and 2. The inactive
// passive is added first and still has to come last, and the count is 2.
TEST_F(UnitDeckPassivePopupTest, AShortTeamListsThePassiveInactiveAndTheCountIsReported) {
    addPassive(3, {{7, 0.1f}}, 0.05f);  // one hero short
    addPassive(1, {{7, 0.1f}}, 0.05f);
    addPassive(0, {{8, 0.1f}}, 0.05f);
    UnitDeckPassivePopup* popup = open();
    ASSERT_EQ(popup->getCells().size(), 3u);
    // The active ones first.
    const PassiveInfoCell* inactive = popup->getCells().back();
    EXPECT_EQ(inactive->activeLevel(), -1);
    EXPECT_EQ(inactive->getValuesLabel()->getString(), "");
    EXPECT_EQ(inactive->getNameLabel()->getColor(), platform::Color3B(187, 114, 61));
    EXPECT_EQ(inactive->getCompleteMark(), nullptr);
    EXPECT_EQ(popup->getCountLabel()->getString(), "common_125 2");
    // Exactly one report is expected, so a second one with the same number would fail too.
    EXPECT_EQ(portraitReports(UnitDeckPassivePopup::kPortraitTrigger), (std::vector<int>{2}));
}

TEST_F(UnitDeckPassivePopupTest, CellsOutOfViewAreHidden) {
    for (int n = 0; n < 6; ++n) addPassive(0, {{7, 0.1f}}, 0.0f);
    UnitDeckPassivePopup* popup = open();
    platform::ScrollView* list = popup->getScrollView();
    // The lowest cell is judged at the bottom edge, the highest at the top, each inside the
    // offsets the list can take.
    PassiveInfoCell* lowest = popup->getCells().back();
    PassiveInfoCell* highest = popup->getCells().front();
    const float viewHeight = list->getViewSize().height;
    const float cellHeight = highest->getContentSize().height;
    // Here y is the cell's position in the view, the list's offset plus the cell's own position.
    // Both limits are inclusive: -127 below and view height + cell height + 40 above are still
    // shown, and half a unit further is hidden.
    const struct {
        PassiveInfoCell* cell;
        float y;
        bool shown;
    } cases[] = {
        {lowest, -127.0f, true},
        {lowest, -127.5f, false},
        {highest, viewHeight + cellHeight + 40.0f, true},
        {highest, viewHeight + cellHeight + 40.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        // Solves for the offset that brings the cell to y: a cell at position p needs y - p. The
        // assertion after it confirms that the list took this offset as given.
        list->setContentOffset(platform::Vec2(0.0f, c.y - c.cell->getPositionY()), false);
        ASSERT_FLOAT_EQ(list->getContentOffset().y + c.cell->getPositionY(), c.y);
        // Called by hand so that the culling has surely run for the new offset before the
        // visibility is read.
        popup->scrollViewDidScroll(list);
        EXPECT_EQ(c.cell->isVisible(), c.shown);
    }
}

TEST_F(UnitDeckPassivePopupTest, TheTeamEditorsButtonOpensThePopupOnItsTeam) {
    addPassive(0, {{7, 0.1f}}, 0.05f);
    view->show(kDungeon, true);
    view->onClick_DeckPassive(nullptr);
    auto* popup = dynamic_cast<UnitDeckPassivePopup*>(GameSceneUI::getInstance()->getPopup(UnitDeckPassivePopup::kName));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->getCells().size(), 1u);
    // Two listed heroes in the team less a minimum of 0 give level 2, which shows that the popup
    // was opened on the editor's team.
    EXPECT_EQ(popup->getCells().front()->activeLevel(), 2);
    // Made per opening and let go when hidden.
    popup->hidePopup();
    EXPECT_EQ(GameSceneUI::getInstance()->getPopup(UnitDeckPassivePopup::kName), nullptr);
}

TEST_F(UnitDeckPassivePopupTest, NoPassivesLeaveAnEmptyListAndTheTitleCanBeSet) {
    UnitDeckPassivePopup* popup = open();
    EXPECT_TRUE(popup->getCells().empty());
    // An empty list still has a container, 20 high with no cell in it.
    EXPECT_EQ(popup->getScrollView()->getContainerSize().height, 20.0f);
    EXPECT_EQ(popup->getCountLabel()->getString(), "common_125 0");
    popup->setTitle("Team 2");
    auto* title = dynamic_cast<ZubNode::ZubLabel*>(popup->getBackground()->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Team 2");
}

}  // namespace
}  // namespace deck_test
