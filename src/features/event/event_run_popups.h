#pragma once

#include "scene/popup_base.h"

namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode

// The entry boards of the ancient boss and buff-select events, which their runs lead back to.
// The boards' own contents come with the event screens; these hold their place on the HUD.
class AncientBossEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "AncientBossEventPopup";
    static AncientBossEventPopup* create();
    void initUI() override {}
    using PopupBase::hidePopup;
    // Hides the screen and its actions; `leave` also leaves the ancient boss's dungeon when the
    // player stands in it.
    void hidePopup(bool leave);
    // A new run: no team change made yet; the entry popup opens.
    void onClick_Join(ZubNode::ZubButtonItem* sender);
    const char* getTypeName() const override { return kName; }

protected:
    AncientBossEventPopup() = default;
};

class BuffSelectEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "BuffSelectEventPopup";
    static BuffSelectEventPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    BuffSelectEventPopup() = default;
};
