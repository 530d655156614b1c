/*
 * Decides after a finished main quest which store prompts to open. A static initialiser hooks
 * openAfterMainQuest into the packet manager's screens, and that function gathers the achievement,
 * the settings and the stored flag. It hands them as plain values to communityDue and reviewDue,
 * which keep no state and depend on nothing else.
 */
#include "app/options/store_prompts.h"

#include "app/options/store_prompt_popup.h"
#include "build_settings.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "net/messages/packet_manager.h"
#include "net/zub_native.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kPromptEveryQuest = -1;

int promptSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

// The main quest's finish offers the prompts.
const bool storePromptsRegistered = [] {
    // Runs during static initialisation, so screens() must already be usable then. The constant
    // exists only to trigger it.
    PacketManager::screens().showStorePrompts = [](int finished) { StorePrompts::openAfterMainQuest(finished); };
    return true;
}();

}  // namespace

bool StorePrompts::communityDue(int finished, int first, int interval, bool stepsLeft) {
    if (!stepsLeft || finished < first) return false;
    if (interval == 0) return finished == first;
    if (interval == kPromptEveryQuest) return true;
    // With `first` 10 and `interval` 5, quest 20 gives 10 % 5 = 0 and is due, while quest 22 gives
    // 2 and is not.
    return (finished - first) % interval == 0;
}

bool StorePrompts::reviewDue(int finished, int interval, bool used) {
    // Quest 0 needs its own test, because 0 % interval is 0 and would count as due.
    if (used || finished == 0 || interval == 0) return false;
    if (interval == kPromptEveryQuest) return true;
    return finished % interval == 0;
}

void StorePrompts::openAfterMainQuest(int finished) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const InfoAchievement* community = GameManager::getInstance().quests().GetAchievement(kCommunityAchievement);
    // Offered until the achievement has gone past its last step; one without steps is offered too.
    const bool stepsLeft =
        community != nullptr && community->getLevel() <= static_cast<int>(community->getLevels().size());
    if (communityDue(finished, promptSetting(E_SETTING::GIVE_GOOD_QUEST), promptSetting(E_SETTING::GIVE_GOOD_QUEST_T),
                     stepsLeft)) {
        hud->addPopup(FBLikepopup::create(), true);
    }
    const bool used = ZubUtils::UserDefaultBool(ReviewPopup::kUsedKey, false, false);
    // Tested apart from the community prompt, so one quest can bring both.
    if (reviewDue(finished, promptSetting(E_SETTING::REVIEW_QUEST), used)) hud->addPopup(ReviewPopup::create(), true);
}

void StorePrompts::openStorePage() { ZubNative::OpenUrl(std::string(BuildSettings::kStorePageAndroid).c_str()); }
