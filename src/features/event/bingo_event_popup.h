#pragma once
#include <array>
#include <string>

#include "event_reward_generated.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"

class CellItem;
class PriceButton;
class TextButton;
namespace platform {
class Node;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// The bingo event's window (event 51): 16 plates, the mission the server rolled for a cell, its
// progress, the three line rewards and the button of the board's state. The server decides every
// state; the window shows the one it last received. The main scene redraws an open window when the
// mission advances elsewhere in the game.
class BingoEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "BingoEventPopup";
    static constexpr int kPlates = 16;
    static constexpr int kLineRows = 3;

    using BingoInfo = GameWeb::Document::Protocol::Definition::proto_bingoGameInfo;
    using QuestInfo = GameWeb::Document::Protocol::Definition::proto_eventQuestInfo;
    using CellList = flatbuffers::Vector<const GameWeb::Document::Protocol::Definition::proto_miniMapInfo*>;
    using QuestList = flatbuffers::Vector<const QuestInfo*>;

    // Autoreleased and named after its kind; null when it cannot be initialised.
    static BingoEventPopup* create();
    void initUI() override;
    // Shown, then the board is read again.
    void showPopup() override;
    // The countdown and the arrow stop with the window.
    void hidePopup() override;
    // The base removal, ending a shuffle still playing.
    void removePopup() override;

    // Reads the board from the server behind the loading indicator, then redraws.
    void sendBingoRead();
    // Redraws the mission, the state's buttons, the arrow and the waiting panel.
    void drawInfo();
    void drawBoard(const CellList* cells);
    void drawBingoQuest(const QuestList* quests);
    void selectInfo(const QuestInfo* quest);
    void shuffleBingo();
    void sendRandomRolling();
    void sendSelectBingo(bool closeAfter);
    void sendRewardBingo(int questIdx);
    // Every named button of the window lands here.
    void onClick_Btn(platform::Node* sender);

    int getSelectedCell() const { return selectedCell; }
    int getLineCount() const { return lineCount; }
    int getRollCount() const { return rollCount; }
    int getSelectedQuestIdx() const { return selectedQuestIdx; }
    bool isLastCell() const { return lastCell; }
    bool isFinished() const { return finished; }
    platform::Node* getDescLayer() const { return descLayer; }
    platform::Node* getMissionLayer() const { return missionLayer; }
    ZubNode::ZubLabel* getMissionLabel() const { return missionLabel; }
    ZubNode::ZubLabel* getGaugeLabel() const { return gaugeLabel; }
    int getGaugePercent() const { return gaugePercent; }
    ZubNode::ZubButtonItem* getMoveButton() const { return moveButton; }
    platform::Node* getClearFlag() const { return clearFlag; }
    TextButton* getStartButton() const { return startButton; }
    TextButton* getFreeReselectButton() const { return freeReselectButton; }
    PriceButton* getPaidReselectButton() const { return paidReselectButton; }
    platform::Node* getWaitPanel() const { return waitPanel; }
    ZubNode::ZubLabel* getWaitLabel() const { return waitLabel; }
    platform::Sprite* getPlate(int index) const;
    platform::Node* getLineRow(int row) const;
    platform::Sprite* getArrow() const { return arrow; }

    const char* getTypeName() const override { return kName; }

protected:
    BingoEventPopup() = default;

private:
    void initLineRows();
    void initPlates();
    void initMission();
    void initBottom();
    void drawWaiting();
    void drawReselect();
    void placeArrow();
    void endShuffle(bool played);
    // A reply's board onto the window; the player state already holds its values.
    void applyBingo(const BingoInfo* bingo);
    static void answered(const platform::RefPtr<BingoEventPopup>& held, const BingoInfo* bingo);

    int selectedCell = 0;
    int lineCount = 0;
    int rollCount = 0;
    int selectedQuestIdx = 0;
    bool selectedQuestRewarded = false;
    bool lastCell = false;
    bool finished = false;
    bool shuffling = false;
    int gaugePercent = 0;
    platform::Node* background = nullptr;
    std::array<platform::Node*, kLineRows> lineRows{};
    std::array<platform::Sprite*, kPlates> plates{};
    platform::Sprite* arrow = nullptr;
    platform::Node* descLayer = nullptr;
    platform::Node* missionLayer = nullptr;
    ZubNode::ZubLabel* missionLabel = nullptr;
    platform::Sprite* gaugeBar = nullptr;
    ZubNode::ZubLabel* gaugeLabel = nullptr;
    CellItem* missionItem = nullptr;
    ZubNode::ZubButtonItem* moveButton = nullptr;
    platform::Node* clearFlag = nullptr;
    platform::Node* bottomBar = nullptr;
    TextButton* startButton = nullptr;
    TextButton* freeReselectButton = nullptr;
    PriceButton* paidReselectButton = nullptr;
    platform::Node* waitPanel = nullptr;
    ZubNode::ZubLabel* waitLabel = nullptr;
};
