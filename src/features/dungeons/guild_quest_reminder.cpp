/*
 * Decides whether to put a guild-quest question in front of an action, and either runs the action
 * at once or hands it to the alert as the second button's callback. Accepting never runs `next`:
 * the player returns to the calling popup and has to start the action again.
 */
#include "features/dungeons/guild_quest_reminder.h"

#include <algorithm>

#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

// Counts taken and completed quests together: one of each still brings the reminder, three in all
// do not.
constexpr int kMostGuildQuestsForReminder = 2;
constexpr int kGuildQuestTab = 3;

bool holdsGuildQuest(const platform::RefVector<InfoGuildQuest>& quests, int index) {
    return std::any_of(quests.begin(), quests.end(), [index](const InfoGuildQuest* quest) {
        return quest != nullptr && quest->getIdx() == index;
    });
}

}  // namespace

namespace guild_quest_reminder {

void remind(PopupBase& popup, int guildQuest, const std::function<void()>& next) {
    UserInfo& user = UserInfo::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    const InfoGuild* guild = user.getGuildInfo();
    const TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    // The order matters, since the null checks guard the calls after them. A missing HUD, a guild
    // index of 0 or a visible tutorial skips the question and never blocks the action.
    const bool shown = hud != nullptr && guild != nullptr && guild->getIdx() != 0 &&
                       (tutorial == nullptr || !tutorial->isVisible()) &&
                       user.guildQuests.size() + user.guildQuestsCompleted.size() <= kMostGuildQuestsForReminder &&
                       !holdsGuildQuest(user.guildQuests, guildQuest) &&
                       !holdsGuildQuest(user.guildQuestsCompleted, guildQuest);
    if (!shown) {
        next();
        return;
    }
    // The alert is answered after this function has returned, so its callback holds a reference to
    // the popup.
    const platform::RefPtr<PopupBase> self(&popup);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2685"),
        [self] {
            // Fetched again, because the HUD may have changed while the alert was open.
            GameSceneUI* current = GameSceneUI::getInstance();
            auto* guildPopup = current != nullptr ? dynamic_cast<PopupBase*>(current->getPrebuilt("TownGuildPopup")) : nullptr;
            if (guildPopup == nullptr) return;
            self->setVisible(false);
            // Set before the guild popup is shown, so that closing it brings the hidden popup
            // back.
            guildPopup->setHideCallback([self] { self->setVisible(true); });
            if (auto* tabbed = dynamic_cast<TownGuildPopup*>(guildPopup)) tabbed->showPopup(kGuildQuestTab);
        },
        next);
}

}  // namespace guild_quest_reminder
