// The guild screens that the guild entry popup and the guild paper, whose layer lies below this
// one, open by name.
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_dismiss_popup.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_invest_list_popup.h"
#include "features/guild/town_guild_raid_popup.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/guild/town_guild_skill_popup.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

InfoGuild* playerGuild() { return UserInfo::getInstance().getGuildInfo(); }

const bool guildScreensRegistered = [] {
    GameSceneUI::SetScreenFactory(TownGuildSelectPopup::kRaidScreen,
                                  []() -> platform::Node* { return TownGuildRaidPopup::create(); });
    GameSceneUI::SetScreenFactory(TownGuildInfo::kInvestListScreen, []() -> platform::Node* {
        TownGuildInvestListPopup* menu = TownGuildInvestListPopup::create();
        if (menu != nullptr) menu->setGuild(playerGuild());
        return menu;
    });
    GameSceneUI::SetScreenFactory(TownGuildInfo::kDismissScreen, []() -> platform::Node* {
        TownGuildDismissPopup* dismiss = TownGuildDismissPopup::create();
        if (dismiss != nullptr) dismiss->setGuild(playerGuild());
        return dismiss;
    });
    // The skills of the guild whose index is given: the player's own, else the one viewed last.
    GameSceneUI::SetValueScreenFactory(TownGuildInfo::kSkillScreen, [](int guildIdx, bool) -> PopupBase* {
        TownGuildSkillPopup* skills = TownGuildSkillPopup::create();
        if (skills == nullptr) return nullptr;
        UserInfo& user = UserInfo::getInstance();
        skills->setGuild(guildIdx == playerGuild()->getIdx() ? playerGuild() : user.getAnotherGuildInfo());
        return skills;
    });
    return true;
}();

}  // namespace
