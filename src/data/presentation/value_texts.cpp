/*
 * Turns numbers, slots and kinds into display strings for stats, skills, passives, deck limits,
 * tribe fields and battle difficulty. Names and labels come from language keys or from other
 * GameManager lookups, and the numbers are then formatted into them. The methods keep no state of
 * their own, but some results depend on the loaded language and on game settings. Inputs outside
 * the handled ranges mostly give an empty string or a dash.
 */
#include <string>

#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The creature whose third skill is labelled as a heal.
constexpr int kHealingZuvuvor = 543;
// Compared with the class type of both characters and pets, so changing it relabels the skills of
// both.
constexpr int kHealerClass = 5;

// A language text used as a format.
template <typename... Args>
std::string formatText(const char* key, const Args&... args) {
    // The text supplies the conversions, so its placeholders must match the arguments in number,
    // order and type in every language.
    return ZubUtils::format(Language::Lang(key).c_str(), args...);
}

// The top of a stat at the highest rarity, in single precision as the equipment screens compute it.
int valueTextTop(int value) {
    // The setting is a fraction added on top of the value: with 0.5, a value of 100 gives 100 *
    // 0.5 + 100 = 150.
    const float increment = GameManager::GetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT5);
    return truncatedInt(static_cast<float>(value) * increment + static_cast<float>(value));
}

// A passive slot's label: the name of the passive its skill carries.
std::string passiveSlotLabel(const InfoSkill* skill) {
    return skill != nullptr ? GameManager::GetCharacterPassiveName(skill->getPassiveIndex(), false)
                            : std::string();
}

}  // namespace

std::string GameManager::GetCharacterPassiveDesc(int passive, float value, int pvp) {
    const std::string key = ZubUtils::format("str_equipoption%d", passive);
    // The value is a fraction, so 0.25 is passed to the text as 25.
    std::string text = formatText(key.c_str(), static_cast<double>(value * 100.0f));
    switch (pvp) {
        case 2:
            text += " (PVE)";
            break;
        case 1:
            text += " (PVP)";
            break;
        // Any value other than 0, 1 or 2 leaves the text without a suffix.
        case 0:
            text += Language::Lang("common_2371");
            break;
        default:
            break;
    }
    return text;
}

std::string GameManager::GetEquipmentStringValue(int kind, float value) {
    // The two relic kinds hold fractions, so 0.125 shows as 12.50%; other kinds show the value
    // itself with no decimals.
    if (kind == static_cast<int>(E_Equipment::RELIC1) || kind == static_cast<int>(E_Equipment::RELIC2))
        return ZubUtils::format("%.2f%%", static_cast<double>(value * 100.0f));
    return ZubUtils::format("%.0f", static_cast<double>(value));
}

std::string GameManager::GetCharacterAbilityDesc(int ability, float value) {
    // Abilities 0 to 6 are flat amounts and 7 to 16 are fractions: 12 reads "+12" for ability 3,
    // while 0.125 reads "+12.50%" for ability 7.
    if (ability >= 0 && ability <= 6)
        return ZubUtils::format("%s +%.0f", GetCharacterAbilityName(ability), static_cast<double>(value));
    if (ability >= 7 && ability <= 16)
        return ZubUtils::format("%s +%.2f%%", GetCharacterAbilityName(ability),
                                static_cast<double>(value * 100.0f));
    return {};
}

std::string GameManager::GetCharacterStatDesc(int stat, int value, bool range) {
    const std::string name = GetCharacterStatName(stat);
    // Tested before the range, so a zero stat shows a dash even when a range is requested.
    if (value == 0) return ZubUtils::format("%s -", name);
    if (range) return ZubUtils::format("%s %d - %d", name, value, valueTextTop(value));
    return ZubUtils::format("%s %d", name, value);
}

std::string GameManager::GetEquipValueDesc(int slot, int value, bool range) {
    const std::string name = GetEquipValueName(slot);
    // Zero has no dash here, unlike in GetCharacterStatDesc; it is printed as a number.
    if (range) return ZubUtils::format("%s %d - %d", name, value, valueTextTop(value));
    return ZubUtils::format("%s %d", name, value);
}

std::string GameManager::GetCharacterSkillValueName(const InfoCharacter* record, E_CHARACTER_SKILL slot) {
    if (record == nullptr) return {};
    const int n = static_cast<int>(slot);
    if (n >= 1 && n <= 3) {
        // A healer's three active skills all take the heal label; the special creature takes it
        // for slot 3 alone, and its slots 1 and 2 keep the other label.
        const bool heals = record->getClassType() == kHealerClass ||
                           (n == 3 && record->isZuvuvor() && record->getIdx() == kHealingZuvuvor);
        return Language::Lang(heals ? "common_1735" : "common_1668");
    }
    if (n == 4 || n == 5) return passiveSlotLabel(record->getInfoSkill(slot));
    return {};
}

std::string GameManager::GetPetSkillValueName(const InfoPet* pet, E_PET_SKILL slot) {
    if (pet == nullptr) return {};
    if (slot == E_PET_SKILL::SKILL1)
        return Language::Lang(pet->getClassType() == kHealerClass ? "common_1735" : "common_1668");
    // Every slot other than SKILL1 is treated as a passive, and a slot without a skill gives an
    // empty label.
    return passiveSlotLabel(pet->getInfoSkill(static_cast<int>(slot)));
}

std::string GameManager::GetDeckLimitName(int kind, int value, int count) {
    // Kind picks two things separately: 1 and 3 name a class, others a tribe; 1 and 2 use the
    // wording that has a special text for counts below 1. Kind 3 with count 0 therefore still
    // formats the 0.
    const std::string subject =
        kind == 1 || kind == 3 ? GetCharacterClassName(value) : GetCharactetTribeName(value);
    std::string amount;
    if (kind == 1 || kind == 2)
        amount = count >= 1 ? formatText("common_136", count) : Language::Lang("common_799");
    else
        amount = formatText("common_137", count);
    return subject + amount;
}

std::string GameManager::GetCharacterTribeFieldName(int area) {
    if (area < 1 || area > 7) return "-";
    const float bonus = GetSettingValue(E_SETTING::TRIBE_EFFECT_ABILITY) * 100.0f;
    return formatText("common_179", GetCharactetTribeName(GetCharacterTribeField(area)),
                      static_cast<double>(bonus));
}

std::string GameManager::GetBattleDifficultyText(int a, int b) {
    // With a = 100, b above 120 gives the first text, b from about 84 to 120 the second, and b of
    // 83 or less the last. The order matters, since a b above 120 would also pass the second test.
    if (a * 1.2 < b) return Language::Lang("common_1023");
    if (b * 1.2 > a) return Language::Lang("common_915");
    return Language::Lang("common_1324");
}
