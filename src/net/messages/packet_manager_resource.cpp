#include "net/messages/bag_sizes.h"
#include "net/messages/packet_manager_resource.h"

#include <bit>
#include <cstdint>

#include "account_generated.h"
#include "data/e_goods.h"
#include "net/global.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<NoBody, proto::proto_userResource> kReadUserResource{
    .name = "readUserResource", .path = "v6/user/resource", .method = platform::HttpMethod::Get};

// A new position remembers the one it replaces; the same position keeps the older one.
void moveFieldCoordinate(int& current, int& previous, int value) {
    if (value != current) previous = current;
    current = value;
}

void applyUserResource(const proto::proto_userResource& reply) {
    UserInfo& info = UserInfo::getInstance();
    // The headers echo the two numbers bit for bit, whatever their sign.
    Global::Instance()->Web()->SetHeaderUserData(std::bit_cast<std::uint32_t>(reply.user_index()),
                                                 std::bit_cast<std::uint32_t>(reply.login_token()));
    info.setUserIdx(reply.user_index());
    // The device-kept values are keyed by the user index, so they load once it is known and
    // before the account values below.
    info.loadBlockList();
    info.loadGameData();
    info.loadLocalData();

    info.setAccountLevel(reply.account_level());
    info.setGoods(static_cast<int>(E_GOODS::GOLD), reply.gold());
    info.setGoods(static_cast<int>(E_GOODS::GEM), reply.ruby());
    info.setAccountExp(reply.account_exp());
    info.setNickname(reply.nickname() != nullptr ? reply.nickname()->str() : std::string());
    info.inventoryBase = bagSize(reply.inventory_base(), {"readUserResource", "inventory_base"});
    info.inventoryExtra = bagSize(reply.inventory_extra(), {"readUserResource", "inventory_extra"});
    info.storageBase = reply.storage_base();
    info.attendDay = reply.attend_day();

    moveFieldCoordinate(info.fieldX, info.prevFieldX, reply.field_x());
    moveFieldCoordinate(info.fieldY, info.prevFieldY, reply.field_y());
    info.tutorialStep = reply.tutorial_step();
    info.prevFieldDungeonIdx = info.fieldDungeonIdx;
    info.fieldDungeonIdx = reply.field_dungeon_idx();

    info.setDungeonFreeCount(
        clampedNumber<std::int32_t>(reply.dungeon_free_count(), {"userResource", "dungeon_free_count"}));
    info.setDungeonPaidCount(
        clampedNumber<std::int32_t>(reply.dungeon_paid_count(), {"userResource", "dungeon_paid_count"}));
    info.setOvertimeAdsCount(
        clampedNumber<std::int32_t>(reply.overtime_ads_count(), {"userResource", "overtime_ads_count"}));
    info.setOvertimeAdsLeft(
        clampedNumber<std::int32_t>(reply.overtime_ads_left(), {"userResource", "overtime_ads_left"}));

    // Last to first, so the first id of the list is the last one added.
    if (const auto* products = reply.bought_products()) {
        for (auto product = products->rbegin(); product != products->rend(); ++product)
            info.setBuyRubyProduct(clampedNumber<int>(*product, {"userResource", "bought_products"}));
    }
}

}  // namespace

void PacketManager::Resource::readUserResource(const ReplyCallback& callback) {
    send(kReadUserResource, {UserInfo::getInstance().getUserId()},
         [callback](const VerifiedReply<proto::proto_userResource>& reply) {
             applyUserResource(*reply);
             if (callback) callback(reply.body());
         });
}
