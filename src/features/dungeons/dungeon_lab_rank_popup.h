/*
 * Declares a ranking popup with five boss buttons, three tabs and two panels, one with a scroll
 * view of rank rows and one with a scroll view of reward rows. The chosen boss and tab are kept as
 * plain members with usable starting values, while the node pointers start null, so their getters
 * give null until the nodes have been made. The two row lists are held apart from the panels,
 * which lets rows outlast a single reply.
 */
#pragma once
#include <array>
#include <vector>

#include "features/dungeons/dungeon_lab_rank_cell.h"
#include "features/dungeons/rank_row_list.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellArenaGrade;

// The lab's rankings per boss: this season's TOP 50, the last season's, and the season rewards,
// with the player's own row below the list. Rows are made once, kept for the popup's life and
// reused by later replies.
class DungeonLabRankPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "DungeonLabRankPopup";
    // Also the size of tabButtons, so tab indexes run from 0 to 2.
    static constexpr int kTabs = 3;
    static constexpr float kRankRowPitch = 134.0f;
    static constexpr float kRewardRowPitch = 120.0f;

    static DungeonLabRankPopup* create();
    // Releases the kept reward rows.
    ~DungeonLabRankPopup() override;

    void initUI() override;
    // Reads the season first; the layout and the first request follow its reply.
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    void onClickTab(ZubNode::ZubButtonItem* sender);
    void initRankUI();
    void initRewardUI();
    void drawTab();
    void sendRankList(bool previous);

    int getSelectedBoss() const { return selectedBoss; }
    int getCurrentTab() const { return currentTab; }
    // Takes an index from 0 to 4, not a boss number such as 30001. Anything else makes at() throw
    // std::out_of_range; -1 does so too, because the cast turns it into a huge unsigned value.
    ZubNode::ZubSpriteButton* getBossButton(int i) const { return bossButtons.at(static_cast<std::size_t>(i)); }
    ZubNode::ZubSpriteButton* getTabButton(int i) const { return tabButtons.at(static_cast<std::size_t>(i)); }
    platform::Node* getRankPanel() const { return rankPanel; }
    platform::Node* getRewardPanel() const { return rewardPanel; }
    platform::ScrollView* getRankScroll() const { return rankScroll; }
    platform::ScrollView* getRewardScroll() const { return rewardScroll; }
    const std::vector<DungeonLabRankCell*>& getRankCells() const { return rankCells.all(); }
    // A reference to the member itself: it shows later changes to the list and must not be used
    // after the popup is gone.
    const std::vector<CellArenaGrade*>& getRewardRows() const { return rewardRows; }
    DungeonLabRankCell* getMyRankCell() const { return myRankCell; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getRewardTitleLabel() const { return rewardTitleLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    DungeonLabRankPopup() = default;

private:
    void onClickBoss(int i);
    void onRankList(const char* reply);
    void checkLastSeasonPortraits(const char* reply) const;
    void fillRewardRows();
    void drawBossTitles();

    int selectedBoss = 30001;
    int currentTab = 0;
    platform::Node* paper = nullptr;
    // The empty braces set the slots to null; without them the pointers would start indeterminate.
    std::array<ZubNode::ZubSpriteButton*, 5> bossButtons{};
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    platform::Node* rankPanel = nullptr;
    platform::Node* rewardPanel = nullptr;
    platform::ScrollView* rankScroll = nullptr;
    platform::ScrollView* rewardScroll = nullptr;
    RankRowList<DungeonLabRankCell> rankCells;
    // Each retained.
    std::vector<CellArenaGrade*> rewardRows;
    DungeonLabRankCell* myRankCell = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* rewardTitleLabel = nullptr;
};
