#pragma once
#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/scale9_sprite.h"

class InfoEventTileMap;

namespace ZubNode {
class ZubSpriteButton;
}  // namespace ZubNode

// One tile of the minimap board: the face of its record's picture ("m%d.png"), darkened with a box
// mark once cleared, and a transparent button that runs its tap callback.
class EventTile : public platform::Scale9Sprite {
public:
    static constexpr int kFaceDown = 10002;

    // Null when the face-down frame cannot be loaded.
    static EventTile* create(const platform::Size& size);

    void initUI();
    // The record is borrowed; null leaves the slot without one.
    void setInfo(InfoEventTileMap* record);
    // Redraws the face from the record.
    void setDefault();
    // Turns the tile over, redrawing its face half way.
    void flip();
    void setTapCallback(std::function<void()> callback) { tapCallback = std::move(callback); }

    InfoEventTileMap* getInfo() const { return record; }
    const std::string& getFaceFrame() const { return faceFrame; }
    bool isClearedShown() const { return clearedCover != nullptr; }
    ZubNode::ZubSpriteButton* getTileButton() const { return button; }
    const platform::Size& getTileSize() const { return tileSize; }

    const char* getTypeName() const override { return "EventTile"; }

protected:
    EventTile() = default;

private:
    void showFace(const std::string& frame);

    platform::Size tileSize;
    InfoEventTileMap* record = nullptr;
    std::function<void()> tapCallback;
    std::string faceFrame;
    platform::Node* clearedCover = nullptr;
    ZubNode::ZubSpriteButton* button = nullptr;
};
