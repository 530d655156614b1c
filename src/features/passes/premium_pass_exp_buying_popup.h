#pragma once
#include <vector>

#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class PriceButton;

// The premium pass's level purchase: the player picks how many levels to complete for gems, sees
// the level reached, the price and every reward the levels make claimable, confirms, and the
// server completes them. The premium pass popup redraws from the reply without a new read.
class PremiumPassExpBuyingPopup : public PopupBase {
public:
    static constexpr const char* kName = "PremiumPassExpBuyingPopup";
    static constexpr int kPassKind = 56;

    static PremiumPassExpBuyingPopup* create();
    void initUI() override;
    // The count starts at 1 on every show.
    void showPopup() override;
    using PopupBase::showPopup;

    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void onClick_MinusBtn(ZubNode::ZubButtonItem* sender);
    void onClick_PlusBtn(ZubNode::ZubButtonItem* sender);
    void onClick_BuyBtn(ZubNode::ZubButtonItem* sender);
    void setPlusLv(int count);
    void sendBuy();
    void recvBuy(const char* reply);

    // One level's price in whole gems.
    static int levelPrice();

    int getCount() const { return count; }
    // The level the purchase reaches; the current level with nothing to buy.
    int getTarget() const;
    ZubNode::ZubLabel* getTargetLabel() const { return targetLabel; }
    PriceButton* getPriceButton() const { return priceButton; }
    ZubNode::ZubSpriteButton* getMinusButton() const { return minusButton; }
    ZubNode::ZubSpriteButton* getPlusButton() const { return plusButton; }
    platform::ScrollView* getRewardView() const { return rewardView; }
    const std::vector<CellItem*>& getCells() const { return cells; }

    const char* getTypeName() const override { return "PremiumPassExpBuyingPopup"; }

protected:
    PremiumPassExpBuyingPopup() = default;
    ~PremiumPassExpBuyingPopup() override;

private:
    platform::RefPtr<PremiumPassExpBuyingPopup> keepAlive();
    void drawRewards(int first);

    platform::ScrollView* rewardView = nullptr;
    std::vector<CellItem*> cells;
    ZubNode::ZubLabel* targetLabel = nullptr;
    ZubNode::ZubSpriteButton* minusButton = nullptr;
    ZubNode::ZubSpriteButton* plusButton = nullptr;
    PriceButton* priceButton = nullptr;
    int count = 0;
};
