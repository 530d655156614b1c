/*
 * Turns a trigger from a screen into server messages and popups, and reads and claims pay-backs.
 * The trigger's number picks one of four paths, built from up to three steps: report the trigger,
 * re-read the timed offers, open those that a condition from the screens accepts. Each step starts
 * in the reply handler of the one before, so popups are judged on freshly read timers. Pay-back
 * records sit in the shared package tables, where a read overwrites them and a claim leaves them
 * as they are.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/package_tables.h"
#include "net/messages/packet_manager_offer.h"
#include "package_generated.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "shop_generated.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;


constexpr Message<proto::proto_updateTimingData_v1, proto::proto_updateTimingDataReply> kUpdateTimingData{
    .name = "updateTimingData", .path = "v1/updateTimingData", .result = ResultKind::Int32};
constexpr Message<NoBody, proto::proto_readRubyPayBackReply> kReadRubyPayBack{
    .name = "readRubyPayBack", .path = "v0/npc/shop/readLimitPackagePayBack", .method = HttpMethod::Get};
constexpr Message<proto::proto_rewardLimitPackagePayBack, proto::proto_rewardLimitPackagePayBackReply>
    kRewardPayBack{.name = "rewardLimitPackagePayBack", .path = "v0/npc/shop/rewardLimitPackagePayBack",
                   .result = ResultKind::Int32};

using TimingCondition = std::function<bool(const InfoNewTimingPackage& offer, int type)>;

// Walks the offers from the last to the first: each popup replaces the one before, so the offer
// earliest in the table is the one left showing.
void openQualifyingOffers(int type, const TimingCondition& condition) {
    // The walk runs over its own list of references, so an offer stays alive and the loop stays
    // valid even if opening a popup leads to a change in the table.
    std::vector<platform::RefPtr<InfoNewTimingPackage>> offers;
    for (InfoNewTimingPackage* offer : GameManager::getInstance().packages().GetInfoNewTimingPackage().records())
        offers.emplace_back(offer);
    const MessageScreens& screens = PacketManager::screens();
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        // Without a condition nothing opens, so a hook the screens have not set means no popup
        // rather than one for every offer.
        if ((*offer)->getAlreadyBt() || !condition || !condition(*offer->get(), type)) continue;
        MessageScreens::call(screens.createTimingPackagePopup, (*offer)->getPackageID(), true);
    }
}

// The courses a trigger can take. The switch in updateTimingData has no default, so a value added
// here needs a case there, or the trigger would send nothing and never call back.
enum class TimingPath { OfferCheck, ReReadOnly, ReportThenReRead, Report };

// Any number without a case, such as 5 or 19, is reported to the server, so a new trigger kind
// that must not be sent has to be listed here.
TimingPath timingPathOf(std::uint8_t type) {
    switch (type) {
        case 4:
        case 10:
        case 11:
        case 12:
        case 13:
            return TimingPath::OfferCheck;
        case 15:
        case 16:
            return TimingPath::ReReadOnly;
        case 14:
        case 17:
        case 18:
            return TimingPath::ReportThenReRead;
        default:
            return TimingPath::Report;
    }
}

// Sends the report for both reporting paths, which differ only in the handler they pass. The
// builder captures its values by copy, so it does not depend on this call's arguments still being
// there when it runs.
void reportTimingTrigger(std::uint8_t type, int value1, int value2,
            std::function<void(const VerifiedReply<proto::proto_updateTimingDataReply>&)> handler) {
    PacketManager::send(
        kUpdateTimingData,
        [type, value1, value2](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateTimingData_v1(fbb, header, static_cast<proto::E_Timing_Package>(type),
                                                          static_cast<std::uint32_t>(value1),
                                                          static_cast<std::uint32_t>(value2));
        },
        std::move(handler));
}

}  // namespace

// For triggers that have no values of their own; a report then carries 0 for both.
void PacketManager::Offer::updateTimingData(E_Timing_Package type, ReplyCallback callback) {
    updateTimingData(type, 0, 0, std::move(callback));
}

void PacketManager::Offer::updateTimingData(E_Timing_Package type, int value1, int value2, ReplyCallback callback) {
    const auto kind = static_cast<std::uint8_t>(type);
    switch (timingPathOf(kind)) {
        case TimingPath::OfferCheck:
            readLimitPackage([kind, callback = std::move(callback)](const char* reply) {
                // The condition is fetched when the reply arrives, not when the trigger was
                // raised. The popups open before the callback runs, and value1 and value2 play no
                // part on this path.
                openQualifyingOffers(kind, PacketManager::screens().timingConditionDaysAndAchieve);
                if (callback) callback(reply);
            });
            return;
        case TimingPath::ReReadOnly:
            readLimitPackage(std::move(callback));
            return;
        case TimingPath::ReportThenReRead:
            reportTimingTrigger(kind, value1, value2,
                   [callback = std::move(callback)](const VerifiedReply<proto::proto_updateTimingDataReply>&) {
                       // The report's result is not looked at, so a refused report is followed by
                       // the re-read too. The callback is handed on to that read and gets the
                       // offers reply, not the report's.
                       readLimitPackage(callback);
                   });
            return;
        case TimingPath::Report:
            reportTimingTrigger(kind, value1, value2,
                   [kind, callback = std::move(callback)](const VerifiedReply<proto::proto_updateTimingDataReply>& reply) {
                       if (reply.succeeded()) {
                           // The callback below does not wait for this re-read: it gets the
                           // report's own reply, refused or not. Code that needs the new timers
                           // can't rely on them being there by then.
                           readLimitPackage([kind](const char*) {
                               openQualifyingOffers(kind, PacketManager::screens().timingConditionPackageList);
                           });
                       }
                       if (callback) callback(reply.body());
                   });
            return;
    }
}

void PacketManager::Offer::readRubyPayBack(ReplyCallback callback) { readRubyPayBack(std::move(callback), {}); }

void PacketManager::Offer::readRubyPayBack(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadRubyPayBack, std::vector<std::string>{},
                [callback = std::move(callback)](const VerifiedReply<proto::proto_readRubyPayBackReply>& reply) {
                    const PackageTables& packages = GameManager::getInstance().packages();
                    // Records the reply does not list keep their old values, unlike the timed
                    // offers, whose timers are all zeroed before a reply is applied.
                    if (const auto* payBacks = reply->pay_backs()) {
                        for (const proto::proto_payBackInfo* entry : *payBacks) {
                            InfoRubyPayBack* record = packages.GetInfoRubyPayBack(entry->pay_back_index());
                            if (record == nullptr) {
                                platform::Log::info(
                                    ZubUtils::format("readRubyPayBack: no pay-back %d", entry->pay_back_index()));
                                continue;
                            }
                            record->setTimer(entry->timer());
                            record->setIsBuying(entry->buying());
                            record->setDays(entry->days());
                            // Days are added one at a time, so the old ones have to go first. With
                            // 1 and 2 stored and a reply listing 3, the record ends with 3 alone;
                            // a reply without the list leaves none.
                            record->clearReceivedDays();
                            if (const auto* received = entry->received()) {
                                for (const std::uint32_t day : *received)
                                    record->addReceivedDay(clampedNumber<int>(day, reply.field("received")));
                            }
                        }
                    }
                    if (callback) callback(reply.body());
                },
                failed);
}

void PacketManager::Offer::rewardLimitPackagePayBack(int payBackIdx, int day, ReplyCallback callback) {
    rewardLimitPackagePayBack(payBackIdx, day, std::move(callback), {});
}

// The claimed day is not added to the record here. The callback works from the reply, and the
// record's received days change with the next readRubyPayBack.
void PacketManager::Offer::rewardLimitPackagePayBack(int payBackIdx, int day, ReplyCallback callback,
                                                     const std::function<void()>& failed) {
    send(
        kRewardPayBack,
        [payBackIdx, day](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardLimitPackagePayBack(fbb, header, static_cast<std::uint32_t>(payBackIdx),
                                                                static_cast<std::uint32_t>(day));
        },
        passThrough<proto::proto_rewardLimitPackagePayBackReply>(std::move(callback)), failed);
}
