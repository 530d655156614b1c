#pragma once
#include <array>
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
class InfoEquip;
class InfoMaking;
class ZubGridView;

// Makes pieces of one equipment recipe whose first material is a core piece: owned cores are
// picked in a grid, injected into the recipe's pool on the server, then a chosen number of pieces
// is made one request after the other. The caller sets the recipe and the product record before
// the first show, adds it to the HUD popup list and shows it.
class EquipMakingPopup : public PopupBase, public ZubGridViewDataSource, public ZubGridViewDelegate {
public:
    static constexpr const char* kName = "EquipMakingPopup";
    enum MAKE_STATE : std::int32_t { MAKE_READY = 0, MAKE_SHORT = 1, MAKE_BAG_FULL = 2 };

    static EquipMakingPopup* create(InfoMaking* recipe, InfoEquip* product);
    ~EquipMakingPopup() override;

    void initUI() override;

    // A new list of the owned pieces that may be injected, best grade and rare level first.
    platform::RefVector<InfoEquip> getDefaultList() const;
    std::uint32_t getExpectMakingCount() const;
    std::uint32_t getCanMakeOneCount() const;
    void drawCount();
    void redraw();

    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void onClick_SelectAllBtn(ZubNode::ZubButtonItem* sender);
    void onClick_Cell(CellItem* cell);
    void onClick_MakeBtn(ZubNode::ZubButtonItem* sender);
    void showNeedMaterialsPopup();
    void sendInject(std::function<void()> done);
    void sendMake(std::function<void()> done);
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    platform::TableViewCell* tableCellAtIndex(ZubGridView* grid, std::int64_t index) override;
    platform::Size cellSizeForTable(ZubGridView* grid) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* grid) override;
    void tableCellTouched(ZubGridView*, platform::TableViewCell*) override {}

    InfoMaking* getInfoMaking() const { return infoMaking; }
    InfoEquip* getInfoEquip() const { return infoEquip; }
    const platform::RefVector<InfoEquip>& getEquipList() const { return equipList; }
    const platform::RefVector<InfoEquip>& getSelectEquipList() const { return selectEquipList; }
    const std::vector<std::int32_t>& getMakeResultList() const { return makeResultList; }
    int getMakeState() const { return makeState; }
    int getMakeCount() const { return makeCount; }
    ZubGridView* getGrid() const { return grid; }
    ZubNode::ZubLabel* getCoreCountLabel() const { return coreCountLabel; }
    ZubNode::ZubLabel* getExpectLabel() const { return expectLabel; }
    ZubNode::ZubLabel* getPartsLabel() const { return partsLabel; }
    ZubNode::ZubLabel* getGoldLabel() const { return goldLabel; }
    ZubNode::ZubLabel* getMakeLabel() const { return makeLabel; }
    ZubNode::ZubLabel* getEmptyLabel() const { return emptyLabel; }
    ZubNode::ZubSpriteButton* getSelectAllButton() const { return selectAllButton; }
    platform::SkeletonAnimation* getCraftSkeleton() const { return craftSkeleton; }
    // The information panel of the piece the recipe makes.
    static constexpr int kStatRows = 4;
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getMainValueLabel() const { return mainValueLabel; }
    ZubNode::ZubLabel* getValueNameLabel() const { return valueNameLabel; }
    ZubNode::ZubLabel* getKindLabel() const { return kindLabel; }
    // "common_657" when the piece suits no class or more than two; else the class icons show.
    ZubNode::ZubLabel* getClassesLabel() const { return classesLabel; }
    const std::vector<platform::Sprite*>& getClassIcons() const { return classIcons; }
    const std::array<ZubNode::ZubLabel*, kStatRows>& getStatNames() const { return statNames; }
    const std::array<ZubNode::ZubLabel*, kStatRows>& getStatValues() const { return statValues; }
    ZubNode::ZubLabel* getOptionsTitle() const { return optionsTitle; }
    // The option lines shown, top down, the added-option line last when there is one.
    const std::vector<ZubNode::ZubLabel*>& getOptionLines() const { return optionLines; }
    // The grid cell showing candidate i, or null while it is out of view.
    CellItem* shownCell(std::size_t index) const;

    const char* getTypeName() const override { return "EquipMakingPopup"; }

protected:
    EquipMakingPopup() = default;

private:
    // This very popup, held for an answer that asks whether the HUD still lists it (`stillShown`).
    platform::RefPtr<EquipMakingPopup> held();
    void startRun();
    void finishRun();
    // The reward list of the run's pieces and the limited-offer trigger.
    void showResults();
    // The product's cell, name, values, kind, classes, stats and options from `top` down.
    void drawInfoPanel(float width, float top);

    InfoMaking* infoMaking = nullptr;
    InfoEquip* infoEquip = nullptr;
    platform::RefVector<InfoEquip> equipList;
    platform::RefVector<InfoEquip> selectEquipList;
    std::vector<std::int32_t> makeResultList;
    int makeState = MAKE_SHORT;
    int makeCount = 0;
    bool warnSelection = false;
    float gridWidth = 0.0f;
    float cellHeight = 160.0f;
    int columnCount = 5;

    ZubGridView* grid = nullptr;
    ZubNode::ZubLabel* coreCountLabel = nullptr;
    ZubNode::ZubLabel* expectLabel = nullptr;
    ZubNode::ZubLabel* partsLabel = nullptr;
    ZubNode::ZubLabel* goldLabel = nullptr;
    ZubNode::ZubLabel* makeLabel = nullptr;
    ZubNode::ZubLabel* emptyLabel = nullptr;
    ZubNode::ZubSpriteButton* selectAllButton = nullptr;
    platform::SkeletonAnimation* craftSkeleton = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* mainValueLabel = nullptr;
    ZubNode::ZubLabel* valueNameLabel = nullptr;
    ZubNode::ZubLabel* kindLabel = nullptr;
    ZubNode::ZubLabel* classesLabel = nullptr;
    std::vector<platform::Sprite*> classIcons;
    std::array<ZubNode::ZubLabel*, kStatRows> statNames{};
    std::array<ZubNode::ZubLabel*, kStatRows> statValues{};
    ZubNode::ZubLabel* optionsTitle = nullptr;
    std::vector<ZubNode::ZubLabel*> optionLines;
};
