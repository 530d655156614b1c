/*
 * Keeps a hero's summon as one lasting character that is woken again and again instead of being
 * rebuilt. make() builds it hidden and in the dead state, and revive() acts on a summon that is
 * not alive, so the two depend on that state. The hero's levels are copied at each revival, which
 * means a summon already fighting keeps the values it came with.
 */
#include "battle/units/hero_summons.h"

#include <cstdio>

#include "battle/skill_steps.h"
#include "battle/summon.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"

namespace hero_summons {

namespace {

const platform::Vec2 kHeroSummonBeside(50.0f, 0.0f);

}  // namespace

Character* make(Character& hero, int summonRecord) {
    const InfoUnit* source = GameManager::getInstance().characters().GetCharacterSummonInfo(summonRecord);
    if (source == nullptr) {
        std::fprintf(stderr, "hero %d: no summon record %d, no summon made\n",
                     hero.getInfo() != nullptr ? hero.getInfo()->getIdx() : 0, summonRecord);
        return nullptr;
    }
    // The summon holds its own copy; what the hero writes on it never reaches the table's record.
    auto* record = new InfoUnit(*source);
    Character* summon = Character::create(record, hero.getMyCharacter(), hero.place, false);
    // Gives up this function's own reference to the copy. It stands before the null test so that
    // the copy is released when create() fails too.
    static_cast<platform::Ref*>(record)->release();
    if (summon == nullptr) return nullptr;
    summon->setVisible(false);
    // This state is what lets the first revive() through; a summon left alive here would be turned
    // away by its life test.
    summon->setState(CharacterNode::STATE_DIE);
    summon->setGroup(hero.getGroup());
    summon->myTeam = hero.myTeam;
    summon->enemyTeam = hero.enemyTeam;
    summon->myPetTeam = hero.myPetTeam;
    summon->myZuvuvorTeam = hero.myZuvuvorTeam;
    // The parent test keeps a summon that already sits in a scene from being added a second time.
    if (platform::Node* field = hero.getField(); field != nullptr && summon->getParent() == nullptr)
        field->addChild(summon);
    summon->summonOwner = &hero;
    if (hero.isSupporter()) {
        if (const Character::SummonCallback handOver = hero.getAddSupporterSummonCallback()) handOver(summon);
    } else if (auto* unit = dynamic_cast<Summon*>(summon)) {
        unit->setFollowTarget(&hero);
    }
    hero.summons.pushBack(summon);
    return summon;
}

void revive(Character& hero, Character* summon, int n) {
    if (summon == nullptr || skill_steps::alive(summon)) return;
    InfoCharacter* record = summon->getInfo();
    const InfoCharacter* own = hero.getInfo();
    // If either record is missing the copying is skipped, yet the summon still comes back, with
    // the values it already had.
    if (record != nullptr && own != nullptr) {
        record->setLevel(own->getLevel());
        record->setEvolution(own->getEvolution());
        record->setReinforce(own->getReinforce());
        record->setSummonRate(own->getSkillEffectValue(n, 1));
    }
    summon->setVisible(true);
    summon->resetCharacter();
    summon->readyCharacter();
    summon->resumeCharacter();
    summon->startCharacter();
    // Taken from where the hero stands now: a hero at (200, 80) gets its summon at (250, 80).
    summon->setPosition(hero.getPosition() + kHeroSummonBeside);
}

}  // namespace hero_summons
