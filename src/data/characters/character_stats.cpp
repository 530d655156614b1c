// The stat and ability formulas of a character record.
#include <algorithm>
#include <cmath>
#include <functional>

#include "data/characters/character_tables.h"
#include "data/characters/combat_actor.h"
#include "data/characters/info_character.h"
#include "data/characters/info_character_artifact.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"

namespace {

// The stat that kind 2601 turns into stat 4, and the sources it is summed from, in order.
constexpr int kStatConversionKind = 2601;
constexpr FindPassiveType kStatConversionSources[] = {
    FindPassiveType::SKILL,   FindPassiveType::PET,   FindPassiveType::EQUIPMENT,
    FindPassiveType::COSTUME, FindPassiveType::GUILD, FindPassiveType::JOB,
    FindPassiveType::JOB2,    FindPassiveType::DECK,  FindPassiveType::ZUVUVOR_SEAL,
};
// The effect that copies another actor's stats.
constexpr int kStatCopyEffect = 406;
// The sources after the own passive skills, in the order they combine.
constexpr FindPassiveType kFurtherSources[] = {
    FindPassiveType::PET,          FindPassiveType::EQUIPMENT,     FindPassiveType::COSTUME,
    FindPassiveType::GUILD,        FindPassiveType::JOB,           FindPassiveType::JOB2,
    FindPassiveType::DECK,         FindPassiveType::ZUVUVOR_SKILL, FindPassiveType::DATA_CHIP,
    FindPassiveType::ZUVUVOR_SEAL,
};
// The buff the player buys for stronger stats, and the item whose value is its strength.
constexpr int kStatBuff = 1;
constexpr int kStatBuffItem = 2001;
// The artifact level whose unique value shortens cool times further.
constexpr int kCoolTimeArtifactLevel = 20;
// Heroes whose class-wide settings are fixed whatever their class.
constexpr int kTankerScaledHero = 137;
constexpr int kDealerScaledHero = 140;
// Factor on STAT4 in ability 1 for every record that scaledAsHero turns away: a STAT4 of 500
// without the buff gives a base of 5000.
constexpr int kNotHeroHpScale = 10;

// How a passive value v joins the running value x of an ability. Under each rule v = 0 leaves x
// unchanged, so a source that gives nothing needs no special case.
enum class AbilityCombine { Add, Complement, Reduce, Multiply };

// An ability number not listed here falls to Multiply, where a base of 0 stays 0 whatever the
// passives give. A new ability that starts from 0 therefore has to be listed under Add or
// Complement.
AbilityCombine abilityCombineOf(int ability) {
    if (ability == 7 || ability == 11 || ability == 12 || (ability >= 26 && ability <= 42) ||
        (ability >= 52 && ability <= 62))
        return AbilityCombine::Add;
    if (ability == 9 || ability == 10 || (ability >= 48 && ability <= 51)) return AbilityCombine::Complement;
    if (ability == 15) return AbilityCombine::Reduce;
    return AbilityCombine::Multiply;
}

double combineAbility(AbilityCombine rule, double x, double v) {
    switch (rule) {
        case AbilityCombine::Add:
            return x + v;
        case AbilityCombine::Complement:
            // Each value takes its share of what is still missing to 1: 0.3 followed by 0.5 gives
            // 0.3 + 0.7 * 0.5 = 0.65, so values between 0 and 1 never add up past 1.
            return x + (1.0 - x) * v;
        case AbilityCombine::Reduce:
            // Each value cuts a share off what is left: 1 with 0.1 and then 0.2 becomes 0.9 and
            // then 0.72.
            return x - x * v;
        case AbilityCombine::Multiply:
            break;
    }
    // Multiply leaves the switch and ends here. Rates compound: 1000 with 0.1 and then 0.2 becomes
    // 1100 and then 1320.
    return x + x * v;
}

bool isTableClass(int classType) { return classType >= 1 && classType <= 5; }

// A class-wide setting of the first class's setting number, for classes 1..5.
float classWideSetting(E_SETTING tanker, int classType) {
    // Relies on the settings of the five classes having consecutive enum numbers, in class order:
    // class 3 reads the number of the tanker setting plus 2.
    return GameManager::GetSettingValue(static_cast<E_SETTING>(static_cast<int>(tanker) + classType - 1));
}

// A hero's class-wide factor, the two heroes with a fixed one aside; `outside` for other classes.
float heroClassFactor(const InfoCharacter& record, E_SETTING tanker, float outside) {
    // The two hero ids are tested before the class, so 137 reads the setting of class 1 and 140
    // that of class 2 even if their own class lies outside 1..5.
    if (record.getIdx() == kTankerScaledHero) return classWideSetting(tanker, 1);
    if (record.getIdx() == kDealerScaledHero) return classWideSetting(tanker, 2);
    return isTableClass(record.getClassType()) ? classWideSetting(tanker, record.getClassType()) : outside;
}

// Heroes that stand for an enemy hero count as monsters here.
bool scaledAsHero(const InfoCharacter& record) {
    return record.getType() == E_CHARACTER_TYPE::HERO && !record.getIsTowerEnemy();
}

bool actorSupports(const CombatActor* actor) { return actor != nullptr && actor->isSupporter(); }

// An empty slot counts as 0, which lets getAbility add up slots without testing them first.
float wornMainValue(const InfoCharacter& record, int slot) {
    const InfoEquip* piece = record.getEquipment(slot);
    return piece != nullptr ? piece->getMainValue(InfoEquip::NextValueType::CURRENT, 0) : 0.0f;
}

// The buff factor c of the stats in an ability.
double statBuffFactor(const CombatActor* actor, const CombatActor* target, bool withBuff) {
    // Every early return gives 1, the factor that leaves the stats alone. A supporter on either
    // side is enough to switch the buff off.
    if (!withBuff || actorSupports(actor) || actorSupports(target)) return 1.0;
    const CharacterTables& tables = GameManager::getInstance().characters();
    const CharacterTables::Battlefield& field = tables.GetBattlefield();
    if (field.lapTimeNow && field.lapTimeNow()) return 1.0;
    const CharacterTables::Player& player = tables.GetPlayer();
    if (!player.buffTime || player.buffTime(kStatBuff) <= 0) return 1.0;
    // A null actor passes this test and keeps the buff; a given actor must be the player's own and
    // outside the arena.
    if (actor != nullptr && (actor->getActorPlace() == CombatActor::Place::ARENA || !actor->getMyCharacter()))
        return 1.0;
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(kStatBuffItem);
    return item != nullptr ? 1.0 + item->getValue() : 1.0;
}

}  // namespace

// The actors whose stats are being worked out, newest first, as a list linked through the stack.
// Each link is a local of a statWithCopy call and is used only by calls nested in it, so nothing
// is allocated and no link may be stored.
struct InfoCharacter::StatCopyChain {
    const CombatActor* actor;
    const StatCopyChain* before;

    bool holds(const CombatActor* one) const {
        for (const StatCopyChain* link = this; link != nullptr; link = link->before) {
            if (link->actor == one) return true;
        }
        return false;
    }
};

double InfoCharacter::getStat(E_CHARACTER_STAT stat, const CombatActor* actor, const CombatActor* target,
                              int atLevel, int atEvolution, int atReinforce, bool bonusOnly) const {
    return statWithCopy(stat, actor, target, atLevel, atEvolution, atReinforce, bonusOnly, nullptr);
}

// Builds the stat in a fixed order: grown value, conversion, rate, artifact, equipment, relics. A
// stat copy comes last and replaces the whole sum. With bonusOnly the sum starts at 0, so the
// relics then raise only the artifact and equipment part.
double InfoCharacter::statWithCopy(E_CHARACTER_STAT stat, const CombatActor* actor, const CombatActor* target,
                                   int atLevel, int atEvolution, int atReinforce, bool bonusOnly,
                                   const StatCopyChain* chain) const {
    const int n = static_cast<int>(stat);
    double result = 0.0;
    if (!bonusOnly) {
        double value = grownBeforeRate(stat, atLevel, atEvolution, atReinforce);
        if (stat == E_CHARACTER_STAT::STAT4) {
            float conversion = 0.0f;
            for (FindPassiveType source : kStatConversionSources)
                conversion += findPassiveValue(kStatConversionKind, actor, target, source, 0, 0);
            if (conversion != 0.0f) {
                // The conversion takes a share of the finished STAT3, with its own rate, equipment
                // and copies: a conversion of 0.5 and a STAT3 of 200 add 100. The recursion ends
                // there because STAT3 does not enter this branch, and passing the chain on keeps
                // the copy guard working inside it.
                value += conversion * statWithCopy(E_CHARACTER_STAT::STAT3, actor, target, level, evolution,
                                                   reinforce, false, chain);
            }
        }
        result = value * statRate;
    }

    bool wearsEquipment = false;
    if (type == E_CHARACTER_TYPE::HERO) {
        const int artifact = artifactLevelOf();
        if (artifact >= 1) {
            const InfoCharacterArtifact* row =
                GameManager::getInstance().characters().GetInfoCharacterArtifact(idx, artifact);
            if (row != nullptr) result += row->getStatValue(n);
        }
        wearsEquipment = true;
    } else if (type == E_CHARACTER_TYPE::MONSTER || type == E_CHARACTER_TYPE::BOSS) {
        // Of the monsters and bosses only a zuvuvor wears pieces; types not named here, such as
        // summons, get neither artifact nor equipment.
        wearsEquipment = isZuvuvor();
    }
    if (wearsEquipment && n >= 1 && n <= kStats) {
        for (int slot = 1; slot <= 4; ++slot) {
            if (const InfoEquip* piece = getEquipment(slot))
                result += piece->getStatValue(n, InfoEquip::NextValueType::CURRENT, 0);
        }
        // Relics raise everything summed before them.
        for (int slot = 5; slot <= 6; ++slot) {
            // The second relic also raises what the first one added: 100 with 0.1 and 0.2 becomes
            // 110 and then 132.
            if (const InfoEquip* piece = getEquipment(slot))
                result += result * piece->getStatValue(n, InfoEquip::NextValueType::CURRENT, 0);
        }
    }

    if (actor != nullptr && actor->isEffectSkill(kStatCopyEffect)) {
        const std::vector<CombatActor::Effect> copies = actor->findEffectSkill(kStatCopyEffect);
        if (!copies.empty()) {
            float sum = 0.0f;
            // The values of all copies are added as percentages, but only the first copy's caster
            // is the source. Copies of 10 and 15 give a factor of 1.25, so a source stat of 400
            // yields 500.
            for (const CombatActor::Effect& copy : copies) sum += copy.value;
            const CombatActor* source = copies.front().caster;
            // The link holds the current actor before the source is tested, so an actor that
            // copies itself also keeps its own result. If A copies B and B copies A, asking for A
            // takes B's own stat, since B finds A in the chain.
            const StatCopyChain link{actor, chain};
            // Two actors copying each other stop at the first repeat with what they have.
            if (source != nullptr && !link.holds(source) && source->getInfo() != nullptr) {
                const InfoCharacter& from = *source->getInfo();
                const double factor = 1.0 + sum * 0.01;
                result = factor * from.statWithCopy(stat, source, source->getTarget(), from.level,
                                                    from.evolution, from.reinforce, false, &link);
            }
        }
    }
    return result;
}

// The value of an ability before this ability's own passives and main values, which getAbility
// adds. Abilities 7, 9 and 10 build on other abilities through nested, which goes back through
// getAbility and so includes the passives of the inner one; an inner ability must never lead back
// to the outer one.
double InfoCharacter::abilityBase(E_CHARACTER_ABILITY ability, const CombatActor* actor,
                                  const CombatActor* target, bool withEquipment, bool withBuff, bool passOn,
                                  int opponentLevel, int slotType) const {
    const int a = static_cast<int>(ability);
    const auto stat = [&](E_CHARACTER_STAT k) { return getStat(k, actor, target); };
    const auto nested = [&](int inner) {
        return getAbility(static_cast<E_CHARACTER_ABILITY>(inner), actor, target, withEquipment, withBuff,
                          passOn, opponentLevel, slotType);
    };
    // The level in the formulas below comes from the target's record if there is one, else from
    // opponentLevel, and with 0 there from this record's own level.
    const double opponent = target != nullptr && target->getInfo() != nullptr ? target->getInfo()->level
                            : opponentLevel != 0                              ? opponentLevel
                                                                              : level;
    const bool near = attackType == E_CHARACTER_ATTACKTYPE::NEAR;
    switch (a) {
        case 0: {
            const double c = statBuffFactor(actor, target, withBuff);
            // Near attackers weigh STAT2 twice as much as STAT1: 300 and 600 give (300 + 1200) / 3
            // = 500.
            return near ? (c * stat(E_CHARACTER_STAT::STAT1) + c * 2 * stat(E_CHARACTER_STAT::STAT2)) / 3
                        : c * stat(E_CHARACTER_STAT::STAT3);
        }
        case 1: {
            const double k = scaledAsHero(*this) ? heroClassFactor(*this, E_SETTING::TANKER_HP_SCALE, 1.0f)
                                                 : kNotHeroHpScale;
            return statBuffFactor(actor, target, withBuff) * stat(E_CHARACTER_STAT::STAT4) * k;
        }
        case 2:
            return statBuffFactor(actor, target, withBuff) * stat(E_CHARACTER_STAT::STAT1);
        case 3: {
            const double c = statBuffFactor(actor, target, withBuff);
            return (c * stat(E_CHARACTER_STAT::STAT1) + c * stat(E_CHARACTER_STAT::STAT3)) * 0.5;
        }
        case 5:
            return moveSpeed;
        case 6:
            return statBuffFactor(actor, target, withBuff) *
                   stat(near ? E_CHARACTER_STAT::STAT2 : E_CHARACTER_STAT::STAT3);
        case 7: {
            const double a6 = nested(6);
            // The quotient stays below 1, so the base stays below 0.5. With ability 6 at 500
            // against level 9 it is 500 / (500 + 50 + 450) * 0.5 = 0.25.
            return a6 / (a6 + 50 + 50 * opponent) * 0.5;
        }
        case 8:
            return 1.5;
        case 9:
        case 10: {
            const double d = scaledAsHero(*this)
                                 ? heroClassFactor(*this, E_SETTING::TANKER_DAMAGE_DECREMENT_CONST, 1.0f)
                                 : (classType == 1 ? 1.5 : 3.0);
            // A class constant missing from the settings reads 0: no reduction rather than an
            // endless one that would turn every later sum into NaN.
            if (d == 0.0) return 0.0;
            const double defence = nested(a == 9 ? 2 : 3);
            // A defence of 500 against level 9 gives 500 / 1000 = 0.5 for ability 9, which a d of
            // 1.5 turns into about 0.33. Ability 10 counts only 20 per level, so the same defence
            // yields more there.
            return defence / (defence + 50 + (a == 9 ? 50 : 20) * opponent) / d;
        }
        case 11: {
            const InfoCharacter* rec =
                actor != nullptr && actor->getInfo() != nullptr ? actor->getInfo() : this;
            int diff = 0;
            if (actor != nullptr && target != nullptr && target->getInfo() != nullptr) {
                diff = rec->level - target->getInfo()->level;
            } else {
                diff =
                    rec->level - (target != nullptr && target->getInfo() != nullptr ? target->getInfo()->level
                                                                                    : opponentLevel);
            }
            // Only a lead in level counts; an equal or lower level gives 0 and not a negative
            // value.
            if (diff < 1) return 0.0;
            const float k =
                isTableClass(rec->classType) ? classWideSetting(E_SETTING::AGL_TANKER, rec->classType) : 0.0f;
            const float base = GameManager::GetSettingValue(E_SETTING::AGL_BASE);
            const float add = GameManager::GetSettingValue(E_SETTING::AGL_ADD);
            const auto d = static_cast<float>(diff);
            // Grows faster than the lead itself: with base 2, add 1 and a lead of 10 it is (2 + 10
            // / 50) * 10 = 22, times the class factor, which is 0 outside classes 1..5.
            return k * ((base + add * d / 50.0f) * d);
        }
        case 4:
        case 13:
        case 14:
        case 15:
        case 16:
        case 41:
        case 44:
        case 45:
        case 46:
            return 1.0;
        default:
            // Abilities 18 to 24 start at 1 so that their rates have something to multiply;
            // getAbility takes that 1 off again at the end.
            return a >= 18 && a <= 24 ? 1.0 : 0.0;
    }
}

double InfoCharacter::getAbility(E_CHARACTER_ABILITY ability, const CombatActor* actor,
                                 const CombatActor* target, bool withEquipment, bool withBuff, bool passOn,
                                 int opponentLevel, int slotType) const {
    const int a = static_cast<int>(ability);
    if (a < 0 || a > static_cast<int>(E_CHARACTER_ABILITY::LAST)) return 0.0;
    const AbilityCombine rule = abilityCombineOf(a);
    const double r =
        abilityBase(ability, actor, target, withEquipment, withBuff, passOn, opponentLevel, slotType);
    // The own passive skills join before the main values of the pieces are added, so they do not
    // raise those values, while all later sources do.
    double x =
        combineAbility(rule, r, getPassiveValue(ability, actor, target, FindPassiveType::SKILL, slotType));

    if (withEquipment) {
        if (a == 0) x += wornMainValue(*this, 1);
        if (a == 1) x += wornMainValue(*this, 3) + wornMainValue(*this, 4);
        if (a == 2) x += wornMainValue(*this, 2);
    }

    float further[std::size(kFurtherSources)];
    for (std::size_t i = 0; i < std::size(kFurtherSources); ++i) {
        further[i] = getPassiveValue(ability, actor, target, kFurtherSources[i], slotType);
        if (kFurtherSources[i] == FindPassiveType::EQUIPMENT) {
            // The relics' main values count with the equipment options.
            if (a == 1) further[i] += wornMainValue(*this, 5) + wornMainValue(*this, 6);
            // A 0 here makes the equipment step below a no-op under every rule, so the options and
            // the relics drop out together.
            if (!withEquipment) further[i] = 0.0f;
        }
    }
    // The equipment options combine first, then the sources in their order.
    x = combineAbility(rule, x, further[1]);
    x = combineAbility(rule, x, further[0]);
    // Positions 0 and 1 of kFurtherSources, PET and EQUIPMENT, are already used above. A new
    // source has to be placed after them; this loop then picks it up.
    for (std::size_t i = 2; i < std::size(kFurtherSources); ++i) x = combineAbility(rule, x, further[i]);

    if (rule == AbilityCombine::Reduce && type == E_CHARACTER_TYPE::HERO &&
        artifactLevelOf() >= kCoolTimeArtifactLevel) {
        const InfoCharacterArtifact* row =
            GameManager::getInstance().characters().GetInfoCharacterArtifact(idx, kCoolTimeArtifactLevel);
        const float floor = GameManager::GetSettingValue(E_SETTING::HALIDOM_SKILL_COOLTIME_MAX);
        // The floor limits only this extra shortening: a value already at or below it through
        // passives is left alone. With x = 0.8, a unique value of 10 and a floor of 0.75, the
        // result is 0.75 and not 0.72.
        if (row != nullptr && x > floor) {
            const auto rate = static_cast<float>(x);
            const float shortened = rate - rate * static_cast<float>(row->getUniqueValue(2)) / 100.0f;
            x = std::max(floor, shortened);
        }
    }
    // Leaves just the gain for abilities based on 1: rates of 0.2 and 0.1 make 1.32, reported as
    // 0.32.
    if (a >= 17 && a <= 25) x -= 1.0;
    return std::max(x, 0.0);
}
