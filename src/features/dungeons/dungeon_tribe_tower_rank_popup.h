#pragma once
#include <vector>

#include "features/dungeons/dungeon_tribe_tower_rank_cell.h"
#include "features/dungeons/rank_row_list.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The ranking of the chosen tribe tower: one row per ranked player, loaded whole by one request,
// and the player's own row below the list. Rows are made once, kept for the popup's life, reused
// by later replies and hidden while scrolled out of the list.
class DungeonTribeTowerRankPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "DungeonTribeTowerRankPopup";
    static constexpr float kRowPitch = 134.0f;

    static DungeonTribeTowerRankPopup* create();
    ~DungeonTribeTowerRankPopup() override;

    // Builds the screen and sends the first request.
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    void initRankUI();
    void sendRankList();

    platform::Scale9Sprite* getPanel() const { return panel; }
    platform::Node* getRankNode() const { return rankNode; }
    platform::ScrollView* getListView() const { return listView; }
    DungeonTribeTowerRankCell* getMyRankCell() const { return myRankCell; }
    const std::vector<DungeonTribeTowerRankCell*>& getRankCells() const { return rankCells.all(); }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    DungeonTribeTowerRankPopup() = default;

private:
    void onRankList(const char* reply);

    platform::Scale9Sprite* panel = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    platform::Node* rankNode = nullptr;
    platform::ScrollView* listView = nullptr;
    DungeonTribeTowerRankCell* myRankCell = nullptr;
    RankRowList<DungeonTribeTowerRankCell> rankCells;
    ZubNode::ZubLabel* titleLabel = nullptr;
};
