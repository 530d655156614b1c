#pragma once
#include <string>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The purchase-reward event's popup: the next reward tier above the player's purchases, its first
// reward featured and the other four in a row, and a button to the package shop. It claims
// nothing; it reads the tier again at every draw and every reward press.
class PurchaseRewardEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "PurchaseRewardEventPopup";
    static constexpr const char* kNoShowKey = "purchase_reward_no_show";
    // How the popup was asked for: from the event list (its shop button active), or as the notice
    // the pass and package screens ask for when they open (the HUD never reads for it). Any other
    // value shows the popup with its button inactive, so the type keeps the whole int range.
    enum SHOW_TYPE : int { SHOW_NORMAL = 0, SHOW_NOTICE = 1 };
    // An item reward whose count is its days, not seconds.
    static constexpr int kDayCountItem = 1102;

    static PurchaseRewardEventPopup* create(SHOW_TYPE showType);

    void initUI() override;
    void showPopup() override;
    // Stores today's no-show mark first when the box is ticked.
    void hidePopup() override;
    void removePopup() override;

    // The tier block, its top edge at that height on the panel.
    void drawRewards(float top);
    // A reward box of the row; `unused` is kept for the callers' shape.
    platform::Sprite* createRewardItemSlot(int itemIdx, int unused, int days);
    platform::Sprite* createPlusIcon();
    void createNoShowTodayCheckBox();
    void onClick_Items(ZubNode::ZubButtonItem* sender);
    void onClick_Bottom(ZubNode::ZubButtonItem* sender);
    void onClick_NoShowToday(ZubNode::ZubButtonItem* sender);

    // Days shown for a reward: type 4 only; item 1102 counts days, others seconds.
    static int rewardDays(int type, int index, int count);

    SHOW_TYPE getShowType() const { return showType; }
    bool getNoShowToday() const { return noShowToday; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    ZubNode::ZubSpriteButton* getBottomButton() const { return bottomButton; }
    ZubNode::ZubButtonItem* getNoShowBox() const { return noShowBox; }
    ZubNode::ZubSpriteButton* getFeaturedButton() const { return featuredButton; }
    ZubNode::ZubLabel* getFeaturedName() const { return featuredName; }
    ZubNode::ZubLabel* getFeaturedDesc() const { return featuredDesc; }
    // The row's boxes, rewards 2 to 5 in order.
    const std::vector<platform::Sprite*>& getRowSlots() const { return rowSlots; }
    // The day label of a row box, or null when it has none.
    static ZubNode::ZubLabel* dayLabelOf(const platform::Sprite* slot);

    const char* getTypeName() const override { return "PurchaseRewardEventPopup"; }

protected:
    explicit PurchaseRewardEventPopup(SHOW_TYPE showType) : showType(showType) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

    SHOW_TYPE showType = SHOW_NORMAL;
    bool noShowToday = false;
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubSpriteButton* bottomButton = nullptr;
    ZubNode::ZubButtonItem* noShowBox = nullptr;
    platform::Sprite* noShowTick = nullptr;
    ZubNode::ZubSpriteButton* featuredButton = nullptr;
    ZubNode::ZubLabel* featuredName = nullptr;
    ZubNode::ZubLabel* featuredDesc = nullptr;
    std::vector<platform::Sprite*> rowSlots;
};
