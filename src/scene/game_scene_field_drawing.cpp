// The drawn field of the current position: its music, its size, and the scenery, buildings and
// blocked areas of its map object rows.
#include <algorithm>
#include <array>
#include <string>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/events/info_event_tile_map.h"
#include "data/game_manager.h"
#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/texture2d.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// Matches kGroundY, where the ground is first placed. setField subtracts it to turn heights above
// the root's bottom into heights above the ground's bottom, so a change to one needs the other.
constexpr float kDrawGroundY = 808.0f;
constexpr float kDrawGroundSize = 1242.0f;
constexpr int kDrawingFrontLayerZ = 2000;
constexpr int kSpriteObject = 1;
constexpr int kSkeletonObject = 3;

struct FieldSize {
    platform::Size root;
    platform::Size ground;
};

// Special places are stored as one code in both coordinates, so 1115 matches only when fieldX and
// fieldY are both 1115.
bool drawCodeIs(int code) {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == code && user.fieldY == code;
}

// The pub's ground, by the map of the pub level's interior.
platform::Size pubGroundSize(const std::string& map) {
    if (map == "01_map") return {860, 480};
    if (map == "02_map") return {1160, 700};
    if (map == "03_map") return {1160, 790};
    return {0, 0};
}

// Ordinary map positions and the special codes not listed here, such as 1112, share the last size.
// The root size matters beyond its area: setFieldSetting centres the ground and layers on half its
// width.
FieldSize fieldSizeOfPosition() {
    if (drawCodeIs(1003)) return {{3375, 4005}, {1863, 1863}};
    if (drawCodeIs(1109)) return {{2250, 2670}, {700, 700}};
    const UserInfo& user = UserInfo::getInstance();
    if (user.fieldX == user.fieldY && user.fieldX >= 1101 && user.fieldX <= 1108) return {{1710, 2070}, {700, 700}};
    if (drawCodeIs(1111)) return {{2409, 2070}, {1400, 700}};
    if (drawCodeIs(1115)) return {{2250, 2670}, pubGroundSize(GameScene::pubMapName())};
    if (drawCodeIs(1120) || drawCodeIs(1121) || drawCodeIs(1122)) return {{2409, 2070}, {1300, 950}};
    return {{2250, 2670}, {kDrawGroundSize, kDrawGroundSize}};
}

// Table data names the sheet and skeleton files; a name that could leave their folders is refused.
bool safeResourceName(const std::string& name) {
    // Refuses a name with ".." anywhere, a leading slash or a backslash: "forest/trees" passes,
    // while "../trees", "/trees" and even "a..b" do not. An empty name passes, because setField
    // accepts rows without a sheet.
    return name.find("..") == std::string::npos && (name.empty() || name.front() != '/') &&
           name.find('\\') == std::string::npos;
}

// The area's music, for battle and entry fields.
const char* areaMusic(int area) {
    static constexpr std::array<const char*, 13> kAreaMusic = {
        "sound/bgm/grassland.mp3", "sound/bgm/beach.mp3",      "sound/bgm/volcano.mp3",   "sound/bgm/desert.mp3",
        "sound/bgm/darkforest.mp3", "sound/bgm/snowyland.mp3", "sound/bgm/underwater.mp3", "sound/bgm/port.mp3",
        "sound/bgm/darkcity.mp3",  "sound/bgm/cookieland.mp3", "sound/bgm/lostcity.mp3",  "sound/bgm/lindel.mp3",
        "sound/bgm/neonsign.mp3"};
    // Areas count from 1, so 1 reads entry 0 and 13 the last entry; 0 or 14 falls back to the town
    // music.
    if (area < 1 || area > static_cast<int>(kAreaMusic.size())) return "sound/bgm/town.mp3";
    return kAreaMusic[static_cast<std::size_t>(area - 1)];
}

// Types without a case, the town's type 2 among them, get the town music. setBGM may then replace
// it for type 2 during the tree event.
const char* fieldTypeMusic(int type) {
    switch (type) {
        case 4:
        case 113: return "sound/bgm/dungeon.mp3";
        case 5:
        case 6: return "sound/bgm/boss.mp3";
        case 8: return "sound/bgm/infinity.mp3";
        case 9: return "sound/bgm/tutorial.mp3";
        case 11: return "sound/bgm/pet_egg.mp3";
        case 12: return "sound/bgm/pet_carrot.mp3";
        case 14:
        case 102: return "sound/bgm/defense.mp3";
        case 16: return "sound/bgm/lab.mp3";
        case 20:
        case 22:
        case 104: return "sound/bgm/zuvuvor_park.mp3";
        case 108: return "sound/bgm/pirupub_bgm.mp3";
        default: return "sound/bgm/town.mp3";
    }
}

constexpr int kTreeEvent = 15;
constexpr int kDrawTownType = 2;
constexpr int kDrawOfficeType = 9;
constexpr int kDrawPubType = 108;
constexpr int kDrawWayZ = 1000;
constexpr int kDrawSignZ = 1001;
constexpr int kDrawQuestWalkType = 7;
constexpr const char* kTownParticles = "res/bg/particle/particle_100_2.plist";
constexpr int kDrawTownParticleZ = 10000;

// A sprite of the frame when the sheet has it, with hard pixel edges; an empty one otherwise.
platform::Sprite* fieldFrameSprite(const std::string& frame) {
    platform::Sprite* sprite = platform::Sprite::create();
    if (platform::SpriteFrame* found = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) {
        sprite->setSpriteFrame(found);
        if (sprite->getTexture() != nullptr) sprite->getTexture()->setAliasTexParameters();
    }
    sprite->setScale(3.0f);
    return sprite;
}

// The area the pub map leaves free for the door, by map name.
platform::Rect pubDoorArea(const std::string& map) {
    if (map == "01_map") return {-50, 370, 200, 140};
    if (map == "02_map" || map == "03_map") return {-50, 670, 200, 140};
    return {};
}

}  // namespace

std::string GameScene::pubMapName() {
    // Goes from the pub level to its pub entry, from there to the interior's object set, and takes
    // the object name of the first row. A missing pub or an empty set gives an empty name, which
    // pubGroundSize and pubDoorArea answer with zero sizes.
    const GameManager& data = GameManager::getInstance();
    const InfoPub* pub = data.pub().GetInfoPub(UserInfo::getInstance().getPubLV());
    if (pub == nullptr) return {};
    const std::vector<InfoWorldMapObject*> rows =
        data.world().GetWorldMapObject(static_cast<int>(pub->getInteriorObjectIdx()));
    return rows.empty() ? std::string() : rows.front()->getObj();
}

int GameScene::fieldObjectNumber() const {
    const int own = currentWorldMap != nullptr ? currentWorldMap->getObjNum() : 0;
    const GameManager& data = GameManager::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    // -1 marks a lookup that found nothing, so a special place whose entry is missing still draws
    // the current map's own set. A found 0 is kept.
    int number = -1;
    if (drawCodeIs(1112)) {
        if (const InfoEventTileMap* map = user.getCurrentEventTileMap()) number = map->getObjNum();
    } else if (drawCodeIs(1113)) {
        if (const InfoRuinsExpedition* ruins =
                data.eventBattles().GetInfoRuinsExpedition(user.getSelectRuinsExpeditionIdx()))
            number = ruins->getObjNum();
    } else if (drawCodeIs(1115)) {
        if (const InfoPub* pub = data.pub().GetInfoPub(user.getPubLV()))
            number = static_cast<int>(pub->getInteriorObjectIdx());
    } else if (drawCodeIs(1117)) {
        if (const InfoEventAncientBoss* boss =
                data.eventBattles().GetInfoEventAncientBoss(static_cast<int>(user.getAncientBossLevel())))
            number = boss->getObjNum();
    } else if (drawCodeIs(1119)) {
        if (currentMirrorMap != nullptr) number = currentMirrorMap->getObjNum();
    } else if (drawCodeIs(1120)) {
        const int stage = user.getZuvuvorStage();
        if (const InfoDungeonZuvuvor* floor = data.dungeons().GetInfoDungeonZuvuvor(
                UserInfo::getZuvuvorChapter(stage), UserInfo::getZuvuvorFloor(stage)))
            number = floor->getObjNum();
    } else if (drawCodeIs(1122)) {
        if (const InfoTribeTower* tower = user.GetCurrentTribeTower()) number = tower->getObjNum();
    }
    return number >= 0 ? number : own;
}

void GameScene::setBGM() {
    if (currentWorldMap == nullptr) return;
    const int type = currentWorldMap->getFieldType();
    // Type 1 in area 4 plays desert.mp3. A type that counts as an entry field skips both
    // fieldTypeMusic and the tree check below.
    const bool byArea = type == 1 || isEntryField(type);
    std::string music = byArea ? areaMusic(currentWorldMap->getFieldArea()) : fieldTypeMusic(type);
    if (!byArea && type == 2) {
        const UserInfo& user = UserInfo::getInstance();
        const float lit = GameManager::GetSettingValue(E_SETTING::EVENT_TREE_REWARD_LIMIT);
        if (user.isEvent(kTreeEvent) && static_cast<float>(user.getTreeCount()) >= lit)
            music = "sound/bgm/christmas.mp3";
    }
    SoundManager::SoundBgmStart(music, true);
}

void GameScene::setFieldSetting() {
    // Sets the default size first; the pub case below then narrows it, and leaving the pub brings
    // the full size back.
    if (exitMarkerLayer != nullptr) exitMarkerLayer->setContentSize(platform::Size(kDrawGroundSize, kDrawGroundSize));
    if (fieldRoot == nullptr || fieldGround == nullptr) return;
    const FieldSize size = fieldSizeOfPosition();
    fieldRoot->setContentSize(size.root);
    fieldGround->setContentSize(size.ground);
    fieldGround->setOpacity(0);
    // The pub's exit markers cover its smaller ground.
    if (drawCodeIs(1115) && exitMarkerLayer != nullptr) exitMarkerLayer->setContentSize(size.ground);
    // Actions are stopped before positions are set, or a running move could carry a node away from
    // its new place.
    for (platform::Node* node : {static_cast<platform::Node*>(fieldGround), exitMarkerLayer, mapBackLayer,
                                 mapFrontLayer, mapEffectLayer}) {
        if (node != nullptr) node->stopAllActions();
    }
    // Half of the new root width, as these nodes are anchored at their bottom middle: a root of
    // 3375 puts them at x 1687.5.
    const float middle = size.root.width * 0.5f;
    fieldGround->setPosition(middle, kDrawGroundY);
    if (exitMarkerLayer != nullptr) exitMarkerLayer->setPosition(middle, kDrawGroundY);
    for (platform::Node* layer : {mapBackLayer, mapFrontLayer, mapEffectLayer}) {
        if (layer != nullptr) layer->setPosition(middle, 0.0f);
    }
}

void GameScene::removeObjs() {
    if (fieldGround == nullptr) return;
    // Loops over a copy, because removeFromParent changes the ground's own child list during the
    // loop.
    const auto children = fieldGround->getChildren();
    for (platform::Node* child : children) {
        // The second name is the one kFieldKeepName holds where the marks, entrances and skeletons
        // are made; the two texts must stay equal or a redraw would remove those nodes.
        if (child->getName() == "160_summon" || child->getName() == "NOT_REMOVE_NAME") continue;
        child->stopAllActions();
        child->removeAllChildren();
        child->removeFromParent();
    }
}

void GameScene::setField() {
    // Clears what the last position drew, then builds the current one from its table rows. The
    // ground must already have this position's size, which setFieldSetting gives, because building
    // places are worked out from its width. Without a current map the old field stays.
    if (currentWorldMap == nullptr) return;
    removeFieldTouchListener();
    eventTree = nullptr;
    for (platform::Node* layer : {mapBackLayer, mapFrontLayer, mapEffectLayer}) {
        if (layer != nullptr) layer->removeAllChildren();
    }
    blockingObjects.clear();
    blockedAreas.clear();
    // Done before removeObjs takes the cells off the ground and mainObjectCells drops them, so the
    // main object does not point at a removed cell.
    setMainObject(nullptr);
    removeObjs();
    mainObjectCells.clear();
    // Entrances survive removeObjs, so a visible one has to be entered again in the freshly
    // cleared lists. The rectangles are in ground coordinates: the last one spans x 400 to 900 and
    // y 650 to 950, around the entrance as first placed at (621, 714.15).
    if (entranceOpenA != nullptr && entranceOpenA->isVisible()) {
        blockingObjects.pushBack(entranceOpenA);
        const int type = currentWorldMap->getFieldType();
        blockedAreas.push_back(type == 10    ? platform::Rect(90, 930, 480, 250)
                                : type == 103 ? platform::Rect(350, 650, 500, 200)
                                              : platform::Rect(400, 650, 500, 300));
    }
    // Adds an area with no node beside it, as object 51 does in placeMainObjects, so
    // blockingObjects and blockedAreas cannot be paired by index.
    if (drawCodeIs(1115)) blockedAreas.push_back(pubDoorArea(pubMapName()));
    if (entranceOpenB != nullptr && entranceOpenB->isVisible()) {
        blockingObjects.pushBack(entranceOpenB);
        blockedAreas.emplace_back(700, 930, 500, 300);
    }
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    // Sheets stay loaded while the player moves within one area. They are dropped when both areas
    // are known, meaning not 0, and differ; clearing the list makes the rows below load their
    // sheets again.
    if (getBeforeFieldArea() != 0 && getCurrentFieldArea() != 0 && getBeforeFieldArea() != getCurrentFieldArea()) {
        for (const std::string& sheet : loadedAtlases) frames.removeSpriteFramesFromFile(sheet);
        loadedAtlases.clear();
    }
    const int type = currentWorldMap->getFieldType();
    const std::vector<InfoWorldMapObject*> rows = GameManager::getInstance().world().GetWorldMapObject(fieldObjectNumber());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InfoWorldMapObject& row = *rows[i];
        if (row.getType() != kSpriteObject && row.getType() != kSkeletonObject) continue;
        if (!safeResourceName(row.getRes())) {
            platform::Log::info(ZubUtils::format("setField: object %d of set %d names no usable file", row.getNum(),
                                                 row.getIdx()));
            continue;
        }
        if (row.getType() == kSkeletonObject) {
            // Skeleton rows never join blockingObjects or blockedAreas here; their building value
            // is kept just as a tag.
            platform::SkeletonData* data = GameManager::GetWorldMapSpineData(row.getRes());
            if (data == nullptr) continue;
            platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithData(data);
            skeleton->setPosition(row.getX(), row.getY());
            skeleton->setAnimation(1, row.getObj(), true);
            skeleton->setTag(row.getBuilding());
            // The fix flag comes before z: a fixed row with z 500 goes to the effect layer, an
            // unfixed one to the back layer.
            platform::Node* layer = row.getFix() != 0        ? mapEffectLayer
                                    : row.getZ() < kDrawingFrontLayerZ ? mapBackLayer
                                                                : mapFrontLayer;
            if (layer != nullptr) layer->addChild(skeleton, row.getZ());
            continue;
        }
        const std::string sheet = ZubUtils::format("res/bg/atlas/%s.plist", row.getRes().c_str());
        // A row without a sheet draws a frame some other sheet holds; there is no ".plist" to load.
        if (!row.getRes().empty() && std::find(loadedAtlases.begin(), loadedAtlases.end(), sheet) == loadedAtlases.end()) {
            frames.addSpriteFramesWithFile(sheet);
            loadedAtlases.push_back(sheet);
        }
        platform::Sprite* sprite = fieldFrameSprite(row.getObj() + ".png");
        // The index counts skipped rows too, so in the pub a sprite is enlarged only if it is row
        // 0, the row pubMapName also reads.
        const bool bigScale = type == 11 || type == 12 || (type == 108 && i == 0);
        sprite->setScale(bigScale ? 4.6f : 3.0f);
        sprite->setPosition(row.getX(), row.getY());
        sprite->setTag(row.getBuilding());
        sprite->setName(row.getObj());
        // Rows below 1 are scenery. Their coordinates are used as they are, since the layers have
        // their origin at the root's bottom middle.
        if (row.getBuilding() < 1) {
            platform::Node* layer = row.getZ() >= kDrawingFrontLayerZ ? mapFrontLayer : mapBackLayer;
            if (layer != nullptr) layer->addChild(sprite, row.getZ());
            continue;
        }
        if (fieldGround == nullptr) continue;
        // Turns the row's place into the ground's coordinates, whose origin is its lower left
        // corner: on a 1242 ground, a row at (100, 1208) lands at (721, 400).
        sprite->setPosition(fieldGround->getContentSize().width * 0.5f + row.getX(), row.getY() - kDrawGroundY);
        blockingObjects.pushBack(sprite);
        if (type == 108) sprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        if (type == 9) {
            fieldGround->addChild(sprite, row.getZ());
            blockedAreas.push_back(sprite->getBoundingBox());
            continue;
        }
        // Lower buildings get a higher z and draw in front: y 400 gives 1600, y 900 gives 1100.
        fieldGround->addChild(sprite, static_cast<int>(kDrawingFrontLayerZ - sprite->getPositionY()));
        const platform::Rect box = sprite->getBoundingBox();
        // Blocks the lower part and leaves the upper part open, where the building can cover what
        // stands behind it. A 200 by 300 box at (500, 400) blocks x 520 to 700 and y 430 to 550.
        blockedAreas.emplace_back(box.origin.x + 0.1f * box.size.width, box.origin.y + 0.1f * box.size.height,
                                   0.9f * box.size.width, 0.4f * box.size.height);
    }
    if (type == kDrawTownType && mapEffectLayer != nullptr &&
        platform::FileUtils::getInstance().isFileExist(kTownParticles)) {
        if (platform::ParticleSystem* particles = platform::ParticleSystem::create(kTownParticles)) {
            particles->setPosition(0.0f, kDrawGroundSize);
            mapEffectLayer->addChild(particles, kDrawTownParticleZ);
        }
    }
    setFieldCreatures(type);
    if (type == kDrawTownType && UserInfo::getInstance().isEvent(kTreeEvent)) setTouchEvent_Tree();
    if (clearParticleSkeleton != nullptr) {
        // The particles show until the map's state is 2. They are started as a loop, so
        // spineCompleteListener does not hide them; only the one-shot clear animations end that
        // way.
        const bool cleared = currentWorldMap->getState() == 2;
        clearParticleSkeleton->setVisible(!cleared);
        if (!cleared) {
            const bool boss = currentDungeon != nullptr && currentDungeon->getIdx() == 720;
            clearParticleSkeleton->setAnimation(1, boss ? "animation_boss" : "animation", true);
        }
    }
    // Neighbours by map coordinates count just when no dungeon is set. Map y grows downwards: y -
    // 1 is the neighbour above and goes with direction 3.
    if (UserInfo::getInstance().fieldDungeonIdx < 1) {
        const int x = currentWorldMap->getX();
        const int y = currentWorldMap->getY();
        setFieldWay(0, x + 1, y);
        setFieldWay(1, x - 1, y);
        setFieldWay(3, x, y - 1);
        setFieldWay(2, x, y + 1);
        if (type != kDrawTownType && type != kDrawOfficeType && type != kDrawPubType) {
            setFieldSign(x, y - 1, 1);
            setFieldSign(x, y + 1, 2);
            setFieldSign(x - 1, y, 3);
            setFieldSign(x + 1, y, 4);
        }
        placeMainObjects();
    }
    GameSceneUI* ui = GameSceneUI::getInstance();
    if (ui == nullptr) return;
    if (!ui->isKindOfDungeon(true) && isBattleField(getCurrentFieldType())) ui->setLapTime(currentWorldMap->getLapTime());
    ui->setBattleScore(false);
}

void GameScene::setFieldWay(int direction, int x, int y) {
    const InfoWorldMap* next = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    if (next == nullptr || next->getFieldType() == 0 || currentWorldMap == nullptr || mapBackLayer == nullptr) return;
    static constexpr std::array<std::array<float, 2>, 4> kWayPlaces = {
        {{825.0f, 1457.0f}, {-828.0f, 1440.0f}, {69.0f, 429.0f}, {10.5f, 2290.5f}}};
    if (direction < 0 || direction >= static_cast<int>(kWayPlaces.size())) return;
    // The picture depends on the current map's object number, not the neighbour's, so it goes with
    // the field it lies on.
    platform::Sprite* way = fieldFrameSprite(GameManager::GetWorldMapWayPath(currentWorldMap->getObjNum(), direction));
    const auto& at = kWayPlaces[static_cast<std::size_t>(direction)];
    way->setPosition(at[0], at[1]);
    mapBackLayer->addChild(way, kDrawWayZ);
}

void GameScene::setFieldSign(int x, int y, int side) {
    const InfoWorldMap* next = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    // Signs point to towns only; the town's area goes into the frame name, so area 3 on side 1
    // gives "sign_3_up.png".
    if (next == nullptr || next->getFieldType() != kDrawTownType) return;
    struct SignPlace {
        const char* frame;
        float x;
        float y;
    };
    static constexpr std::array<SignPlace, 4> kSigns = {{{"sign_%d_up.png", -147.0f, 2058.0f},
                                                         {"sign_%d_down.png", -6.0f, 660.0f},
                                                         {"sign_%d_left.png", -699.0f, 1188.0f},
                                                         {"sign_%d_right.png", 684.0f, 1542.0f}}};
    if (side < 1 || side > static_cast<int>(kSigns.size())) return;
    const SignPlace& place = kSigns[static_cast<std::size_t>(side - 1)];
    platform::Sprite* sign = fieldFrameSprite(ZubUtils::format(place.frame, next->getFieldArea()));
    sign->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    sign->setPosition(place.x, place.y);
    if (side == 1) {
        if (mapBackLayer != nullptr) mapBackLayer->addChild(sign, kDrawSignZ);
    } else if (mapFrontLayer != nullptr) {
        mapFrontLayer->addChild(sign);
    }
}

void GameScene::placeMainObjects() {
    if (fieldGround == nullptr) return;
    const GameManager& data = GameManager::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = data.story().GetMainQuest(user.mainQuestIdx);
    std::vector<InfoMainObject*> rows =
        data.story().GetMainObject(platform::Vec2(static_cast<float>(user.fieldX), static_cast<float>(user.fieldY)));
    // Walks from the last row back and places each object index once, so the latest row already
    // reached wins. With rows for one object at quests 3, 10 and 20 and the user at 12, the row
    // for 20 is not reached, 10 is placed and 3 is skipped.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        InfoMainObject* object = *row;
        if (object->getQuestIdx() > user.mainQuestIdx) continue;
        const bool shown = std::any_of(mainObjectCells.begin(), mainObjectCells.end(), [object](const CellMainObject* cell) {
            return cell->getInfo() != nullptr && cell->getInfo()->getIdx() == object->getIdx();
        });
        if (shown) continue;
        CellMainObject* cell = CellMainObject::create();
        cell->setInfo(object);
        // Only x is shifted; unlike the building rows in setField, these heights are already
        // measured from the ground's bottom.
        cell->setPosition(fieldGround->getContentSize().width * 0.5f + object->getPosX(), object->getPosY());
        const int idx = object->getIdx();
        // Depth 758 equals 2000 - 1242, the value at the top edge of the default ground, so these
        // three draw behind objects sorted by height lower down on it.
        const bool raised = idx == 58 || idx == 72 || idx == 74;
        fieldGround->addChild(cell, raised ? 758 : static_cast<int>(kDrawingFrontLayerZ - cell->getPositionY()));
        if (idx == 51) {
            // The size has to be set before the box is read. At scale 1 the blocked area is 378
            // wide and 180 high.
            cell->setContentSize(platform::Size(472.5f, 450.0f));
            const platform::Rect box = cell->getBoundingBox();
            blockedAreas.emplace_back(box.origin.x - 0.4f * box.size.width, box.origin.y - 0.4f * box.size.height,
                                       0.8f * box.size.width, 0.4f * box.size.height);
        }
        mainObjectCells.pushBack(cell);
        if (quest == nullptr) continue;
        // Chooses which index of the quest marks the main object: the completing one when the
        // quest count is at its maximum or the quest is of type 7, otherwise the quest's own.
        // Without a quest the cells are placed but none becomes the main object.
        const bool finishing = user.isMaxMainQuestCount() || quest->getQuestType() == kDrawQuestWalkType;
        if (idx == (finishing ? quest->getCompleteIdx() : quest->getQuestIdx())) setMainObject(cell);
    }
}

void GameScene::drawFieldEvent() {
    for (CellMainObject* cell : mainObjectCells) cell->drawObject();
}

std::vector<CellMainObject*> GameScene::getMainObj() const {
    // The result is a separate list whose cells stay alive, so a caller can keep going through it
    // even after setField has cleared mainObjectCells.
    std::vector<CellMainObject*> copy;
    for (CellMainObject* cell : mainObjectCells) {
        // Each one handed back carries a reference its caller releases; not a request hold.
        cell->retain();
        copy.push_back(cell);
    }
    return copy;
}
