#pragma once
#include <array>
#include <memory>

#include "data/shop/info_ruby_pay_back.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;

// The pay-back offer's popup for one pay-back record: before purchase the contents, the offer's
// countdown, the five daily rewards and the price; once bought the received marks, the day that
// can be claimed and the claim button.
class RubyBackPackagePopup : public PopupBase {
public:
    static constexpr const char* kName = "RubyBackPackagePopup";
    static constexpr int kDays = 5;
    static constexpr int kCountdownTag = 4111;

    static RubyBackPackagePopup* create(InfoRubyPayBack* record);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void open();
    void drawTime();
    void drawUI();
    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void onClick_Get(ZubNode::ZubButtonItem* sender);
    void getReward(const char* reply);

    InfoRubyPayBack* getRecord() const { return record.get(); }
    int getClaimDay() const { return claimDay; }
    platform::Scale9Sprite* getTimeBox() const { return timeBox; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    const std::array<CellItem*, kDays>& getContentCells() const { return contentCells; }
    const std::array<platform::LayerColor*, kDays>& getContentMarks() const { return contentMarks; }
    const std::array<CellItem*, kDays>& getDayCells() const { return dayCells; }
    const std::array<platform::LayerColor*, kDays>& getDayMarks() const { return dayMarks; }
    const std::array<ZubNode::ZubLabel*, kDays>& getDayLabels() const { return dayLabels; }
    platform::Sprite* getTodayMark() const { return todayMark; }
    platform::Sprite* getNextMark() const { return nextMark; }
    ZubNode::ZubSpriteButton* getGetButton() const { return getButton; }

    const char* getTypeName() const override { return "RubyBackPackagePopup"; }

protected:
    explicit RubyBackPackagePopup(InfoRubyPayBack* record) : record(record) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);

    void stopCountdown();
    void finishClaim(const char* reply, bool redraw);
    // Puts a mark over a day's cell; a day past the last cell keeps the mark over the last one.
    void placeMark(platform::Sprite* mark, int day) const;

    platform::RefPtr<InfoRubyPayBack> record;
    int claimDay = 0;
    platform::Scale9Sprite* timeBox = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    std::array<CellItem*, kDays> contentCells{};
    std::array<platform::LayerColor*, kDays> contentMarks{};
    platform::Scale9Sprite* dayBoard = nullptr;
    std::array<CellItem*, kDays> dayCells{};
    std::array<platform::LayerColor*, kDays> dayMarks{};
    std::array<ZubNode::ZubLabel*, kDays> dayLabels{};
    platform::Sprite* todayMark = nullptr;
    platform::Sprite* nextMark = nullptr;
    ZubNode::ZubSpriteButton* getButton = nullptr;
    bool countdownRunning = false;
    // Held by the claim completion; cleared when the popup leaves the screen.
    std::shared_ptr<int> claims = std::make_shared<int>(0);
};
