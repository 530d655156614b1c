/*
 * Turns a hero's skill records into the numbers, value rows and description text of the skill tab.
 * GetSkillDescValue computes the values at the current and next level and replaces the named
 * placeholders. GetSkillDesc_Bug builds on that result: it picks the arguments each hero and slot
 * needs, then fills the remaining number conversions through FormatDesc. Nothing is kept between
 * calls, so the results depend on the arguments, the tables and the hero's current levels.
 */
#include "features/heroes/skill_desc.h"

#include <cmath>
#include <vector>

#include "data/characters/e_character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "platform/core/log.h"
#include "toolkit/checked_number.h"
#include "toolkit/list_format.h"
#include "toolkit/zub_utils.h"

namespace {

// Slots 1 to 3 scale with the attack count and the ability; any other slot is treated as a passive
// and shown as a percentage.
bool isActiveSlot(int slot) { return slot >= 1 && slot <= 3; }

std::string percentText(float value) { return ZubUtils::format("%.2f%%", value); }
std::string wholeText(float value) { return ZubUtils::format("%.0f", value); }

// Row r: a name with the value now and at the next level.
void setRow(SkillDesc::InfoDesc& out, int row, std::string name, std::string value, std::string next) {
    out.showRow[row] = true;
    out.rowName[row] = std::move(name);
    out.rowValue[row] = std::move(value);
    out.rowNext[row] = std::move(next);
}

// The value row of a skill's own number (row 0).
void setValueRow(SkillDesc::InfoDesc& out, const InfoUnit* hero, int skillSlot, const SkillDesc::InfoDescValue& base) {
    setRow(out, 0, GameManager::GetCharacterSkillValueName(hero, static_cast<E_CHARACTER_SKILL>(skillSlot)),
           wholeText(base.value), wholeText(base.valueNext));
}

// The row of the skill's first effect, named by its effect kind.
void setEffectRow(SkillDesc::InfoDesc& out, int row, const SkillDesc::InfoDescValue& base) {
    setRow(out, row, GameManager::GetCharacterEffectName(base.effectType[0]), percentText(base.effectValue[0]),
           percentText(base.effectValueNext[0]));
}

// Reads the list from the hero's own record of the slot, with second choosing between its two
// add-on indexes. A slot without a record gives an empty list, which callers treat like a list
// without rows.
std::vector<InfoCharacterRandomSkill*> addonRows(const InfoUnit* hero, int skillSlot, bool second) {
    const InfoSkill* skill = hero->getInfoSkill(skillSlot);
    if (skill == nullptr) return {};
    return GameManager::getInstance().skills().GetCharacterRandomSkill(second ? skill->getSkillAddon2()
                                                                              : skill->getSkillAddon());
}

// Adds the rows' values to the fixed array from `at` on, while room lasts; a list longer than
// the array is cut with one log line, since the description's text has no place for the rest.
void fillAddons(std::vector<long long>& target, std::size_t& at, const std::vector<InfoCharacterRandomSkill*>& rows,
                int level, float factor, int heroIdx) {
    bool cut = false;
    for (const InfoCharacterRandomSkill* row : rows) {
        if (at >= target.size()) {
            cut = true;
            break;
        }
        // Table floats may hold anything: beyond the range they print its end, NaN prints 0.
        const float grown = row->getEffectValue() + row->getEffectValueAdd() * static_cast<float>(level);
        // Truncation comes after the factor. An effect of 0.25 growing by 0.125 per level is 0.5
        // at level 2, and a factor of 100 stores 50. Because at is the caller's variable, a second
        // call goes on where the first one stopped.
        target[at++] = checked_number::clampedValue<long long>(std::trunc(grown * factor));
    }
    if (cut) {
        platform::Log::warning(ZubUtils::format("skill add-ons of hero %d: a list of %d rows overflows the %d places, the rest is not shown",
                                                heroIdx, static_cast<int>(rows.size()),
                                                static_cast<int>(target.size())));
    }
}

}  // namespace

// Three groups of kinds: the first multiplies by the ability, the second passes the value through,
// and the rest turn a fraction into a percentage, so 0.25 becomes 25.
float SkillDesc::ScaleEffectValue(int kind, float value, float ability) {
    switch (kind) {
        case 107:
        case 108:
        case 125:
        case 205:
            return value * ability;
        case 302:
        case 303:
            return value;
        default:
            return value * 100.0f;
    }
}

// Expects a value that ScaleEffectValue has already scaled, so a kind moved between groups there
// must move here too. A scaled 25 prints as "25" for the plain kinds, "25%" for 222 and "25.00%"
// for the rest.
std::string SkillDesc::FormatEffectValue(int kind, float scaled) {
    switch (kind) {
        case 107:
        case 108:
        case 125:
        case 205:
        case 302:
        case 303:
            return ZubUtils::format("%.0f", scaled);
        case 222:
            return ZubUtils::format("%.0f%%", scaled);
        default:
            return ZubUtils::format("%.2f%%", scaled);
    }
}

std::string SkillDesc::FormatDesc(const std::string& format, std::span<const double> floats,
                                  std::span<const long long> integers) {
    return toolkit::formatFromLists(format, floats, integers, ZubUtils::kFormatLimit);
}

std::vector<long long> SkillDesc::AddonPercentages(int addonIdx, int level, std::size_t size, int heroIdx) {
    const auto rows = GameManager::getInstance().skills().GetCharacterRandomSkill(addonIdx);
    if (rows.empty()) return {};
    // Places beyond the last row stay 0, so the result has size entries whenever the list has a
    // row.
    std::vector<long long> values(size, 0);
    std::size_t at = 0;
    fillAddons(values, at, rows, level, 100.0f, heroIdx);
    return values;
}

SkillDesc::InfoDescValue SkillDesc::GetSkillDescValue(const InfoUnit* hero, int slot, const InfoSkill* skill,
                                                      float ability) {
    InfoDescValue out;
    if (hero == nullptr || skill == nullptr) return out;
    const int level = hero->getSkillLevel(slot);
    const InfoSkill* own = hero->getInfoSkill(slot);
    const float count = own != nullptr ? static_cast<float>(own->getAttackCount()) : 0.0f;
    // For an active slot the value covers all hits: a skill value of 1.5 with 2 attacks and an
    // ability of 100 gives 300. Without a record the count is 0, and so is the value. Passives
    // take 100 to become percentages.
    const float factor = isActiveSlot(slot) ? count * ability : 100.0f;
    out.value = hero->getSkillValue(slot, level) * factor;
    out.valueNext = hero->getSkillValue(slot, level + 1) * factor;
    // Effects are numbered from 1 in the skill and stored from 0 here, so kEffects must not exceed
    // the three places of the arrays. The kind comes from the skill passed in, the numbers from
    // the hero's slot.
    for (int e = 1; e <= InfoSkill::kEffects; ++e) {
        const int kind = skill->getEffectType(e);
        const float now = ScaleEffectValue(kind, hero->getSkillEffectValue(slot, e, level), ability);
        const float next = ScaleEffectValue(kind, hero->getSkillEffectValue(slot, e, level + 1), ability);
        out.effectType[e - 1] = kind;
        out.effectValue[e - 1] = now;
        out.effectValueNext[e - 1] = next;
        out.effectText[e - 1] = FormatEffectValue(kind, now);
        out.effectTextNext[e - 1] = FormatEffectValue(kind, next);
    }
    out.desc = skill->getDesc();
    const std::string attackRange = ZubUtils::format("%d", truncatedInt(skill->getAttackRange()));
    const std::string targetRange = ZubUtils::format("%d", skill->getTargetRange());
    // Uses the scaled out.value, so it has to come after that value is set.
    const std::string valueAdd =
        ZubUtils::format("%.2f", out.value * GameManager::GetPassiveAddValue(skill->getPassiveIndex()));
    // The named placeholders go first; what remains in the text is the number conversions that
    // FormatDesc fills later.
    ZubUtils::ReplaceString(out.desc, "{attack_range}", attackRange.c_str());
    ZubUtils::ReplaceString(out.desc, "{target_range}", targetRange.c_str());
    ZubUtils::ReplaceString(out.desc, "{value_add}", valueAdd.c_str());
    return out;
}

SkillDesc::InfoDesc SkillDesc::GetSkillDesc_Bug(const InfoUnit* hero, int slot, const InfoSkill* skill, float ability) {
    InfoDesc out;
    if (hero == nullptr || skill == nullptr) return out;
    const InfoDescValue base = GetSkillDescValue(hero, slot, skill, ability);
    const int level = hero->getSkillLevel(slot);
    const float e1 = base.effectValue[0];

    // Passives end here with the first effect as their one argument. Slot 4 gets its description
    // but no value row.
    if (!isActiveSlot(slot)) {
        const double floats[] = {e1};
        out.desc = FormatDesc(base.desc, floats, {});
        if (slot != 4) {
            setRow(out, 0, GameManager::GetCharacterPassiveName(skill->getPassiveIndex(), false), percentText(e1),
                   percentText(base.effectValueNext[0]));
        }
        return out;
    }

    const InfoEnforceSkill* enforce = GameManager::getInstance().skills().GetInfoEnforceSkill(skill->getSkillEnforce());
    const float d = enforce != nullptr ? enforce->getAddValue() : 0.0f;
    // Repeats the sum behind base.value with d added to the skill value, so the difference below
    // is the part that d brings. With d 0.5, a skill value of 1, an ability of 100 and 2 attacks,
    // total is 300, base.value 200 and added 100.
    const float total = (d + hero->getSkillValue(slot, level)) * ability * static_cast<float>(skill->getAttackCount());
    const float added = total - base.value;
    const int heroIdx = hero->getIdx();
    // Heroes without a hand-made description show none for their active skills.
    if (heroIdx < 156 || heroIdx > 160) return out;
    float f = 0.0f;
    if (enforce != nullptr) {
        // Slot 2 of hero 157 shrinks with the level and has its full value at level 1; the others
        // grow from level 0. With an effect of 0.5 and a step of 0.125, level 3 gives 0.25 for the
        // first and 0.875 for the others.
        f = heroIdx == 157 && slot == 2 && level >= 1
                ? enforce->getEffectValue() - enforce->getEffectAddValue() * static_cast<float>(level - 1)
                : enforce->getEffectValue() + enforce->getEffectAddValue() * static_cast<float>(level);
    }
    const double v = base.value;
    const double e2 = base.effectValue[1];

    std::vector<double> floats;
    std::vector<long long> integers;
    // The key joins hero and slot, so slot 2 of hero 158 is 1582; this works because the slot is a
    // single digit here. Each floats list must keep the order of the conversions in that hero's
    // description, since FormatDesc hands them out in turn.
    switch (heroIdx * 10 + slot) {
        case 1561:
            floats = {v, added};
            setValueRow(out, hero, 1, base);
            break;
        case 1562:
            floats = {v, added, ability * f};
            setValueRow(out, hero, 2, base);
            break;
        case 1563:
        case 1593:
        case 1603:
            floats = {v, added, 100.0f * f};
            setValueRow(out, hero, 3, base);
            break;
        case 1571:
            floats = {v, added, 100.0f * f};
            setValueRow(out, hero, 1, base);
            break;
        case 1572:
            // The repeated entry is needed because every floating conversion takes an entry of its
            // own.
            floats = {v, e2, added, 100.0f * f, 100.0f * f};
            setValueRow(out, hero, 2, base);
            break;
        case 1573:
            floats = {100.0f * f};
            break;
        case 1581:
            floats = {e1, e2, v, 100.0f * f};
            // The row has the skill's value name but shows the first effect, now and at the next
            // level.
            setRow(out, 0, GameManager::GetCharacterSkillValueName(hero, E_CHARACTER_SKILL::SKILL1), wholeText(e1),
                   wholeText(base.effectValueNext[0]));
            break;
        case 1582: {
            const auto first = addonRows(hero, 2, false);
            const auto second = addonRows(hero, 2, true);
            // Both lists must have rows; otherwise the description gets the first effect alone and
            // no integers.
            if (first.empty() || second.empty()) {
                floats = {e1};
                break;
            }
            integers.assign(kAddonsHero158Skill2, 0);
            // Both lists share this position, so the second follows directly after the first and
            // unused places keep their 0.
            std::size_t at = 0;
            fillAddons(integers, at, first, level, 100.0f, heroIdx);
            fillAddons(integers, at, second, level, 100.0f, heroIdx);
            floats = {100.0f * d};
            break;
        }
        case 1583: {
            const auto rows = addonRows(hero, 3, false);
            if (rows.empty()) {
                floats = {e1};
                break;
            }
            integers.assign(kAddonsHero158Skill3, 0);
            std::size_t at = 0;
            fillAddons(integers, at, rows, level, 100.0f, heroIdx);
            break;
        }
        case 1591: {
            const auto rows = addonRows(hero, 1, false);
            if (rows.empty()) {
                floats = {e1};
                break;
            }
            std::vector<long long> p(kAddonsHero159Skill1, 0);
            std::size_t at = 0;
            // A factor of 1 truncates the row before the ability is applied: 2.5 becomes 2, and
            // with an ability of 100 the text shows 200. A list with one row leaves the second
            // number at 0.
            fillAddons(p, at, rows, level, 1.0f, heroIdx);
            floats = {static_cast<float>(p[0]) * ability, static_cast<float>(p[1]) * ability, 100.0f * f};
            break;
        }
        case 1592:
            floats = {100.0f * d};
            break;
        case 1601:
            floats = {e1, 100.0f * d};
            setEffectRow(out, 0, base);
            break;
        case 1602:
            floats = {v, e1, added};
            setValueRow(out, hero, 2, base);
            setEffectRow(out, 1, base);
            break;
        default:
            // Widening the hero range above without adding cases here would give those heroes an
            // empty description.
            return out;
    }
    out.desc = FormatDesc(base.desc, floats, integers);
    return out;
}
