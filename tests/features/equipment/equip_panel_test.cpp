/*
 * Pins down how the panel of an equipment piece looks: which star frames it draws, how high it
 * grows, and which rows, texts and colours it shows. The star test needs no popup and only
 * compares the list that EquipPanel::starFrames returns. The layout tests add a record, own a
 * piece of it, open a popup on that piece and then read sizes, positions and texts back from the
 * popup's panel. The socket settings must be in place before a popup opens, because the expected
 * heights follow from the grades at which the sockets open.
 */
#include "features/equipment/equip_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/equipment/equip_popup_fixture.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"

namespace {

using equip_test::EquipPopupTest;

// The frames left to right, the hidden stars left out.
std::vector<std::string> shownStars(int grade, int core, bool relic) {
    std::vector<std::string> shown;
    for (const std::string& frame : EquipPanel::starFrames(grade, core, relic))
        if (!frame.empty()) shown.push_back(frame);
    return shown;
}

// Builds one run of equal frames, so that an expected star row reads as counts. The count must not
// be negative: the cast to size_t would turn -1 into a huge length.
std::vector<std::string> repeated(int count, const std::string& frame) {
    return std::vector<std::string>(static_cast<std::size_t>(count), frame);
}

// Chains the runs in the order given. The order matters, because the star lists are compared
// element by element.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Grades go in steps of five, each with its own star picture, and above five the step reached is
// drawn after the one below it. Grade 12 is 5 + 5 + 2: five star_1, two star_2 and three holes up
// to ten. Grade 16 fills its second five with star_3 at once, without holes.
TEST(EquipPanelStarsTest, StarsFollowGradeCoreTypeAndRelic) {
    const std::string star0 = "equip_icon_star_0.png", star1 = "equip_icon_star_1.png",
                      star2 = "equip_icon_star_2.png", star3 = "equip_icon_star_3.png",
                      hole1 = "equip_icon_star_hole_1.png", hole2 = "equip_icon_star_hole_2.png";
    // The core type decides how many holes follow the stars. With type 0 the row is one longer
    // than the grade in both cases here: grade 5 draws 5 + 1 = 6 and grade 6 draws 1 + 4 + 2 = 7.
    // With type -1, grade 3 draws its stars alone.
    const struct {
        int grade;
        int core;
        bool relic;
        std::vector<std::string> stars;
    } cases[] = {
        {11, -1, false, joined({repeated(5, star1), repeated(1, star2), repeated(4, hole2)})},
        {6, 0, false, joined({repeated(1, star1), repeated(4, hole1), repeated(2, hole2)})},
        {4, 1, true, repeated(4, star0)},
        // A non-relic of core type 1 always draws ten.
        {4, 1, false,
         joined({repeated(4, star0), repeated(1, "equip_icon_star_hole_0.png"), repeated(5, hole1)})},
        {3, -1, false, repeated(3, star0)},
        {5, 0, false, joined({repeated(5, star0), repeated(1, hole1)})},
        {7, -1, false, joined({repeated(2, star1), repeated(3, hole1), repeated(5, hole2)})},
        {12, -1, false, joined({repeated(5, star1), repeated(2, star2), repeated(3, hole2)})},
        {16, -1, false, joined({repeated(5, star2), repeated(5, star3)})},
        // Core types outside -1, 0 and 1 draw as -1.
        {7, 4, false, joined({repeated(2, star1), repeated(3, hole1), repeated(5, hole2)})},
        {3, 9, false, repeated(3, star0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownStars(c.grade, c.core, c.relic), c.stars)
            << "grade " << c.grade << ", core " << c.core;
}

class EquipPanelLayoutTest : public EquipPopupTest {
protected:
    void SetUp() override {
        EquipPopupTest::SetUp();
        // The first socket opens at grade 7 and the second at grade 9. The height test picks its
        // grades around these numbers, and the pending texts carry them, as in "str_datachip_lock
        // 7", so a change here changes the expected rows.
        GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET1_CONDITION, 7.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET2_CONDITION, 9.0f);
        GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET2_COST, 20000.0f);
    }
};

// Each socket row adds 97.5 to the frame: 730, 827.5, 925. The paper stays 130 lower than the
// frame, and the sell row sits at 88 less the paper's height, for grade 6 at 88 - 697.5 = -609.5.
TEST_F(EquipPanelLayoutTest, HeightAndSocketRowsFollowTheGrade) {
    const struct {
        int grade;
        float frame;
        float paper;
        bool block;
        float blockY;
        // "" hidden, "usable", or the pending row's text.
        std::string row0;
        std::string row1;
        float sellY;
    } cases[] = {
        {5, 730.0f, 600.0f, false, 0.0f, "", "", -512.0f},
        {6, 827.5f, 697.5f, true, -477.0f, "str_datachip_lock 7", "", -609.5f},
        {8, 925.0f, 795.0f, true, -477.0f, "usable", "str_datachip_lock 9", -707.0f},
    };
    addRecord(1001, 1, 2, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade));
        // The unique id is 50 plus the grade, so the rounds own three different pieces: 55, 56 and
        // 58.
        InfoEquip* piece = own(1001, 50u + static_cast<std::uint32_t>(c.grade), c.grade, R"({"socket1":1})");
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        const EquipPanel& panel = popup().getPanel();
        EXPECT_FLOAT_EQ(panel.frame->getContentSize().height, c.frame);
        EXPECT_FLOAT_EQ(panel.paper->getContentSize().height, c.paper);
        EXPECT_EQ(panel.sockets.block->isVisible(), c.block);
        // The 0 given as blockY for grade 5 is only a filler: the position is compared when the
        // block should show.
        if (c.block) {
            EXPECT_FLOAT_EQ(panel.sockets.block->getPositionY(), c.blockY);
        }
        EXPECT_FLOAT_EQ(panel.sellRow->getPositionY(), c.sellY);
        const std::string rows[] = {c.row0, c.row1};
        for (int i = 0; i < 2; ++i) {
            const EquipSocketRows::Row& row = panel.sockets.rows[static_cast<std::size_t>(i)];
            // The row's own flag is read only where the block is expected, so under a hidden block
            // both rows count as hidden whatever their flags say.
            const bool shown = c.block && row.textBg->isVisible();
            EXPECT_EQ(shown, !rows[i].empty()) << "row " << i;
            if (rows[i].empty()) continue;
            if (rows[i] == "usable") {
                EXPECT_TRUE(row.change->isVisible());
                EXPECT_TRUE(row.iconButton->isEnabled());
            } else {
                EXPECT_EQ(textOf(row.text), rows[i]);
                EXPECT_FALSE(row.change->isVisible());
                EXPECT_FALSE(row.iconButton->isEnabled());
            }
        }
        popup().hidePopup();
    }
}

TEST_F(EquipPanelLayoutTest, TheDetailPanelDrawsNameKindClassesStatsAndOptions) {
    Language::TextTable texts;
    // These keys are their own texts, so the expectations below can name a key and do not depend
    // on real wording.
    for (const char* key : {"common_1286", "common_1703", "common_1235", "common_1006", "common_775",
                            "common_1811", "common_657", "common_341", "common_852", "common_683",
                            "common_850", "common_1005", "common_726"})
        texts[key] = key;
    // The trailing space belongs to the rare name: the kind's text follows it directly, which
    // gives "rare2 common_341".
    texts["common_373"] = "rare2 ";
    // The line break in the name must come out as a space in the panel.
    texts["equip_name"] = "Long\nSword";
    texts["str_equipoption101"] = "option101 %.0f";
    texts["str_equipoption102"] = "option102 %.0f";
    Language::SetTextTable(0, texts);
    InfoEquip* record = addRecord(1001, 1, 2, 1, 100.0f, 20.0f, 0.0f);
    // Option values are fractions drawn as percentages: 0.05 reads "option101 5", and the 0.1
    // added to the piece below reads "option102 10".
    record->setBaseOptionKind(1, 101);
    record->setBaseOptionValue(1, 0.05f);
    addRecord(5001, 5, 13, 1, 0.25f);
    InfoEquip* armour = own(1001, 61, 1);
    armour->setRareLevel(2);
    // The server's added option lands in the slot after the table's own.
    armour->setOption(1, 1, 102, 0.1f);
    InfoEquip* relic = own(5001, 62, 1);
    const std::string classIcon = "i_class_2.png";
    // The class icon is looked for by its frame name, so a frame of that name is registered before
    // a popup opens.
    platform::SpriteFrameCache::getInstance().addSpriteFrame(
        platform::SpriteFrame::create(resources.writePng("sheet/" + classIcon, 20, 20), platform::Rect(0, 0, 20, 20)),
        classIcon);

    // The frame is the bottom's distance plus 130: 652 + 130 = 782 for the armour. The relic has
    // no option lines and keeps the 730 of a panel without socket rows.
    const struct {
        InfoEquip* piece;
        std::string kind;
        bool classesText;
        std::vector<std::string> icons;
        std::vector<std::string> options;
        float frame;
    } cases[] = {
        // Two option lines push the bottom past the least one: |(-430 - 2 * 36) - 150| = 652.
        {armour, "rare2 common_341", false, {"i_class_2.png"}, {"option101 5", "option102 10"}, 782.0f},
        // A relic has no rare name and is worn by every class.
        {relic, "common_852", true, {}, {}, 730.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        popup().showPopup(c.piece, nullptr, EquipPopup::VIEW_FULL, 0);
        const EquipPanel& panel = popup().getPanel();
        EXPECT_EQ(textOf(panel.name), "Long Sword");
        const platform::Color3B rare = GameManager::GetEquipColor(c.piece->getRareLevel());
        EXPECT_EQ(panel.name->getColor(), rare);
        EXPECT_EQ(textOf(panel.kind), c.kind);
        EXPECT_EQ(panel.kind->getColor(), rare);
        EXPECT_EQ(panel.classesText->isVisible(), c.classesText);
        if (c.classesText) EXPECT_EQ(textOf(panel.classesText), "common_657");
        std::vector<std::string> icons;
        // Hidden icon nodes can be in the list too, so only the visible ones are collected, in
        // drawing order.
        for (const platform::Sprite* icon : panel.classIcons)
            if (icon->isVisible()) icons.push_back(icon->getSpriteFrameName());
        EXPECT_EQ(icons, c.icons);
        std::vector<std::string> options;
        for (const ZubNode::ZubLabel* line : panel.optionLines)
            if (line->isVisible()) options.push_back(textOf(line));
        EXPECT_EQ(options, c.options);
        EXPECT_EQ(panel.optionsTitle->isVisible(), !c.options.empty());
        EXPECT_FLOAT_EQ(panel.frame->getContentSize().height, c.frame);
        popup().hidePopup();
    }

    // The loop ended on the relic, so the armour is opened again for the colours, the stats and
    // the sell row.
    popup().showPopup(armour, nullptr, EquipPopup::VIEW_FULL, 0);
    const EquipPanel& panel = popup().getPanel();
    // The table's option is brown, the added one green.
    EXPECT_EQ(panel.optionLines[0]->getColor(), platform::Color3B(187, 114, 61));
    EXPECT_EQ(panel.optionLines[1]->getColor(), platform::Color3B(85, 176, 83));
    // The record was given 20 and 0 for its two lesser stats: a value gets a plus sign, a zero is
    // drawn as a dash.
    EXPECT_EQ(textOf(panel.statValues[0]), "+20");
    EXPECT_EQ(textOf(panel.statValues[1]), "-");
    // The sell row reads right to left: price, gold icon 6 into it, title 6 into the icon.
    const float priceLeft = panel.sellPrice->getPositionX() -
                            panel.sellPrice->getContentSize().width * panel.sellPrice->getScaleX();
    EXPECT_FLOAT_EQ(panel.sellGold->getPositionX(), priceLeft + 6.0f);
    // The position marks the right edge, so the left edge is found by taking off the width, scaled
    // as it is drawn.
    const float goldLeft =
        panel.sellGold->getPositionX() - panel.sellGold->getContentSize().width * panel.sellGold->getScaleX();
    EXPECT_FLOAT_EQ(panel.sellTitle->getPositionX(), goldLeft + 6.0f);
    // The 88 is the one from the height test, here against a bottom moved down to 652 by the two
    // option lines: -564.
    EXPECT_FLOAT_EQ(panel.sellRow->getPositionY(), 88.0f - 652.0f);
    popup().hidePopup();
    // The frame cache is one shared instance, so the icon is taken out again and cannot be found
    // by a later test.
    platform::SpriteFrameCache::getInstance().removeSpriteFrameByName(classIcon);
}

TEST_F(EquipPanelLayoutTest, TheCompactPopupLeavesNoButtonRow) {
    addRecord(1001, 1, 2, 1);
    // Grade 9 meets both socket conditions, 7 and 9, so both rows are open in this popup.
    InfoEquip* piece = own(1001, 90, 9, R"({"socket1":1,"socket2":0})");
    MiniEquipPopup* mini = MiniEquipPopup::create();
    ASSERT_NE(mini, nullptr);
    GameSceneUI::getInstance()->addPopup(mini, false);
    mini->showPopup(piece, nullptr, MiniEquipPopup::VIEW_OWNED);
    // This is 90 less than the 925 that the full popup takes with two socket rows.
    EXPECT_FLOAT_EQ(mini->getPanel().frame->getContentSize().height, 835.0f);
    // Its sockets are pictures: no buttons to press.
    for (const EquipSocketRows::Row& row : mini->getPanel().sockets.rows) {
        EXPECT_EQ(row.iconButton, nullptr);
        EXPECT_EQ(row.change, nullptr);
        EXPECT_TRUE(row.iconSprite->isVisible());
    }
    mini->hidePopup();
}

}  // namespace
