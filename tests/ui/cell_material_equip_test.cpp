/*
 * Drives a crafting material slot that needs three pieces and checks its count text, colours, grey
 * icon, choice lists and clicks. The tests set the cell's public fields, add or remove chosen
 * entries and call redraw, which brings the icon and colours in line with the total. That total
 * joins the chosen equipment, the chosen items and the count of a linked record. Player equipment
 * lives in the shared UserInfo, so a test that adds pieces has to take them away again.
 */
#include "ui/cell_material_equip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/io/file_utils.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/gl_program_state.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_fixture.h"
#include "ui/cells/grade_star.h"

namespace {

// The count is drawn in the first colour while the total is below the need and in the second once
// it reaches it.
const platform::Color3B kShort(255, 106, 73);
const platform::Color3B kEnough(247, 245, 235);

// A slot needing three of equipment 101 (a grade-4 weapon).
class CellMaterialEquipTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        for (const char* image :
             {"res/ui/craft/craft_material_equip_bg_1.png", "res/ui/craft/craft_material_plus_2.png",
              "res/ui/craft/craft_material_equip_bg_black.png", "res/icon/equip/equip_1.png",
              "res/icon/equip/equip_102.png"}) {
            resources.writePng(image, 80, 80);
        }
        // The real shader source is copied into the test's resources, because iconGrey recognises
        // a grey icon by the program cached under this shader's name.
        auto shader = platform::FileUtils::getInstance().getContents(ZUB_SOURCE_DIR "/assets/shaders/shader_gray.fsh");
        // Must hold before the contents are dereferenced below; a fatal failure in SetUp also
        // keeps the test body from running.
        ASSERT_TRUE(shader);
        resources.write("shaders/shader_gray.fsh", *shader);
        loadEquip(kPiece, 1, 4);
        // The 2 is the slot number, which comes back as the argument of the click callback.
        cell = CellMaterialEquip::create(2);
        ASSERT_NE(cell, nullptr);
        cell->setPosition(300, 300);
        GameScene::getInstance()->addChild(cell, 50);
        // Setting these fields draws nothing by itself; the tests call redraw to see them take
        // effect.
        cell->kind = CellMaterialEquip::kKindEquip;
        cell->indexOrGrade = kPiece;
        cell->needed = 3;
    }

    // Compares the icon's program with the cached one by pointer. An icon without a program state
    // counts as not grey.
    bool iconGrey() const {
        const platform::GLProgramState* state = cell->icon->getGLProgramState();
        return state != nullptr &&
               state->getGLProgram() == platform::GLProgramCache::getInstance().getGLProgram("shader_gray");
    }

    static constexpr int kPiece = 101;
    CellMaterialEquip* cell = nullptr;
};

TEST_F(CellMaterialEquipTest, TheCountReadsTheChosenTotalAgainstTheNeed) {
    StructReward linked;
    linked.count = 1;
    // The cell keeps only a pointer to this local record, so the record has to outlive every use
    // the cell makes of it.
    cell->linked = &linked;
    cell->addSelectEquip(11);
    cell->addSelectEquip(12);
    cell->redraw();
    // One from the linked record and two chosen pieces make 3 of 3.
    EXPECT_EQ(cell->countLabel->getString(), "3/3");
    EXPECT_EQ(cell->countLabel->getColor(), kEnough);
    EXPECT_TRUE(cell->isEnough());
    EXPECT_FALSE(iconGrey());
    EXPECT_EQ(relative(cell->icon->getFileName()), "res/icon/equip/equip_1.png");
    EXPECT_EQ(cell->stars->getGrade(), 4);

    // Without the linked record and with piece 12 removed, only piece 11 is left, so the count
    // falls to 1 of 3.
    cell->linked = nullptr;
    cell->subSelectEquip(12);
    cell->redraw();
    EXPECT_EQ(cell->countLabel->getString(), "1/3");
    EXPECT_EQ(cell->countLabel->getColor(), kShort);
    EXPECT_FALSE(cell->isEnough());
    EXPECT_TRUE(iconGrey());
}

// The linked record's count joins the chosen pieces; a negative one (a bad row) adds nothing
// rather than wrapping the size-typed total round to a huge "enough".
TEST_F(CellMaterialEquipTest, TheLinkedRecordsCountJoinsTheChosenPieces) {
    // A surplus is shown as it is, "5/3" for 3 + 2, while a linked count of -4 adds nothing, so
    // one piece gives "1/3".
    const struct {
        int pieces;
        int linked;
        const char* text;
        bool enough;
    } cases[] = {{2, 1, "3/3", true}, {1, 1, "2/3", false}, {0, 3, "3/3", true},
                 {3, 2, "5/3", true}, {1, -4, "1/3", false}, {0, 0, "0/3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces, linked " + std::to_string(c.linked));
        StructReward linked;
        linked.count = c.linked;
        cell->linked = &linked;
        // The cell is reused, so the pieces chosen in the previous round must go before new ones
        // are added.
        cell->selectEquips.clear();
        for (int piece = 0; piece < c.pieces; ++piece) cell->addSelectEquip(static_cast<std::uint32_t>(11 + piece));
        cell->redraw();
        EXPECT_EQ(cell->countLabel->getString(), c.text);
        EXPECT_EQ(cell->countLabel->getColor(), c.enough ? kEnough : kShort);
        EXPECT_EQ(cell->isEnough(), c.enough);
        EXPECT_EQ(iconGrey(), !c.enough);
        // The linked record ends with this round while the cell lives on, so the pointer is
        // dropped first.
        cell->linked = nullptr;
    }
}

TEST_F(CellMaterialEquipTest, AddingCountsAtOnceButLeavesTheColourForRedraw) {
    cell->redraw();
    EXPECT_EQ(cell->countLabel->getColor(), kShort);
    // Items and equipment count together: two items and one piece reach 3 of 3. The colour still
    // shows a shortage because only redraw updates it.
    cell->addSelectItem(5);
    cell->addSelectItem(6);
    cell->addSelectEquip(7);
    EXPECT_EQ(cell->countLabel->getString(), "3/3");
    EXPECT_EQ(cell->countLabel->getColor(), kShort);
}

TEST_F(CellMaterialEquipTest, RemovingAnAbsentEntryChangesNothing) {
    cell->addSelectEquip(7);
    // The same piece may be chosen twice. Both entries are kept, and a later removal takes out one
    // of them.
    cell->addSelectEquip(7);
    cell->addSelectItem(5);
    cell->subSelectEquip(99);
    cell->subSelectItem(99);
    EXPECT_EQ(cell->selectEquips, (std::vector<std::uint32_t>{7, 7}));
    EXPECT_EQ(cell->selectItems, std::vector<std::int32_t>{5});
    cell->subSelectEquip(7);
    EXPECT_EQ(cell->selectEquips, std::vector<std::uint32_t>{7});
}

TEST_F(CellMaterialEquipTest, SubCoreTakesOnlyAChosenPieceFromThePlayer) {
    UserInfo& user = UserInfo::getInstance();
    user.addEquip({.equipIdx = kPiece, .uniqueId = 501});
    user.addEquip({.equipIdx = kPiece, .uniqueId = 502});
    cell->addSelectEquip(501);
    // The player owns piece 502 but it is not chosen, so it must stay. Piece 501 is both, so it
    // leaves the player and the choice list together.
    cell->subCore(502);
    EXPECT_NE(user.getEquip(502), nullptr);
    cell->subCore(501);
    EXPECT_EQ(user.getEquip(501), nullptr);
    EXPECT_TRUE(cell->selectEquips.empty());
    // UserInfo outlives the test, so the piece that was kept is removed by hand.
    user.subEquip(502);
}

TEST_F(CellMaterialEquipTest, EmptySpecialAndSlotKindsDrawTheirOwnIcon) {
    cell->kind = CellMaterialEquip::kKindEmpty;
    cell->redraw();
    // The alternatives are joined by "or" under a false check, so all three parts have to be
    // hidden.
    EXPECT_FALSE(cell->icon->isVisible() || cell->countPlate->isVisible() || cell->plus->isVisible());

    cell->kind = CellMaterialEquip::kKindSpecialA;
    // For this special kind the field holds a grade and not an equipment index, so 3 becomes three
    // stars.
    cell->indexOrGrade = 3;
    cell->redraw();
    EXPECT_TRUE(cell->icon->isVisible() && cell->countPlate->isVisible() && cell->plus->isVisible());
    EXPECT_EQ(relative(cell->icon->getFileName()), "res/icon/equip/equip_102.png");
    EXPECT_EQ(cell->stars->getGrade(), 3);
    EXPECT_EQ(cell->plus->getNumberOfRunningActions(), 1u);
}

TEST_F(CellMaterialEquipTest, OnlyAFilledSlotWithACallbackClicksAndSounds) {
    std::vector<int> clicks;
    cell->kind = CellMaterialEquip::kKindEmpty;
    cell->callback = [&clicks](int slot) { clicks.push_back(slot); };
    cell->onClick_Btn(nullptr);
    // Checked before the second click, which does request this sound.
    EXPECT_FALSE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_TRUE(clicks.empty());

    cell->kind = CellMaterialEquip::kKindEquip;
    cell->onClick_Btn(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_EQ(clicks, std::vector<int>{2});
}

}  // namespace
