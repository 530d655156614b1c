#pragma once
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class PriceButton;

// Makes an item box whose makes can fail: the player picks the material (one recipe row each,
// with its own amount and success rate) and the number of tries, pays per try, and a result
// panel shows the successes and failures the server reports.
class MakingMaterialPopup : public PopupBase {
public:
    static constexpr const char* kName = "MakingMaterialPopup";

    static MakingMaterialPopup* create();

    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    // No material chosen yet, a count of 1.
    void showPopup(int itemIdx);
    using PopupBase::showPopup;
    void drawInfo();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void onClick_Item(CellItem* cell);
    // The reply of the make request; null when none could be read.
    void onMade(const char* reply);

    int getItemIdx() const { return itemIdx; }
    int getKind() const { return kind; }
    int getChosenMaterial() const { return chosenMaterial; }
    int getMaterialSpent() const { return materialSpent; }
    int getCount() const { return count; }
    ZubNode::ZubLabel* getRateLabel() const { return rateLabel; }
    CellItem* getMaterialCell() const { return materialCell; }
    CellItem* getProductCell() const { return productCell; }
    PriceButton* getMakeButton() const { return makeButton; }
    platform::LayerColor* getResultPanel() const { return resultPanel; }
    ZubNode::ZubLabel* getResultNameLabel() const { return resultNameLabel; }
    ZubNode::ZubLabel* getSuccessLabel() const { return successLabel; }
    ZubNode::ZubLabel* getFailureLabel() const { return failureLabel; }

    const char* getTypeName() const override { return "MakingMaterialPopup"; }

protected:
    MakingMaterialPopup() = default;

private:
    // This very popup, held for an answer that asks whether the HUD still lists it (`stillShown`).
    platform::RefPtr<MakingMaterialPopup> held();

    int itemIdx = 0;
    int kind = 0;
    int chosenMaterial = 0;
    int materialSpent = 0;
    int count = 1;
    ZubNode::ZubLabel* rateLabel = nullptr;
    CellItem* materialCell = nullptr;
    CellItem* productCell = nullptr;
    PriceButton* makeButton = nullptr;
    platform::LayerColor* resultPanel = nullptr;
    CellItem* resultCell = nullptr;
    ZubNode::ZubLabel* resultNameLabel = nullptr;
    ZubNode::ZubLabel* successLabel = nullptr;
    ZubNode::ZubLabel* failureLabel = nullptr;
};
