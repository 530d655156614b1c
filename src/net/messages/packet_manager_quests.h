#pragma once
#include <functional>
#include <vector>

#include "net/messages/packet_manager.h"

// The daily, weekly and monthly quest and achievement messages: the reads fill each record's step
// and count, the finishes claim finished steps with their rewards, and updateDailyQuest reports an
// event a daily quest counts.
class PacketManager::Quests {
public:
    Quests() = delete;

    static void readDailyQuest(ReplyCallback callback);
    static void readWeeklyQuest(ReplyCallback callback);
    static void readMonthlyQuest(ReplyCallback callback);
    static void readAchievementQuest(ReplyCallback callback);
    // The same reads with `failed` run instead when the request is given up or its reply refused.
    static void readDailyQuest(ReplyCallback callback, const std::function<void()>& failed);
    static void readWeeklyQuest(ReplyCallback callback, const std::function<void()>& failed);
    static void readMonthlyQuest(ReplyCallback callback, const std::function<void()>& failed);

    // With more than one quest the rewards go to the HUD's reward popup, else to the reward toast.
    static void finishDailyQuest(std::vector<unsigned int> ids, ReplyCallback callback);
    // singleClaim is false when the player claims everything at once.
    static void finishWeeklyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback);
    // Always shows the reward toast.
    static void finishMonthlyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback);
    static void finishAchievementQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback);
    // The same claims with `failed` run instead when the request is given up or its reply refused.
    static void finishDailyQuest(std::vector<unsigned int> ids, ReplyCallback callback,
                                 const std::function<void()>& failed);
    static void finishWeeklyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback,
                                  const std::function<void()>& failed);
    static void finishMonthlyQuest(std::vector<unsigned int> ids, bool singleClaim, ReplyCallback callback,
                                   const std::function<void()>& failed);

    // questType is the E_DailyQuestType of the event, also the index of the quest that counts it.
    static void updateDailyQuest(int questType, ReplyCallback callback);

    // --- An achievement's count raised from outside the game (the community prompt's visit) ---
    // A result of 0 sets each listed achievement's step and count and applies the rewards
    // without showing them; the reply, a proto_finishUserQuestStepsReply, goes on either way.
    static void updateUserAchievementCount(unsigned int achievementIndex, unsigned int count,
                                           ReplyCallback callback);
    // The same, with `failed` run instead when the request was given up or its reply refused.
    static void updateUserAchievementCount(unsigned int achievementIndex, unsigned int count,
                                           ReplyCallback callback, const std::function<void()>& failed);
};
