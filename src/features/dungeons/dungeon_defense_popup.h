#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class CellMonster;
class DungeonDefenseStageList;
class InfoMonster;
class PriceButton;
class TextButton;

// The weekday relic defence's entry window: a tab per weekday, the ladder of its floors with
// those already won on the weekday shown, the selected floor's five monsters, two rewards and
// three random-relic boxes, the information page, and the join and sweep buttons. Built once by
// the HUD, hidden until the defence's state has been read. The weekday shown is the battle's
// defence week, which the fight then uses.
class DungeonDefensePopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonDefensePopup";
    static constexpr int kWeekdays = 7;
    static constexpr int kMonsterCells = 5;
    static constexpr int kRewardCells = 2;
    static constexpr int kRelicCells = 3;
    // What the bottom drawing left on the free sweep button; its tap goes by this, never by the label.
    enum class SweepState { Closed, Free, Ticket, Gems };

    static DungeonDefensePopup* create();
    ~DungeonDefensePopup() override;

    void initUI() override;
    // Reads the defence's state, then shows the weekday the server names as today.
    void showPopup() override;
    void hidePopup() override;
    // With leaveContent true the player leaves the defence dungeon, or an edited deck goes onto
    // the field team; the deck popup's start hides it with false.
    void hidePopup(bool leaveContent);
    void removePopup() override;

    void onClickTab(ZubNode::ZubButtonItem* sender);
    void drawUI(bool redrawButtons, bool redrawStageList);
    void drawStageList();
    // The highest floor won on the weekday shown; 1 when none is.
    int getCurrentYoilOriginFloor() const;
    int getYoil() const;
    void setYoil(int weekday);
    void onChangeDeck(bool changed);
    void onClickMonster(CellMonster* cell);
    void onClickStage(platform::Node* sender);
    void onClickClose(ZubNode::ZubButtonItem* sender);

    // --- The information page and the random-relic boxes (dungeon_defense_popup_info.cpp) ---
    void createInfoPopup();
    void onClickEventDetail(ZubNode::ZubButtonItem* sender);
    void onClickRandomRelic(CellItem* cell);

    // --- Joining and sweeping (dungeon_defense_popup_sweep.cpp) ---
    void onClickDungeonJoin(ZubNode::ZubButtonItem* sender);
    void startJoinBtnCallback();
    void onClickDungeonClear(ZubNode::ZubButtonItem* sender);
    void startClearBtnCallback();
    void drawBottomButtons();
    void sendDefenseDungeonClear();
    void recvDefenseDungeonClear(const char* body);

    const std::array<std::string, kWeekdays>& getYoilLabels() const { return yoilLabels; }
    const std::vector<int>& getYoilFloors() const { return yoilFloors; }
    int getTodayYoil() const { return todayYoil; }
    int getSelectedFloor() const { return selectedFloor; }
    bool getIsDeckChanged() const { return isDeckChanged; }
    SweepState getSweepState() const { return sweepState; }
    // The gem price of the next paid sweep.
    int sweepPrice() const;
    platform::Scale9Sprite* getBackground() const { return background; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTabs() const { return tabs; }
    ZubNode::ZubLabel* getFloorLabel() const { return floorLabel; }
    platform::ScrollView* getStageView() const { return stageView; }
    platform::Scale9Sprite* getProgressLine() const { return progressLine; }
    const platform::RefVector<DungeonDefenseStageList>& getStageCells() const { return stageCells; }
    platform::Sprite* getTodayMarker() const { return todayMarker; }
    TextButton* getJoinButton() const { return joinButton; }
    TextButton* getFreeSweepButton() const { return freeSweepButton; }
    PriceButton* getGemSweepButton() const { return gemSweepButton; }
    const platform::RefVector<CellMonster>& getMonsterCells() const { return monsterCells; }
    const platform::RefVector<CellItem>& getRewardCells() const { return rewardCells; }
    const platform::RefVector<CellItem>& getRelicCells() const { return relicCells; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    platform::Node* getInfoPanel() const { return infoPanel; }
    platform::Node* getWeekdayPage() const { return weekdayPage; }
    platform::Node* getRulesPage() const { return rulesPage; }
    const platform::RefVector<ZubNode::ZubSpriteButton>& getPageButtons() const { return pageButtons; }

    const char* getTypeName() const override { return "DungeonDefensePopup"; }

protected:
    DungeonDefensePopup();

private:
    // The floor records' count.
    int floorCount() const;
    void selectFirstStageWhenNoneWon();
    void drawMonsters();
    void releaseMonsterCopies();
    void drawRewards();
    void drawRelics();
    int freeEquipSlots() const;
    // The guild-quest reminder before a join or sweep; `next` runs when it is not shown or is
    // declined.
    void remindGuildQuest(const std::function<void()>& next);
    void confirmSweep();
    void useTicket();
    void buildWeekdayPage(platform::Node* page);
    void buildRulesPage(platform::Node* page);
    void showInfoPage(int page);

    std::array<std::string, kWeekdays> yoilLabels;
    std::vector<int> yoilFloors;
    int todayYoil = 1;
    // Mirrors the battle's defence week, which stays the weekday shown while no battle exists.
    int shownYoil = 1;
    int selectedFloor = 1;
    bool isDeckChanged = false;
    SweepState sweepState = SweepState::Closed;
    // The cells' own copies of the monster records, at the selected floor's level; one
    // reference each, dropped by releaseMonsterCopies.
    std::vector<InfoMonster*> monsterCopies;

    platform::Scale9Sprite* background = nullptr;
    platform::RefVector<ZubNode::ZubButtonItem> tabs;
    ZubNode::ZubLabel* floorLabel = nullptr;
    platform::ScrollView* stageView = nullptr;
    platform::LayerColor* stageContainer = nullptr;
    platform::Scale9Sprite* lineBackground = nullptr;
    platform::Scale9Sprite* progressLine = nullptr;
    platform::RefVector<DungeonDefenseStageList> stageCells;
    platform::Sprite* todayMarker = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    TextButton* joinButton = nullptr;
    TextButton* freeSweepButton = nullptr;
    PriceButton* gemSweepButton = nullptr;
    platform::RefVector<CellMonster> monsterCells;
    platform::RefVector<CellItem> rewardCells;
    platform::RefVector<CellItem> relicCells;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::LayerColor* infoDim = nullptr;
    platform::Node* infoPanel = nullptr;
    platform::Node* weekdayPage = nullptr;
    platform::Node* rulesPage = nullptr;
    platform::RefVector<ZubNode::ZubSpriteButton> pageButtons;
};
