#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/scroll_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup_fixture.h"

namespace {

using reward_test::RewardListTest;

std::vector<std::string> shownNames(const RewardPopup& popup) {
    std::vector<std::string> names;
    for (const CellRewardList* row : popup.getRows()) {
        if (row->isVisible()) names.push_back(row->getNameLabel()->getString());
    }
    return names;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

StructReward piece(int index) {
    StructReward reward;
    reward.type = reward_kind::kEquipment;
    reward.index = index;
    reward.count = 1;
    return reward;
}

TEST_F(RewardListTest, SameKindAndIndexMergeIntoOneRowWhilePiecesEachGetOne) {
    loadItem(2001);
    loadEquip(1001, 1, 1);
    popup->addReward(3, 2001, 2, false);
    popup->addReward(0, 7, 7, false);
    popup->addReward(3, 2001, 3, false);
    popup->addReward(piece(1001), false);
    popup->addReward(piece(1001), false);
    showCollected();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_TRUE(soundRequested("sound/ui/item_collect.mp3"));
    const std::vector<std::string> names = shownNames(*popup);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(endsWith(names[0], " x5")) << names[0];
    // A piece's name carries no amount.
    EXPECT_FALSE(endsWith(names[1], " x1")) << names[1];
    EXPECT_EQ(names[1], names[2]);
    EXPECT_FALSE(popup->isRewardList());
}

TEST_F(RewardListTest, AnEmptyCollectShowShowsNothing) {
    popup->addBoxRewardInfo(piece(1001));
    showCollected();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getLocalZOrder(), PopupBase::kHiddenZOrder);
    EXPECT_FALSE(soundRequested("sound/ui/item_collect.mp3"));
    EXPECT_EQ(popup->getBoxInfoList().size(), 1u);
}

TEST_F(RewardListTest, RowsStackFromTheTopAndAreReusedAcrossShows) {
    loadItem(2001);
    const auto fill = [this](int entries) {
        for (int i = 0; i < entries; ++i) popup->addReward(1, i + 1, 10, false);
    };
    fill(3);
    showCollected();
    fill(10);
    showCollected();
    ASSERT_EQ(popup->getRows().size(), 10u);
    fill(2);
    showCollected();
    const platform::ScrollView* view = popup->getScrollView();
    const float height = view->getContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 240.0f);
    EXPECT_EQ(view->getContentOffset(), view->getMinContainerOffset());
    for (std::size_t k = 0; k < popup->getRows().size(); ++k) {
        const CellRewardList* row = popup->getRows().at(k);
        EXPECT_EQ(row->isVisible(), k < 2) << k;
        EXPECT_FLOAT_EQ(row->getPositionX(), view->getContentSize().width / 2) << k;
        EXPECT_FLOAT_EQ(row->getPositionY(), height - 60.0f - 120.0f * static_cast<float>(k)) << k;
    }
}

TEST_F(RewardListTest, BoxContentsShowTheirChanceAndLeaveTheMainListWaiting) {
    loadItem(2001);
    popup->addReward(3, 2001, 4, false);
    const struct {
        int type;
        float percent;
        bool chipFlag;
        const char* shown;
    } cases[] = {
        {3, 12.5f, false, "12.5%"},
        {reward_kind::kDataChip, 0.5f, false, "0.50%"},
        {reward_kind::kDataChip, 0.5f, true, "0.5%"},
        {3, 0.0f, false, ""},
    };
    for (const auto& c : cases) {
        StructReward entry;
        entry.type = c.type;
        entry.index = 2001;
        entry.count = 1;
        entry.percent = c.percent;
        entry.isGachaChip = c.chipFlag;
        popup->addBoxRewardInfo(entry);
    }
    popup->showPopup("Box", "", RewardPopup::TYPE_BOX_INFO, platform::Color3B(1, 2, 3));
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(soundRequested("sound/ui/item_collect.mp3"));
    EXPECT_TRUE(popup->getBoxInfoList().empty());
    EXPECT_TRUE(popup->isRewardList());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const CellRewardList* row = popup->getRows().at(i);
        EXPECT_TRUE(row->getPercentLabel()->isVisible()) << i;
        EXPECT_EQ(row->getPercentLabel()->getString(), cases[i].shown) << i;
    }
    // A chip the list does not name keeps only its frame.
    EXPECT_FALSE(popup->getRows().at(1)->getCell()->getButton()->isEnabled());
    EXPECT_TRUE(popup->getRows().at(2)->getCell()->getButton()->isEnabled());

    popup->hidePopup();
    showCollected();
    ASSERT_TRUE(popup->isVisible());
    const std::vector<std::string> names = shownNames(*popup);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(endsWith(names[0], " x4")) << names[0];
    EXPECT_FALSE(popup->getRows().at(0)->getPercentLabel()->isVisible());
}

TEST_F(RewardListTest, FixedIconKindsAndHeroesDrawTheirOwnWay) {
    const struct {
        int type;
        const char* nameEnd;
    } cases[] = {{11, ""}, {12, ""}, {reward_kind::kHeroPiece, " COMMON_1518 x2"}};
    for (const auto& c : cases) popup->addReward(c.type, 5, 2, false);
    showCollected();
    ASSERT_EQ(popup->getRows().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = popup->getRows().at(i)->getNameLabel()->getString();
        if (*cases[i].nameEnd == '\0') {
            EXPECT_EQ(name, "") << i;
            EXPECT_FALSE(popup->getRows().at(i)->getCell()->getIcon()->isVisible()) << i;
        } else {
            EXPECT_TRUE(endsWith(name, cases[i].nameEnd)) << name;
        }
    }
}

TEST_F(RewardListTest, TheCloseCallbackRunsOnceAtTheHideThatFollowsOrAtOnceWhenNoneFollows) {
    // Hidden with nothing to show: no hide is coming for this show.
    int emptyRuns = 0;
    popup->showPopup("Nothing", [&emptyRuns] { ++emptyRuns; });
    EXPECT_EQ(emptyRuns, 1);
    EXPECT_FALSE(popup->isVisible());

    int runs = 0;
    popup->addReward(1, 1, 10, false);
    popup->showPopup("Some", [&runs] { ++runs; });
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getTextColor(), platform::Color3B(94, 72, 50));
    EXPECT_EQ(runs, 0);
    // Shown, its list already drawn: a new callback replaces the stored one and waits for this hide.
    int laterRuns = 0;
    popup->showPopup("Again", [&laterRuns] { ++laterRuns; });
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(laterRuns, 0);
    tapNode(popup->getCloseButton());
    EXPECT_FALSE(popup->isVisible());
    popup->hidePopup();
    EXPECT_EQ(laterRuns, 1);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(emptyRuns, 1);
}

TEST_F(RewardListTest, ConfirmHidesAndResetsTheTypeWhileTheTowerTypeHasItsOwnButton) {
    popup->addReward(1, 1, 10, false);
    popup->showPopup("Tower", "", RewardPopup::TYPE_TOWER, platform::Color3B(1, 2, 3));
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getPopupType(), RewardPopup::TYPE_TOWER);
    EXPECT_FALSE(popup->getConfirmButton()->isVisible());
    ASSERT_TRUE(popup->getTowerButton()->isVisible());
    tapNode(popup->getTowerButton());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getPopupType(), RewardPopup::TYPE_COLLECT);

    popup->addReward(1, 1, 10, false);
    showCollected();
    ASSERT_TRUE(popup->getConfirmButton()->isVisible());
    EXPECT_FALSE(popup->getTowerButton()->isVisible());
    EXPECT_EQ(popup->getConfirmButton()->label->getString(), "COMMON_1733");
    tapNode(popup->getConfirmButton());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getPopupType(), RewardPopup::TYPE_COLLECT);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
}

}  // namespace
