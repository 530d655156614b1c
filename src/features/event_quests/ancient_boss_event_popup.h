#pragma once
#include <array>

#include "scene/popup_base.h"

class CellItem;
class InfoEventAncientBoss;
class TextButton;
namespace platform {
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The ancient boss event's lobby (event 53): the best record, the rest time counting down, the
// first three rewarded levels with their claim state, and the ranking and join buttons. It reads
// the event first and shows itself only on the reply.
class AncientBossEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "AncientBossEventPopup";
    static constexpr int kRewardSlots = 3;

    static AncientBossEventPopup* create();

    void initUI() override;
    // Reads the event, then shows and draws.
    void showPopup() override;
    // Closing leaves the event's dungeon when the player stands in it.
    void hidePopup() override { hidePopup(true); }
    // Stops the countdown and hides; `leave` also leaves the dungeon or, outside it, puts an
    // edited team back on the field once.
    void hidePopup(bool leave);

    void drawUI();
    void drawRewardList();
    // One second off the rest time, unless the entry popup counts it already.
    void minusRestTime();
    void drawRestTime();
    // Applies the claim reply; null counts as result 0.
    void recvReward(const char* reply);
    // Reads the event again and redraws, without the visibility step.
    void reloadData();
    void onChangeDeck(bool changed) { deckChanged = changed; }
    void onClick_Reward(CellItem* cell);
    void onClick_Rank();
    void onClick_Join(ZubNode::ZubButtonItem* sender);

    bool isDeckChanged() const { return deckChanged; }
    const InfoEventAncientBoss* getRewardRecord(int slot) const { return rewardRecords.at(static_cast<std::size_t>(slot)); }
    CellItem* getRewardCell(int slot) const { return rewardCells.at(static_cast<std::size_t>(slot)); }
    platform::Sprite* getRewardAlarm(int slot) const { return rewardAlarms.at(static_cast<std::size_t>(slot)); }
    platform::Sprite* getClearStamp(int slot) const { return clearStamps.at(static_cast<std::size_t>(slot)); }
    ZubNode::ZubLabel* getRewardLabel(int slot) const { return rewardLabels.at(static_cast<std::size_t>(slot)); }
    ZubNode::ZubLabel* getBestLevelLabel() const { return bestLevelLabel; }
    ZubNode::ZubLabel* getBestHpLabel() const { return bestHpLabel; }
    ZubNode::ZubLabel* getRestTimeLabel() const { return restTimeLabel; }
    ZubNode::ZubSpriteButton* getRankButton() const { return rankButton; }
    TextButton* getJoinButton() const { return joinButton; }
    platform::Sprite* getEventImage() const { return eventImage; }

    const char* getTypeName() const override { return kName; }

protected:
    AncientBossEventPopup() = default;

private:
    void readEvent(bool show);

    platform::Sprite* eventImage = nullptr;
    platform::Sprite* bestRecordBadge = nullptr;
    ZubNode::ZubLabel* bestLevelLabel = nullptr;
    ZubNode::ZubLabel* bestHpLabel = nullptr;
    ZubNode::ZubLabel* restTimeLabel = nullptr;
    // Borrowed from the table; null where it yields fewer than three rewarded levels.
    std::array<const InfoEventAncientBoss*, kRewardSlots> rewardRecords{};
    std::array<platform::Sprite*, kRewardSlots> rewardBackgrounds{};
    std::array<platform::Sprite*, kRewardSlots> rewardAlarms{};
    std::array<ZubNode::ZubLabel*, kRewardSlots> rewardLabels{};
    std::array<CellItem*, kRewardSlots> rewardCells{};
    std::array<platform::Sprite*, kRewardSlots> clearStamps{};
    ZubNode::ZubSpriteButton* rankButton = nullptr;
    TextButton* joinButton = nullptr;
    bool deckChanged = false;
};
