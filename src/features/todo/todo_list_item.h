#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

class CellItem;
class TodoStateData;

// One row of the to-do list: a short form (title, progress or lock text, button) for locked
// contents and contents without a quest, and a quest form (step title, progress, up to six
// rewards, button, a highlight while the reward waits). Its button only hands the press to the
// list, which claims or leads to the content.
class TodoListItem : public platform::Node {
public:
    static constexpr float kWidth = 620.0f;
    static constexpr float kShortHeight = 110.0f;
    static constexpr float kQuestHeight = 202.0f;
    static constexpr int kRewardCells = 6;

    using ClickCallback = std::function<void(ZubNode::ZubButtonItem*)>;

    // The state data stays the list's; null when the node cannot be made.
    static TodoListItem* create(TodoStateData* data, const ClickCallback& callback);
    ~TodoListItem() override;

    void initUI();
    void initForDefault();
    void initForQuest();
    // Chooses the form for the state the list stored and fills it for that tab.
    void redraw(int tab);
    std::string getTodoListButtonMsg() const;
    void onClick_Move(ZubNode::ZubButtonItem* sender);

    virtual TodoStateData* getTodoStateData() const { return stateData; }
    platform::Node* getShownForm() const { return shownForm; }
    platform::Node* getDefaultForm() const { return defaultForm; }
    platform::Node* getQuestForm() const { return questForm; }
    CellItem* getRewardCell(int i) const { return rewardCells.at(static_cast<std::size_t>(i)); }
    platform::ScrollView* getRewardStrip() const { return rewardStrip; }

    const char* getTypeName() const override { return "TodoListItem"; }

protected:
    TodoListItem() = default;

private:
    // The parts both forms share, laid out in `box`; the quest form places them its own way.
    void buildFormParts(platform::Node* box, bool quest);
    void drawRewards(int tab);

    TodoStateData* stateData = nullptr;
    platform::Node* shownForm = nullptr;
    platform::Node* defaultForm = nullptr;
    platform::Node* questForm = nullptr;
    platform::ScrollView* rewardStrip = nullptr;
    std::array<CellItem*, kRewardCells> rewardCells{};
    ClickCallback clickCallback;
};
