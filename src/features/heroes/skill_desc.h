#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

class InfoSkill;
class InfoUnit;

// The texts and numbers of a hero's skill as the skill tab shows them. Skill descriptions come
// from the downloaded language table and are formats: they are filled through
// SkillDesc::FormatDesc, never handed to printf. Neither builder changes the hero, the skill or a
// table.
class SkillDesc {
public:
    // A skill's numbers at the hero's level of that slot and at the next level.
    struct InfoDescValue {
        std::string desc;  // the description with its placeholders replaced
        float value = 0.0f;
        float valueNext = 0.0f;
        std::array<std::string, 3> effectText;
        std::array<std::string, 3> effectTextNext;
        std::array<float, 3> effectValue{};
        std::array<float, 3> effectValueNext{};
        std::array<int, 3> effectType{};
    };

    // The finished description and up to three value rows.
    struct InfoDesc {
        std::array<bool, 3> showRow{};
        std::array<std::string, 3> rowName;
        std::array<std::string, 3> rowValue;
        std::array<std::string, 3> rowNext;
        std::string desc;
    };

    // The add-on percentage arrays of the heroes whose descriptions list their random add-ons.
    static constexpr std::size_t kAddonsHero158Skill2 = 14;
    static constexpr std::size_t kAddonsHero158Skill3 = 6;
    static constexpr std::size_t kAddonsHero159Skill1 = 2;

    SkillDesc() = delete;

    // The skill is the hero's record of that slot; the ability is the multiplier the caller
    // worked out for the hero. A null hero or skill gives the empty result.
    static InfoDescValue GetSkillDescValue(const InfoUnit* hero, int slot, const InfoSkill* skill, float ability);
    static InfoDesc GetSkillDesc_Bug(const InfoUnit* hero, int slot, const InfoSkill* skill, float ability);

    // Fills a description: floating conversions take the floats in order, integer conversions
    // the integers, each list on its own (see toolkit::formatFromLists).
    static std::string FormatDesc(const std::string& format, std::span<const double> floats,
                                  std::span<const long long> integers);
    // The percentages of a random add-on list at a skill level, truncated, in a fixed array of
    // `size` entries (0 where the list has no row); empty when the list has no rows.
    static std::vector<long long> AddonPercentages(int addonIdx, int level, std::size_t size, int heroIdx);
    // The text of an effect value by its effect kind, and the value after that kind's scaling.
    static float ScaleEffectValue(int kind, float value, float ability);
    static std::string FormatEffectValue(int kind, float scaled);
};
