/*
 * Builds the pictures of hero and pet skills, skill badges, effects and pets. An active skill is
 * pictured from its owner's number, while a passive one goes through its InfoSkill to a passive
 * index and then GetCharacterPassiveIconPath. Slots 1 to 3 are active for a hero, and only SKILL1
 * is for a pet. Skill and egg pictures are full paths, effect and pet pictures bare names. No
 * result is checked against the files or frames.
 */
#include <string>

#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kActiveSkillBadge = "res/ui/common/common_icon_skill_active.png";
constexpr const char* kPassiveSkillBadge = "res/ui/common/common_icon_skill_passive.png";

// Both the badge and the icon rely on this test, so they agree on which slots are active.
bool isActiveHeroSkill(E_CHARACTER_SKILL slot) {
    const int n = static_cast<int>(slot);
    return n >= 1 && n <= 3;
}

}  // namespace

std::string GameManager::GetCharacterSkillTypePath(E_CHARACTER_SKILL slot) {
    return isActiveHeroSkill(slot) ? kActiveSkillBadge : kPassiveSkillBadge;
}

std::string GameManager::GetPetSkillTypePath(E_PET_SKILL slot) {
    return slot == E_PET_SKILL::SKILL1 ? kActiveSkillBadge : kPassiveSkillBadge;
}

std::string GameManager::GetCharacterSkillIconPath(const InfoCharacter* record, E_CHARACTER_SKILL slot,
                                                   bool upgraded) {
    // This picture serves a null record and also a passive slot that holds no skill.
    std::string path = "res/icon/skill_active/i1011.png";
    if (record == nullptr) return path;
    // The rid and the slot are joined without a separator: rid 105 in slot 2 gives i1052.png, or
    // i1052_ex.png when upgraded. Passive slots ignore the upgraded flag.
    if (isActiveHeroSkill(slot))
        return ZubUtils::format("res/icon/skill_active/i%d%d%s.png", record->getRid(), static_cast<int>(slot),
                                upgraded ? "_ex" : "");
    if (const InfoSkill* skill = record->getInfoSkill(slot))
        path = GetCharacterPassiveIconPath(skill->getPassiveIndex());
    return path;
}

std::string GameManager::GetPetSkillIconPath(const InfoPet* pet, E_PET_SKILL slot) {
    if (pet == nullptr) return "res/icon/skill_active/p1011.png";
    // The last digit is fixed at 1, since a pet has one active slot: pet 101 gives p1011.png, the
    // same picture a null pet gets.
    if (slot == E_PET_SKILL::SKILL1)
        return ZubUtils::format("res/icon/skill_active/p%d%d.png", pet->getIdx(), 1);
    // A slot without a skill shows the passive picture of no passive, as an empty hero slot
    // shows a picture too.
    const InfoSkill* skill = pet->getInfoSkill(static_cast<int>(slot));
    // Passive index 0 leads to i_skill_passive_0.png, so that picture has to exist for empty
    // slots.
    return GetCharacterPassiveIconPath(skill != nullptr ? skill->getPassiveIndex() : 0);
}

std::string GameManager::GetCharacterPassiveIconPath(int passive) {
    return ZubUtils::format("res/icon/skill_passive/i_skill_passive_%d.png", passive);
}

std::string GameManager::GetCharacterEffectIconPath(int effect) {
    // Effects that share a picture with another effect.
    int frame = effect;
    // Effect 125 shows 108.png, and effect 0 shows 104.png. An effect not listed uses its own
    // number, so a new one needs either a picture or a case here.
    switch (effect) {
        case 0:
            frame = 104;
            break;
        case 111:
        case 123:
        case 125:
            frame = 108;
            break;
        case 129:
        case 130:
            frame = 115;
            break;
        case 131:
        case 133:
            frame = 112;
            break;
        case 132:
        case 134:
        case 406:
            frame = 116;
            break;
        case 219:
            frame = 210;
            break;
        default:
            break;
    }
    return ZubUtils::format("%d.png", frame);
}

std::string GameManager::GetPetIconPath(int id, int grade) {
    // Id 0 stands for no particular pet and shows pet 101 at grade 1, whatever grade is passed.
    if (id == 0) return "p101_1.png";
    return ZubUtils::format("p%d_%d.png", id, grade);
}

// Pet 120 at grade 5 gives p120_3s.png, while GetPetIconPath keeps the 5. Grades below 1 are not
// raised.
std::string GameManager::GetPetSmallIconPath(int id, int grade) {
    if (id == 0) return "p101_1s.png";
    // Small frames exist for the first three grades only.
    return ZubUtils::format("p%d_%ds.png", id, grade > 3 ? 3 : grade);
}

std::string GameManager::GetPetIllustPath(int) { return {}; }

std::string GameManager::GetPetEggIconPath(int egg) {
    return ZubUtils::format("res/ui/pet/p_%d_egg.png", egg);
}
