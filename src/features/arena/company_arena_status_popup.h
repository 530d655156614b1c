#pragma once
#include "scene/popup_base.h"

namespace platform {
class ScrollView;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The guild-arena member status popup: the frame of the list of the guild's members with their
// guild-arena record. It is made afresh for each opening and leaves the HUD when hidden.
class CompanyArenaStatusPopup : public PopupBase {
public:
    static constexpr const char* kName = "CompanyArenaStatusPopup";

    // Autoreleased; null when it cannot be made. The caller adds it to the HUD shown.
    static CompanyArenaStatusPopup* create();
    void initUI() override;

    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::ScrollView* getListView() const { return listView; }

    const char* getTypeName() const override { return kName; }

protected:
    CompanyArenaStatusPopup() = default;

private:
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::ScrollView* listView = nullptr;
};
