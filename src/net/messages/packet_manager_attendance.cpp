/*
 * Sends the daily check-in, reads its state, and runs the newcomer and returning-player check-ins,
 * passing what the replies say to the user's state and the screen hooks. The two event check-ins
 * share one function, which is told by a small record which message to send and which hooks to
 * call. Within each reply handler the caller's callback comes last, so it finds state and screens
 * already updated.
 */
#include "net/messages/packet_manager_attendance.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "attendance_generated.h"
#include "net/messages/packet_manager_town_shops.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using CheckInReply = proto::proto_countUpEventAttendanceReply;

// The result that counts as a completed check-in. With any other, the quest counts, the draw count
// and the alarm mark are left alone.
constexpr std::int32_t kPaid = 127;
constexpr int kAdvertQuest = 1036;
constexpr int kCheckInPassQuest = 1028;
constexpr int kCheckInDailyQuest = 9;
// Day indexes above this, taken as unsigned, are no paid day of the week's screen.
constexpr std::uint32_t kLastScreenDay = 7;

constexpr Message<proto::proto_countUpAttendance, proto::proto_countUpAttendanceReply> kTakeAttend{
    .name = "takeAttend", .path = "v3/user/resource/countUpAttendance"};
constexpr Message<NoBody, proto::proto_readAttendanceInfoReply> kReadAttendInfo{
    .name = "readAttendInfo",
    .path = "v3/user/resource/readAttendanceInfo",
    .method = HttpMethod::Get,
    .result = ResultKind::Int32,
    .needsScene = true};
constexpr Message<proto::proto_countUpEventAttendance, CheckInReply> kNewbeeAttend{
    .name = "readNewbeeAttend", .path = "v0/user/event/countUpAttendanceFirst", .needsScene = true};
constexpr Message<proto::proto_countUpEventAttendance, CheckInReply> kReturnAttend{
    .name = "readReturnAttend", .path = "v0/user/event/countUpAttendanceReturn", .needsScene = true};

// One of the two event check-ins: where its day goes and which screen it opens.
struct EventCheckIn {
    const Message<proto::proto_countUpEventAttendance, CheckInReply>& message;
    // Pointers to members, not the hooks themselves: the hook is taken from the screens when the
    // reply arrives, so one that was set or replaced in the meantime is the one called.
    std::function<void(int)> MessageScreens::*storeDay;
    std::function<void(bool)> MessageScreens::*openScreen;
};

// These records live as long as the program because the reply handler keeps only a reference to
// them; a local record would be gone by the time the reply came.
const EventCheckIn kNewbeeCheckIn{kNewbeeAttend, &MessageScreens::setNewAttendIndex,
                                  &MessageScreens::openNewbeeAttendance};
const EventCheckIn kReturnCheckIn{kReturnAttend, &MessageScreens::setReturnUserAttendIndex,
                                  &MessageScreens::openReturnAttendance};

// Stores the day, counts the quests if the check-in was paid, then decides whether to open the
// event's screen. The three steps have different conditions: the day is stored for every result
// that reaches the handler.
void checkInEvent(const EventCheckIn& checkIn, bool automatic, PacketManager::ReplyCallback callback) {
    PacketManager::send(
        checkIn.message,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_countUpEventAttendance(fbb, header);
        },
        [&checkIn, automatic, callback = std::move(callback)](const VerifiedReply<CheckInReply>& reply) {
            const MessageScreens& screens = PacketManager::screens();
            MessageScreens::call(screens.*checkIn.storeDay, reply->day());
            const bool checkedIn = reply->result() == kPaid;
            if (checkedIn) {
                MessageScreens::call(screens.setAttendAlarm, false);
                MessageScreens::call(screens.addUserPassQuestCount, kCheckInPassQuest, 1);
                MessageScreens::call(screens.addUserDailyQuestCount, kCheckInDailyQuest, 1);
            }
            // When the day does not convert there is no value, and the check-in is not treated as
            // paid for the screen, though its quests have been counted above.
            const std::optional<std::uint32_t> day =
                exactNumber<std::uint32_t>(reply->day(), reply.field("day"));
            // Day 7 still counts and day 8 does not. Day 0 passes as well, since only the upper
            // end is tested.
            const bool paid = checkedIn && day && *day <= kLastScreenDay;
            // While the opening cloud shows, the start-up opens the screen for a paid day only.
            const bool underCloud = screens.cloudAnimationShown && screens.cloudAnimationShown();
            // Without the cloud, a check-in the player asked for opens the screen even if unpaid,
            // with false. A paid result on day 8 opens it with true when the player asked, but not
            // when automatic. Under the cloud, automatic makes no difference and only a paid day
            // opens it.
            if (underCloud ? paid : (!automatic || paid))
                MessageScreens::call(screens.*checkIn.openScreen, underCloud ? true : checkedIn);
            PacketManager::callBack(callback, reply.body());
        });
}

}  // namespace

void PacketManager::Attendance::takeAttend(bool byAd, ReplyCallback callback) { takeAttend(byAd, std::move(callback), {}); }

void PacketManager::Attendance::takeAttend(bool byAd, ReplyCallback callback, const std::function<void()>& failed) {
    send(
        kTakeAttend,
        [byAd](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_countUpAttendance(fbb, header, byAd);
        },
        [byAd, callback = std::move(callback)](const VerifiedReply<proto::proto_countUpAttendanceReply>& reply) {
            // A paid check-in without an advert changes nothing here; the caller learns of it from
            // the callback.
            if (reply->result() == kPaid && byAd) {
                UserInfo::getInstance().addDrawCount();
                // Only while the main scene runs: the counters are the main scene's.
                const MessageScreens& screens = PacketManager::screens();
                if (screens.mainSceneExists && screens.mainSceneExists())
                    MessageScreens::call(screens.addUserDailyQuestCount, kAdvertQuest, 1);
            }
            callBack(callback, reply.body());
        },
        failed);
    // Stands outside the reply handler, so the products are requested whatever becomes of the
    // check-in.
    TownShops::readReadShopPension({});
}

void PacketManager::Attendance::readAttendInfo(ReplyCallback callback) { readAttendInfo(std::move(callback), {}); }

void PacketManager::Attendance::readAttendInfo(ReplyCallback callback, const std::function<void()>& failed) {
    sendForUser(kReadAttendInfo, [callback = std::move(callback)](
                                     const VerifiedReply<proto::proto_readAttendanceInfoReply>& reply) {
        // When the check fails, the callback still gets the body, but marks, event flags and
        // attendTaken keep their last values.
        if (!checkResult(kReadAttendInfo, reply)) {
            callBack(callback, reply.body());
            return;
        }
        const MessageScreens& screens = PacketManager::screens();
        UserInfo& user = UserInfo::getInstance();
        // The marks are only ever lit here; the event check-ins put them out.
        if (reply->alarm()) MessageScreens::call(screens.setAttendAlarm, true);
        // This flag, like the one for returning players below, is passed on as true or false, so a
        // later read can also take it back, unlike the alarm.
        MessageScreens::call(screens.setNewBee, reply->newbee_open());
        if (reply->available()) {
            MessageScreens::call(screens.setAttendAlarm, true);
            user.attendTaken = false;
        } else {
            user.attendTaken = true;
        }
        if (reply->second_alarm()) MessageScreens::call(screens.setAttendAlarm, true);
        MessageScreens::call(screens.setReturnUser, reply->returning_open());
        callBack(callback, reply.body());
    }, failed);
}

void PacketManager::Attendance::readNewbeeAttend(bool automatic, ReplyCallback callback) {
    checkInEvent(kNewbeeCheckIn, automatic, std::move(callback));
}

void PacketManager::Attendance::readReturnAttend(bool automatic, ReplyCallback callback) {
    checkInEvent(kReturnCheckIn, automatic, std::move(callback));
}
