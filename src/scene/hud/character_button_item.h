#pragma once
#include <string>

#include "platform/core/ref_ptr.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

class Character;

// One of the leader's four skill-bar buttons: the target button (kind 0) or the button of skill
// slot 1..3. It follows its actor every frame: the cool time left, the lock of a skill not
// learned, the enforced icon, and for the target button whether there is, could be or is no
// target. The actor is held until the HUD rebinds it whenever the leader changes.
class CharacterButtonItem : public ZubNode::ZubButtonItem {
public:
    // The tags of the target icon: the state drawn last.
    static constexpr int kTargeting = 1;
    static constexpr int kTargetFindable = 2;
    static constexpr int kNoTarget = 3;
    // The tag of the target icon's pulse.
    static constexpr int kPulseTag = 77;

    static CharacterButtonItem* create(int skillKind, const Listener& callback);
    void initUI(int skillKind);

    void setCharacter(Character* character);
    Character* getCharacter() const { return actor.get(); }
    int getSkillKind() const { return skillKind; }
    void update(float dt) override;

    // The per-frame update runs; the skill bar stops it while it is hidden.
    void startUpdate();
    void stopUpdate();
    bool isUpdating() const { return updating; }

    const char* getTypeName() const override { return "CharacterButtonItem"; }

    platform::Sprite* targetIcon = nullptr;
    platform::Sprite* noTargetIcon = nullptr;
    ZubNode::ZubSprite* coolTimeProgress = nullptr;
    ZubNode::ZubLabel* coolTimeLabel = nullptr;
    platform::Sprite* lockIcon = nullptr;
    bool enforcedIcon = false;
    // The skill icon file shown now; empty until one is loaded.
    std::string iconPath;

protected:
    CharacterButtonItem() = default;

private:
    void updateSkill();
    void updateTarget();
    void loadIcon(bool enforced);
    void drawTargetState(int state);

    int skillKind = 0;
    // Held: an actor removed from the field while bound must not leave the item pointing at freed memory.
    platform::RefPtr<Character> actor;
    bool updating = false;
};
