// The player's side of the battle: heroes, pet, creature, supporters and supporter summons.
#include <algorithm>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/summon.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

// Builds, places and tears down the player's side of a battle and answers who on it still stands.
// createMyTeam drops the old team and picks a builder by slot type; the default builder turns
// equipped records into actors through createMyHero, adds the pet and creature, then readies the
// three lists. Supporters form a separate, hidden group with their own create and remove pair, and
// their summons arrive through callbacks and follow the scene's leader. Lists that retain an actor
// on entry must give that reference back on removal. resetBattlePosition runs after a build, since
// it reads the finished lists and the leader.
constexpr int kMyTeamGroup = 1;
constexpr int kMyTeamFallbackHero = 101;
constexpr float kMyTeamBuildingRange = 30.0f;
constexpr platform::Vec2 kMyTeamSupporterPlace{300.0f, 200.0f};

// Matches by record index so the builders can skip a hero or supporter that is already on the
// field. An actor without a record never matches.
bool listsRecord(const std::vector<Character*>& list, int idx) {
    return std::any_of(list.begin(), list.end(), [idx](const Character* actor) {
        return actor->getInfo() != nullptr && actor->getInfo()->getIdx() == idx;
    });
}

}  // namespace

// Can be called again during a battle, because the old team is cleared before a builder runs. Slot
// types 28 and 30 have their own builders; any other value takes the default one.
void Battle::createMyTeam() {
    removeMyTeam();
    switch (getSlotType()) {
        case 28: createMyTeam_ZuvuvorDungeon(); break;
        case 30: createMyTeam_TribeTower(); break;
        default: createMyTeam_Default(); break;
    }
}

// The order matters: the scene's leader may be one of the actors just removed, so it is reset
// after the rebuild, and positions come last because they depend on both the new team and the
// leader.
void Battle::changeMyTeam() {
    createMyTeam();
    if (GameScene* scene = GameScene::getInstance()) scene->setLeaderCharacter(nullptr);
    resetBattlePosition();
}

void Battle::createMyTeam_Default() {
    UserInfo& user = UserInfo::getInstance();
    const int slots = getSlotType();
    const CharacterNode::PLACE place = getPlace();
    platform::Node* field = getBattleField();
    std::vector<InfoUnit*> records = user.getEquipUnitList(slots);
    // With nobody equipped, hero 101 stands in. If the player has no such record, the hero list
    // stays empty, but the pet and creature are still built.
    if (records.empty()) {
        if (InfoUnit* hero = user.getCharacter(kMyTeamFallbackHero)) {
            // `records` holds a reference to each hero, as the list it came from does; not a request hold.
            hero->retain();
            records.push_back(hero);
        }
    }
    for (InfoUnit* record : records) {
        // A record whose index is already on the team creates no second actor. Its reference is
        // still released below, so the release must stay outside this condition.
        if (!listsRecord(myTeam, record->getIdx())) createMyHero(record);
        // The deck lists hand over one reference each; the player's lists keep the records.
        static_cast<platform::Ref*>(record)->release();
    }
    // Shared steps for the pet and the creature. A null record, meaning nothing is equipped, or a
    // failed create leaves the list as it was; `summons` decides whether the actor also gets a
    // summon of its own.
    const auto addSide = [this, place, field](InfoCharacter* record, std::vector<Character*>& list, bool summons) {
        if (record == nullptr) return;
        Character* actor = Character::create(record, true, place, false);
        if (actor == nullptr) return;
        actor->setGroup(kMyTeamGroup);
        bindTeams(actor, true);
        if (summons) actor->createSummonCharacter();
        if (field != nullptr) field->addChild(actor);
        // `list` holds this reference until it is cleared; a list member, not a request hold.
        actor->retain();
        list.push_back(actor);
    };
    addSide(user.getEquipPet(slots), myPets, false);
    addSide(user.getEquipZuvuvor(slots), myZuvuvors, true);
    // Runs only after all three lists are filled, so the whole team exists before the first actor
    // is reset and readied.
    for (auto* list : {&myTeam, &myPets, &myZuvuvors}) {
        for (Character* actor : *list) {
            actor->pauseCharacter();
            actor->resetCharacter();
            actor->readyCharacter();
        }
    }
}

void Battle::createMySupportTeam() {
    // Comes before the availability check, so a slot type that allows no supporters also ends up
    // with none left over from an earlier one.
    removeMySupportTeam();
    const int slots = getSlotType();
    if (!UserInfo::isSupportingAvailable(slots)) return;
    const CharacterNode::PLACE place = getPlace();
    platform::Node* field = getBattleField();
    for (InfoUnit* record : UserInfo::getInstance().getEquipSupportUnitList(slots)) {
        if (!listsRecord(mySupporters, record->getIdx())) {
            if (Character* supporter = Character::create(record, true, place, false)) {
                supporter->setGroup(kMyTeamGroup);
                supporter->setEquip(record->getSlot());
                supporter->loadDamageMeter();
                supporter->changeDirection(CharacterNode::DIRECTION_RIGHT);
                bindTeams(supporter, true);
                // playSupportersSkill later reads this slot to test the cooldown and whether the
                // skill can be used.
                supporter->supporterSkillSlot = record->getSupportSkill();
                // This callback and the two below capture the Battle by raw pointer, so it must
                // outlive the supporter's use of them.
                supporter->isSupporter(true, [this](Character* actor, bool on) { setSupporterSkillActivate(actor, on); });
                supporter->setAddSupporterSummonCallback([this](Character* summon) { addSupporterSummon(summon); });
                supporter->setRemoveSupporterSummonCallback([this](Character* summon) { removeSupporterSummon(summon); });
                supporter->setVisible(false);
                if (field != nullptr) field->addChild(supporter);
                // Supporters wait at one fixed place. resetBattlePosition moves heroes, pets,
                // creatures and summons but not supporters, so this position stands.
                supporter->setPosition(kMyTeamSupporterPlace);
                supporter->resetCharacter();
                supporter->readyCharacter();
                // `mySupporters` holds this reference until it is cleared; a list member, not a request hold.
                supporter->retain();
                mySupporters.push_back(supporter);
            }
        }
        static_cast<platform::Ref*>(record)->release();
    }
}

// Places heroes by their slot first, then corrects for buildings. Without a leader it stops after
// the spawn positions, and pets, creatures and summons stay where they are.
void Battle::resetBattlePosition() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    for (Character* hero : myTeam) hero->setPosition(scene->getUnitSpawnPosition(hero->getEquip()));
    Character* leader = scene->getLeaderCharacter();
    if (leader == nullptr) return;
    // When the leader would stand too close to a building, the whole team gathers at half the
    // field's width and 40% of its height: a 1000 by 800 field gives (500, 320).
    if (leader->isBuildingRange(leader->getPositionX(), leader->getPositionY(), kMyTeamBuildingRange)) {
        const platform::Node* field = getBattleField();
        const platform::Size size = field != nullptr ? field->getContentSize() : platform::Size();
        leader->setPosition(size.width * 0.5f, size.height * 0.4f);
        for (Character* hero : myTeam) hero->setPosition(leader->getPosition());
    }
    // Each hero is tested on its own, since the leader's spot can be free while another hero's is
    // not. A blocked hero is put on the leader's position.
    for (Character* hero : myTeam) {
        if (hero->isBuildingRange(hero->getPositionX(), hero->getPositionY(), kMyTeamBuildingRange))
            hero->setPosition(leader->getPosition());
    }
    // These actors have no spawn slot and start on the leader, so this has to follow any move of
    // the leader above.
    for (auto* list : {&supporterSummons, &myPets, &myZuvuvors}) {
        for (Character* actor : *list) actor->setPosition(leader->getPosition());
    }
}

void Battle::removeMyTeam() {
    removeAll(myTeam);
    removeAll(myPets);
    removeAll(myZuvuvors);
    // Enemies may still be aiming at an actor that was just removed, so their targets are cleared
    // in all three enemy lists.
    for (auto* list : {&enemyTeam, &enemyPets, &enemyZuvuvors}) {
        for (Character* enemy : *list) enemy->setTarget(nullptr);
    }
}

void Battle::removeMySupportTeam() {
    removeAll(mySupporters);
    removeAll(supporterSummons);
}

// Takes the slot number counted from one, as createMyHero stores it: the hero whose record has
// slot 0 is found with 1. Returns null when the slot is empty.
Character* Battle::getMyTeam_Equip(int equip) const {
    const auto found = std::find_if(myTeam.begin(), myTeam.end(), [equip](const Character* hero) { return hero->getEquip() == equip; });
    return found != myTeam.end() ? *found : nullptr;
}

// Looks up by record index rather than slot. At most one supporter can match, because
// createMySupportTeam skips repeated indexes.
Character* Battle::getMySupporter(int heroIndex) const {
    const auto found = std::find_if(mySupporters.begin(), mySupporters.end(), [heroIndex](const Character* supporter) {
        return supporter->getInfo() != nullptr && supporter->getInfo()->getIdx() == heroIndex;
    });
    return found != mySupporters.end() ? *found : nullptr;
}

Character* Battle::getSameJobCharacterInMyTeam(E_CHARACTER_CLASS job) const {
    const auto found = std::find_if(myTeam.begin(), myTeam.end(), [job](const Character* hero) {
        return hero->getInfo() != nullptr && hero->getInfo()->getClassType() == static_cast<int>(job);
    });
    return found != myTeam.end() ? *found : nullptr;
}

platform::Node* Battle::getBattleField() const {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getField() : nullptr;
}

// Only living members whose record type is HERO keep the team up. In a defence dungeon the side
// also loses with its heroes alive: one fallen member of anotherTeam out of three is enough.
bool Battle::isMyTeamAllDie() const {
    const bool heroUp = std::any_of(myTeam.begin(), myTeam.end(), [](const Character* hero) {
        return isLiving(hero) && hero->getInfo() != nullptr && hero->getInfo()->getType() == E_CHARACTER_TYPE::HERO;
    });
    if (!heroUp) return true;
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || !scene->isDungeonDefense()) return false;
    // The defended buildings fall with any one of them.
    return std::any_of(anotherTeam.begin(), anotherTeam.end(), [](const Character* member) { return !isLiving(member); });
}

// An empty list counts as all dead, because none_of is true when there is nothing to test.
bool Battle::isAnotherTeamAllDie() const {
    return std::none_of(anotherTeam.begin(), anotherTeam.end(), [](const Character* member) { return isLiving(member); });
}

void Battle::setSupporterSkillActivate(Character* supporter, bool active) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setSupporterSkillActivate(supporter, active);
}

void Battle::addSupporterSummon(Character* summon) {
    if (summon == nullptr) return;
    // `supporterSummons` holds this reference until it is cleared; a list member, not a request hold.
    summon->retain();
    supporterSummons.push_back(summon);
    changeFollowingOfSupporterSummon();
}

// Sets the target on every summon, not just a new one, and passes null when there is no leader.
// The target is fixed at the moment of the call, so a change of leader needs another call. Entries
// that are not a Summon are passed over.
void Battle::changeFollowingOfSupporterSummon() {
    const GameScene* scene = GameScene::getInstance();
    Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    for (Character* summon : supporterSummons) {
        if (auto* follower = dynamic_cast<Summon*>(summon)) follower->setFollowTarget(leader);
    }
}

// A summon not in the list is left alone, so a second call cannot drop the list's reference twice.
// The entry is erased before the release, which may destroy the actor.
void Battle::removeSupporterSummon(Character* summon) {
    const auto found = std::find(supporterSummons.begin(), supporterSummons.end(), summon);
    if (found == supporterSummons.end()) return;
    supporterSummons.erase(found);
    summon->release();
}

// Runs from each hero's hitCallback. A supporter's icon plays only when the cooldown is over, the
// skill is enabled and its target test passes.
void Battle::playSupportersSkill() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    for (Character* supporter : mySupporters) {
        const int skill = supporter->supporterSkillSlot;
        if (supporter->getRestSkillCoolTime(skill) <= 0.0f && supporter->isSkillEnable(skill) &&
            supporter->isTargetSkillEnable(skill, false))
            hud->playSupporterSkillIcon(supporter);
    }
}

Character* Battle::createMyHero(InfoUnit* record) {
    Character* hero = Character::create(record, true, getPlace(), false);
    if (hero == nullptr) return nullptr;
    hero->setGroup(kMyTeamGroup);
    // Stored one higher than the record's slot; getMyTeam_Equip and the spawn positions use this
    // number.
    hero->setEquip(record->getSlot() + 1);
    hero->loadDamageMeter();
    hero->changeDirection(CharacterNode::DIRECTION_RIGHT);
    bindTeams(hero, true);
    hero->createSummonCharacter();
    hero->hitCallback = [this] { playSupportersSkill(); };
    if (platform::Node* field = getBattleField()) field->addChild(hero);
    // The hero joins the team last, once its group, slot, teams and callback are set.
    addMyTeam(hero);
    return hero;
}

bool Battle::hasMyTeamRecord(int idx) const { return listsRecord(myTeam, idx); }

// Repeats the last steps of the default builder for the heroes alone; pets and creatures are not
// touched.
void Battle::readyMyTeam() {
    for (Character* actor : myTeam) {
        actor->pauseCharacter();
        actor->resetCharacter();
        actor->readyCharacter();
    }
}
