#include "ui/reward/reward_popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/popup_fixture.h"

namespace {

using RewardPopupTest = toolkit_test::PopupTest;

struct ListedReward {
    int type, index, count;
    bool bonus;
    bool operator==(const ListedReward&) const = default;
};

std::vector<ListedReward> listedRewards(const RewardPopup& popup) {
    std::vector<ListedReward> lines;
    for (const StructReward& reward : popup.getRewardList())
        lines.push_back({reward.type, reward.index, reward.count, false});
    for (const StructReward& reward : popup.getBonusList())
        lines.push_back({reward.type, reward.index, reward.count, true});
    return lines;
}

TEST_F(RewardPopupTest, EachListAddsUpByKindAndIndexButPiecesStayApart) {
    RewardPopup* popup = RewardPopup::create();
    ASSERT_NE(popup, nullptr);
    StructReward piece;
    piece.type = reward_kind::kEquipment;
    piece.index = 3101;
    piece.count = 1;
    popup->addReward(1, 1, 500, false);
    popup->addReward(StructReward{}, false);
    popup->addReward(piece, false);
    popup->addReward(3, 1, 2, true);
    popup->addReward(1, 1, 250, true);
    popup->addReward(piece, false);
    popup->addReward(0, 9, 9, false);
    EXPECT_EQ(listedRewards(*popup), (std::vector<ListedReward>{{1, 1, 500, false},
                                                                {5, 3101, 1, false},
                                                                {5, 3101, 1, false},
                                                                {3, 1, 2, true},
                                                                {1, 1, 250, true}}));
}

}  // namespace
