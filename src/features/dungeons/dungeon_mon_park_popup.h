#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class DungeonMonParkStageList;
class PriceButton;
class TextButton;

// The creature park's entry window: the strip of its floors with those cleared marked, the chances
// of the three park items on the selected floor, the ranking, the sweep of the last cleared floor
// (free, then for gems) and the entry on the selected floor through the team editor. A new one is
// made for each opening and leaves the HUD when hidden; it shows once the park has been read.
class DungeonMonParkPopup : public PopupBase {
public:
    // The HUD's factory slot, which the entrance and the battle open.
    static constexpr const char* kSlot = "DungeonMonParkPopup";
    // The node name the HUD's list finds it by.
    static constexpr const char* kName = "MonParkPopup";
    static constexpr int kRewardCells = 3;

    static DungeonMonParkPopup* create();
    ~DungeonMonParkPopup() override;

    void initUI() override;
    // Reads the park; the popup shows when the read answers.
    void showPopup() override;
    // Hides and leaves the park when the player is in it.
    void hidePopup() override;
    // The team editor's start hides it with false: the player stays in the park.
    void hidePopup(bool leave);
    void removePopup() override;

    void drawUI(bool bottom, bool list);
    void drawBottomButtons();
    void drawStageList();
    // False: the floor a run starts at; true: the last cleared floor.
    int getFloor(bool cleared) const;
    void createInfoPopup();
    void onClickButton(ZubNode::ZubButtonItem* sender);
    void sendDefenseDungeonClear();
    void recvDefenseDungeonClear(const char* body);

    // The gem price of the next paid sweep.
    static int sweepPrice();

    int getSelectedFloor() const { return selectedFloor; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    ZubNode::ZubLabel* getFloorCaption() const { return floorCaption; }
    platform::LayerColor* getStageContainer() const { return stageContainer; }
    platform::ScrollView* getStageView() const { return stageView; }
    platform::Scale9Sprite* getBackLine() const { return backLine; }
    platform::Scale9Sprite* getFrontLine() const { return frontLine; }
    const platform::RefVector<DungeonMonParkStageList>& getStageCells() const { return stageCells; }
    TextButton* getRankButton() const { return rankButton; }
    TextButton* getClearButton() const { return clearButton; }
    PriceButton* getClearGemButton() const { return clearGemButton; }
    TextButton* getJoinButton() const { return joinButton; }
    const platform::RefVector<CellItem>& getRewardCells() const { return rewardCells; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    platform::LayerColor* getInfoDim() const { return infoDim; }
    platform::Node* getInfoPanel() const { return infoPanel; }
    platform::Node* getInfoFirstPage() const { return infoFirstPage; }
    platform::Node* getInfoSecondPage() const { return infoSecondPage; }
    const platform::RefVector<ZubNode::ZubSpriteButton>& getInfoTabs() const { return infoTabs; }

    const char* getTypeName() const override { return "DungeonMonParkPopup"; }

protected:
    DungeonMonParkPopup() = default;

private:
    // Floors 1 to this are cleared: MonParkClearStage - 1, capped at the floor count.
    int lastCleared() const;
    // The floor a run starts at: MonParkClearStage capped at the floor count, 1 for 0.
    int startFloor() const;
    void onClickStage(platform::Node* sender);
    void leavePark();
    void showInfoPage(int page);

    int selectedFloor = 1;
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* floorCaption = nullptr;
    platform::LayerColor* stageContainer = nullptr;
    platform::ScrollView* stageView = nullptr;
    platform::Scale9Sprite* backLine = nullptr;
    platform::Scale9Sprite* frontLine = nullptr;
    platform::RefVector<DungeonMonParkStageList> stageCells;
    TextButton* rankButton = nullptr;
    TextButton* clearButton = nullptr;
    PriceButton* clearGemButton = nullptr;
    TextButton* joinButton = nullptr;
    platform::LayerColor* infoDim = nullptr;
    platform::Node* infoPanel = nullptr;
    platform::Node* infoSecondPage = nullptr;
    platform::Node* infoFirstPage = nullptr;
    platform::RefVector<ZubNode::ZubSpriteButton> infoTabs;
    platform::RefVector<CellItem> rewardCells;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
};
