#pragma once
#include <vector>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/zub_button_item.h"

class CellItem;
class InfoEventQuest;
class NewbeeQuestCell;
namespace platform {
class Node;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform

// The newcomer quests (event 46): the server's intern quests in tabs that open one after
// another, each tab's completion reward shown once on a pile of the rewards still to come. It
// reads the quests first and shows itself on a successful reply.
class NewbeeQuestPopup : public PopupBase {
public:
    static constexpr const char* kName = "NewbeeQuestPopup";
    static constexpr int kEvent = 46;
    // A row of this category rewards the tab its first target names.
    static constexpr int kTabRewardCategory = 0;
    static constexpr int kTabRewardType = 6;

    // Every tab number starts at 1; null when it cannot be initialised.
    static NewbeeQuestPopup* create();
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void recvRead(const char* reply);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void drawTabs();
    void drawInfo();
    // When every quest of the tab is taken: its completion reward in a touch toast, once, whose
    // closing opens the next tab.
    void checkTabReward(int tab);

    int getSelectedTab() const { return selectedTab; }
    int getOpenTab() const { return openTab; }
    int getTabCount() const { return tabCount; }
    platform::Sprite* getBanner() const { return banner; }
    platform::Sprite* getRewardFrame() const { return rewardFrame; }
    platform::ScrollView* getQuestList() const { return questList; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTabButtons() const { return tabButtons; }
    const platform::RefVector<CellItem>& getTabRewardCells() const { return tabRewardCells; }
    const platform::RefVector<NewbeeQuestCell>& getQuestCells() const { return questCells; }
    const char* getTypeName() const override { return kName; }

protected:
    NewbeeQuestPopup() = default;

private:
    void onTabRewardClosed();

    int selectedTab = 1;
    int openTab = 1;
    int tabCount = 1;
    platform::Scale9Sprite* panel = nullptr;
    platform::Node* upperArea = nullptr;
    platform::Sprite* banner = nullptr;
    platform::Sprite* rewardFrame = nullptr;
    platform::ScrollView* questList = nullptr;
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    platform::RefVector<CellItem> tabRewardCells;
    platform::RefVector<NewbeeQuestCell> questCells;
};
