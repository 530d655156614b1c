/*
 * Opens the small equipment window on hand-made records and owned pieces and reads back the text,
 * colour and visibility of its panel. Each case adds a record and passes it through show(), which
 * gives the piece and view type to a new window, puts that window in the game scene and redraws
 * it. The expected numbers follow from the settings SetUp writes before a case runs. The drop map
 * hook is reached through a shared accessor, so the case that replaces it relies on TearDown to
 * empty it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/hook_census.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/equip_screen_links.h"

namespace {

// Previews scale the main value by grade 7 (setting 69 = 0.5) and by rare levels 1 (0.2) and 4
// (1.0); grade 7 pieces get two added options (setting 89).
class MiniEquipPopupTest : public equip_test::EquipPopupTest {
protected:
    // The game's own hook, back for the next case.
    hook_census::Kept kept{{"EquipScreenLinks.showEquipDropMap"}};
    void SetUp() override {
        EquipPopupTest::SetUp();
        GameManager::SetSettingValue(E_SETTING::EQUIPMENT_GRADE_INCREMENT7, 0.5f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT1, 0.2f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT4, 1.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_REINFORCE_INCREMENT, 0.1f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_SUBOPTION_COUNT_GRADE7, 2.0f);
    }
    void TearDown() override {
        // A case may leave a lambda here that refers to its own locals, which are gone once its
        // body returns, so the hook is emptied before the base teardown runs.
        EquipScreenLinks::get().showEquipDropMap = {};
        EquipPopupTest::TearDown();
    }

    MiniEquipPopup* show(InfoEquip* piece, MiniEquipPopup::VIEW_TYPE view) {
        MiniEquipPopup* mini = MiniEquipPopup::create();
        EXPECT_NE(mini, nullptr);
        mini->showPopup(piece, nullptr, view);
        GameSceneUI::getInstance()->addPopup(mini, true);
        mini->redrawUI();
        return mini;
    }
    // Null and hidden lines are skipped and the rest keep their panel order, so comparing the
    // whole list also catches a line that should have stayed hidden.
    static std::vector<std::string> shownLines(const EquipPanel& panel) {
        std::vector<std::string> lines;
        for (const ZubNode::ZubLabel* line : panel.optionLines)
            if (line && line->isVisible()) lines.push_back(line->getString());
        return lines;
    }
};

TEST_F(MiniEquipPopupTest, APreviewShowsRangesAndTheAddedOptionCount) {
    InfoEquip* record = addRecord(1001, 1, 2, 7, 100.0f, 20.0f, 0.0f);
    record->setPureStatData(3, 10.0f);
    record->setPureStatData(4, 30.0f);
    record->setBaseOptionKind(1, 101);
    record->setBaseOptionValue(1, 0.05f);
    record->settleOptionGrades();
    MiniEquipPopup* mini = show(record, MiniEquipPopup::VIEW_PREVIEW);
    const EquipPanel& panel = mini->getPanel();
    // The range is 100 * 1.5 * 1.2 = 180 to 100 * 1.5 * 2 = 300. Stat 1 scales the same way, 20
    // giving 36 to 60, while stat 2 has a base of 0 and prints a dash.
    EXPECT_EQ(textOf(panel.mainValue), "180~300");
    // Every one of the four stats, the last one included, shows its range.
    const char* const ranges[] = {"+36 ~ 60", "-", "+18 ~ 30", "+54 ~ 90"};
    for (int n = 1; n <= 4; ++n) {
        const auto row = static_cast<std::size_t>(n - 1);
        EXPECT_EQ(textOf(panel.statValues[row]), ranges[row]) << "stat " << n;
        EXPECT_EQ(textOf(panel.statNames[row]), GameManager::GetCharacterStatName(n)) << "stat " << n;
        EXPECT_TRUE(panel.statValues[row]->isVisible()) << "stat " << n;
    }
    EXPECT_EQ(shownLines(panel), (std::vector<std::string>{"option101 5", "common_1 2"}));
    EXPECT_EQ(panel.optionLines[0]->getColor(), platform::Color3B(187, 114, 61));
    EXPECT_EQ(panel.optionLines[1]->getColor(), platform::Color3B(85, 176, 83));
    EXPECT_TRUE(panel.optionsTitle->isVisible());
    EXPECT_FALSE(panel.mainCompare->isVisible());
    EXPECT_FALSE(panel.wearerBadge->isVisible());

    // The location button works for a table record too.
    InfoEquip* mapped = nullptr;
    EquipScreenLinks::get().showEquipDropMap = [&mapped](InfoEquip* piece) { mapped = piece; };
    tap(panel.locationButton);
    EXPECT_EQ(mapped, record);
}

TEST_F(MiniEquipPopupTest, ARelicShowsOneValueAndNoAddedOptionLine) {
    InfoEquip* relic = addRecord(5001, 5, 13, 7, 0.25f);
    // 0.25 * 1.5 = 0.375, so only the grade increment enters; the rare increment of 0.2 would have
    // made it 45%.
    MiniEquipPopup* mini = show(relic, MiniEquipPopup::VIEW_PREVIEW);
    // Relic values print as percentages of the current value.
    EXPECT_EQ(textOf(mini->getPanel().mainValue), "37.50%");
    EXPECT_TRUE(shownLines(mini->getPanel()).empty());
}

TEST_F(MiniEquipPopupTest, AnOwnedPieceShowsItsWearerOnlyWhenTheHeroIsKnown) {
    addRecord(1001, 1, 2, 1);
    giveHeroes({{101, 2, 10}});
    InfoEquip* piece = own(1001, 41, 1);
    // Hero 101 is the one given to the player and 777 belongs to nobody. The last row repeats the
    // known wearer in the preview view, where the badge must stay hidden all the same.
    const struct {
        int wearer;
        MiniEquipPopup::VIEW_TYPE view;
        bool badge;
    } cases[] = {
        {101, MiniEquipPopup::VIEW_OWNED, true},
        {777, MiniEquipPopup::VIEW_OWNED, false},
        {0, MiniEquipPopup::VIEW_OWNED, false},
        {101, MiniEquipPopup::VIEW_PREVIEW, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wearer);
        piece->setWearer(c.wearer);
        MiniEquipPopup* mini = show(piece, c.view);
        EXPECT_EQ(mini->getPanel().wearerBadge->isVisible(), c.badge);
        if (c.badge) {
            // Searching backwards from position 0 can match only at the start, so this checks the
            // prefix and leaves the rest of the label open.
            EXPECT_EQ(textOf(mini->getPanel().wearerLabel).rfind("common_1286 : ", 0), 0u);
        }
        mini->hidePopup();
    }
}

}  // namespace
