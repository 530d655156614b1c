#pragma once
#include <array>

#include "scene/menu/menu_layer.h"

namespace platform {
class LayerColor;
class Node;
class ScrollView;
class SkeletonAnimation;
class Sprite;
class Scale9Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class CellItem;
class InfoMainQuest;

// The mission tab of the HUD's bottom menu (menu 4): the main quest, the town quests, the guild
// quests and the achievements, each behind its content lock, with the tab's red dots. The town,
// guild and achievement lists count their redraws until their rows are built.
class LayerMission : public MenuLayer {
public:
    // The name it carries as a child of the HUD.
    static constexpr const char* kName = "LayerMission";

    enum E_MISSIONMENU : int { MAIN_QUEST = 0, TOWN_QUEST = 1, GUILD_QUEST = 2, ACHIEVEMENT = 3 };
    static constexpr int kTabs = 4;
    static constexpr float kTabBarHeight = 70.0f;
    static constexpr int kBottomPanelHeight = 118;
    static constexpr int kRewardCells = 3;

    static LayerMission* create();
    // The HUD's mission tab, or null.
    static LayerMission* fromHud();

    bool init() override;
    void initUI() override;
    void showMenuLayer() override;
    void hideMenuLayer() override;

    // Opens the tab on a view, without testing its lock.
    void showMissionLayer(int view);
    void showView(int view) override { showMissionLayer(view); }
    void drawTapInfo();
    virtual void setLayerMissionAlarms();
    void onClick_Tap(ZubNode::ZubButtonItem* sender);

    // The main quest view.
    void createMainQuestUI();
    void drawMainQuest();
    void setVisibleArrowAni(bool show);
    void onClick_QuestPos(ZubNode::ZubButtonItem* sender);
    void onClick_Auto(ZubNode::ZubButtonItem* sender);
    void drawTest();
    void onClick_Test(ZubNode::ZubButtonItem* sender);

    virtual void drawAchieveList() { ++achieveListDraws; }
    // keepScroll: the list keeps its scroll position.
    virtual void drawQuestList(bool /*keepScroll*/) { ++questListDraws; }
    // reread: the guild quests are read from the server first, and the list drawn on the reply.
    virtual void drawGuildQuestList(bool reread);

    int getAchieveListDraws() const { return achieveListDraws; }
    int getQuestListDraws() const { return questListDraws; }
    int getAlarmRefreshes() const { return alarmRefreshes; }
    int getGuildQuestListDraws() const { return guildQuestListDraws; }

    int getCurrentTab() const { return currentTab; }
    ZubNode::ZubSpriteButton* getTabButton(int tab) const { return tabButtons[slot(tab)]; }
    ZubNode::ZubLabel* getTabLabel(int tab) const { return tabLabels[slot(tab)]; }
    platform::Sprite* getTabAlarm(int tab) const { return tabAlarms[slot(tab)]; }
    platform::ScrollView* getTabScrollView(int tab) const { return scrollViews[slot(tab)]; }
    platform::Node* getTabContainer(int tab) const { return containers[slot(tab)]; }

    // The main quest view's widgets.
    struct MainQuestNodes {
        platform::Scale9Sprite* panel = nullptr;
        ZubNode::ZubLabel* title = nullptr;
        platform::Sprite* check = nullptr;
        ZubNode::ZubLabel* goal = nullptr;
        ZubNode::ZubLabel* state = nullptr;
        ZubNode::ZubSpriteButton* mapButton = nullptr;
        platform::Sprite* doneLine = nullptr;
        platform::ScrollView* descView = nullptr;
        ZubNode::ZubLabel* desc = nullptr;
        std::array<CellItem*, kRewardCells> rewards{};
        ZubNode::ZubSpriteButton* actionButton = nullptr;
        ZubNode::ZubLabel* actionLabel = nullptr;
        platform::SkeletonAnimation* arrow = nullptr;
        platform::Node* finished = nullptr;
        ZubNode::ZubLabel* finishedLabel = nullptr;
        platform::Node* testPanel = nullptr;
        ZubNode::ZubLabel* testNumber = nullptr;
        std::array<ZubNode::ZubSpriteButton*, 7> testButtons{};
    };
    const MainQuestNodes& getMainQuestNodes() const { return mainQuest; }
    int getTestQuestNumber() const { return testQuestNumber; }

    const char* getTypeName() const override { return "LayerMission"; }

protected:
    LayerMission() = default;

private:
    static std::size_t slot(int tab) { return static_cast<std::size_t>(tab < 0 || tab >= kTabs ? 0 : tab); }
    void buildTabs();
    void refreshLockBlinds();
    // The quest a record lookup of the current index gives, or null past the last.
    static InfoMainQuest* currentMainQuest();
    void drawFinishedQuest();
    void layOutRewards(int shown);

    float guildQuestRowHeight = 326.0f;
    float townQuestRowHeight = 238.0f;
    float achievementRowHeight = 228.0f;
    int testQuestNumber = 1;
    bool testSwitch = false;
    int currentTab = MAIN_QUEST;
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<ZubNode::ZubLabel*, kTabs> tabLabels{};
    std::array<platform::ScrollView*, kTabs> scrollViews{};
    std::array<platform::Sprite*, kTabs> tabAlarms{};
    std::array<platform::Node*, kTabs> containers{};
    MainQuestNodes mainQuest;

    int achieveListDraws = 0;
    int questListDraws = 0;
    int alarmRefreshes = 0;
    int guildQuestListDraws = 0;
};
