#pragma once
#include <array>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GameButton;
class InfoWeekPackage;

// One row of the custom package list: the package's title and bonus badge, its reward slots with
// the player's picks, and its buy button (or the advert button of the advert package).
class CustomPackagePopupCell : public platform::Node {
public:
    static constexpr int kSlots = 10;
    static constexpr int kAdvertTimer = 48;

    struct SlotMarks {
        platform::Sprite* pick = nullptr;
        platform::Sprite* fixed = nullptr;
        platform::Sprite* claimed = nullptr;
    };

    static CustomPackagePopupCell* create(const platform::Size& size);

    void setScrollView(platform::ScrollView* view);
    void setSize(const platform::Size& size);
    void setInfo(InfoWeekPackage* package);
    void drawInfo();
    void update(float dt) override;

    // The presses: a slot, the buy button and the advert button.
    void onClick_Slot(int position);
    void onClick_Buy(ZubNode::ZubButtonItem* sender);
    void onClick_Ads(ZubNode::ZubButtonItem* sender);
    // The advert claim: the timer re-read, the video and its result.
    void sendAdsTimeCheck();
    void recvAdsTimeCheck();
    void callBackUnityAds(int result);
    bool checkAdsResult(int result);

    InfoWeekPackage* getPackage() const { return package; }
    int getTimerType() const { return timerType; }
    const std::array<CellItem*, kSlots>& getSlotCells() const { return slotCells; }
    const std::array<SlotMarks, kSlots>& getSlotMarks() const { return slotMarks; }
    ZubNode::ZubSpriteButton* getBuyButton() const { return buyButton; }
    GameButton* getAdsButton() const { return adsButton; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    platform::Sprite* getBonusBadge() const { return bonusBadge; }
    // Whether a press of the slot cell at that position does anything now.
    bool isSlotPressable(int position) const { return slotPressable[static_cast<std::size_t>(position)]; }

    const char* getTypeName() const override { return "CustomPackagePopupCell"; }

protected:
    CustomPackagePopupCell() = default;

private:
    bool initCell(const platform::Size& size);
    void showClaimed();
    // Opens the reward selection of the package with that slot selected.
    void openSelection(int position);
    // Reports the advert; the list is drawn again (`reread` false) or read again (true).
    void reportAdvert(bool reread);

    InfoWeekPackage* package = nullptr;
    int timerType = 0;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    std::array<CellItem*, kSlots> slotCells{};
    std::array<SlotMarks, kSlots> slotMarks{};
    std::array<bool, kSlots> slotPressable{};
    ZubNode::ZubSpriteButton* buyButton = nullptr;
    GameButton* adsButton = nullptr;
    platform::Sprite* bonusBadge = nullptr;
    float elapsed = 0.0f;
};

using RotationPackagePopupCell = CustomPackagePopupCell;
