// The drawn field of the current position: its music, its size, and the scenery, buildings and
// blocked areas of its map object rows.
#include <algorithm>
#include <array>
#include <string>

#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/world_tables.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kDrawGroundY = 808.0f;
constexpr float kDrawGroundSize = 1242.0f;
constexpr int kDrawingFrontLayerZ = 2000;
constexpr int kSpriteObject = 1;
constexpr int kSkeletonObject = 3;

struct FieldSize {
    platform::Size root;
    platform::Size ground;
};

bool drawCodeIs(int code) {
    const UserInfo& user = UserInfo::getInstance();
    return user.fieldX == code && user.fieldY == code;
}

FieldSize fieldSizeOfPosition() {
    if (drawCodeIs(1003)) return {{3375, 4005}, {1863, 1863}};
    if (drawCodeIs(1109)) return {{2250, 2670}, {700, 700}};
    const UserInfo& user = UserInfo::getInstance();
    if (user.fieldX == user.fieldY && user.fieldX >= 1101 && user.fieldX <= 1108) return {{1710, 2070}, {700, 700}};
    if (drawCodeIs(1111)) return {{2409, 2070}, {1400, 700}};
    if (drawCodeIs(1120) || drawCodeIs(1121) || drawCodeIs(1122)) return {{2409, 2070}, {1300, 950}};
    return {{2250, 2670}, {kDrawGroundSize, kDrawGroundSize}};
}

// Table data names the sheet and skeleton files; a name that could leave their folders is refused.
bool safeResourceName(const std::string& name) {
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
    if (area < 1 || area > static_cast<int>(kAreaMusic.size())) return "sound/bgm/town.mp3";
    return kAreaMusic[static_cast<std::size_t>(area - 1)];
}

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

}  // namespace

void GameScene::setBGM() {
    if (currentWorldMap == nullptr) return;
    const int type = currentWorldMap->getFieldType();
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
    if (exitMarkerLayer != nullptr) exitMarkerLayer->setContentSize(platform::Size(kDrawGroundSize, kDrawGroundSize));
    if (fieldRoot == nullptr || fieldGround == nullptr) return;
    const FieldSize size = fieldSizeOfPosition();
    fieldRoot->setContentSize(size.root);
    fieldGround->setContentSize(size.ground);
    fieldGround->setOpacity(0);
    for (platform::Node* node : {static_cast<platform::Node*>(fieldGround), exitMarkerLayer, mapBackLayer,
                                 mapFrontLayer, mapEffectLayer}) {
        if (node != nullptr) node->stopAllActions();
    }
    const float middle = size.root.width * 0.5f;
    fieldGround->setPosition(middle, kDrawGroundY);
    if (exitMarkerLayer != nullptr) exitMarkerLayer->setPosition(middle, kDrawGroundY);
    for (platform::Node* layer : {mapBackLayer, mapFrontLayer, mapEffectLayer}) {
        if (layer != nullptr) layer->setPosition(middle, 0.0f);
    }
}

void GameScene::removeObjs() {
    if (fieldGround == nullptr) return;
    const auto children = fieldGround->getChildren();
    for (platform::Node* child : children) {
        if (child->getName() == "160_summon" || child->getName() == "NOT_REMOVE_NAME") continue;
        child->stopAllActions();
        child->removeAllChildren();
        child->removeFromParent();
    }
}

void GameScene::setField() {
    if (currentWorldMap == nullptr) return;
    for (platform::Node* layer : {mapBackLayer, mapFrontLayer, mapEffectLayer}) {
        if (layer != nullptr) layer->removeAllChildren();
    }
    fieldObjects.clear();
    buildingRects.clear();
    setMainObject(nullptr);
    removeObjs();
    if (entranceOpenA != nullptr && entranceOpenA->isVisible()) {
        fieldObjects.pushBack(entranceOpenA);
        const int type = currentWorldMap->getFieldType();
        buildingRects.push_back(type == 10    ? platform::Rect(90, 930, 480, 250)
                                : type == 103 ? platform::Rect(350, 650, 500, 200)
                                              : platform::Rect(400, 650, 500, 300));
    }
    if (entranceOpenB != nullptr && entranceOpenB->isVisible()) {
        fieldObjects.pushBack(entranceOpenB);
        buildingRects.emplace_back(700, 930, 500, 300);
    }
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    if (getBeforeFieldArea() != 0 && drawnFieldArea != 0 && getBeforeFieldArea() != drawnFieldArea) {
        for (const std::string& sheet : loadedAtlases) frames.removeSpriteFramesFromFile(sheet);
        loadedAtlases.clear();
    }
    const int type = currentWorldMap->getFieldType();
    const std::vector<InfoWorldMapObject*> rows =
        GameManager::getInstance().world().GetWorldMapObject(currentWorldMap->getObjNum());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InfoWorldMapObject& row = *rows[i];
        if (row.getType() != kSpriteObject && row.getType() != kSkeletonObject) continue;
        if (!safeResourceName(row.getRes())) {
            platform::Log::info(ZubUtils::format("setField: object %d of set %d names no usable file", row.getNum(),
                                                 row.getIdx()));
            continue;
        }
        if (row.getType() == kSkeletonObject) {
            platform::SkeletonData* data = GameManager::GetWorldMapSpineData(row.getRes());
            if (data == nullptr) continue;
            platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithData(data);
            skeleton->setPosition(row.getX(), row.getY());
            skeleton->setAnimation(1, row.getObj(), true);
            skeleton->setTag(row.getBuilding());
            platform::Node* layer = row.getFix() != 0        ? mapEffectLayer
                                    : row.getZ() < kDrawingFrontLayerZ ? mapBackLayer
                                                                : mapFrontLayer;
            if (layer != nullptr) layer->addChild(skeleton, row.getZ());
            continue;
        }
        const std::string sheet = ZubUtils::format("res/bg/atlas/%s.plist", row.getRes().c_str());
        if (std::find(loadedAtlases.begin(), loadedAtlases.end(), sheet) == loadedAtlases.end()) {
            frames.addSpriteFramesWithFile(sheet);
            loadedAtlases.push_back(sheet);
        }
        platform::Sprite* sprite = platform::Sprite::create();
        if (platform::SpriteFrame* frame = frames.getSpriteFrameByName(row.getObj() + ".png")) {
            sprite->setSpriteFrame(frame);
            if (sprite->getTexture() != nullptr) sprite->getTexture()->setAliasTexParameters();
        }
        const bool bigScale = type == 11 || type == 12 || (type == 108 && i == 0);
        sprite->setScale(bigScale ? 4.6f : 3.0f);
        sprite->setPosition(row.getX(), row.getY());
        sprite->setTag(row.getBuilding());
        sprite->setName(row.getObj());
        if (row.getBuilding() < 1) {
            platform::Node* layer = row.getZ() >= kDrawingFrontLayerZ ? mapFrontLayer : mapBackLayer;
            if (layer != nullptr) layer->addChild(sprite, row.getZ());
            continue;
        }
        if (fieldGround == nullptr) continue;
        sprite->setPosition(fieldGround->getContentSize().width * 0.5f + row.getX(), row.getY() - kDrawGroundY);
        fieldObjects.pushBack(sprite);
        if (type == 108) sprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        if (type == 9) {
            fieldGround->addChild(sprite, row.getZ());
            buildingRects.push_back(sprite->getBoundingBox());
            continue;
        }
        fieldGround->addChild(sprite, static_cast<int>(kDrawingFrontLayerZ - sprite->getPositionY()));
        const platform::Rect box = sprite->getBoundingBox();
        buildingRects.emplace_back(box.origin.x + 0.1f * box.size.width, box.origin.y + 0.1f * box.size.height,
                                   0.9f * box.size.width, 0.4f * box.size.height);
    }
    if (clearParticleSkeleton != nullptr) {
        const bool cleared = currentWorldMap->getState() == 2;
        clearParticleSkeleton->setVisible(!cleared);
        if (!cleared) {
            const bool boss = currentDungeon != nullptr && currentDungeon->getIdx() == 720;
            clearParticleSkeleton->setAnimation(1, boss ? "animation_boss" : "animation", true);
        }
    }
}
