/*
 * Sends the player's pub requests and copies the replies into UserInfo. Constant messages pair a
 * reply type with a path. Messages without request fields go through sendForUser, while those with
 * fields go through send, with a lambda that builds the FlatBuffers body. The reply handlers
 * written out here store their values first and call back last, so a callback can already read the
 * new state from UserInfo. List reads replace the held list; single actions mostly leave the reply
 * to the caller's callback. The tile clear takes its stage, floor and position from UserInfo, so
 * these must be set before it is called.
 */
#include "net/messages/packet_manager_pub.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/pub_tables.h"
#include "platform/core/log.h"
#include "pub_generated.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/pub/info_pub_my_quest.h"
#include "state/pub/info_pub_today_sales.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

// Pairs result code 102 with a text key. kGetGuest carries this table in its failures field, and
// the getPubGuest handler passes that message to checkResult.
constexpr ResultText kGuestFailures[] = {{102, "common_691"}};
// The same pairing for result code 30, carried by kFinishSales and checked in finishUserPubSales.
constexpr ResultText kSalesFailures[] = {{30, "str_pirupub_64"}};

// NoBody marks a request without fields of its own, and such messages name Get explicitly.
// Messages with a request type leave the method at the default of Message. The paths mix v0 and
// v1, so the version belongs to the single message and cannot be factored out.
constexpr Message<NoBody, proto::proto_readPubReply> kReadPub{
    .name = "getTownPubInfo", .path = "v1/user/pub", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readPubExchangeHeroReply> kReadPubCards{
    .name = "getTownPubCardInfo", .path = "v1/user/pub/exchangeHero", .method = HttpMethod::Get};
constexpr Message<proto::proto_userPubExchangeHero, proto::proto_userPubExchangeHeroReply> kChangePubCard{
    .name = "changePubCard", .path = "v1/user/pub/get/exchangeHero"};
constexpr Message<NoBody, proto::proto_readPubBonusEquipmentReply> kReadBonusEquipment{
    .name = "getPubBonusEquipment", .path = "v0/user/pub/bonusEquipment", .method = HttpMethod::Get};
constexpr Message<proto::proto_registPubBonusEquipment, proto::proto_registPubBonusEquipmentReply> kRegistBonusEquipment{
    .name = "registPubBonusEquipment", .path = "v0/user/pub/registBonusEquipment"};
// A Get without fields, although its path says update: the request cannot say which equipment is
// meant.
constexpr Message<NoBody, proto::proto_updateBonusEquipmentReply> kTakeBonusEquipment{
    .name = "updateBonusEquipment", .path = "v0/user/pub/updateBonusEquipment", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_updateAdsBonusEquipmentReply> kAdvertBonusEquipment{
    .name = "updateAdsBonusEquipment", .path = "v0/user/pub/updateAdsBonusEquipment", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readPubExchangeBuffReply> kReadExchangeBuff{
    .name = "getPubExchangeBuffInfo", .path = "v1/user/pub/exchangeBuff", .method = HttpMethod::Get};
constexpr Message<proto::proto_getPubExchangeBuff, proto::proto_getPubExchangeBuffReply> kGetExchangeBuff{
    .name = "getPubExchangeBuff", .path = "v1/user/pub/get/exchangeBuff"};
constexpr Message<NoBody, proto::proto_readPubGuestListReply> kReadGuests{
    .name = "getPubGuestList", .path = "v0/user/pub/guestList", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readPubGuestQuestListReply> kReadGuestQuests{
    .name = "getPubGuestQuestList", .path = "v0/user/pub/guestquestList", .method = HttpMethod::Get};
// The handler hands this same constant to checkResult, so the result kind and the failure table
// must stay on the message that is sent.
constexpr Message<proto::proto_getUserPubGuest, proto::proto_getUserPubGuestReply> kGetGuest{
    .name = "getPubGuest", .path = "v0/user/pub/getUserPubGuest", .result = ResultKind::Int32,
    .failures = kGuestFailures};
constexpr Message<NoBody, proto::proto_readPubQuestListReply> kReadQuests{
    .name = "getPubQuestList", .path = "v0/user/pub/questList", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readPubSalesReply> kReadSales{
    .name = "getPubSales", .path = "v1/user/pub/sales", .method = HttpMethod::Get};
constexpr Message<proto::proto_finishUserPubSales, proto::proto_finishUserPubSalesReply> kFinishSales{
    .name = "finishUserPubSales", .path = "v1/user/pub/finishUserPubSales", .result = ResultKind::Int32,
    .failures = kSalesFailures};
// Each sender maps the codes itself.
constexpr Message<proto::proto_contributeUserPub, proto::proto_contributeUserPubReply> kContributePub{
    .name = "contributeUserPub", .path = "v1/user/pub/contributeUserPub", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readPubDungeonReply> kReadPubDungeon{
    .name = "getPubDungeonInfo", .path = "v0/user/pub/dungeon", .method = HttpMethod::Get};
// The one message here that sets cover.
constexpr Message<proto::proto_enterUserPubDungeon, proto::proto_enterUserPubDungeonReply> kEnterPubDungeon{
    .name = "getEnterUserPubDungeon", .path = "v0/user/pub/enterUserPubDungeon", .cover = true};
constexpr Message<proto::proto_clearUserPubDungeonTile, proto::proto_clearUserPubDungeonTileReply> kClearPubDungeonTile{
    .name = "clearUserPubDungeonTile", .path = "v0/user/pub/clearUserPubDungeonTile"};

// The list keeps the one reference.
template <class Record>
Record* appendPubRecord(platform::RefVector<Record>& list) {
    auto* record = new Record();
    list.pushBack(record);
    // Must follow pushBack. The list's own reference then keeps the record alive when the
    // creator's is dropped; released earlier, the record would be gone before the list took it.
    // The returned pointer is borrowed from the list, so callers fill it in and do not release it.
    record->release();
    return record;
}

// A guest the pub guest table knows; false when it lacks the row.
bool appendPubGuest(const proto::proto_pubGuestInfo& guest) {
    const InfoPubGuest* row = GameManager::getInstance().pub().GetInfoPubGuest(guest.npc_type(), guest.npc_index());
    // An unknown guest is logged and skipped instead of ending the read. Both callers ignore the
    // return value, so the held list can be shorter than the one in the reply.
    if (row == nullptr) {
        platform::Log::info(ZubUtils::format("pub guest %d/%d is not in the guest table", guest.npc_type(),
                                             guest.npc_index()));
        return false;
    }
    // Appended after the table check, so a guest without a row leaves no half-filled record
    // behind.
    InfoPubMyGuest* mine = appendPubRecord(UserInfo::getInstance().getPubGuest());
    mine->setNpcType(row->getNpcType());
    mine->setNpcIdx(row->getNpcIdx());
    // The list type is not taken from the reply: type, index and list type come from the table
    // row, and only the level comes from the server.
    mine->setListType(row->getListType());
    mine->setLevel(guest.level());
    return true;
}

// A plain cast without a range check; the caller below passes 1 to 5.
E_CHARACTER_CLASS pubHeroClass(int number) { return static_cast<E_CHARACTER_CLASS>(number); }

// The exchange counts of hero classes 1 to 5: the exchanges and the advert-paid ones.
using PubCardsReply = proto::proto_readPubExchangeHeroReply;
using PubClassCount = std::int32_t (PubCardsReply::*)() const;
// Position k stands for hero class k + 1, so the order of the rows matters: index 2 holds the
// getters of class 3. In each pair the first getter is the plain exchange count and the second the
// advert-paid one. A further class needs a row here and a larger array size; the loop in
// getTownPubCardInfo follows the size by itself.
constexpr std::array<std::pair<PubClassCount, PubClassCount>, 5> kPubClassCounts{{
    {&PubCardsReply::class1_exchanges, &PubCardsReply::class1_advert_exchanges},
    {&PubCardsReply::class2_exchanges, &PubCardsReply::class2_advert_exchanges},
    {&PubCardsReply::class3_exchanges, &PubCardsReply::class3_advert_exchanges},
    {&PubCardsReply::class4_exchanges, &PubCardsReply::class4_advert_exchanges},
    {&PubCardsReply::class5_exchanges, &PubCardsReply::class5_advert_exchanges},
}};

}  // namespace

// Refreshes the pub's summary values in UserInfo. The guest and quest counts set here are plain
// numbers from the reply; the lists themselves are filled by getPubGuestList and getPubQuestList.
void PacketManager::Pub::getTownPubInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadPub, [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        user.setPubLV(reply->level());
        user.setPubEXP(reply->exp());
        // Clamped to the range of the 32-bit setter instead of being cut off by a cast. The string
        // given to reply.field repeats the name of the accessor, so change the two together.
        user.setPubLevelUpItemCount(
            clampedNumber<std::uint32_t>(reply->level_up_items(), reply.field("level_up_items")));
        user.setPubGuestCount(reply->guest_count());
        user.setPubAdsContributeSeconds(reply->advert_contribute_seconds());
        user.setIsContributeAtPub(reply->contributed());
        user.setPubQuestCount(reply->quest_count());
        user.setPubDayContribute(
            clampedNumber<std::uint32_t>(reply->day_contribute(), reply.field("day_contribute")));
        // Reads the values back from UserInfo, so the log shows what was stored.
        platform::Log::info(ZubUtils::format("pub: level %d, %d guests", user.getPubLV(), user.getPubGuestCount()));
        callBack(callback, reply.body());
    }, failed);
}

void PacketManager::Pub::getTownPubCardInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadPubCards,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubExchangeHeroReply>& reply) {
                    UserInfo& user = UserInfo::getInstance();
                    // Walks the getter table from class 1 (k = 0) to class 5 (k = 4), so both
                    // counts of a class are written in the same pass.
                    for (std::size_t k = 0; k < kPubClassCounts.size(); ++k) {
                        const E_CHARACTER_CLASS heroClass = pubHeroClass(static_cast<int>(k) + 1);
                        // The second getter of the pair is the advert count and goes to the ADS
                        // setter, the first to the plain one. The inner parentheses are needed
                        // because a call binds tighter than the member-pointer operator.
                        user.setPubADSHeroExchangeCount(heroClass, ((*reply).*kPubClassCounts[k].second)());
                        user.setPubHeroExchangeCount(heroClass, ((*reply).*kPubClassCounts[k].first)());
                    }
                    callBack(callback, reply.body());
                },
                failed);
}

// Asks to exchange one hero for another. The code here writes no player state: the exchange counts
// in UserInfo are set by getTownPubCardInfo.
void PacketManager::Pub::changePubCard(int getHeroIdx, int delHeroIdx, bool byAdvert, ReplyCallback callback,
                                       const std::function<void()>& failed) {
    send(
        kChangePubCard,
        [getHeroIdx, delHeroIdx, byAdvert](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The fields are unsigned, so both indexes must be non-negative: -1 would go out as
            // 4294967295.
            return proto::Createproto_userPubExchangeHero(fbb, header, static_cast<std::uint32_t>(getHeroIdx),
                                                          static_cast<std::uint32_t>(delHeroIdx), byAdvert);
        },
        passThrough<proto::proto_userPubExchangeHeroReply>(std::move(callback)), failed);
}

// Stores the exchange index and two second counts for the bonus equipment, each clamped to a
// signed 32-bit value, unlike the unsigned counts in getTownPubInfo.
void PacketManager::Pub::getPubBonusEquipment(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadBonusEquipment,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubBonusEquipmentReply>& reply) {
                    UserInfo& user = UserInfo::getInstance();
                    user.setPubADSItemExchangeSeconds(clampedNumber<std::int32_t>(
                        reply->advert_exchange_seconds(), reply.field("advert_exchange_seconds")));
                    user.setPubItemExchangeIdx(
                        clampedNumber<std::int32_t>(reply->exchange_index(), reply.field("exchange_index")));
                    user.setPubItemExchangeSeconds(clampedNumber<std::int32_t>(
                        reply->exchange_seconds(), reply.field("exchange_seconds")));
                    callBack(callback, reply.body());
                },
                failed);
}

// Sends the id of the equipment to register. The index and seconds held in UserInfo are not
// touched here; getPubBonusEquipment sets them.
void PacketManager::Pub::registPubBonusEquipment(int equipmentId, ReplyCallback callback,
                                                 const std::function<void()>& failed) {
    send(
        kRegistBonusEquipment,
        [equipmentId](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_registPubBonusEquipment(fbb, header, static_cast<std::uint32_t>(equipmentId));
        },
        passThrough<proto::proto_registPubBonusEquipmentReply>(std::move(callback)), failed);
}

void PacketManager::Pub::updateBonusEquipment(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kTakeBonusEquipment, passThrough<proto::proto_updateBonusEquipmentReply>(std::move(callback)), failed);
}

// The advert counterpart of updateBonusEquipment. The two differ in the message sent, since
// neither request has a field to tell them apart.
void PacketManager::Pub::updateAdsBonusEquipment(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kAdvertBonusEquipment, passThrough<proto::proto_updateAdsBonusEquipmentReply>(std::move(callback)),
                failed);
}

void PacketManager::Pub::getPubExchangeBuffInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadExchangeBuff,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubExchangeBuffReply>& reply) {
                    UserInfo& user = UserInfo::getInstance();
                    user.setPubExchangeBuffADS(clampedNumber<std::int32_t>(reply->advert_exchanges(),
                                                                           reply.field("advert_exchanges")));
                    user.setPubExchangeBuffRuby(
                        clampedNumber<std::int32_t>(reply->gem_exchanges(), reply.field("gem_exchanges")));
                    callBack(callback, reply.body());
                },
                failed);
}

// byAdvert is a number used as a flag: 0 sends false, while 1, 2 or any other value sends true.
// The exchange counts that getPubExchangeBuffInfo stores are not changed here.
void PacketManager::Pub::getPubExchangeBuff(int byAdvert, ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kGetExchangeBuff,
        [advert = byAdvert != 0](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_getPubExchangeBuff(fbb, header, advert);
        },
        passThrough<proto::proto_getPubExchangeBuffReply>(std::move(callback)), failed);
}

void PacketManager::Pub::getPubGuestList(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadGuests,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubGuestListReply>& reply) {
                    // Emptied before the reply is read, so guests missing from the new list
                    // disappear and a repeated read does not double the others.
                    UserInfo::getInstance().getPubGuest().clear();
                    // FlatBuffers gives null for a vector that was not sent. The list then stays
                    // empty and the callback still runs.
                    if (const auto* guests = reply->guests())
                        for (const proto::proto_pubGuestInfo* guest : *guests) appendPubGuest(*guest);
                    callBack(callback, reply.body());
                },
                failed);
}

void PacketManager::Pub::getPubGuestQuestList(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadGuestQuests,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubGuestQuestListReply>& reply) {
                    platform::RefVector<InfoPubMyGuestQuest>& list = UserInfo::getInstance().getPubGuestQuest();
                    // Cleared outside the null check, so a reply without quests leaves an empty
                    // list, not the previous one.
                    list.clear();
                    if (const auto* quests = reply->quests()) {
                        for (const proto::proto_pubGuestQuestInfo* quest : *quests) {
                            // Unlike guests, these quests are not checked against a table here, so
                            // each entry of the reply becomes one record in the reply's order.
                            InfoPubMyGuestQuest* mine = appendPubRecord(list);
                            mine->setType(quest->type());
                            mine->setTypeIdx(quest->type_index());
                            mine->setCount(quest->count());
                        }
                    }
                    callBack(callback, reply.body());
                },
                failed);
}

// Requests one guest by type and index and merges the answer into the held list, which is not
// cleared as it is in getPubGuestList.
void PacketManager::Pub::getPubGuest(int npcType, int npcIdx, ReplyCallback callback,
                                     const std::function<void()>& failed) {
    send(
        kGetGuest,
        [npcType, npcIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_getUserPubGuest(fbb, header, static_cast<std::uint32_t>(npcType),
                                                      static_cast<std::uint32_t>(npcIdx));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_getUserPubGuestReply>& reply) {
            // A refused result leaves the guest list as it was but still runs the callback, not
            // `failed`. The caller therefore has to look at the result in the body before treating
            // the guest as gained.
            if (!checkResult(kGetGuest, reply)) {
                callBack(callback, reply.body());
                return;
            }
            if (const proto::proto_pubGuestInfo* guest = reply->guest()) {
                // A guest already held gets its new level in place, so this path adds no second
                // record for the same type and index. If guest 2/7 is held at level 3 and the
                // reply says level 4, the list keeps its length and the record changes to 4.
                if (InfoPubMyGuest* held = UserInfo::getInstance().getPubGuest(guest->npc_type(), guest->npc_index())) {
                    held->setLevel(guest->level());
                } else {
                    // Adds nothing when the guest table lacks the row; the callback below runs all
                    // the same.
                    appendPubGuest(*guest);
                }
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Replaces the held quest list. It takes no `failed`, unlike the other list reads here, so a
// caller has no failure handler to pass.
void PacketManager::Pub::getPubQuestList(ReplyCallback callback) {
    sendForUser(kReadQuests,
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubQuestListReply>& reply) {
                    platform::RefVector<InfoPubMyQuest>& list = UserInfo::getInstance().getPubQuest();
                    list.clear();
                    if (const auto* quests = reply->quests()) {
                        for (const proto::proto_pubQuestInfo* quest : *quests) {
                            InfoPubMyQuest* mine = appendPubRecord(list);
                            mine->setQuestLV(quest->level());
                            mine->setQuestIdx(quest->index());
                            mine->setState(quest->state());
                            mine->setEndSconds(quest->end_seconds());
                            mine->setSlot1(quest->slot1());
                            mine->setSlot2(quest->slot2());
                            mine->setSlot3(quest->slot3());
                            mine->setSlot4(quest->slot4());
                            mine->setSlot5(quest->slot5());
                            // The reply holds a number where the record wants a flag; any value
                            // but 0 counts as finished.
                            mine->setIsFinish(quest->finished() != 0);
                        }
                    }
                    callBack(callback, reply.body());
                });
}

void PacketManager::Pub::getPubSales(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadSales, [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubSalesReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        platform::RefVector<InfoPubTodaySales>& list = user.getPubTodaySales();
        // Emptied even when the reply has no sales, so old sales do not stay beside the new advert
        // flag and seconds set below.
        list.clear();
        if (const auto* sales = reply->sales()) {
            for (const proto::proto_pubSaleInfo* sale : *sales) {
                InfoPubTodaySales* mine = appendPubRecord(list);
                mine->setGuestIdx(sale->guest_index());
                mine->setGuestType(sale->guest_type());
                mine->setLevel(sale->level());
            }
        }
        // Set outside the null check, because the flag and the seconds belong to the reply as a
        // whole and apply with no sales listed too.
        user.setIsPubAdsSales(reply->advert_bonus());
        user.setPubSalesSeconds(reply->next_sales_seconds());
        callBack(callback, reply.body());
    }, failed);
}

// Closes the day's sales. advertBonus is captured twice: once for the request, and once for the
// callback, which receives it back along with the body.
void PacketManager::Pub::finishUserPubSales(bool advertBonus, SalesCallback callback,
                                            const std::function<void()>& failed) {
    send(
        kFinishSales,
        [advertBonus](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishUserPubSales(fbb, header, advertBonus);
        },
        [advertBonus, callback = std::move(callback)](const VerifiedReply<proto::proto_finishUserPubSalesReply>& reply) {
            // On a refused result no reward is given and the list of today's sales is kept. The
            // callback runs in both cases.
            if (checkResult(kFinishSales, reply)) {
                // An unset mainSceneExists counts as a scene being there, so rewards are passed
                // on; a hook that is set and returns false holds them back.
                const MessageScreens& screens = PacketManager::screens();
                // Rewards reach the player state through the main scene, when there is one.
                const bool mainScene = !screens.mainSceneExists || screens.mainSceneExists();
                if (const auto* rewards = reply->rewards(); rewards != nullptr && mainScene) {
                    for (const proto::proto_pubSalesReward* holder : *rewards) {
                        const StructReward reward = GameManager::GetRewardData(holder->reward());
                        // Entries that convert to no reward kind are skipped, so the hook sees
                        // real rewards only.
                        if (reward.type != reward_kind::kNone) MessageScreens::call(screens.addReward, reward, false);
                    }
                }
                // Depends on the accepted result alone: the list is emptied even when the reply
                // had no rewards or no main scene was there to take them.
                UserInfo::getInstance().getPubTodaySales().clear();
            }
            // This callback takes two arguments, so it is called directly and has to be tested for
            // being empty here.
            if (callback) callback(advertBonus, reply.body());
        },
        failed);
}

// Sends a contribution of the given kind with its resources. The lambda keeps its own copy of the
// vector and so does not depend on the caller's.
void PacketManager::Pub::contributeUserPub(std::uint32_t kind, const std::vector<Resource>& resources,
                                           ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kContributePub,
        [kind, resources](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The list goes even when empty, as the rewarded-ad investment sends it.
            const auto list = fbb.CreateVectorOfStructs(resources);
            // The table is started only after the vector is finished, since FlatBuffers does not
            // allow a vector to be built inside an open table. Creating the list after this line
            // would trip its nesting check.
            proto::proto_contributeUserPubBuilder body(fbb);
            body.add_header(header);
            // Kind 0 is the field's default and stays out of the buffer.
            body.add_kind(kind);
            body.add_resources(list);
            return body.Finish();
        },
        passThrough<proto::proto_contributeUserPubReply>(std::move(callback)), failed);
}

// Stores the dungeon's entry count and stages. clearUserPubDungeonTile later takes the stage from
// UserInfo to find its dungeon row.
void PacketManager::Pub::getPubDungeonInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadPubDungeon, {},
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readPubDungeonReply>& reply) {
                    UserInfo& user = UserInfo::getInstance();
                    user.setPubDungeonEnterCount(reply->enter_count());
                    user.setPubDungeonMaxStage(reply->max_stage());
                    // A stage of 0 in the reply means none is given, and the one after the highest
                    // is used: stage 0 with a maximum of 12 stores 13, and 0 with 0 stores 1. A
                    // given stage of 5 is stored as 5, whatever the maximum.
                    user.setPubDungeonStage(reply->stage() != 0 ? clampedNumber<std::uint32_t>(
                                                                      reply->stage(), reply.field("stage"))
                                                                : reply->max_stage() + 1);
                    callBack(callback, reply.body());
                },
                failed);
}

// Passes the stage to enter and has no `failed` parameter. The stage and entry count in UserInfo
// are left alone here.
void PacketManager::Pub::getEnterUserPubDungeon(int stage, ReplyCallback callback) {
    send(
        kEnterPubDungeon,
        [stage](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_enterUserPubDungeon(fbb, header, static_cast<std::uint32_t>(stage));
        },
        passThrough<proto::proto_enterUserPubDungeonReply>(std::move(callback)));
}

// Reports the tile at the player's current position as cleared. There is no position argument, so
// fieldX, fieldY, the stage and the floor number must already describe that tile when this is
// called.
void PacketManager::Pub::clearUserPubDungeonTile(ReplyCallback callback, const std::function<void()>& failed) {
    const UserInfo& user = UserInfo::getInstance();
    const auto floorNum = static_cast<int>(user.getPubDungeonFloorNum());
    const InfoPubDungeon* row =
        GameManager::getInstance().pub().getInfoPubDungeon(static_cast<int>(user.getPubDungeonStage()), floorNum);
    const InfoPubDungeonFloor* floor = user.getPubDungeonFloor(floorNum);
    // A missing floor gives a null tile, and a missing tile gives null tile data on the next line,
    // so the lookup can run through without early returns.
    const InfoPubDungeonFloorTile* tile =
        floor == nullptr ? nullptr : floor->getTile(user.fieldX, user.fieldY);
    const InfoPubDungeonTile* tileData = tile == nullptr ? nullptr : tile->getTileData();
    // Testing tileData covers the floor and the tile as well, since either being null makes it
    // null. Past this check floor can be used without a test of its own.
    if (row == nullptr || tileData == nullptr) {
        // Names the first gap found, in the order dungeon row, floor, tile. A tile that exists but
        // has no tile data is also logged as "tile".
        platform::Log::warning(ZubUtils::format("pub dungeon tile clear not sent: no %s for stage %u floor %d at (%d, %d)",
                                                row == nullptr ? "dungeon row" : floor == nullptr ? "floor" : "tile",
                                                user.getPubDungeonStage(), floorNum, user.fieldX, user.fieldY));
        // Runs before this method returns, with nothing sent and the callback left out, so a
        // caller must be ready for `failed` during the call itself.
        if (failed) failed();
        return;
    }
    // The ids are copied out as plain numbers before sending, so the lambda holds no pointers to
    // table rows or floors, and a later change of position does not alter the request.
    const auto number = static_cast<std::uint32_t>(row->getNum());
    const auto index = static_cast<std::uint32_t>(row->getIdx());
    const auto floorIdx = static_cast<std::uint32_t>(floor->getIdx());
    // The tile goes out by the number in its tile data; the coordinates serve for the lookup and
    // are not sent.
    const auto tileNum = static_cast<std::uint32_t>(tileData->getNum());
    send(
        kClearPubDungeonTile,
        [number, index, floorIdx, tileNum](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearUserPubDungeonTile(fbb, header, number, index, floorIdx, tileNum);
        },
        passThrough<proto::proto_clearUserPubDungeonTileReply>(std::move(callback)), failed);
}
