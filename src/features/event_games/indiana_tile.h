#pragma once
#include <string>
#include <vector>

#include "platform/core/ref_ptr.h"
#include "platform/scene/node.h"

class IndianaBormicPopup;
class InfoIndianaMain;
class InfoIndianaRandom;
namespace platform {
class SkeletonAnimation;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One of the 25 tiles of the tile-digging board. It draws its position's four flags from the player
// state and its record; what a touch does is decided from the same flags (indiana_tile_touch.cpp).
class IndianaTile : public platform::Node {
public:
    static constexpr int kPlain = 1;
    static constexpr int kMonster = 2;
    static constexpr int kBoss = 3;
    static constexpr int kBox = 4;
    static constexpr int kCoin = 5;
    static constexpr int kRock = 6;
    static constexpr int kGoblin = 7;
    static constexpr int kColumns = 5;
    static constexpr int kTiles = 25;

    static IndianaTile* create();

    // The record may be null (plain ground). Placed by its index from the board's top-left origin.
    void setData(const platform::Vec2& origin, InfoIndianaRandom* shown, int tileIndex);
    // The four flags of the index drawn onto the tile.
    void initTile();
    // Opens the tile for digging; `lift` also lifts a monster's hold on it.
    void openTile(bool lift);
    // Held shut by a monster that is dug and not beaten.
    void closeTile();
    // Above, below, left, right; no diagonals.
    std::vector<int> getNearTileIdx() const;
    static std::vector<int> nearTileIdx(int tileIndex);
    void updateGoblinCount();

    void onClickTile(ZubNode::ZubButtonItem* sender);
    void unlockTile();
    void nextStage();

    int getType() const { return type; }
    int getIndex() const { return index; }
    InfoIndianaRandom* getRecord() const { return record; }
    bool isMonster() const { return type == kMonster || type == kBoss; }
    bool isTouchable() const { return touchable; }
    ZubNode::ZubSpriteButton* getTileButton() const { return tileButton; }
    platform::Sprite* getIcon() const { return icon; }
    // The sprite frame the tile button shows.
    const std::string& getTileFrame() const { return tileFrame; }
    ZubNode::ZubLabel* getLabel() const { return label; }
    platform::SkeletonAnimation* getAnimation() const { return animation; }
    platform::Sprite* getCrack() const { return crack; }
    platform::Sprite* getFlash() const { return flash; }
    platform::Sprite* getShade() const { return shade; }
    platform::Sprite* getCross() const { return cross; }

    const char* getTypeName() const override { return "IndianaTile"; }

private:
    IndianaTile() = default;

    void setTouchable(bool on);
    void buildChildren();
    void drawKind(const InfoIndianaMain* stage);
    void drawFighter(const InfoIndianaMain* stage, bool boss);
    void finishDig(const platform::RefPtr<IndianaBormicPopup>& board);
    // The reply of a box or coin claim; `shown` says whether its board is still on the HUD.
    static void claimed(const char* reply, bool box, bool shown);

    int type = kPlain;
    int index = 0;
    InfoIndianaRandom* record = nullptr;
    bool touchable = false;
    ZubNode::ZubSpriteButton* tileButton = nullptr;
    platform::Sprite* icon = nullptr;
    std::string tileFrame;
    ZubNode::ZubLabel* label = nullptr;
    platform::SkeletonAnimation* animation = nullptr;
    platform::Sprite* crack = nullptr;
    platform::Sprite* flash = nullptr;
    platform::Sprite* shade = nullptr;
    platform::Sprite* cross = nullptr;
};
