#pragma once
#include "features/passes/pass_row_parts.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// The row parts name the pictures, labels and cells the row holds.

// One mission of the creature pass popup: its number, title and progress, a way to where it is
// done, and its free and paid rewards, which the row claims itself.
class ZuvuvorMissionPassItem : public platform::Node {
public:
    static constexpr float kWidth = 700.0f;
    static constexpr float kHeight = 150.0f;
    // Where the go button leads.
    enum class Place { WorldMap, CreaturePark, CreatureDungeon, CreatureScreen, Crafting, TownExchange };

    static ZuvuvorMissionPassItem* create();
    bool init() override;

    void setPassType(int type) { passType = type; }
    int getPassType() const { return passType; }
    // The mission's place in the pass, which is also its order.
    void setIdx(int index);
    int getIdx() const { return rowIdx; }
    InfoPass* getMission() const;

    void redraw();
    void redrawReward();
    void goLocation();
    bool isCanGoLocation() const;
    // Toasts the lock's message and gives true while the mission type's content is closed.
    bool isContentLock() const;
    static Place placeOf(int questType);

    // The 32-bit result of a claim reply; 0 when absent.
    static int claimResult(const char* reply);

    void onClick_FreeReward(CellItem* cell);
    void onClick_PassReward(CellItem* cell);

    ZubNode::ZubLabel* getBadgeLabel() const { return badgeLabel; }
    ZubNode::ZubLabel* getTitleLabel() const { return missionBox.title; }
    ZubNode::ZubLabel* getCountLabel() const { return missionBox.count; }
    ZubNode::ZubSpriteButton* getGoButton() const { return missionBox.goButton; }
    CellItem* getFreeCell() const { return parts.freeCell; }
    CellItem* getPassCell() const { return parts.passCell; }
    platform::Sprite* getLock() const { return parts.lock; }
    platform::Sprite* getFreeClaimed() const { return parts.freeClaimed; }
    platform::Sprite* getPassClaimed() const { return parts.passClaimed; }
    platform::Scale9Sprite* getCurrentFrame() const { return parts.frame; }
    platform::LayerColor* getMissionDimmer() const { return parts.freeCover; }

    const char* getTypeName() const override { return "ZuvuvorMissionPassItem"; }

protected:
    ZuvuvorMissionPassItem() = default;

private:
    void claim(bool paid);

    int passType = 5;
    int rowIdx = 0;
    platform::Scale9Sprite* badge = nullptr;
    ZubNode::ZubLabel* badgeLabel = nullptr;
    PassMissionBox missionBox;
    PassRowParts parts;
};
