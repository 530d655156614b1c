#pragma once
#include <array>
#include <functional>
#include <vector>

#include "features/crafting/making_selection_view.h"
#include "platform/core/ref_vector.h"
#include "toolkit/node_forwards.h"

class CellMakingEquip;
class InfoMaking;
class LayerMaking;
class TextButton;

// The equipment crafting view of the crafting tab: one tab of recipe cells per slot type, a hero
// class filter, and the make and inject selections that reserve counts in the player's selection
// map. The inject selection sends its requests itself, one after another.
class LayerMakingEquipment : public MakingSelectionView {
public:
    static constexpr int kTabs = 6;
    static constexpr int kClasses = 6;
    static constexpr int kFirstTabLock = 33;
    static constexpr float kCellRowHeight = 330.0f;

    static LayerMakingEquipment* create();
    ~LayerMakingEquipment() override;

    bool init(LayerMaking* owner);
    using platform::Node::init;
    void show(bool reset);
    // Ends a running selection as its Cancel button would.
    void hide();
    void drawTapInfo(bool reset);
    void drawList(bool reset);
    void drawSortList();
    void hideSortList();
    void showSortList();
    // Sets the six tab dots; true when any shows.
    bool isVisibleAlarms();

    // Whether the recipe can be crafted now from free pieces, goods and stones.
    static bool isMakingEquipCheck(InfoMaking* recipe);
    void initMakeCntOfAllCells();
    void drawCanMakingCount();
    void initEquipScrollView() override;
    // Sends one inject request per reservation, each after the previous reply; then done.
    void sendInject(std::function<void()> done);
    static int getEquipType(int type, int equipIdx);

    void onClick_Tap(platform::Ref* sender);
    void onClick_Sort(platform::Ref* sender);
    void onClick_SortClose(platform::Ref* sender);
    void onClick_SortList(platform::Ref* sender);
    void onClick_SelectMake(platform::Ref* sender);
    void onClick_SelectInject(platform::Ref* sender);
    void onClick_CancelMake(platform::Ref* sender);
    void onClick_GoMake(platform::Ref* sender);
    void onClick_ChangeStone(platform::Ref* sender);
    void onClick_MakingInfo(platform::Ref* sender);
    void onClick_MakingInfoTouch(platform::Ref* sender);

    int currentTab = 0;
    int getClassFilter() const { return classFilter; }
    const platform::RefVector<CellMakingEquip>& getCells(int tab) const;
    platform::ScrollView* getScrollView(int tab) const;
    ZubNode::ZubSpriteButton* getTabButton(int tab) const;
    platform::LayerColor* getLockCover(int tab) const;
    platform::Sprite* getTabAlarm(int tab) const;
    ZubNode::ZubSpriteButton* getSortEntry(int filter) const;
    TextButton* getChangeStoneButton() const { return changeStoneButton; }
    ZubNode::ZubSpriteButton* getMakeToggle() const { return makeToggle; }
    ZubNode::ZubSpriteButton* getInjectToggle() const { return injectToggle; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    platform::Sprite* getStoneIcon() const { return stoneIcon; }
    ZubNode::ZubLabel* getStoneCountLabel() const { return stoneCountLabel; }
    platform::Scale9Sprite* getSortList() const { return sortList; }
    platform::Scale9Sprite* getInfoPanel() const { return infoPanel; }
    ZubNode::ZubLabel* getSortLabel() const { return sortLabel; }

    const char* getTypeName() const override { return "LayerMakingEquipment"; }

protected:
    LayerMakingEquipment() = default;

private:
    void initUI() override;
    void initTabs();
    void initTopBar();
    void initSortList();
    void initInfoPanel();
    void initBottomBar();
    void startSelection(int kind, const char* text, bool hideInjectToggle);
    void endSelection();
    void startInject();
    void injectEnded();

    int classFilter = 0;
    std::array<platform::Node*, kTabs> contentNodes{};
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<ZubNode::ZubLabel*, kTabs> tabLabels{};
    std::array<platform::LayerColor*, kTabs> lockCovers{};
    std::array<platform::Sprite*, kTabs> tabAlarms{};
    platform::Sprite* bottomShadow = nullptr;
    platform::Scale9Sprite* bottomBar = nullptr;
    ZubNode::ZubSpriteButton* makeToggle = nullptr;
    ZubNode::ZubSpriteButton* injectToggle = nullptr;
    TextButton* changeStoneButton = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::Scale9Sprite* topBar = nullptr;
    ZubNode::ZubSpriteButton* sortButton = nullptr;
    platform::Sprite* sortClassIcon = nullptr;
    ZubNode::ZubLabel* sortLabel = nullptr;
    platform::Scale9Sprite* infoPanel = nullptr;
    platform::Scale9Sprite* stoneFrame = nullptr;
    platform::Sprite* stoneIcon = nullptr;
    ZubNode::ZubLabel* stoneCountLabel = nullptr;
    platform::Scale9Sprite* sortList = nullptr;
    platform::Sprite* sortMarker = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kClasses> sortEntries{};
    std::array<ZubNode::ZubLabel*, kClasses> sortEntryLabels{};
    std::array<platform::ScrollView*, kTabs> scrollViews{};
    std::array<platform::RefVector<CellMakingEquip>, kTabs> cells;
    // Failing inject results of the running chain, first first.
    std::vector<int> injectFailures;
};
