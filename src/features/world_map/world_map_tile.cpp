/*
 * Builds one map square, draws it from its record and passes taps on to the map popup.
 * Construction puts ground, icon and fog into the shared batch and hangs the other sprites on the
 * tile itself, so moving the tile has to move the batch sprites too. A redraw settles visibility
 * first, then fog, then the mark, where the first matching search target wins. A tap hands the
 * tile's current record to the popup, which owns the selection.
 */
#include "features/world_map/world_map_tile.h"

#include <string>

#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/story/story_tables.h"
#include "data/world/info_world_map.h"
#include "features/world_map/world_map_popup.h"
#include "platform/actions/actions.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_batch_node.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/touch_sprite.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

// Type -1 hides the whole tile, 0 gives it neither icon nor mark, and 1 gives it an icon that is
// transparent but still there to be tapped.
constexpr int kTileHiddenField = -1;
constexpr int kTileEmptyField = 0;
constexpr int kTileBattleField = 1;

bool frameCached(const std::string& name) {
    return platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr;
}

// An empty sprite, given the frame only when the cache holds it.
platform::Sprite* frameSprite(const std::string& name) {
    platform::Sprite* sprite = platform::Sprite::create();
    if (frameCached(name)) sprite->setSpriteFrame(name);
    return sprite;
}

platform::Sprite* fileOrFrameSprite(const std::string& name) {
    // The loose file is tried first and the atlas second. If both lack the picture an empty sprite
    // comes back, so initUI can place the result without a null check.
    if (platform::Sprite* made = platform::Sprite::create(name)) return made;
    return frameSprite(name);
}

}  // namespace

WorldMapTile* WorldMapTile::create(WorldMapPopup* popup, InfoWorldMap* record, platform::SpriteBatchNode* batch,
                                   platform::ScrollView* scrollView, bool large) {
    auto* tile = new WorldMapTile(popup, record, batch, scrollView, large);
    if (!tile->init() || !tile->initUI()) {
        delete tile;
        return nullptr;
    }
    // The tile is autoreleased, so the caller must add it to a parent or retain it to keep it.
    tile->autorelease();
    return tile;
}

bool WorldMapTile::initUI() {
    setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    const float side = large ? kLargeSize : kSize;
    setContentSize(platform::Size(side, side));
    // Both sizes suit the same 50-unit picture: 50 * 1.3 = 65 and 50 * 1.8 = 90. Changing a tile
    // size means changing its scale as well.
    spriteScale = large ? 1.8f : 1.3f;
    // Stopping here leaves every sprite pointer null, which is why setPosition, redraw and
    // setBlind test them.
    if (batch == nullptr) return true;

    // A picture the atlas lacks leaves the ground empty rather than drawing another field's.
    ground = frameSprite(record != nullptr ? ZubUtils::format("m%d.png", record->getTileNum()) : "sea1.png");
    ground->setAnchorPoint(getAnchorPoint());
    ground->setScale(spriteScale);
    // Within the batch the ground is at 1, the icon at 2 and the fog at 3, so fog darkens the icon
    // too.
    batch->addChild(ground, 1);

    lapRewardBox = frameSprite("mbox.png");
    lapRewardBox->setPosition(side / 2.0f, side / 2.0f);
    lapRewardBox->setScale(1.2f);
    lapRewardBox->setVisible(false);
    addChild(lapRewardBox, 2);
    bestBadge = fileOrFrameSprite("res/ui/worldmap/worldmap_btn_tile_best.png");
    bestBadge->setPosition(0.5f * side, 0.53f * side);
    bestBadge->setScale(1.25f);
    bestBadge->setVisible(false);
    addChild(bestBadge, 2);
    mark = platform::Sprite::create();
    mark->setPosition(side / 2.0f, side / 2.0f);
    mark->setScale(1.2f);
    mark->setVisible(false);
    addChild(mark, 2);
    fog = frameSprite("m101.png");
    fog->setColor(platform::Color3B::BLACK);
    fog->setOpacity(150);
    fog->setAnchorPoint(getAnchorPoint());
    fog->setScale(spriteScale);
    batch->addChild(fog, 3);
    alarm = frameSprite("map_alarm.png");
    alarm->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    alarm->setPosition(side - 2.5f, side - 2.5f);
    alarm->setVisible(false);
    addChild(alarm, 5);

    if (record != nullptr && record->getFieldType() != kTileEmptyField) {
        const std::string iconFrame = GameManager::GetWorldMapIconPath(record->getFieldType());
        // The handler holds a plain pointer to this tile while the icon belongs to the batch, so
        // the icon must not outlive the tile.
        fieldIcon = frameCached(iconFrame)
                        ? ZubNode::TouchSprite::createWithSpriteFrameName(
                              iconFrame, [this](ZubNode::TouchSprite* sender) { onClick_Tile(sender); })
                        : nullptr;
        if (fieldIcon != nullptr) {
            fieldIcon->setAnchorPoint(getAnchorPoint());
            fieldIcon->setScrollView(scrollView);
            fieldIcon->setScale(spriteScale);
            // A scenario or a tester names the field it taps.
            fieldIcon->setName(ZubUtils::format("TILE_%d_%d", record->getX(), record->getY()));
            if (record->getFieldType() == kTileBattleField) fieldIcon->setOpacity(0);
            batch->addChild(fieldIcon, 2);
        }
    }
    return true;
}

platform::Sprite* WorldMapTile::getFieldIcon() const { return fieldIcon; }

void WorldMapTile::setPosition(const platform::Vec2& position) {
    platform::Node::setPosition(position);
    // Only what lives in the batch follows by hand; a dungeon tile's icon is its own child.
    for (platform::Sprite* sprite : {ground, fog, static_cast<platform::Sprite*>(fieldIcon)})
        if (sprite != nullptr && sprite->getParent() != this) sprite->setPosition(position);
}

void WorldMapTile::redraw(bool flag) {
    if (popup == nullptr) popup = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    // A record with tile number 0 is left exactly as it was, visibility included.
    if (popup == nullptr || record == nullptr || record->getTileNum() == 0) return;
    const bool shown = record->getFieldType() != kTileHiddenField;
    setVisible(shown);
    for (platform::Sprite* sprite : {ground, fog, static_cast<platform::Sprite*>(fieldIcon)})
        if (sprite != nullptr) sprite->setVisible(shown);
    if (!shown) return;
    // Has to come after the hidden-field return: setBlind makes the fog visible itself and would
    // bring it back on a hidden tile.
    setBlind(record->getState(), flag);
    if (lapRewardBox != nullptr) lapRewardBox->setVisible(showsLapRewardBox(*record));
    if (record->getFieldType() == kTileEmptyField || mark == nullptr) return;

    if (popup->getMode() == WorldMapPopup::NORMAL) {
        const UserInfo& user = UserInfo::getInstance();
        if (checkMainMission(GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx))) return;
        // The list comes with a reference on each quest for us to drop.
        bool marked = false;
        for (InfoQuestNormal* quest : user.getQuestNormalList()) {
            // Once one quest matches, the others are no longer checked, but the loop still runs to
            // the end because each of them has to be released.
            marked = marked || checkMission(quest);
            quest->release();
        }
        if (marked) return;
    }
    const float side = getContentSize().width;
    // Clears what an earlier redraw left. bounceMark takes the current position as its resting
    // point, so without this reset a mark caught in mid-bounce would settle higher each time. On a
    // 65-unit tile the mark rests at (32.5, 48.75).
    mark->setScale(1.0f);
    mark->setPosition(0.5f * side, 0.75f * side);
    mark->stopAllActions();
    mark->setVisible(false);
    if (checkEquip(popup->getFindEquip()) || checkItem(popup->getFindItem())) {
        bounceMark();
        return;
    }
    // From here each check shows its own mark, and the first match ends the search, so the order
    // is the priority.
    if (checkCharacter(popup->getFindHero())) return;
    if (checkMission(popup->getMissionQuest())) return;
    if (checkMainMission(popup->getTargetQuest())) return;
    checkMonsterType(popup->getMonsterSizeMarker());
}

void WorldMapTile::bounceMark() {
    const platform::Vec2 rest = mark->getPosition();
    // One cycle lasts 1.1 seconds: 0.7 up by 15, 0.2 back down, 0.2 at rest. It repeats until the
    // mark's actions are stopped.
    mark->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveTo::create(0.7f, platform::Vec2(rest.x, rest.y + 15.0f)),
                                   platform::MoveTo::create(0.2f, rest), platform::DelayTime::create(0.2f))));
}

void WorldMapTile::setBlind(int state, bool) {
    if (fog == nullptr) return;
    if (alarm != nullptr) alarm->setVisible(false);
    fog->setVisible(true);
    // State 0 is darkest at 210 of 255, states 1 and 3 get 150, and state 2 is clear at 0 although
    // the fog node stays visible. Another state keeps the opacity it had.
    switch (state) {
        case 0: fog->setOpacity(210); break;
        case 1:
        case 3: fog->setOpacity(150); break;
        case 2: fog->setOpacity(0); break;
        default: break;
    }
    if (alarm != nullptr && record != nullptr) alarm->setVisible(record->isRecvLapTimeReward());
}

void WorldMapTile::onClick_Tile(ZubNode::TouchSprite*) {
    auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
    if (map == nullptr || map->getMode() == WorldMapPopup::AIRSHIP) return;
    // Without focus, a second tap on the same field closes the panel, and a tile whose record is
    // null closes it as well.
    map->selectTile(record, false);
}

void WorldMapTile::clearDungeonSpine() {
    // Loops over the addresses of the members so that the members themselves become null, not
    // copies. The characters are borrowed and merely forgotten.
    for (platform::SkeletonAnimation** figure : {&bossSkeleton, &eliteSkeleton}) {
        if (*figure != nullptr) (*figure)->removeFromParent();
        *figure = nullptr;
    }
    bossCharacter = nullptr;
    eliteCharacter = nullptr;
}
