#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// The mailbox's advert row: a video watched a few times a day sends a reward by mail. It reads
// the mail advert's timer: watches left today, the cool time between watches and the time to the
// daily reset. Ready, cooling and used up each have their own look.
class GiftADSItem : public platform::Node {
public:
    static constexpr int kTimerType = 23;
    static constexpr float kWidth = 688.0f;
    static constexpr float kHeight = 250.0f;

    static GiftADSItem* create();
    bool init() override;
    void initUI();
    // Draws the state of the timer and starts the one-second tick.
    void drawInfo();
    void drawTime();
    void onClick_adsBtn();
    void recvAdsResult(int result);
    void sendADS();
    void stopTimer();

    ZubNode::ZubSpriteButton* getAdsButton() const { return adsButton; }
    ZubNode::ZubLabel* getResetLabel() const { return resetLabel; }
    ZubNode::ZubLabel* getCoolLabel() const { return coolLabel; }
    platform::Scale9Sprite* getTextBg() const { return textBg; }
    platform::Scale9Sprite* getOffTextBg() const { return offTextBg; }
    platform::Scale9Sprite* getCoolBg() const { return coolBg; }
    bool isCooling() const { return cooling; }

    const char* getTypeName() const override { return "GiftADSItem"; }

protected:
    GiftADSItem() = default;

private:
    void showReady();

    platform::Sprite* iconBg = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubLabel* resetLabel = nullptr;
    ZubNode::ZubSpriteButton* adsButton = nullptr;
    platform::Scale9Sprite* textBg = nullptr;
    platform::Scale9Sprite* offTextBg = nullptr;
    platform::Scale9Sprite* coolBg = nullptr;
    ZubNode::ZubLabel* coolLabel = nullptr;
    bool cooling = false;
};
