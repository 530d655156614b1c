#pragma once
#include <array>

#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellDungeonLeveLSelect;
class CellItem;
class CellUnit;
class InfoDungeonTowerStage;
class TextButton;

// The tower's one window: the current level's floors as segments of a tower in a scroll view over
// a drifting sky, the chosen floor's bubble with its enemies and rewards, the progress gauge, and
// the level panel over it that chooses a level and claims a finished level's daily reward. Built
// once by the HUD and kept hidden; each opening reads the tower again before it shows.
class DungeonTowerPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "DungeonTowerPopup";
    // Segment 0 below the page, 1 to 5 the page's floors, 6 above it.
    static constexpr int kSegments = 7;
    static constexpr int kClouds = 15;
    static constexpr int kMonsterCells = 5;
    static constexpr int kRewardCells = 3;
    static constexpr int kTicketItem = 1106;

    static DungeonTowerPopup* create();
    ~DungeonTowerPopup() override;

    // Drifts the clouds (dungeon_tower_backdrop.cpp).
    void update(float dt) override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    // Shifts the backdrop's layers by their fractions of the tower view's offset.
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* view) override;
    virtual int getSelectLevel() const { return selectLevel; }
    virtual void setSelectLevel(int level) { selectLevel = level; }

    using PopupBase::showPopup;
    // Reads the tower, then shows; with `withLevels`, or on a finished level, the level panel too.
    void showPopup(bool withLevels);
    using PopupBase::hidePopup;
    // With `leave` the player also leaves the tower, or gets the field team back after editing it.
    void hidePopup(bool leave);
    void onChangeDeck(bool changed) { teamChanged = changed; }

    // --- Drawing (dungeon_tower_popup_draw.cpp) ---
    void drawInfo();
    void drawFloorInfo();
    void drawSelectLevel();
    void setScrollPos(int segment);
    void showMonsterPopup();
    void closeMonsterPopup();

    // --- Buttons, the level choice and the daily reward (dungeon_tower_popup.cpp) ---
    void sendOnceClearReward();
    void recvOnceClearReward(const char* body);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Bottom(ZubNode::ZubButtonItem* sender);
    void onClick_Tower(ZubNode::ZubButtonItem* sender);
    void onClick_Monster(ZubNode::ZubButtonItem* sender);

    // The top floor, the milestone and last boss floors of the current level.
    struct Milestones {
        int milestoneFloor = 0;
        const InfoDungeonTowerStage* milestoneStage = nullptr;
        int lastBossFloor = 0;
        const InfoDungeonTowerStage* lastBossStage = nullptr;
    };
    static Milestones findMilestones(int level);
    // The floor the page centres on: the top floor or the next to fight, whichever is lower.
    static int shownFloor();
    static bool levelFinished();
    // The boss's remaining health share, from 0 to 1.
    static float bossHealthShare(double bossHealth, double damage);

    int getSelectedFloor() const { return selectedFloor; }
    int getFloorsPerPage() const { return floorsPerPage; }
    bool getTeamChanged() const { return teamChanged; }
    int getUpdateRuns() const { return updateRuns; }
    platform::Scale9Sprite* getTowerPanel() const { return towerPanel; }
    platform::Scale9Sprite* getLevelPanel() const { return levelPanel; }
    platform::ScrollView* getTowerView() const { return towerView; }
    platform::ScrollView* getLevelView() const { return levelView; }
    const platform::RefVector<ZubNode::ZubSpriteButton>& getSegments() const { return segments; }
    const platform::RefVector<CellDungeonLeveLSelect>& getLevelCells() const { return levelCells; }
    platform::SkeletonAnimation* getWaiting() const { return waiting; }
    platform::Sprite* getLight() const { return light; }
    platform::Scale9Sprite* getBubble() const { return bubble; }
    ZubNode::ZubLabel* getFloorTitle() const { return floorTitle; }
    ZubNode::ZubLabel* getFloorLevel() const { return floorLevel; }
    platform::Sprite* getModeIcon() const { return modeIcon; }
    platform::Scale9Sprite* getHealthBar() const { return healthBar; }
    platform::Scale9Sprite* getHealthFill() const { return healthFill; }
    const platform::RefVector<CellItem>& getRewardCells() const { return rewardCells; }
    ZubNode::ZubSpriteButton* getMonsterButton() const { return monsterButton; }
    platform::Scale9Sprite* getMonsterPopup() const { return monsterPopup; }
    ZubNode::ZubLabel* getMonsterTitle() const { return monsterTitle; }
    const platform::RefVector<CellUnit>& getMonsterCells() const { return monsterCells; }
    platform::Scale9Sprite* getGauge() const { return gauge; }
    platform::Scale9Sprite* getGaugeFill() const { return gaugeFill; }
    ZubNode::ZubLabel* getTopLabel() const { return topLabel; }
    ZubNode::ZubLabel* getMiddleLabel() const { return middleLabel; }
    ZubNode::ZubLabel* getCurrentLabel() const { return currentLabel; }
    CellItem* getTopRewardCell() const { return topRewardCell; }
    CellItem* getMiddleRewardCell() const { return middleRewardCell; }
    platform::Sprite* getMarker() const { return marker; }
    TextButton* getLevelButton() const { return levelButton; }
    TextButton* getJoinButton() const { return joinButton; }
    TextButton* getSelectButton() const { return selectButton; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubLabel* getTitle() const { return title; }

    // --- The backdrop (dungeon_tower_backdrop.cpp) ---
    platform::Node* getFarLayer() const { return farLayer; }
    platform::Node* getStarLayer() const { return starLayer; }
    platform::Node* getBackCloudLayer() const { return backCloudLayer; }
    platform::Node* getFrontCloudLayer() const { return frontCloudLayer; }
    platform::Node* getTowerLayer() const { return towerLayer; }
    platform::Node* getLowerBandLayer() const { return lowerBandLayer; }
    platform::Node* getUpperBandLayer() const { return upperBandLayer; }
    const platform::RefVector<platform::Sprite>& getGrounds() const { return grounds; }
    const platform::RefVector<platform::Sprite>& getHills() const { return hills; }
    platform::Sprite* getCloud(int i) const { return clouds[static_cast<std::size_t>(i)]; }
    float getCloudSpeed(int i) const { return cloudSpeeds[static_cast<std::size_t>(i)]; }
    void setCloudSpeed(int i, float speed) { cloudSpeeds[static_cast<std::size_t>(i)] = speed; }

    const char* getTypeName() const override { return "DungeonTowerPopup"; }

protected:
    DungeonTowerPopup() = default;

private:
    void buildLevelPanel();
    void buildTowerPanel();
    void buildBubble();
    void buildMonsterPopup();
    void buildGauge();
    void buildBackdrop(platform::Node* content, const platform::Size& view);
    void buildClouds(const platform::Size& view);
    void showLevelPanel();
    void drawGauge(int floor, int shown);
    void drawBossHealth(const InfoDungeonTowerStage& stage);
    void chooseLevel();
    void onLevelChosen(const char* body);

    int selectedFloor = 0;
    int floorsPerPage = 5;
    int selectLevel = 0;
    bool teamChanged = false;
    int updateRuns = 0;
    std::array<float, kClouds> cloudSpeeds{};
    std::array<platform::Sprite*, kClouds> clouds{};
    platform::RefVector<ZubNode::ZubSpriteButton> segments;
    platform::RefVector<CellDungeonLeveLSelect> levelCells;

    platform::Scale9Sprite* towerPanel = nullptr;
    platform::Scale9Sprite* levelPanel = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    platform::ScrollView* towerView = nullptr;
    platform::ScrollView* levelView = nullptr;
    platform::SkeletonAnimation* waiting = nullptr;
    platform::Sprite* light = nullptr;
    platform::Scale9Sprite* bubble = nullptr;
    platform::Sprite* modeIcon = nullptr;
    ZubNode::ZubLabel* floorTitle = nullptr;
    ZubNode::ZubLabel* floorLevel = nullptr;
    platform::Scale9Sprite* healthBar = nullptr;
    platform::Scale9Sprite* healthFill = nullptr;
    platform::RefVector<CellItem> rewardCells;
    ZubNode::ZubSpriteButton* monsterButton = nullptr;
    platform::Scale9Sprite* monsterPopup = nullptr;
    ZubNode::ZubLabel* monsterTitle = nullptr;
    platform::RefVector<CellUnit> monsterCells;
    platform::Scale9Sprite* gauge = nullptr;
    platform::Scale9Sprite* gaugeFill = nullptr;
    ZubNode::ZubLabel* topLabel = nullptr;
    ZubNode::ZubLabel* middleLabel = nullptr;
    ZubNode::ZubLabel* currentLabel = nullptr;
    CellItem* topRewardCell = nullptr;
    CellItem* middleRewardCell = nullptr;
    platform::Sprite* marker = nullptr;
    TextButton* levelButton = nullptr;
    TextButton* joinButton = nullptr;
    TextButton* selectButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;

    platform::Node* farLayer = nullptr;
    platform::Node* starLayer = nullptr;
    platform::Node* backCloudLayer = nullptr;
    platform::Node* frontCloudLayer = nullptr;
    platform::Node* towerLayer = nullptr;
    platform::Node* lowerBandLayer = nullptr;
    platform::Node* upperBandLayer = nullptr;
    platform::RefVector<platform::Sprite> grounds;
    platform::RefVector<platform::Sprite> hills;
};
