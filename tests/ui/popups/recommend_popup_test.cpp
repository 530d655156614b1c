#include "ui/popups/recommend_popup.h"

#include <gtest/gtest.h>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_recommend.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/zub_label.h"
#include "ui/popups/item_action_fixture.h"

namespace {

using item_action_test::ItemActionTest;

class RecommendPopupTest : public ItemActionTest {
protected:
    static void rows(int type, int count, bool skipSecond = false) {
        for (int rank = 1; rank <= count; ++rank) {
            if (skipSecond && rank == 2) continue;
            auto* row = new InfoCharacterRecommend();
            row->setRank(rank);
            row->setType(type);
            row->setIdx(1, 1010101);
            GameManager::getInstance().characters().recommendList.adopt(row);
        }
    }
    static std::string labelOf(RecommendPopup& popup, const char* name) {
        auto* label = popup.getPaper()->getChildByName<ZubNode::ZubLabel>(name);
        return label ? label->getString() : "missing";
    }
};

TEST_F(RecommendPopupTest, TheIndexChoosesTheSheetAndItsTexts) {
    struct Case {
        int index, type;
        const char* title;
    };
    for (const Case& c : {Case{0, 1, "common_3050"}, Case{30215, 1, "common_3050"}, Case{33001, 2, "common_3054"},
                          Case{33003, 3, "common_3054"}, Case{33010, 3, "common_3054"}, Case{33002, 4, "common_3055"},
                          Case{33004, 5, "common_3055"}, Case{33029, 0, ""}, Case{99999, 0, ""}}) {
        const RecommendPopup::Sheet sheet = RecommendPopup::sheetOf(c.index);
        EXPECT_EQ(sheet.type, c.type) << c.index;
        EXPECT_STREQ(sheet.title, c.title) << c.index;
    }
}

TEST_F(RecommendPopupTest, RowsFollowTheTableUpToFiveAndTheSheetGrowsWithThem) {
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

}  // namespace
