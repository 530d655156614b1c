// A dungeon-map tile: the floor's ground, an invisible icon that takes the tap, and the floor's
// boss or elite monster as a small looping figure.
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/combat_actor.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_tile.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "toolkit/touch_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

// Both types call for a boss, but only type 6 can be drawn at double size.
constexpr int kBossFloor = 5;
constexpr int kLargeBossFloor = 6;
// Dungeons from this index on draw their large bosses at the plain size.
constexpr int kSmallBossDungeons = 10000;

bool bossFloor(const InfoWorldMap& record) {
    return record.getFieldType() == kBossFloor || record.getFieldType() == kLargeBossFloor;
}

}  // namespace

// The record is stored first because the redraw reads the member; null hides the tile. Figures of
// an earlier floor are not cleared here, so clearDungeonSpine has to run before a different record
// is set.
void WorldMapTile::setDungeonInfo(InfoWorldMap* shown) {
    record = shown;
    redrawDungeon();
}

void WorldMapTile::setDungeonPubInfo(InfoWorldMap* shown) {
    record = shown;
    redrawDungeonPub();
}

// A false result means there may be no record, so callers must stop on it; after true they can use
// the record unchecked.
bool WorldMapTile::drawDungeonGround() {
    // Everything is hidden first, so the early return leaves nothing on screen. The fog is not
    // shown again, as this map draws none.
    setVisible(false);
    if (ground != nullptr) ground->setVisible(false);
    if (fog != nullptr) fog->setVisible(false);
    if (record == nullptr || ground == nullptr) return false;
    setVisible(true);
    ground->setVisible(true);
    const int number = record->getTileNum();
    // Number 203 gives m203.png, while 57 and 200 both fall back to m101.png.
    const std::string frame = number > 100 && number % 100 != 0 ? ZubUtils::format("m%d.png", number) : "m101.png";
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) {
        ground->setSpriteFrame(frame);
    } else if (platform::Node* holder = ground->getParent(); holder != nullptr && ground->getSpriteFrame() != nullptr) {
        // A sprite cannot drop its frame; an empty one stands in, so no earlier floor's picture stays.
        platform::Sprite* empty = platform::Sprite::create();
        empty->setAnchorPoint(ground->getAnchorPoint());
        empty->setScale(ground->getScale());
        empty->setPosition(ground->getPosition());
        // The old ground's parent, order and placement are read before it is removed, since
        // removal may free it.
        holder->addChild(empty, ground->getLocalZOrder());
        ground->removeFromParent();
        // The member must point at the replacement, or setPosition and the next draw would use the
        // removed sprite.
        ground = empty;
    }
    ground->stopAllActions();
    // The icon is made once and kept for later records. Its picture does not matter because it is
    // transparent, and the tap reads the record of that moment. If the cache lacks the frame, the
    // next draw tries again.
    if (fieldIcon == nullptr) {
        const std::string icon = GameManager::GetWorldMapIconPath(record->getFieldType());
        if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(icon) != nullptr) {
            fieldIcon = ZubNode::TouchSprite::createWithSpriteFrameName(
                icon, [this](ZubNode::TouchSprite* sender) { onClick_Tile(sender); });
        }
        if (fieldIcon != nullptr) {
            // As a child of the tile the icon uses local coordinates, (45, 45) on a 90-unit tile,
            // and moves along without setPosition's help.
            fieldIcon->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
            fieldIcon->setScrollView(scrollView);
            fieldIcon->setScale(1.8f);
            fieldIcon->setOpacity(0);
            addChild(fieldIcon, 1);
        }
    }
    return true;
}

platform::SkeletonAnimation* WorldMapTile::addFigure(const InfoCharacter& character, float scale) {
    platform::SkeletonData* data = GameManager::GetCharacterSpineData(&character);
    platform::SkeletonAnimation* figure = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (figure == nullptr) return nullptr;
    figure->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Placed by its bottom centre at 30 percent of the height: (45, 27) on a 90-unit tile.
    figure->setPosition(0.5f * getContentSize().width, 0.3f * getContentSize().height);
    figure->setScale(scale);
    const std::string idle = GameManager::GetSpineAnimationName(CombatActor::State::IDLE, &character);
    // Without an idle animation name the figure is still added, just not set in motion.
    if (!idle.empty()) figure->setAnimation(0, idle, true);
    addChild(figure, 3);
    return figure;
}

void WorldMapTile::showBoss(const InfoCharacter& boss) {
    if (bossSkeleton != nullptr) bossSkeleton->removeFromParent();
    const GameScene* scene = GameScene::getInstance();
    const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr;
    // This local is the boss's size and hides the member of the same name, which is the tile's.
    // Type 6 gives 2.0 in dungeon 9999 and 1.0 in dungeon 10000; with no scene or no current
    // dungeon it stays 2.0.
    const bool large = record->getFieldType() == kLargeBossFloor &&
                       (scene == nullptr || !scene->isDungeon() || dungeon == nullptr || dungeon->getIdx() < kSmallBossDungeons);
    bossSkeleton = addFigure(boss, large ? 2.0f : 1.0f);
    // Figure and character are set or null together, so getBossFigure does not name a boss that
    // could not be drawn.
    bossCharacter = bossSkeleton != nullptr ? &boss : nullptr;
}

void WorldMapTile::showElite(const InfoCharacter& elite) {
    if (eliteSkeleton != nullptr) eliteSkeleton->removeFromParent();
    eliteSkeleton = addFigure(elite, 0.8f);
    eliteCharacter = eliteSkeleton != nullptr ? &elite : nullptr;
}

void WorldMapTile::redrawDungeon() {
    if (!drawDungeonGround()) return;
    const CharacterTables& characters = GameManager::getInstance().characters();
    if (bossFloor(*record)) {
        if (const InfoCharacter* boss = characters.GetBossInfo(record->getMonster(1))) showBoss(*boss);
    }
    // Tests the figure rather than the floor type, so a boss floor whose boss is unknown or has no
    // skeleton data goes on to look for an elite.
    if (bossSkeleton != nullptr) return;
    // Slots count from 1 and include the last; the first elite found is the one shown.
    for (int slot = 1; slot <= InfoWorldMap::kTableMonsterSlots; ++slot) {
        const InfoCharacter* monster = characters.GetMonsterInfo(record->getMonster(slot));
        if (monster != nullptr && monster->getElite() != 0) {
            showElite(*monster);
            return;
        }
    }
}

void WorldMapTile::redrawDungeonPub() {
    if (!drawDungeonGround()) return;
    const GameManager& data = GameManager::getInstance();
    const std::vector<InfoWorldMapPattern*> pattern = data.world().GetWorldMapPattern(record->getFieldIdx());
    // With no pattern the tile shows just its ground; the check also protects the front() call
    // below.
    if (pattern.empty()) return;
    if (bossFloor(*record)) {
        // Here the first pattern entry names the boss's slot, where redrawDungeon takes slot 1: a
        // position of 3 reads getMonster(3).
        if (const InfoCharacter* boss = data.characters().GetBossInfo(record->getMonster(pattern.front()->getPosition()))) {
            showBoss(*boss);
            // Returns once the boss is known, even if its figure could not be built; unlike
            // redrawDungeon, no elite takes its place then.
            return;
        }
    }
    // Only slots named by the pattern are searched, in the pattern's order, so an elite in an
    // unlisted slot is not drawn.
    for (const InfoWorldMapPattern* entry : pattern) {
        const InfoCharacter* monster = data.characters().GetMonsterInfo(record->getMonster(entry->getPosition()));
        if (monster != nullptr && monster->getElite() != 0) {
            showElite(*monster);
            return;
        }
    }
}
