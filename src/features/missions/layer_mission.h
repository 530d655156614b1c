#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/menu/menu_layer.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellMission;
class CellMissionGuildQuest;
class CellMissionQuest;
class InfoQuestNormal;
class GaugeEffect;
class InfoMainQuest;
class TextButton;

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
    bool isQuestTestSwitchOn() const override { return testSwitch; }
    void drawTapInfo() override;
    virtual void setLayerMissionAlarms();
    void setLayerAlarms() override { setLayerMissionAlarms(); }
    void onClick_Tap(ZubNode::ZubButtonItem* sender);

    // The main quest view.
    void createMainQuestUI();
    void drawMainQuest();
    void setVisibleArrowAni(bool show);
    void onClick_QuestPos(ZubNode::ZubButtonItem* sender);
    void onClick_Auto(ZubNode::ZubButtonItem* sender);
    void drawTest();
    void onClick_Test(ZubNode::ZubButtonItem* sender);

    // The town quests: done ones first, then today's clears against the daily limit, which a
    // gem payment raises.
    static constexpr int kTownQuestRows = 30;
    void createQuestUI();
    virtual void drawQuestList(bool scrollToTop);
    // Redraws only the row that shows the quest.
    void drawQuestNormal(InfoQuestNormal* quest);
    void drawQuestClearCount();
    void onClick_GoQuestNPC(ZubNode::ZubButtonItem* sender);
    void onClick_QuestCount(ZubNode::ZubButtonItem* sender);
    void recvQuestResetRuby(std::uint32_t price);
    void sendQuestResetCount();
    void recvQuestResetCount(std::int32_t result);

    // The chapter bar over the main quest and the chapter pass corner.
    void createChapterUI();
    void createChapterPassUI();
    void drawChapterProgress();
    void drawChapterPass();
    void onClick_ChapterPass(ZubNode::ZubButtonItem* sender);
    void onClick_ChapterPassReward(ZubNode::ZubButtonItem* sender);
    // Reads the chapter pass, then shows its mission screen.
    static void openChapterPassPopup();
    // A press on a milestone reward cell: final tells the last one from the two in between.
    void onClick_ChapterReward(CellItem* cell, bool final);

    // The achievements.
    void createAchievementUI();
    virtual void drawAchieveList();
    void onClick_AllAchievementReward(ZubNode::ZubButtonItem* sender);

    // The guild quests: read from the server, the list drawn on the reply.
    void createGuildQuestUI();
    virtual void drawGuildQuestList(bool scrollToTop);
    // Reads and draws only while the guild quest view is the current one.
    void redrawGuildQuestList();
    void onClick_GoGuildQuestNPC(ZubNode::ZubButtonItem* sender);

    int getAchieveListDraws() const { return achieveListDraws; }
    int getQuestListDraws() const { return questListDraws; }
    int getAlarmRefreshes() const { return alarmRefreshes; }
    int getGuildQuestListDraws() const { return guildQuestListDraws; }

    int getCurrentTab() const override { return currentTab; }
    ZubNode::ZubSpriteButton* getTabButton(int tab) const { return tabButtons[slot(tab)]; }
    ZubNode::ZubLabel* getTabLabel(int tab) const { return tabLabels[slot(tab)]; }
    platform::Sprite* getTabAlarm(int tab) const { return tabAlarms[slot(tab)]; }
    platform::ScrollView* getTabScrollView(int tab) const { return scrollViews[slot(tab)]; }
    platform::Node* getTabContainer(int tab) const { return containers[slot(tab)]; }

    // The main quest view's widgets.
    struct MainQuestNodes {
        platform::Scale9Sprite* panel = nullptr;
        ZubNode::ZubLabel* title = nullptr;
        // The box stays; only its check mark tells a done quest.
        platform::Sprite* checkBox = nullptr;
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

    static constexpr int kChapterMarkers = 13;
    struct ChapterNodes {
        platform::Node* node = nullptr;
        ZubNode::ZubLabel* title = nullptr;
        platform::Scale9Sprite* gauge = nullptr;
        platform::Scale9Sprite* fill = nullptr;
        platform::Sprite* face = nullptr;
        ZubNode::ZubLabel* faceLabel = nullptr;
        std::array<platform::Node*, kChapterMarkers> markers{};
        CellItem* finalReward = nullptr;
        // Tags 13 and 14.
        std::array<platform::Node*, 2> middle{};
        // The chapter pass corner.
        platform::Node* passCorner = nullptr;
        ZubNode::ZubSpriteButton* ticket = nullptr;
        platform::Sprite* ticketAlarm = nullptr;
        ZubNode::ZubLabel* ticketCaption = nullptr;
        ZubNode::ZubSpriteButton* passReward = nullptr;
        platform::Sprite* passRewardIcon = nullptr;
        platform::Sprite* passRewardLock = nullptr;
    };
    const ChapterNodes& getChapterNodes() const { return chapter; }

    struct AchievementNodes {
        ZubNode::ZubSprite* bar = nullptr;
        platform::Sprite* full = nullptr;
        ZubNode::ZubLabel* percent = nullptr;
        TextButton* claimAll = nullptr;
    };
    const AchievementNodes& getAchievementNodes() const { return achievementNodes; }
    const std::vector<CellMission*>& getAchievementRows() const { return achievementRows; }
    const std::vector<int>& getAchievementExclusions() const { return achievementExclusions; }

    struct GuildQuestNodes {
        ZubNode::ZubLabel* empty = nullptr;
        ZubNode::ZubSpriteButton* goButton = nullptr;
        ZubNode::ZubLabel* dailyCount = nullptr;
    };
    const GuildQuestNodes& getGuildQuestNodes() const { return guildQuestNodes; }
    struct TownQuestNodes {
        ZubNode::ZubLabel* empty = nullptr;
        ZubNode::ZubSpriteButton* goButton = nullptr;
        ZubNode::ZubSprite* gaugeBar = nullptr;
        platform::Sprite* full = nullptr;
        ZubNode::ZubLabel* count = nullptr;
        ZubNode::ZubSpriteButton* resetButton = nullptr;
    };
    const TownQuestNodes& getTownQuestNodes() const { return townQuestNodes; }
    const std::vector<CellMissionQuest*>& getTownQuestRows() const { return townQuestRows; }
    const std::vector<CellMissionGuildQuest*>& getGuildQuestRows() const { return guildQuestRows; }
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
    // The bottom panel with its two shadows that the town, guild and achievement views share.
    platform::Scale9Sprite* addBottomPanel(int view);
    // The bottom panel's captioned gauge at x, with its bar filling from the left.
    platform::Sprite* addBottomGauge(platform::Scale9Sprite* panel, float x, const std::string& caption,
                                     ZubNode::ZubSprite*& bar);
    void fillGuildQuestList(const char* reply, bool scrollToTop);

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
    ChapterNodes chapter;
    AchievementNodes achievementNodes;
    std::vector<CellMission*> achievementRows;
    std::vector<int> achievementExclusions;
    GuildQuestNodes guildQuestNodes;
    TownQuestNodes townQuestNodes;
    std::vector<CellMissionQuest*> townQuestRows;
    std::vector<CellMissionGuildQuest*> guildQuestRows;

    int achieveListDraws = 0;
    int questListDraws = 0;
    int alarmRefreshes = 0;
    int guildQuestListDraws = 0;
};
