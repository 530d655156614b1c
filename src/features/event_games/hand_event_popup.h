#pragma once
#include <array>
#include <string>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CountBox;
class GameButton;
class GaugeNumNode;
class InfoEventHand;

// The hand-game event: rock, paper, scissors against a slot machine, one coin (item 416) a play.
// The server decides every outcome; the window plays the animations each reply calls for and reads
// the state again after each of them. Play-count milestones are claimed by tapping their cells; once
// every one-time milestone is taken the repeating ones take over.
class HandEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "HandEventPopup";
    static constexpr int kHandCoin = 416;
    static constexpr int kSlots = 16;
    static constexpr int kPlaces = 4;
    static constexpr int kLedTag = 1;
    // The hands as the protocol numbers them; 0 lets the server pick.
    static constexpr int kRock = 1;
    static constexpr int kPaper = 2;
    static constexpr int kScissors = 3;

    // What a milestone place shows.
    enum class PlaceState { Hidden, Plain, Claimed, Ready };

    static HandEventPopup* create();

    void initUI() override;
    void showPopup() override;

    virtual bool getHandAnimation() const { return handAnimation; }
    virtual void setHandAnimation(bool playing) { handAnimation = playing; }

    // Clears the animation flag and reads the event state again.
    void drawUI();
    void onReadEventHand(const char* reply);
    // a: the one-time milestones claimed (by mission count); b: the repeating ones (by play count).
    void drawProgress(const std::vector<int>& a, const std::vector<int>& b);
    void onClick_EventHandReady(ZubNode::ZubButtonItem* sender);
    void onClick_EventHandStart(ZubNode::ZubButtonItem* sender);
    void onRecvResultHand(const char* reply);
    void onAnimationComplete(platform::TrackEntry* entry);
    void onAnimationEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void onClick_EventHandAuto(ZubNode::ZubButtonItem* sender);
    void onCallbackAutoCount(int item, int total, int count);
    void startAuto();
    void onClick_PlayRewardCell(CellItem* cell);
    void onRecvReward(const char* reply, int missionType, int missionIndex);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    int getInsertedCoin() const { return insertedCoin; }
    int getPlayCount() const { return playCount; }
    bool isRepeatMode() const { return repeatMode; }
    bool isAutoMode() const { return autoMode; }
    int getAutoRemaining() const { return autoRemaining; }
    const std::vector<int>& getWonSlots() const { return wonSlots; }
    // The bar's fill in places passed (g) and the width of one step (W).
    float getFillPlaces() const { return fillPlaces; }
    float getPlaceStep() const { return placeStep; }
    float getBarWidth() const { return barWidth; }
    platform::Sprite* getFill() const { return fill; }
    PlaceState getPlaceState(int place) const { return placeStates.at(static_cast<std::size_t>(place)); }
    int getThreshold(int place) const { return thresholds.at(static_cast<std::size_t>(place)); }
    GaugeNumNode* getGauge(int place) const { return gauges.at(static_cast<std::size_t>(place)); }
    CellItem* getPlaceCell(int place) const { return placeCells.at(static_cast<std::size_t>(place)); }
    platform::Sprite* getPlaceCheck(int place) const {
        return placeChecks.at(static_cast<std::size_t>(place));
    }
    ZubNode::ZubLabel* getPlayCountLabel() const { return playCountLabel; }
    GameButton* getReadyButton() const { return readyButton; }
    GameButton* getAutoButton() const { return autoButton; }
    ZubNode::ZubSpriteButton* getHandButton(int hand) const;
    platform::SkeletonAnimation* getBody() const { return body; }
    platform::SkeletonAnimation* getLed() const { return led; }
    platform::SkeletonAnimation* getLedButtons() const { return ledButtons; }
    platform::SkeletonAnimation* getCoinSlot() const { return coinSlot; }
    CountBox* getCoinBox() const { return coinBox; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return kName; }

protected:
    HandEventPopup() = default;

private:
    void initMachine(platform::Node* frame);
    void initProgress(platform::Node* frame);
    void initBottom(platform::Node* frame);
    platform::SkeletonAnimation* makeSkeleton(platform::Node* parent, const std::string& name);
    void setHandButtonsEnabled(bool enabled);
    void setStartButtonsEnabled(bool enabled);
    // The three machine skeletons loop the state's animations on track 1.
    void playState(const char* bodyName, const char* ledName, const char* buttonsName);
    void playManualResult(int outcome, int machineHand, int slot);
    void finishAuto();
    void showSlotReward(int slot, const char* titleKey);

    bool handAnimation = false;
    int insertedCoin = 0;
    int playCount = 0;
    bool repeatMode = false;
    bool autoMode = false;
    bool stopRequested = false;
    int winCount = 0;
    int loseCount = 0;
    int autoRemaining = 0;
    std::vector<int> wonSlots;
    float fillPlaces = 0.0f;
    float placeStep = 0.0f;
    float barWidth = 0.0f;

    platform::Node* frame = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::SkeletonAnimation* body = nullptr;
    platform::SkeletonAnimation* led = nullptr;
    platform::SkeletonAnimation* ledButtons = nullptr;
    platform::SkeletonAnimation* coinSlot = nullptr;
    std::array<GaugeNumNode*, kPlaces> gauges{};
    std::array<platform::Sprite*, kPlaces> arrows{};
    std::array<CellItem*, kPlaces> placeCells{};
    std::array<platform::Sprite*, kPlaces> placeChecks{};
    std::array<PlaceState, kPlaces> placeStates{};
    std::array<int, kPlaces> thresholds{};
    ZubNode::ZubLabel* playCountLabel = nullptr;
    platform::Sprite* bar = nullptr;
    platform::Sprite* fill = nullptr;
    CountBox* coinBox = nullptr;
    GameButton* autoButton = nullptr;
    GameButton* readyButton = nullptr;
    std::array<ZubNode::ZubSpriteButton*, 3> handButtons{};
};
