/*
 * Keeps one reusable mini-map cell in step with whichever map tile it is given. The constructor
 * builds the sprites once, and setTileInfo then refills them by copying frames, opacity and
 * visibility from the tile's own sprites, without keeping the tile. Boss and elite figures are the
 * exception: they are made anew on each call and hung on the parent node, so the cell has to
 * remove them itself.
 */
#include "scene/hud/mini_map_tile.h"

#include <string>

#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/hud/map_tile_look.h"

namespace {

constexpr const char* kGroundFrame = "m101.png";
constexpr const char* kSeaFrame = "sea1.png";
constexpr float kFallbackSize = 40.0f;
constexpr int kLargeBossFieldType = 6;

// An empty sprite, given the frame when the cache holds it.
platform::Sprite* frameSprite(const std::string& name) {
    platform::Sprite* sprite = platform::Sprite::create();
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr) sprite->setSpriteFrame(name);
    return sprite;
}

// A frame the cache lacks leaves the sprite with the picture it had.
void showFrame(platform::Sprite* sprite, const std::string& name) {
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr) sprite->setSpriteFrame(name);
}

}  // namespace

// The sprites must exist before the first setTileInfo, which uses them without a null test. A null
// parent is allowed: the cell then stays unattached and copies no figures.
MiniMapTile::MiniMapTile(platform::Node* parent) : parentNode(parent) {
    init();
    initUI();
    if (parent != nullptr) parent->addChild(this);
}

void MiniMapTile::initUI() {
    ground = frameSprite(kGroundFrame);
    ground->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    addChild(ground, 0);
    const platform::Size size = ground->getContentSize();
    // Without the ground frame the sprite has no width, so the cell takes 40 by 40; the mark below
    // then sits at a height of 10 instead of 0.
    setContentSize(size.width > 0.0f ? size : platform::Size(kFallbackSize, kFallbackSize));

    fog = frameSprite(kGroundFrame);
    fog->setColor(platform::Color3B::BLACK);
    fog->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    fog->setOpacity(200);
    fog->setVisible(false);
    // Order 10 lays the fog over the ground at 0 and the icon at 1, while the mark and the reward
    // box at 11 stay readable above it.
    addChild(fog, 10);

    icon = frameSprite("town.png");
    icon->setVisible(false);
    addChild(icon, 1);

    mark = platform::Sprite::create();
    mark->setScale(0.8f);
    mark->setPosition(0.0f, getContentSize().height * 0.25f);
    mark->setVisible(false);
    addChild(mark, 11);

    lapRewardBox = frameSprite("mbox.png");
    lapRewardBox->setVisible(false);
    addChild(lapRewardBox, 11);
}

void MiniMapTile::clearSkeletons() {
    // Walks over the addresses of the two members so that each is cleared as well as removed. A
    // pointer left set would be used again on the next refill, after the parent has dropped the
    // node.
    for (platform::SkeletonAnimation** figure : {&bossSkeleton, &eliteSkeleton}) {
        if (*figure != nullptr) (*figure)->removeFromParent();
        *figure = nullptr;
    }
}

void MiniMapTile::setTileInfo(const MapTileLook* tile) {
    // Comes before the early return, so a cell that moves off the map does not keep the figures of
    // its last tile.
    clearSkeletons();
    // No tile gives sea under fog of 150. A large tile without a record keeps its old ground frame
    // but hides it under full fog of 255. A tile that is not large goes on even without a record.
    if (tile == nullptr || (tile->isLarge() && tile->getRecord() == nullptr)) {
        lapRewardBox->setVisible(false);
        icon->setVisible(false);
        mark->setVisible(false);
        fog->setVisible(true);
        if (tile == nullptr) {
            showFrame(ground, kSeaFrame);
            fog->setOpacity(150);
        } else {
            fog->setOpacity(255);
        }
        return;
    }
    // The cell is reused and the tile may lack these sprites, so what the previous tile showed is
    // hidden before anything is copied.
    fog->setVisible(false);
    icon->setVisible(false);
    mark->setVisible(false);
    if (platform::Sprite* source = tile->getGround(); source != nullptr && source->isVisible()) {
        if (source->getSpriteFrame() != nullptr) ground->setSpriteFrame(source->getSpriteFrame());
        ground->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    }
    if (platform::Sprite* source = tile->getFog()) {
        fog->setVisible(source->isVisible());
        fog->setOpacity(source->getOpacity());
    }
    if (platform::Sprite* source = tile->getFieldIcon()) {
        if (source->getSpriteFrame() != nullptr) icon->setSpriteFrame(source->getSpriteFrame());
        icon->setOpacity(source->getOpacity());
        // The icon follows the source's opacity, not its visible flag: a source faded to 0 hides
        // it.
        icon->setVisible(source->getOpacity() != 0);
    }
    if (platform::Sprite* source = tile->getMark()) {
        if (source->getSpriteFrame() != nullptr) mark->setSpriteFrame(source->getSpriteFrame());
        mark->setVisible(source->isVisible());
    }
    const InfoWorldMap* record = tile->getRecord();
    const auto copyFigure = [this](const MapTileLook::Figure& figure, float scale) -> platform::SkeletonAnimation* {
        if (figure.skeleton == nullptr || parentNode == nullptr) return nullptr;
        platform::SkeletonAnimation* copy = platform::SkeletonAnimation::createWithData(figure.skeleton->getSkeletonData());
        if (copy == nullptr) return nullptr;
        copy->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // The copy is the cell's sibling, so it takes the cell's position in the parent's space
        // once. Place the cell before calling setTileInfo; moving it later leaves the figures
        // behind.
        copy->setPosition(getPosition());
        copy->setScale(scale);
        const std::string idle = GameManager::GetSpineAnimationName(CombatActor::State::IDLE, figure.character);
        if (!idle.empty()) copy->setAnimation(0, idle, true);
        parentNode->addChild(copy, 5);
        return copy;
    };
    const bool largeBoss = record != nullptr && record->getFieldType() == kLargeBossFieldType;
    bossSkeleton = copyFigure(tile->getBossFigure(), largeBoss ? 0.5f : 0.4f);
    eliteSkeleton = copyFigure(tile->getEliteFigure(), 0.4f);
    lapRewardBox->setVisible(!tile->isLarge() && record != nullptr && showsLapRewardBox(*record));
}
