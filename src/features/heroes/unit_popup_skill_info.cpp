/*
 * Fills the skill tab's detail panel for one skill: level, name, cooldown, state, description and
 * up to kSkillRows figure rows. drawSkillInfo scales the hero's ability once and gathers the
 * results in Numbers; activeText (slots up to 3) or passiveText (the slots above) then decides
 * which figures go into the description, in what order, and which rows appear. Heroes 156 to 160
 * skip both and take finished text and rows from GetSkillDesc_Bug. The figure lists are
 * positional, so their order has to match the hero's description text.
 */
#include <string>
#include <vector>

#include "battle/character.h"
#include "data/characters/e_character.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/skill_desc.h"
#include "features/heroes/skill_tab_colors.h"
#include "features/heroes/unit_popup.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"

namespace {

using skill_tab::kLabelColor;
using skill_tab::kTextColor;
using skill_tab::kWarningColor;
constexpr std::size_t kAddonSlots = 7;

// Both helpers round instead of cutting off: whole(12.6) gives "13", and percent(12.5) gives
// "12.50%". percent expects a value already multiplied by 100.
std::string whole(float value) { return ZubUtils::format("%.0f", value); }
std::string percent(float value) { return ZubUtils::format("%.2f%%", value); }

// What the panel's description and rows get for one skill.
struct PanelText {
    // Handed to FormatDesc in this order, so inserting or swapping an entry shifts every later
    // figure in the sentence.
    std::vector<double> floats;
    std::vector<long long> integers;
    SkillDesc::InfoDesc rows;  // rows only; its desc is unused
};

// Setting showRow is what makes a row appear; drawSkillInfo leaves the others hidden. r is not
// checked here and must be below kSkillRows.
void row(PanelText& out, int r, std::string name, std::string value, std::string next) {
    out.rows.showRow[r] = true;
    out.rows.rowName[r] = std::move(name);
    out.rows.rowValue[r] = std::move(value);
    out.rows.rowNext[r] = std::move(next);
}

// Inputs shared by both text builders. v and vn are the skill values at the current and next
// level, already scaled by drawSkillInfo. base is a reference and hero a plain pointer, so a
// Numbers must not outlive the call that fills it.
struct Numbers {
    const InfoUnit* hero;
    int heroIdx;
    int slot;
    int level;
    int next;
    float ability;
    float v;
    float vn;
    const SkillDesc::InfoDescValue& base;
    // Effects are counted from 1 here, while the arrays start at 0: e(1) reads effectValue[0].
    float e(int n) const { return base.effectValue[n - 1]; }
};

void effectRow(PanelText& out, int r, const Numbers& n, int effect) {
    row(out, r, GameManager::GetCharacterEffectName(n.base.effectType[effect - 1]), n.base.effectText[effect - 1],
        n.base.effectTextNext[effect - 1]);
}

// Picks a layout by the first figure that is not zero: the skill value, then effect 1, then effect
// 2. With all three at zero it returns no figures and no rows. An effect's row therefore moves:
// effect 1 sits in row 1 below a skill value, but in row 0 without one.
PanelText activeText(const Numbers& n, const InfoSkill* skill) {
    PanelText out;
    const float e1 = n.e(1);
    const float e2 = n.e(2);
    const auto addons = [&](int addonIdx) {
        return SkillDesc::AddonPercentages(addonIdx, n.level, kAddonSlots, n.heroIdx);
    };
    if (n.v != 0.0f) {
        const std::string s0 =
            GameManager::GetCharacterSkillValueName(n.hero, static_cast<E_CHARACTER_SKILL>(n.slot));
        // This skill lists addon percentages and skips the value row, so row 0 stays hidden while
        // its effects keep rows 1 and 2.
        if (n.heroIdx == 151 && n.slot == 3) {
            out.integers = addons(skill->getSkillAddon());
            out.floats = {n.v, e1};
        } else {
            // Here the value fills the first two places and the effects move to the third and
            // fourth. Hero 101 gets this only while getLegend() is false.
            const bool doubled = ((n.heroIdx == 101 && !n.hero->getLegend()) || n.heroIdx == 144) && n.slot == 2;
            out.floats = doubled ? std::vector<double>{n.v, n.v, e1, e2} : std::vector<double>{n.v, e1, e2};
            row(out, 0, s0, whole(n.v), whole(n.vn));
        }
        // The test is for above zero, not for nonzero: a negative effect still reaches the
        // description but gets no row.
        if (e1 > 0) effectRow(out, 1, n, 1);
        if (e2 > 0) effectRow(out, 2, n, 2);
        return out;
    }
    if (e1 != 0.0f) {
        if (n.heroIdx == 148) {
            out.integers = addons(skill->getSkillAddon());
            out.floats = {e1};
        } else if (n.heroIdx == 153) {
            // Hero 153 takes effect 3 as the second figure outside slot 2, yet the second row
            // below still depends on effect 2.
            out.floats = {e1, n.slot == 2 ? e2 : n.e(3)};
        } else {
            out.floats = {e1, e2};
        }
        effectRow(out, 0, n, 1);
        if (e2 > 0) effectRow(out, 1, n, 2);
        return out;
    }
    if (e2 != 0.0f) {
        out.floats = {e2};
        effectRow(out, 0, n, 2);
    }
    return out;
}

// Builds the text for slots above 3. The value arrives multiplied by 100, so a stored 0.125 is
// shown as 12.50%. The legend form of hero 101 has its own layout and returns before the general
// one.
PanelText passiveText(const Numbers& n, const InfoSkill* skill) {
    PanelText out;
    const float e1 = n.e(1);
    const float e2 = n.e(2);
    const int passive = skill->getPassiveIndex();
    if (n.heroIdx == 101 && n.hero->getLegend()) {
        if (n.slot == 4) {
            // This passive shows an absolute amount, not a percentage, so it is worked out again
            // from the ability; n.v carries the factor 100 instead.
            const float now = n.ability * n.hero->getSkillValue(4, n.level);
            out.floats = {now};
            row(out, 0, GameManager::GetCharacterPassiveName(passive, false), whole(now),
                whole(n.ability * n.hero->getSkillValue(4, n.next)));
        } else {
            out.floats = {e1, e2};
            row(out, 0, GameManager::GetCharacterPassiveName(passive, false), percent(e1),
                percent(n.base.effectValueNext[0]));
            row(out, 1, GameManager::GetCharacterPassiveName(passive, true), percent(e2),
                percent(n.base.effectValueNext[1]));
        }
        return out;
    }
    // R: the value of the active skill this passive feeds (2 for slot 4, 3 for slot 5).
    const int fed = n.slot == 4 ? 2 : 3;
    // Uses the fed skill's own level, not the passive's, so raising that active skill changes this
    // passive's text too.
    const float r = n.ability * n.hero->getSkillValue(fed, n.hero->getSkillLevel(fed));
    const InfoSkill* own = n.hero->getInfoSkill(n.slot);
    const float ct = own != nullptr ? own->getCoolTime() : 0.0f;
    // A missing skill or a count of zero becomes 1, because hero 150 divides by it.
    const float ac = own != nullptr && own->getAttackCount() != 0 ? static_cast<float>(own->getAttackCount()) : 1.0f;
    const double v = n.v;
    // With r = 200, ct = 0.5 and ac = 4, hero 146 shows 200 * 0.5 * 4 = 400, hero 150 shows 200 *
    // 0.5 / 4 = 25, and hero 152 outside slot 4 shows 200 + 100 = 300.
    switch (n.heroIdx) {
        case 146:
            out.floats = {v, r * ct * ac, e1};
            break;
        case 147:
            out.floats = n.slot == 4 ? std::vector<double>{v, r * ct * ac, e1} : std::vector<double>{v, e1};
            break;
        case 148:
            out.integers = SkillDesc::AddonPercentages(skill->getSkillAddon(), n.level, kAddonSlots, n.heroIdx);
            // Effect 1 stands in only when the addon yields no percentages.
            out.floats = out.integers.empty() ? std::vector<double>{v, e1} : std::vector<double>{v};
            break;
        case 149:
            out.floats = {v, r * ct, e1};
            break;
        case 150:
            out.floats = {v, r * ct / ac, e1};
            break;
        case 151:
            if (n.slot == 4) {
                out.floats = {v, r * ct, e1, e2};
            } else {
                const InfoSkill* fifth = n.hero->getInfoSkill(5);
                out.integers = SkillDesc::AddonPercentages(fifth != nullptr ? fifth->getSkillAddon() : 0, n.level,
                                                           kAddonSlots, n.heroIdx);
                out.floats = {v, r * ct, e1};
            }
            break;
        case 152:
            out.floats = n.slot == 4 ? std::vector<double>{v, r * ct, e1} : std::vector<double>{v, r + r * ct, e1};
            break;
        case 153:
            out.floats = n.slot == 4 ? std::vector<double>{v, e1, e2} : std::vector<double>{v, e1};
            break;
        case 154:
            out.floats = {v, r * ct, r * ct};
            break;
        case 155:
            out.floats = {v, r * ct};
            break;
        default:
            out.floats = {v, e1, e2};
            break;
    }
    row(out, 0, GameManager::GetCharacterPassiveName(passive, false), percent(n.v), percent(n.vn));
    // A factor on the main value, not an amount: a value of 12 with a factor of 0.5 adds a second
    // row of 6.00%. Zero means the passive has no second row.
    const float add = GameManager::GetPassiveAddValue(passive);
    if (add != 0.0f) {
        row(out, 1, GameManager::GetCharacterPassiveName(passive, true), percent(n.v * add), percent(n.vn * add));
    }
    return out;
}

}  // namespace

// Redraws the whole panel for a slot counted from 1. A missing hero or skill, or a slot out of
// range, leaves the panel as it was.
void UnitPopup::drawSkillInfo(int slot, InfoSkill* skill) {
    if (currentHero == nullptr || skill == nullptr || slot < 1 || slot > kSkillSlots) return;
    InfoUnit* hero = currentHero;
    const int level = hero->getSkillLevel(slot);
    ZubNode::ZubButtonItem* icon = skillButtons[slot - 1];
    if (icon->icon != nullptr) icon->icon->setVisible(true);
    icon->setEnabled(false);

    // A supporter's numbers are those of a supporter actor, which leaves out what only fighters
    // get, scaled by the supporter settings; the hero view reads them with no actor.
    const CombatActor* actor = nullptr;
    if (isSupporterView) {
        // Held in a member, so the plain pointer taken below stays valid while the abilities are
        // read. If creation fails, the abilities are read with no actor, but the supporter
        // settings still apply.
        supporterActor = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
        if (supporterActor) {
            supporterActor->isSupporter(true, nullptr);
            supporterActor->setCompulsionVisible(false);
        }
        actor = supporterActor.get();
    }
    const auto ability = [hero, actor](E_CHARACTER_ABILITY kind) {
        return static_cast<float>(hero->getAbility(kind, actor, nullptr, true, false, true, 0, 0));
    };
    // Every factor has to be in before a is used below, since the description values, the skill
    // value and the passives' figures all start from it.
    float a = ability(E_CHARACTER_ABILITY::ATTACK);
    const float c = ability(E_CHARACTER_ABILITY::COOL_TIME);
    if (hero->getClassType() == static_cast<int>(E_CHARACTER_CLASS::HEALER)) a *= ability(E_CHARACTER_ABILITY::HEAL_GIVEN);
    if (isSupporterView) a *= GameManager::GetSettingValue(E_SETTING::CHARACTER_SUPPORTING_DAMAGE);

    // The level already contains the artifact's bonus, so the two are split for display: level 12
    // with a bonus of 2 reads LV.10 (+2).
    const int bonus = static_cast<int>(hero->getArtifactUniqueAddValue(2));
    skillLevelLabel->setString(bonus != 0 ? ZubUtils::format("LV.%d [000255000](+%d)[-]", level - bonus, bonus)
                                          : ZubUtils::format("LV.%d", level));
    skillNameLabel->setString(ZubUtils::format("%s", skill->getName()));
    // Starts where the level text ends, so the level has to be set first.
    skillNameLabel->setPositionX(skillLevelLabel->getPositionX() + skillLevelLabel->getContentSize().width + 12.5f);
    skillTypeIcon->setTexture(GameManager::GetCharacterSkillTypePath(static_cast<E_CHARACTER_SKILL>(slot)));

    float cool = slot >= 4 ? 0.0f : c * hero->getSkillCooltime(slot);
    if (isSupporterView) cool *= GameManager::GetSettingValue(E_SETTING::CHARACTER_SUPPORTING_COOLTIME);
    skillCoolLabel->setString(ZubUtils::format(Language::Lang("common_1308").c_str(), cool));
    ZubUtils::ChangeLabel(skillCoolLabel, ZubUtils::format(Language::Lang("common_113").c_str(), cool), kTextColor,
                          false, true);

    const bool atMax = hero->isMaxSkillLevel(slot);
    // At the top level next falls back to the current level, so no value past the last one is
    // asked for.
    int next = level + 1;
    bool starShown = true;
    skillStateLabel->setColor(kLabelColor);
    if (level == 0) {
        skillStateLabel->setString(Language::Lang("common_1237"));
        skillStateLabel->setColor(kWarningColor);
        next = 1;
    } else if (atMax) {
        skillStateLabel->setString(Language::Lang("common_1848"));
        starShown = false;
        next = level;
    } else {
        skillStateLabel->setString(Language::Lang("common_584"));
    }
    if (skillConditionStar != nullptr) {
        skillConditionStar->setGrade(hero->getSkillCondition(slot), EQUIP_CORE::NONE);
        skillConditionStar->setPositionX(skillStateLabel->getPositionX() + skillStateLabel->getContentSize().width + 20);
        skillConditionStar->setVisible(starShown);
    }

    const SkillDesc::InfoDescValue base = SkillDesc::GetSkillDescValue(hero, slot, skill, a);
    const InfoSkill* own = hero->getInfoSkill(slot);
    // Without skill data the count is 0, which makes an active skill's value 0 and sends
    // activeText to its effect layouts.
    const float count = own != nullptr ? static_cast<float>(own->getAttackCount()) : 0.0f;
    // Actives scale by ability and hits: ability 150, 2 hits and a skill value of 1.5 give 450.
    // Passives only turn a fraction into a percentage.
    const float k = slot <= 3 ? a * count : 100.0f;
    const Numbers numbers{hero, hero->getIdx(), slot, level, next, a,
                          hero->getSkillValue(slot, level) * k, hero->getSkillValue(slot, next) * k, base};

    const bool showNext = level >= 1 && !atMax;
    // Every row is hidden first, or rows of the skill drawn before would remain when this one has
    // fewer.
    for (SkillRowNodes& r : skillRows) {
        r.row->setVisible(false);
        r.arrow->setVisible(showNext);
        r.next->setVisible(showNext);
    }
    SkillDesc::InfoDesc rows;
    const int heroIdx = hero->getIdx();
    if (heroIdx >= 156 && heroIdx <= 160) {
        rows = SkillDesc::GetSkillDesc_Bug(hero, slot, skill, a);
        skillDescLabel->setString(rows.desc);
    } else {
        PanelText text = slot <= 3 ? activeText(numbers, skill) : passiveText(numbers, skill);
        skillDescLabel->setString(SkillDesc::FormatDesc(base.desc, text.floats, text.integers));
        rows = std::move(text.rows);
    }
    for (int r = 0; r < kSkillRows; ++r) {
        if (!rows.showRow[r]) continue;
        SkillRowNodes& nodes = skillRows[r];
        nodes.name->setString(rows.rowName[r]);
        nodes.value->setString(rows.rowValue[r]);
        nodes.next->setString(rows.rowNext[r]);
        nodes.row->setVisible(true);
    }

    // Measured after the text is set, since the height depends on it. The offset brings the top of
    // the text into view: a view of 200 with text of 500 gives -300, and with text of 120 gives
    // 80.
    const platform::Size view = skillDescView->getContentSize();
    const float height = skillDescLabel->getContentSize().height;
    skillDescView->setContainerSize(platform::Size(view.width, height));
    skillDescLabel->setPosition(0.0f, height);
    skillDescView->setContentOffset(platform::Vec2(0.0f, view.height - height));
}
