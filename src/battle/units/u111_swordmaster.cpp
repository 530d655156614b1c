/*
 * Dashes and strikes one target with skills 1 and 2, and sets up a looping effect with skill 3.
 * The costume test is made anew at each use and alters only how the nodes look, not what the hit
 * events do.
 */
#include "battle/units/u111_swordmaster.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"

namespace {

// The costume whose look brings its own skill 2 blade and a smaller skill 3 roof.
constexpr int kSwordMasterCostume = 86;
constexpr float kSwordMasterBladeScale = 1.5f;
constexpr float kSwordMasterRoofScale = 0.7f;

}  // namespace

// The null check comes first, so a hero without a record counts as not wearing the costume.
bool U111_SwordMaster::wearsCostume() const { return info != nullptr && info->getCostumeIdx() == kSwordMasterCostume; }

void U111_SwordMaster::skill1_Start(int) { skill_steps::skillDash(*this); }

void U111_SwordMaster::skill1_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U111_SwordMaster::skill2_Start(int n) {
    // Unlike skill 1, this returns before the dash when no living target is there.
    if (!skill_steps::alive(getActionTarget())) return;
    skill_steps::skillDash(*this);
    if (!wearsCostume()) return;
    ActiveSkill* blade = getActiveSkill(n);
    if (blade == nullptr) return;
    blade->setIgnoreScaleX(true);
    blade->setScale(kSwordMasterBladeScale);
    blade->setVisible(true);
    blade->setFollowTarget(this, 5);
    // The node was made visible above, so it is hidden again if the animation could not be set.
    if (blade->setAnimation(2, "skill_2_effect", false) == nullptr) blade->setVisible(false);
}

void U111_SwordMaster::skill2_Hit(int n) {
    skill_steps::targetHit(*this, n);
    skill_steps::selfEffect(*this, n);
}

void U111_SwordMaster::skill3_Hit(int n) {
    if (ActiveSkill* roof = skill_steps::effectBoundNode(*this, n)) {
        if (wearsCostume()) roof->setScale(kSwordMasterRoofScale);
        // The loop is queued behind the one-shot effect on the same track 2, so it takes over when
        // that ends. If the first animation fails, nothing is queued and the node is hidden.
        if (roof->setAnimation(2, "skill_3_effect", false) == nullptr) roof->setVisible(false);
        else roof->addAnimation(2, "skill_3_roof", true, 0.0f);
    }
    skill_steps::selfEffect(*this, n);
}
