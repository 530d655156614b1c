#pragma once
#include "platform/scene/node.h"

namespace platform {
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode
class CellItem;
class GaugeEffect;
class InfoPass;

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
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }
    ZubNode::ZubSpriteButton* getGoButton() const { return goButton; }
    CellItem* getFreeCell() const { return freeCell; }
    CellItem* getPassCell() const { return passCell; }
    platform::Sprite* getLock() const { return lock; }
    platform::Sprite* getFreeClaimed() const { return freeClaimed; }
    platform::Sprite* getPassClaimed() const { return passClaimed; }
    platform::Scale9Sprite* getCurrentFrame() const { return currentFrame; }
    platform::LayerColor* getMissionDimmer() const { return missionDimmer; }

    const char* getTypeName() const override { return "ZuvuvorMissionPassItem"; }

protected:
    ZuvuvorMissionPassItem() = default;

private:
    void claim(bool paid);

    int passType = 5;
    int rowIdx = 0;
    platform::Scale9Sprite* badge = nullptr;
    ZubNode::ZubLabel* badgeLabel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* gaugeBack = nullptr;
    ZubNode::ZubSprite* gauge = nullptr;
    platform::Sprite* gaugeFull = nullptr;
    GaugeEffect* shine = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
    ZubNode::ZubSpriteButton* goButton = nullptr;
    CellItem* freeCell = nullptr;
    CellItem* passCell = nullptr;
    platform::Sprite* lock = nullptr;
    platform::Sprite* freeClaimed = nullptr;
    platform::Sprite* passClaimed = nullptr;
    platform::Scale9Sprite* currentFrame = nullptr;
    platform::LayerColor* missionDimmer = nullptr;
    platform::LayerColor* passDimmer = nullptr;
};
