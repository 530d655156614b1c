// The guild window's donation and the end of the player's guild: the dissolution and the leave
// both come down to the same reset.
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_popup.h"
#include "features/guild/town_guild_popup.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace {

// The type and index go together to setReward when a scene exists, while the fallback without one
// uses the index alone.
constexpr int kDonateGemType = 1;
constexpr int kDonateGemIndex = 2;
// Counted for the advert kind on top of kDonateDailyQuest, which an accepted donation of either
// kind raises.
constexpr int kAdvertDailyQuest = 1036;
constexpr int kDonateDailyQuest = 1033;
constexpr int kDonatePassQuest = 1013;
// The join-time value of a player who just left: the re-join wait has started.
constexpr int kJustLeftJoinTime = 99999;

// The guild info pointer is dereferenced unchecked, so it must exist before any caller runs. The
// reference is to the shared record, so writes through it show on the other pages.
InfoGuild& donatePageGuild() { return *UserInfo::getInstance().getGuildInfo(); }

}  // namespace

void TownGuildPopup::sendGuildDonate(int kind) {
    // Kept for recvGuildDonate, which picks the time to store by it. The request itself carries
    // just whether the kind is nonzero.
    _donateType = kind;
    // The callback holds this reference, so the window outlives its own closing until the answer
    // arrives.
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildMember::contributeGuild(
        static_cast<std::uint32_t>(donatePageGuild().getIdx()), kind != 0,
        [self](const PacketManager::GuildMember::DonateReply& reply) { self->recvGuildDonate(reply); });
}

void TownGuildPopup::recvGuildDonate(const PacketManager::GuildMember::DonateReply& reply) {
    // A nonzero result changes no gems, times or counts and just redraws the page.
    if (reply.result() != 0) {
        drawPaperGuildInfo();
        return;
    }
    InfoGuild& guild = donatePageGuild();
    GameScene* scene = GameScene::getInstance();
    if (_donateType != 0) {
        UserInfo::getInstance().addDrawCount();
        if (scene != nullptr) scene->addUserDailyQuestCount(kAdvertDailyQuest, 1, {});
        guild.setGuildDonateAdsTime(reply.donate_time());
    } else {
        guild.setGuildDonateTime(reply.donate_time());
    }
    // Both the reward list and the scene may be absent; the rewards are then skipped and the rest
    // of the answer still applies.
    if (const auto* rewards = reply.rewards(); rewards != nullptr && scene != nullptr) {
        for (const auto* record : *rewards) scene->addReward(GameManager::GetRewardData(record), false);
    }
    // An absolute amount: a balance of 0 is left out on the wire, so a missing one is 0.
    if (const std::int32_t gems = reply.gems().value_or(0); gems >= 0) {
        if (scene != nullptr) {
            scene->setReward(kDonateGemType, kDonateGemIndex, static_cast<unsigned int>(gems));
        } else {
            UserInfo::getInstance().setGoods(kDonateGemIndex, static_cast<std::uint32_t>(gems));
        }
    }
    // Answered after the window closed: the gems, times and counts still land, but no screen is touched.
    const bool shown = isVisible();
    if (shown) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_431"), {}, {});
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->drawTopInfo();
        RewardPopup* popup = RewardPopup::shared();
        // The reward popup is hidden just when this window is shown, so a late answer leaves one
        // opened elsewhere alone.
        if (shown && popup != nullptr && popup->isVisible()) popup->hidePopup();
    }
    if (scene != nullptr) {
        // Runs for both kinds: one advert donation adds 1 to quest 1036 above and 1 to quest 1033
        // here.
        scene->addUserPassQuestCount(kDonatePassQuest, 1, {});
        scene->addUserDailyQuestCount(kDonateDailyQuest, 1, {});
    }
    drawPaperGuildInfo();
}

void TownGuildPopup::sendGuildDelete() {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildMember::deleteGuild(static_cast<std::uint32_t>(donatePageGuild().getIdx()),
                                            [self](int result) { self->recvGuildDelete(result); });
}

void TownGuildPopup::recvGuildDelete(int result) {
    if (result != 0) return;
    // The index is passed by value, because endOwnGuild zeroes it in the record before using the
    // old one for the chat room.
    endOwnGuild(donatePageGuild().getIdx(), "common_215");
}

// Resets the record first, then leaves the chat, shows the notice and asks for the guild state
// again. For a former index of 57 the record holds 0 while the room left is "Guild-57".
void TownGuildPopup::endOwnGuild(int formerGuildIdx, const char* messageKey) {
    InfoGuild& guild = donatePageGuild();
    guild.setIdx(0);
    guild.setGuildMyGrade(0);
    guild.setGuildJoinTime(kJustLeftJoinTime);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) {
        hud->leaveGuildChat(formerGuildIdx);
    } else if (GameScene* scene = GameScene::getInstance()) {
        scene->SendLeaveChatRoom("Guild-" + std::to_string(formerGuildIdx));
    }
    // The notice belongs to the window; one that closed before the answer opens nothing.
    if (hud != nullptr && isVisible()) {
        // Dividing by 60.0 keeps fractions: a setting of 90 gives 1.5. The guild's name can still
        // be read here, since the reset touches just index, grade and join time.
        const double minutes = GameManager::GetSettingValue(E_SETTING::GUILD_LEAVE_TIME) / 60.0;
        const std::string message = ZubUtils::format(Language::Lang(messageKey).c_str(), guild.getName(), minutes);
        GuildPopup* notice = GuildPopup::createWithBasicPopup(GuildPopup::BASIC_ONE, message,
                                                              Language::Lang("common_1733"), {},
                                                              Language::Lang("common_1507"), {});
        if (notice != nullptr) hud->addPopup(notice, true);
    }
    // Comes after the reset, so the locks are checked against a player whose guild index is
    // already 0.
    if (hud != nullptr) hud->checkContentLocks();
    // Sent even when the window is hidden or there is no HUD.
    sendGuild();
}
