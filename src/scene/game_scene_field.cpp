// The main scene's field: root, ground, map layers, exits, entrances, decorations, the damage
// label pool and the controllers over it.
#include <array>
#include <string>

#include "battle/battle.h"
#include "data/game_manager.h"
#include "net/skeleton_sound_events.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/office/office.h"
#include "scene/pub/town_pub.h"
#include "scene/town/town.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// A field redraw clears the ground but spares the nodes of this name.
const char* const kFieldKeepName = "NOT_REMOVE_NAME";

// Starting size of the root, replaced by setFieldSetting with the size for the current position.
// The ground starts centred on half this width, at x 1125.
constexpr float kFieldRootWidth = 2250.0f;
constexpr float kFieldRootHeight = 2670.0f;
constexpr float kFieldScale = 0.8f;
constexpr float kGroundSize = 1242.0f;
constexpr float kGroundY = 808.0f;
constexpr float kExitMarkerSize = 150.0f;
constexpr float kEntranceScale = 2.25f;
// A fraction of the ground size, not a length: 1242 * 0.575 puts both entrances and the portal at
// y 714.15. kEntranceBX works the same way and puts the second entrance at x 968.76.
constexpr float kEntranceHeight = 0.575f;
constexpr float kEntranceBX = 0.78f;
constexpr float kEntranceTouchDrop = 126.0f;
constexpr float kPortalSize = 80.0f;
constexpr int kGuideLineDotCount = 50;
constexpr float kGuideLineStep = 20.0f;

constexpr int kBackLayerZ = 1;
constexpr int kGroundZ = 2;
constexpr int kFrontLayerZ = 3;
constexpr int kEffectLayerZ = 4;
// One above the highest value fieldDepthZ gives for a y of 0 or more, so the touch areas, and the
// battle target at 2004, stay over the objects sorted by height.
constexpr int kEntranceTouchZ = 2001;
constexpr int kBattleTargetZ = 2004;
constexpr int kControllerZ = 3000;
constexpr int kMapMoveZ = 3002;

// Objects on the ground draw lower ones in front.
int fieldDepthZ(float y) { return static_cast<int>(2000.0f - y); }

// One exit beside the ground. The position is a point on the ground's edge and the anchor is the
// marker side that meets it, so the marker lies outside: for the right exit, position (1242, 621)
// with anchor (0, 0.5) covers x 1242 to 1392 and y 546 to 696. The animation point is in the
// marker's own coordinates.
struct FieldExitPlace {
    platform::Vec2 position;
    platform::Vec2 anchor;
    platform::Vec2 animation;
};
// Right, left, down, up.
constexpr std::array<FieldExitPlace, 4> kFieldExits = {{
    {{kGroundSize, kGroundSize / 2}, {0.0f, 0.5f}, {0.0f, kExitMarkerSize / 2}},
    {{0.0f, kGroundSize / 2}, {1.0f, 0.5f}, {kExitMarkerSize, kExitMarkerSize / 2}},
    {{kGroundSize / 2, 0.0f}, {0.5f, 1.0f}, {kExitMarkerSize / 2, kExitMarkerSize}},
    {{kGroundSize / 2, kGroundSize}, {0.5f, 0.0f}, {kExitMarkerSize / 2, 0.0f}},
}};

// A node of that size, coloured red: a touch or marker area nothing draws.
platform::Node* fieldArea(float width, float height) {
    platform::Node* node = platform::Node::create();
    node->setContentSize(platform::Size(width, height));
    node->setColor(platform::Color3B::RED);
    node->setName(kFieldKeepName);
    return node;
}

// The frame's sprite, or an empty one while the sheet is not loaded, so later draws find it.
platform::Sprite* fieldMarkSprite(const std::string& frame) {
    platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : platform::Sprite::create();
}

}  // namespace

platform::Node* GameScene::getField() const { return fieldGround; }

platform::Node* GameScene::getExitMarker(int index) const {
    return index >= 0 && index < static_cast<int>(exitMarkers.size()) ? exitMarkers[index] : nullptr;
}

platform::SkeletonAnimation* GameScene::getExitMarkerSkeleton(int index) const {
    // A valid index can still give null, because initExitMarkers stores the result of a failed
    // load too.
    return index >= 0 && index < static_cast<int>(exitMarkerSkeletons.size()) ? exitMarkerSkeletons[index] : nullptr;
}

// Takes the path without its extension. The listener passes the skeleton's events on to
// skeleton_sounds and holds a bare pointer to the scene, so the skeleton must not play on after
// the scene is destroyed. A failed load gives null, which callers test before use.
platform::SkeletonAnimation* GameScene::fieldSkeleton(const std::string& base) {
    platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
    if (skeleton == nullptr) return nullptr;
    skeleton->setEventListener(
        [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
    return skeleton;
}

void GameScene::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    skeleton_sounds::play(event);
}

void GameScene::spineCompleteListener(platform::TrackEntry* entry) {
    // A looping entry also completes at the end of each round, and hiding then would put out the
    // looping animations setField starts.
    if (entry == nullptr || entry->getLoop()) return;
    const std::string& name = entry->getAnimationName();
    if (name == "battle_target" && battleTargetSkeleton) battleTargetSkeleton->setVisible(false);
    if ((name == "animation_clear" || name == "animation_boss_clear") && clearParticleSkeleton)
        clearParticleSkeleton->setVisible(false);
}

void GameScene::initFieldDecorations() {
    // The root comes first, then the ground, since the exit markers and entrances below are
    // attached to them without a null check. Anchored at its bottom middle, the root scales from
    // the bottom edge of the view.
    fieldRoot = platform::Node::create();
    fieldRoot->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    fieldRoot->setPosition(visibleSize.width * 0.5f, 0.0f);
    fieldRoot->setContentSize(platform::Size(kFieldRootWidth, kFieldRootHeight));
    addChild(fieldRoot, 0);
    fieldRoot->setScale(kFieldScale);
    UserInfo::getInstance().setLocalFieldScale(kFieldScale);

    fieldGround = platform::Scale9Sprite::create("zub/white_pixel.png");
    if (fieldGround == nullptr) fieldGround = platform::Scale9Sprite::create();
    fieldGround->setColor(platform::Color3B::GRAY);
    fieldGround->setContentSize(platform::Size(kGroundSize, kGroundSize));
    fieldGround->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    fieldGround->setPosition(kFieldRootWidth * 0.5f, kGroundY);
    fieldRoot->addChild(fieldGround, kGroundZ);

    // Holding the addresses of the members lets one loop create all three layers. With the ground
    // at 2, layer 1 draws beneath it and layers 3 and 4 above.
    const std::array<std::pair<platform::Node**, int>, 3> layers = {
        {{&mapBackLayer, kBackLayerZ}, {&mapFrontLayer, kFrontLayerZ}, {&mapEffectLayer, kEffectLayerZ}}};
    for (const auto& [layer, z] : layers) {
        *layer = platform::Node::create();
        (*layer)->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        (*layer)->setPosition(kFieldRootWidth * 0.5f, 0.0f);
        fieldRoot->addChild(*layer, z);
    }
    initExitMarkers();
    initEntrances();

    dungeonStoneSkeleton = fieldSkeleton("res/ui/effect/dungeon_stone");
    if (dungeonStoneSkeleton) {
        dungeonStoneSkeleton->setPosition(visibleSize.width / 2, visibleSize.height / 2);
        dungeonStoneSkeleton->setVisible(false);
        // removeObjs passes over children with this name. Without it the next setField would take
        // the skeleton off the ground while the member still pointed to it.
        dungeonStoneSkeleton->setName(kFieldKeepName);
        fieldGround->addChild(dungeonStoneSkeleton, kEntranceTouchZ);
    }
    clearParticleSkeleton = fieldSkeleton("res/bg/spine/spine_particle_1000");
    if (clearParticleSkeleton) {
        clearParticleSkeleton->setVisible(false);
        clearParticleSkeleton->setPosition(kGroundSize / 2, kGroundSize / 2);
        clearParticleSkeleton->setName(kFieldKeepName);
        clearParticleSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        fieldGround->addChild(clearParticleSkeleton, 0);
    }
    // Added to the scene and not to the root, so the field scale of 0.8 does not shrink it. It is
    // not made by fieldSkeleton, so no sound listener is attached here.
    mapMoveSkeleton = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/map_move.json",
                                                                      "res/ui/effect/map_move.atlas");
    if (mapMoveSkeleton) {
        mapMoveSkeleton->setVisible(false);
        addChild(mapMoveSkeleton, kMapMoveZ);
    }
    initDamageLabels();
}

void GameScene::initExitMarkers() {
    // The layer starts with the ground's size, anchor and position but is its sibling, so
    // removeObjs, which clears the ground's children, leaves the markers alone.
    exitMarkerLayer = platform::Node::create();
    exitMarkerLayer->setContentSize(platform::Size(kGroundSize, kGroundSize));
    exitMarkerLayer->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    exitMarkerLayer->setPosition(kFieldRootWidth * 0.5f, kGroundY);
    fieldRoot->addChild(exitMarkerLayer, kEffectLayerZ);
    for (const FieldExitPlace& place : kFieldExits) {
        platform::Node* marker = fieldArea(kExitMarkerSize, kExitMarkerSize);
        marker->setAnchorPoint(place.anchor);
        marker->setPosition(place.position);
        exitMarkerLayer->addChild(marker);
        platform::SkeletonAnimation* way = fieldSkeleton("res/ui/effect/dungeon_way");
        if (way) {
            way->setPosition(place.animation);
            marker->addChild(way);
        }
        // Both lists grow together, even when the skeleton is null, so one index means the same
        // exit in each: 0 right, 1 left, 2 down, 3 up.
        exitMarkers.push_back(marker);
        exitMarkerSkeletons.push_back(way);
    }
}

void GameScene::initEntrances() {
    // One set of skeleton data serves the decorations of both entrances. When it is null they stay
    // null, but the touch areas and the portal are still made.
    platform::SkeletonData* data = GameManager::GetDungeonEntranceSpineData();
    const float groundY = kGroundSize * kEntranceHeight;
    const auto entrance = [&](float x, platform::SkeletonAnimation*& ground, platform::SkeletonAnimation*& open,
                              platform::Node*& touch) {
        const platform::Vec2 place(x, groundY);
        const auto decoration = [&](const char* animation, int track) -> platform::SkeletonAnimation* {
            if (data == nullptr) return nullptr;
            platform::SkeletonAnimation* skeleton = platform::SkeletonAnimation::createWithData(data);
            skeleton->setAnimation(track, animation, true);
            skeleton->setName(kFieldKeepName);
            skeleton->setScale(kEntranceScale);
            skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            skeleton->setPosition(place);
            skeleton->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
                spineEventListener(entry, event);
            });
            return skeleton;
        };
        ground = decoration("dungeon_ground", 1);
        if (ground) fieldGround->addChild(ground, 0);
        open = decoration("dungeon_open", 0);
        // The ground part sits at 0, beneath; the open part is sorted by height, int(2000 -
        // 714.15) = 1285, so objects standing lower draw in front of it.
        if (open) fieldGround->addChild(open, fieldDepthZ(place.y));
        touch = fieldArea(60.0f, 100.0f);
        touch->setScale(kEntranceScale);
        touch->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Lowers the area to y 588.15. At scale 2.25 it spans 135 by 225, so it reaches up to
        // 813.15 and covers the entrance point.
        touch->setPosition(place.x, place.y - kEntranceTouchDrop);
        fieldGround->addChild(touch, kEntranceTouchZ);
    };
    entrance(kGroundSize * 0.5f, entranceGroundA, entranceOpenA, entranceTouchA);
    entrance(kGroundSize * kEntranceBX, entranceGroundB, entranceOpenB, entranceTouchB);

    portalNode = fieldArea(kPortalSize, kPortalSize);
    portalNode->setAnchorPoint(platform::Vec2(0.5f, 0.1f));
    portalNode->setPosition(kGroundSize * 0.5f, groundY);
    fieldGround->addChild(portalNode, fieldDepthZ(groundY));
    portalWaySkeleton = fieldSkeleton("res/ui/effect/dungeon_way");
    if (portalWaySkeleton) {
        portalWaySkeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        portalWaySkeleton->setPosition(kPortalSize * 0.5f, 0.0f);
        portalNode->addChild(portalWaySkeleton, -1);
    }
}

void GameScene::initDamageLabels() { damageLabels.build(fieldGround); }

void GameScene::initControllers() {
    const auto place = [this](platform::Node* controller, bool visible) {
        // A controller that could not be created is skipped here and its member holds null.
        if (controller == nullptr) return;
        controller->setVisible(visible);
        addChild(controller, kControllerZ);
    };
    battle = Battle::create();
    place(battle, false);
    town = Town::create();
    place(town, false);
    townPub = TownPub::create();
    place(townPub, false);
    office = Office::create();
    place(office, false);
    hud = GameSceneUI::create();
    // All five share one z under the map move animation at 3002; the hud is the one that starts
    // visible.
    place(hud, true);
}

void GameScene::initFieldMarks() {
    // Has to run after initFieldDecorations, because fieldGround is used without a check.
    dungeonMask = platform::Sprite::create("res/ui/battle/dungeon_mask.png");
    if (dungeonMask == nullptr) dungeonMask = platform::Sprite::create();
    dungeonMask->setScale(2.0f);
    dungeonMask->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    dungeonMask->setName(kFieldKeepName);
    fieldGround->addChild(dungeonMask, kEffectLayerZ);

    const auto mark = [this](const char* frame) {
        // Each mark starts hidden in the ground's corner and carries the spared name, so
        // selectMarkA, selectMarkB and rangeMark outlive a redraw.
        platform::Sprite* sprite = fieldMarkSprite(frame);
        sprite->setPosition(0.0f, 0.0f);
        sprite->setVisible(false);
        sprite->setName(kFieldKeepName);
        fieldGround->addChild(sprite, 0);
        return sprite;
    };
    selectMarkA = mark("battle_ui_select.png");
    selectMarkB = mark("battle_ui_select.png");
    selectMarkB->setColor(platform::Color3B::RED);

    // The dots hang from one root, so moving, turning or showing the root acts on the whole line.
    guideLineRoot = platform::Node::create();
    guideLineRoot->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    guideLineRoot->setPosition(0.0f, 0.0f);
    guideLineRoot->setVisible(false);
    guideLineRoot->setName(kFieldKeepName);
    fieldGround->addChild(guideLineRoot, 0);
    for (int i = 0; i < kGuideLineDotCount; ++i) {
        platform::Sprite* dot = fieldMarkSprite("battle_ui_line.png");
        // The dots run up the root's y axis from 0 to 980, the last being 49 * 20.
        dot->setPosition(0.0f, kGuideLineStep * static_cast<float>(i));
        dot->setRotation(90.0f);
        guideLineRoot->addChild(dot);
        guideLineDots.push_back(dot);
    }
    rangeMark = mark("battle_ui_range_2.png");

    battleTargetSkeleton = fieldSkeleton("res/ui/effect/battle_target");
    if (battleTargetSkeleton) {
        battleTargetSkeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        battleTargetSkeleton->setPosition(0.0f, 0.0f);
        battleTargetSkeleton->setName(kFieldKeepName);
        battleTargetSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        fieldGround->addChild(battleTargetSkeleton, kBattleTargetZ);
    }
}
