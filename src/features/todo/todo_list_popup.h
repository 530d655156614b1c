#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoQuestDaily;
class TextButton;
class TodoListItem;
class TodoStateData;

// The to-do list: the daily, weekly and monthly tasks in three tabs, the gauge of the tab's
// total-reward quest with its three reward steps, one entry per content and a claim-all button.
// Built once by the HUD and kept; every opening reads the daily tab and shows itself only on the
// reply. An entry's button claims its quest or leads to its content (todo_list_popup_shortcuts.cpp).
class TodoListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TodoListPopup";
    static constexpr int kTabs = 3;
    static constexpr int kSteps = 3;
    // The total-reward quest of each tab.
    static constexpr std::array<int, kTabs> kTotalRewardQuests = {1028, 1040, 1050};

    static TodoListPopup* create();
    ~TodoListPopup() override;

    void update(float dt) override;
    void initUI() override;
    // Starts on the daily tab; nothing shows before the read answers.
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    // Reads the current tab's quests; `first` shows the list on the reply, `toTop` scrolls it up.
    void readTodoListDraw(bool first, bool toTop);
    void recvReadTodoListDraw(const char* reply, bool first, bool toTop);
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void initProgress(platform::Node* panel);
    void drawTabs();
    void drawProgress();
    void drawList();
    bool isAvailableReward() const;
    void onClick_AllReward(ZubNode::ZubButtonItem* sender);
    void onClick_TotalReward(CellItem* cell);
    void recvTotalReward(const char* reply);
    void recvFinishDailyQuest(const char* reply);
    void recvFinishWeeklyQuest(const char* reply);
    void recvFinishMonthlyQuest(const char* reply);
    void onClick_Move(ZubNode::ZubButtonItem* sender);
    void recvPubInfo(const char* reply);
    // What a shortcut's destination runs when it closes: the list again, re-read, scroll kept.
    std::function<void()> reopenCallback();

    int getCurrentTab() const { return currentTab; }
    const platform::RefVector<TodoListItem>& getEntries() const { return entries; }
    TodoListItem* getEntry(int todo) const;
    platform::ScrollView* getListView() const { return listView; }
    ZubNode::ZubSpriteButton* getTabButton(int tab) const { return tabButtons.at(static_cast<std::size_t>(tab)); }
    platform::Sprite* getTabAlarm(int tab) const { return tabAlarms.at(static_cast<std::size_t>(tab)); }
    ZubNode::ZubLabel* getHeadingLabel() const { return headingLabel; }
    ZubNode::ZubLabel* getStepLabel(int step) const { return stepLabels.at(static_cast<std::size_t>(step)); }
    CellItem* getStepCell(int step) const { return stepCells.at(static_cast<std::size_t>(step)); }
    // The step node of slot `step` on the gauge background.
    platform::Node* getStepNode(int step) const;
    platform::Scale9Sprite* getGaugeBackground() const { return gaugeBg; }
    platform::Scale9Sprite* getGaugeFill() const { return gaugeFill; }
    TextButton* getAllRewardButton() const { return allRewardButton; }

    const char* getTypeName() const override { return kName; }

protected:
    TodoListPopup() = default;

private:
    // The tab's total-reward record; null when the table lacks it.
    InfoQuestDaily* totalRewardRecord() const;
    // The listed entry of a quest: the first created whose content lock names it.
    TodoListItem* entryOfQuest(int questIdx) const;
    void sendFinish(std::vector<unsigned int> ids, bool single, void (TodoListPopup::*reply)(const char*));
    // The shine under the fill and the glow of each step the count just reached.
    void playClaimEffects();
    void runShortcut(int todo, int state);
    // Entries 1 and 2: the classic or new arena, or the grand arena, and the walk to the nearest town.
    void openArena(int todo);
    void openAwayReward();
    void openAttendance();

    platform::ScrollView* listView = nullptr;
    platform::RefVector<TodoListItem> entries;
    std::vector<std::unique_ptr<TodoStateData>> stateData;
    int currentTab = 0;
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<platform::Sprite*, kTabs> tabAlarms{};
    ZubNode::ZubLabel* headingLabel = nullptr;
    std::array<ZubNode::ZubLabel*, kSteps> stepLabels{};
    std::array<CellItem*, kSteps> stepCells{};
    platform::Node* gaugeRoot = nullptr;
    platform::Scale9Sprite* gaugeBg = nullptr;
    platform::Scale9Sprite* gaugeFill = nullptr;
    TextButton* allRewardButton = nullptr;
};
