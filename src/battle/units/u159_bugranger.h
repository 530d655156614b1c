#pragma once
#include "battle/unit.h"
#include "data/skills/info_character_random_skill.h"
#include "platform/core/ref_ptr.h"

class ActiveSkill;

// The hero BugRanger: an enforce gunner. Skill 1 loads a random kind of special ammunition that
// powers a number of later shots, skill 2 fires a volley of attack shots, and every shot shows a
// muzzle fire and an impact spark.
class U159_BugRanger : public Unit {
public:
    enum AMMOTYPE : std::int32_t { AMMO_NONE = 0, AMMO_404 = 1, AMMO_405 = 2 };

    U159_BugRanger() = default;
    ~U159_BugRanger() override;

    void initCharacter(InfoCharacter* record) override;
    void removeCharacter() override;
    void attack_Hit() override;
    void skill1_Before(int n) override;
    void skill1_Hit(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Hit(int n) override;
    std::vector<std::string> soundFiles() const override;

    // The ammunition loaded (2 and 1 pick the skill-1 based attacks) and the number of the plain
    // attack played next; the animation names follow them.
    virtual int getAttackAnim() const { return attackAnim; }
    virtual void setAttackAnim(int value) { attackAnim = value; }
    virtual AMMOTYPE getAmmoType() const { return ammoType; }
    virtual void setAmmoType(AMMOTYPE value) { ammoType = value; }
    virtual int getAmmo() const { return ammo; }
    virtual void setAmmo(int value) { ammo = value; }
    virtual bool getEnforceAmmo() const { return enforceAmmo; }
    virtual void setEnforceAmmo(bool value) { enforceAmmo = value; }

    // The impact spark on the actor a shot reached.
    void defaultAttackHit(Character* target);
    // A hidden muzzle-fire node (a new one when none is free); null without skill skeleton data.
    ActiveSkill* getFireEffect();
    ActiveSkill* createFireEffect();
    void initFireEffect();
    // The loaded ammunition's damage factor; read only while a row is chosen.
    float getAmmoValue();

    const char* getTypeName() const override { return "U159_BugRanger"; }

    // The add-on row chosen at the last skill-1 cast; null when none was.
    platform::RefPtr<InfoCharacterRandomSkill> ammoRecord;
    platform::RefVector<ActiveSkill> fireEffects;

protected:
    int classNumber() const override { return 159; }

    int attackAnim = 1;
    AMMOTYPE ammoType = AMMO_NONE;
    int ammo = 0;
    bool enforceAmmo = false;

private:
    void shotArrived(Character* target);
    // The hero's effects of the two ammunition kinds ended.
    void clearAmmoEffects();
};
