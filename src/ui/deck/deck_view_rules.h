#pragma once
#include <string>
#include <vector>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "net/sound_manager.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "ui/popup_manager.h"

// What the team editor reads of the tables and the player, and the refusals it shows.
namespace deck_view_rules {

inline bool lockOpen(int lock) {
    return ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

inline std::string lockMessage(int lock) {
    return ContentLocks::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

// Settings are floats; the team rules use them truncated.
inline int setting(E_SETTING key) { return static_cast<int>(GameManager::GetSettingValue(key)); }
inline int setting(int key) { return setting(static_cast<E_SETTING>(key)); }

// The player's heroes at or above that evolution level.
inline int heroesAtEvolution(int level) {
    std::vector<InfoUnit*> heroes = UserInfo::getInstance().getEvolHigherCharacter(level);
    const int count = static_cast<int>(heroes.size());
    for (InfoUnit* hero : heroes) static_cast<platform::Ref*>(hero)->release();
    return count;
}

inline void toast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

inline void buttonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

}  // namespace deck_view_rules
