#pragma once
#include <vector>

#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class AttendItem;

// The daily attendance calendar: one box per day of the cycle, today's marked. Today's reward is
// taken plainly or after a rewarded video (the server mails it); until it is taken the popup cannot
// be closed. Afterwards it counts down to the next attendance and then reads the state again.
class AttendPopup : public PopupBase {
public:
    static constexpr const char* kName = "AttendPopup";
    // The advert pass: while it has days left the video is skipped.
    static constexpr int kAdvertPass = 4003;

    static AttendPopup* create();
    ~AttendPopup() override;

    void initUI() override;
    void showPopup() override;
    // Refused while today is not taken yet.
    void hidePopup() override;
    void removePopup() override;
    void drawUI();
    // Seconds to the next attendance; 0 offers the take again.
    void setRestTime(unsigned int seconds);
    void restTimeCounting();
    void loadAttendInfo();
    void playCheckingAnimation();

    void onClick_Take();
    void onClick_ADS();
    void onClick_Close();
    // The take's reply, verified (null when it could not be read).
    void recvTakeReward(const char* reply);
    void resultShowADS(int result);

    // A take's reply on the player state, counters and marks, with or without a calendar open:
    // false, and nothing changed, unless the server gave the day.
    static bool applyTake(const char* reply);

    unsigned int getRestTime() const { return restTime; }
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Sprite* getTodayMarker() const { return todayMarker; }
    const std::vector<platform::RefPtr<AttendItem>>& getDayBoxes() const { return dayBoxes; }
    AttendItem* getDayBox(int day) const;
    platform::Node* getTakeArea() const { return takeArea; }
    platform::Node* getDoneArea() const { return doneArea; }
    ZubNode::ZubSpriteButton* getTakeButton() const { return takeButton; }
    ZubNode::ZubSpriteButton* getAdsButton() const { return adsButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubLabel* getCountdownLabel() const { return countdownLabel; }
    bool isCounting() const;

    const char* getTypeName() const override { return "AttendPopup"; }

protected:
    AttendPopup() = default;

private:
    void showTakeArea(bool take);
    void stopCountdown();
    void drawRestTime();

    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* todayMarker = nullptr;
    std::vector<platform::RefPtr<AttendItem>> dayBoxes;
    platform::Node* takeArea = nullptr;
    ZubNode::ZubSpriteButton* takeButton = nullptr;
    ZubNode::ZubSpriteButton* adsButton = nullptr;
    platform::Node* doneArea = nullptr;
    ZubNode::ZubLabel* countdownLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    unsigned int restTime = 0;
};
