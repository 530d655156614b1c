#pragma once
#include "scene/popup_base.h"

namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// The town's equipment storage: what the bag and the storage hold against their capacities.
// Screens that change either capacity redraw it through drawCount while it is listed.
class TownStoragePopup : public PopupBase {
public:
    static constexpr const char* kName = "TownStoragePopup";

    // Null when it cannot be made.
    static TownStoragePopup* create();

    void initUI() override;
    // "held / capacity" of the bag and of the storage.
    void drawCount();

    ZubNode::ZubLabel* getBagCountLabel() const { return bagCount; }
    ZubNode::ZubLabel* getStorageCountLabel() const { return storageCount; }

    const char* getTypeName() const override { return "TownStoragePopup"; }

protected:
    TownStoragePopup() = default;

private:
    ZubNode::ZubLabel* bagCount = nullptr;
    ZubNode::ZubLabel* storageCount = nullptr;
};
