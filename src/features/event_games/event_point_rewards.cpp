/*
 * Holds the rules of two point-track events behind one interface, so a screen can work with either
 * through a PointRewardEvent reference. A claim is split into sendClaim, readClaim, which parses
 * the raw reply, and applyClaim, which takes the parsed Claim; the base class builds its row
 * lookups on the virtual getters. The rules have no fields: rows come from the game tables, totals
 * and received rows from UserInfo, read again on each call. The mirror map keys its data by level,
 * while the Halloween rules ignore that argument.
 */
#include "features/event_games/event_point_rewards.h"

#include <algorithm>
#include <flatbuffers/flatbuffers.h>

#include "data/event_battles/e_mirror_level.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "net/messages/frame/reward_summary.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kPointRulesMirrorEvent = 59;
constexpr int kPointRulesHalloweenEvent = 57;
constexpr int kPointRulesCostumeReward = 7;

// Serves both record types because they share getter names. The getters count slots from 1 and the
// arrays from 0, so slot 1 lands in element 0 and slot 3 in element 2.
template <class Record>
PointRewardEvent::Row rowFromPointRules(const Record& record) {
    PointRewardEvent::Row row;
    row.idx = record.getIdx();
    row.point = record.getPoint();
    for (int n = 1; n <= PointRewardEvent::kSlots; ++n) {
        const auto at = static_cast<std::size_t>(n - 1);
        row.types[at] = record.getRewardType(n);
        row.indices[at] = record.getRewardIdx(n);
        row.counts[at] = static_cast<int>(record.getRewardCount(n));
    }
    return row;
}

// FlatBuffers gives a null vector when the field is absent from the message, so that case becomes
// an empty list instead of being walked.
std::vector<StructReward> rewardsOfPointRules(const flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>* list) {
    std::vector<StructReward> rewards;
    if (list == nullptr) return rewards;
    for (const proto::proto_totalResourceInfo* entry : *list) rewards.push_back(GameManager::GetRewardData(entry));
    return rewards;
}

std::string codeTextPointRules(int code) { return ZubUtils::format(Language::Lang("common_1004").c_str(), code); }

class MirrorMapPointRewards : public PointRewardEvent {
public:
    int eventType() const override { return kPointRulesMirrorEvent; }
    const char* popupName() const override { return "MirrorMapRewardPopup"; }
    const char* pointIcon() const override { return "res/ui/event/mirrormap_check.png"; }
    std::vector<Row> rowsOf(int level) const override {
        std::vector<Row> rows;
        for (const InfoMirrorMapReward* record :
             GameManager::getInstance().eventBattles().GetInfoMirrorMapReward(static_cast<MIRROR_LEVEL>(level)).records())
            rows.push_back(rowFromPointRules(*record));
        return rows;
    }
    int totalOf(int level) const override { return UserInfo::getInstance().getMirrorMapTotalPoint(level); }
    std::vector<int> receivedOf(int level) const override { return UserInfo::getInstance().getMirrorMapRewards(level); }
    void sendClaim(int level, int idx, ReplyCallback reply, std::function<void()> failed) const override {
        PacketManager::EventDungeons::rewardMirrorEvent(level, idx, std::move(reply), failed);
    }
    Claim readClaim(const char* reply) const override {
        Claim claim;
        if (reply == nullptr) return claim;
        // The message verified the reply before handing it on.
        const auto* answer = flatbuffers::GetRoot<proto::proto_rewardMirrorEventReply>(reply);
        claim.result = answer->result();
        claim.rewards = rewardsOfPointRules(answer->rewards());
        return claim;
    }
    // The rewards go to the mailbox: only the received row is kept here.
    void applyClaim(int level, int idx, const Claim&) const override {
        UserInfo& user = UserInfo::getInstance();
        // Extends a copy and stores the whole list back, which keeps the level's earlier rows: {1,
        // 2} and a claim of 3 become {1, 2, 3}. It appends without looking for idx first, so call
        // it once per successful claim.
        std::vector<int> received = user.getMirrorMapRewards(level);
        received.push_back(idx);
        user.setMirrorMapRewards(level, std::move(received));
    }
    // Result codes are numbered per event: common_691 answers 102 here but 14 in the Halloween
    // rules, and 13 has a different text in each, so the two switches can't be merged.
    std::string errorText(int result) const override {
        switch (result) {
            case 13:
                return Language::Lang("common_1154");
            case 102:
                return Language::Lang("common_691");
            case 106:
                return Language::Lang("common_1135");
            default:
                return codeTextPointRules(result);
        }
    }
    std::string cellToastTitle(const Claim&) const override { return Language::Lang("common_755"); }
};

class HalloweenDungeonPointRewards : public PointRewardEvent {
public:
    int eventType() const override { return kPointRulesHalloweenEvent; }
    const char* popupName() const override { return "HalloweenDungeonRewardPopup"; }
    const char* pointIcon() const override { return "res/icon/goods/reward_medal.png"; }
    std::vector<Row> rowsOf(int) const override {
        std::vector<Row> rows;
        for (const InfoHalloweenDungeonReward* record : GameManager::getInstance().eventBattles().GetInfoHalloweenDungeonReward())
            rows.push_back(rowFromPointRules(*record));
        return rows;
    }
    int totalOf(int) const override { return UserInfo::getInstance().getHalloweenDungeonTotalPoint(); }
    std::vector<int> receivedOf(int) const override { return UserInfo::getInstance().getHalloweenDungeonRewards(); }
    void sendClaim(int, int idx, ReplyCallback reply, std::function<void()> failed) const override {
        PacketManager::EventDungeons::rewardHalloweenDungeon(idx, std::move(reply), failed);
    }
    Claim readClaim(const char* reply) const override {
        Claim claim;
        if (reply == nullptr) return claim;
        const auto* answer = flatbuffers::GetRoot<proto::proto_rewardHalloweenDungeonEventReply>(reply);
        claim.result = answer->result();
        claim.rewards = rewardsOfPointRules(answer->rewards());
        // A non-null reply sets received even when it carries no list; it then holds an empty
        // vector. Only a null reply leaves it unset.
        std::vector<int> received;
        if (const auto* list = answer->reward_idx_list()) received.assign(list->begin(), list->end());
        claim.received = std::move(received);
        return claim;
    }
    // The reply's list replaces the stored one whole, so the claimed idx isn't needed: stored {1,
    // 2} and a reply of {1, 2, 4} leave {1, 2, 4}. An unset list clears the stored rows. The list
    // is written before the scene is looked up, so it is kept even when there is no scene to take
    // the rewards.
    void applyClaim(int, int, const Claim& claim) const override {
        UserInfo::getInstance().getHalloweenDungeonRewards() = claim.received.value_or(std::vector<int>{});
        GameScene* scene = GameScene::getInstance();
        if (scene == nullptr) return;
        for (const StructReward& reward : claim.rewards) scene->addReward(reward, false);
    }
    std::string errorText(int result) const override {
        switch (result) {
            case 13:
                return Language::Lang("common_1161");
            case 14:
                return Language::Lang("common_691");
            case 106:
                return Language::Lang("common_1135");
            default:
                return codeTextPointRules(result);
        }
    }
    std::string cellToastTitle(const Claim& claim) const override {
        const bool costume = std::any_of(claim.rewards.begin(), claim.rewards.end(),
                                         [](const StructReward& reward) { return reward.type == kPointRulesCostumeReward; });
        return Language::Lang(costume ? "common_1815" : "common_1989");
    }
    bool listsInToast(const StructReward& reward) const override { return !RewardSummary::isHiddenPassPoint(reward); }
};

}  // namespace

// Returns a copy, since the vector from rowsOf is gone once the loop ends. If an idx repeats, the
// first row wins.
std::optional<PointRewardEvent::Row> PointRewardEvent::rowOf(int level, int idx) const {
    for (const Row& row : rowsOf(level)) {
        if (row.idx == idx) return row;
    }
    return std::nullopt;
}

bool PointRewardEvent::isReceived(int level, int idx) const {
    // Kept in a local because receivedOf returns by value: calling it twice inside std::find would
    // pair iterators of two different vectors.
    const std::vector<int> received = receivedOf(level);
    return std::find(received.begin(), received.end(), idx) != received.end();
}

// Goes in table order and doesn't need the points sorted. With a total of 50, rows 1, 2 and 3 at
// 10, 30 and 60 points and row 1 received, it returns 2. A total of 0 ends the search at once,
// even for a row that asks for 0 points.
int PointRewardEvent::firstClaimable(int level) const {
    const int total = totalOf(level);
    if (total == 0) return 0;
    const std::vector<int> received = receivedOf(level);
    for (const Row& row : rowsOf(level)) {
        if (row.point > total) continue;
        if (std::find(received.begin(), received.end(), row.idx) != received.end()) continue;
        return row.idx;
    }
    return 0;
}

// Built on the first call and kept until the program ends, so a popup can hold the reference for
// its whole life.
const PointRewardEvent& mirrorMapPointRewards() {
    static const MirrorMapPointRewards rules;
    return rules;
}

const PointRewardEvent& halloweenDungeonPointRewards() {
    static const HalloweenDungeonPointRewards rules;
    return rules;
}
