/*
 * Fills CellItem cells with rewards, records and empty slots, then reads back the frame picture,
 * icon, count text, stars, sockets and marks they show. The usual path is to put rows and held
 * amounts into the shared GameManager and UserInfo, make a cell of a given kind with addCell, fill
 * it with setReward or setInfo, and look at getParts and the getters. The cell kind matters as
 * much as the content, since the same reward gets another count or frame in a reward, cost or
 * owned cell. Several tests fill one cell repeatedly, because a redraw must also take away what
 * the earlier content left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cells/cell_fixture.h"
#include "ui/cells/grade_star.h"

namespace {

using platform::Color3B;
using platform::Vec2;

class CellItemContentTest : public cell_test::CellTest {};

TEST_F(CellItemContentTest, AnEmptyRewardShowsOnlyTheFramePicture) {
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    // A real item goes in first, so that the empty reward has something to take away. On a fresh
    // cell the checks below could pass without any clearing.
    cell->setReward(3, 501, 4);
    cell->setReward(StructReward{}, true);
    EXPECT_EQ(frameOf(cell), "res/ui/common/common_icon_bg_8.png");
    EXPECT_TRUE(cell->getButton()->isVisible());
    EXPECT_FALSE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
    EXPECT_EQ(cell->getParts().grade, nullptr);
}

// A cost cell shows the amount asked for and uses its colour to tell whether the player can pay: 4
// held of 5 asked gives "5" in the shortage colour, while 5 of 5 is already enough. An owned cell
// ignores the amount asked, so 7 held and 99 asked reads "7". A reward cell does the opposite and
// ignores the 7 held. Large amounts are shortened to one decimal, 1234 to "1.2K" and 1234567 to
// "1.2M".
TEST_F(CellItemContentTest, CountsByKind) {
    loadItem(501);
    UserInfo& user = UserInfo::getInstance();
    const Color3B light(247, 245, 235);
    const Color3B shortOf(255, 106, 73);
    const struct {
        CellItem::E_CELLITEMTYPE kind;
        int held;
        int asked;
        const char* shown;
        Color3B color;
    } cases[] = {
        {CellItem::CELLITEM_COST, 4, 5, "5", shortOf},          {CellItem::CELLITEM_COST, 5, 5, "5", light},
        {CellItem::CELLITEM_COST, 9000, 1234, "1.2K", light},   {CellItem::CELLITEM_OWNED, 7, 99, "7", light},
        {CellItem::CELLITEM_REWARD, 7, 1234567, "1.2M", light},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.held << " " << c.asked);
        user.setItem(501, static_cast<std::uint32_t>(c.held));
        // Each case gets its own cell, so no colour or text can carry over from the case before.
        CellItem* cell = addCell(c.kind);
        cell->setReward(3, 501, c.asked);
        EXPECT_EQ(cell->getCountLabel()->getString(), c.shown);
        // Only cost cells have their colour compared; in the other rows the colour just fills the
        // struct.
        if (c.kind == CellItem::CELLITEM_COST) {
            EXPECT_EQ(cell->getCountLabel()->getColor(), c.color);
        }
        EXPECT_EQ(cell->getIcon()->getFileName().empty(), false);
        // Small pictures drawn at twice their size stay sharp.
        EXPECT_EQ(cell->getIcon()->getTexture()->getTexParameters().magFilter,
                  platform::Texture2D::Filter::NEAREST);
    }
}

TEST_F(CellItemContentTest, AnOwnedCellFollowsWhatThePlayerHoldsAtEachDraw) {
    loadItem(501);
    UserInfo& user = UserInfo::getInstance();
    user.setItem(501, 3);
    CellItem* cell = addCell(CellItem::CELLITEM_OWNED);
    // The 50 passed here is replaced by the 3 held, in the stored count as well as in the label.
    cell->setReward(3, 501, 50);
    EXPECT_EQ(cell->getRewardCount(), 3);
    user.setItem(501, 12);
    // drawCount alone is enough to pick up the new holding; the reward need not be set again.
    cell->drawCount();
    EXPECT_EQ(cell->getCountLabel()->getString(), "12");
    // Currencies too.
    user.setGoods(1, 2500);
    // Reward type 1 looks the amount up among the goods instead of the items, so the 2500 set
    // above reads "2.5K" although only 1 is passed in.
    cell->setReward(1, 1, 1);
    EXPECT_EQ(cell->getCountLabel()->getString(), "2.5K");
}

TEST_F(CellItemContentTest, SealItemsGetTheSealFrameOnlyInRewardCells) {
    CellItem* reward = addCell(CellItem::CELLITEM_REWARD);
    // Item 7005 is the seal here and 501 the plain item that follows it in the same cell.
    reward->setReward(3, 7005, 1500);
    const platform::Sprite* seal = reward->getParts().sealFrame;
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->getParent(), reward);
    EXPECT_EQ(seal->getSpriteFrameName(), "s_ui_1.png");
    EXPECT_FLOAT_EQ(seal->getScale(), 1.75f);
    // The seal frame takes the place of the button: it sits at the same position as a child of the
    // cell, and the button is hidden so that the two do not overlap.
    EXPECT_EQ(seal->getPosition(), reward->getButton()->getPosition());
    EXPECT_FALSE(reward->getButton()->isVisible());
    // A new content takes the frame away and shows the button again.
    reward->setReward(3, 501, 1);
    EXPECT_EQ(reward->getParts().sealFrame, nullptr);
    EXPECT_TRUE(reward->getButton()->isVisible());

    CellItem* owned = addCell(CellItem::CELLITEM_OWNED);
    owned->setReward(3, 7005, 2);
    EXPECT_EQ(owned->getParts().sealFrame, nullptr);
    EXPECT_TRUE(owned->getButton()->isVisible());
    // An owned cell keeps its normal button frame and shows the seal through the icon's sprite
    // frame alone.
    EXPECT_EQ(owned->getIcon()->getSpriteFrameName(), GameManager::GetZazidudiIconPath(7005, 2));
}

TEST_F(CellItemContentTest, AnEquipmentRewardShowsItsOwnCopyWithLevelsAndStars) {
    // The last argument of loadEquip is the grade, here 10, which comes back below in the stars
    // and in the cell's own copy.
    InfoEquip* record = loadEquip(40, 1, 10);
    ASSERT_NE(record, nullptr);
    record->setReinforceLevel(3);
    record->setRareLevel(3);
    // A non-zero unique id is needed on the table's record to prove that the copy does not take it
    // over.
    record->setUniqueId(77);
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    cell->setReward(5, 40, 9);

    // Equipment has no amount to show: the 9 passed in is dropped and the stored count is 0. The
    // count label is used for the reinforce level instead, "+3", and moves to a left-aligned place
    // at (10, 85).
    EXPECT_EQ(cell->getRewardCount(), 0);
    EXPECT_EQ(frameOf(cell), "res/ui/equip/equip_icon_bg_hexagon_3.png");
    const ZubNode::ZubLabel* count = cell->getCountLabel();
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->getString(), "+3");
    EXPECT_EQ(count->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_LEFT);
    EXPECT_EQ(count->getPosition(), Vec2(10, 85));
    EXPECT_FLOAT_EQ(count->getScale(), 1.0f);
    const platform::SkeletonAnimation* effect = cell->getParts().bgSpine;
    ASSERT_NE(effect, nullptr);
    // The background effect plays on track 1, so that is the track to ask; the 10 in the animation
    // name is the grade.
    ASSERT_NE(effect->getCurrent(1), nullptr);
    EXPECT_EQ(effect->getCurrent(1)->getAnimationName(), "equip_10_3");
    const GradeStar* stars = cell->getParts().grade;
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->isVisible());
    EXPECT_FLOAT_EQ(stars->getScale(), 1.0f);
    EXPECT_EQ(stars->getGrade(), 10);

    InfoEquip* shown = cell->getInfoEquip();
    ASSERT_NE(shown, nullptr);
    // A reward cell must not hand out the table's record: it holds a separate object with the same
    // grade, whose unique id is 0 instead of the 77 set above.
    EXPECT_NE(shown, record);
    EXPECT_EQ(shown->getUniqueId(), 0u);
    EXPECT_EQ(shown->getGrade(), 10);

    // Other kinds borrow the table's record.
    CellItem* owned = addCell(CellItem::CELLITEM_OWNED);
    owned->setReward(5, 40, 0);
    // The pointers are equal, so a change to the record is visible through this cell, and the
    // record has to outlive the cell.
    EXPECT_EQ(owned->getInfoEquip(), record);
}

TEST_F(CellItemContentTest, AnEquipmentRewardWithoutARecordDrawsOnlyItsStoredFrame) {
    StructReward piece;
    piece.type = 5;
    // No equipment row is loaded for 999, which leaves the cell only the values stored in the
    // reward itself. The 2 at the end of the frame's name comes from those.
    piece.index = 999;
    piece.grade = 2;
    piece.rareLevel = 2;
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    cell->setReward(piece, true);
    EXPECT_EQ(cell->getRewardType(), 5);
    EXPECT_EQ(frameOf(cell), "res/ui/equip/equip_icon_bg_rectangle_2.png");
    // Stars, socket plates and the level text all need a record. The parts are not even created
    // here, so they are null rather than hidden.
    EXPECT_EQ(cell->getParts().grade, nullptr);
    EXPECT_EQ(cell->getParts().socketPlate[0], nullptr);
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
    EXPECT_EQ(cell->getInfoEquip(), nullptr);
}

// Both settings are inclusive lower limits. With 5 and 8, grade 4 opens no socket, grade 5 opens
// the first and grade 8 opens both.
TEST_F(CellItemContentTest, SocketsOpenByGradeAgainstTheSettings) {
    GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET1_CONDITION, 5.0f);
    GameManager::SetSettingValue(E_SETTING::EQUIP_SOCKET2_CONDITION, 8.0f);
    const struct {
        int grade;
        bool first, second;
    } cases[] = {{4, false, false}, {5, true, false}, {8, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        // Adding the grade to 50 gives each case its own row (54, 55 and 58), so no case reads the
        // record of another.
        loadEquip(50 + c.grade, 1, c.grade);
        CellItem* cell = addCell(CellItem::CELLITEM_OWNED);
        cell->setReward(5, 50 + c.grade, 0);
        const CellItem::Parts& parts = cell->getParts();
        // The plates exist even when both sockets are closed. A closed socket is a hidden plate,
        // not a missing one.
        ASSERT_NE(parts.socketPlate[0], nullptr);
        EXPECT_EQ(parts.socketPlate[0]->isVisible(), c.first);
        EXPECT_EQ(parts.socketPlate[1]->isVisible(), c.second);
        // A socket value of 0 is a closed socket.
        if (c.first) {
            EXPECT_EQ(relative(parts.socketIcon[0]->getFileName()), "res/ui/common/common_icon_lock_1.png");
        }
        // The plates hang on the icon rather than on the cell, so they move and scale with the
        // picture.
        EXPECT_EQ(parts.socketPlate[0]->getParent(), cell->getIcon());
    }
}

// A Zuvuvor shows its small monster picture with its rarity mark in the top-left corner, and the
// outline of its rarity over the picture for rarities 2 and 3 only; a redraw takes the old marks off.
TEST_F(CellItemContentTest, AZuvuvorCarriesItsRarityMarkAndTheOutlineOfTheRareOnes) {
    // The picture sizes decide the numbers checked below. A 30 wide icon under a 60 wide outline
    // gives the outline a scale of 30 / 60 = 0.5 and its centre at (15, 15), and the mark sits 2.5
    // in from the top-left corner, at y = 30 - 2.5 = 27.5.
    resources.writePng("res/icon/monster/m406_s.png", 30, 30);
    for (int rarity = 1; rarity <= 3; ++rarity) {
        resources.writePng("res/icon/monster/monster_m_" + std::to_string(rarity) + ".png", 10, 10);
        resources.writePng("res/icon/monster/monster_outline_" + std::to_string(rarity) + "_s.png", 60, 60);
    }
    auto* zuvuvor = new InfoMonster();
    // The two ids have different jobs: 401 is the index a reward refers to, while 406 names the
    // picture file m406_s.png.
    zuvuvor->setIdx(401);
    zuvuvor->setRid(406);
    zuvuvor->setType(E_CHARACTER_TYPE::MONSTER);
    // The record goes into the table's list, and the test keeps the pointer only to change the
    // rarity between draws.
    GameManager::getInstance().characters().zuvuvorList.adopt(zuvuvor);
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    // One cell goes through all four rows. The last step, from 3 back to 1, is the one that shows
    // an outline being taken off again.
    const struct {
        int rarity;
        bool outlined;
    } cases[] = {{1, false}, {2, true}, {3, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        zuvuvor->setRarity(c.rarity);
        cell->setReward(17, 401, 3);
        platform::Sprite* icon = cell->getIcon();
        EXPECT_EQ(relative(icon->getFileName()), "res/icon/monster/m406_s.png");
        const platform::Sprite* mark = cell->getParts().zuvuvorRarity;
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getParent(), icon);
        EXPECT_EQ(relative(mark->getFileName()), "res/icon/monster/monster_m_" + std::to_string(c.rarity) + ".png");
        EXPECT_EQ(mark->getAnchorPoint(), Vec2::ANCHOR_TOP_LEFT);
        EXPECT_EQ(mark->getPosition(), Vec2(2.5f, 30.0f - 2.5f));
        const platform::Sprite* outline = cell->getParts().zuvuvorOutline;
        // Checks both directions: the outline must exist for rarities 2 and 3 and must be null for
        // rarity 1.
        ASSERT_EQ(outline != nullptr, c.outlined);
        if (outline != nullptr) {
            EXPECT_EQ(outline->getParent(), icon);
            EXPECT_EQ(relative(outline->getFileName()),
                      "res/icon/monster/monster_outline_" + std::to_string(c.rarity) + "_s.png");
            EXPECT_FLOAT_EQ(outline->getScale(), 0.5f) << "scaled to the picture's width";
            EXPECT_EQ(outline->getPosition(), Vec2(15.0f, 15.0f));
        }
        // Counts the icon's children that are the current mark or outline and compares that with
        // all its children. Rarity 1 must leave one child and rarity 2 two; a leftover from an
        // earlier draw would make the total larger. A null outline matches no child.
        int marks = 0;
        for (const platform::Node* child : icon->getChildren()) marks += child == mark || child == outline ? 1 : 0;
        EXPECT_EQ(static_cast<int>(icon->getChildren().size()), marks) << "no mark of an earlier draw stays";
        EXPECT_TRUE(cell->getCountLabel()->isVisible());
        EXPECT_EQ(cell->getCountLabel()->getString(), "3");
    }
}

TEST_F(CellItemContentTest, DrawingAnEmptySlotShowsTheSlotWhateverIsStored) {
    CellItem* cell = addCell(CellItem::CELLITEM_OWNED);
    cell->setReward(3, 501, 3);
    // The argument selects an empty slot picture and overrides the stored item: 13 gives the relic
    // slot and 2 a rectangular equipment slot. The stored reward is not consulted, so its count
    // disappears too.
    cell->drawInfo(13);
    EXPECT_EQ(frameOf(cell), "res/ui/equip/relic_icon_bg_0.png");
    EXPECT_TRUE(cell->getIcon()->isVisible());
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
    cell->drawInfo(2);
    EXPECT_EQ(frameOf(cell), "res/ui/equip/equip_icon_bg_rectangle_1.png");
}

TEST_F(CellItemContentTest, ACostumeStandsStillInItsSkinInsteadOfAnIcon) {
    // Costume 3 belongs to unit 101, and that unit number leads to the skeleton file u101.json
    // written next.
    loadRow("character_costume", loader_test::rowJson(character_rows::costume(3, 101), {}));
    resources.write("res/character/unit/u101.json",
                    R"({"skins": [{"name": "summer"}], "animations": [{"name": "idle", "duration": 1}]})");
    CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
    cell->setReward(7, 3, 1);
    const platform::SkeletonAnimation* figure = cell->getParts().costume;
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->isVisible());
    EXPECT_FALSE(cell->getIcon()->isVisible());
    EXPECT_EQ(figure->getSkinName(), "summer");
    EXPECT_FLOAT_EQ(figure->getScale(), 2.25f);
    EXPECT_EQ(figure->getAnchorPoint(), Vec2(0.5f, 0));
    // The skeleton does offer an "idle" animation, so an empty track 1 means that the cell left it
    // unplayed.
    EXPECT_EQ(figure->getCurrent(1), nullptr);

    // No record: nothing but the frame and the count.
    cell->setReward(7, 4, 1);
    // The figure is hidden and kept for reuse, which is why the pointer can still be followed
    // after the costume is gone.
    EXPECT_FALSE(cell->getParts().costume->isVisible());
}

// The record's kind picks the reward kind. An owned cell counts what the player holds of that
// very hero, pet or Zuvuvor (none held reads 0); the other kinds show the count they are given;
// a summoned unit makes an empty cell.
TEST_F(CellItemContentTest, ACharacterRecordShowsAsItsPiecesByKind) {
    UserInfo& user = UserInfo::getInstance();
    // The lambda is generic so that it returns the concrete record type, which the three holding
    // lists need. It builds both the records the player holds and the ones shown in the cells.
    const auto made = [](auto* record, int id, E_CHARACTER_TYPE type, int pieces) {
        record->setIdx(id);
        record->setType(type);
        record->setPiece(pieces, false);
        return record;
    };
    user.setCharacters({made(new InfoUnit(), 101, E_CHARACTER_TYPE::HERO, 7)});
    user.setPets({made(new InfoPet(), 301, E_CHARACTER_TYPE::PET, 5)});
    user.setZuvuvors({made(new InfoMonster(), 401, E_CHARACTER_TYPE::MONSTER, 4)});
    // The shown records all have 0 pieces, so a 7, 4 or 5 in an owned cell can only come from the
    // holdings set above with the same id. Boss 402 is not among them and reads 0. Monsters and
    // bosses share reward type 17.
    const struct {
        const char* what;
        InfoCharacter* record;
        int rewardType;
        int ownedCount;
    } cases[] = {
        {"hero", made(new InfoUnit(), 101, E_CHARACTER_TYPE::HERO, 0), 2, 7},
        {"monster", made(new InfoMonster(), 401, E_CHARACTER_TYPE::MONSTER, 0), 17, 4},
        {"boss not held", made(new InfoMonster(), 402, E_CHARACTER_TYPE::BOSS, 0), 17, 0},
        {"pet", made(new InfoPet(), 301, E_CHARACTER_TYPE::PET, 0), 6, 5},
        {"summoned unit", made(new InfoUnit(), 501, E_CHARACTER_TYPE::SUMMON, 0), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CellItem* owned = addCell(CellItem::CELLITEM_OWNED);
        // The 99 must be ignored by the owned cell and shown by the reward cell.
        owned->setInfo(c.record, 99);
        EXPECT_EQ(owned->getRewardType(), c.rewardType);
        CellItem* reward = addCell(CellItem::CELLITEM_REWARD);
        reward->setInfo(c.record, 99);
        EXPECT_EQ(reward->getRewardType(), c.rewardType);
        // Type 0 marks the empty cell of a summoned unit. It has neither icon nor count, so there
        // is no index or text to compare.
        if (c.rewardType == 0) {
            EXPECT_FALSE(owned->getIcon()->isVisible());
            EXPECT_FALSE(owned->getCountLabel()->isVisible());
        } else {
            EXPECT_EQ(owned->getRewardIndex(), c.record->getIdx());
            EXPECT_EQ(owned->getCountLabel()->getString(), std::to_string(c.ownedCount));
            EXPECT_EQ(reward->getCountLabel()->getString(), "99");
        }
        // The cells borrow the record.
        owned->removeFromParent();
        reward->removeFromParent();
        // Gives up the test's own hold on the record. Both cells have to be out of the scene
        // before this, since they would otherwise point at a record that may be gone.
        static_cast<platform::Ref*>(c.record)->release();
    }
    // UserInfo is shared by all tests, so the holdings are emptied for the next one.
    user.setCharacters({});
    user.setPets({});
    user.setZuvuvors({});
}

// Random equipment of a grade shows, when it carries none, the highest grade its drop row can
// give; an index without a row reads the last row; the count is never shown.
TEST_F(CellItemContentTest, RandomEquipmentShowsTheHighestGradeItsDropRowCanGive) {
    // The load order matters. Row 4 is loaded last although row 5 has the higher idx, so the case
    // with the missing index 9 shows that the last row is meant by position and not by idx.
    loadRow("equipment_drop", R"({"idx": 5, "eg_per1": 0, "eg_per2": 0, "eg_per3": 0, "eg_per4": 0,
        "eg_per5": 0, "eg_per6": 0})");
    loadRow("equipment_drop", R"({"idx": 3, "eg_per1": 0.5, "eg_per2": 0.3, "eg_per3": 0.2, "eg_per4": 0,
        "eg_per5": 0, "eg_per6": 0})");
    loadRow("equipment_drop", R"({"idx": 4, "eg_per1": 0.9, "eg_per2": 0, "eg_per3": 0, "eg_per4": 0,
        "eg_per5": 0, "eg_per6": 0.1})");
    // Row 3 has its last non-zero chance at eg_per3 and gives 3. Row 4 has nothing between grades
    // 1 and 6 and still gives 6, so a zero must not end the search. Row 5 is all zero and gives 0.
    // Index 9 has no row and reads row 4, giving 6. A stored grade of 5 wins over the 3 of its
    // row.
    const struct {
        int index;
        int storedGrade;
        int shownGrade;
    } cases[] = {{3, 0, 3}, {4, 0, 6}, {5, 0, 0}, {9, 0, 6}, {3, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " stored " << c.storedGrade);
        StructReward random;
        random.type = 11;
        random.index = c.index;
        random.count = 2;
        random.grade = c.storedGrade;
        CellItem* cell = addCell(CellItem::CELLITEM_REWARD);
        cell->setReward(random, true);
        // The grade found is written into the cell's stored reward, so later readers of getReward
        // see the same value as the stars.
        EXPECT_EQ(cell->getReward().grade, c.shownGrade);
        const GradeStar* stars = cell->getParts().grade;
        // The star row is present and visible even for the all-zero row, where it stands at grade
        // 0.
        ASSERT_NE(stars, nullptr);
        EXPECT_TRUE(stars->isVisible());
        EXPECT_EQ(stars->getGrade(), c.shownGrade);
        EXPECT_FALSE(cell->getCountLabel()->isVisible());
    }
}

// A list reuses its cells: what has no record to draw shows an empty icon, never the picture of
// the reward the cell showed before.
TEST_F(CellItemContentTest, ContentWithoutARecordLeavesTheIconEmptyInAReusedCell) {
    const struct {
        const char* what;
        int type;
    } cases[] = {{"Zuvuvor", 17}, {"legend hero", 19}, {"data chip", 20}, {"costume", 7}};
    for (CellItem::E_CELLITEMTYPE kind : {CellItem::CELLITEM_REWARD, CellItem::CELLITEM_OWNED}) {
        CellItem* cell = addCell(kind);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            cell->setReward(3, 501, 2);
            // Makes sure that a picture really is in place before each case; otherwise an empty
            // icon afterwards would prove nothing.
            ASSERT_EQ(relative(cell->getIcon()->getFileName()), "res/icon/item/item_501.png");
            cell->setReward(c.type, 999, 2);
            EXPECT_EQ(cell->getIcon()->getTexture(), nullptr);
            // The size has to go together with the texture, or the icon would keep the extent of
            // the previous picture.
            EXPECT_EQ(cell->getIcon()->getContentSize(), platform::Size::ZERO);
        }
    }
}

TEST_F(CellItemContentTest, DataChipsCountWhatIsHeldOnlyInOwnedCellsAndLockWhileHeld) {
    loadRow("equipment_data_chip",
            R"({"idx": 801, "type_main": 2, "grade": 3, "passive_type": 104, "p_pvp1": 1,
        "effect_icon": 9, "passive_value": 0.05, "resource_idx": "chip_3", "option_change_prob": 0.25})");
    InfoEquipDataChip* chip = GameManager::getInstance().equipment().GetInfoEquipDataChip(801);
    ASSERT_NE(chip, nullptr);
    resources.writePng("res/ui/usim/usim_icon_bg_rectangle_3.png", 40, 40);

    // Not held: no lock to show, and no count outside owned cells.
    for (CellItem::E_CELLITEMTYPE kind : {CellItem::CELLITEM_REWARD, CellItem::CELLITEM_COST}) {
        // A chip that is not held reads "0" in both kinds. The frame picture ends in the chip's
        // grade, 3.
        CellItem* cell = addCell(kind);
        cell->setInfo(chip, 0);
        EXPECT_EQ(cell->getCountLabel()->getString(), "0");
        EXPECT_EQ(frameOf(cell), "res/ui/usim/usim_icon_bg_rectangle_3.png");
        EXPECT_TRUE(cell->getParts().chipEffect->isVisible());
        EXPECT_EQ(cell->getParts().lock, nullptr);
    }

    // What is held of a chip is looked up as an item with the chip's own idx, so an item 801 is
    // needed as well.
    loadItem(801);
    UserInfo::getInstance().setItem(801, 5);
    // The lock is set on the held item, so setItem must have created that entry first.
    UserInfo::getInstance().getItem(801)->setLock(true);
    CellItem* owned = addCell(CellItem::CELLITEM_OWNED);
    owned->setInfo(chip, 2);
    // An owned cell takes the number passed to setInfo off the amount held: 5 - 2 = 3.
    EXPECT_EQ(owned->getCountLabel()->getString(), "3");
    ASSERT_NE(owned->getParts().lock, nullptr);
    EXPECT_TRUE(owned->getParts().lock->isVisible());
    // The lock comes with a blind over the cell, and both are drawn by setInfo without a call to
    // showLock.
    ASSERT_NE(owned->getParts().blind, nullptr);
    EXPECT_TRUE(owned->getParts().blind->isVisible());
}

}  // namespace
