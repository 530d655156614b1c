/*
 * Reads the state of three summons and carries the summons out, with one shared path for reading
 * and one for summoning. Reads go through readSummon, which stores the index and discounts through
 * the UserInfo setters it is given and, for the pick-up, the hero rates. Summons go through
 * summonHandler, which empties UserInfo::summonResults, checks the result and lets applySummon
 * store the gems and list the rewards. In both paths the caller's callback runs last; after a
 * summon it also runs when the result check fails.
 */
#include "net/messages/packet_manager_summons.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "net/messages/packet_manager_timers.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using InfoReply = proto::proto_summonInfoReply;

constexpr ResultText kSummonFailures[] = {{2, "common_611"}};
// The summon tutorial, and the tutorial its first pick-up summon completes.
constexpr int kSummonTutorial = 1002;
constexpr int kSummonTutorialDone = 66;
// The goods index under which applySummon stores the reply's gem balance.
constexpr int kSummonGems = 2;

constexpr Message<NoBody, InfoReply> kReadPickup{.name = "readPickupGacha",
                                                  .path = "v0/user/item/readSelectSummonHeroInfo",
                                                  .method = HttpMethod::Get,
                                                  .needsScene = true,
                                                  .cover = true};
constexpr Message<NoBody, InfoReply> kReadZuvuvor{.name = "readZuvuvorGacha",
                                                   .path = "v0/user/pet/readSummonMonsterInfo",
                                                   .method = HttpMethod::Get,
                                                   .needsScene = true,
                                                   .cover = true};
constexpr Message<NoBody, InfoReply> kReadDataChip{.name = "readDataChipGacha",
                                                    .path = "v0/user/item/readSummonUserEquipmentDataChip",
                                                    .method = HttpMethod::Get,
                                                    .needsScene = true,
                                                    .cover = true};
constexpr Message<proto::proto_selectSummonHero, proto::proto_summonReply> kSummonPickup{
    .name = "summonPickupGacha",
    .path = "v1/user/item/selectSummonHero",
    .result = ResultKind::Int32,
    .needsScene = true,
    .cover = true,
    .failures = kSummonFailures};
constexpr Message<proto::proto_summonMonster, proto::proto_summonReply> kSummonZuvuvor{
    .name = "summonZuvuvorGacha",
    .path = "v1/user/pet/summonMonster",
    .result = ResultKind::Int32,
    .needsScene = true,
    .cover = true,
    .failures = kSummonFailures};
constexpr Message<proto::proto_summonUserEquipmentDataChip, proto::proto_dataChipSummonReply> kSummonDataChip{
    .name = "summonDataChip",
    .path = "v1/user/item/summonUserEquipmentDataChip",
    .result = ResultKind::Int32,
    .needsScene = true,
    .cover = true,
    .failures = kSummonFailures};

// The index and discounts of one summon, by its setters.
struct SummonState {
    // Setters as member pointers let one reply handler serve all three summons. They share one
    // signature, so a swapped pair still compiles: callers must keep the order index, discount 1,
    // discount 10.
    void (UserInfo::*setIndex)(std::int32_t);
    void (UserInfo::*setDiscount1)(std::int32_t);
    void (UserInfo::*setDiscount10)(std::int32_t);
};

// Every hero starts from 0: a temp value left by another screen must not become a rate.
void storePickupRates(const flatbuffers::Vector<const proto::proto_pickupRate*>* rates) {
    // The temp value holds the raw weight first and the percentage later. Weights 1 and 3 add up
    // to 4, which gives rates of 25 and 75; with 75 as the highest, the second values become 33.3
    // and 100.
    UserInfo& user = UserInfo::getInstance();
    const std::vector<InfoUnit*>& heroes = user.getCharacter();
    for (InfoUnit* hero : heroes) hero->setTempValue(0.0f);
    std::int64_t sum = 0;
    if (rates != nullptr) {
        for (const proto::proto_pickupRate* rate : *rates) {
            InfoUnit* hero =
                user.getCharacter(clampedNumber<int>(rate->hero_index(), {"storePickupRates", "hero_index"}));
            // An unknown hero's weight stays out of the sum as well, so it does not lower the
            // other rates. With known weights 1 and 3 and an unknown 4, the rates are 25 and 75,
            // not 12.5 and 37.5.
            if (hero == nullptr) continue;
            hero->setTempValue(clampedNumber<float>(rate->weight(), {"storePickupRates", "weight"}));
            sum += rate->weight();
        }
    }
    float highest = 0.0f;
    for (InfoUnit* hero : heroes) {
        // A missing list, an empty one or weights that are all zero leave the sum below 1; the
        // rate is then 0 instead of a division by zero.
        const float rate = sum < 1 ? 0.0f
                                   : hero->getTempValue() /
                                         clampedNumber<float>(sum, {"storePickupRates", "weight"}) * 100.0f;
        hero->setTempValue(rate);
        highest = std::max(highest, rate);
    }
    // Needs a loop of its own, because the highest rate is known only after the loop above has
    // seen all heroes. With no rate above 0 the second value is 0 too.
    for (InfoUnit* hero : heroes)
        hero->setTempValue2(highest > 0.0f ? hero->getTempValue() / highest * 100.0f : 0.0f);
}

void readSummon(const Message<NoBody, InfoReply>& message, SummonState state, bool withRates,
                PacketManager::ReplyCallback callback, const std::function<void()>& failed) {
    PacketManager::sendForUser(
        message,
        [state, withRates, callback = std::move(callback)](const VerifiedReply<InfoReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            (user.*state.setIndex)(reply->summon_index());
            (user.*state.setDiscount1)(reply->discount_1());
            (user.*state.setDiscount10)(reply->discount_10());
            // Without withRates the heroes' temp values stay untouched, whatever the reply holds.
            if (withRates) storePickupRates(reply->rates());
            // Runs after the state is stored, so the callback can read it from UserInfo.
            if (callback) callback(reply.body());
        },
        failed);
}

// Five ints in a row: the compiler cannot catch a swapped pair, so callers must keep the order
// type, index, count, grade, box.
StructReward summonReward(int type, int index, int count, int grade, int box) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    reward.grade = grade;
    reward.boxKind = box;
    return reward;
}

// Gems first, then each result in draw order: listed for the summon screens and added to the
// player state.
template <class Reply, class RewardOf>
void applySummon(const Reply& reply, RewardOf rewardOf) {
    UserInfo::getInstance().setGoods(kSummonGems, reply.gems());
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.drawTopInfo);
    const auto* results = reply.results();
    // A reply without a result list has still updated the gem balance and the top bar by this
    // point.
    if (results == nullptr) return;
    for (const auto* result : *results) {
        // rewardOf hides the difference between the two reply types, whose entries have different
        // fields. An empty optional drops that entry, and the rest of the list goes on.
        const std::optional<StructReward> reward = rewardOf(*result);
        if (!reward) continue;
        UserInfo::getInstance().summonResults.push_back(*reward);
        MessageScreens::call(screens.addReward, *reward, false);
    }
}

// Takes the grade from the result itself and the type, index and count from its nested reward. A
// result without that nested table gives nullopt, which applySummon skips.
std::optional<StructReward> drawnReward(const proto::proto_summonResult& result, int box) {
    const proto::proto_resourceInfo* drawn = result.reward();
    if (drawn == nullptr) return std::nullopt;
    return summonReward(drawn->type(), drawn->index(), drawn->count(), result.grade(), box);
}

// Without the scene the handlers never run: the result list empties only for replies handled.
template <class Request, class Reply, class Apply>
auto summonHandler(const Message<Request, Reply>& message, PacketManager::ReplyCallback callback, Apply apply) {
    // The message is captured by reference and used when the reply arrives, after this function
    // has returned. It must therefore have static storage, as the constants above do; a local
    // message would dangle. The callback is moved in, so the handler owns it.
    return [&message, callback = std::move(callback), apply](const VerifiedReply<Reply>& reply) {
        // Emptied before the result check, so a refused summon shows an empty list and not the
        // rewards of the previous draw.
        UserInfo::getInstance().summonResults.clear();
        // Gems, rewards and the tutorial step are touched only when the check passes.
        if (PacketManager::checkResult(message, reply)) apply(*reply);
        if (callback) callback(reply.body());
    };
}

}  // namespace

void PacketManager::Summons::readPickupGacha(ReplyCallback callback, const std::function<void()>& failed) {
    readSummon(kReadPickup,
               {&UserInfo::setPickupGachaIndex, &UserInfo::setPickupGachaDiscount1,
                &UserInfo::setPickupGachaDiscount10},
               true, std::move(callback), failed);
}

void PacketManager::Summons::readZuvuvorGacha(ReplyCallback callback, const std::function<void()>& failed) {
    readSummon(kReadZuvuvor,
               {&UserInfo::setZuvuvorGachaIndex, &UserInfo::setZuvuvorGachaDiscount1,
                &UserInfo::setZuvuvorGachaDiscount10},
               false, std::move(callback), failed);
}

void PacketManager::Summons::readDataChipGacha(ReplyCallback callback, const std::function<void()>& failed) {
    readSummon(kReadDataChip,
               {&UserInfo::setDataChipGachaIndex, &UserInfo::setDataChipGachaDiscount1,
                &UserInfo::setDataChipGachaDiscount10},
               false, std::move(callback), failed);
}

void PacketManager::Summons::summonPickupGacha(PickupType type, std::vector<unsigned int> heroes, bool byAd,
                                               ReplyCallback callback) {
    // The hero list moves into the request lambda, which keeps it alive until the body is built.
    // The Direct helper then copies it into the message, and byAd travels as 1 or 0.
    send(
        kSummonPickup,
        [type, heroes = std::move(heroes), byAd](flatbuffers::FlatBufferBuilder& fbb,
                                                 MessageFrame::HeaderOffset header) {
            return proto::Createproto_selectSummonHeroDirect(fbb, header, type, &heroes, byAd ? 1 : 0);
        },
        summonHandler(kSummonPickup, std::move(callback), [](const proto::proto_summonReply& reply) {
            const MessageScreens& screens = PacketManager::screens();
            // The screen function may be unset, so it is tested before the call. This runs only
            // after a passed result check: a refused summon leaves the tutorial uncompleted.
            if (screens.tutorialShown && screens.tutorialShown() == kSummonTutorial) {
                UserInfo::getInstance().completedTutorials.push_back(kSummonTutorialDone);
                Timers::updateTutorialInfo({});
            }
            applySummon(reply, [](const proto::proto_summonResult& result) { return drawnReward(result, kPickupBox); });
        }));
}

void PacketManager::Summons::summonZuvuvorGacha(ZuvuvorType type, bool byAd, ReplyCallback callback) {
    send(
        kSummonZuvuvor,
        [type, byAd](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_summonMonster(fbb, header, type, byAd ? 1 : 0);
        },
        summonHandler(kSummonZuvuvor, std::move(callback), [](const proto::proto_summonReply& reply) {
            // The same reply type as the pick-up summon, so drawnReward serves both and only the
            // box number differs.
            applySummon(reply, [](const proto::proto_summonResult& result) { return drawnReward(result, kZuvuvorBox); });
        }));
}

void PacketManager::Summons::summonDataChip(DataChipType type, bool byAd, ReplyCallback callback) {
    send(
        kSummonDataChip,
        [type, byAd](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_summonUserEquipmentDataChip(fbb, header, type, byAd ? 1 : 0);
        },
        summonHandler(kSummonDataChip, std::move(callback), [](const proto::proto_dataChipSummonReply& reply) {
            applySummon(reply, [](const proto::proto_dataChipResult& result) -> std::optional<StructReward> {
                // A chip result has no nested reward: the kind is fixed and the grade is 0. The
                // optional is filled for each entry, so none is skipped; the return type is there
                // because applySummon tests it.
                return summonReward(reward_kind::kDataChip, result.chip_index(), result.count(), 0, kDataChipBox);
            });
        }));
}
