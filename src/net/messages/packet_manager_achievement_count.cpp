#include <cstdint>

#include "daily_quest_generated.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/reply_rewards.h"
#include "net/messages/packet_manager_quests.h"
#include "platform/core/log.h"
#include "quest_generated.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_updateUserAchievement_count, proto::proto_finishUserQuestStepsReply>
    kUpdateAchievementCount{.name = "updateUserAchievementCount",
                            .path = "v2/user/achievement/updateUserAchievementCount",
                            .result = ResultKind::OneByte};

}  // namespace

void PacketManager::Quests::updateUserAchievementCount(unsigned int achievementIndex, unsigned int count,
                                                       ReplyCallback callback) {
    updateUserAchievementCount(achievementIndex, count, std::move(callback), {});
}

void PacketManager::Quests::updateUserAchievementCount(unsigned int achievementIndex, unsigned int count,
                                                       ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kUpdateAchievementCount,
        [achievementIndex, count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserAchievement_count(fbb, header, achievementIndex, count);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_finishUserQuestStepsReply>& reply) {
            if (reply.succeeded()) {
                const QuestTables& quests = GameManager::getInstance().quests();
                if (const auto* progress = reply->quests()) {
                    for (const proto::proto_finishedQuestProgress* entry : *progress) {
                        const int index =
                            clampedNumber<int>(entry->index(), {"updateUserAchievementCount", "index"});
                        InfoAchievement* achievement = quests.GetAchievement(index);
                        if (achievement == nullptr) {
                            platform::Log::info(ZubUtils::format("%s: no achievement %d in the tables",
                                                                 kUpdateAchievementCount.name, index));
                            continue;
                        }
                        achievement->setLevel(
                            clampedNumber<int>(entry->step(), {"updateUserAchievementCount", "step"}));
                        achievement->setCount(clampedNumber<std::int64_t>(
                            entry->count(), {"updateUserAchievementCount", "count"}));
                    }
                }
                ReplyRewards::apply(reply->rewards());
            }
            if (callback) callback(reply.body());
        },
        failed);
}
