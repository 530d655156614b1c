/*
 * Limits and pays the mailbox's advert watches out of three per-player counters and two data
 * tables. A watch first works out the timer as of now, refuses on the daily limit before the cool
 * time, then writes the counters, posts the reward and stores the recomputed timer. The counters
 * decide; the stored timer is a result of them.
 */
#include "mail_advert.h"

#include <algorithm>
#include <string>

namespace {

// The watch count holds just for the day stored beside it: on another day it reads as zero, so
// nothing has to reset it at midnight.
constexpr const char* kMailAdvertDay = "mail_advert_day";
constexpr const char* kMailAdvertWatches = "mail_advert_watches";
constexpr const char* kMailAdvertLast = "mail_advert_last";
// The advert shop row whose first reward the post carries, in the amount of its own setting.
constexpr std::int64_t kMailAdvertShopRow = 5008;
constexpr std::int64_t kNeverWatched = -1;

}  // namespace

std::int32_t MailAdvert::dailyLimit() const {
    return static_cast<std::int32_t>(settings_.setting("ads_giftbox_daily_limit", 0));
}

std::int32_t MailAdvert::coolTime() const {
    return static_cast<std::int32_t>(settings_.setting("ads_giftbox_cooltime", 0));
}

// Kind and index come from the shop row, the amount from the setting; a missing row or a value of
// zero or less gives no reward.
std::vector<TownStore::Reward> MailAdvert::reward() const {
    const rapidjson::Value* row = shop_.first("idx", kMailAdvertShopRow);
    if (row == nullptr) return {};
    const TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(*row, "reward_type1")),
                                   static_cast<std::int32_t>(TableRows::integer(*row, "reward_idx1")),
                                   static_cast<std::int32_t>(settings_.setting("ads_giftbox_item_count", 0))};
    if (reward.type <= 0 || reward.count <= 0) return {};
    return {reward};
}

ProgressStore::Timer MailAdvert::timer(std::uint32_t user) {
    CounterStore counters(players_);
    const std::int64_t now = clock_();
    const std::int64_t today = server_clock::dayOf(now);
    ProgressStore::Timer timer{kTimer, 0, 0, static_cast<std::int32_t>(server_clock::secondsToNextDay(now))};
    if (counters.value(user, kMailAdvertDay, 0, kNeverWatched) == today) timer.useCount = counters.number(user, kMailAdvertWatches, 0);
    // With a cool time of 300 and a last watch 100 seconds ago, 200 remain; from 300 seconds on it
    // is 0.
    const std::int64_t last = counters.value(user, kMailAdvertLast, 0, kNeverWatched);
    // A clock set back leaves no cool time longer than the setting.
    if (last != kNeverWatched && now >= last)
        timer.coolTime = static_cast<std::int32_t>(std::max<std::int64_t>(0, coolTime() - (now - last)));
    return timer;
}

MailAdvert::Outcome MailAdvert::watch(std::uint32_t user, ProgressStore::Timer& now) {
    now = timer(user);
    if (now.useCount >= dailyLimit()) return Outcome::UsedUp;
    if (now.coolTime > 0) return Outcome::Cooling;
    CounterStore counters(players_);
    const std::int64_t at = clock_();
    // The day is written with the count because useCount is already 0 on a new day, so its first
    // watch stores 1.
    counters.set(user, kMailAdvertDay, 0, server_clock::dayOf(at));
    counters.set(user, kMailAdvertWatches, 0, now.useCount + 1);
    counters.set(user, kMailAdvertLast, 0, at);
    const std::vector<TownStore::Reward> rewards = reward();
    if (!rewards.empty()) {
        const rapidjson::Value* row = shop_.first("idx", kMailAdvertShopRow);
        const auto name = row != nullptr ? row->FindMember("name") : rapidjson::Value::ConstMemberIterator();
        const std::string title = row != nullptr && name != row->MemberEnd() && name->value.IsString() ? name->value.GetString() : "";
        TownStore(players_).addPost(user, title, rewards);
    }
    // Computed again so that the caller and the stored timer see the new count and the cool time
    // just begun.
    now = timer(user);
    ProgressStore(players_).setTimer(user, now);
    return Outcome::Granted;
}
