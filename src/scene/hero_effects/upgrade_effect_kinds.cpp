/*
 * Fills the overlay for hero evolution and reinforce, pet evolution and a creature seal's grade.
 * Hero and pet records already hold the new state, so the earlier one is derived by subtracting
 * one step, while a seal's earlier grade is handed in through fromGrade. Stars, level and badge
 * open on the earlier state, and the hero rows or pet skill lines set both states side by side.
 */
#include <algorithm>
#include <cmath>

#include "data/characters/e_character.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/skills/info_skill.h"
#include "platform/scene/sprite.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hero_effects/upgrade_effect_look.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

// The rows of a hero's result, in the order they are listed.
constexpr E_CHARACTER_STAT kHeroRowStats[UpgradeEffect::kRows] = {E_CHARACTER_STAT::STAT1, E_CHARACTER_STAT::STAT2,
                                                                   E_CHARACTER_STAT::STAT4, E_CHARACTER_STAT::STAT3};

// The stars are optional, both the node and the function drawing them; without the node this does
// nothing.
void drawUpgradeStars(platform::Node* stars, int grade) {
    if (stars == nullptr) return;
    stars->setVisible(true);
    if (upgrade_look::parts().drawGradeStars) upgrade_look::parts().drawGradeStars(stars, grade);
}

}  // namespace

// The caller passes the earlier evolution and reinforce; the later pair is read from the hero.
// Exactly one of the two should differ by a step, so the change shows that upgrade alone. The
// hero's level is the same on both sides.
void UpgradeEffect::setHeroRows(int beforeEvolution, int beforeReinforce) {
    for (int j = 0; j < kRows; ++j) {
        const E_CHARACTER_STAT stat = kHeroRowStats[j];
        Row& row = rows[static_cast<std::size_t>(j)];
        row.name->setString(GameManager::GetCharacterStatName(static_cast<int>(stat)));
        row.beforeValue = static_cast<int>(
            hero->getStat(stat, nullptr, nullptr, hero->getLevel(), beforeEvolution, beforeReinforce, false));
        row.afterValue = static_cast<int>(hero->getStat(stat, nullptr, nullptr, hero->getLevel(), hero->getEvolution(),
                                                        hero->getReinforce(), false));
        row.changeValue = row.afterValue - row.beforeValue;
    }
}

void UpgradeEffect::setUnitEvolution() {
    titleLabel->setString(Language::Lang("common_1433"));
    titleLabel->setColor(upgrade_look::kOffWhite);
    if (hero->isZuvuvor()) {
        // An empty path leaves the card's present picture in place.
        const std::string file = GameManager::GetMonsterIconPath(hero->getType(), hero->getRid(), false);
        if (!file.empty()) cardSprite->setTexture(file);
    } else {
        upgrade_look::showPicture(cardSprite, GameManager::GetCharacterIconPath(hero));
    }
    GameManager::SetScaleAndTexParams(cardSprite, 1.0f);
    // A hero who has just reached evolution 4 opens with 3 stars, while the rows already compare 3
    // with 4.
    drawUpgradeStars(gradeStars, hero->getEvolution() - 1);
    setHeroRows(hero->getEvolution() - 1, hero->getReinforce());
}

void UpgradeEffect::setUnitReinforce() {
    titleLabel->setString(Language::Lang("common_315"));
    titleLabel->setColor(upgrade_look::kOffWhite);
    upgrade_look::showPicture(cardSprite, GameManager::GetCharacterIconPath(hero));
    GameManager::SetScaleAndTexParams(cardSprite, 1.0f);
    if (levelLabel) {
        levelLabel->setVisible(true);
        // Shows the level before the upgrade: "+4" for a hero now at +5.
        levelLabel->setString(ZubUtils::format("+%d", hero->getReinforce() - 1));
    }
    setHeroRows(hero->getEvolution(), hero->getReinforce() - 1);
}

void UpgradeEffect::setPetEvolution() {
    titleLabel->setString(Language::Lang("common_1433"));
    titleLabel->setColor(upgrade_look::kOffWhite);
    const int evolution = pet->getEvolution();
    // Integer division gives one picture per five evolutions: 1 to 5 use picture 1, 6 to 10 use
    // picture 2.
    upgrade_look::showPicture(cardSprite, GameManager::GetPetIconPath(pet->getIdx(), (evolution - 1) / 5 + 1));
    GameManager::SetScaleAndTexParams(cardSprite, 1.0f);
    drawUpgradeStars(gradeStars, evolution - 1);
    const InfoSkill* skill = pet->getInfoSkill(E_CHARACTER_SKILL::SKILL1);
    // A pet without this skill still gets both lines, with an empty name.
    const std::string skillName = skill ? skill->getName() : std::string();
    const std::string format = Language::Lang("common_219");
    // The arguments must stay in the order the language text expects: name, evolution, target
    // count, cooldown. The target count is asked for with -1 here and 0 in the second line,
    // whereas the cooldown takes the evolution itself.
    skillLines[0]->setString(ZubUtils::format(format.c_str(), skillName, evolution - 1,
                                              pet->getPetActiveSkillTargetCnt(-1),
                                              pet->getSkillCooltime(E_CHARACTER_SKILL::SKILL1, evolution - 1)));
    skillLines[1]->setString(ZubUtils::format(format.c_str(), skillName, evolution, pet->getPetActiveSkillTargetCnt(0),
                                              pet->getSkillCooltime(E_CHARACTER_SKILL::SKILL1, evolution)));
    skillLines[0]->setVisible(true);
    skillLines[1]->setVisible(true);
    skillArrow->setVisible(true);
}

// Needs growth to be set, as it is read unchecked.
void UpgradeEffect::setZazidudiEvolution() {
    upgrade_look::showPicture(cardSprite, GameManager::GetZazidudiIconPath(growth->getIdx(), fromGrade));
    // The badge number runs one behind the grade but never falls below 1: grade 3 uses 2, and
    // grades 2, 1 and 0 all use 1.
    upgrade_look::showPicture(badgeSprite, ZubUtils::format("s_ui_%d.png", std::max(fromGrade - 1, 1)));
    badgeSprite->setVisible(true);
}
