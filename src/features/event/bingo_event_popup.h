#pragma once
#include <string>

#include "scene/popup_base.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// The bingo event's window (event 51): the mission the server rolled for the board, its progress,
// and the button of the board's state. The server decides every state; the window shows the one it
// last read. The main scene redraws an open window when the mission advances elsewhere in the game.
class BingoEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "BingoEventPopup";

    // Autoreleased and named after its kind; null when it cannot be initialised.
    static BingoEventPopup* create();
    void initUI() override;
    // Shown, then the board is read again.
    void showPopup() override;
    // The countdown and the arrow stop with the window.
    void hidePopup() override;

    // Reads the board from the server behind the loading indicator, then redraws.
    void sendBingoRead();
    // Redraws the mission, the state's button and the waiting panel from the records and the
    // player's board state.
    void drawInfo();
    // Every named button of the window lands here.
    void onClick_Btn(platform::Node* sender);

    int getSelectedQuestIdx() const { return selectedQuestIdx; }
    platform::Node* getDescLayer() const { return descLayer; }
    platform::Node* getMissionLayer() const { return missionLayer; }
    ZubNode::ZubLabel* getMissionLabel() const { return missionLabel; }
    ZubNode::ZubLabel* getGaugeLabel() const { return gaugeLabel; }
    int getGaugePercent() const { return gaugePercent; }
    ZubNode::ZubButtonItem* getMoveButton() const { return moveButton; }
    platform::Node* getClearFlag() const { return clearFlag; }
    ZubNode::ZubButtonItem* getStartButton() const { return startButton; }
    platform::Node* getWaitPanel() const { return waitPanel; }
    ZubNode::ZubLabel* getWaitLabel() const { return waitLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    BingoEventPopup() = default;

private:
    void drawWaiting();

    // The mission the last read named; the player's own selection is cleared once it completes,
    // the window keeps showing it as cleared.
    int selectedQuestIdx = 0;
    int gaugePercent = 0;
    platform::Node* descLayer = nullptr;
    platform::Node* missionLayer = nullptr;
    ZubNode::ZubLabel* missionLabel = nullptr;
    ZubNode::ZubLabel* gaugeLabel = nullptr;
    ZubNode::ZubButtonItem* moveButton = nullptr;
    platform::Node* clearFlag = nullptr;
    ZubNode::ZubButtonItem* startButton = nullptr;
    platform::Node* waitPanel = nullptr;
    ZubNode::ZubLabel* waitLabel = nullptr;
};
