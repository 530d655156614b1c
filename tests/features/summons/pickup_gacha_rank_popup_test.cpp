// The pick-up rate list: the heroes by the chances the pick-up read left, highest first.
#include <gtest/gtest.h>

#include "features/summons/pickup_gacha_popup.h"
#include "features/summons/pickup_gacha_rank_popup.h"
#include "features/summons/summon_popup_fixture.h"
#include "platform/ui/table_view_cell.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

namespace summon_test {
namespace {

using PickupGachaRankPopupTest = SummonPopupTest;

// Three weights are scripted for three of the sixteen heroes, and the chances follow from them
// through the pick-up popup into the rate list.
TEST_F(PickupGachaRankPopupTest, TheHighestChanceComesFirstWithAFullGaugeAndOneDecimal) {
    // Weights 50 and 12.345 of 62.345 give chances of 50 % and 12.345 % of a hundred.
    const std::vector<int> ids = heroIds();
    // The weights add up to 100000, so a weight divided by 1000 is the chance in percent: 50,
    // 37.655 and 12.345. They are listed out of order, so the sorted rows can't come from the
    // reply's own order.
    answerPickupRead(0, 0, {{static_cast<unsigned>(ids[4]), 12345}, {static_cast<unsigned>(ids[9]), 50000},
                            {static_cast<unsigned>(ids[1]), 37655}});
    // This popup must open before the rate list, because its read is what puts each chance into
    // the hero's temp value.
    openPopup(PickupGachaPopup::create());
    ASSERT_NEAR(user().getCharacter(ids[9])->getTempValue(), 50.0f, 1e-3f);
    ASSERT_NEAR(user().getCharacter(ids[4])->getTempValue(), 12.345f, 1e-3f);

    PickupGachaRankPopup* rates = PickupGachaRankPopup::create();
    GameSceneUI::getInstance()->addPopup(rates, true);
    // No pumping comes before this check: the list has to show at once from the chances already
    // held.
    ASSERT_TRUE(rates->isVisible());
    ASSERT_EQ(rates->getList().size(), ids.size());
    EXPECT_EQ(rates->getList().at(0)->getIdx(), ids[9]);
    const auto percentOf = [rates](int row) {
        return dynamic_cast<ZubNode::ZubLabel*>(rates->getGrid()->cellAtIndex(row)->getChildByTag(102))->getString();
    };
    const auto gaugeOf = [rates](int row) {
        platform::Node* gauge = rates->getGrid()->cellAtIndex(row)->getChildByTag(101);
        return dynamic_cast<ZubNode::ZubSprite*>(gauge->getChildByTag(1))->getPercentage();
    };
    EXPECT_EQ(percentOf(0), "50.0%");
    EXPECT_FLOAT_EQ(gaugeOf(0), 100.0f);
    // Row 1 goes to the hero of 37.655, so 12.345 is third.
    EXPECT_EQ(rates->getList().at(2)->getIdx(), ids[4]);
    EXPECT_EQ(percentOf(2), "12.3%");
    // The gauge is measured against the top chance and not against a hundred: 12.345 / 50 * 100 =
    // 24.69, while the text beside it shows 12.3%.
    EXPECT_NEAR(gaugeOf(2), 24.69f, 1e-3f);
    EXPECT_EQ(rates->getGrid()->cellAtIndex(0)->getChildByTag<CellUnit>(100)->getInfo()->getIdx(), ids[9]);
}

}  // namespace
}  // namespace summon_test
