#pragma once
#include <cstdint>

#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquip;
class InfoMaking;
class PriceButton;

// Turns owned grade-5 pieces of one main type into transfer-material items by one item recipe:
// each selected piece yields the recipe's count of the product for its second-material items and
// gold. Made per use; the HUD removes it when it hides.
class EquipmentTransMaterialPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "EquipmentTransMaterialPopup";
    static constexpr int kColumns = 5;

    static EquipmentTransMaterialPopup* create();
    ~EquipmentTransMaterialPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void scrollViewDidScroll(platform::ScrollView*) override {}

    // Nothing is redrawn.
    void setInfoMaking(InfoMaking* recipe) { infoMaking = recipe; }
    void drawInfo();
    void drawEtc();
    // Adds the selection's cost to the totals; drawEtc zeroes them first.
    void updateSelectCount();
    bool checkSelectable(int count) const;

    void onClick_Cell(CellItem* cell);
    void onClick_AutoSelect(ZubNode::ZubButtonItem* sender);
    void onClick_Making(ZubNode::ZubButtonItem* sender);
    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    InfoMaking* getInfoMaking() const { return infoMaking; }
    const platform::RefVector<CellItem>& getCellList() const { return cellList; }
    int getSelectCount() const { return selectCount; }
    std::uint32_t getNeedGold() const { return needGold; }
    std::uint32_t getNeedItemCount() const { return needItemCount; }
    bool getIsEnoughGold() const { return isEnoughGold; }
    bool getIsEnoughItem() const { return isEnoughItem; }
    platform::ScrollView* getScrollView() const { return scrollView; }
    CellItem* getResultCell() const { return resultCell; }
    CellItem* getEquipMaterialCell() const { return equipMaterialCell; }
    CellItem* getItemMaterialCell() const { return itemMaterialCell; }
    ZubNode::ZubLabel* getResultLabel() const { return resultLabel; }
    ZubNode::ZubLabel* getMakeCountLabel() const { return makeCountLabel; }
    ZubNode::ZubLabel* getItemTotalLabel() const { return itemTotalLabel; }
    ZubNode::ZubSpriteButton* getAutoSelectButton() const { return autoSelectButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::Sprite* getItemIcon() const { return itemIcon; }
    PriceButton* getMakeButton() const { return makeButton; }
    platform::SkeletonAnimation* getResultEffect() const { return resultEffect; }

    const char* getTypeName() const override { return "EquipmentTransMaterialPopup"; }

protected:
    EquipmentTransMaterialPopup() = default;

private:
    void applyMade(const char* reply);
    std::uint32_t ownedItems() const;

    InfoMaking* infoMaking = nullptr;
    platform::RefVector<CellItem> cellList;
    // The pieces the cells show, held until the next drawing: the cells only borrow them, and a
    // piece may leave the player state (sold, converted) while the popup is open.
    platform::RefVector<InfoEquip> shownPieces;
    int selectCount = 0;
    std::uint32_t needGold = 0;
    std::uint32_t needItemCount = 0;
    bool isEnoughGold = false;
    bool isEnoughItem = false;

    platform::ScrollView* scrollView = nullptr;
    CellItem* resultCell = nullptr;
    CellItem* equipMaterialCell = nullptr;
    CellItem* itemMaterialCell = nullptr;
    ZubNode::ZubLabel* resultLabel = nullptr;
    ZubNode::ZubLabel* makeCountLabel = nullptr;
    ZubNode::ZubLabel* itemTotalLabel = nullptr;
    platform::Sprite* itemIcon = nullptr;
    PriceButton* makeButton = nullptr;
    ZubNode::ZubSpriteButton* autoSelectButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::SkeletonAnimation* resultEffect = nullptr;
};
