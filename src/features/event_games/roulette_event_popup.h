#pragma once
#include <functional>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class CellItem;
class PriceButton;

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

namespace platform {
class Node;
class Scale9Sprite;
class SkeletonAnimation;
class Sprite;
}  // namespace platform

// The roulette event (48): a ten-slot wheel that each spin, paid with one ticket, turns until the
// slot of the reward the server drew stops under the pointer. Spins count toward a bonus, come one
// at a time or in a batch chosen in a quantity popup, and may win letters; a full letter row is
// exchanged for the completion reward.
class RouletteEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "RouletteEventPopup";
    static constexpr int kWheelSlots = 10;
    static constexpr int kLights = 9;
    // The wheel's letter slot carries this reward index; the letters are the items after it.
    static constexpr int kLetterSlot = 432;
    static constexpr int kFirstLetter = 433;
    static constexpr int kLastLetter = 458;
    static constexpr int kBatchCap = 100;
    // The result code of a granted read, spin or claim.
    static constexpr int kRouletteDone = 127;

    static RouletteEventPopup* create();

    void initUI() override;
    void showPopup() override;
    // A close while the wheel turns stops its actions, so the finishing step that ends the spin
    // sound never runs: the close ends it.
    void hidePopup() override;
    void removePopup() override;

    void drawInfo();
    void onClick_Spin(ZubNode::ZubButtonItem* sender);
    void sendRouletteReward();
    void sendBonusRouletteReward();
    void rouletteAction(bool fast, int rewardIndex, bool letter, bool complete, bool last);
    void letterAction(bool fast, int letterIndex, bool complete);
    void onClick_ChanceList(ZubNode::ZubButtonItem* sender);

    void onReadReply(const char* reply);
    void onSpinReply(const char* reply);
    void onBonusReply(const char* reply);
    // The end of a run that failed: what the finishing step restores, without its toast.
    void endFailedRun();

    int getSpinCount() const { return spinCount; }
    bool isBonusReceived() const { return bonusReceived; }
    int getRemainingSpins() const { return remainingSpins; }
    bool isSingleSpin() const { return singleSpin; }
    platform::Sprite* getDisc() const { return disc; }
    PriceButton* getSpinButton() const { return spinButton; }
    CellItem* getBonusCell() const { return bonusCell; }
    platform::Sprite* getBonusCheck() const { return bonusCheck; }
    platform::Sprite* getGaugeFill() const { return gaugeFill; }
    ZubNode::ZubLabel* getSpinCountLabel() const { return spinCountLabel; }
    ZubNode::ZubLabel* getGoalLabel() const { return goalLabel; }
    const platform::RefVector<CellItem>& getWheelItems() const { return wheelItems; }
    const platform::RefVector<platform::Sprite>& getLetterSlots() const { return letterSlots; }
    const platform::RefVector<platform::Sprite>& getFlyingLetters() const { return flyingLetters; }
    ZubNode::ZubButtonItem* getChanceButton() const { return chanceButton; }

    const char* getTypeName() const override { return kName; }

protected:
    RouletteEventPopup() = default;

private:
    using Sender = void (*)(std::function<void(const char*)>, const std::function<void()>&);
    // Sends a request under the plain loading cover; a reply that finds the screen gone still grants
    // its rewards.
    void sendCovered(Sender send, void (RouletteEventPopup::*handle)(const char*));
    void initGauge();
    void initWheel();
    void initLetters();
    void initBottom();
    // The ticket's item and how many the player holds.
    static int ticketItem();
    static int tickets();
    // Whether the player holds every letter of the row; a row without letters is complete.
    bool lettersComplete() const;
    // Starts a run of `count` spins.
    void startRun(int count);
    void finishSpin();
    void finishLetter(int letterIndex, bool complete);
    void showBatchRewards(const std::function<void()>& closed);
    void spinSoundOn();
    // Ends the spin sound this screen started, once, whichever of the finish, the close or a late
    // reply comes first.
    void spinSoundOff();

    int spinCount = 0;
    bool bonusReceived = false;
    int remainingSpins = 0;
    bool singleSpin = true;
    bool spinSounding = false;
    platform::RefVector<platform::Sprite> letterSlots;
    platform::RefVector<platform::Sprite> flyingLetters;
    platform::RefVector<CellItem> wheelItems;
    platform::RefVector<platform::SkeletonAnimation> lights;

    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* spinCountLabel = nullptr;
    ZubNode::ZubLabel* goalLabel = nullptr;
    platform::Scale9Sprite* gaugeBg = nullptr;
    platform::Sprite* gaugeFill = nullptr;
    CellItem* bonusCell = nullptr;
    platform::Sprite* bonusCheck = nullptr;
    platform::Sprite* disc = nullptr;
    PriceButton* spinButton = nullptr;
    ZubNode::ZubButtonItem* chanceButton = nullptr;
};

// Announces a completed letter row: the letters, the completion reward and an effect; taps close it
// only once the effect had 3.5 s.
class RouletteEventCompletePopup : public PopupBase {
public:
    static constexpr const char* kName = "RouletteEventCompletePopup";
    static constexpr float kTouchDelay = 3.5f;

    static RouletteEventCompletePopup* create();

    void initUI() override;
    void showPopup() override;
    void drawInfo();

    ZubNode::ZubButtonItem* getCatcher() const { return catcher; }
    CellItem* getRewardCell() const { return rewardCell; }

    const char* getTypeName() const override { return kName; }

protected:
    RouletteEventCompletePopup() = default;

private:
    ZubNode::ZubButtonItem* catcher = nullptr;
    CellItem* rewardCell = nullptr;
    platform::SkeletonAnimation* effect = nullptr;
    platform::RefVector<platform::Sprite> letterIcons;
};
