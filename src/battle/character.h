#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/character_node.h"
#include "battle/info_aggro_data.h"
#include "data/characters/combat_actor.h"
#include "data/characters/e_character.h"
#include "platform/core/color.h"

namespace platform {
class Action;
class Label;
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace platform

class ActiveSkill;
class EffectSkill;
class HpBar;
class InfoCharacterRandomSkill;
class InfoEnforceSkill;
class InfoSkill;

// A fighter on a field: health, stats, skills, effects, damage-meter counters and the per-frame
// behaviour, on top of the skeleton node. Made by `create` from a character record, which it
// borrows; it answers the record's formulas about itself.
class Character : public CharacterNode, public CombatActor {
public:
    using UpdateCallback = std::function<void(float)>;
    using SupporterCallback = std::function<void(Character*, bool)>;
    using SummonCallback = std::function<void(Character*)>;
    using HitCallback = std::function<void()>;

    // The class of the record's kind, set up for its side and content; null for a record kind
    // no class fights with. The result is autoreleased.
    static Character* create(InfoCharacter* info, bool myCharacter, PLACE place, bool testField);
    // Orders fighters by their deck slot.
    static bool sortEquip(const Character* a, const Character* b) { return a->equip < b->equip; }

    virtual const platform::Vec2& getDefaultPosition() const { return defaultPosition; }
    virtual void setDefaultPosition(const platform::Vec2& value) { defaultPosition = value; }
    virtual int getGroup() const { return group; }
    virtual void setGroup(int value) { group = value; }
    // Builds the actor's nodes from its record; once, from the factory.
    virtual void initCharacter(InfoCharacter* record);
    virtual UpdateCallback getUpdateCallback() const { return updateCallback; }
    virtual void setUpdateCallback(UpdateCallback value) { updateCallback = std::move(value); }
    virtual void addAggro(Character* from, double value, bool force);
    virtual std::int64_t getMaxHP();
    virtual bool getDieReward() const { return dieReward; }
    virtual void setDieReward(bool value) { dieReward = value; }
    virtual bool getRespawnStart() const { return respawnStart; }
    virtual void setRespawnStart(bool value) { respawnStart = value; }
    virtual float getRespawnStartTime() const { return respawnStartTime; }
    virtual void setRespawnStartTime(float value) { respawnStartTime = value; }
    virtual float getRespawnTime() const { return respawnTime; }
    virtual void setRespawnTime(float value) { respawnTime = value; }
    virtual int getWaveGroup() const { return waveGroup; }
    virtual void setWaveGroup(int value) { waveGroup = value; }
    virtual std::int64_t getWaveAggro() const { return waveAggro; }
    virtual void setWaveAggro(std::int64_t value) { waveAggro = value; }
    virtual void attack();
    virtual void move(float dt);
    using CharacterNode::move;
    virtual void die(Character* killer);
    virtual void wait(float) {}
    virtual void confuseWait(float dt);
    virtual void dashHit();
    // A heal from the healer; `noMarker` leaves out the heal marker (periodic heals).
    virtual void heal(Character* healer, int skill, double amount, bool noMarker);
    // One hit of raw damage. `ignored` is not read; `delayText` shows the number 0.15 s late;
    // `counterCheck` lets the class-counter gimmick kill the attacker. Skill 0 is a basic attack,
    // 1..5 the attacker's slots, -255 a reflected hit.
    virtual void hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool counterCheck);
    // Knock-back along the bearing from `from`, and pull-in to `to`; refused by heavy actors.
    virtual void pushCharacter(const platform::Vec2& from, float distance);
    virtual void pullCharacter(const platform::Vec2& to);
    virtual void createSummonCharacter() {}
    virtual SummonCallback getAddSupporterSummonCallback() const { return addSupporterSummonCallback; }
    virtual void setAddSupporterSummonCallback(SummonCallback value) { addSupporterSummonCallback = std::move(value); }
    virtual SummonCallback getRemoveSupporterSummonCallback() const { return removeSupporterSummonCallback; }
    virtual void setRemoveSupporterSummonCallback(SummonCallback value) {
        removeSupporterSummonCallback = std::move(value);
    }
    virtual void resetCharacter();
    virtual void readyCharacter();
    virtual void startCharacter();
    virtual void removeCharacter();
    virtual void startRespawn();
    virtual void endedRespawn();
    // This attacker's critical roll and multiplier against the target, less `reduction` (relative).
    virtual bool isCritical(Character* target, float reduction);
    virtual float getCriticalDamage(Character* target, float reduction);
    // The multiplier of healing this actor receives from the healer.
    virtual float getHealIncrement(Character* healer);
    // The target within the record's attack range.
    virtual bool isAttackEnable();
    virtual bool isAttackEnable(const platform::Vec2& from, Character* other, float range, bool zuvuvorShort);
    // The attack interval has not passed yet.
    virtual bool isAttackDelay();
    // Hooks of the attacks and skills; the hero, boss and monster classes build on them.
    virtual bool attack_Start() { return true; }
    virtual void attack_Hit() {}
    virtual void attack_End() {}
    virtual void skill1_Before(int) {}
    virtual void skill1_Start(int) {}
    virtual void skill1_Ani(int, int) {}
    virtual void skill1_Hit(int) {}
    virtual void skill1_End(int) {}
    virtual void skill2_Before(int) {}
    virtual void skill2_Start(int) {}
    virtual void skill2_Ani(int, int) {}
    virtual void skill2_Hit(int) {}
    virtual void skill2_End(int) {}
    virtual void skill3_Before(int) {}
    virtual void skill3_Start(int) {}
    virtual void skill3_Ani(int, int) {}
    virtual void skill3_Hit(int) {}
    virtual void skill3_End(int) {}
    virtual bool getIsForcedTamedMonster() const { return isForcedTamedMonster; }
    virtual void setIsForcedTamedMonster(bool value) { isForcedTamedMonster = value; }

    void update(float dt) override;
    float getMoveSpeed() override;
    float getAttkSpeed() override;
    float getFindTargetVision() override;
    // The damage meter sorts: a before b when a's counter is greater.
    static bool sortSendDamage(const Character* a, const Character* b) { return a->sendDamage > b->sendDamage; }
    static bool sortRecvDamage(const Character* a, const Character* b) { return a->recvDamage > b->recvDamage; }
    static bool sortSendHeal(const Character* a, const Character* b) { return a->sendHeal > b->sendHeal; }
    static bool sortRecvHeal(const Character* a, const Character* b) { return a->recvHeal > b->recvHeal; }
    // Health-ratio orders of the team queries; a maximum of 0 counts as ratio 0.
    static bool sortLowHP(const Character* a, const Character* b);
    static bool sortHighHP(const Character* a, const Character* b);
    bool isEffectSkill(E_CHARACTER_EFFECT kind) const override { return isEffectSkill(static_cast<int>(kind)); }
    bool isDebuff() const override;
    bool isBuff() const override;
    bool isTarget() const override;

    // What the record's formulas read of the actor.
    InfoCharacter* getInfo() const override { return info; }
    bool isSupporter() const override { return supporter; }
    Place getActorPlace() const override { return static_cast<Place>(place); }
    bool getMyCharacter() const override { return myCharacter; }
    Character* getTarget() const override { return target.get(); }
    bool isEffectSkill(int kind) const override;
    std::vector<Effect> findEffectSkill(int kind) const override;
    float getPercentHP() const override;
    float getAllyPercentHP() const override;
    std::vector<const CombatActor*> getMyTeam() const override { return listOf(myTeam); }
    std::vector<const CombatActor*> getMyPets() const override { return listOf(myPetTeam); }
    std::vector<const CombatActor*> getMyZuvuvors() const override { return listOf(myZuvuvorTeam); }

    // Switches the supporter role on or off, with the callback the role reports to.
    void isSupporter(bool on, SupporterCallback callback);

    // Set-up and life cycle.
    void setCharacterContentSize();
    void setAnimationName();
    virtual void setSaveData();
    void pauseCharacter();
    void resumeCharacter();
    void goOutView();
    void initAnimation();

    // Per-frame behaviour.
    void updateForNormal(float dt);
    void updateForSupporter(float dt);
    void checkAndPlayAutoSkill();
    void playBehaviorByState(float dt);
    void idle(bool forced) { changeAnimation(STATE_IDLE, forced); }
    void useSkill(int skill);
    void skillStartCommon(int skill);
    void setCharacterPositionInView();
    void setCharacterFadeInOut();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCompleteListener(platform::TrackEntry* entry);

    // Skills: the shortcuts ask the branch; the rest is the cool-time bookkeeping.
    void skill1();
    void skill2();
    void skill3();
    float getSkillValue(E_CHARACTER_SKILL slot);
    // The record's skill of the slot; null without a record or without that skill.
    InfoSkill* getInfoSkill(E_CHARACTER_SKILL slot) const;
    // The full cool time of skill 1..3: the table's (9 s without a skill) times both rates.
    float getFullCoolTime(int skill) const;
    // How often skill 1..3 was used since the actor was made (0 for other numbers).
    int getSkillUses(int skill) const { return skill >= 1 && skill <= 3 ? skillUses[skill - 1] : 0; }
    bool isSkillEnable(int skill);
    bool isTargetSkillEnable(int skill, bool flag);
    void calculateCoolTime(float dt);
    // Skill cool times (character_cool_times.cpp), for skills 1..3: the elapsed time, the full
    // time, and the cap the per-frame step runs up to (the full time without the supporter rate).
    void setSkillCoolTime(int skill, float elapsed);
    float getSkillCooltimeCurrent(int skill) const;
    float getSkillCooltime(int skill) const { return getFullCoolTime(skill); }
    float getSCTime(int skill) const;
    // What is left of the supporter skill's full time after the elapsed time of `skill`.
    float getRestSkillCoolTime(int skill) const;
    // Every elapsed time set to that fraction of its full time (1 readies them all).
    void resetSkillCooltime(float fraction);
    void initEnforceSkill();
    bool isEnforcePassiveEnable() const;
    // The add-on skills of the add-on number, shuffled and picked as its rows' pick count says,
    // kinds in `excluded` skipped.
    static platform::RefVector<InfoCharacterRandomSkill> getAddOnSkill(int addOn, const std::vector<int>& excluded);
    static platform::RefVector<InfoCharacterRandomSkill> pickAddOnSkills(const std::vector<InfoCharacterRandomSkill*>& rows,
                                                                         const std::vector<int>& excluded);
    // A supporter's entrance (character_supporter_entrance.cpp): it shows beside the leader in its
    // summoning circle and casts its skill when the circle's animation ends; a skill not ready goes
    // to the supporter callback instead.
    void playSupportSkill();
    void supporterEffectEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void supporterEffectCompleteListener(platform::TrackEntry* entry);
    // A timed death, counted down by the per-frame update.
    void setDieAfterFewSec(float seconds) {
        dieAfterFewSec = true;
        dieAfterFewSecTime = seconds;
    }
    void initSkillEffectApplyCharacter(int skill);
    void resetEnforceSkillCount();

    // Targets and effects.
    // Keeps the acting target or finds one: aggro, then a team-mate's target (when asked), then the
    // nearest acting enemy within vision.
    bool isFindTarget(bool useTeamTarget);
    // Status effects (character_effects.cpp) on the holder's pooled nodes (character_effect_nodes.cpp).
    // Adds one after the holder's resistances and immunities; null when refused. The node stays the
    // holder's for its whole life.
    EffectSkill* addEffectSkill(Character* caster, E_CHARACTER_EFFECT effect, float time, double value, bool force);
    // The per-frame tick: periodic heals, damage and shield growth once per whole second, expiry.
    void applyEffectSkills(float dt);
    // Ends every effect, forced ones included.
    void clearEffectSkill();
    // Ends one effect; a forced one only with force.
    void clearEffectSkill(EffectSkill* node, bool force);
    // Ends the effects of a kind: without a source each with the force given; with one, those it
    // cast, or every one of the kind with force.
    void clearEffectSkill(E_CHARACTER_EFFECT effect, Character* source, bool force);
    // The first buff (100..139) or debuff (200..225) of the kind cast by the caster; null for none.
    EffectSkill* findEffectBuffSkill(Character* caster, E_CHARACTER_EFFECT effect);
    EffectSkill* findEffectDebuffSkill(Character* caster, E_CHARACTER_EFFECT effect);
    std::vector<EffectSkill*> findEffectBuffSkill();
    std::vector<EffectSkill*> findEffectDebuffSkill();
    // A new free node on the common skill skeleton, a child of the holder, appended to `effects`.
    EffectSkill* createEffectSkill();
    // The first free node, moved to the end of `effects`; a new one when none is free.
    EffectSkill* getEffectSkill();
    // A "sound" event plays the character sound it names; a viewer actor shows a missing one.
    void effectEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    // A skeleton's "sound" event; `missingKey` is the viewer's text for a sound that cannot start.
    void playEventSound(const platform::SkeletonEvent& event, const char* missingKey);
    // Hides the node once its last one-shot animation on track 1 completes.
    void skillCompleteListener(platform::TrackEntry* entry, platform::Node* node);
    // Dispel and cleanse: `count` random unforced ones, or every one for 0.
    void clearEffectSkillBuff(int count);
    void clearEffectSkillDebuff(int count);
    // Summons (character_summons.cpp): every summon leaves the field, each told to the battle
    // first when this actor is a supporter; and the arena's reset between rounds.
    void removeAllSummons();
    void resetCharacterInArena(float coolTimeFraction);

    // The content slot the actor's abilities are read for.
    static int currentSlotType();

    // Target search and team queries (character_targets.cpp). Every list holds one reference to
    // each member, released with the list.
    using Team = platform::RefVector<Character>;
    // Pets, eggs, carrots, buildings and stones (and an actor without a record): they never look
    // for a target nor take aggro.
    static bool isObjectKind(const InfoCharacter* record);
    // A counted copy of one of the battle's lists, null entries left out.
    static Team teamOf(const std::vector<Character*>* list);
    bool isFindTarget_MonPark(bool useTeamTarget) { return isFindTarget(useTeamTarget); }
    bool isFindTarget_Auto(bool useTeamTarget) { return isFindTarget(useTeamTarget); }
    bool isFindTarget_Arena(bool useTeamTarget) { return isFindTarget(useTeamTarget); }
    bool isFindTarget_notLeader(bool useTeamTarget) { return isFindTarget(useTeamTarget); }
    bool isFindTargetNext();
    bool isFindTargetEnable();
    int getTeamTarget();
    float getDistanceToCharacter(const Character* other) const;
    float getDistanceToCharacter2(const Character* other) const;
    bool isRangeInEnemy(float range);
    bool isRangeInAlly(float range);
    // The enemy the aggro table ranks first, or null.
    Character* getHighAggro();
    Team getAvailableMyTeam();
    Team getAvailableEnemyTeam();
    Team getAvailableAnotherTeam();
    Team getNearEnemy();
    Team getNearAlly();
    Team getRangeInEnemy(const platform::Vec2& centre, float range);
    Team getRangeInAlly(const platform::Vec2& centre, float range);
    // The health orders sort the battle's own list first.
    Team getLowHpAlly();
    Team getLowHpEnemy();
    Team getHighHpAlly();
    Team getHighHpEnemy();
    Team getSkillRangeInEnemy(int skill);
    Team getSkillRangeInEnemy(const platform::Vec2& centre, int skill);
    Team getSkillRangeInAlly(int skill);
    Team getSkillRangeInAnother(int skill);
    Team getSkillRangeRectangleInEnemy(int skill);
    Team getRandomAlly(int count);
    Team getRandomEnemy(int count);
    Team getRangeInRandomAlly(int count, const platform::Vec2& centre, float range);
    Team getRangeInRandomEnemy(int count, const platform::Vec2& centre, float range);
    Team getSkillRangeInRandomAlly(int count, int skill);
    Team getSkillRangeInRandomEnemy(int count, int skill);
    Team getRandomTeamTargetGroup(int count);
    Team getRandomDebuffAlly(int count);

    // Damage, healing and attack maths (character_damage.cpp, character_attack.cpp).
    enum DAMAGE_STATE : std::int32_t {
        DAMAGE_NORMAL = 0,
        DAMAGE_CRITICAL = 1,
        DAMAGE_HEAL = 2,
        DAMAGE_CRITICAL_HEAL = 3,
        DAMAGE_MISS = 4,
    };
    // What this actor would take from the attacker before caps and shields; at least 1.
    double getExpectDamage(Character* attacker, int skill, double damage, bool rollCritical, bool critical,
                           bool skillProc);
    double getAttackDamage(Character* target);
    double getSkillDamage(int skillSlot, Character* target, InfoEnforceSkill* enforce);
    bool isEvasion(Character* attacker);
    // The contaminated lab's last boss takes flat or class-scaled damage.
    double calcSpywareRecvDamage(Character* attacker, int unused, double damage);
    // A basic-attack hit with its side effects; damage 0 is worked out here.
    void defaultAttack(Character* target, double damage);
    // What a fight shows over the actor (hp_bar.cpp, damage_text.cpp): its bar redrawn, a
    // floating number that flies away from the attacker, a buff text over the player's leader,
    // and the tint of its skeleton and its summons.
    void drawHp();
    virtual void drawDmg(std::int64_t number, Character* from, DAMAGE_STATE kind, bool delay);
    // A free label of the floating-number pool of the scene the actor fights in; null without one.
    platform::Label* getDmgLabel() const;
    virtual void drawBuffText(const std::string& text);
    void setSpineColor(const platform::Color3B& colour);
    // Ability n of this actor's record, read with the actors c1 and c2 (either may be null) for the
    // current battle's slot type; 0 without a record.
    virtual double abilityOf(int ability, const Character* c1, const Character* c2) const;

    // Battle stats (character_stats.cpp).
    void setMaxHp(std::int64_t value);
    void setCurrentHP(std::int64_t value) { currentHP = value; }
    void updateHPBoost();
    int getShieldHP() const;
    float getPercentShield();
    float getBarPercentHP();
    float getBarPercentShield();
    // The seconds since the side effect of ability 33..42 last fired; other abilities have none.
    void setAtkPerTime(E_CHARACTER_ABILITY ability, float seconds);
    float getAtkPerTime(E_CHARACTER_ABILITY ability) const;

    // Aggro (character_aggro.cpp): the threat each enemy has built up against this actor.
    // The entry of the enemy, made at -1 when the enemy is on the opposing side and has none; null
    // for anyone else.
    InfoAggroData* findAggroDataInfo(Character* enemy);
    // Appends an entry without looking for one; the battle seeds the relic-defense enemies with it.
    InfoAggroData* createAggroDataInfo(Character* enemy, double value);
    double getAggroDataInfo(Character* enemy);
    double addAggroDataInfo(Character* enemy, double value);
    // Makes the actor the target; the player's heroes keep theirs outside the arena.
    void changeAggro(Character* other);
    void resetAggro();
    // Empties the table, except in the relic defense, whose seeded entries outlast a reset.
    void clearAggro();
    // How many visible enemies have this actor as their target.
    int getAggroCount();
    // A monster or boss record that is a tamed creature, or an actor forced to count as one.
    bool isTamedMonster(const InfoCharacter* record) const;
    platform::RefVector<InfoAggroData> aggroList;

    // Skill effect application (character_skill_effects.cpp): a skill's effect slots landing on
    // this target. Type 0 applies slots 1..3 once per cast, 1 slot 1, 2 slots 2 and 3.
    enum APPLY_SKILL_EFFECT_TYPE : std::int32_t { APPLY_ALL_ONCE = 0, APPLY_FIRST = 1, APPLY_REST = 2 };
    // A time of -1 takes the slot's own duration.
    void applySkillEffect(Character* caster, int skill, APPLY_SKILL_EFFECT_TYPE type, int time1, int time2, int time3);
    void applySkillEffect(Character* caster, int skill, const platform::Vec2& position, bool force,
                          APPLY_SKILL_EFFECT_TYPE type, int time1, int time2, int time3);
    // One effect by the side and kind rules: amounts worked out, never-stored kinds carried out.
    void applySkillEffect(Character* caster, int skill, E_CHARACTER_EFFECT effect, float value, float time, bool force,
                          const platform::Vec2& position);
    void applyEnforceSkillEffect(Character* caster, int skill, InfoEnforceSkill* record, const platform::Vec2& position,
                                 bool force);
    bool isSkillEffectApplyCharacter(int skill, Character* target) const;
    void addSkillEffectApplyCharacter(int skill, Character* target);
    // The skill (not a basic attack nor a reflection) has the effect in effect slot 1 or 2.
    bool isExistSkillInfoEffect(int skill, E_CHARACTER_EFFECT effect) const;

    // Skill visuals and range indicators (character_active_skills.cpp, skill_range.cpp).
    enum SKILLRANGE_TYPE : std::int32_t { SKILLRANGE_ATTACK = 0, SKILLRANGE_ALLY = 1, SKILLRANGE_SPECIAL = 2 };
    // A new pooled node for skill 1..3 on the actor's field; null without skill skeleton data.
    ActiveSkill* createActiveSkill(int skill);
    // The first free node of the skill's pool (a new one when all are busy), with the pool's
    // listeners and no watched effect.
    ActiveSkill* getActiveSkill(int skill);
    void skillEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void setCharacterAura(int grade);
    // Duration 0 shows for 2 s; a duration under 1 s pins the marker against a pin-respecting hide.
    void showSkillRangeRectangle(int skill, SKILLRANGE_TYPE type, const platform::Vec2& position, float duration);
    void showSkillRangeCircle(int skill, SKILLRANGE_TYPE type, const platform::Vec2& position, float duration,
                              float rotation, float radius, float angle);
    float reSkillRangeScale(float x) const { return x * skillRangeScale; }
    void hideSkillRange(int skill, bool respectPin);
    void hideSkillEffAll();
    // Offsets are given at skeleton scale 1; the positions mirror them with the facing.
    void setAttackEffectPosition(const platform::Vec2& offset);
    void setSkillEffectPosition(int skill, const platform::Vec2& offset);
    platform::Vec2 getAttackEffectPosition() const;
    platform::Vec2 getSkillEffectPosition(int skill) const;
    // A 0.2 s dash to within attack range of the action target, then the callback.
    void moveSkillPosition(const std::function<void()>& callback);
    std::array<platform::RefVector<ActiveSkill>, 3> activeSkills;
    std::array<bool, 3> skillRangeMarkerPinned{};
    std::array<bool, 3> skillRangeAreaPinned{};

    // Damage meter counters (character_damage_meter.cpp).
    void setSendDamage(double value) { sendDamage = value; }
    void setRecvDamage(double value) { recvDamage = value; }
    void setSendHeal(double value) { sendHeal = value; }
    void setRecvHeal(double value) { recvHeal = value; }
    void setSendKill(double value) { sendKill = value; }
    void setRecvKill(double value) { recvKill = value; }
    void setTempSendDamage(double value) { tempSendDamage = value; }
    void setMeterTime(double value) { meterTime = value; }
    double getSendDamage() const { return sendDamage; }
    double getRecvDamage() const { return recvDamage; }
    double getSendHeal() const { return sendHeal; }
    double getRecvHeal() const { return recvHeal; }
    double getSendKill() const { return sendKill; }
    double getRecvKill() const { return recvKill; }
    double getTempSendDamage() const { return tempSendDamage; }
    double getMeterTime() const { return meterTime; }
    // The meter of the player's hero in its deck slot, kept from the last battle on the field.
    void loadDamageMeter();

    const char* getTypeName() const override { return "Character"; }

    // Field values, named as the battle code everywhere reads them.
    platform::Vec2 defaultPosition;
    int group = 0;
    double meterTime = 0.0;
    double sendDamage = 0.0;
    double recvDamage = 0.0;
    double sendHeal = 0.0;
    double recvHeal = 0.0;
    double sendKill = 0.0;
    double recvKill = 0.0;
    double tempSendDamage = 0.0;
    platform::Vec2 attackEffectPosition;
    std::array<platform::Vec2, 3> skillEffectPosition{};
    std::array<platform::RefVector<Character>, 3> skillEffectApplyCharacters;
    std::array<platform::Label*, 12> buffTextLabels{};
    std::array<platform::Node*, 3> skillRangeArea{};
    std::array<platform::Node*, 3> skillRangeMarker{};
    std::array<platform::Node*, 2> rangeMarkerExtra{};
    platform::Action* hitColorAction = nullptr;
    platform::Action* dieFadeAction = nullptr;
    HpBar* hpBar = nullptr;
    platform::Color3B spineColor;
    float attackDelayTime = 0.0f;
    std::array<float, 3> skillCoolTime{};
    std::array<int, 3> skillUses{};
    std::int64_t currentHP = 0;
    std::int64_t maxHP = 0;
    std::string supporterAniName;
    platform::SkeletonAnimation* supporterSpine = nullptr;
    bool supporterShowing = false;
    bool supporterEnding = false;
    UpdateCallback updateCallback;
    std::vector<Character*>* myTeam = nullptr;
    std::vector<Character*>* myPetTeam = nullptr;
    std::vector<Character*>* myZuvuvorTeam = nullptr;
    std::vector<Character*>* enemyTeam = nullptr;
    std::vector<Character*>* anotherTeam = nullptr;
    platform::RefVector<Character> summons;
    float dieAfterFewSecTime = 0.0f;
    bool dieAfterFewSec = false;
    std::array<bool, 3> skillUnlock{true, true, true};
    bool supporter = false;
    float supporterCoolTimeRate = 1.0f;
    float supporterDamageRate = 1.0f;
    SupporterCallback supporterCallback;
    HitCallback hitCallback;
    int enforceSkillCount = 0;
    int enforceSkillPeriod = 0;
    int supporterSkillSlot = 0;
    platform::SkeletonAnimation* splashSpine = nullptr;
    bool dieReward = true;
    bool respawnStart = false;
    float respawnStartTime = 0.0f;
    float respawnTime = 0.0f;
    int waveGroup = 0;
    std::int64_t waveAggro = 0;
    std::array<float, 10> atkPerTime{};
    float moveSpeed = 0.0f;
    float attackSpeed = 0.0f;
    float baseMaxHP = 0.0f;
    float coolTimeRate = 0.0f;
    float skillRangeScale = 0.0f;
    float hpBoostRate = 0.0f;
    // A content's boosts for its enemies, kept beside the HP factor (the tribe tower's floors).
    float attackBoost = 0.0f;
    float defenseBoost = 0.0f;
    SummonCallback addSupporterSummonCallback;
    SummonCallback removeSupporterSummonCallback;
    std::function<void()> dieCallback;
    bool isForcedTamedMonster = false;
    // The summoner a summoned unit credits its damage and healing to; not held.
    Character* summonOwner = nullptr;

    // The status-effect nodes, free ones included, in order of last use.
    platform::RefVector<EffectSkill> effects;

    // The guild-raid bosses (records 20001 to 20072) take half of the current raid level's
    // maximum HP (character_guild_raid.cpp); false leaves the record's own.
    bool applyGuildRaidMaxHp();
    // Eggs, carrots, the relic tower and the stone statue take their HP from their content's table.
    void applyFieldObjectMaxHp();

protected:
    Character();
    ~Character() override;

    // The set-up every new actor goes through after construction; null (the actor deleted) when
    // the node cannot start. The result is autoreleased.
    static Character* setUpCreated(Character* actor, InfoCharacter* info, bool myCharacter, PLACE place,
                                   bool testField);

    // Skill ticks that end with the actor: scheduled as the node's own, their keys kept so that
    // stopSkillTicks (at a death) stops whichever still runs.
    void scheduleSkillTick(const ScheduleCallback& tick, float interval, unsigned repeat, float delay,
                           const std::string& key);
    void scheduleSkillTickOnce(const ScheduleCallback& tick, float delay, const std::string& key);
    void stopSkillTicks();

private:
    static std::vector<const CombatActor*> listOf(const std::vector<Character*>* team);
    // Keeps the actor's skeleton on the summoning circle's character bone.
    void followSupporterBone();
    // The stun's reset of the most advanced skill cool time.
    void resetMostAdvancedCoolTime();
    // Whether a debuff meets its resistance (spending a guard charge) and is refused; otherwise its
    // time shrinks by the resistance.
    bool resistsDebuff(float& time);
    void endEffect(EffectSkill* node);
    bool hasActiveEffect(E_CHARACTER_EFFECT kind) const;
    // The kind's visual at its place on the holder.
    void playEffectVisual(EffectSkill* node);
    // Hero 155's ended attack or critical buff spreads to its team while its switch is on.
    void spreadHero155(E_CHARACTER_EFFECT ended, float value);
    // getMaxHP for the const readers; it refreshes `maxHP` as every call does.
    std::int64_t currentMaxHP() const { return const_cast<Character*>(this)->getMaxHP(); }
    // The sum of the values of every active effect of the kind, and the values in list order.
    double sumOfEffect(E_CHARACTER_EFFECT kind) const;
    std::vector<double> valuesOfEffect(E_CHARACTER_EFFECT kind) const;
    // Spends the shields on the damage, crediting their casters; returns what is left.
    double spendShields(double damage);
    void applyHitToHealth(Character* attacker, double damage, double& remaining);
    void healAfterHit(Character* attacker, bool critical, double remaining);
    // Whether the skill record of this attacker's slot has the effect type in effect slot 1 or 2.
    bool skillHasEffectType(int skill, int effectType) const;
    // A basic attack's side effect of ability 33..40 may fire: its timer has reached the minimum.
    bool atkPerTimeReady(int ability) const;
    // The sector and box tests of the skill range queries.
    Team sectorQuery(std::vector<Character*>* list, const platform::Vec2* centre, int skill, bool scaleByRange,
                     bool wrap, bool visibleOnly);
    static Team randomPick(const Team& candidates, int count);
    // Reports the death to the battle or the arena, by content.
    void reportDeath(Character* killer);
    void placeHpBar();
    bool showsSkillRange() const;
    // Marker set-up shared by both shapes: the duration's default and pin, the range multiplier.
    float prepareSkillRange(platform::Node* marker, float& duration, bool& pinned);
    void runSkillRange(platform::Node* marker, platform::Node* fill, SKILLRANGE_TYPE type, float duration);
    platform::Vec2 effectAnchorOf(const platform::Vec2& offset) const;
    void hideSkillRanges();
    void runSkillHook(int skill, int hook, int step);
    // The summons still pointing at this actor forget it.
    void forgetSummons();

    void keepSkillTickKey(const std::string& key);
    std::vector<std::string> skillTickKeys;

public:
    // Passive range markers (skill_range_passive.cpp): the circle marker node of skill 1..3, or of
    // the passive slots 4 and 5, which use the two further range nodes; null for any other number.
    platform::Node* circleMarkerOf(int skill) const;
};
