/*
 * Walks the team leader by itself while the main quest runs on auto. setMainQuestAutoMoveType
 * looks at the quest, the field and the dungeon, picks a mode, stores the matching updateMove
 * function in moveUpdate and has a plan function fill autoMovePath once. The update functions then
 * use that path step by step with the frame time. The path's meaning depends on the mode: field
 * cells, dungeon floors or plain positions, so mode, function and path must change together. The
 * normal quest's auto run is checked here as well and ended when its field does not fit.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/a_star.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kAutoMoveNone = 0;
constexpr int kAutoMoveNextFloor = 1;
constexpr int kAutoMoveDoor = 2;
constexpr int kAutoMoveTalk = 3;
constexpr int kAutoMoveCircle = 4;
constexpr int kAutoMoveWait = 5;
constexpr int kQuestDungeon = 6;
constexpr int kFieldEntrance = 3;
// One and a half cells of 54, so arrival counts from a neighbouring cell and the leader need not
// stand on the target itself.
constexpr float kAutoMoveArrival = 81.0f;
constexpr float kAutoMoveCell = 54.0f;
// 23 cells of 54 cover a field 1242 wide and high.
constexpr int kFieldCells = 23;
constexpr int kDungeonCells = 6;
constexpr int kCirclePoints = 36;

AStar::HeuristicFunction autoMoveHeuristic() {
    return [](AStar::Vec2i cell, AStar::Vec2i target) { return AStar::Heuristic::euclidean(cell, target); };
}

// Positions outside the grid are pulled to its border: 130 / 54 gives cell 2, while 1242 / 54
// gives 23 and is held at 22.
AStar::Vec2i fieldCellOf(const platform::Vec2& point) {
    const auto axis = [](float value) {
        return std::clamp(static_cast<int>(value / kAutoMoveCell), 0, kFieldCells - 1);
    };
    return {axis(point.x), axis(point.y)};
}

// The middle of a cell, so cell 2 gives 108 + 27 = 135.
platform::Vec2 cellCentre(const std::pair<int, int>& cell) {
    return {static_cast<float>(cell.first) * kAutoMoveCell + kAutoMoveCell / 2.0f,
            static_cast<float>(cell.second) * kAutoMoveCell + kAutoMoveCell / 2.0f};
}

// The leader has a target that is fighting the leader back.
bool leaderIsEngaged(const Character* leader) {
    const Character* target = leader != nullptr ? leader->getTarget() : nullptr;
    return target != nullptr && target->getTarget() == leader;
}

Character* autoMoveLeader() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getLeaderCharacter() : nullptr;
}

void endMainQuestAuto() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->endedMainQuestAuto();
}

}  // namespace

// Starts from no mode and the default movement, so whatever is not matched below leaves the leader
// moving as usual. Run it again whenever the situation changes, since the path is planned only
// here.
void Battle::setMainQuestAutoMoveType() {
    UserInfo& user = UserInfo::getInstance();
    user.setMainQuestAutoMoveType(kAutoMoveNone);
    moveUpdate = [this](float dt) { updateMove_Default(dt); };
    GameScene* scene = GameScene::getInstance();
    if (user.getMainQuestAutoEnabled() && scene != nullptr) {
        const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
        const InfoWorldMap* field = scene->getCurrentFieldMap();
        if (quest == nullptr || field == nullptr) return;
        // Sets the mode and the update function in one go: the mode selects the plan in the switch
        // below, and the function reads the path that this plan leaves.
        const auto choose = [this, &user](int mode, FrameUpdate update) {
            user.setMainQuestAutoMoveType(mode);
            moveUpdate = std::move(update);
        };
        const bool onQuestField = field->getX() == quest->getQuestX() && field->getY() == quest->getQuestY();
        // A quest outside dungeons walks to the main object if there is one. Without it, auto ends
        // when the count is full or the leader is on another field; on the right field with an
        // open count, the default movement simply goes on.
        if (quest->getQuestType() != kQuestDungeon) {
            if (scene->getMainObject() != nullptr) {
                choose(kAutoMoveTalk, [this](float dt) { updateMove_MoveToTalkingObject(dt); });
            } else if (user.isMaxMainQuestCount() || !onQuestField) {
                endMainQuestAuto();
            }
        } else if (user.isMaxMainQuestCount()) {
            // With the count full, only the talk is left, and local auto battle is switched on for
            // the way there.
            if (scene->getMainObject() != nullptr) {
                choose(kAutoMoveTalk, [this](float dt) { updateMove_MoveToTalkingObject(dt); });
                user.setLocalAutoBattle(true);
                if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawAutoButton();
            } else {
                endMainQuestAuto();
            }
        } else if (scene->isDungeon()) {
            const InfoDungeon* dungeon = scene->getCurrentDungeon();
            // Being in a dungeon other than the quest's ends auto. Otherwise a cleared floor comes
            // before the boss check, so a boss field with no enemy left leads onward instead of
            // being circled.
            if (dungeon == nullptr || dungeon->getX() != quest->getQuestX() || dungeon->getY() != quest->getQuestY()) {
                endMainQuestAuto();
            } else if (isEnemyTeamAllDie()) {
                choose(kAutoMoveNextFloor, [this](float dt) { updateMove_MoveToNextTileInDungeon(dt); });
            } else if (scene->getCurrentFieldType() == 5 || scene->getCurrentFieldType() == 6) {
                choose(kAutoMoveCircle, [this](float dt) { updateMove_TurnAroundInBossStage(dt); });
                const Character* leader = autoMoveLeader();
                if (leader == nullptr || leader->getInfo() == nullptr ||
                    leader->getInfo()->getClassType() != static_cast<int>(E_CHARACTER_CLASS::TANKER))
                    setMainQuestAutoLeader();
            }
        } else {
            // Outside the dungeon, only the entrance field of the quest's own dungeon has a door
            // to walk to. Anywhere else auto ends.
            const InfoDungeon* dungeon = scene->getCurrentDungeon();
            if (scene->getCurrentFieldType() == kFieldEntrance && dungeon != nullptr &&
                dungeon->getX() == quest->getQuestX() && dungeon->getY() == quest->getQuestY()) {
                choose(kAutoMoveDoor, [this](float dt) { updateMove_MoveToDungeonDoor(dt); });
            } else {
                endMainQuestAuto();
            }
        }
    }
    switch (user.getMainQuestAutoMoveType()) {
        case kAutoMoveNone: autoMovePath.clear(); break;
        case kAutoMoveNextFloor: planDungeonPath(); break;
        case kAutoMoveDoor:
            if (scene != nullptr && scene->getDungeonDoor() != nullptr) planFieldPath(scene->getDungeonDoor()->getPosition());
            break;
        case kAutoMoveTalk:
            if (scene != nullptr && scene->getMainObject() != nullptr) planFieldPath(scene->getMainObject()->getPosition());
            break;
        case kAutoMoveCircle: planBossCircle(); break;
        default: break;
    }
}

// Finds the way over the dungeon's floors to the last one. Floor coordinates start at 1 and grid
// cells at 0, hence the - 1 throughout.
void Battle::planDungeonPath() {
    autoMovePath.clear();
    const GameScene* scene = GameScene::getInstance();
    const InfoDungeon* dungeon = scene != nullptr ? scene->getCurrentDungeon() : nullptr;
    if (dungeon == nullptr || dungeon->getFloors().empty()) return;
    // Inside a dungeon the player's position is the floor's.
    const UserInfo& user = UserInfo::getInstance();
    AStar::Generator finder;
    finder.setWorldSize({kDungeonCells, kDungeonCells});
    finder.setHeuristic(autoMoveHeuristic());
    // Floors are left through the middle of one of four sides, so a diagonal step could not be
    // walked.
    finder.setDiagonalMovement(false);
    // Every cell is blocked first and then only the dungeon's floors are opened, which keeps the
    // path from crossing gaps between them.
    for (int x = 0; x < kDungeonCells; ++x) {
        for (int y = 0; y < kDungeonCells; ++y) finder.addCollision({x, y});
    }
    for (const InfoWorldMap* floor : dungeon->getFloors()) {
        if (floor != nullptr) finder.removeCollision({floor->getX() - 1, floor->getY() - 1});
    }
    const InfoWorldMap* last = dungeon->getFloors().back();
    if (last == nullptr) return;
    // findPath lists its target first, so the search runs backwards, from the last floor to the
    // player. With the player on floor (2,3) and the last floor at (4,3), the path reads (1,2),
    // (2,2), (3,2): the player's floor is at index 0 and the next one at index 1.
    for (const AStar::Vec2i& cell : finder.findPath({last->getX() - 1, last->getY() - 1}, {user.fieldX - 1, user.fieldY - 1}))
        autoMovePath.emplace_back(cell.x, cell.y);
}

// Plans over the field's cells, with each cell that a blocked area touches closed. The list runs
// from the target back to the leader, so the next cell is always at the back. From cell (2,2) to
// (5,2) it holds (5,2), (4,2), (3,2) once the leader's own cell is gone.
void Battle::planFieldPath(const platform::Vec2& target) {
    autoMovePath.clear();
    const Character* leader = autoMoveLeader();
    const GameScene* scene = GameScene::getInstance();
    if (leader == nullptr || scene == nullptr) return;
    AStar::Generator finder;
    finder.setWorldSize({kFieldCells, kFieldCells});
    finder.setHeuristic(autoMoveHeuristic());
    finder.setDiagonalMovement(true);
    for (int i = 0; i < kFieldCells; ++i) {
        for (int j = 0; j < kFieldCells; ++j) {
            const platform::Rect cell(static_cast<float>(i) * kAutoMoveCell, static_cast<float>(j) * kAutoMoveCell,
                                      kAutoMoveCell, kAutoMoveCell);
            const auto& buildings = const_cast<GameScene*>(scene)->getBlockedAreas();
            if (std::any_of(buildings.begin(), buildings.end(),
                            [&cell](const platform::Rect& building) { return cell.intersectsRect(building); }))
                finder.addCollision({i, j});
        }
    }
    AStar::CoordinateList cells = finder.findPath(fieldCellOf(leader->getPosition()), fieldCellOf(target));
    // The leader's own cell is not walked to.
    if (!cells.empty()) cells.pop_back();
    for (const AStar::Vec2i& cell : cells) autoMovePath.emplace_back(cell.x, cell.y);
}

// Stores 36 points, 10 degrees apart, on a circle around the field's centre with half the field's
// width as radius. These are positions cut to whole numbers, not cells, so they must not go
// through cellCentre.
void Battle::planBossCircle() {
    autoMovePath.clear();
    const platform::Node* field = getBattleField();
    if (field == nullptr) return;
    const platform::Size size = field->getContentSize();
    const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    for (int n = 0; n < kCirclePoints; ++n) {
        const platform::Vec2 point =
            ZubUtils::getPosition(centre, static_cast<float>(-10 * n), size.width / 2.0f, true);
        autoMovePath.emplace_back(static_cast<int>(point.x), static_cast<int>(point.y));
    }
}

// Moves the leader one step, or returns true without moving when this frame's step would reach the
// point. Both sides are cut to whole numbers: a speed of 200 at a dt of 0.016 gives 3, which
// reaches a point 3.9 away.
bool Battle::walkLeaderToward(Character* leader, const platform::Vec2& point, float dt) {
    const platform::Vec2 from = leader->getPosition();
    const float angle = ZubUtils::getRotate(from, point, true);
    const float distance = from.distance(point);
    if (static_cast<int>(leader->getMoveSpeed() * dt) < static_cast<int>(distance)) {
        // The qualified name calls CharacterNode's own move and skips any override further down.
        leader->CharacterNode::move(dt, angle, 1.0f, CharacterNode::STATE_FOLLOW);
        return false;
    }
    return true;
}

// The path must not be empty, which both callers check. The distance to the target is tested
// first, so cells still on the path are dropped once the leader is near enough.
void Battle::walkPathTo(Character* leader, const platform::Vec2& target, float dt,
                        const std::function<void()>& arrived) {
    if (leader->getPosition().distance(target) < kAutoMoveArrival) {
        // The empty path makes the callers return on later frames, so the arrival action runs once
        // for each plan.
        autoMovePath.clear();
        leader->idle(false);
        if (arrived) arrived();
        return;
    }
    if (walkLeaderToward(leader, cellCentre(autoMovePath.back()), dt)) autoMovePath.pop_back();
}

void Battle::updateMove_MoveToNextTileInDungeon(float dt) {
    // Fewer than two cells means that there is no next floor: the team is on the last one or no
    // way was found.
    if (autoMovePath.size() < 2) return;
    Character* leader = autoMoveLeader();
    const platform::Node* field = getBattleField();
    if (leader == nullptr || field == nullptr) return;
    const platform::Size size = field->getContentSize();
    const auto& [cx, cy] = autoMovePath[0];
    const auto& [nx, ny] = autoMovePath[1];
    platform::Vec2 exit(0.0f, 0.0f);
    // The step between the first two floors picks the side to leave by. Map rows grow downwards
    // while field heights grow upwards, so going from (1,2) to (1,1) leads to the top edge at full
    // height.
    if (nx > cx) exit = {size.width, size.height / 2.0f};
    else if (nx < cx) exit = {0.0f, size.height / 2.0f};
    else if (ny < cy) exit = {size.width / 2.0f, size.height};
    else if (ny > cy) exit = {size.width / 2.0f, 0.0f};
    // The last step walks onto the edge; the field-edge handling takes the team on.
    if (walkLeaderToward(leader, exit, dt)) leader->CharacterNode::move(exit, CharacterNode::STATE_FOLLOW);
}

// Leads the boss around the circle for as long as the boss is fighting the leader back. When that
// stops, the leader stands idle and the update function is swapped for the one that waits for it.
void Battle::updateMove_TurnAroundInBossStage(float dt) {
    if (autoMovePath.empty()) return;
    Character* leader = autoMoveLeader();
    if (leader == nullptr) return;
    if (!leaderIsEngaged(leader)) {
        UserInfo::getInstance().setMainQuestAutoMoveType(kAutoMoveWait);
        moveUpdate = [this](float step) { updateMove_TurnAroundInBossStageAggro(step); };
        leader->changeAnimation(CharacterNode::STATE_IDLE, false);
        return;
    }
    const auto& [x, y] = autoMovePath.back();
    if (walkLeaderToward(leader, platform::Vec2(static_cast<float>(x), static_cast<float>(y)), dt)) {
        // Moves the reached point from the back to the front, so the circle never runs out: A, B,
        // C becomes C, A, B and B is next.
        std::rotate(autoMovePath.rbegin(), autoMovePath.rbegin() + 1, autoMovePath.rend());
    }
}

void Battle::updateMove_TurnAroundInBossStageAggro(float /*dt*/) {
    // Goes through the whole choice again instead of only restoring the circle, so the mode and
    // the points are set afresh.
    if (leaderIsEngaged(autoMoveLeader())) setMainQuestAutoMoveType();
}

void Battle::updateMove_MoveToDungeonDoor(float dt) {
    if (autoMovePath.empty()) return;
    Character* leader = autoMoveLeader();
    GameScene* scene = GameScene::getInstance();
    if (leader == nullptr || scene == nullptr || scene->getDungeonDoor() == nullptr) return;
    walkPathTo(leader, scene->getDungeonDoor()->getPosition(), dt,
               [] { MessageScreens::call(PacketManager::screens().showDungeonJoinPopup, 0, true); });
}

void Battle::updateMove_MoveToTalkingObject(float dt) {
    if (autoMovePath.empty()) return;
    // The walk waits while an enemy is visible and keeps its path, so it goes on from the same
    // cell afterwards.
    if (std::any_of(enemyTeam.begin(), enemyTeam.end(), [](const Character* enemy) { return enemy->isVisible(); }))
        return;
    Character* leader = autoMoveLeader();
    GameScene* scene = GameScene::getInstance();
    CellMainObject* object = scene != nullptr ? scene->getMainObject() : nullptr;
    if (leader == nullptr || object == nullptr) return;
    // The captured object is used within this same call, as walkPathTo runs the action directly
    // and does not keep it.
    walkPathTo(leader, object->getPosition(), dt, [object] { object->onTouch(); });
}

// Tries the classes in enum order from TANKER to HEALER and takes the first one with a hero in the
// team. If none is found, the leader stays as it was.
void Battle::setMainQuestAutoLeader() {
    for (int job = static_cast<int>(E_CHARACTER_CLASS::TANKER); job <= static_cast<int>(E_CHARACTER_CLASS::HEALER); ++job) {
        Character* chosen = getSameJobCharacterInMyTeam(static_cast<E_CHARACTER_CLASS>(job));
        if (chosen == nullptr) continue;
        UserInfo::getInstance().setLocalLeaderEquip(chosen->getEquip());
        // The equip slot is already stored at this point, so the next lookup of the leader can go
        // by it.
        if (GameScene* scene = GameScene::getInstance()) scene->setLeaderCharacter(nullptr);
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setTeamUI();
        return;
    }
}

void Battle::setNormalQuestAuto() {
    UserInfo& user = UserInfo::getInstance();
    if (!user.getNormalQuestAutoEnabled()) return;
    MessageScreens& screens = PacketManager::screens();
    const GameScene* scene = GameScene::getInstance();
    // The quest box shows the first quest taken.
    std::vector<InfoQuestNormal*> taken = user.getQuestNormalList();
    const InfoQuestNormal* quest = taken.empty() ? nullptr : taken.front();
    const InfoWorldMap* field = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    // No quest or no current field ends auto as well. A quest whose field is not found in the
    // tables lets it go on.
    bool ends = quest == nullptr || field == nullptr;
    if (!ends) {
        const InfoWorldMap* questField = GameManager::getInstance().world().GetWorldMapInfo(quest->getQuestIdx());
        ends = questField != nullptr && (questField->getX() != field->getX() || questField->getY() != field->getY());
    }
    // The list's entries are released only after the last use of the quest taken from it. From
    // here on only the flag may be used.
    for (InfoQuestNormal* held : taken) held->release();
    if (ends) MessageScreens::call(screens.endedNormalQuestAuto);
}
