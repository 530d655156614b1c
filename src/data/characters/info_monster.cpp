/*
 * Builds, copies and releases the records of monsters and creatures, and turns their stored
 * numbers into skills and texts. The setters keep only indexes; loadSkillInfo then makes skills
 * from the passive kinds and text entries from the seals, so it has to run again after either
 * changes. The record holds one reference on each skill and entry it built, and gives it up on a
 * reload and in the destructor.
 */
#include "data/characters/info_monster.h"

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/info_skill.h"
#include "data/skills/info_zuvuvor_passive.h"
#include "data/skills/skill_tables.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The rolled passives take skill slots 4 and 5.
constexpr int kFirstPassiveSlot = 4;

// A skill made from a character passive, for a creature's rolled passive.
InfoSkill* passiveSkill(const InfoCharacterPassive& passive, int number) {
    // The caller takes over the reference that comes with the new skill and has to release it
    // once.
    auto* skill = new InfoSkill();
    skill->setIdx(passive.getIdx());
    skill->setNum(number);
    // The name key is made from the index, so passive 12 gives "str_passiveskill12"; the
    // description key is taken from the passive as it stands.
    skill->setNameKey(ZubUtils::format("str_passiveskill%d", passive.getIdx()));
    skill->setDescKey(passive.getDesc());
    skill->setValue(passive.getMonMin());
    skill->setValueAdd(passive.getMonAdd());
    skill->setPassiveIndex(passive.getIdx());
    return skill;
}

}  // namespace

InfoMonster::InfoMonster() {
    setUsesCreatureTables(1);
    setTribe(0);
    setOrder(0);
    setElite(0);
    for (int n = 1; n <= 3; ++n) setReinforceMaterialIndex(n, 0);
}

// Starts from the default constructor, so the pointer lists are empty before anything is shared.
// The held-back table seals are not taken over: calling storeTableSeals on a copy before setting
// them would empty its three seals.
InfoMonster::InfoMonster(const InfoMonster& other) : InfoMonster() {
    CharacterTableValues values = other.getTableData();
    values.legend = false;
    setTableData(values);
    setTribe(other.getTribe());
    setOrder(other.getOrder());
    setElite(other.getElite());
    setReinforceMaterialIndex1(other.getReinforceMaterialIndex1());
    setReinforceMaterialIndex2(other.getReinforceMaterialIndex2());
    setReinforceMaterialIndex3(other.getReinforceMaterialIndex3());
    passiveType = other.passiveType;
    passiveVal = other.passiveVal;
    rarity = other.rarity;
    bornArea = other.bornArea;
    zuvuvor = other.zuvuvor;
    setParkCost(other.getParkCost());
    setParkCooltime(other.getParkCooltime());
    setParkMoveSpeed(other.getParkMoveSpeed());
    for (int slot = 1; slot <= kSkillSlots; ++slot) setInfoSkill(slot, other.getInfoSkill(slot));
    // The passive skills the source built are shared, so the copy holds them too.
    for (int n = 0; n < kPassives; ++n) {
        // The copy's own reference balances the release in its destructor, so source and copy can
        // be destroyed in either order.
        passiveSkills[n] = other.passiveSkills[n];
        if (passiveSkills[n] != nullptr) passiveSkills[n]->retain();
    }
    sealIdx = other.sealIdx;
}

InfoMonster::~InfoMonster() {
    releaseSealPassives();
    for (InfoSkill*& skill : passiveSkills) {
        if (skill != nullptr) skill->release();
        skill = nullptr;
    }
}

int InfoMonster::getSealCount() const {
    int count = 0;
    // Seals of 3, 0 and 7 count as 2.
    for (const int seal : sealIdx) count += seal > 0 ? 1 : 0;
    return count;
}

void InfoMonster::releaseSealPassives() {
    for (InfoZuvuvorPassive* passive : sealPassives) passive->release();
    sealPassives.clear();
}

void InfoMonster::loadSkillInfo() {
    GameManager& manager = GameManager::getInstance();
    const SkillTables& skills = manager.skills();
    for (int slot = 1; slot <= kSkillSlots; ++slot)
        setInfoSkill(slot, skills.GetZuvuvorSkillInfo(getIdx(), slot));
    for (int n = 0; n < kPassives; ++n) {
        // The loop above has already refilled the slots from the skill table, so the old passive
        // skill can go. A copy that shares it still has its own reference.
        if (passiveSkills[n] != nullptr) passiveSkills[n]->release();
        passiveSkills[n] = nullptr;
        if (passiveType[n] == 0) continue;
        // A kind the passive table lacks keeps the skill table's skill.
        const InfoCharacterPassive* passive = skills.GetCharacterPassive(passiveType[n]);
        if (passive == nullptr) continue;
        passiveSkills[n] = passiveSkill(*passive, n);
        // Passive 0 replaces the table's skill in slot 4 and passive 1 the one in slot 5, which is
        // why the table skills are set first.
        setInfoSkill(kFirstPassiveSlot + n, passiveSkills[n]);
    }

    releaseSealPassives();
    // Each seal leads to a growth row, whose buff index leads to a passive. Empty seals and failed
    // lookups add no entry, so positions close up: with seals 0, 12 and 15, all found, entry 0
    // belongs to the second seal and entry 1 to the third.
    for (const int seal : sealIdx) {
        if (seal == 0) continue;
        const InfoZuvuvorGroth* growth = manager.growth().GetInfoZuvuvorGroth(seal);
        if (growth == nullptr) continue;
        const InfoCharacterPassive* passive = skills.GetCharacterPassive(growth->getBuffIdx());
        if (passive == nullptr) continue;
        std::string text = Language::Lang(ZubUtils::format("str_equipoption%d", passive->getIdx()).c_str());
        if (text == "NONETEXT") {
            // The display code formats the value into the text later.
            text = Language::Lang(ZubUtils::format("str_passiveskill%d", passive->getIdx()).c_str()) +
                   " : %.2f%%";
        }
        auto* entry = new InfoZuvuvorPassive();
        entry->setText(std::move(text));
        sealPassives.push_back(entry);
    }
}

std::string InfoMonster::getZazidudiPassiveName(int n) const {
    return n >= 0 && n < static_cast<int>(sealPassives.size()) ? sealPassives[n]->getText() : "NONE";
}

long long InfoMonster::evolutionMaterials() const {
    if (getUsesCreatureTables() == 0) return getPiece();
    long long pieces = 0;
    // A creature evolves on the pieces of all the player's creatures of its rarity: with 3 and 4
    // pieces in that rarity and 9 in another, the result is 7.
    for (const InfoMonster* creature : GameManager::getInstance().characters().GetPlayerZuvuvors()) {
        if (creature != nullptr && creature->getRarity() == rarity) pieces += creature->getPiece();
    }
    return pieces;
}
