#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "state/deck_info.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"

// What the team editor reads of the tables and the player, and the refusals it shows.
namespace deck_view_rules {

inline bool lockOpen(int lock) {
    return ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

inline std::string lockMessage(int lock) {
    return GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

// Settings are floats; the team rules use them truncated.
inline int setting(E_SETTING key) { return GameManager::GetSettingInt(key); }
inline int setting(int key) { return setting(static_cast<E_SETTING>(key)); }

// The player's heroes at or above that evolution level.
inline int heroesAtEvolution(int level) {
    std::vector<InfoUnit*> heroes = UserInfo::getInstance().getEvolHigherCharacter(level);
    const int count = static_cast<int>(heroes.size());
    for (InfoUnit* hero : heroes) static_cast<platform::Ref*>(hero)->release();
    return count;
}

inline void toast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

// The number of open supporter slots: a slot counts as open with every slot below it.
inline int openSupporterSlots() {
    constexpr int kSupporterSlots = 5;
    for (int slot = kSupporterSlots; slot >= 1; --slot)
        if (heroesAtEvolution(CharacterTables::GetSupporterSlotOpenEvol(slot)) >=
            CharacterTables::GetSupporterSlotOpenEvolCount(slot))
            return slot;
    return 0;
}

// What opens a locked supporter slot; slots outside 1..4 show slot 5's rule.
inline void supporterSlotLockToast(int slot) {
    const int shown = slot >= 1 && slot <= 4 ? slot : 5;
    toast(ZubUtils::format(Language::Lang("common_2290").c_str(), CharacterTables::GetSupporterSlotOpenEvol(shown),
                           CharacterTables::GetSupporterSlotOpenEvolCount(shown)));
}

// The result of a team change whose handler verified the reply; none (no answer) is a failure.
template <class Reply>
bool teamChanged(const char* reply) {
    constexpr int kTeamChanged = 127;
    return reply != nullptr && flatbuffers::GetRoot<Reply>(reply)->result() == kTeamChanged;
}

// Every fighter and supporter of the battle layer takes its battle values from its record again.
inline void resnapshotBattleTeam() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    for (Character* fighter : battle->myTeamList()) fighter->setSaveData();
    for (Character* supporter : battle->mySupportTeamList()) supporter->setSaveData();
}

// The field team's equipment, supporter skills and deck passives after another team was shown.
inline void restoreFieldTeam() {
    constexpr int kFieldTeam = 0;
    UserInfo& user = UserInfo::getInstance();
    DeckInfo* field = user.getDeckInfo(kFieldTeam);
    if (field == nullptr) return;
    PacketManager::TeamEquipment::applyUnitEquipJson(field->getEquipments());
    PacketManager::TeamEquipment::applySupporterSkillJson(field->getSupporterSkill());
    user.initDeckPassiveVal(kFieldTeam, true);
    resnapshotBattleTeam();
}

// The shake of a slot that takes the hero being placed, until `still`.
inline void shake(CellUnit* cell) {
    constexpr int kShakeTag = 8501;
    auto* shaking = platform::RepeatForever::create(
        platform::Sequence::create(platform::RotateTo::create(0.1f, 2.0f), platform::RotateTo::create(0.1f, -2.0f)));
    shaking->setTag(kShakeTag);
    cell->runAction(shaking);
}

inline void still(CellUnit* cell) {
    cell->stopAllActions();
    cell->setRotation(0.0f);
}

inline void buttonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

}  // namespace deck_view_rules
