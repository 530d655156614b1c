/*
 * Reads, counts up and finishes the main quest, and runs what follows a finish. The quest index
 * and count in UserInfo are the shared state: readMainQuest and a successful finish overwrite both
 * from the reply, while updateMainQuest leaves them alone. A finish passes from finishMainQuest to
 * applyFinish, which stores the next quest, hands out the rewards, and shows the new quest's
 * story, if it has one, before the reward toast. The caller resumes only after that toast. A
 * pending flag in the PacketManager keeps a second finish from being sent meanwhile.
 */
#include "net/messages/packet_manager_main_quest.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "main_quest_generated.h"
#include "net/messages/frame/reply_rewards.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_event_rewards.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using MainQuestFinishReply = VerifiedReply<proto::proto_finishMainQuestReply>;

// The finish is refused while the quest's count has not reached its target.
constexpr std::int32_t kNotReached = 8;
// Keys into the content lock table. The quest that opens the content comes from the table, through
// unlockOf, and is not fixed here.
constexpr int kPubContentLock = 69;
constexpr int kHeroEvolutionContentLock = 27;
constexpr int kHeroEvolutionEvent = 45;
constexpr int kPassMissionOfMainQuest = 1006;
constexpr int kStoryOfQuestStart = 0;

constexpr Message<NoBody, proto::proto_readMainQuestReply> kReadMainQuest{
    .name = "readMainQuest", .path = "v0/user/mainQuest", .method = HttpMethod::Get};
constexpr Message<proto::proto_updateMainQuest, proto::proto_unreadReply> kUpdateMainQuest{
    .name = "updateMainQuest", .path = "v0/user/mainQuest/count", .method = HttpMethod::Put};
constexpr Message<proto::proto_finishMainQuest, proto::proto_finishMainQuestReply> kFinishMainQuest{
    .name = "finishMainQuest", .path = "v0/user/mainQuest/finishUserMainQuest", .result = ResultKind::OneByte};

// Gives the lock's unlock index, or -1 when the table has no such lock. Callers must test for a
// negative before comparing it with a quest.
int unlockOf(int contentLock) {
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(contentLock);
    if (lock == nullptr) {
        platform::Log::info(ZubUtils::format("finishMainQuest: no content lock %d", contentLock));
        return -1;
    }
    return lock->getUnlock_idx();
}

// Analytics and notices some new quests bring.
void announceNewQuest(int finished, int next) {
    // The finished quest is padded to three digits: quest 7 is logged as "0-007".
    ZubAnalyticsManager::LogEvent("m_quest", ZubUtils::format("%d-%03d", 0, finished).c_str(), 1, false);
    // These checks look at the quest that begins, not at the one just finished.
    if (next == 86) ZubAnalyticsManager::LogEvent("m_main_chapter_13", {""}, {""}, false);
    if (next == 158) PacketManager::Timers::sendSystemNoti(2);
    if (next == 98) PacketManager::Timers::sendSystemNoti(1);
}

// What the new quest unlocks: the pub's upgrade and the hero evolution event.
void startUnlocks(int next) {
    const int pub = unlockOf(kPubContentLock);
    if (pub >= 0 && next == pub) ZubAnalyticsManager::LogEvent("m_upgrade_pub", "level", 1, false);
    const int evolution = unlockOf(kHeroEvolutionContentLock);
    // The two unlocks are compared differently. With an unlock index of 30, the pub event is
    // logged when quest 30 begins, but the evolution step runs when quest 31 begins, that is, once
    // 30 is finished.
    if (evolution >= 0 && PacketManager::MainQuest::questBefore(next) == evolution) {
        PacketManager::Event::sendEventList([](const char*) {
            // Asked only in the callback, so that the answer rests on the event list just read.
            if (UserInfo::getInstance().isEvent(kHeroEvolutionEvent))
                PacketManager::EventRewards::readEventUserHeroEvolution({});
        });
    }
}

// The season pass opens once the story has reached its quest and no pass is known yet.
void readPassWhenReached(int finished) {
    // With a setting of 20, finishing quest 19 stops here and finishing quest 20 goes on.
    if (GameManager::GetSettingValue(E_SETTING::JUMPINGPASS_QUESTIDX) > static_cast<float>(finished)) return;
    if (UserInfo::getInstance().getPassIdx() != 0) return;
    PacketManager::Pass::readPassInfo([](const char*) {
        const MessageScreens& screens = PacketManager::screens();
        MessageScreens::call(screens.checkEventButton);
        const UserInfo& user = UserInfo::getInstance();
        // Checked again because the read may have brought no pass; the event button is refreshed
        // in either case, but the popup needs a pass.
        if (user.getPassIdx() != 0) MessageScreens::call(screens.openPassPopup, static_cast<int>(user.getPassType()));
    });
}

// The finished quest's reward slots from the table, tapped away before the caller resumes.
void showFinishToast(int finished, const std::function<void()>& resume) {
    // Parallel lists: the same position in all three describes one reward. For a quest missing
    // from the table they stay empty, and the toast is still requested so that the caller gets to
    // resume.
    std::vector<int> kinds;
    std::vector<int> indexes;
    std::vector<int> counts;
    bool chapter = false;
    if (const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(finished)) {
        for (int slot = 1; slot <= InfoMainQuest::kRewards; ++slot) {
            kinds.push_back(quest->getRewardType(slot));
            indexes.push_back(quest->getRewardIdx(slot));
            counts.push_back(quest->getRewardCount(slot));
        }
        chapter = PacketManager::MainQuest::isLastOfChapter(finished);
    } else {
        platform::Log::info(ZubUtils::format("finishMainQuest: no main quest %d for the reward toast", finished));
    }
    const MessageScreens& screens = PacketManager::screens();
    // Without a toast to tap away nothing else would call resume, so it is called here.
    if (!screens.touchRewardToast) {
        resume();
        return;
    }
    screens.touchRewardToast(Language::Lang("common_1989"), kinds, indexes, counts, chapter, resume);
}

void applyFinish(const MainQuestFinishReply& reply, const std::function<void()>& resume) {
    UserInfo& user = UserInfo::getInstance();
    const MessageScreens& screens = PacketManager::screens();
    // Must be read before mainQuestIdx is overwritten below; the analytics, the pass mission and
    // the pass check all need the finished quest.
    const int finished = user.mainQuestIdx;
    const int next = reply->quest_index();
    announceNewQuest(finished, next);
    MessageScreens::call(screens.addUserPassQuestCount, kPassMissionOfMainQuest, finished);
    // Stored before showMainQuestProgress is called, which is given no values of its own.
    user.mainQuestIdx = next;
    user.mainQuestCount = reply->count();
    startUnlocks(next);
    MessageScreens::call(screens.showMainQuestProgress);
    if (const auto* rewards = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* reward : *rewards)
            MessageScreens::call(screens.addReward, GameManager::GetRewardData(reward), false);
    }
    readPassWhenReached(finished);

    // The story belongs to the quest that begins, while the toast shows the rewards of the one
    // before it.
    const bool hasStory = !GameManager::getInstance().story().GetMainEvent(next, kStoryOfQuestStart).empty();
    // The quest before the one held when the toast is built, which may be after the story.
    auto toast = [resume] {
        // With quest 50 held, the toast shows the rewards of quest 49.
        showFinishToast(PacketManager::MainQuest::questBefore(UserInfo::getInstance().mainQuestIdx), resume);
    };
    if (hasStory) {
        MessageScreens::call(screens.hideLoading);
        // True means the story layer has taken over the toast and will run it later. If there is
        // no layer, or it declines, the toast is run below, so the caller's resume is not lost.
        if (screens.showStoryLayer && screens.showStoryLayer(kStoryOfQuestStart, toast)) return;
        platform::Log::info("finishMainQuest: no story layer, the reward toast follows at once");
    }
    toast();
}

}  // namespace

int PacketManager::MainQuest::questBefore(int quest) {
    // Subtracting from the smallest int would overflow, which is undefined for signed values, so
    // that value is returned unchanged.
    return quest == std::numeric_limits<int>::min() ? quest : quest - 1;
}

// Compares the quest's number within its chapter with how many quests the chapter has: in a
// chapter of 12, number 12 is the last and 11 is not. This relies on the numbers running from 1
// without gaps. An unknown quest gives false.
bool PacketManager::MainQuest::isLastOfChapter(int questIdx) {
    const StoryTables& story = GameManager::getInstance().story();
    const InfoMainQuest* quest = story.GetMainQuest(questIdx);
    if (quest == nullptr) return false;
    const auto& all = story.GetMainQuest().records();
    const auto inChapter = std::count_if(all.begin(), all.end(), [quest](const InfoMainQuest* other) {
        return other->getChapterIdx() == quest->getChapterIdx();
    });
    return quest->getChapterNum() == inChapter;
}

void PacketManager::MainQuest::readMainQuest(ReplyCallback callback) {
    sendForUser(kReadMainQuest,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readMainQuestReply>& reply) {
                    UserInfo& user = UserInfo::getInstance();
                    user.mainQuestIdx = reply->quest_index();
                    user.mainQuestCount = reply->count();
                    platform::Log::info(ZubUtils::format("readMainQuest: main quest %d, count %d", user.mainQuestIdx,
                                                         user.mainQuestCount));
                    MessageScreens::call(screens().showMainQuestProgress);
                    if (callback) callback(reply.body());
                });
}

void PacketManager::MainQuest::updateMainQuest(unsigned int increment, ReplyCallback callback) {
    send(
        kUpdateMainQuest,
        [increment](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Only the increment is sent, without saying which quest it counts for.
            return proto::Createproto_updateMainQuest(fbb, header, increment);
        },
        passThrough<proto::proto_unreadReply>(std::move(callback)));
}

void PacketManager::MainQuest::finishMainQuest(ReplyCallback callback) {
    PacketManager& manager = *getInstance();
    // A call made while a finish is pending returns without running its callback, so a caller must
    // not count on being called back.
    if (manager.isMainQuestFinishPending()) return;
    manager.setMainQuestFinishPending(true);
    MessageScreens::call(screens().endedMainQuestAuto);
    send(
        kFinishMainQuest,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The body names no quest; the reply supplies the one that comes next.
            return proto::Createproto_finishMainQuest(fbb, header);
        },
        [callback = std::move(callback)](const MainQuestFinishReply& reply) {
            // Cleared first: without it no later finish could be sent.
            getInstance()->setMainQuestFinishPending(false);
            // With no scene shown the reply goes no further: the quest held stays as it was and
            // the callback does not run.
            if (!sceneShown()) return;
            const MessageScreens& screens = PacketManager::screens();
            // Tested before the general failure check, which would otherwise end this case without
            // the alert and the callback.
            if (reply.result() == kNotReached) {
                MessageScreens::call(screens.alert, Language::Lang("common_1017"), Language::Lang("common_650"));
                if (callback) callback(reply.body());
                return;
            }
            if (!reply.succeeded()) {
                // Silent, but the caller hides its loading popup only in the callback, which a
                // failure never reaches: hide it here so that play goes on.
                MessageScreens::call(screens.hideLoading);
                return;
            }
            // The callback and reply are wrapped into a function for later, because the story and
            // the toast can outlast this handler.
            applyFinish(reply, ReplyRewards::later(callback, reply.body(), reply.size()));
        },
        [] {
            // Cleared on this path as well, or the check at the top of finishMainQuest would turn
            // away every later finish.
            getInstance()->setMainQuestFinishPending(false);
            // Lost or unreadable: no callback follows, so the caller's loading popup comes down here.
            MessageScreens::call(screens().hideLoading);
        });
}
