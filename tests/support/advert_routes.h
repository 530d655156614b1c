#pragma once
// The two advert messages every rewarded-video test answers, and the advert pass shop record.
#include <flatbuffers/flatbuffers.h>

#include <functional>

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "platform/runtime/director.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "timers_generated.h"

namespace support {

namespace advert_proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kAdsTimePath = "/v1/user/resource/beforeAds";
inline constexpr const char* kFinishAdsPath = "/v3/user/resource/finishAds";

// The advert read answers `read`; the report of a watched advert answers 127 with `counted`.
inline void answerAdvertRoutes(LoopbackServer& server, const advert_proto::proto_contentsTimerInfo& read,
                               const advert_proto::proto_contentsTimerInfo& counted) {
    server.route("POST", kAdsTimePath, ScriptedReply{200, finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                         advert_proto::proto_beforeAdsReplyBuilder reply(fbb);
                                                         reply.add_timer(&read);
                                                         return reply.Finish();
                                                     })});
    server.route("POST", kFinishAdsPath, ScriptedReply{200, finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                           advert_proto::proto_finishAdsReplyBuilder reply(fbb);
                                                           reply.add_result(127);
                                                           reply.add_timer(&counted);
                                                           return reply.Finish();
                                                       })});
}

// The report of a watched advert leaves on a frame after the claim, also while the advert pass
// skips the video and the wait: waits for `done`, stepping frames of no time between the drains.
inline bool pumpFramesUntil(const std::function<bool()>& done) {
    return pumpMainThreadUntil([&done] {
        if (done()) return true;
        platform::Director::getInstance()->step(0.0f);
        return false;
    });
}

// Shop record 4003 with a day left: the advert pass, which skips the videos. The shop list owns it.
inline InfoShop* turnAdvertPassOn() {
    auto* pass = new InfoShop();
    pass->setIdx(4003);
    pass->setDay(1);
    GameManager::getInstance().shop().shopList.adopt(pass);
    return pass;
}

}  // namespace support
