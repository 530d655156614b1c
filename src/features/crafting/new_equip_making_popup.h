#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class CellItem;
class CheckEquipment;
class InfoEquip;
class InfoEquipForMaking;
class InfoMaking;
class PriceButton;
class ZubGridView;

// The making popup of one equipment recipe: the product, the main-material pieces injected and
// picked, the parts and the gold, the list of owned candidates, and a batch of makes with the
// crafting animation and a reward list of the pieces made.
class NewEquipMakingPopup : public PopupBase, public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    static constexpr const char* kName = "NewEquipMakingPopup";

    // What the make buttons do, as the counts left them.
    enum MAKE_STATE : std::int32_t { MAKE_READY = 0, MAKE_SHORT = 1, MAKE_BAG_FULL = 2, MAKE_GOLD_SHORT = 3 };

    static NewEquipMakingPopup* create(InfoMaking* recipe, InfoEquip* product);
    ~NewEquipMakingPopup() override;

    void initUI() override;
    InfoMaking* getRecipe() const { return infoMaking; }
    InfoEquip* getProduct() const { return infoEquip; }

    // A new list of the grid's entries, each retained by the list.
    platform::RefVector<InfoEquipForMaking> getDefaultList() const;
    void drawCount();
    std::uint32_t getExpectMakingCount() const;
    std::uint32_t getCanMakeOneCount() const;
    void redraw();

    void onClick_Cell(CellItem* cell);
    void onClick_SelectAllBtn(ZubNode::ZubButtonItem* sender);
    void onClick_MakeBtn(ZubNode::ZubButtonItem* sender);
    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void showNeedMaterialsPopup();

    void sendInject(std::function<void()> done);
    void sendMake(std::function<void()> done);
    void onResultSendInject();
    void onResultSendMake();
    void onCompleteSendMake();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    // Grid data source and delegate.
    platform::Size cellSizeForTable(ZubGridView* grid) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView*, platform::TableViewCell*) override {}

    const platform::RefVector<InfoEquipForMaking>& getListEquip() const { return listEquip; }
    const platform::RefVector<InfoEquipForMaking>& getListSelect() const { return listSelect; }
    const std::vector<std::int32_t>& getListMadeIdx() const { return listMadeIdx; }
    int getMakeButtonState() const { return makeButtonState; }
    int getRepeatCount() const { return repeatCount; }
    ZubGridView* getGrid() const { return grid; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getMakeCountLabel() const { return makeCountLabel; }
    ZubNode::ZubLabel* getPartsLabel() const { return partsLabel; }
    ZubNode::ZubLabel* getMaterialNameLabel() const { return materialNameLabel; }
    ZubNode::ZubLabel* getEmptyLabel() const { return emptyLabel; }
    ZubNode::ZubSpriteButton* getSelectAllButton() const { return selectAllButton; }
    PriceButton* getPriceButton() const { return priceButton; }
    ZubNode::ZubSpriteButton* getPlainButton() const { return plainButton; }
    ZubNode::ZubLabel* getPlainLabel() const { return plainLabel; }
    platform::SkeletonAnimation* getMainGlow() const { return mainGlow; }
    platform::SkeletonAnimation* getPartsGlow() const { return partsGlow; }
    platform::SkeletonAnimation* getCraftSkeleton() const { return craftSkeleton; }
    CellItem* getMainMaterialCell() const { return mainMaterialCell; }
    CellItem* getPartsCell() const { return partsCell; }
    // The grid cell showing entry i, or null while it is out of view.
    CellItem* shownCell(std::size_t index) const;

    const char* getTypeName() const override { return "NewEquipMakingPopup"; }

protected:
    NewEquipMakingPopup() = default;

private:
    // Held by the replies, which ask for this very popup, not the first of its name.
    platform::RefPtr<NewEquipMakingPopup> held();
    // Select all without the button's sound, also run again after the teams gave up their pieces.
    void selectAll();
    void rebuildList();
    void runBatch();
    // The reward list of the batch's pieces and the limited-offer trigger.
    void showResults();
    void askTeamRemoval(InfoEquipForMaking* entry, CellItem* cell);
    void selectAllAfterAnswer(bool anyAssigned);

    CheckEquipment* checkEquipment = nullptr;
    InfoMaking* infoMaking = nullptr;
    InfoEquip* infoEquip = nullptr;

    platform::Scale9Sprite* titleBar = nullptr;
    platform::Scale9Sprite* materialPanel = nullptr;
    CellItem* productCell = nullptr;
    CellItem* mainMaterialCell = nullptr;
    CellItem* partsCell = nullptr;
    platform::SkeletonAnimation* mainGlow = nullptr;
    platform::SkeletonAnimation* partsGlow = nullptr;
    platform::Node* listArea = nullptr;
    ZubNode::ZubLabel* makeCountLabel = nullptr;
    ZubNode::ZubLabel* materialNameLabel = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubSpriteButton* selectAllButton = nullptr;
    ZubNode::ZubLabel* partsLabel = nullptr;
    ZubNode::ZubLabel* emptyLabel = nullptr;
    ZubGridView* grid = nullptr;
    PriceButton* priceButton = nullptr;
    ZubNode::ZubSpriteButton* plainButton = nullptr;
    ZubNode::ZubLabel* plainLabel = nullptr;
    platform::SkeletonAnimation* craftSkeleton = nullptr;

    int makeButtonState = MAKE_READY;
    float gridWidth = 0.0f;
    float cellHeight = 150.0f;
    int gridColumns = 5;
    int repeatCount = 0;
    platform::RefVector<InfoEquipForMaking> listEquip;
    platform::RefVector<InfoEquipForMaking> listSelect;
    std::vector<std::int32_t> listMadeIdx;
};
