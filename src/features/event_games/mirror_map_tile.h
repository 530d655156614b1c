#pragma once
#include <functional>

#include "data/event_battles/e_mirror_level.h"
#include "platform/scene/node.h"

class InfoMirrorMap;

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

namespace platform {
class ScrollView;
class Sprite;
}  // namespace platform

// One square of the mirror map's board. The picture, the cover and the marks are siblings on the
// board (each at its own depth there); the tile node only holds the record and places them.
class MirrorMapTile : public platform::Node {
public:
    using Select = std::function<void(InfoMirrorMap*, bool)>;

    static constexpr float kSize = 65.0f;
    // The record's field type of a battle tile, and of a plain one.
    static constexpr int kBattleTile = 1;
    static constexpr int kPlainTile = 0;
    // A town marker of this type is tinted.
    static constexpr int kTintedTown = 3;

    static MirrorMapTile* create();
    const char* getTypeName() const override { return "MirrorMapTile"; }

    // The record is borrowed; the picture and the cover go on the board.
    void setData(platform::ScrollView* board, InfoMirrorMap* record, Select onSelect);
    void createBox(platform::ScrollView* board);
    void createLock(platform::ScrollView* board);
    void createCheck(platform::ScrollView* board);
    void createTown(platform::ScrollView* board);
    void createSelectableMark(platform::ScrollView* board);

    // Battle tiles only: the cover while not opened at the level, the check while cleared.
    void drawInfo(MIRROR_LEVEL level);
    void setVisibleLock(bool show);
    void setSelectable(bool on);
    void setVisibleSelectable(bool show);
    void hideBlind();
    void onClick_Tile(ZubNode::ZubButtonItem* sender);

    // Moves the tile (its top-left corner) and every part with it.
    void setPosition(const platform::Vec2& position) override;
    using platform::Node::setPosition;

    InfoMirrorMap* getRecord() const { return record; }
    bool isBattleTile() const;
    bool isSelectable() const { return selectable; }
    // The point at the centre of the picture, on the board.
    platform::Vec2 getCentre() const;

    ZubNode::ZubSpriteButton* getTileButton() const { return tileButton; }
    platform::Sprite* getBoxSprite() const { return boxSprite; }
    platform::Sprite* getLockSprite() const { return lockSprite; }
    platform::Sprite* getCheckSprite() const { return checkSprite; }
    platform::Sprite* getTownSprite() const { return townSprite; }
    platform::Sprite* getBlindSprite() const { return blindSprite; }
    platform::Sprite* getSelectableMark() const { return selectableMark; }

protected:
    MirrorMapTile() = default;

private:
    InfoMirrorMap* record = nullptr;
    Select onSelect;
    ZubNode::ZubSpriteButton* tileButton = nullptr;
    platform::Sprite* boxSprite = nullptr;
    platform::Sprite* lockSprite = nullptr;
    platform::Sprite* checkSprite = nullptr;
    platform::Sprite* townSprite = nullptr;
    platform::Sprite* blindSprite = nullptr;
    platform::Sprite* selectableMark = nullptr;
    bool selectable = false;
};

// The numbered circle of a tile of the continuous-battle route.
class MirrorMapBattleIndexMark : public platform::Node {
public:
    static MirrorMapBattleIndexMark* create();
    const char* getTypeName() const override { return "MirrorMapBattleIndexMark"; }

    // Shows i + 1.
    void setIdx(int i);
    ZubNode::ZubLabel* getNumberLabel() const { return numberLabel; }

protected:
    MirrorMapBattleIndexMark() = default;
    bool init() override;

private:
    ZubNode::ZubLabel* numberLabel = nullptr;
};
