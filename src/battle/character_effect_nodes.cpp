// The pooled status-effect nodes of an actor: making and reusing them, the visual each kind plays
// and the animation listeners of effect and skill nodes.
#include "battle/character.h"
#include "battle/effect_skill.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kEffectNodeBigSize = 4;
// What the sound engine answers for a file it cannot play, besides -1.
constexpr int kEffectNodeSoundMissing = 0x0FEEDBAB;

enum class EffectNodeAt { Foot, Centre, AboveWidth };

// What playEffectVisual needs to show one kind: the animation, whether it loops, and where on the
// actor it sits.
struct EffectNodeVisual {
    const char* animation;
    bool loop;
    EffectNodeAt at;
    // Played after the first one completes, looping.
    const char* queued;
};

// The visual of a kind; null animation for the kinds that show none.
EffectNodeVisual effectNodeVisualOf(int kind) {
    using At = EffectNodeAt;
    // The labels are effect kinds, so they must stay in step with E_CHARACTER_EFFECT. A kind
    // missing here still works as an effect; it just shows nothing. Kinds 109 and 208 play an
    // opening once and then loop the queued animation.
    switch (kind) {
        case 2: return {"dash_hit", false, At::Centre, nullptr};
        case 3: return {"heal", false, At::Foot, nullptr};
        case 4: return {"death", false, At::Foot, nullptr};
        case 5: return {"target", true, At::Foot, nullptr};
        case 6: return {"target1", true, At::Foot, nullptr};
        case 7: return {"target_2", true, At::Centre, nullptr};
        case 8: return {"mind_control", true, At::Centre, nullptr};
        case 9: return {"target1", true, At::Centre, nullptr};
        case 10: return {"target2", true, At::Centre, nullptr};
        case 107: return {"heal_roof", true, At::Foot, nullptr};
        case 108:
        case 125:
        case 126: return {"shield", true, At::Foot, nullptr};
        case 109: return {"shield_god_front", false, At::Centre, "shield_god"};
        case 137: return {"u157_skill3_effect_shield", true, At::Foot, nullptr};
        case 138: return {"u157_skill2_effect_shield", true, At::Foot, nullptr};
        case 201: return {"atk_down", true, At::Foot, nullptr};
        case 202: return {"mgc_down", true, At::Foot, nullptr};
        case 203: return {"atkspeed_down", true, At::Foot, nullptr};
        case 204: return {"speed_down", true, At::Foot, nullptr};
        case 205: return {"bleeding", true, At::Foot, nullptr};
        case 206: return {"stun", true, At::Centre, nullptr};
        case 207: return {"fetter", true, At::Centre, nullptr};
        case 208: return {"frozen", false, At::Foot, "frozen_2"};
        case 209: return {"silent", true, At::Centre, nullptr};
        case 210:
        case 219: return {"alldamege_up", true, At::Foot, nullptr};
        case 211: return {"atkdamege_up", true, At::Foot, nullptr};
        case 212: return {"mgcdamege_up", true, At::Foot, nullptr};
        case 213: return {"blind", true, At::Centre, nullptr};
        case 214: return {"confusion", true, At::Centre, nullptr};
        case 215: return {"critical_down_1", true, At::Foot, nullptr};
        case 216: return {"critical_down_2", true, At::Foot, nullptr};
        case 217: return {"allatk_down", true, At::Foot, nullptr};
        case 218: return {"cooltime_down", true, At::Foot, nullptr};
        case 222: return {"poison", true, At::Centre, nullptr};
        case 301: return {"aggro", false, At::AboveWidth, nullptr};
        default: return {nullptr, false, At::Foot, nullptr};
    }
}

}  // namespace

// Adds a node to the pool. It starts hidden, which is what marks it as free, so the caller must
// show it before asking for another or may be handed the same one.
EffectSkill* Character::createEffectSkill() {
    EffectSkill* node = EffectSkill::create(GameManager::GetCommonSkillSpineData());
    node->setVisible(false);
    // The listener captures this bare pointer, so the node must not fire events after its actor is
    // gone.
    node->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        effectEventListener(entry, event);
    });
    // The child link gets the node drawn, and the effects list is what lookups, sums and the pool
    // search walk.
    addChild(node, 1);
    effects.pushBack(node);
    return node;
}

// Reuses the first hidden node and creates one only when all are visible, so the list grows to the
// largest number ever shown at once.
EffectSkill* Character::getEffectSkill() {
    for (std::size_t index = 0; index < effects.size(); ++index) {
        EffectSkill* node = effects.at(index);
        if (node->isVisible()) continue;
        // The list stays in order of last use.
        node->retain();
        // Moving the node to the end matters to spendShields, which walks this list: among shields
        // of one kind, the one handed out earliest is used first. The extra reference covers the
        // moment when the list has let go of the node.
        effects.erase(index);
        effects.pushBack(node);
        node->release();
        return node;
    }
    return createEffectSkill();
}

// Reads the kind, caster and time from the node, so they must be set before this is called. Kinds
// without a visual return before the node is changed.
void Character::playEffectVisual(EffectSkill* node) {
    const int kind = node->effect;
    const EffectNodeVisual visual = effectNodeVisualOf(kind);
    if (visual.animation == nullptr) return;
    const platform::Size size = getContentSize();
    // Positions are relative to the actor's content box, horizontally centred. For a box 100 wide
    // and 160 high, Centre is (50, 80) and AboveWidth is (50, 120), as it goes by the width.
    switch (visual.at) {
        case EffectNodeAt::Foot: node->setPosition(size.width * 0.5f, 0.0f); break;
        case EffectNodeAt::Centre: node->setPosition(size.width * 0.5f, size.height * 0.5f); break;
        case EffectNodeAt::AboveWidth: node->setPosition(size.width * 0.5f, size.width + 20.0f); break;
    }
    std::string name = visual.animation;
    if (kind == EFFECT_MARK_DEATH && info != nullptr && info->getSize() == kEffectNodeBigSize) {
        name = "death_2";
        node->setScale(2.25f);
    }
    // Only the opening animation takes the suffix; a queued one keeps its plain name.
    if (kind == EFFECT_ONE_DAMAGE_SHIELD && node->caster && node->caster->enforceSkill) name += "_ex";
    node->setOpacity(255);
    const bool played = node->play(name, visual.loop);
    // Queued on track 1, the track skillCompleteListener watches. The pending entry tells that
    // listener the opening is not the end of the visual.
    if (played && visual.queued != nullptr) node->addAnimation(1, visual.queued, true);
    // A marker is a visual only: one that cannot play would hold its node for good.
    if (!played && node->time == 0.0f && kind >= 1 && kind <= 11) node->setVisible(false);
}

// The event's string names the file under the character sound folder. On the test field, with
// effect volume above zero, a failed start is shown as a toast using the text behind missingKey;
// elsewhere it passes silently.
void Character::playEventSound(const platform::SkeletonEvent& event, const char* missingKey) {
    const int played = SoundManager::SoundEffectStart(ZubUtils::format("sound/character/%s", event.stringValue.c_str()));
    // The character viewer names the missing sound to whoever checks the assets.
    if (testField && SoundManager::GetSoundEffectVol() > 0.0f && (played == -1 || played == kEffectNodeSoundMissing))
        MessageScreens::call(PacketManager::screens().toast,
                             ZubUtils::format(Language::Lang(missingKey).c_str(), event.stringValue.c_str()));
}

// Only events named "sound" are acted on; any other event in the animation data is ignored.
void Character::effectEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") playEventSound(event, "common_96");
}

void Character::skillEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    effectEventListener(entry, event);
}

void Character::skillCompleteListener(platform::TrackEntry* entry, platform::Node* node) {
    if (entry == nullptr || node == nullptr) return;
    // Hides a node once its visual has truly ended: a one-shot on track 1 with nothing queued. A
    // looping entry completes at every round and must stay, as must an opening whose follow-up is
    // waiting. For an effect node, hiding also returns it to the pool.
    if (entry->getTrackIndex() == 1 && !entry->getLoop() && entry->getNext() == nullptr) node->setVisible(false);
}
