/*
 * Reads the package shop, the limited shop, the special package list and the custom packages, and
 * sends purchases, bonus claims and custom choices. Reply handlers write to two shared places, the
 * tables behind GameManager and the player's state in UserInfo, and run the caller's callback
 * last, so it sees the new values. Bought counts go to the tables, while custom package slots and
 * marks go to UserInfo. Both the custom package read and the saving of a choice fill the slots
 * through parseCustomPackage.
 */
#include "net/messages/packet_manager_packages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "data/e_reward_type.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "net/messages/frame/reply_rewards.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "shop_generated.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using Packages = PacketManager::Packages;

// Both keys name values kept on the device. Under a changed week key the stored week would read as
// 0, and the shop would be announced once more.
constexpr const char* kPackageWeekKey = "package_monthly_idx";
constexpr const char* kPackageShowKey = "is_package_show";
// A purchase result that purchaseShopItem catches itself, because its message is worked out from
// the shop row and the player's count.
constexpr int kShortOfPrice = 6;
constexpr int kSoldOut = 20;
// A price type paid with item 401.
constexpr int kPaidWithItem = 3;
constexpr int kPriceItem = 401;
// The one bonus claim result that pays rewards into the purse; any other is only passed to the
// caller.
constexpr int kSpecialBonusGranted = 127;

// Reaches checkResult through kPurchaseShopItem's failures. Being short of the price is left out
// because purchaseShopItem deals with it before checkResult is asked.
constexpr ResultText kPurchaseFailures[] = {{kSoldOut, "common_3307", ResultReport::Alert}};

constexpr Message<NoBody, proto::proto_readPackageReply> kReadPackage{
    .name = "readPackage", .path = "v0/npc/packageShop", .method = HttpMethod::Get};
constexpr Message<NoBody, proto::proto_readPurchaseRewardReply> kReadPurchaseReward{
    .name = "readPurchaseReward", .path = "v0/user/event/readPurchaseReward", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readLimitShopReply> kReadLimitShop{
    .name = "readLimitShop", .path = "v0/user/item/limitShop", .method = HttpMethod::Get};
constexpr Message<proto::proto_purchaseShopItem, proto::proto_purchaseShopItemReply> kPurchaseShopItem{
    .name = "purchaseShopItem", .path = "v0/user/item/purchaseShopItem", .result = ResultKind::Int32,
    .failures = kPurchaseFailures};
constexpr Message<NoBody, proto::proto_specialPackageList> kReadSpecialPackageList{
    .name = "readSpecialPackageList", .path = "v0/specialpackagelist", .method = HttpMethod::Get};
constexpr Message<proto::proto_receiveSpecialPackagebonusItem, proto::proto_receiveSpecialPackagebonusItemReply>
    kReceiveSpecialPackageBonus{.name = "receiveSpecialPackagebonusItem",
                                .path = "v0/npc/receiveSpecialPackagebonusItem",
                                .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readCustomPackageReply> kReadCustomPackage{
    .name = "readCustomPackage", .path = "v0/npc/packageShop/customPackage", .method = HttpMethod::Get,
    .result = ResultKind::Int32};
constexpr Message<proto::proto_setCustomPackage, proto::proto_setCustomPackageReply> kSetCustomPackage{
    .name = "setCustomPackage", .path = "v0/npc/packageShop/setCustomPackage", .result = ResultKind::Int32};

// The twelve package groups in the order a bought count is given to the first that has it.
using PackageLookup = InfoWeekPackage* (PackageTables::*)(int) const;
// The order matters when an index is in more than one group: an index in both the fixed and the
// daily group sets the fixed package's count and leaves the daily one at 0. The int parameter in
// PackageLookup picks the lookup by index where a getter of the same name returns the whole group.
constexpr std::array<PackageLookup, 12> kPackageGroups = {
    &PackageTables::GetPackageFixed,          &PackageTables::GetPackageLimit,
    &PackageTables::GetPackageLevel,          &PackageTables::GetPackageCostume,
    &PackageTables::GetPackageSpecialEvent_1, &PackageTables::GetPackageSpecialEvent_2,
    &PackageTables::GetPackageSpecialEvent_3, &PackageTables::GetPackageSpecialEvent_4,
    &PackageTables::GetPackageSpecialLimit,   &PackageTables::GetPackageRubyBack,
    &PackageTables::GetPackageDaily,          &PackageTables::GetPackageCustom};

// Covers the same twelve groups as kPackageGroups. A group added there has to be added here as
// well, or its counts would stay after a reply stops listing them.
void clearPackageCounts(const PackageTables& packages) {
    const auto clear = [](InfoWeekPackage* package) { package->setCount(0); };
    for (const auto* list : {&packages.GetPackageFixed(), &packages.GetPackageLevel(), &packages.GetPackageCostume(),
                             &packages.GetPackageSpecialEvent_1(), &packages.GetPackageSpecialEvent_2(),
                             &packages.GetPackageSpecialEvent_3(), &packages.GetPackageSpecialEvent_4(),
                             &packages.GetPackageSpecialLimit(), &packages.GetPackageRubyBack()})
        for (InfoWeekPackage* package : list->records()) clear(package);
    // These three getters give the packages themselves, so they are walked without records() and
    // can't join the list above.
    for (InfoWeekPackage* package : packages.GetPackageLimit()) clear(package);
    for (InfoWeekPackage* package : packages.GetPackageDaily()) clear(package);
    for (InfoWeekPackage* package : packages.GetPackageCustom()) clear(package);
}

// Returns null when no group has the index, which the caller logs and skips.
InfoWeekPackage* firstPackageOf(const PackageTables& packages, int packageIdx) {
    for (const PackageLookup lookup : kPackageGroups) {
        if (InfoWeekPackage* package = (packages.*lookup)(packageIdx)) return package;
    }
    return nullptr;
}

// A new package week announces the package shop again.
void storePackageWeek(int week) {
    // Set on each read, before the early return below, so the running game has the week even when
    // the stored one already matches.
    UserInfo::getInstance().packageWeekIdx = week;
    platform::UserDefault& store = platform::UserDefault::getInstance();
    // With 12 stored, a reply of 13 stores 13 and raises the show flag; a second 13 stops here, so
    // the flag keeps whatever value it has been given since. A device with nothing stored reads 0,
    // so week 0 is not taken as new there.
    if (store.getIntegerForKey(kPackageWeekKey, 0) == week) return;
    store.setIntegerForKey(kPackageWeekKey, week);
    store.setBoolForKey(kPackageShowKey, true);
    store.flush();
}

void applyPackageCounts(const proto::proto_readPackageReply& reply) {
    storePackageWeek(reply.week_index());
    PackageTables& packages = GameManager::getInstance().packages();
    // Clearing comes before the look at the list, so a package the reply leaves out, or each one
    // when there is no list, ends at 0 instead of keeping an old count.
    clearPackageCounts(packages);
    const auto* counts = reply.counts();
    if (counts == nullptr) return;
    for (const proto::proto_packageCount* entry : *counts) {
        InfoWeekPackage* package = firstPackageOf(packages, entry->package_index());
        if (package == nullptr) {
            platform::Log::info(ZubUtils::format("readPackage: no package %d", entry->package_index()));
            continue;
        }
        package->setCount(entry->count());
    }
}

// Serves both the purchase reply and the limited shop read; `name` only labels the log line.
// Nothing is zeroed first, so rows that are not listed keep their counts, and a reply may name
// just some of the rows.
void applyShopCounts(const flatbuffers::Vector<const proto::proto_shopBoughtCount*>* counts, const char* name) {
    if (counts == nullptr) return;
    const ShopTables& shop = GameManager::getInstance().shop();
    for (const proto::proto_shopBoughtCount* entry : *counts) {
        InfoShop* row = shop.GetShopInfo(entry->shop_index());
        if (row == nullptr) {
            platform::Log::info(ZubUtils::format("%s: no shop row %d", name, entry->shop_index()));
            continue;
        }
        row->setBuyCount(entry->count());
    }
}

// Short of the price: for a row paid with item 401, how many the player holds below the price.
void reportShortOfPrice(int shopIdx) {
    // Without the row there is no price to compare, so the plain toast for the code is shown
    // instead of the detailed alert.
    const InfoShop* row = GameManager::getInstance().shop().GetShopInfo(shopIdx);
    if (row == nullptr) {
        PacketManager::showCodeToast(kShortOfPrice);
        return;
    }
    if (row->getPriceType() != kPaidWithItem) return;
    // The price is signed and the held count unsigned, so both are widened to 64 bits before they
    // are compared. At a price of 50 with 30 held, the alert names 50 and 30; with 60 held locally
    // there is no shortage to show and the function ends.
    const auto price = static_cast<std::int64_t>(row->getPrice());
    const std::uint32_t held = UserInfo::getInstance().getItemCount(kPriceItem);
    if (static_cast<std::int64_t>(held) >= price) return;
    const std::string itemName = GameManager::GetRewardName(static_cast<int>(E_REWARDTYPE::ITEM), kPriceItem);
    const std::string format = Language::Lang("common_1675");
    // The arguments go in as name, price, name, held, so each language's text for common_1675 has
    // to take four values of these types in this order.
    const std::string red = ZubUtils::format(format.c_str(), itemName, static_cast<int>(price), itemName,
                                             static_cast<int>(held));
    MessageScreens::call(PacketManager::screens().alertWithRedText, Language::Lang("common_1017"),
                         Language::Lang("common_974"), red);
}

void applyPurchase(const proto::proto_purchaseShopItemReply& reply) {
    // The paid amount, the rewards and the bought counts are each optional in the reply, and a
    // missing one is skipped without holding up the others.
    const MessageScreens& screens = PacketManager::screens();
    if (const proto::proto_paidAmount* paid = reply.paid())
        MessageScreens::call(screens.setReward, paid->kind(), paid->index(), paid->count());
    if (const auto* rewards = reply.rewards()) {
        for (const proto::proto_totalResourceInfo* reward : *rewards)
            MessageScreens::call(screens.addReward, GameManager::GetRewardData(reward), false);
    }
    applyShopCounts(reply.counts(), "purchaseShopItem");
}

// The shop row sold as a custom package, as a package of its two rewards.
platform::RefPtr<InfoWeekPackage> adFreeCustomPackage(const std::vector<InfoWeekPackage*>& customGroup) {
    // The package is built anew on each call and is not put in the package tables, so it lives
    // only as long as someone holds a reference. An empty result means the shop has no such row,
    // and parseCustomPackage then skips the index like any unknown package.
    const InfoShop* row = GameManager::getInstance().shop().GetShopInfo(Packages::kAdFreeCustomPackage);
    if (row == nullptr) return {};
    auto* made = new InfoWeekPackage();
    platform::RefPtr<InfoWeekPackage> package(made);
    // The RefPtr holds a reference of its own, so the one that came with `new` is given back; if
    // it were kept, the package would never be freed.
    made->release();
    // The shop row brings no week or package type, so both are taken from the first custom
    // package, or set to 0 when the group is empty.
    const InfoWeekPackage* first = customGroup.empty() ? nullptr : customGroup.front();
    package->setWeekIdx(first != nullptr ? first->getWeekIdx() : 0);
    package->setPackageType(first != nullptr ? first->getPackageType() : 0);
    package->setPackageIdx(Packages::kAdFreeCustomPackage);
    package->setPackageTitle(row->getNameKey());
    package->setSellCount(GameManager::GetSettingInt(E_SETTING::AD_FREE_CUSTOM));
    package->setSellConditionLv(1);
    // Slots are numbered from 1 on both the row and the package, so the loop includes kContents.
    for (int slot = 1; slot <= InfoShop::kContents; ++slot) {
        package->setItemType(slot, row->getRewardType(slot));
        package->setItemIdx(slot, row->getRewardIdx(slot));
        package->setItemCount(slot, row->getRewardCount(slot));
    }
    return package;
}

StructReward customSlotReward(int kind, int index, int count) {
    StructReward reward;
    reward.type = kind;
    reward.index = index;
    reward.count = count;
    return reward;
}

}  // namespace

// Fills the player's slots for the listed packages: fixed rewards come from the package, chosen
// ones from `items`, a single flat list shared by all packages and used up from its end. Say
// packages A and B have one and two open slots and the items are x, y, z. B is handled first and
// gets z, then y; A gets x. Walking the packages forwards would hand the items to the wrong ones.
void PacketManager::Packages::parseCustomPackage(const PackageIndexes* packages, const ChosenItems* items) {
    if (packages == nullptr) return;
    PackageTables& tables = GameManager::getInstance().packages();
    // Holds its own references while the packages are filled.
    std::vector<platform::RefPtr<InfoWeekPackage>> customGroup;
    for (InfoWeekPackage* package : tables.GetPackageCustom()) customGroup.emplace_back(package);
    std::vector<InfoWeekPackage*> group;
    for (const auto& package : customGroup) group.push_back(package.get());

    UserInfo& user = UserInfo::getInstance();
    // Signed, so that it can drop below 0 once the items are used up. A missing or empty list
    // starts it at -1, and then no chosen slot is filled.
    long position = items != nullptr ? static_cast<long>(items->size()) - 1 : -1;
    for (auto listed = packages->rbegin(); listed != packages->rend(); ++listed) {
        const auto packageIdx = clampedNumber<int>(*listed, {"parseCustomPackage", "packages"});
        platform::RefPtr<InfoWeekPackage> package =
            packageIdx == kAdFreeCustomPackage ? adFreeCustomPackage(group)
                                               : platform::RefPtr<InfoWeekPackage>(tables.GetPackageCustom(packageIdx));
        if (!package) {
            platform::Log::info(ZubUtils::format("parseCustomPackage: no custom package %d", packageIdx));
            continue;
        }
        // Clears this package's slots only, so a reply that lists one package leaves the slots of
        // the others alone.
        user.clearCustomPackageList(packageIdx);
        const int choice = package->getEmptyCount();
        // The open slots come after the fixed ones. With 5 rewards available and 2 of them open,
        // fixed is 3: slots 0 to 2 come from the package and slots 3 and 4 from the items. The
        // lower bound keeps fixed at 0 if the open count is the larger.
        const int fixed = std::max(package->getAvailableRewardCount() - choice, 0);
        // The player's slots count from 0 and the package's from 1, hence the + 1 on each getter.
        for (int slot = 0; slot < fixed; ++slot)
            user.setCustomPackageSlot(packageIdx, slot,
                                      customSlotReward(package->getItemType(slot + 1), package->getItemIdx(slot + 1),
                                               package->getItemCount(slot + 1)));
        // Position carries over from one package to the next. If it runs out part way, the open
        // slots that remain stay as the clear above left them.
        for (int slot = fixed; slot < fixed + choice && position >= 0; ++slot, --position) {
            const proto::proto_itemInfo* item = items->Get(static_cast<flatbuffers::uoffset_t>(position));
            user.setCustomPackageSlot(
                packageIdx, slot,
                customSlotReward(clampedNumber<int>(item->type(), {"parseCustomPackage", "type"}),
                                 clampedNumber<int>(item->index(), {"parseCustomPackage", "index"}),
                                 clampedNumber<int>(item->count(), {"parseCustomPackage", "count"})));
        }
    }
}

void PacketManager::Packages::readPackage(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadPackage,
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readPackageReply>& reply) {
            // Applied before the callback, so a screen that redraws from it finds the new week and
            // counts.
            applyPackageCounts(*reply);
            platform::Log::info(ZubUtils::format("readPackage: package week %d", reply->week_index()));
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::Packages::readPurchaseReward(ReplyCallback callback) {
    readPurchaseReward(std::move(callback), {});
}

void PacketManager::Packages::readPurchaseReward(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(
        kReadPurchaseReward, std::vector<std::string>{},
        [callback = std::move(callback)](const VerifiedReply<proto::proto_readPurchaseRewardReply>& reply) {
            // A refused read keeps the count from before, while the callback still runs and has to
            // look at the result itself.
            if (reply.succeeded()) UserInfo::getInstance().setPurchaseCount(reply->purchase_count());
            if (callback) callback(reply.body());
        },
        failed);
}

void PacketManager::Packages::readSpecialPackageList(SpecialPackageListDone done) {
    sendForUser(
        kReadSpecialPackageList, std::vector<std::string>{},
        [done](const VerifiedReply<proto::proto_specialPackageList>& reply) {
            // The pointer leads into the reply, which is only lent to this handler, so `done`
            // should copy what it wants to keep.
            if (done) done(&*reply);
        },
        [done] {
            // Null tells the caller that nothing was read, as distinct from a list that arrived
            // empty.
            platform::Log::warning("readSpecialPackageList: no mileage read");
            if (done) done(nullptr);
        });
}

void PacketManager::Packages::receiveSpecialPackagebonusItem(int packageType, int buyCount, ClaimDone done) {
    // Negative values become 0 before the cast, which would otherwise turn -1 into 4294967295.
    const auto type = static_cast<std::uint32_t>(std::max(packageType, 0));
    const auto step = static_cast<std::uint32_t>(std::max(buyCount, 0));
    send(
        kReceiveSpecialPackageBonus,
        [type, step](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_receiveSpecialPackagebonusItem(fbb, header, type, step);
        },
        [done](const VerifiedReply<proto::proto_receiveSpecialPackagebonusItemReply>& reply) {
            // What a granted claim paid reaches the player's purse at once, not at the next read.
            if (reply.result() == kSpecialBonusGranted) ReplyRewards::apply(reply->rewards());
            // Runs for each result, granted or not, and after the rewards are applied, so the
            // caller can show the new amounts.
            if (done) done(reply.result());
        },
        [done] {
            // With no reply there is no result to pass on, so kNoClaimReply takes its place and
            // the caller is still answered.
            if (done) done(Packages::kNoClaimReply);
        });
}

void PacketManager::Packages::readLimitShop(ReplyCallback callback) {
    sendForUser(kReadLimitShop, std::vector<std::string>{},
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readLimitShopReply>& reply) {
                    // Rows the reply leaves out keep the counts they had.
                    applyShopCounts(reply->counts(), "readLimitShop");
                    if (callback) callback(reply.body());
                });
}

void PacketManager::Packages::purchaseShopItem(int shopIdx, int count, ReplyCallback callback) {
    send(
        kPurchaseShopItem,
        [shopIdx, count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_purchaseShopItem(fbb, header, static_cast<std::uint32_t>(shopIdx),
                                                       static_cast<std::uint32_t>(count));
        },
        [shopIdx, callback](const VerifiedReply<proto::proto_purchaseShopItemReply>& reply) {
            const MessageScreens& screens = PacketManager::screens();
            // Once the main scene has gone, the reply is dropped whole: no rewards, no counts, no
            // message and no callback. If the mainSceneExists hook is not set, the reply is
            // handled as usual.
            if (screens.mainSceneExists && !screens.mainSceneExists()) return;
            if (reply.succeeded()) {
                // The three branches exclude each other, so one reply leads to either the rewards
                // or one kind of failure report. Sold out goes to checkResult, where
                // kPurchaseFailures gives it an alert.
                applyPurchase(*reply);
            } else if (reply.result() == kShortOfPrice) {
                reportShortOfPrice(shopIdx);
            } else {
                checkResult(kPurchaseShopItem, reply);
            }
            // Reached after a refusal too, so a callback must read the result before it treats the
            // item as bought.
            if (callback) callback(reply.body());
        },
        [callback] { callBack(callback, nullptr); });
}

void PacketManager::Packages::readCustomPackage(ReplyCallback callback) {
    sendForUser(kReadCustomPackage, std::vector<std::string>{},
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readCustomPackageReply>& reply) {
                    // The clearing sits inside this check, so a refused read leaves the earlier
                    // packages, choices and marks in place.
                    if (reply.succeeded()) {
                        UserInfo& user = UserInfo::getInstance();
                        // Slots, fixed marks and bought marks are all emptied before they are
                        // filled again, so a package the server no longer lists leaves nothing
                        // behind. A successful reply without packages ends with all three empty.
                        user.clearCustomPackageList();
                        user.clearFixedCustomPackage();
                        user.clearBuyCustomPackage();
                        if (const auto* packages = reply->packages()) {
                            parseCustomPackage(packages, reply->items());
                            const auto* bought = reply->bought();
                            // `packages` and `bought` are matched by position, and a missing or
                            // short `bought` counts as not bought. For packages 7, 8, 9 and bought
                            // 1, 0, package 7 is marked bought, while 8 and 9 are not.
                            for (flatbuffers::uoffset_t i = 0; i < packages->size(); ++i) {
                                const auto packageIdx =
                                    clampedNumber<int>(packages->Get(i), reply.field("packages"));
                                user.fixedCustomPackage(packageIdx, true);
                                user.buyCustomPackage(packageIdx,
                                                      bought != nullptr && i < bought->size() && bought->Get(i) != 0);
                            }
                        }
                    }
                    if (callback) callback(reply.body());
                },
                [callback] {
                    // The list waits behind a loading cover for this answer, so a lost read answers too.
                    platform::Log::warning("readCustomPackage: no custom packages read");
                    if (callback) callback(nullptr);
                });
}

void PacketManager::Packages::setCustomPackage(int packageIdx, const std::vector<int>& slotGroups,
                                               const std::vector<int>& choices, ReplyCallback callback) {
    // The message's lists are unsigned, so the values are converted one by one. The builder
    // captures the converted copies and so does not depend on the caller's vectors.
    const auto unsignedOf = [](const std::vector<int>& values) {
        return std::vector<std::uint32_t>(values.begin(), values.end());
    };
    send(
        kSetCustomPackage,
        [packageIdx, groups = unsignedOf(slotGroups), picks = unsignedOf(choices)](
            flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // FlatBuffers does not allow a vector to be created while a table is being built, so
            // both lists must be finished before the create call below.
            const auto groupList = fbb.CreateVector(groups);
            const auto pickList = fbb.CreateVector(picks);
            return proto::Createproto_setCustomPackage(fbb, header, static_cast<std::uint32_t>(packageIdx), groupList,
                                                       pickList);
        },
        [packageIdx, callback = std::move(callback)](const VerifiedReply<proto::proto_setCustomPackageReply>& reply) {
            if (reply.succeeded()) {
                parseCustomPackage(reply->packages(), reply->items());
                // The package that was sent is marked fixed even if the reply lists no packages.
                // Bought marks are not touched here; readCustomPackage sets those.
                UserInfo::getInstance().fixedCustomPackage(packageIdx, true);
            }
            if (callback) callback(reply.body());
        });
}
