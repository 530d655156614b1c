#pragma once
#include <cstdint>
#include <vector>

#include "features/summons/summon_popup.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class InfoUnit;
class ZubGridView;

// The pick-up hero summon: the player first chooses 15 featured heroes (kept on the device from
// run to run), then summons from that pool with gems, one or ten at a time, or once by advert.
// Each tap on the shop's banner builds a new one; hiding removes it.
class PickupGachaPopup : public SummonPopup, public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    static constexpr const char* kName = "PickupGachaPopup";
    static constexpr std::size_t kPicks = 15;
    // The device key of a pick's place, formatted with the place 0 to 14.
    static constexpr const char* kPickKey = "PickupGachaPopupIndex_%d";

    static PickupGachaPopup* create();

    bool init() override;
    void initUI() override;
    // Reads the pick-up state, then shows and draws.
    void showPopup() override;
    void onClick_Button(ZubNode::ZubButtonItem* sender) override;
    void loadList();
    void saveList();
    void drawUI();
    void update(float dt) override;
    // Kind 0 one summon, 1 ten.
    void summonStart(int kind, bool byAd);

    // --- The advert summon (pickup_gacha_popup_ads.cpp) ---
    void sendAdsTimeCheck();
    void recvAdsTimeCheck(const char* reply);
    void callBackRewardedAds(int result);
    bool checkAdsResult(int result);

    // --- The two grids, told apart by name: "TOP" the picks, "BOT" every hero ---
    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    platform::Size cellSizeForTable(ZubGridView* grid) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView* grid, platform::TableViewCell* cell) override;
    void tableCellHighlight(ZubGridView* grid, platform::TableViewCell* cell) override;
    void tableCellUnhighlight(ZubGridView* grid, platform::TableViewCell* cell) override;

    bool isSummoning() const { return summoning; }
    const platform::RefVector<InfoUnit>& getPicks() const { return picks; }
    ZubGridView* getPickGrid() const { return pickGrid.get(); }
    ZubGridView* getHeroGrid() const { return heroGrid.get(); }
    ZubNode::ZubLabel* getDescriptionLabel() const { return description; }
    platform::Node* getSummonPanel() const { return summonPanel; }

    const char* getTypeName() const override { return "PickupGachaPopup"; }

    ~PickupGachaPopup() override;

protected:
    PickupGachaPopup() = default;

private:
    void buildSummonPanel(platform::Node* panel, float width);
    void refreshGrids();
    bool isPicked(const InfoUnit* hero) const;
    void autoPick();

    bool summoning = false;
    platform::RefVector<InfoUnit> picks;
    ZubNode::ZubLabel* hint = nullptr;
    platform::Node* summonPanel = nullptr;
    ZubNode::ZubLabel* description = nullptr;
    // Held, so that the destructor can clear the grid's pointers back to the popup.
    platform::RefPtr<ZubGridView> pickGrid;
    platform::RefPtr<ZubGridView> heroGrid;
};
