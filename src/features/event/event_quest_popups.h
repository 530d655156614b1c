#pragma once
#include <functional>
#include <string>

#include "scene/popup_base.h"

namespace platform {
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// The quest-list events the event list opens: the hero growth diary (event 45) and the newcomer
// quests (46). Each reads its event first and shows itself on a successful reply; their quest
// cells and tabs come with the event quest screens.
class HeroGrowthDiaryPopup : public PopupBase {
public:
    static constexpr const char* kName = "HeroGrowthDiaryPopup";
    static HeroGrowthDiaryPopup* create();
    void initUI() override;
    // Reads the event; the reply shows the screen.
    void showPopup() override;
    // Stops the once-a-second timer and hides.
    void hidePopup() override;
    void recvRead(const char* reply);
    // The remaining time of event 45.
    void timerTick();
    // Rebuilds the cells from the event's quests.
    void drawInfo() { ++infoDraws; }
    // What the piece trade and the integrated shop opened from the diary run when they close: a
    // new diary on the HUD.
    static std::function<void()> reopenClosure();

    ZubNode::ZubLabel* getRemainingTimeLabel() const { return remainingTimeLabel; }
    int getInfoDraws() const { return infoDraws; }
    const char* getTypeName() const override { return kName; }

protected:
    HeroGrowthDiaryPopup() = default;

private:
    ZubNode::ZubLabel* remainingTimeLabel = nullptr;
    int infoDraws = 0;
};

class NewbeeQuestPopup : public PopupBase {
public:
    static constexpr const char* kName = "NewbeeQuestPopup";
    // Every tab number starts at 1; null when it cannot be initialised.
    static NewbeeQuestPopup* create();
    void initUI() override;
    void showPopup() override;
    void recvRead(const char* reply);
    // The downloaded banner; an empty path keeps the packed one.
    void onBannerLoaded(const std::string& path);
    // When the tab's reward entry is not yet received: its reward in a touch toast whose closing
    // opens the next tab.
    void checkTabReward(int tab);
    void onTabRewardClosed();
    void drawTabs() { ++tabDraws; }
    void drawInfo() { ++infoDraws; }

    int getSelectedTab() const { return selectedTab; }
    void setSelectedTab(int tab) { selectedTab = tab; }
    int getHighestOpenTab() const { return highestOpenTab; }
    void setHighestOpenTab(int tab) { highestOpenTab = tab; }
    int getLastTab() const { return lastTab; }
    void setLastTab(int tab) { lastTab = tab; }
    platform::Sprite* getBanner() const { return banner; }
    int getTabDraws() const { return tabDraws; }
    int getInfoDraws() const { return infoDraws; }
    const char* getTypeName() const override { return kName; }

protected:
    NewbeeQuestPopup() = default;

private:
    platform::Sprite* banner = nullptr;
    int selectedTab = 1;
    int highestOpenTab = 1;
    int lastTab = 1;
    int tabDraws = 0;
    int infoDraws = 0;
};
