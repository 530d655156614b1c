/*
 * Draws one minimap tile and passes taps on it to a callback. The face follows the borrowed
 * record, but setInfo only stores the pointer: the picture and the cleared cover change when
 * setDefault runs, directly or half way through flip. So set the record first, then redraw.
 */
#include "features/event_games/event_tile.h"

#include <new>

#include "data/events/info_event_tile_map.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kTileScreen = "MinimapEventPopup";

std::string frameOf(int tileNum) { return ZubUtils::format("m%d.png", tileNum); }

}  // namespace

// The tile is deleted by hand if its init fails, because autorelease has not taken it over yet.
// tileSize must be set before initUI, which sizes and centres the button from it.
EventTile* EventTile::create(const platform::Size& size) {
    platform::SpriteFrame* frame =
        platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frameOf(kFaceDown));
    if (frame == nullptr) return nullptr;
    auto* tile = new (std::nothrow) EventTile;
    if (tile == nullptr) return nullptr;
    if (!tile->initWithSpriteFrame(frame, platform::Rect::ZERO)) {
        delete tile;
        return nullptr;
    }
    tile->autorelease();
    tile->tileSize = size;
    tile->faceFrame = frameOf(kFaceDown);
    tile->setContentSize(size);
    tile->initUI();
    return tile;
}

void EventTile::initUI() {
    if (platform::Sprite* face = getSprite()) ui_nodes::nearestClamped(face);
    button = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_transparent.png",
                                              [this](ZubNode::ZubButtonItem*) {
                                                  if (tapCallback) tapCallback();
                                              });
    button->setName("TILE_BUTTON");
    button->setTextureSize(tileSize);
    button->setOpacity(0);
    button->setPosition(tileSize.width * 0.5f, tileSize.height * 0.5f);
    auto* holder = ZubNode::ZubButton::create(button);
    holder->setPosition(platform::Vec2::ZERO);
    addChild(holder, 5);
}

void EventTile::setInfo(InfoEventTileMap* tileRecord) { record = tileRecord; }

// A missing frame keeps the old face and faceFrame. Size and texture filtering are applied again
// after the swap, so the new frame is drawn like the one before.
void EventTile::showFace(const std::string& frame) {
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) == nullptr) {
        platform::Log::warning("minimap: no tile frame " + frame);
        return;
    }
    setSpriteFrame(frame);
    setContentSize(tileSize);
    faceFrame = frame;
    if (platform::Sprite* face = getSprite()) ui_nodes::nearestClamped(face);
}

// The old cover goes first, so repeated calls never stack two. The new one sits at z 1, below the
// button holder at z 5. Without a record the tile shows m10002.png and no cover.
void EventTile::setDefault() {
    showFace(frameOf(record != nullptr ? record->getTileNum() : kFaceDown));
    if (clearedCover != nullptr) {
        clearedCover->removeFromParent();
        clearedCover = nullptr;
    }
    if (record == nullptr || !record->getIsClear()) return;
    auto* cover =
        platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), tileSize.width, tileSize.height);
    cover->setName("CLEARED");
    addChild(cover, 1);
    platform::Sprite* box = ui_nodes::frameSprite("mbox.png", kTileScreen);
    box->setName("BOX");
    box->setScale(1.5f);
    box->setPosition(tileSize.width * 0.5f, tileSize.height * 0.5f);
    cover->addChild(box);
    clearedCover = cover;
}

// The two quarter turns cancel out, leaving the tile at its starting angle. The easing spans the
// whole second, so with a cubic ease-out the middle comes after about 0.21 s, not 0.5 s.
void EventTile::flip() {
    // The face changes while the tile stands edge on.
    runAction(platform::EaseCubicOut::create(platform::Sequence::create(
        platform::RotateBy::createAboutY(0.5f, 90.0f), platform::CallFunc::create([this] { setDefault(); }),
        platform::RotateBy::createAboutY(0.5f, -90.0f))));
}
