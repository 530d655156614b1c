/*
 * Reads the stored equipment, moves pieces between bag and storage, and buys bag or storage
 * expansions, writing what a successful reply says into UserInfo before the caller's callback
 * runs. The paid expansions first compare their price with the gems held and stop with an alert
 * when short. Nothing is deducted locally: the balance comes from the reply. Failed purchases find
 * their texts in the failure tables, while a failed move picks its toast itself.
 */
#include "net/messages/bag_sizes.h"
#include "net/messages/packet_manager_storage.h"

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "net/messages/equipment/equipment_replies.h"
#include "net/messages/equipment_entry.h"
#include "state/user_info.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr const char* kNotEnoughGemsTitle = "common_1017";
constexpr const char* kNotEnoughGems = "common_611";
constexpr std::int32_t kNotEnoughGemsCode = 2;
// The bag's advert cool time.
constexpr int kBagAdvertTimer = 24;

// Code 2 has its own report kind and title, while 13 and 20 give only a text. gemsForPurchase uses
// the same entry for its local alert, so the alert reads alike before and after sending.
constexpr ResultText kBagFailures[] = {
    {kNotEnoughGemsCode, kNotEnoughGems, ResultReport::Alert, kNotEnoughGemsTitle},
    {13, "str_pirupub_64"},
    {20, "common_525"}};
// Code 7 here answers an expansion purchase. A move reads the same number through
// kStorageMoveFull, so the two meanings must stay apart.
constexpr ResultText kStorageExtraFailures[] = {
    {kNotEnoughGemsCode, kNotEnoughGems, ResultReport::Alert, kNotEnoughGemsTitle}, {7, "common_528"}};
// A full storage (moving in) or a full bag (moving out).
constexpr std::int32_t kStorageMoveFull = 7;

constexpr Message<NoBody, proto::proto_readEquipmentStorageReply> kReadStorage{
    .name = "readEquipmentStorage",
    .path = "v0/user/equipment/storage",
    .method = HttpMethod::Get,
    .needsScene = true};
constexpr Message<proto::proto_updateUserStorageEquipment, proto::proto_updateUserStorageEquipmentReply>
    kMoveStorage{.name = "updateEquipmentStorage",
                 .path = "v0/user/equipment/updateUserStorageEquipment",
                 .result = ResultKind::Int32};
constexpr Message<proto::proto_extraBag, proto::proto_extraBagReply> kExtraBag{
    .name = "updateInventoryExtra",
    .path = "v1/user/resource/extraBag",
    .result = ResultKind::Int32,
    .needsScene = true,
    .failures = kBagFailures};
constexpr Message<NoBody, proto::proto_extraStorageReply> kExtraStorage{
    .name = "updateStorageExtra",
    .path = "v0/user/resource/extraStorage",
    .method = HttpMethod::Get,
    .result = ResultKind::Int32,
    .needsScene = true,
    .failures = kStorageExtraFailures};

// Answers whether the player holds the gems; otherwise shows the alert the server's code 2 brings.
bool gemsForPurchase(std::uint32_t price) {
    // Holding exactly the price is enough: with 300 gems a price of 300 passes and 301 does not.
    if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) >= price) return true;
    // No request follows, so no reply will take the loading screen away; it is hidden before the
    // alert shows.
    MessageScreens::call(PacketManager::screens().hideLoading);
    // The bag's table also serves the storage purchase, since both tables hold the same entry for
    // code 2.
    PacketManager::reportFailure(kBagFailures, kNotEnoughGemsCode);
    return false;
}

// Drops the fraction and turns zero, negative values and NaN into 0: 300.9 gives 300 and -1 gives
// 0. The test comes before the cast because converting a negative float such as -1 to an unsigned
// type is undefined.
std::uint32_t gemPrice(float value) { return value > 0.0f ? static_cast<std::uint32_t>(value) : 0; }

void storageToast(const char* key) {
    MessageScreens::call(PacketManager::screens().toast, Language::Lang(key));
}

void callStorageBack(const PacketManager::ReplyCallback& callback, const char* body) {
    if (callback) callback(body);
}

}  // namespace

void PacketManager::Storage::readEquipmentStorage(const ReplyCallback& callback, const std::function<void()>& failed) {
    sendForUser(kReadStorage, [callback](const VerifiedReply<proto::proto_readEquipmentStorageReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // Set outright here and raised by one after each purchase in updateStorageExtra.
        user.storageExtraCount = reply->storage_extra_count();
        // A list absent from the reply is null and adds nothing; the steps after it still run. For
        // entries A, B, C the loop adds C, B, A, and adding in front leaves A, B, C.
        if (const auto* entries = reply->equipment()) {
            // Each piece goes in front: from the last entry on, the list keeps the server's order.
            for (auto entry = entries->rbegin(); entry != entries->rend(); ++entry)
                user.addEquip(EquipmentEntry::pieceOf(**entry, true, kReadStorage.name));
        }
        MessageScreens::call(screens().checkPortraitConditionAll);
        callStorageBack(callback, reply.body());
    }, failed);
}

void PacketManager::Storage::updateEquipmentStorage(int storageType,
                                                    const std::vector<std::uint32_t>& uniqueIds,
                                                    bool markConversion, const ReplyCallback& callback,
                                                    const std::function<void()>& failed) {
    // Decides only the local flag and the toast text; the request carries storageType unchanged.
    const bool into = storageType == kIntoStorage;
    send(
        kMoveStorage,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateUserStorageEquipmentDirect(
                fbb, header, static_cast<proto::E_Storage_Type>(storageType), &uniqueIds);
        },
        [into, markConversion,
         callback](const VerifiedReply<proto::proto_updateUserStorageEquipmentReply>& reply) {
            if (reply.succeeded()) {
                // The ids come from the reply, not from the request: if 5 were sent and 3 come
                // back, only those 3 change. An id without a piece in the player state is passed
                // over.
                for (const std::uint32_t id : equipment_replies::idsOf(reply->unique_ids())) {
                    InfoEquip* piece = UserInfo::getInstance().getEquip(id);
                    if (piece == nullptr) continue;
                    piece->setStorage(into);
                    // Only ever set here: a move without markConversion leaves an earlier mark as
                    // it is.
                    if (markConversion) piece->setCheckConversion(true);
                }
            } else if (reply.result() == kStorageMoveFull) {
                show({ResultReport::Toast, {}, Language::Lang(into ? "common_1449" : "common_295")});
            } else {
                reportFailure({}, reply.result());
            }
            // Runs for a refused move too, so the callback has to read the result in the body.
            callStorageBack(callback, reply.body());
        },
        failed);
}

void PacketManager::Storage::updateInventoryExtra(bool byAdvert, const ReplyCallback& callback) {
    // An advert skips the price lookup and the gem check altogether.
    if (!byAdvert && !gemsForPurchase(gemPrice(GameManager::GetSettingValue(E_SETTING::BAG_EXTRA_GEM))))
        return;
    send(
        kExtraBag,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_extraBag(fbb, header, byAdvert);
        },
        [byAdvert, callback](const VerifiedReply<proto::proto_extraBagReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // Captures by reference, so it may run only inside this handler; the success branch
            // and the refusal branch share it.
            const auto setAdvertTimer = [&user, &reply] {
                user.setTimer(kBagAdvertTimer, reply->cool_time(), UserInfo::kKeepTimerValue,
                              UserInfo::kKeepTimerValue);
            };
            if (reply.succeeded()) {
                // The reply's sizes replace the old ones rather than being added to them.
                user.inventoryBase = bagSize(reply->inventory_base(), {"extraBag", "inventory_base"});
                user.inventoryExtra = bagSize(reply->inventory_extra(), {"extraBag", "inventory_extra"});
                user.setGoods(static_cast<int>(E_GOODS::GEM), reply->gems());
                MessageScreens::call(screens().drawTopInfo);
                if (byAdvert) setAdvertTimer();
                storageToast("common_293");
            } else {
                // The advert's refusals still carry its cool time.
                if (reply.result() == 13 || reply.result() == 20) setAdvertTimer();
                // Called for its failure report alone; this branch already knows that the reply
                // did not succeed.
                checkResult(kExtraBag, reply);
            }
            callStorageBack(callback, reply.body());
        });
}

void PacketManager::Storage::updateStorageExtra(const ReplyCallback& callback, const std::function<void()>& failed) {
    const int price = UserInfo::getInstance().getStoragePrice();
    // A negative price counts as 0. Cast directly, -1 would become 4294967295, a price the balance
    // could hardly reach.
    if (!gemsForPurchase(price > 0 ? static_cast<std::uint32_t>(price) : 0)) return;
    sendForUser(kExtraStorage, [callback](const VerifiedReply<proto::proto_extraStorageReply>& reply) {
        if (checkResult(kExtraStorage, reply)) {
            UserInfo& user = UserInfo::getInstance();
            // One more expansion bought, whatever the reply says: the next price follows from it.
            ++user.storageExtraCount;
            user.storageBase = reply->storage_base();
            user.setGoods(static_cast<int>(E_GOODS::GEM), reply->gems());
            MessageScreens::call(screens().drawTopInfo);
            storageToast("common_1444");
        }
        callStorageBack(callback, reply.body());
    }, failed);
}
