#pragma once
#include <array>

#include "platform/scene/node.h"

namespace platform {
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSprite;
}  // namespace ZubNode
class CellItem;
class GaugeEffect;
class InfoWeekMission;

// One weekly mission in the event detail screen: its name, progress gauge, state and up to three
// rewards. Rows are kept and reused by the screen; a row without a mission draws nothing.
class EventDetailMissionList : public platform::Node {
public:
    static constexpr int kRewardCells = 3;

    // Autoreleased; null when it cannot be initialised.
    static EventDetailMissionList* create();

    void initUI();
    void drawInfo();
    // Keeps the reward cells' touches inside the list.
    void setScrollView(platform::ScrollView* view);
    // wide: the third reward cell is hidden and the gauge takes its room.
    void setLayoutByRewardCnt(bool wide);
    // Hides the row's parts and puts a darkened copy of its background in their place; with true a reward of the
    // setting-189 item and "common_1571" as caption, else a lock icon.
    void showLock(bool withReward);
    void showCheckOnItem();
    void setStopGaugeEff();

    InfoWeekMission* getMission() const { return mission; }
    void setMission(InfoWeekMission* record) { mission = record; }
    CellItem* getRewardCell(int i) const { return rewardCells.at(static_cast<std::size_t>(i)); }
    platform::Sprite* getRowBg() const { return rowBg; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Scale9Sprite* getGaugeBg() const { return gaugeBg; }
    platform::Scale9Sprite* getGaugeFull() const { return gaugeFull; }
    ZubNode::ZubSprite* getGaugeBar() const { return gaugeBar; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubLabel* getRewardLabel() const { return rewardLabel; }
    ZubNode::ZubLabel* getStateLabel() const { return stateLabel; }
    GaugeEffect* getGaugeShine() const { return gaugeShine; }

    const char* getTypeName() const override { return "EventDetailMissionList"; }

protected:
    EventDetailMissionList() = default;

private:
    void placeOnGauge();

    InfoWeekMission* mission = nullptr;
    std::array<CellItem*, kRewardCells> rewardCells{};
    platform::Sprite* rowBg = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Scale9Sprite* gaugeBg = nullptr;
    platform::Scale9Sprite* gaugeFull = nullptr;
    ZubNode::ZubSprite* gaugeBar = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubLabel* rewardLabel = nullptr;
    ZubNode::ZubLabel* stateLabel = nullptr;
    GaugeEffect* gaugeShine = nullptr;
};
