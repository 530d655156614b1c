/*
 * Reports a count for one achievement and brings the local records into line with the server's
 * answer. Nothing local changes when the request is sent; the handler writes progress and rewards
 * only after a successful reply. The callback runs last, so it sees the updated records, and it
 * also runs for a refused result.
 */
#include <cstdint>

#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/reply_rewards.h"
#include "net/messages/packet_manager_quests.h"
#include "platform/core/log.h"
#include "quest_generated.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_updateUserAchievement_count, proto::proto_updateUserAchievementCountReply>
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
        [callback = std::move(callback)](const VerifiedReply<proto::proto_updateUserAchievementCountReply>& reply) {
            if (reply.succeeded()) {
                const QuestTables& quests = GameManager::getInstance().quests();
                if (const auto* progress = reply->achievements()) {
                    for (const proto::proto_achievementCountProgress* entry : *progress) {
                        // The reply may list several achievements, not just the one that was
                        // reported. An index missing from the tables is logged and skipped, and
                        // the rows after it are still applied.
                        InfoAchievement* achievement = quests.GetAchievement(entry->index());
                        if (achievement == nullptr) {
                            platform::Log::info(ZubUtils::format("%s: no achievement %d in the tables",
                                                                 kUpdateAchievementCount.name, entry->index()));
                            continue;
                        }
                        // Level and count are overwritten, not added to: a record at count 3 that
                        // receives count 5 ends at 5, not 8. Applying the same reply twice
                        // therefore leaves the same progress.
                        achievement->setLevel(entry->step());
                        achievement->setCount(entry->count());
                    }
                }
                ReplyRewards::apply(reply->rewards());
            }
            // Outside the success branch on purpose: the caller learns of a refusal by reading the
            // result in the body.
            if (callback) callback(reply.body());
        },
        failed);
}
