#pragma once
#include <vector>

#include "platform/scene/node.h"
#include "scene/popup_base.h"

class CellItem;
class TextButton;
struct StructReward;
namespace platform {
class LayerColor;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// One wave of the buff-select track: its stage icon and number, the arrow up to its reward, and
// the check mark once cleared.
class BuffSelectStageList : public platform::Node {
public:
    static constexpr float kWidth = 68.0f;
    static constexpr float kHeight = 250.0f;

    static BuffSelectStageList* create(platform::ScrollView* owner);
    bool init() override;
    void initUI();

    void setRewardItem(const StructReward& reward);
    void setStage(int stage);
    void setNormal();
    // The next wave to play.
    void setClicked();
    void setClear();
    void setAuto();

    virtual platform::Sprite* getRewardItemBg() const { return rewardItemBg; }
    virtual CellItem* getRewardItem() const { return rewardItem; }
    bool isCleared() const { return cleared; }
    int getStage() const { return stage; }
    platform::Sprite* getStageIcon() const { return stageIcon; }
    platform::Sprite* getCheckMark() const { return checkMark; }
    ZubNode::ZubLabel* getNumberLabel() const { return numberLabel; }

    const char* getTypeName() const override { return "BuffSelectStageList"; }

protected:
    BuffSelectStageList() = default;

private:
    bool cleared = false;
    int stage = 0;
    platform::ScrollView* ownerView = nullptr;
    platform::Sprite* stageIcon = nullptr;
    ZubNode::ZubLabel* numberLabel = nullptr;
    platform::Sprite* checkMark = nullptr;
    platform::Sprite* rewardItemBg = nullptr;
    CellItem* rewardItem = nullptr;
};

// The buff-select event's lobby (event 49): the best wave and time, the rest time, the track of
// waves with their rewards and cleared state, and the help, ranking, join and coin shop buttons.
// It reads the event first and shows itself only on the reply.
class BuffSelectEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "BuffSelectEventPopup";
    static constexpr int kLastWave = 10;

    static BuffSelectEventPopup* create();
    // Releases the stage rows.
    ~BuffSelectEventPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override { hidePopup(true); }
    // `leave` also leaves the buff-select dungeon or, outside it, puts an edited team back once.
    void hidePopup(bool leave);
    void removePopup() override;

    virtual int getCurrentWave() const { return currentWave; }
    virtual void setCurrentWave(int wave) { currentWave = wave; }

    void drawUI();
    void drawStageList();
    void onChangeDeck(bool changed) { deckChanged = changed; }

    bool isDeckChanged() const { return deckChanged; }
    const std::vector<BuffSelectStageList*>& getStageRows() const { return stageRows; }
    platform::LayerColor* getTrackContainer() const { return trackContainer; }
    platform::ScrollView* getTrackView() const { return trackView; }
    TextButton* getJoinButton() const { return joinButton; }
    ZubNode::ZubLabel* getBestWaveLabel() const { return bestWaveLabel; }
    ZubNode::ZubLabel* getBestTimeLabel() const { return bestTimeLabel; }
    ZubNode::ZubLabel* getRestTimeLabel() const { return restTimeLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    BuffSelectEventPopup() = default;

private:
    void releaseStageRows();
    void drawRestTime();
    void onClick_Shop();

    ZubNode::ZubLabel* bestWaveLabel = nullptr;
    ZubNode::ZubLabel* bestTimeLabel = nullptr;
    ZubNode::ZubLabel* restTimeLabel = nullptr;
    platform::LayerColor* trackContainer = nullptr;
    platform::ScrollView* trackView = nullptr;
    TextButton* joinButton = nullptr;
    // Each retained.
    std::vector<BuffSelectStageList*> stageRows;
    int currentWave = 0;
    bool deckChanged = false;
};
