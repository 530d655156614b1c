#pragma once
#include <vector>

#include "platform/ui/scroll_view_delegate.h"
#include "scene/menu/menu_layer.h"
#include "toolkit/node_forwards.h"

class InfoChapterPassMission;

// One mission row of the chapter pass screen: its reward, its title over the main quest's chapter,
// and either the take button (bright once the main quest is passed) or the taken flag.
class LayerChapterPassMissionCell : public platform::Node {
public:
    static constexpr const char* kTakeReady = "res/ui/common/common_btn_1.png";
    static constexpr const char* kTakeNotReady = "res/ui/common/common_btn_1_off.png";

    static LayerChapterPassMissionCell* create();
    bool init() override;

    void setInfo(InfoChapterPassMission* mission);
    void onClick_Item(ZubNode::ZubButtonItem* sender);
    void onClick_Take(ZubNode::ZubButtonItem* sender);
    // The claim's reply (null: none came).
    void recvReward(const char* reply);
    // Reads the pass again and redraws the HUD's chapter pass screen.
    static void loadChapterPassData();

    // Whether the mission's main quest lies behind the player's.
    static bool isReady(const InfoChapterPassMission& mission);
    static bool isTaken(const InfoChapterPassMission& mission);

    InfoChapterPassMission* getMission() const { return mission; }
    ZubNode::ZubSpriteButton* getRewardButton() const { return rewardButton; }
    platform::Sprite* getRewardIcon() const { return rewardIcon; }
    ZubNode::ZubLabel* getRewardAmount() const { return rewardAmount; }
    ZubNode::ZubLabel* getMissionLabel() const { return missionLabel; }
    ZubNode::ZubSpriteButton* getTakeButton() const { return takeButton; }
    // The picture the take button shows now.
    const char* getTakeImage() const { return takeImage; }
    platform::Sprite* getFlag() const { return flag; }

    const char* getTypeName() const override { return "LayerChapterPassMissionCell"; }

protected:
    LayerChapterPassMissionCell() = default;

private:
    // The "chapter_idx" of the mission's main quest; 0 and a log line when the table lacks it.
    int chapterOf() const;

    InfoChapterPassMission* mission = nullptr;
    ZubNode::ZubSpriteButton* rewardButton = nullptr;
    platform::Sprite* rewardIcon = nullptr;
    ZubNode::ZubLabel* rewardAmount = nullptr;
    ZubNode::ZubLabel* missionLabel = nullptr;
    ZubNode::ZubSpriteButton* takeButton = nullptr;
    const char* takeImage = kTakeReady;
    platform::Sprite* flag = nullptr;
};

// The chapter pass's mission screen: a tab-like layer of the HUD that the chapter pass button
// opens over the field, outside the bottom menu. It lists the missions of the player's pass.
class LayerChapterPassMission : public MenuLayer, public platform::ScrollViewDelegate {
public:
    // The menu type the chapter pass button asks the HUD's layer popups for.
    static constexpr int kMenuType = 7;

    static LayerChapterPassMission* create();
    bool init() override;
    void initUI() override;
    void showMenuLayer() override;
    void hideMenuLayer() override;
    void scrollViewDidScroll(platform::ScrollView*) override {}

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    // The rows of the player's pass; without a pass or its missions the screen hides itself.
    void drawInfo();

    const std::vector<LayerChapterPassMissionCell*>& getCells() const { return cells; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    ZubNode::ZubLabel* getPassTitle() const { return passTitle; }
    ZubNode::ZubLabel* getValueLabel() const { return valueLabel; }
    ZubNode::ZubLabel* getSheetLabel() const { return sheetLabel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return "LayerChapterPassMission"; }

protected:
    LayerChapterPassMission() = default;
    ~LayerChapterPassMission() override;

private:
    platform::Sprite* banner = nullptr;
    ZubNode::ZubLabel* passTitle = nullptr;
    platform::Sprite* ribbon = nullptr;
    ZubNode::ZubLabel* valueLabel = nullptr;
    ZubNode::ZubLabel* bonusLabel = nullptr;
    ZubNode::ZubLabel* sheetCaption = nullptr;
    ZubNode::ZubLabel* sheetLabel = nullptr;
    ZubNode::ZubLabel* sheetUnit = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::ScrollView* scrollView = nullptr;
    // Retained here; the list only grows.
    std::vector<LayerChapterPassMissionCell*> cells;
};
