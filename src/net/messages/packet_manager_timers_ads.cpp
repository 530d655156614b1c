// The report of a watched advert: the server counts the view and answers the advert's timer.
#include <cstdint>
#include <utility>

#include "net/messages/packet_manager_timers.h"
#include "state/user_info.h"
#include "timers_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr ResultText kFinishAdsRefusals[] = {{10, "common_3183"}, {13, "common_3184"}};

constexpr Message<proto::proto_finishAds, proto::proto_finishAdsReply> kFinishAds{
    .name = "sendFinishAds",
    .path = "v3/user/resource/finishAds",
    .result = ResultKind::Int32,
    .failures = kFinishAdsRefusals};

}  // namespace

void PacketManager::Timers::sendFinishAds(int resourceTimeType, int adsChoice, bool flag, ReplyCallback callback) {
    const auto type = static_cast<std::uint8_t>(resourceTimeType);
    const auto choice = static_cast<std::uint8_t>(adsChoice);
    send(
        kFinishAds,
        [type, choice, flag](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishAds(fbb, header, type, choice, flag);
        },
        [callback = std::move(callback)](const VerifiedReply<proto::proto_finishAdsReply>& reply) {
            if (checkResult(kFinishAds, reply)) {
                if (const proto::proto_contentsTimerInfo* timer = reply->timer())
                    UserInfo::getInstance().setTimer(timer->resource_time_type(), timer->cool_time(),
                                                     timer->total_time(), timer->use_count());
            }
            // The advert was watched either way: the caller goes on whatever the count answered.
            if (callback) callback(reply.body());
        });
}
