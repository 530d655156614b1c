#pragma once
#include "data/rewards/struct_reward.h"
#include "scene/popup_base.h"
#include "ui/cell_item.h"

// The item information popup of one reward; the HUD keeps one, which cells and boxes fill and
// show. So far it holds what it was asked to show.
class ResourcePopup : public PopupBase {
public:
    static constexpr const char* kName = "ResourcePopup";

    static ResourcePopup* create();
    // The HUD's instance, or null outside the main scene.
    static ResourcePopup* shared();

    void initUI() override {}
    // The reward is a copy; the kind says how the amount reads; the pass note is for pass rewards.
    virtual void showPopup(const StructReward& reward, CellItem::E_CELLITEMTYPE kind, bool passNote);
    using PopupBase::showPopup;

    const StructReward& getReward() const { return reward; }
    CellItem::E_CELLITEMTYPE getKind() const { return kind; }
    bool getPassNote() const { return passNote; }

    const char* getTypeName() const override { return "ResourcePopup"; }

protected:
    ResourcePopup() = default;

private:
    StructReward reward;
    CellItem::E_CELLITEMTYPE kind = CellItem::CELLITEM_OWNED;
    bool passNote = false;
};
