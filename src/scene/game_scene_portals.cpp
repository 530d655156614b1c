// The decorations that show where the team can go from the drawn field: the four exit markers,
// the entrance of the content standing on it, the way out of a cleared last floor and the clear
// mark and shake.
#include <array>
#include <random>
#include <string>

#include "battle/game_effect.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kPortalTrack = 1;
constexpr int kExitShown = 1;
constexpr int kExitNone = 0;
constexpr int kMoveOpen = 0;
constexpr int kMoveLocked = 1;
constexpr int kLastBossFloorType = 6;
constexpr int kBossDungeon = 720;
constexpr int kBossDungeonClosedUpToQuest = 97;
constexpr int kClearedState = 2;
constexpr int kExitDown = 2;
constexpr float kExitGround = 1242.0f;
constexpr float kEntranceScale = 2.25f;
constexpr float kGMEntranceScale = 2.0f;
constexpr float kEntranceHeight = 0.575f;
constexpr float kEntranceTouchDrop = 126.0f;
constexpr float kHatcheryY = 1000.0f;
constexpr float kHatcheryAX = 0.22f;
constexpr float kHatcheryBX = 0.78f;
constexpr float kPortalHeight = 0.55f;
constexpr int kClearEffectType = 2;
constexpr int kClearAchievement = 14;
constexpr int kClearPortrait = 10012;
constexpr const char* kGMSpeechLayer = "GM_OVER_LAYER";
constexpr int kGMSpeechLines = 7;

// Right, left, down, up, on the marker layer.
constexpr std::array<std::array<float, 2>, 4> kExitPlaces = {
    {{kExitGround, kExitGround / 2}, {0.0f, kExitGround / 2}, {kExitGround / 2, 0.0f}, {kExitGround / 2, kExitGround}}};

// One row for each direction, in the order right, left, down, up, so the direction number is the
// index. Fields loop a single animation, while dungeons play an opening and then a loop. An
// ordinary dungeon has no locked animation of its own and uses the field's `locked`; the boss
// dungeon has a separate one.
struct ExitAnimations {
    const char* fieldOpen;
    const char* locked;
    const char* dungeonOpen;
    const char* dungeonLoop;
    const char* bossOpen;
    const char* bossLoop;
    const char* bossLocked;
};
constexpr std::array<ExitAnimations, 4> kExitAnimations = {{
    {"animation_right", "animation_right_lock", "dungeon_right_open", "dungeon_right_ing", "boss_right_open",
     "boss_right_ing", "boss_right_close"},
    {"animation_left", "animation_left_lock", "dungeon_left_open", "dungeon_left_ing", "boss_left_open",
     "boss_left_ing", "boss_left_close"},
    {"animation_down", "animation_down_lock", "dungeon_down_open", "dungeon_down_ing", "boss_down_open",
     "boss_down_ing", "boss_down_close"},
    {"animation_up", "animation_up_lock", "dungeon_up_open", "dungeon_up_ing", "boss_up_open", "boss_up_ing",
     "boss_up_close"},
}};

// Entrances that differ just in their animation names, looked up by field type. `open` runs on
// track 0 of the open skeleton and `ground` on track 1 of the ground skeleton. Types needing other
// places, scales or children have their own branches in drawPortalDungeonJoin.
struct EntranceAnimations {
    int fieldType;
    const char* open;
    const char* ground;
};
constexpr std::array<EntranceAnimations, 6> kEntranceAnimations = {{
    {7, "tower_open", "tower_ground"},
    {13, "defense_open", "defense_ground"},
    {15, "dungeon_open13", "dungeon_ground13"},
    {19, "zuvuvor_open", "zuvuvor_ground"},
    {21, "piruescape_open", "piruescape_ground"},
    {116, "tribe_open", "tribe_ground"},
}};
constexpr int kTowerEntranceType = 7;
constexpr int kHatcheryEntranceType = 10;
constexpr int kGMRaidEntranceType = 103;
constexpr int kDungeonEntranceType = 3;

// The entrance skeleton's suffix by area; areas 10 and any not listed use 11.
int dungeonEntranceSuffix(int area) {
    // The suffixes are not the area number: area 8 uses 9 and area 11 uses 12. Suffix 8 is left to
    // the boss dungeon and 13 to field type 15, both handled elsewhere. Area 1 returns 0, which
    // entranceName turns into no suffix at all.
    switch (area) {
        case 1: return 0;
        case 2: return 2;
        case 3: return 3;
        case 4: return 4;
        case 5: return 5;
        case 6: return 6;
        case 7: return 7;
        case 8: return 9;
        case 9: return 10;
        case 11: return 12;
        case 12: return 14;
        case 13: return 15;
        default: return 11;
    }
}

std::string entranceName(const char* base, int suffix) {
    // Suffix 0 gives the bare name: "dungeon_open" with 0 stays as it is, and with 12 it becomes
    // "dungeon_open12".
    return suffix == 0 ? std::string(base) : ZubUtils::format("%s%d", base, suffix);
}

void loopOn(platform::SkeletonAnimation* skeleton, const std::string& animation, int track) {
    if (skeleton == nullptr) return;
    // A name the skeleton does not know is logged and otherwise ignored, so one missing animation
    // does not stop the rest of the drawing.
    if (skeleton->setAnimation(track, animation, true) == nullptr)
        platform::Log::info(ZubUtils::format("portal: no animation %s", animation.c_str()));
}

// Plays once, then keeps looping the second animation.
void openThenLoop(platform::SkeletonAnimation* skeleton, const char* open, const char* loop) {
    if (skeleton == nullptr) return;
    // If the opening is missing, the loop starts at once, so the marker still moves. Otherwise the
    // loop is queued behind the opening on the same track; setting it directly would cut the
    // opening off.
    if (skeleton->setAnimation(kPortalTrack, open, false) == nullptr) {
        loopOn(skeleton, loop, kPortalTrack);
        return;
    }
    skeleton->addAnimation(kPortalTrack, loop, true, 0.0f);
}

// The exit's x depends on which pub map is drawn. A name not listed gets 621, half of 1242, which
// is also the down marker's usual place.
float pubExitX(const std::string& map) {
    if (map == "01_map") return 120.0f;
    if (map == "02_map") return 190.0f;
    if (map == "03_map") return 370.0f;
    return kExitGround / 2;
}

// Eleven strong beats, then five fading ones, one frame each at 30 per second, then a rest.
platform::FiniteTimeAction* clearShake(const platform::Vec2& at) {
    constexpr float kFrame = 0.033325f;
    std::vector<platform::FiniteTimeAction*> steps;
    // A beat is four moves: down, back, up, back. They are absolute positions around `at` and end
    // on it, so rounds do not drift. The 15 beats make 60 moves, close to 2 seconds, before the
    // one second rest.
    const auto beat = [&](float height) {
        for (float dy : {-height, 0.0f, height, 0.0f})
            steps.push_back(platform::MoveTo::create(kFrame, platform::Vec2(at.x, at.y + dy)));
    };
    for (int i = 0; i < 11; ++i) beat(8.0f);
    for (float height : {6.4f, 4.8f, 3.2f, 1.6f}) beat(height);
    steps.push_back(platform::DelayTime::create(1.0f));
    // The shake has no end of its own and goes on until the layer's actions are stopped.
    return platform::RepeatForever::create(platform::Sequence::createWithVector(steps));
}

const char* classIcon(int unitClass) {
    switch (unitClass) {
        case 2: return "res/icon/character/ui/class_2.png";
        case 3: return "res/icon/character/ui/class_3.png";
        case 4: return "res/icon/character/ui/class_4.png";
        default: return "res/icon/character/ui/class_1.png";
    }
}

}  // namespace

// Chooses for each direction whether its marker is shown and what it plays. The cases are tried in
// order: last boss floor, dungeon, pub, dungeon pub, then ordinary field. The minimap is refreshed
// after all markers are settled.
void GameScene::drawPortal() {
    ++portalDraws;
    // Positions are set again on each draw because the pub case shifts the down marker sideways.
    // Without this, the next field would keep a pub's x, such as 120 in place of 621.
    for (std::size_t i = 0; i < exitMarkers.size() && i < kExitPlaces.size(); ++i)
        exitMarkers[i]->setPosition(kExitPlaces[i][0], kExitPlaces[i][1]);
    const auto show = [this](int direction, bool shown) {
        platform::Node* marker = getExitMarker(direction);
        if (marker == nullptr) return;
        // Visibility and tag are changed together, here and in hidePortal, so the tag tells
        // whether an exit is shown. Code that changes one has to change the other.
        marker->setVisible(shown);
        marker->setTag(shown ? kExitShown : kExitNone);
    };
    const auto dungeonExits = [&](bool boss) {
        for (int direction = 0; direction < static_cast<int>(kExitAnimations.size()); ++direction) {
            const ExitAnimations& names = kExitAnimations[static_cast<std::size_t>(direction)];
            // A move value of 0 is an open way and 1 a locked one; both show the marker. Any other
            // value hides it and leaves its skeleton as it was.
            const int move = getDungeonMove(direction);
            show(direction, move == kMoveOpen || move == kMoveLocked);
            platform::SkeletonAnimation* way = getExitMarkerSkeleton(direction);
            if (move == kMoveOpen) {
                openThenLoop(way, boss ? names.bossOpen : names.dungeonOpen, boss ? names.bossLoop : names.dungeonLoop);
            } else if (move == kMoveLocked) {
                loopOn(way, boss ? names.bossLocked : names.locked, kPortalTrack);
            }
        }
    };
    const UserInfo& user = UserInfo::getInstance();
    // Tested before the dungeon index, so a last boss floor shows no side exits even with an index
    // set. Its way out is drawn by drawPortalDungeonOut.
    if (getCurrentFieldType() == kLastBossFloorType) {
        for (int direction = 0; direction < 4; ++direction) show(direction, false);
    } else if (user.fieldDungeonIdx >= 1) {
        dungeonExits(currentDungeon != nullptr && currentDungeon->getIdx() == kBossDungeon);
    } else if (isPub()) {
        // A pub has a single way out, so all four are hidden first and the down marker is then
        // shown and moved to the door of the current map.
        for (int direction = 0; direction < 4; ++direction) show(direction, false);
        show(kExitDown, true);
        if (platform::Node* marker = getExitMarker(kExitDown)) marker->setPositionX(pubExitX(GameScene::pubMapName()));
        loopOn(getExitMarkerSkeleton(kExitDown), kExitAnimations[kExitDown].fieldOpen, kPortalTrack);
    } else if (isDungeonPub()) {
        dungeonExits(false);
    } else {
        for (int direction = 0; direction < static_cast<int>(kExitAnimations.size()); ++direction) {
            const ExitAnimations& names = kExitAnimations[static_cast<std::size_t>(direction)];
            // Fields ask getFieldMove instead of getDungeonMove and loop their animation straight
            // away, with no opening.
            const int move = getFieldMove(direction);
            show(direction, move == kMoveOpen || move == kMoveLocked);
            if (move == kMoveOpen || move == kMoveLocked)
                loopOn(getExitMarkerSkeleton(direction), move == kMoveOpen ? names.fieldOpen : names.locked,
                       kPortalTrack);
        }
    }
    if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->setMinimapDirection();
}

void GameScene::hidePortal() {
    // The entries are used without a null test, here and at the start of drawPortal, so the list
    // has to hold existing nodes only.
    for (platform::Node* marker : exitMarkers) {
        marker->setVisible(false);
        marker->setTag(kExitNone);
    }
    if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->setMinimapDirection();
}

// Shows the entrance of whatever content stands on the field. All six nodes are first hidden and
// put back to their defaults, then one branch shows what its type needs. A field without an
// entrance therefore ends with all of them hidden.
void GameScene::drawPortalDungeonJoin() {
    if (entranceTouchA != nullptr) {
        // The speech is removed whatever the new type is. buildGMSpeech adds a fresh layer on each
        // draw, and the old one would otherwise stay beneath it with its endless cycle running.
        if (platform::Node* speech = entranceTouchA->getChildByName(kGMSpeechLayer)) {
            speech->stopAllActions();
            speech->removeFromParent();
        }
    }
    const std::array<platform::Node*, 6> entrances = {entranceGroundA, entranceOpenA, entranceTouchA,
                                                       entranceGroundB, entranceOpenB, entranceTouchB};
    for (platform::Node* node : entrances) {
        if (node == nullptr) continue;
        // The raid entrance lowers the scale to 2.0, so the usual 2.25 is restored before any
        // branch runs.
        node->setScale(kEntranceScale);
        node->setVisible(false);
    }
    const platform::Size ground = fieldGround != nullptr ? fieldGround->getContentSize() : platform::Size();
    // The open animation stands on its ground and the touch area just in front of it.
    const auto place = [](platform::SkeletonAnimation* groundNode, platform::SkeletonAnimation* open,
                          platform::Node* touch, const platform::Vec2& at) {
        if (groundNode != nullptr) groundNode->setPosition(at);
        if (open != nullptr) {
            open->setPosition(at);
            // The lower an entrance stands, the further in front it is drawn: y = 1000 gives order
            // 1000, and y = 575 gives 1425.
            open->setLocalZOrder(static_cast<int>(2000.0f - at.y));
        }
        if (touch != nullptr) touch->setPosition(at.x, at.y - kEntranceTouchDrop);
    };
    place(entranceGroundA, entranceOpenA, entranceTouchA,
          platform::Vec2(ground.width * 0.5f, ground.height * kEntranceHeight));
    for (platform::SkeletonAnimation* open : {entranceOpenA, entranceOpenB}) {
        // The hatchery hangs its touch hints on the open skeletons. They are cleared here, or each
        // redraw would add another hint.
        if (open != nullptr) open->removeAllChildren();
    }
    const auto showA = [this] {
        for (platform::Node* node : std::array<platform::Node*, 3>{entranceGroundA, entranceOpenA, entranceTouchA}) {
            if (node != nullptr) node->setVisible(true);
        }
    };
    const int worldType = currentWorldMap != nullptr ? currentWorldMap->getFieldType() : 0;
    // The map record decides alone when it says type 7; in every other case the scene's current
    // field type is used.
    const int type = worldType == kTowerEntranceType ? kTowerEntranceType : getCurrentFieldType();
    for (const EntranceAnimations& row : kEntranceAnimations) {
        if (row.fieldType != type) continue;
        showA();
        loopOn(entranceOpenA, row.open, 0);
        loopOn(entranceGroundA, row.ground, 1);
        return;
    }
    if (type == kHatcheryEntranceType) {
        // The hatchery field has two entrances, so A is moved from the default place set above. On
        // a ground 2000 wide they stand at x = 440 and 1560. The ground skeletons are placed too
        // but stay hidden, as `hatch` shows just the open skeleton and its touch area.
        place(entranceGroundA, entranceOpenA, entranceTouchA, platform::Vec2(ground.width * kHatcheryAX, kHatcheryY));
        place(entranceGroundB, entranceOpenB, entranceTouchB, platform::Vec2(ground.width * kHatcheryBX, kHatcheryY));
        const auto hatch = [](platform::SkeletonAnimation* open, platform::Node* touch, const char* animation,
                              const char* icon) {
            if (touch != nullptr) touch->setVisible(true);
            if (open == nullptr) return;
            open->setVisible(true);
            loopOn(open, animation, 0);
            platform::SkeletonAnimation* hint = platform::SkeletonAnimation::createWithJsonFile(
                "res/ui/effect/icon_touch.json", "res/ui/effect/icon_touch.atlas");
            if (hint == nullptr) return;
            hint->setPosition(open->getContentSize().width * 0.5f, 50.0f);
            hint->setScale(0.5f);
            loopOn(hint, icon, 0);
            open->addChild(hint, 1);
        };
        hatch(entranceOpenA, entranceTouchA, "carrot_open", "icon_carrot");
        hatch(entranceOpenB, entranceTouchB, "hatchery_open", "icon_egg");
        return;
    }
    if (type == kGMRaidEntranceType) {
        for (platform::Node* node : std::array<platform::Node*, 3>{entranceTouchA, entranceGroundA, entranceOpenA}) {
            if (node != nullptr) node->setScale(kGMEntranceScale);
        }
        showA();
        loopOn(entranceOpenA, "2nd_event2", 0);
        loopOn(entranceGroundA, "2nd_event_open", 1);
        buildGMSpeech();
        return;
    }
    // With type 3 but no current dungeon, nothing is shown, since the boss test needs the
    // dungeon's index.
    if (type == kDungeonEntranceType && currentDungeon != nullptr) {
        showA();
        if (currentDungeon->getIdx() == kBossDungeon) {
            loopOn(entranceGroundA, "dungeon_ground8", 1);
            // The limit is inclusive: at main quest 97 the boss entrance still plays its closed
            // animation, and from 98 on the open one.
            const bool closed = UserInfo::getInstance().mainQuestIdx <= kBossDungeonClosedUpToQuest;
            loopOn(entranceOpenA, closed ? "dungeon_closed8" : "dungeon_open8", 0);
            return;
        }
        // Without a map record the area is 0, which falls to the default suffix 11.
        const int suffix = dungeonEntranceSuffix(currentWorldMap != nullptr ? currentWorldMap->getFieldArea() : 0);
        loopOn(entranceGroundA, entranceName("dungeon_ground", suffix), 1);
        loopOn(entranceOpenA, entranceName("dungeon_open", suffix), 0);
    }
}

void GameScene::buildGMSpeech() {
    if (entranceTouchA == nullptr) return;
    platform::Layer* speech = platform::Layer::create();
    speech->setContentSize(platform::Size(250.0f, 100.0f));
    // The name is how the next drawPortalDungeonJoin finds and removes this layer.
    speech->setName(kGMSpeechLayer);
    speech->setPosition(-80.0f, 50.0f);
    // The fade runs on this layer. Both it and the bubble must pass their opacity down, or the
    // text inside the bubble would stay visible while the rest fades.
    speech->setCascadeOpacityEnabled(true);
    entranceTouchA->addChild(speech, 255);
    platform::Scale9Sprite* bubble = platform::Scale9Sprite::create("res/ui/common/common_id_talkbg_2.png");
    if (bubble == nullptr) bubble = platform::Scale9Sprite::create();
    bubble->setCapInsets(platform::Rect(16.0f, 16.0f, 8.0f, 8.0f));
    bubble->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    bubble->setPosition(100.0f, 100.0f);
    bubble->setCascadeOpacityEnabled(true);
    speech->addChild(bubble);
    ZubNode::ZubLabel* line = ZubNode::ZubLabel::createWithTTF(Language::Lang("str_gmeventnpc_speech1"),
                                                               "fonts/NotoSansCJKkr-Medium.otf", 12.0f);
    const auto fit = [bubble, line] {
        if (line == nullptr) return;
        bubble->setContentSize(platform::Size(line->getContentSize().width + 25.0f, 55.0f));
    };
    if (line != nullptr) {
        // Placed on the bubble image's own height; later lines only resize the bubble around it.
        line->setPosition(10.0f, bubble->getContentSize().height * 0.65f);
        line->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        line->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        line->setColor(platform::Color3B(94, 72, 50));
        bubble->addChild(line);
    }
    fit();
    const UserInfo& user = UserInfo::getInstance();
    // The icon shows the class of the unit named by the raid's except index. Day 0, an unknown
    // raid, an unknown unit or a missing image each leave the speech without an icon.
    if (user.getGMRaidDay() != 0) {
        const GameManager& data = GameManager::getInstance();
        const InfoGMRaid* raid = data.dungeons().GetInfoGMRaid(user.getGMRaidDay(), user.getGMRaidStage());
        const InfoUnit* excepted = raid != nullptr ? data.characters().GetCharacterInfo(raid->getExcept_idx()) : nullptr;
        if (excepted != nullptr) {
            if (platform::Sprite* icon = platform::Sprite::create(classIcon(excepted->getClassType()))) {
                icon->setPosition(223.0f, 47.0f);
                icon->setScale(0.5f);
                speech->addChild(icon);
            }
        }
    }
    // One round lasts 4 seconds: wait, fade in, stay for 2 seconds, fade out. The text changes at
    // the end of the round, while the bubble is invisible, so the resizing is not seen.
    speech->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(1.0f), platform::FadeIn::create(0.5f), platform::DelayTime::create(2.0f),
        platform::FadeOut::create(0.5f), platform::CallFunc::create([line, fit] {
            if (line == nullptr) return;
            const int n = std::uniform_int_distribution<int>(1, kGMSpeechLines)(platform::Random::engine());
            line->setString(Language::Lang(ZubUtils::format("str_gmeventnpc_speech%d", n).c_str()));
            fit();
        }))));
}

// Hides the way out, then shows it again just on a floor of type 6 whose state is 2. drawMap calls
// it for a floor already cleared and drawClearDungeon for one just cleared, so the state has to be
// set before the latter runs.
void GameScene::drawPortalDungeonOut() {
    if (portalNode == nullptr) return;
    portalNode->setVisible(false);
    if (currentWorldMap == nullptr || currentWorldMap->getFieldType() != kLastBossFloorType ||
        currentWorldMap->getState() != kClearedState)
        return;
    const platform::Size ground = fieldGround != nullptr ? fieldGround->getContentSize() : platform::Size();
    portalNode->setPosition(ground.width * 0.5f, ground.height * kPortalHeight);
    portalNode->setVisible(true);
    openThenLoop(portalWaySkeleton, "dungeon_out_open", "dungeon_out_ing");
}

void GameScene::drawClearDungeon() {
    ++clearDungeonDraws;
    if (GameSceneUI* ui = GameSceneUI::getInstance()) {
        if (GameEffect* effect = ui->getGameEffect()) effect->showPopup(kClearEffectType, nullptr);
    }
    // The way out is drawn before the shake starts.
    drawPortalDungeonOut();
    if (dungeonStoneSkeleton != nullptr) {
        dungeonStoneSkeleton->setVisible(true);
        loopOn(dungeonStoneSkeleton, "animation", kPortalTrack);
    }
    for (platform::Node* layer : {static_cast<platform::Node*>(fieldGround), exitMarkerLayer, mapBackLayer,
                                  mapFrontLayer, mapEffectLayer}) {
        // Each layer shakes around its own position as read here, so layers lying in different
        // places keep their offsets.
        if (layer != nullptr) layer->runAction(clearShake(layer->getPosition()));
    }
}

// Called with false, it hides the clear particles and does nothing else. With true, it plays them
// once and reports the clear.
void GameScene::removeClearObject(bool animate) {
    if (!animate) {
        if (clearParticleSkeleton != nullptr) clearParticleSkeleton->setVisible(false);
        return;
    }
    ++clearObjectRemovals;
    const bool boss = currentDungeon != nullptr && currentDungeon->getIdx() == kBossDungeon;
    if (clearParticleSkeleton != nullptr) {
        clearParticleSkeleton->setVisible(true);
        clearParticleSkeleton->setAnimation(kPortalTrack, boss ? "animation_boss_clear" : "animation_clear", false);
    }
    // The boss dungeon does not count for this portrait condition. The achievement below is a
    // separate test on the place: it is added just outside dungeons and dungeon pubs, boss or not.
    if (!boss) checkPortraitCondition(kClearPortrait, 0, 0);
    if (!isDungeon() && !isDungeonPub()) addUserAchievementCount(kClearAchievement, 1, nullptr);
}
