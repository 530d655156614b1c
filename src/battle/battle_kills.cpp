// Kills on the world field and the dungeon floors: the tile's kill list, the drop icons, the
// tile's clear and respawn, and the lap-time books.
#include <cmath>
#include <numeric>

#include "battle/battle.h"
#include "battle/battle_drop_icons.h"
#include "battle/character.h"
#include "battle/chance_roll.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_world.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/action_interval.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_follow_actions.h"

namespace {

constexpr int kKillFloorTile = 5;
constexpr int kKillBossTile = 6;
constexpr int kKillTileCleared = 2;
constexpr int kKillFirstBattleTutorial = 1000;
constexpr int kKillTalkingObjectMove = 3;
constexpr int kKillTilePortrait = 10012;
constexpr int kKillLapsPerRun = 10;
// Largest shift of a dropped icon on either axis, so icons land in a square 80 points wide around
// the kill.
constexpr float kDropSpread = 40.0f;
constexpr float kFlightPointsPerSecond = 1000.0f;
constexpr float kFlightArcPerPoint = 0.3f;
constexpr float kFlightFadeSeconds = 0.5f;

// These two tile types pay one reward for the whole fight, sent at the last death, instead of
// gathering kills one by one.
bool isFloorTileType(int fieldType) { return fieldType == kKillFloorTile || fieldType == kKillBossTile; }

// Ends a flying icon at once when the leader it follows has left the field.
class LeaderLeftGuard : public platform::ActionInterval {
public:
    static LeaderLeftGuard* create(float duration, platform::Node* leader) {
        auto* guard = new LeaderLeftGuard;
        guard->initWithDuration(duration);
        guard->leader = leader;
        // The guard holds the leader until the action ends; not a request hold.
        leader->retain();
        guard->autorelease();
        return guard;
    }
    // Goes through `create`, so the copy takes its own hold on the leader and each destructor has
    // exactly one hold to give back.
    LeaderLeftGuard* clone() const override { return create(getDuration(), leader); }
    // Runs beside the flight on the same sprite. A leader without a parent is out of the scene,
    // and `stopAllActions` then ends the flight, its fade and this guard together. The hold on the
    // leader is what keeps the parent check valid after the field has let go of it.
    void update(float) override {
        platform::Node* sprite = getTarget();
        if (sprite == nullptr || leader->getParent() != nullptr) return;
        sprite->stopAllActions();
        sprite->removeFromParent();
    }

protected:
    ~LeaderLeftGuard() override { leader->release(); }

private:
    platform::Node* leader = nullptr;
};

}  // namespace

// Each axis gets its own roll, so icons fill the square and do not line up on a diagonal. A roll
// of 0 shifts by -40, 0.5 by 0 and 0.75 by +20.
platform::Vec2 Battle::dropSpread(const platform::Vec2& position) {
    const auto offset = [] { return static_cast<float>(-kDropSpread + 2.0 * kDropSpread * unitRoll()); };
    const float dx = offset();
    const float dy = offset();
    return {position.x + dx, position.y + dy};
}

bool Battle::standsOnTile(const InfoWorldMap* tile) {
    const UserInfo& user = UserInfo::getInstance();
    return tile != nullptr && user.fieldX == tile->getX() && user.fieldY == tile->getY();
}

// Sends an icon along an arc to the leader, fades it out and removes it. Without a leader the icon
// is removed at once, so a caller that still uses the sprite afterwards must hold its own
// reference.
void Battle::flyToLeader(platform::Sprite* sprite, Character* leader, float delay) {
    if (leader == nullptr) {
        sprite->removeFromParent();
        return;
    }
    const float distance = sprite->getPosition().distance(leader->getPosition());
    const float height = distance * kFlightArcPerPoint;
    // Distance plus arc height stands in for the path length. For 500 points the height is 150 and
    // the flight takes 650 / 1000 = 0.65 seconds.
    const float flight = (distance + height) / kFlightPointsPerSecond;
    std::vector<platform::FiniteTimeAction*> steps;
    if (delay > 0.0f) steps.push_back(platform::DelayTime::create(delay));
    steps.push_back(ZubNode::ZubFollowBezier::create(flight, leader, height, platform::Vec2::ZERO));
    steps.push_back(platform::FadeOut::create(kFlightFadeSeconds));
    steps.push_back(platform::CallFunc::create([sprite] { sprite->removeFromParent(); }));
    sprite->runAction(platform::Sequence::createWithVector(steps));
    // A separate action, since it has to watch the leader during all steps of the sequence. Its
    // duration is the sum of those steps: 0.65 of flight and 0.5 of fade with no delay make 1.15
    // seconds.
    sprite->runAction(LeaderLeftGuard::create(delay + flight + kFlightFadeSeconds, leader));
}

// Books one death and, when it was the last of the enemy team, closes the tile. Deaths after the
// battle has ended are ignored, so nothing is rewarded twice through this path once the state is
// set.
void Battle::killEnemy(Character* enemy) {
    if (battleState == kStateEnded || enemy == nullptr) return;
    GameScene* scene = GameScene::getInstance();
    const int fieldType = scene != nullptr ? scene->getCurrentFieldType() : 0;
    const int monsterId = enemy->getInfo() != nullptr ? enemy->getInfo()->getIdx() : 0;
    // On floor tiles the single reward below replaces this step, so no kill is listed and no icon
    // drops there.
    if (!isFloorTileType(fieldType) && enemy->getDieReward()) {
        killList.insert(monsterId);
        dropEnemyItemSprite(enemy->getPosition());
        if (scene != nullptr) {
            const InfoWorldMap* tile = scene->getCurrentWorldMap();
            // The tile's own field type wins over the scene's, which serves only when there is no
            // current tile.
            scene->battleAchievementsMonsterSettingSync(tile != nullptr ? tile->getFieldType() : fieldType, monsterId);
        }
    }
    if (!isEnemyTeamAllDie()) return;

    // Floor tiles send the id and position of the enemy that fell last. This comes before the
    // scene check, so the reward goes out even without a scene.
    if (isFloorTileType(fieldType))
        sendAcquireTileReward(monsterId, enemy->getPosition());
    else
        sendAcquireTileRewardList();
    if (scene == nullptr) return;
    InfoWorldMap* tile = scene->getCurrentWorldMap();
    if (scene->isDungeon()) {
        scene->removeClearObject(true);
        setMainQuestAutoMoveType();
    } else {
        // The first clear of a tile does this work once: the state set below makes later clears
        // skip it and go straight to respawn and lap.
        if (tile != nullptr && tile->getState() != kKillTileCleared) {
            PacketManager::World::updateCurrentPosition(kKillTileCleared, nullptr);
            if (Character* leader = scene->getLeaderCharacter()) leader->showTalk();
            scene->removeClearObject(true);
            tile->setState(kKillTileCleared);
            scene->drawMiniMap();
            scene->checkPortraitCondition(kKillTilePortrait, 0, 0);
        }
        respawnAfterClear(*scene);
        closeLap();
    }
    // The field path has already set this state; for a dungeon this is the line that marks the
    // tile, and it has to come before the portal is drawn.
    if (tile != nullptr) tile->setState(kKillTileCleared);
    scene->drawPortal();
}

// Decides what follows a cleared field tile. Quest auto-move of the talking-object kind comes
// first and brings no respawn. Otherwise enemies come back unless the tutorial layer is visible at
// step 1000.
void Battle::respawnAfterClear(GameScene& scene) {
    const GameSceneUI* hud = scene.getHud();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    const bool respawn =
        tutorial == nullptr || !tutorial->isVisible() || tutorial->TutorialIndex != kKillFirstBattleTutorial;
    const UserInfo& user = UserInfo::getInstance();
    if (user.getMainQuestAutoEnabled() && user.getMainQuestAutoMoveType() == kKillTalkingObjectMove) {
        setMainQuestAutoMoveType();
    } else if (respawn) {
        // A copy, so the loop stays valid if a respawn changes `enemyTeam`.
        const std::vector<Character*> enemies = enemyTeam;
        for (Character* enemy : enemies) enemy->startRespawn();
    }
}

// Books the lap that a clear has just ended. Laps of 2.0 and 3.0 seconds give the lap callback a
// count of 2 and an average of 2500.0 ms. The tenth lap calls the lap callback first, then the
// finish, and ends the run.
void Battle::closeLap() {
    if (isLapTimeNow) {
        lapTimes.push_back(lapTime);
        // The 0.0 start value keeps the sum in double; an integer 0 would cut off the fraction at
        // each step. The list holds at least the lap just added, so the division is never by zero.
        const double average = std::accumulate(lapTimes.begin(), lapTimes.end(), 0.0) / static_cast<double>(lapTimes.size());
        const double averageMs = average * 1000.0;
        if (onLapTimeLap) onLapTimeLap(static_cast<int>(lapTimes.size()), averageMs);
        if (lapTimes.size() == kKillLapsPerRun) {
            // The finish sees the run as it ended; a copy, as the finish may stop the run itself.
            const auto finish = onLapTimeFinish;
            if (finish) finish(averageMs);
            lapTimes.clear();
            if (GameScene* scene = GameScene::getInstance(); scene != nullptr && scene->getHud() != nullptr)
                scene->getHud()->showBottomButtons(true);
            // Both callbacks go with the run, so the next one has to set its own.
            onLapTimeFinish = nullptr;
            onLapTimeLap = nullptr;
            isLapTimeNow = false;
        }
    }
    // Outside the check, so the lap clock restarts at every call, whether or not a run is being
    // timed.
    lapTime = 0.0;
}

// Drops two icons for a kill, but only while the player's coordinates match the current tile. The
// icons lie on the field until `dropItemSpriteAction` or `removeDropItemSprite` takes them.
void Battle::dropEnemyItemSprite(const platform::Vec2& position) {
    const UserInfo& user = UserInfo::getInstance();
    if (user.getIsRDMode()) return;
    GameScene* scene = GameScene::getInstance();
    platform::Node* field = getBattleField();
    if (scene == nullptr || field == nullptr || !standsOnTile(scene->getCurrentWorldMap())) return;
    struct Drop {
        int type;
        int index;
        const char* sound;
    };
    static constexpr Drop kDrops[] = {{1, 1, "sound/ui/gold_collect.mp3"}, {10, -1, "sound/ui/exp_collect.mp3"}};
    for (const Drop& drop : kDrops) {
        SoundManager::SoundEffectStart(drop.sound);
        platform::Sprite* sprite = platform::Sprite::create(GameManager::GetRewardIconPath(drop.type, drop.index, false));
        // A missing icon still drops, unseen, so the flight and its books stay the same.
        if (sprite == nullptr) sprite = platform::Sprite::create();
        sprite->setName(kBattleDropIconName);
        // Anchored at the bottom centre, so the position is the point the icon stands on.
        sprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        sprite->setPosition(dropSpread(position));
        field->addChild(sprite, 0);
        // `dropItemSprites` holds this reference until it is cleared; a list member, not a request hold.
        sprite->retain();
        dropItemSprites.push_back(sprite);
    }
}

// Sends the lying icons to the leader, or throws them away in RD mode. With no scene or leader,
// `flyToLeader` removes them instead.
void Battle::dropItemSpriteAction() {
    if (UserInfo::getInstance().getIsRDMode()) {
        removeDropItemSprite();
        return;
    }
    GameScene* scene = GameScene::getInstance();
    Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    for (platform::Sprite* sprite : dropItemSprites) {
        flyToLeader(sprite, leader, 0.0f);
        // Gives back the list's hold only after the flight has begun; from then on the field's
        // hold keeps the icon alive. If it was removed for lack of a leader, this may free it, so
        // the sprite must not be used after this line.
        sprite->release();
    }
    dropItemSprites.clear();
}

void Battle::removeDropItemSprite() {
    for (platform::Sprite* sprite : dropItemSprites) {
        sprite->stopAllActions();
        sprite->removeFromParent();
        // Released last, because removal drops the field's hold and the list's may be the only one
        // left.
        sprite->release();
    }
    dropItemSprites.clear();
}
