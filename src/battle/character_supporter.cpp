// Switching an actor between the fighter and the supporter role.
#include "battle/character.h"
#include "battle/character_branch.h"
#include "data/characters/info_character.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"

namespace {

// Swaps an actor between two behaviours by replacing its branch, its cool time and damage rates
// and the callback that update runs each frame. Switching to supporter also builds a hidden circle
// skeleton, whose listeners carry the entrance through to the skill, and picks its animation from
// the hero's support slot. Slot 3 and any unlisted number give the blue circle.
const char* supporterCircleOf(int slot) {
    switch (slot) {
        case 0: return "summons_red";
        case 1: return "summons_yellow";
        case 2: return "summons_green";
        case 4: return "summons_purple";
        default: return "summons_blue";
    }
}

}  // namespace

void Character::isSupporter(bool on, SupporterCallback callback) {
    supporter = on;
    supporterCallback = std::move(callback);
    branch->detach();
    branch->release();
    if (!on) {
        branch = new CharacterBranch(this);
        // A rate of 1 leaves the product in getFullCoolTime unchanged, so no supporter scaling
        // survives the switch back.
        supporterCoolTimeRate = 1.0f;
        supporterDamageRate = 1.0f;
        setUpdateCallback([this](float dt) { updateForNormal(dt); });
        return;
    }
    branch = new CharacterBranchForSupporter(this);
    supporterCoolTimeRate = GameManager::GetSettingValue(static_cast<E_SETTING>(361));
    supporterDamageRate = GameManager::GetSettingValue(static_cast<E_SETTING>(360));
    setUpdateCallback([this](float dt) { updateForSupporter(dt); });
    // Built once and kept when the role is switched off, so a later switch on reuses it. It needs
    // body as its parent.
    if (!supporterSpine && body) {
        supporterSpine = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/summons.json",
                                                                         "res/ui/effect/summons.atlas");
        if (supporterSpine) {
            supporterSpine->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            supporterSpine->setPosition(0.0f, 0.0f);
            supporterSpine->setScale(spineScale);
            supporterSpine->setVisible(false);
            supporterSpine->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
                supporterEffectEventListener(entry, event);
            });
            supporterSpine->setCompleteListener(
                [this](platform::TrackEntry* entry) { supporterEffectCompleteListener(entry); });
            body->addChild(supporterSpine);
        }
    }
    const int heroId = info != nullptr ? info->getIdx() : 0;
    // Looked up on each switch on, because the slot may differ from last time while the skeleton
    // is reused.
    supporterAniName = supporterCircleOf(UserInfo::getInstance().findSupportUnitSlot(currentSlotType(), heroId));
}
