/*
 * Holds the fighters of a battle and moves it on each frame. Constructing a Battle puts it in a
 * global slot that getInstance and the hooks given to the character tables read, with fallback
 * values when no battle exists. A frame counts lap time, then, only while the battle runs,
 * replaces a fallen leader and calls the play and move steps. Fighters in the team lists are held
 * by reference count, and emptying a list gives those references back. Place and slot type both
 * come from one ordered table of questions to the game scene.
 */
#include "battle/battle.h"

#include <algorithm>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

// A plain pointer, as the battle lives and dies on the main thread.
Battle* currentBattle = nullptr;

constexpr int kBattleLabBossSlotBase = 29984;

// Asks the scene one of its own yes-or-no questions by member pointer; without a scene the answer
// is false.
bool inMainScene(bool (GameScene::*content)() const) {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && (scene->*content)();
}

// Keeps place and slot type in one row so that getPlace and getSlotType agree on the content; a
// slot type set explicitly and certain lab bosses override the number alone.
struct BattleContentRow {
    bool (GameScene::*test)() const;
    CharacterNode::PLACE place;
    int slotType;
};

// The content tests in the order they are asked; the first that holds decides.
constexpr BattleContentRow kBattleContents[] = {
    {&GameScene::isDungeonTower, CharacterNode::PLACE_TOWER, 3},
    {&GameScene::isDungeonEgg, CharacterNode::PLACE_EGG, 4},
    {&GameScene::isDungeonCarrot, CharacterNode::PLACE_CARROT, 5},
    {&GameScene::isDungeon, CharacterNode::PLACE_DUNGEON, 2},
    {&GameScene::isDungeonDefense, CharacterNode::PLACE_DEFENSE, 6},
    {&GameScene::isDungeonGuildRaid, CharacterNode::PLACE_GUILD_RAID, 8},
    {&GameScene::isDungeonContaminatedLab, CharacterNode::PLACE_LAB, 11},
    {&GameScene::isDungeonMonPark, CharacterNode::PLACE_MONPARK, 14},
    {&GameScene::isDungeonGMRaid, CharacterNode::PLACE_GM_RAID, 16},
    {&GameScene::isDungeonMinimap, CharacterNode::PLACE_MINIMAP, 17},
    {&GameScene::isDungeonRuinsExpedition, CharacterNode::PLACE_RUINS, 22},
    {&GameScene::isDungeonBuffSelect, CharacterNode::PLACE_BUFF_SELECT, 23},
    {&GameScene::isDungeonPub, CharacterNode::PLACE_PUB, 24},
    {&GameScene::isDungeonAncientBoss, CharacterNode::PLACE_ANCIENT_BOSS, 25},
    {&GameScene::isDungeonHalloween, CharacterNode::PLACE_HALLOWEEN, 7},
    {&GameScene::isDungeonMirrorMap, CharacterNode::PLACE_MIRROR_MAP, 26},
    {&GameScene::isDungeonZuvuvor, CharacterNode::PLACE_ZUVUVOR, 28},
    {&GameScene::isDungeonIndiana, CharacterNode::PLACE_INDIANA, 29},
    {&GameScene::isDungeonTribeTower, CharacterNode::PLACE_TRIBE_TOWER, 30},
};

// Null means no scene or no matching row, which the callers read as the open field. The result
// points into a constant table, so it never goes stale.
const BattleContentRow* currentBattleContent() {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return nullptr;
    for (const BattleContentRow& row : kBattleContents) {
        // A dungeon index the tables do not know (a new account's start map) is no dungeon.
        if (row.test == &GameScene::isDungeon && scene->getCurrentDungeon() == nullptr) continue;
        if ((scene->*row.test)()) return &row;
    }
    return nullptr;
}

// Speeds 1, 2 and 3 give 0.5, 1 and 2; every other value, 0 included, gives 3.
float battleTimeScaleOf(int speed) {
    switch (speed) {
        case 1: return 0.5f;
        case 2: return 1.0f;
        case 3: return 2.0f;
        default: return 3.0f;
    }
}

}  // namespace

Battle* Battle::create() {
    auto* battle = new Battle;
    // The constructor has already filled the global slot, so code run by init, such as the team
    // creation, can find this battle through getInstance.
    battle->init();
    battle->autorelease();
    return battle;
}

Battle* Battle::getInstance() { return currentBattle; }

Battle::Battle() {
    // The default step, held in a member that update calls each frame, so another function can be
    // put in its place. Capturing `this` is fine because the function is a member of this object.
    playUpdate = [this](float dt) { updatePlayDefault(dt); };
    currentBattle = this;
}

Battle::~Battle() {
    // A newer battle may already have taken the slot.
    if (currentBattle == this) currentBattle = nullptr;
    // Runs while the lists still hold their fighters; after the releases below they are empty.
    clearPubDungeonBuffs();
    releaseAll(myTeam);
    releaseAll(myPets);
    releaseAll(myZuvuvors);
    releaseAll(mySupporters);
    releaseAll(supporterSummons);
    releaseAll(enemyTeam);
    releaseAll(enemyPets);
    releaseAll(enemyZuvuvors);
    releaseAll(anotherTeam);
    releaseAll(anotherPets);
    releaseAll(anotherZuvuvors);
    for (platform::Sprite* sprite : dropItemSprites) sprite->release();
    dropItemSprites.clear();
    for (InfoContaminatedLabBuff* buff : buffSelectBuffs) buff->release();
    buffSelectBuffs.clear();
    releaseRecords(monParkEnemyInfos);
}

bool Battle::init() {
    if (!platform::Node::init()) return false;
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    setVisible(true);
    scheduleUpdate();
    // The player's speed is stored per field type: the main scene tells which field is shown.
    UserInfo::getInstance().setSpeedFieldSource([] {
        // The hook captures nothing and asks for the scene at each call, so it keeps working after
        // this battle is gone. Without a scene it returns the field's default values.
        UserInfo::SpeedField field;
        if (const GameScene* scene = GameScene::getInstance()) {
            field.damageTestField = scene->getDamageTestField();
            field.fieldType = scene->getCurrentFieldType();
        }
        return field;
    });
    createMyTeam();
    createMySupportTeam();
    return true;
}

void Battle::update(float dt) {
    // Counted before the state check, so the lap clock also runs while the battle itself is not
    // running.
    if (isLapTimeNow) lapTime += dt;
    if (battleState != kStateRunning) return;
    GameScene* scene = GameScene::getInstance();
    // While the scene is moving, the leader check and both steps wait.
    if (scene != nullptr && scene->getMoveProcessing()) return;
    Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    if (scene != nullptr && leader != nullptr && !isLiving(leader)) {
        // Reorders `myTeam` itself, so the first living hero in sortEquip order takes over; equal
        // entries keep their places. If the first is dead and the second lives, the second's equip
        // is stored as leader. With nobody alive the fallen leader stays.
        std::stable_sort(myTeam.begin(), myTeam.end(), Character::sortEquip);
        const auto living = std::find_if(myTeam.begin(), myTeam.end(), [](const Character* hero) { return isLiving(hero); });
        if (living != myTeam.end()) {
            UserInfo::getInstance().setLocalLeaderEquip((*living)->getEquip());
            // Clearing the scene's leader drops the fallen one; the choice stored just above is
            // what the next leader is known by.
            scene->setLeaderCharacter(nullptr);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setTeamUI();
        }
    }
    // Either step may be unset, and calling an empty std::function throws.
    if (playUpdate) playUpdate(dt);
    if (moveUpdate) moveUpdate(dt);
}

// Null counts as not living, so callers need no check of their own.
bool Battle::isLiving(const Character* actor) {
    return actor != nullptr && CharacterNode::isActingState(actor->getState());
}

void Battle::setBattleSpeed() {
    const GameScene* scene = GameScene::getInstance();
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const bool dungeonLike = hud != nullptr && hud->isKindOfDungeon(true);
    const bool inLab = inMainScene(&GameScene::isDungeonContaminatedLab);
    const float userScale = battleTimeScaleOf(UserInfo::getInstance().getBattleSpeed());
    float scale = 1.0f;
    // The player's speed applies in a running dungeon and in the lab even after the end; speed 3
    // gives 2.0 there, but a guild raid holds 1.0. Elsewhere only the damage test field uses it,
    // and the rest runs at 1.0.
    if ((battleState == kStateRunning && dungeonLike) || (battleState == kStateEnded && inLab)) {
        scale = inMainScene(&GameScene::isDungeonGuildRaid) ? 1.0f : userScale;
    } else if (scene != nullptr && scene->getDamageTestField()) {
        scale = userScale;
    }
    // The scale acts on the director's scheduler, not on this battle alone, and is worked out only
    // here. It has to be set again when the state, place or chosen speed changes.
    platform::Director::getInstance()->getScheduler()->setTimeScale(scale);
}

void Battle::pauseAllCharacters() {
    // The `another` lists are not among those paused.
    for (auto* list : {&myTeam, &myPets, &myZuvuvors, &mySupporters, &enemyTeam, &enemyPets, &enemyZuvuvors}) {
        for (Character* actor : *list) {
            actor->pauseCharacter();
            // The loop runs over pointers to the members, so comparing addresses tells which list
            // this is. Supporters are also forced out of sight and have their skill button
            // switched off.
            if (list != &mySupporters) continue;
            actor->setCompulsionVisible(false);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setSupporterSkillActivate(actor, false);
        }
    }
}

// One targeting fighter on either main team is enough; pets, zuvuvors and supporters are not
// asked.
bool Battle::isBattlePlay() const {
    const auto targeting = [](const std::vector<Character*>& list) {
        return std::any_of(list.begin(), list.end(), [](const Character* actor) { return actor->isTarget(); });
    };
    return targeting(myTeam) || targeting(enemyTeam);
}

int Battle::getSlotType() const {
    // An explicitly set slot type wins over anything the scene says.
    if (slotTypeSet) return slotType;
    const BattleContentRow* content = currentBattleContent();
    if (content == nullptr) return 0;
    if (content->place == CharacterNode::PLACE_LAB) {
        const int boss = UserInfo::getInstance().getContaminatedLabBoss();
        // Bosses 30002 to 30005 map to slot types 18 to 21, as 30002 - 29984 = 18. Any other boss
        // keeps the lab's own 11.
        if (boss >= 30002 && boss <= 30005) return boss - kBattleLabBossSlotBase;
    }
    return content->slotType;
}

CharacterNode::PLACE Battle::getPlace() const {
    const BattleContentRow* content = currentBattleContent();
    return content != nullptr ? content->place : CharacterNode::PLACE_FIELD;
}

void Battle::addMyTeam(Character* actor) {
    // `myTeam` holds this reference until it is cleared; a list member, not a request hold.
    actor->retain();
    myTeam.push_back(actor);
}

void Battle::clearMyTeam() { releaseAll(myTeam); }

void Battle::releaseAll(std::vector<Character*>& list) {
    // Emptied first, so that a release cannot reach the list it is leaving.
    std::vector<Character*> leaving;
    leaving.swap(list);
    for (Character* actor : leaving) actor->release();
}

void Battle::removeAll(std::vector<Character*>& list) {
    std::vector<Character*> leaving;
    leaving.swap(list);
    for (Character* actor : leaving) {
        // The list's reference is given back last, so the actor is still alive during its own
        // removal and while its parent lets go of it.
        actor->removeCharacter();
        actor->removeFromParent();
        actor->release();
    }
}

void Battle::releaseRecords(std::vector<InfoMonster*>& records) {
    std::vector<InfoMonster*> leaving;
    leaving.swap(records);
    for (InfoMonster* record : leaving) static_cast<platform::Ref*>(record)->release();
}

// Returns a borrowed pointer, or null if no hero has this index; actors without a record are
// passed over. A caller that keeps the pointer beyond the list's life must retain it.
Character* Battle::getMyTeam(int heroIndex) const {
    for (Character* actor : myTeam) {
        if (actor->getInfo() != nullptr && actor->getInfo()->getIdx() == heroIndex) return actor;
    }
    return nullptr;
}

void Battle::addEnemyTeam(Character* actor) {
    // `enemyTeam` holds this reference until it is cleared; a list member, not a request hold.
    actor->retain();
    enemyTeam.push_back(actor);
}

// Sides are seen from the actor: for an enemy, `myTeam` points at this battle's `enemyTeam` and
// `enemyTeam` at its `myTeam`. These are pointers to the live lists, so later additions show
// without binding again, but they must not be used once the battle is destroyed.
void Battle::bindTeams(Character* actor, bool mine) {
    actor->myTeam = mine ? &myTeam : &enemyTeam;
    actor->myPetTeam = mine ? &myPets : &enemyPets;
    actor->myZuvuvorTeam = mine ? &myZuvuvors : &enemyZuvuvors;
    actor->enemyTeam = mine ? &enemyTeam : &myTeam;
    actor->anotherTeam = &anotherTeam;
}

void Battle::RegisterBattlefield() {
    CharacterTables& tables = GameManager::getInstance().characters();
    // Starts from the hooks already registered and replaces five of them, so that writing the set
    // back leaves the others as they were.
    CharacterTables::Battlefield field = tables.GetBattlefield();
    // Like the hooks below, it captures no battle and looks one up at each call. One registration
    // therefore serves one battle after another, and between battles gives false, an empty list or
    // 0.
    field.lapTimeNow = [] {
        const Battle* battle = getInstance();
        return battle != nullptr && battle->getIsLapTimeNow();
    };
    field.battleTeam = [] {
        // A fresh list of plain pointers, not retained here, so it is meant for use at once rather
        // than for keeping.
        std::vector<InfoCharacter*> records;
        if (const Battle* battle = getInstance()) {
            for (const Character* actor : battle->getMyTeam()) {
                if (actor->getInfo() != nullptr) records.push_back(actor->getInfo());
            }
        }
        return records;
    };
    field.dungeonZuvuvor = [] { return inMainScene(&GameScene::isDungeonZuvuvor); };
    field.dungeonMonPark = [] { return inMainScene(&GameScene::isDungeonMonPark); };
    field.guildRaidTile = [] {
        const Battle* battle = getInstance();
        return battle != nullptr ? battle->getGuildRaidTile() : 0;
    };
    tables.SetBattlefield(std::move(field));
}
