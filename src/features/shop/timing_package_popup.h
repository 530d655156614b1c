#pragma once
#include <array>
#include <memory>
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoNewTimingPackage;
class InfoWeekPackage;
class CellItem;
class TextButton;

// The limited-time offer's popup: the offer's downloaded image, name, badge, time left, the
// rewards of its special limited package and its price, paging through every running offer.
class TimingPackagePopup : public PopupBase {
public:
    static constexpr const char* kName = "TimingPackagePopup";
    static constexpr int kRewardTag = 5000;
    static constexpr int kDotTag = 7000;
    static constexpr int kShownRewards = 5;

    static TimingPackagePopup* create(int packageId, bool isAutoOpen);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void update(float dt) override;

    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void onClick_Left(ZubNode::ZubButtonItem* sender);
    void onClick_Right(ZubNode::ZubButtonItem* sender);
    void reloadCDNFromCursor();
    void drawCdn(const std::string& path, platform::Sprite* target);

    int getPackageId() const { return packageId; }
    bool getIsAutoOpen() const { return isAutoOpen; }
    int getCursor() const { return cursor; }
    InfoNewTimingPackage* getTimingPackage() const { return timingPackage; }
    platform::Node* getContentNode() const { return contentNode; }
    platform::Sprite* getBackImage() const { return backImage; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getRateLabel() const { return rateLabel; }
    TextButton* getPurchaseButton() const { return purchaseButton; }

    const char* getTypeName() const override { return "TimingPackagePopup"; }

protected:
    TimingPackagePopup(int packageId, bool isAutoOpen) : packageId(packageId), isAutoOpen(isAutoOpen) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

    // The offer list's count now, with the cursor brought back into it.
    int clampedCount();
    void drawRewards();
    void drawTexts();
    void loadImage();
    // Ends every completion still out for this popup, and lowers the cover its picture raised.
    void dropCompletions();

    platform::Node* contentNode = nullptr;
    platform::Sprite* backImage = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    InfoNewTimingPackage* timingPackage = nullptr;
    InfoWeekPackage* limitPackage = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    TextButton* purchaseButton = nullptr;
    ZubNode::ZubLabel* rateLabel = nullptr;
    int packageId;
    bool isAutoOpen;
    int cursor = 0;
    // Held by the image completions; a completion whose handle is gone touches nothing.
    std::shared_ptr<int> completions = std::make_shared<int>(0);
    // The loading cover is up for a picture still on its way.
    bool pictureCover = false;
};
