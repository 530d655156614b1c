/*
 * Sends the reads, refreshes and purchases of the town's shops and applies the replies to the kept
 * shops and the player. A shop is refilled by clearing its lines and adding those of the reply,
 * through small helpers that differ in where the price kind comes from. Balances are set to the
 * figures the server returns instead of being worked out here. A handler changes the state first,
 * then calls the MessageScreens hooks, and runs the caller's callback last. The secret shop read
 * may send itself again before it answers.
 */
#include "net/messages/packet_manager_town_shops.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_npc_shop.h"
#include "data/world/world_tables.h"
#include "guild_generated.h"
#include "net/global.h"
#include "net/messages/packet_manager_item.h"
#include "net/web_client.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "shop_generated.h"
#include "state/presentation/town_shops.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "town_shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using Lines = flatbuffers::Vector<const proto::proto_shopLine*>;

constexpr const char* kShopPurchaseSound = "sound/ui/ui_purchase.mp3";
// The secret, costume and guild shop numbers are compared with shop_type() in the purchase reply.
// The secret shop's number also finds its kept shop, under town 0 and npc 0.
constexpr int kSecretShop = 1;
constexpr int kCostumeShop = 5;
constexpr int kGuildShop = 6;
// The item whose held count is set from the reply to a guild shop purchase.
constexpr int kGuildShopItem = 407;
constexpr int kShopAdvertRefreshQuest = 1036;
// This and the next number are matched against paid() in the total shop refresh. A refresh with
// any other value moves neither gems nor counters.
constexpr int kShopPaidByGems = 1;
constexpr int kShopPaidByAdvert = 2;
// Serves twice: as the reward type to look for after a purchase, and as the first argument of the
// event and intern quest counters.
constexpr int kEquipmentReward = 5;
// The one result other than the open one that readEventShopList passes over without a toast.
constexpr int kEventShopClosed = 13;
// How often the secret shop is asked before a reply without a refresh time counts as a failure.
constexpr int kMostSecretShopAsks = 5;

// Looked up by buyTownShopItem. The codes have gaps: 5, for example, has no row and gets the
// shared text below.
constexpr ResultText kBuyFailures[] = {
    {1, "common_1931", ResultReport::Alert}, {2, "common_611", ResultReport::Alert},
    {3, "common_1824", ResultReport::Alert}, {4, "common_974", ResultReport::Alert},
    {6, "common_988", ResultReport::Alert},  {7, "common_292", ResultReport::Alert},
    {8, "common_987", ResultReport::Alert},  {30, "common_839", ResultReport::Alert}};
constexpr const char* kBuyOtherFailure = "common_978";
// Used through checkResult by the total shop refresh.
constexpr ResultText kTotalShopRefreshFailures[] = {{2, "common_611", ResultReport::Alert},
                                           {30, "common_991", ResultReport::Alert}};
constexpr ResultText kGuildBuyFailures[] = {{6, "common_988", ResultReport::Alert}};

constexpr Message<NoBody, proto::proto_readShopBuyCountReply> kReadPension{
    .name = "readReadShopPension", .path = "v1/npc/shop/buycount", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readSecretShopReply> kReadSecretShop{
    .name = "readNpcSecretShop", .path = "v1/npc/secretShop", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_updateSecretShopReply> kUpdateSecretShop{
    .name = "updateNpcSecretShop", .path = "v0/npc/secretShop/update", .method = HttpMethod::Get, .needsScene = true};
constexpr Message<NoBody, proto::proto_readEventShopReply> kReadEventShop{
    .name = "readEventShopList", .path = "v0/user/event/readEventShop", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readTotalShopReply> kReadTotalShop{
    .name = "readTotalShop", .path = "v1/npc/totalShop", .method = HttpMethod::Get, .needsScene = true};
constexpr Message<proto::proto_updateTotalShop, proto::proto_updateTotalShopReply> kRefreshTotalShop{
    .name = "refreshTotalShop",
    .path = "v1/npc/totalShop",
    .method = HttpMethod::Put,
    .result = ResultKind::Int32,
    .needsScene = true,
    .failures = kTotalShopRefreshFailures};
constexpr Message<proto::proto_readExchange, proto::proto_readExchangeReply> kReadTrade{
    .name = "readTrade", .path = "v3/user/resource/exchange"};
// Names no failure table, because buyTownShopItem examines the result itself in order to add a
// shared alert for unlisted codes.
constexpr Message<proto::proto_purchaseItemOfTownShop_v1, proto::proto_purchaseItemOfTownShopReply> kBuyTownShop{
    .name = "buyTownShopItem", .path = "v1/npc/townShop/purchaseItemOfTownShop", .needsScene = true};
constexpr Message<proto::proto_purchaseItemOfTownGuildShop, proto::proto_purchaseItemOfTownGuildShopReply>
    kBuyGuildShop{.name = "buyGuildShopItem",
                  .path = "v0/npc/townShop/purchaseItemOfTownGuildShop",
                  .result = ResultKind::Int32,
                  .needsScene = true,
                  .failures = kGuildBuyFailures};
constexpr Message<proto::proto_purchasePensionSelectItem, proto::proto_purchasePensionSelectItemReply> kPensionSelect{
    .name = "getPurchasePensionSelectItem", .path = "v0/npc/shop/purchasePensionSelectItem"};

// Lines as the server sent them: the price kind kept, no price index.
void addLinesAsSent(InfoNpcShop& shop, const Lines* lines) {
    // No vector means no lines. Both callers clear the shop beforehand, so it is then left empty.
    if (lines == nullptr) return;
    for (const proto::proto_shopLine* line : *lines)
        shop.setShopData(line->key(), line->reward_type(), line->reward_index(), line->count(), line->price_kind(), 0,
                         line->price());
}

// Lines of a total shop: the shop type decides what pays.
void addLinesByShopType(InfoNpcShop& shop, int shopType, const Lines* lines) {
    if (lines == nullptr) return;
    const auto type = static_cast<E_NpcShopType>(shopType);
    // Looked up once for the whole shop. The price kind carried by each line is not used here,
    // unlike in addLinesAsSent; only its price is.
    const int priceKind = WorldTables::GetTownShopPriceType(type);
    const int priceIndex = WorldTables::GetTownShopPriceIndex(type);
    for (const proto::proto_shopLine* line : *lines)
        shop.setShopData(line->key(), line->reward_type(), line->reward_index(), line->count(), priceKind, priceIndex,
                         line->price());
}

// Each shop table replaces the lines of the one before it.
void fillSecretShop(const flatbuffers::Vector<flatbuffers::Offset<proto::proto_secretShopTable>>* shops) {
    // Without tables the kept stock stays as it was, since the clearing happens inside the loop.
    // An empty vector has the same effect.
    if (shops == nullptr) return;
    InfoNpcShop* secret = ::TownShops::GetTownShopInfo(kSecretShop, 0, 0);
    for (const proto::proto_secretShopTable* table : *shops) {
        // Cleared for each table: if the reply holds two, the lines of the second are the ones
        // that remain.
        secret->clearShopData();
        secret->setIsLoaded(true);
        addLinesAsSent(*secret, table->lines());
    }
}

// Refills one of the two event shop lists, 0 or 1. With no lines in the reply the list ends up
// empty but still marked as loaded.
void refillEventShopList(int list, const Lines* lines) {
    InfoNpcShop* shop = UserInfo::getInstance().getEventShopList(list);
    shop->clearShopData();
    shop->setIsLoaded(true);
    addLinesAsSent(*shop, lines);
}

// Whether the total shop of the reply's type is kept; its timers and lines are then replaced.
bool refillTotalShop(int shopType, const Lines* lines, int refreshTime, int coolTime) {
    InfoNpcShop* shop = ::TownShops::GetTownShopInfo(shopType, 0, 0);
    // The caller that charges for a refresh relies on this false to leave the payment unapplied.
    if (shop == nullptr) {
        platform::Log::info(ZubUtils::format("total shop: no shop of type %d is kept", shopType));
        return false;
    }
    shop->setRefreshTime(refreshTime);
    shop->setRefreshCoolTime(coolTime);
    // The old lines go before the new ones are added, as adding does not replace them. A reply
    // without lines still returns true, with the shop left empty.
    shop->clearShopData();
    addLinesByShopType(*shop, shopType, lines);
    return true;
}

// The secret shop announces every fourth line sold out (none sold out counts too).
void announceSecretShopRound(const InfoNpcShop& shop) {
    const std::vector<InfoNpcShop::ShopData>& lines = shop.getShopDataList();
    // A line counts as sold out once its count is below 1; a purchase sets it to 0.
    const auto soldOut = std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.count < 1; });
    // With 8 lines sold out the remainder is 0 and the alert is shown; with 7 it is 3 and nothing
    // happens.
    if (soldOut % 4 != 0) return;
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.alert, Language::Lang("common_996"), Language::Lang("common_997"));
    MessageScreens::call(screens.setMailAlarm, true);
}

void addBoughtReward(const proto::proto_totalResourceInfo* bought) {
    // A purchase reply may come without a reward; nothing is added then.
    if (bought == nullptr) return;
    MessageScreens::call(PacketManager::screens().addReward, GameManager::GetRewardData(bought), false);
}

// Applies a successful purchase: the balance first, then the part that depends on the shop type,
// then the redraws and counters common to every type. The line number counts from 1, while the
// shop's own list counts from 0.
void applyTownShopPurchase(const proto::proto_purchaseItemOfTownShopReply& reply, int town, int npc, int line) {
    UserInfo& user = UserInfo::getInstance();
    const MessageScreens& screens = PacketManager::screens();
    // The type in the reply picks the branch, not the one the player asked with.
    const int type = reply.shop_type();
    // Left out, the amount reads as 0, as any number the reply leaves out.
    const std::int32_t amount = reply.amount().value_or(0);
    // A nonzero type tells by itself what was paid with. Type 0 does not, so there the reply names
    // the goods in goods_kind. Either way the amount is what the player has left, not what was
    // spent.
    if (type != 0) {
        ::TownShops::SetTownShopPriceExistCount(type,
                                                clampedNumber<std::uint32_t>(amount, {"town shop purchase", "amount"}));
    } else {
        user.setGoods(reply.goods_kind(), clampedNumber<std::uint32_t>(amount, {"town shop purchase", "amount"}));
    }
    MessageScreens::call(screens.drawTopInfo);
    // Types 9 to 11 are kept under town 0 and npc 0, whatever town and npc the request named, and
    // are redrawn together as the event coin shop.
    if (type >= 9 && type <= 11) {
        if (InfoNpcShop* shop = ::TownShops::GetTownShopInfo(type, 0, 0)) shop->setItemCount(line - 1, 0);
        addBoughtReward(reply.reward());
        MessageScreens::call(screens.drawEventCoinShop, true);
    } else if (type == kGuildShop) {
        // No line is marked sold out in this branch: the reward is added and the shop redrawn.
        addBoughtReward(reply.reward());
        MessageScreens::call(screens.drawGuildShop);
    } else if (type == kCostumeShop) {
        // For this shop the line is the costume's own number, not a row of the shop. The costume
        // is marked as owned directly and no reward is added.
        if (InfoCostume* costume = GameManager::getInstance().characters().GetCharacterCostume(line))
            costume->setIsExist(true);
        MessageScreens::call(screens.drawCostumeShop);
        MessageScreens::call(screens.checkPortraitCondition, 46, 0, 0);
    } else {
        // The remaining types, 0 among them, are found by town and npc as well. If no such shop is
        // kept, the reward is still added and the screen redrawn.
        InfoNpcShop* shop = ::TownShops::GetTownShopInfo(type, town, npc);
        if (shop != nullptr) shop->setItemCount(line - 1, 0);
        addBoughtReward(reply.reward());
        MessageScreens::call(screens.drawTownShop, false);
        // Asked after the bought line was set to 0, so that line is included in the count of those
        // sold out.
        if (type == kSecretShop && shop != nullptr) announceSecretShopRound(*shop);
    }
    // Type 4 has gone through the last branch above; this check stands outside the chain as an
    // addition to it.
    if (type == 4) MessageScreens::call(screens.checkPortraitCondition, 62, 0, 0);
    MessageScreens::call(screens.drawMultiShop);
    MessageScreens::call(screens.playSound, std::string(kShopPurchaseSound));
    MessageScreens::call(screens.fittedToast, Language::Lang("common_410"));
    // The reward is tested for null before it is converted. A purchase of another kind of reward
    // leaves both quest counters alone.
    if (reply.reward() != nullptr && GameManager::GetRewardData(reply.reward()).type == kEquipmentReward) {
        MessageScreens::call(screens.addEventQuestCount, kEquipmentReward, type, 0, 1);
        MessageScreens::call(screens.addInternQuestCount, kEquipmentReward, type, 0, 1);
    }
}

// A reply without a positive refresh time comes between two stocks: nothing is stored and the read
// is asked again, the caller answered by the reply that carries the new stock. A server that keeps
// answering without a time is a failure after a few asks, not a loop without end.
void readSecretShop(const PacketManager::ReplyCallback& callback, const std::function<void()>& failed, int asked) {
    // The callback and failure function are captured by copy, because the handler may have to pass
    // both on to another ask.
    PacketManager::sendForUser(
        kReadSecretShop,
        [callback, failed, asked](const VerifiedReply<proto::proto_readSecretShopReply>& reply) {
            if (reply->refresh_time() <= 0) {
                // The first ask has number 1. Replies 1 to 4 without a time each lead to another
                // ask; the fifth is logged and calls the failure function, so at most five
                // requests go out for one call.
                if (asked < kMostSecretShopAsks) {
                    readSecretShop(callback, failed, asked + 1);
                    return;
                }
                platform::Log::warning(
                    ZubUtils::format("readNpcSecretShop: no refresh time in %d replies, given up", asked));
                if (failed) failed();
                return;
            }
            ::TownShops::GetTownShopInfo(kSecretShop, 0, 0)->setRefreshTime(reply->refresh_time());
            // Runs only with a positive refresh time, so the stored time and stock come from the
            // same reply.
            fillSecretShop(reply->shops());
            PacketManager::callBack(callback, reply.body());
        },
        failed);
}

}  // namespace

// Copies the state of each pension in the reply into its shop product. The callback is captured by
// both handlers, hence by copy.
void PacketManager::TownShops::readReadShopPension(ReplyCallback callback) {
    // A refused or lost read calls back with null, so the popups waiting on it lift their loading
    // cover and let go of themselves.
    sendForUser(
        kReadPension,
        [callback](const VerifiedReply<proto::proto_readShopBuyCountReply>& reply) {
            if (const auto* pensions = reply->pensions()) {
                for (const proto::proto_pensionInfo* pension : *pensions) {
                    InfoShop* product = GameManager::getInstance().shop().GetShopInfo(pension->shop_index());
                    // A pension whose product the shop tables lack is passed over, and the rest
                    // are still applied.
                    if (product == nullptr) continue;
                    product->setDay(pension->days());
                    product->setReceivedDays(pension->day_counter());
                    product->setReceivedToday(pension->taken_today());
                    product->setNextTakeTime(pension->next_take());
                }
            }
            callBack(callback, reply.body());
        },
        [callback] { callBack(callback, nullptr); });
}

void PacketManager::TownShops::readNpcSecretShop(ReplyCallback callback, const std::function<void()>& failed) {
    // Counting starts at 1 because the number names the ask about to be sent.
    readSecretShop(callback, failed, 1);
}

// Renews the secret shop's stock. Though sent with Get, the reply carries a new gem balance as
// well as new lines. Unlike the read, it stores the refresh time as it comes and does not ask
// again.
void PacketManager::TownShops::updateNpcSecretShop(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kUpdateSecretShop,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_updateSecretShopReply>& reply) {
            ::TownShops::GetTownShopInfo(kSecretShop, 0, 0)->setRefreshTime(reply->refresh_time());
            // The balance as the server now holds it; it replaces the player's figure, so no price
            // is subtracted here.
            UserInfo::getInstance().setGoods(static_cast<int>(E_GOODS::GEM), reply->gems());
            MessageScreens::call(screens().drawTopInfo);
            fillSecretShop(reply->shops());
            callBack(callback, reply.body());
        },
        failed);
}

void PacketManager::TownShops::readEventShopList(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadEventShop, [callback = std::move(callback)](const VerifiedReply<proto::proto_readEventShopReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // 127 is the result that means open. Any other, 0 included, goes to the closed branch.
        if (reply->result() == 127) {
            user.setEventShopDayTime(clampedNumber<double>(reply->day_time(), reply.field("day_time")));
            user.setEventShopDayOpen(true);
            // Mind the crossing: the reply's second group of lines goes to list 1 and its first to
            // list 0.
            refillEventShopList(1, reply->second());
            refillEventShopList(0, reply->first());
        } else {
            // Just the time and the open flag are reset. The two lists keep the lines of an
            // earlier read, so the flag is what tells whether they apply.
            user.setEventShopDayTime(0.0);
            user.setEventShopDayOpen(false);
            // A closed event shop is an ordinary answer and stays silent; other codes are shown to
            // the player.
            if (reply->result() != kEventShopClosed) showCodeToast(reply->result());
        }
        callBack(callback, reply.body());
    }, failed);
}

// Reads one total shop. The path takes the shop type first and the player's number second, and
// both are given here by hand.
void PacketManager::TownShops::readTotalShop(E_NpcShopType type, ReplyCallback callback,
                                             const std::function<void()>& failed) {
    send(
        kReadTotalShop, {std::to_string(static_cast<int>(type)), std::to_string(Global::Instance()->Web()->userIndexValue())},
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readTotalShopReply>& reply) {
            // The returned bool is not needed: a shop that is not kept has been logged, and the
            // caller is answered either way.
            refillTotalShop(reply->shop_type(), reply->lines(), reply->refresh_time(), reply->cool_time());
            callBack(callback, reply.body());
        },
        failed);
}

// Asks for new stock in a total shop; the update value tells the server which kind of refresh is
// wanted.
void PacketManager::TownShops::refreshTotalShop(E_NpcShopType type, shopUpdateType update, ReplyCallback callback,
                                                const std::function<void()>& failed) {
    send(
        kRefreshTotalShop,
        [type, update](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateTotalShop(fbb, header, static_cast<std::uint32_t>(type), update);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_updateTotalShopReply>& reply) {
            // The order matters: a refused reply must not refill the shop, and the payment below
            // is applied only once the refill has gone through.
            if (checkResult(kRefreshTotalShop, reply) &&
                refillTotalShop(reply->shop_type(), reply->lines(), reply->refresh_time(), reply->cool_time())) {
                UserInfo& user = UserInfo::getInstance();
                if (reply->paid() == kShopPaidByGems) {
                    // The reply's gems are the new balance, so applying the same reply twice would
                    // not charge twice.
                    user.setGoods(static_cast<int>(E_GOODS::GEM), reply->gems());
                    MessageScreens::call(screens().drawTopInfo);
                } else if (reply->paid() == kShopPaidByAdvert) {
                    // A refresh by advert costs no gems; it raises the draw count and the daily
                    // quest for adverts instead.
                    user.addDrawCount();
                    MessageScreens::call(screens().addUserDailyQuestCount, kShopAdvertRefreshQuest, 1);
                }
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Reads how many piece, gold and zuvuvor trades the player has made and how many adverts are left
// for each, and keeps them in UserInfo. Nothing is redrawn here, so a screen showing them must do
// so from the callback.
void PacketManager::TownShops::readTrade(ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kReadTrade,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_readExchange(fbb, header);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readExchangeReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            user.pieceTradeCount = reply->piece_trades();
            user.goldTradeCount = reply->gold_trades();
            user.zuvuvorTradeCount = reply->zuvuvor_trades();
            // The advert figures pass through clampedNumber into a signed 32-bit value, with the
            // field's name given along; the trade counts above are assigned directly.
            user.setPieceTradeAdsLeft(
                clampedNumber<std::int32_t>(reply->piece_ads_left(), reply.field("piece_ads_left")));
            user.setGoldTradeAdsLeft(
                clampedNumber<std::int32_t>(reply->gold_ads_left(), reply.field("gold_ads_left")));
            user.setZuvuvorTradeAdsLeft(
                clampedNumber<std::int32_t>(reply->zuvuvor_ads_left(), reply.field("zuvuvor_ads_left")));
            callBack(callback, reply.body());
        },
        failed);
}

// Buys one line of a town shop. The reward index goes to the server alone, while town, npc and
// line are kept for the handler, which needs them to find the bought line again.
void PacketManager::TownShops::buyTownShopItem(E_NpcShopType type, int town, int npc, int line, int rewardIdx,
                                               ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kBuyTownShop,
        [type, town, npc, line, rewardIdx](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_purchaseItemOfTownShop_v1(
                fbb, header, static_cast<proto::E_NpcShopType>(type), static_cast<std::uint32_t>(town),
                static_cast<std::uint32_t>(npc), static_cast<std::uint32_t>(line), static_cast<std::uint32_t>(rewardIdx));
        },
        [town, npc, line, callback = std::move(callback)](
            const VerifiedReply<proto::proto_purchaseItemOfTownShopReply>& reply) {
            const int code = reply->result();
            if (code != 0) {
                // Codes without a text of their own share one alert.
                if (!reportListedFailure(kBuyFailures, code))
                    show({ResultReport::Alert, Language::Lang("common_1017"), Language::Lang(kBuyOtherFailure)});
                callBack(callback, reply.body());
                return;
            }
            applyTownShopPurchase(*reply, town, npc, line);
            // Comes after the purchase was applied, so the conversion already sees the new reward.
            Item::autoConversion({}, false);
            callBack(callback, reply.body());
        },
        failed);
}

// Buys from the guild shop by item and count. Refusals go through checkResult and the message's
// own table, and the callback runs whatever the result.
void PacketManager::TownShops::buyGuildShopItem(int itemIdx, int count, ReplyCallback callback,
                                              const std::function<void()>& failed) {
    send(
        kBuyGuildShop,
        [itemIdx, count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_purchaseItemOfTownGuildShop(fbb, header, static_cast<std::uint32_t>(itemIdx),
                                                                 static_cast<std::uint32_t>(count));
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_purchaseItemOfTownGuildShopReply>& reply) {
            if (checkResult(kBuyGuildShop, reply)) {
                // Set to the count the reply gives, not lowered by the number used.
                UserInfo::getInstance().setItem(
                    kGuildShopItem,
                    clampedNumber<std::uint32_t>(reply->item_count(), reply.field("item_count")));
                addBoughtReward(reply->reward());
                const MessageScreens& screens = PacketManager::screens();
                // Drawn after the item count and the reward have been updated, so the shop and the
                // top bar show the new figures.
                MessageScreens::call(screens.drawGuildShop);
                MessageScreens::call(screens.drawTopInfo);
                MessageScreens::call(screens.toast, Language::Lang("common_410"));
                MessageScreens::call(screens.checkPortraitCondition, 59, 0, 0);
            }
            callBack(callback, reply.body());
        },
        failed);
}

// Sends the player's choice of item for a pension product. Nothing is stored here: the reply goes
// straight to the callback, which must apply it. When the request fails the callback gets null, so
// it has to test for that first.
void PacketManager::TownShops::getPurchasePensionSelectItem(int shopIdx, int item, ReplyCallback callback) {
    send(
        kPensionSelect,
        [shopIdx, item](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_purchasePensionSelectItem(fbb, header, static_cast<std::uint32_t>(shopIdx),
                                                               static_cast<std::uint32_t>(item));
        },
        passThrough<proto::proto_purchasePensionSelectItemReply>(callback), [callback] { callBack(callback, nullptr); });
}
