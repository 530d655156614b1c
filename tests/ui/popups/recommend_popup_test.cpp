/*
 * Covers the popup that lists recommended line-ups. An index is mapped by sheetOf to a sheet type
 * and title, and rows of that type are taken from the shared recommendation table by rank. The
 * tests fill that table and the image sources first, then open the popup through the HUD and read
 * the named nodes on its paper. Sheets of type 1 are checked with hero icons, and type 3 with
 * equipment cells.
 */
#include "ui/popups/recommend_popup.h"

#include <gtest/gtest.h>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_recommend.h"
#include "data/records/info_equip.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "ui/cell_item.h"
#include "toolkit/zub_label.h"
#include "ui/popups/item_action_fixture.h"

namespace {

using item_action_test::ItemActionTest;

// Adds recommendation rows and sprite frames to the item action fixture. Rows go into the shared
// character tables, and frames into the global cache.
class RecommendPopupTest : public ItemActionTest {
protected:
    static void rows(int type, int count, bool skipSecond = false) {
        for (int rank = 1; rank <= count; ++rank) {
            // Leaves a hole at rank 2: with a count of 3, only ranks 1 and 3 exist.
            if (skipSecond && rank == 2) continue;
            auto* row = new InfoCharacterRecommend();
            row->setRank(rank);
            row->setType(type);
            row->setIdx(1, 1010101);
            // The list takes over the row here; nothing in the test deletes it.
            GameManager::getInstance().characters().recommendList.adopt(row);
        }
    }
    // A recommendation row of a rank whose five indexes are given.
    static void row(int type, int rank, std::initializer_list<int> shown) {
        auto* record = new InfoCharacterRecommend();
        record->setRank(rank);
        record->setType(type);
        // Table columns count from 1 while the drawn entries count from 0, so the third value
        // given goes to column 3 and appears as ENTRY_2.
        int n = 1;
        for (const int index : shown) record->setIdx(n++, index);
        GameManager::getInstance().characters().recommendList.adopt(record);
    }
    void addFrame(const std::string& name) {
        // The file sits under a sheet folder, but the frame is registered under the bare name,
        // which is the name the popup's sprites are compared with.
        const std::string file = resources.writePng("sheet/" + name, 20, 20);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create(file, platform::Rect(0, 0, 20, 20)), name);
    }
    void TearDown() override {
        // The cache is global, so frames left in it would be visible to later tests.
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        ItemActionTest::TearDown();
    }
    static std::string labelOf(RecommendPopup& popup, const char* name) {
        auto* label = popup.getPaper()->getChildByName<ZubNode::ZubLabel>(name);
        // A missing label must differ from an empty one, because an unknown index is expected to
        // have both labels present with empty text.
        return label ? label->getString() : "missing";
    }
};

TEST_F(RecommendPopupTest, TheIndexChoosesTheSheetAndItsTexts) {
    struct Case {
        int index, type;
        const char* title;
    };
    // Indexes that share a type share a sheet: 0 and 30215 give type 1, 33003 and 33010 give type
    // 3. Types 2 and 3 have one title, 4 and 5 another. An index with no sheet gives type 0 and an
    // empty title, not a null one.
    for (const Case& c : {Case{0, 1, "common_3050"}, Case{30215, 1, "common_3050"}, Case{33001, 2, "common_3054"},
                          Case{33003, 3, "common_3054"}, Case{33010, 3, "common_3054"}, Case{33002, 4, "common_3055"},
                          Case{33004, 5, "common_3055"}, Case{33029, 0, ""}, Case{99999, 0, ""}}) {
        const RecommendPopup::Sheet sheet = RecommendPopup::sheetOf(c.index);
        EXPECT_EQ(sheet.type, c.type) << c.index;
        EXPECT_STREQ(sheet.title, c.title) << c.index;
    }
}

TEST_F(RecommendPopupTest, RowsFollowTheTableUpToFiveAndTheSheetGrowsWithThem) {
    // Seven rows for type 3 test the cap of five, and the hole at rank 2 of type 4 tests that
    // drawing stops at the first missing rank: rank 3 exists, but only one row is drawn.
    rows(3, 7);
    rows(4, 3, true);
    openScene();
    struct Case {
        int index;
        float height;
        int drawn;
        const char* title;
        const char* subtitle;
    };
    // Index 33010 reads type 3, 33002 reads type 4, and 99999 has no sheet yet still opens, as a
    // bare paper 220 high.
    for (const Case& c : {Case{33010, 920.0f, 5, "common_3054", "common_3056"},
                          Case{33002, 420.0f, 1, "common_3055", "common_3056"}, Case{99999, 220.0f, 0, "", ""}}) {
        SCOPED_TRACE(c.index);
        RecommendPopup* popup = RecommendPopup::create(c.index);
        ASSERT_NE(popup, nullptr);
        GameSceneUI::getInstance()->addPopup(popup, true);
        EXPECT_EQ(popup->getPaper()->getContentSize().width, 698.0f);
        EXPECT_EQ(popup->getPaper()->getContentSize().height, c.height);
        EXPECT_EQ(popup->getRowCount(), c.drawn);
        EXPECT_EQ(labelOf(*popup, "TITLE"), c.title);
        EXPECT_EQ(labelOf(*popup, "SUBTITLE"), c.subtitle);
        popup->hidePopup();
    }
}

TEST_F(RecommendPopupTest, EachRowShowsItsMarkAndKeepsEveryEntryInItsOwnColumn) {
    constexpr int kHeroA = 1010101;
    constexpr int kHeroB = 1020101;
    constexpr int kPiece = 2101;
    for (const char* medal : {"res/icon/arena/medal_101.png", "res/icon/arena/medal_102.png",
                              "res/icon/arena/medal_103.png"})
        resources.writePng(medal, 40, 40);
    // Hero icons are looked up as sprite frames, so the path returned by the manager serves as a
    // frame name here.
    for (const int hero : {kHeroA, kHeroB}) addFrame(GameManager::GetCharacterSmallIconPath(hero, ""));
    for (int cls = 1; cls <= 4; ++cls) addFrame("i_class_" + std::to_string(cls) + ".png");
    // The equipment cell refers to this record by index, so it is put in the table before any
    // popup is opened.
    auto* piece = new InfoEquip();
    piece->setIndex(kPiece);
    piece->setGrade(1);
    tables().equipList.adopt(piece);
    for (int rank = 1; rank <= 4; ++rank) {
        // A zero means an empty place. The zeros lie between and around the real entries to show
        // that later ones do not slide left.
        row(1, rank, {kHeroA, 0, kHeroB, 0, 0});
        row(3, rank, {0, kPiece, 0, 0, 0});
    }
    openScene();
    const float rowWidth = 698.0f - 80.0f;
    // There are medals for three ranks only, so the fourth row repeats the third.
    const char* medals[] = {"medal_101", "medal_102", "medal_103", "medal_103"};

    RecommendPopup* heroes = RecommendPopup::create(0);
    ASSERT_NE(heroes, nullptr);
    GameSceneUI::getInstance()->addPopup(heroes, true);
    const platform::Node* topLine = heroes->getPaper()->getChildByName("TOPLINE");
    ASSERT_NE(topLine, nullptr);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const platform::Node* line = heroes->getPaper()->getChildByName("ROW_" + std::to_string(k));
        ASSERT_NE(line, nullptr);
        // The first row lies 61 below the lower edge of the top line and each further row 100
        // lower, so the fourth is at 61 + 300 = 361 below it.
        EXPECT_FLOAT_EQ(line->getPositionY(), topLine->getBoundingBox().getMinY() - 61.0f - 100.0f * k);
        const auto* mark = line->getChildByName<platform::Sprite>("MARK");
        ASSERT_NE(mark, nullptr);
        // The medal is loaded from a file, so only part of its path is compared; the class marks
        // further down come from sprite frames and are matched by full name.
        EXPECT_NE(mark->getFileName().find(medals[k]), std::string::npos) << mark->getFileName();
        const auto* first = line->getChildByName<platform::Sprite>("ENTRY_0");
        const auto* third = line->getChildByName<platform::Sprite>("ENTRY_2");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(third, nullptr);
        // No placeholder node is made for a zero.
        EXPECT_EQ(line->getChildByName("ENTRY_1"), nullptr);
        EXPECT_EQ(first->getSpriteFrameName(), GameManager::GetCharacterSmallIconPath(kHeroA, ""));
        EXPECT_EQ(third->getSpriteFrameName(), GameManager::GetCharacterSmallIconPath(kHeroB, ""));
        EXPECT_FLOAT_EQ(first->getPositionX(), rowWidth * 0.28f);
        // Columns start at 0.28 of the row width and step by 0.15, so on a row of 618 the third
        // entry is at about 358. Closing the gap would have put it at 0.43, about 266.
        EXPECT_FLOAT_EQ(third->getPositionX(), rowWidth * 0.58f);
    }
    heroes->hidePopup();

    RecommendPopup* equipment = RecommendPopup::create(33010);
    ASSERT_NE(equipment, nullptr);
    GameSceneUI::getInstance()->addPopup(equipment, true);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const platform::Node* line = equipment->getPaper()->getChildByName("ROW_" + std::to_string(k));
        ASSERT_NE(line, nullptr);
        const auto* mark = line->getChildByName<platform::Sprite>("MARK");
        ASSERT_NE(mark, nullptr);
        // On this sheet the row's rank selects a class icon instead of a medal: row 0 is rank 1
        // and shows i_class_1.
        EXPECT_EQ(mark->getSpriteFrameName(), "i_class_" + std::to_string(k + 1) + ".png");
        EXPECT_FLOAT_EQ(mark->getScale(), 1.7f);
        EXPECT_EQ(line->getChildByName("ENTRY_0"), nullptr);
        const auto* cell = line->getChildByName<CellItem>("ENTRY_1");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getRewardType(), reward_kind::kEquipment);
        EXPECT_EQ(cell->getRewardIndex(), kPiece);
        // The only entry is in the second column, 0.28 + 0.15 = 0.43, with the empty first column
        // kept to its left.
        EXPECT_FLOAT_EQ(cell->getPositionX(), rowWidth * 0.43f);
        EXPECT_FLOAT_EQ(cell->getScale(), 0.5f);
        // The count label is made on first need; a piece of one may never make it.
        if (cell->getCountLabel() != nullptr) { EXPECT_FALSE(cell->getCountLabel()->isVisible()); }
    }
    equipment->hidePopup();
}

}  // namespace
