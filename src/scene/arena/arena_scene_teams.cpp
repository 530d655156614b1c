// The arena scene's two sides: fighters made from the records, each hero on its board cell,
// mirrored between the halves of the field; pets and Zuvuvors beside the first hero; supporters
// of the new arena waiting hidden.
#include <algorithm>
#include <string>

#include "battle/character.h"
#include "battle/hp_bar.h"
#include "data/characters/info_character.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/hud/character_status_item.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kTeamsGroup = 1;
constexpr int kNewArenaSlotType = 27;
constexpr int kFirstHeroId = 101;
// Both ends of this range are accepted. It is applied to the opponent's supporter records only.
constexpr int kLastHeroId = 160;
constexpr int kFallbackGradeIcon = 1;
// Both offsets are added unchanged on either side; they are not mirrored as the board cells are.
const platform::Vec2 kPetOffset(-50.0f, -50.0f);
const platform::Vec2 kZuvuvorOffset(120.0f, -120.0f);
const platform::Vec2 kSupporterPlace(300.0f, 200.0f);

// The team lists are plain pointer vectors, so a fighter's reference has to be taken by hand here
// and given back in removeSide or removeSummon. Callers pass a non-null actor.
void retainInto(ArenaScene::Team& list, Character* actor) {
    // `list` holds this reference until it is cleared; a list member, not a request hold.
    static_cast<platform::Ref*>(actor)->retain();
    list.push_back(actor);
}

template <class T>
void replaceRecords(platform::RefVector<T>& into, const platform::RefVector<T>& from) {
    // The copy takes its references before the old contents of the target are dropped. A record
    // present in both lists therefore stays alive throughout, and passing the same vector twice
    // does not lose its contents.
    platform::RefVector<T> copy = from;
    into = std::move(copy);
}

// A grade without a record is logged and answered with icon 1, so callers have an icon number to
// build a path from in either case.
int gradeIconOf(int arenaType, int grade) {
    const InfoArena* record = GameManager::getInstance().rankings().GetArenaInfo(arenaType, grade);
    if (record != nullptr) return record->getIcon();
    platform::Log::info(ZubUtils::format("arena scene: no grade %d of arena %d, the first icon shown", grade, arenaType));
    return kFallbackGradeIcon;
}

void setTextureOf(platform::Sprite* sprite, const std::string& path) {
    if (sprite != nullptr) sprite->setTexture(path);
}

}  // namespace

std::size_t ArenaScene::statusSlots(bool mine) const { return mine ? myStatusItems.size() : enemyStatusItems.size(); }

// The status items are kept from match to match while the fighters are replaced. Without this, a
// slot that gets no hero this time would keep the character of an earlier team.
void ArenaScene::unbindStatusItems(bool mine) {
    for (CharacterStatusItem* item : mine ? myStatusItems : enemyStatusItems) item->setCharacter(nullptr);
}

// Turns a board cell, with column and row both counted from 1, into a point on the field. Rows go
// down from the top and are centred on the field's height; columns go outwards from the middle,
// mirrored for the opponent.
platform::Vec2 ArenaScene::getArenaPosition(bool mine, int column, int row) const {
    const int countX = GameManager::GetSettingInt(E_SETTING::ARENA_PLACE_COUNT_X);
    const int countY = GameManager::GetSettingInt(E_SETTING::ARENA_PLACE_COUNT_Y);
    const float sizeX = GameManager::GetSettingValue(E_SETTING::ARENA_PLACE_SIZE_X);
    const float sizeY = GameManager::GetSettingValue(E_SETTING::ARENA_PLACE_SIZE_Y);
    const platform::Size size = field != nullptr ? field->getContentSize() : platform::Size();
    const int half = countY / 2;
    // With 3 rows of 80 on a field 600 high, half is 1 and the top row is at 80 + 300 = 380, which
    // puts the rows at 380, 300 and 220.
    float top = sizeY * static_cast<float>(half) + size.height / 2.0f;
    // An even count has no middle row, so the block moves down half a cell to stay centred: 4 rows
    // of 80 start at 160 + 300 - 40 = 420 and end at 180, evenly around 300.
    if (countY % 2 == 0) top -= sizeY / 2.0f;
    const float y = top - sizeY * static_cast<float>(row - 1);
    // The half count of rows enters x as pixels, mirrored on both sides.
    const float x = mine ? sizeX * static_cast<float>(countX) - static_cast<float>(half) -
                               sizeX * static_cast<float>(column - 1)
                         : size.width - sizeX * static_cast<float>(countX) + static_cast<float>(half) +
                               sizeX * static_cast<float>(column - 1);
    // With 3 columns of 100, 3 rows and a field 1000 wide, my columns 1 to 3 are at x 299, 199 and
    // 99 and the opponent's at 701, 801 and 901. Column 1 is thus the front line on both sides.
    return {x, y};
}

// Only adds the actor to the list and takes a reference. Position, parent node, team pointers and
// hit callback are left to the caller, unlike in makeHero.
void ArenaScene::addMyCharacter(Character* actor) {
    if (actor != nullptr) retainInto(myTeam, actor);
}

void ArenaScene::addEnemyCharacter(Character* actor) {
    if (actor != nullptr) retainInto(enemyTeam, actor);
}

// Hands the fighter pointers to the scene's own vectors, not copies, so it sees everyone who joins
// or leaves later. The vectors have to outlive the fighter. For the opponent the two teams are
// swapped, so that each fighter's myTeam is its own side.
void ArenaScene::bindLists(Character* actor, bool mine, bool withPets) {
    actor->myTeam = mine ? &myTeam : &enemyTeam;
    actor->enemyTeam = mine ? &enemyTeam : &myTeam;
    if (!withPets) return;
    actor->myPetTeam = mine ? &myPets : &enemyPets;
    actor->myZuvuvorTeam = mine ? &myZuvuvors : &enemyZuvuvors;
}

// Builds one hero completely: facing the other side, bound to the lists, placed on the field and
// held by its team. If creation fails it returns null and has changed nothing. The returned
// pointer carries no reference of its own for the caller.
Character* ArenaScene::makeHero(InfoCharacter* record, bool mine, const platform::Vec2& position, bool arenaLists) {
    Character* actor = Character::create(record, mine, CharacterNode::PLACE_ARENA, false);
    if (actor == nullptr) return nullptr;
    actor->setGroup(kTeamsGroup);
    actor->changeDirection(mine ? CharacterNode::DIRECTION_RIGHT : CharacterNode::DIRECTION_LEFT);
    // Guild-arena heroes know only the two teams.
    bindLists(actor, mine, arenaLists);
    // The callbacks capture the scene, so a hero must not go on hitting after the scene is gone.
    if (arenaLists) {
        // Every hit of a hero may bring its side's ready supporters in.
        if (mine)
            actor->hitCallback = [this] { playSupportersSkill(); };
        else
            actor->hitCallback = [this] { playEnemySupportersSkill(); };
    }
    actor->createSummonCharacter();
    actor->setPosition(position);
    // Set together with the position, so the hero's default place is its board cell.
    actor->setDefaultPosition(position);
    field->addChild(actor);
    // The order of these calls matters: the first hero in the team is the point pets and Zuvuvors
    // are placed from, and it becomes the owner of the supporters' summons.
    retainInto(mine ? myTeam : enemyTeam, actor);
    return actor;
}

// Shared by pets and Zuvuvors. The place is worked out once from the first hero's position, so a
// hero has to be on the field beforehand. These fighters get no hit callback and so do not trigger
// supporters.
void ArenaScene::addBeside(InfoCharacter* record, bool mine, const platform::Vec2& first,
                           const platform::Vec2& offset, Team& list) {
    Character* actor = Character::create(record, mine, CharacterNode::PLACE_ARENA, false);
    if (actor == nullptr) return;
    actor->setGroup(kTeamsGroup);
    bindLists(actor, mine, true);
    actor->setPosition(first + offset);
    field->addChild(actor);
    retainInto(list, actor);
}

// Prepares a supporter hidden on the field, with callbacks that lead back to its own side's icons
// and summon list. The bar's icons are built later from the list it joins here.
void ArenaScene::addSupporter(InfoUnit* record, bool mine) {
    Character* actor = Character::create(record, mine, CharacterNode::PLACE_ARENA, false);
    if (actor == nullptr) return;
    actor->setGroup(kTeamsGroup);
    actor->setEquip(record->getSlot());
    // Supporters of both sides start facing right; a targeted skill turns them to their target. The
    // opponent's stay on its side: a supporter counted as mine would have its buffs refused by its
    // own heroes and its kills shown as mine.
    actor->changeDirection(CharacterNode::DIRECTION_RIGHT);
    bindLists(actor, mine, true);
    // This slot is what playSkills and the cool-down lookup use, so it has to be set before the
    // first hit or fold.
    actor->supporterSkillSlot = record->getSupportSkill();
    // The supporter reports when it enters and leaves, which frees its icon to count again.
    if (mine)
        actor->isSupporter(true, [this](Character* supporter, bool on) { setSupporterSkillActivate(supporter, on); });
    else
        actor->isSupporter(true,
                           [this](Character* supporter, bool on) { setEnemySupporterSkillActivate(supporter, on); });
    // Summons are kept per side, so each supporter gets the pair of callbacks for its own list; a
    // summon added through one list has to be removed through the same one.
    if (mine) {
        actor->setAddSupporterSummonCallback([this](Character* summon) { addMySupporterSummon(summon); });
        actor->setRemoveSupporterSummonCallback([this](Character* summon) { removeMySupporterSummon(summon); });
    } else {
        actor->setAddSupporterSummonCallback([this](Character* summon) { addEnemySupporterSummon(summon); });
        actor->setRemoveSupporterSummonCallback([this](Character* summon) { removeEnemySupporterSummon(summon); });
    }
    actor->setVisible(false);
    field->addChild(actor);
    actor->setPosition(kSupporterPlace);
    actor->resetCharacter();
    actor->readyCharacter();
    retainInto(mine ? mySupporters : enemySupporters, actor);
}

// Rebuilds my side from the user's saved deck and board. The old team goes first, then come
// heroes, pet and Zuvuvor, and supporters, since the second step needs a hero's position. All of
// them are left paused and reset.
void ArenaScene::setMyData() {
    UserInfo& user = UserInfo::getInstance();
    const int arenaType = user.getArenaSelectType();
    const int slotType = UserInfo::arenaDeckSlotType(arenaType);
    removeMyTeam();
    unbindStatusItems(true);
    bool changed = false;
    for (std::size_t i = 0; i < myStatusItems.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        StructArenaLocation cell = user.getArenaLocationInSlot(arenaType, slot);
        // A location of -1 means the slot has no cell stored, so an empty one is taken. The flag
        // is set even if the slot turns out to hold no hero.
        if (cell.location == -1) {
            cell = user.getArenaEmptyLocationInSlot(arenaType, slot);
            changed = true;
        }
        // The deck position counts from 0 where the board's slot counts from 1.
        InfoUnit* hero = user.getCharacter(user.getUnitSlot(slotType, static_cast<int>(i)));
        // An empty deck slot leaves its status item unbound but does not end the loop, as later
        // slots may be filled.
        if (hero == nullptr) continue;
        const platform::Vec2 position = getArenaPosition(true, cell.getX(), cell.getY());
        Character* actor = makeHero(hero, true, position, true);
        if (actor == nullptr) continue;
        if (actor->hpBar != nullptr) actor->hpBar->reposition();
        // Items are matched by deck slot while the team list has no gaps: with slots 0 and 2
        // filled, items 0 and 2 are bound and the team holds two heroes. A team index is therefore
        // not an item index.
        myStatusItems[i]->setCharacter(actor);
    }
    // Sent once after the loop, however many slots needed a new cell. The guild arena has its own
    // message for this.
    if (changed) {
        if (arenaType == arena_look::kGuildArena)
            PacketManager::GuildArena::updateGuildArenaLocation([](const void*) {});
        else
            PacketManager::Arena::updateArenaLocation(arenaType, nullptr);
    }
    // Without a hero there is no position to stand beside, and front() on an empty list is
    // undefined.
    if (!myTeam.empty()) {
        const platform::Vec2 first = myTeam.front()->getPosition();
        if (InfoPet* pet = user.getPet(user.getPetSlot(slotType))) addBeside(pet, true, first, kPetOffset, myPets);
        if (InfoMonster* zuvuvor = user.getZuvuvor(user.getZuvuvorSlot(slotType)))
            addBeside(zuvuvor, true, first, kZuvuvorOffset, myZuvuvors);
    }
    // The same two conditions as in initSupportUI, so supporters are fielded exactly where the bar
    // can show them.
    if (arenaType == arena_look::kNewArena && UserInfo::isSupportingAvailable(kNewArenaSlotType)) {
        for (InfoUnit* record : user.getEquipSupportUnitList(kNewArenaSlotType)) {
            // A hero listed twice is fielded once. The duplicate is not skipped with a continue,
            // because its record still has to be released below.
            if (alreadyAssignedSupporter(mySupporters, record->getIdx()) == nullptr) addSupporter(record, true);
            // The deck list hands over one reference each.
            static_cast<platform::Ref*>(record)->release();
        }
    }
    for (Team* list : {&myTeam, &myPets, &myZuvuvors}) {
        for (Character* actor : *list) {
            actor->pauseCharacter();
            actor->resetCharacter();
        }
    }
    // Supporters have a loop of their own because, unlike the fighters above, they are also kept
    // invisible once they have been reset.
    for (Character* actor : mySupporters) {
        actor->pauseCharacter();
        actor->resetCharacter();
        actor->setCompulsionVisible(false);
    }
    drawMyTexts(arenaType);
}

// Every label and sprite is optional here; a missing one is passed over and the others are still
// filled.
void ArenaScene::drawMyTexts(int arenaType) {
    UserInfo& user = UserInfo::getInstance();
    // Keeps the index within the standings: a negative type reads entry 0 and one past the end
    // reads the last entry. The grade lookup below still gets the type unclamped.
    const auto kind = static_cast<std::size_t>(std::clamp(arenaType, 0, UserInfo::kArenaTypes - 1));
    if (myNameLabel != nullptr) myNameLabel->setString(user.getNickname());
    if (myScoreLabel != nullptr) myScoreLabel->setString(ZubUtils::toString(user.arenaStanding.point[kind]));
    const int icon = gradeIconOf(arenaType, user.arenaStanding.grade[kind]);
    setTextureOf(myGradeIcon, GameManager::GetArenaGradeIconPath(icon, false, false));
    setTextureOf(myTierIcon, GameManager::GetArenaGradeIconPath(icon, false, false));
    if (vsMyNameLabel != nullptr) vsMyNameLabel->setString(user.getNickname());
}

// Builds the opponent's side from the records passed in, in the same order as setMyData. The
// records are copied into members, and the fighters are made from those copies, so the caller's
// lists need not last. The score is not stored, just passed on to the texts.
void ArenaScene::setEnemyData(int opponent, const std::string& name, int grade, int, int score, int, int, int,
                              const platform::RefVector<InfoUnit>& heroes,
                              const platform::RefVector<InfoEquip>& equipment,
                              const platform::RefVector<InfoPet>& pets,
                              const platform::RefVector<InfoMonster>& zuvuvors,
                              const platform::RefVector<InfoUnit>& supporters) {
    UserInfo& user = UserInfo::getInstance();
    const int arenaType = user.getArenaSelectType();
    // The old fighters leave before replaceRecords drops the records they were made from.
    removeEnemyTeam();
    unbindStatusItems(false);
    opponentId = opponent;
    opponentName = name;
    opponentGrade = grade;
    replaceRecords(enemyUnitInfos, heroes);
    replaceRecords(enemyEquipInfos, equipment);
    replaceRecords(enemyPetInfos, pets);
    replaceRecords(enemyZuvuvorInfos, zuvuvors);
    replaceRecords(enemySupporterInfos, supporters);
    for (InfoUnit* hero : enemyUnitInfos) {
        // Records that are null or whose release flag is off are passed over without a log line.
        if (hero == nullptr || !hero->getRelease()) continue;
        const int slot = hero->getSlot();
        // The slot comes from the server; a slot without a status item fields nobody.
        if (slot < 1 || static_cast<std::size_t>(slot) > enemyStatusItems.size()) {
            platform::Log::warning(ZubUtils::format("arena scene: opponent hero %d has team slot %d of %d, not fielded",
                                                    hero->getIdx(), slot, static_cast<int>(enemyStatusItems.size())));
            continue;
        }
        StructArenaLocation cell = user.getArenaEnemyLocationInSlot(arenaType, slot);
        // The fallback cell is used for this match and, in contrast to my own side, no location
        // update is sent.
        if (cell.location == -1) cell = user.getArenaEnemyEmptyLocationInSlot(arenaType, slot);
        Character* actor = makeHero(hero, false, getArenaPosition(false, cell.getX(), cell.getY()), true);
        if (actor == nullptr) continue;
        if (actor->hpBar != nullptr) actor->hpBar->reposition();
        // Slots count from 1 and items from 0, so slot 1 binds item 0. The range check above keeps
        // this index valid.
        enemyStatusItems[static_cast<std::size_t>(slot - 1)]->setCharacter(actor);
    }
    // A side without a hero fields no pet or Zuvuvor either.
    if (!enemyTeam.empty()) {
        const platform::Vec2 first = enemyTeam.front()->getPosition();
        // Each record gets the same offset from the first hero, so several pets would stand on one
        // spot.
        for (InfoPet* pet : enemyPetInfos) addBeside(pet, false, first, kPetOffset, enemyPets);
        for (InfoMonster* zuvuvor : enemyZuvuvorInfos) addBeside(zuvuvor, false, first, kZuvuvorOffset, enemyZuvuvors);
    }
    if (arenaType == arena_look::kNewArena && UserInfo::isSupportingAvailable(kNewArenaSlotType)) {
        // No release in this loop: the member vector owns these references, while the deck list in
        // setMyData hands them to the caller.
        for (InfoUnit* record : enemySupporterInfos) {
            const int id = record->getIdx();
            if (id < kFirstHeroId || id > kLastHeroId) continue;
            if (alreadyAssignedSupporter(enemySupporters, id) == nullptr) addSupporter(record, false);
        }
    }
    for (Character* actor : enemyTeam) {
        actor->pauseCharacter();
        actor->resetCharacter();
    }
    for (Character* actor : enemySupporters) {
        actor->pauseCharacter();
        actor->resetCharacter();
        actor->setCompulsionVisible(false);
    }
    for (Team* list : {&enemyPets, &enemyZuvuvors}) {
        for (Character* actor : *list) {
            actor->pauseCharacter();
            actor->resetCharacter();
            actor->wait(0.0f);
        }
    }
    drawEnemyTexts(arenaType, score);
}

// Reads the opponent's name and grade from members, so setEnemyData has to store them before
// calling this.
void ArenaScene::drawEnemyTexts(int arenaType, int score) {
    if (enemyNameLabel != nullptr) enemyNameLabel->setString(opponentName);
    if (enemyScoreLabel != nullptr) enemyScoreLabel->setString(ZubUtils::toString(score));
    const int icon = gradeIconOf(arenaType, opponentGrade);
    setTextureOf(enemyGradeIcon, GameManager::GetArenaGradeIconPath(icon, false, false));
    setTextureOf(enemyTierIcon, GameManager::GetArenaGradeIconPath(icon, false, false));
    if (vsEnemyNameLabel != nullptr) vsEnemyNameLabel->setString(opponentName);
}

// Empties one side's heroes, pets, Zuvuvors and supporters, then clears the targets of the other
// side. Calling it on a side that is already empty does no harm to the lists, so it can open every
// rebuild.
void ArenaScene::removeSide(bool mine) {
    Team* own[] = {mine ? &myTeam : &enemyTeam, mine ? &myPets : &enemyPets, mine ? &myZuvuvors : &enemyZuvuvors,
                   mine ? &mySupporters : &enemySupporters};
    for (Team* list : own) {
        // Detaching and releasing are two passes on purpose: the list's references keep each
        // fighter of this list alive until the last one has been removed, in case one still
        // reaches another through the shared list.
        for (Character* actor : *list) {
            actor->removeCharacter();
            actor->removeFromParent();
        }
        for (Character* actor : *list) static_cast<platform::Ref*>(actor)->release();
        // The vector itself stays where it is, because fighters of the other side point at it
        // through bindLists; they simply see an empty team.
        list->clear();
    }
    // No fighter of the other side may point at a removed one.
    Team* other[] = {mine ? &enemyTeam : &myTeam, mine ? &enemyPets : &myPets, mine ? &enemyZuvuvors : &myZuvuvors,
                     mine ? &enemySupporters : &mySupporters};
    // Supporters, pets and Zuvuvors are covered as well as heroes, since each may have aimed at a
    // removed fighter. The target and the action's target are separate fields, and both would
    // otherwise dangle.
    for (Team* list : other) {
        for (Character* actor : *list) {
            actor->setTarget(nullptr);
            actor->actionTarget = nullptr;
        }
    }
}

void ArenaScene::removeMyTeam() { removeSide(true); }
void ArenaScene::removeEnemyTeam() { removeSide(false); }

// Compares by the record's id, not by pointer, so two records of the same hero count as one
// supporter. Actors without a record are passed over, and null means the hero is not in the list
// yet.
Character* ArenaScene::alreadyAssignedSupporter(const Team& list, int heroId) {
    const auto found = std::find_if(list.begin(), list.end(), [heroId](const Character* actor) {
        return actor->getInfo() != nullptr && actor->getInfo()->getIdx() == heroId;
    });
    return found != list.end() ? *found : nullptr;
}

namespace {

void addSummon(ArenaScene::Team& summons, const ArenaScene::Team& heroes, Character* summon) {
    if (summon == nullptr) return;
    retainInto(summons, summon);
    // The owner is the side's first hero, not the supporter that made the summon, and is null
    // while the team is empty.
    Character* owner = heroes.empty() ? nullptr : heroes.front();
    // All summons are updated, not just the new one, so older ones follow if the first hero has
    // changed since they were added.
    for (Character* each : summons) each->summonOwner = owner;
}

void removeSummon(ArenaScene::Team& summons, Character* summon) {
    const auto found = std::find(summons.begin(), summons.end(), summon);
    // An unknown summon is ignored, so the release below always pairs with a reference taken in
    // addSummon.
    if (found == summons.end()) return;
    // The entry goes before the release, which may destroy the summon; the list then does not hold
    // a dead pointer.
    summons.erase(found);
    static_cast<platform::Ref*>(summon)->release();
}

}  // namespace

void ArenaScene::addMySupporterSummon(Character* summon) { addSummon(mySupporterSummons, myTeam, summon); }
void ArenaScene::removeMySupporterSummon(Character* summon) { removeSummon(mySupporterSummons, summon); }
void ArenaScene::addEnemySupporterSummon(Character* summon) { addSummon(enemySupporterSummons, enemyTeam, summon); }
void ArenaScene::removeEnemySupporterSummon(Character* summon) { removeSummon(enemySupporterSummons, summon); }
