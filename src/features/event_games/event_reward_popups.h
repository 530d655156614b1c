#pragma once
#include "features/event_games/event_point_reward_popup.h"
#include "platform/core/ref_vector.h"

namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode

using MirrorMapRewardCell = EventPointRewardCell;
using HalloweenDungeonRewardCell = EventPointRewardCell;

// The mirror map's point rewards: one list, point total and received rows per level, each level a
// tab with its red dot; every show starts on the first tab. Closing refreshes the mirror map's
// exchange-shop alarm.
class MirrorMapRewardPopup : public EventPointRewardPopup {
public:
    static constexpr const char* kName = "MirrorMapRewardPopup";
    // Cells made at the build; a longer list makes more.
    static constexpr int kFirstCells = 10;

    static MirrorMapRewardPopup* create();
    const char* getTypeName() const override { return kName; }

    void hidePopup() override;
    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void drawTabs();
    void drawUI();
    void drawAlarm();
    void drawAfterClaims() override;

    ZubNode::ZubButtonItem* getTabButton(int level) const;

protected:
    MirrorMapRewardPopup();
    void initVariant() override;
    void showVariant() override;

private:
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
};

// The Halloween dungeon's point rewards: one list, one cell per row, made and drawn at the build.
class HalloweenDungeonRewardPopup : public EventPointRewardPopup {
public:
    static constexpr const char* kName = "HalloweenDungeonRewardPopup";

    static HalloweenDungeonRewardPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    HalloweenDungeonRewardPopup();
    void initVariant() override;
    void showVariant() override;
};
