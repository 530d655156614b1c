#pragma once
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The new arena's small confirmation of an opponent refresh, free or paid in gems. OK hides it,
// which runs the hide callback the hub gave it (the refresh); a paid refresh the player cannot
// afford, and Cancel, drop the callback first.
class TownNewArenaRefreshPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownNewArenaRefreshPopup";
    enum TYPE : int { TYPE_FREE = 0, TYPE_PAID = 1 };

    static TownNewArenaRefreshPopup* create();
    void initUI() override;
    using PopupBase::showPopup;
    void showPopup(TYPE type, unsigned refreshCount);
    void onClick_Cancel(ZubNode::ZubButtonItem* sender);
    void onClick_OK(ZubNode::ZubButtonItem* sender);

    TYPE getType() const { return type; }
    unsigned getRefreshCount() const { return refreshCount; }
    const char* getTypeName() const override { return kName; }

    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* messageLabel = nullptr;
    ZubNode::ZubSpriteButton* cancelButton = nullptr;
    ZubNode::ZubSpriteButton* okButton = nullptr;

protected:
    TownNewArenaRefreshPopup() = default;

private:
    TYPE type = TYPE_FREE;
    unsigned refreshCount = 0;
};
