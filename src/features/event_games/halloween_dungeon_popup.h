#pragma once
#include <memory>
#include <string>
#include <vector>

#include "scene/popup_base.h"

class TextButton;

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

namespace platform {
class Action;
class Scale9Sprite;
class Sprite;
}  // namespace platform

// The Halloween dungeon event (event 57): four wave stages fought in the main scene's Halloween
// dungeon, the points they earned and the point rewards they unlock. The read message keeps the
// event's state in the player state; the popup draws it, keeps the chosen stage on the device and
// enters the dungeon through the event's deck popup.
class HalloweenDungeonPopup : public PopupBase {
public:
    static constexpr const char* kName = "HalloweenDungeonPopup";
    static constexpr int kEventType = 57;
    static constexpr int kStages = 4;

    static HalloweenDungeonPopup* create();
    ~HalloweenDungeonPopup() override;

    void initUI() override;
    void showPopup() override;
    // The HUD's own hides (by name, the topmost, every popup as the dungeon starts) are the base's:
    // they neither leave the dungeon nor touch the event list's row.
    using PopupBase::hidePopup;
    // Refreshes the event list's row mark and leaves the Halloween dungeon when asked to and the
    // player stands in it; the close button asks, the hand-over to the reward popup does not.
    virtual void hidePopup(bool leave);

    void recvHalloweenDungeon(const char* reply);
    void drawTime();
    void drawUI();
    void drawStageInfo();
    void selectStage(int stage);
    void onClick_Stage(ZubNode::ZubButtonItem* sender);
    void onClick_Info(ZubNode::ZubButtonItem* sender);
    void onClick_Start(ZubNode::ZubButtonItem* sender);
    void onClick_Reward(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void drawCdn(const std::string& path);
    void onChangeDeck(bool changed);

    // The stored stage when it is one of the four; otherwise stage 1, stored back.
    static int chosenStage();
    // Whether the reward walk finds a reward to claim (the popup's mark) and whether any reward
    // row is open in any order (the event list row's mark).
    static bool rewardMarkShown();
    static bool listMarkShown();

    ZubNode::ZubSpriteButton* getStageButton(int stage) const;
    ZubNode::ZubLabel* getStageScoreLabel(int stage) const;
    platform::Sprite* getHighlight() const { return highlight; }
    platform::Sprite* getBanner() const { return banner; }
    ZubNode::ZubLabel* getEventTimeLabel() const { return eventTimeLabel; }
    ZubNode::ZubLabel* getDungeonTimeLabel() const { return dungeonTimeLabel; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getWaveCountLabel() const { return waveCountLabel; }
    ZubNode::ZubLabel* getPointLabel() const { return pointLabel; }
    ZubNode::ZubLabel* getBestWaveLabel() const { return bestWaveLabel; }
    ZubNode::ZubLabel* getBestScoreLabel() const { return bestScoreLabel; }
    ZubNode::ZubLabel* getTotalLabel() const { return totalLabel; }
    TextButton* getStartButton() const { return startButton; }
    TextButton* getRewardButton() const { return rewardButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    bool isRefreshing() const { return refresh != nullptr; }
    bool getDeckChanged() const { return deckChanged; }

    const char* getTypeName() const override { return kName; }

protected:
    HalloweenDungeonPopup() = default;

private:
    void initBanner(platform::Scale9Sprite* background);
    void initStages(platform::Scale9Sprite* background, float top);
    float initInfoPanel(platform::Scale9Sprite* background, float top, const char* heading,
                        const char* leftTitle, const char* rightTitle, ZubNode::ZubLabel** headingLabel,
                        ZubNode::ZubLabel** left, ZubNode::ZubLabel** right, bool second);
    void initBottom(platform::Scale9Sprite* background);
    void stopRefresh();
    void moveHighlight(int stage);

    // Retained, in stage order.
    std::vector<ZubNode::ZubSpriteButton*> stageButtons;
    std::vector<ZubNode::ZubLabel*> stageScoreLabels;
    platform::Action* refresh = nullptr;
    bool deckChanged = false;
    // Gone with the popup: the shared deck keeps its callback past both closings.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* highlight = nullptr;
    platform::Sprite* banner = nullptr;
    ZubNode::ZubLabel* eventTimeLabel = nullptr;
    ZubNode::ZubLabel* dungeonTimeLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* waveCountLabel = nullptr;
    ZubNode::ZubLabel* pointLabel = nullptr;
    ZubNode::ZubLabel* bestHeadingLabel = nullptr;
    ZubNode::ZubLabel* bestWaveLabel = nullptr;
    ZubNode::ZubLabel* bestScoreLabel = nullptr;
    ZubNode::ZubLabel* totalLabel = nullptr;
    TextButton* startButton = nullptr;
    TextButton* rewardButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
};
