/*
 * Reads the week's daily events and turns the reply into an icon on the HUD and a run of offers.
 * readDailyEvent drives it all: it puts the schedule in day order, draws today's icon, then tries
 * the pass offer, the daily popup and, without a cloud animation, the timing and pay-back offers.
 * The last two send their own reads and open popups from those replies. Marks kept in UserDefault
 * under per-user or per-day keys hold todayText values, which stop the pass offer and the daily
 * popup for the rest of the day.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/events/event_tables.h"
#include "data/events/info_daily_event.h"
#include "data/game_manager.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_offer.h"
#include "package_generated.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;

constexpr Message<NoBody, proto::proto_readDailyEventReply> kReadDailyEvent{
    .name = "readDailyEvent", .path = "v0/user/event/readWeekEvent", .method = HttpMethod::Get};

constexpr int kScheduleDays = 8;
constexpr const char* kIconName = "icon";
constexpr const char* kDailyEventPopupName = "DailyEventPopup";
// The pass kind whose purchase offer opens nothing.
constexpr int kPassWithoutOffer = 36;

// These kinds take their image from a named sprite frame and the others from a texture file, so
// both the reuse and the creation of the icon must ask here.
bool namesSpriteFrame(int kind) { return kind == 2 || kind == 6 || kind == 12; }

bool isDailyOfferType(int type) { return type == 1 || type == 2 || type == 4; }

// Today's reward icon, centred on the button and scaled to its width.
void showDailyEventIcon(int day, const std::vector<int>& schedule) {
    int kind = 0;
    int index = 0;
    // A negative day is turned away before the cast, which would make it huge; day 7 with a
    // schedule of seven entries fails the size check. Kind and index then stay 0, and the path is
    // asked for with those.
    if (day >= 0 && day < kScheduleDays && static_cast<std::size_t>(day) < schedule.size()) {
        if (const InfoDailyEvent* today = GameManager::getInstance().events().GetDailyEventInfo(
                schedule[static_cast<std::size_t>(day)])) {
            kind = today->getType();
            index = today->getRidx();
        }
    }
    const MessageScreens& screens = PacketManager::screens();
    platform::Node* button = screens.dailyEventButton ? screens.dailyEventButton() : nullptr;
    if (button == nullptr) return;
    const std::string path = GameManager::GetRewardIconPath(kind, index, false);
    auto* icon = dynamic_cast<platform::Sprite*>(button->getChildByName(kIconName));
    // An icon left by an earlier read is given the new image, so repeated reads do not stack icons
    // on the button.
    if (icon != nullptr) {
        if (namesSpriteFrame(kind)) {
            icon->setSpriteFrame(path);
        } else {
            icon->setTexture(path);
        }
    } else {
        icon = namesSpriteFrame(kind) ? platform::Sprite::createWithSpriteFrameName(path) : platform::Sprite::create(path);
        // An empty sprite takes the place of an image that cannot be made, so there is still a
        // child to name and reuse.
        if (icon == nullptr) icon = platform::Sprite::create();
        button->addChild(icon);
    }
    // On a button 100 wide, an icon 80 wide gets the scale 100 / 80 - 0.1 = 1.15.
    const float width = icon->getContentSize().width;
    // A missing image has no width: it keeps its own size.
    icon->setScale(width > 0.0f ? button->getContentSize().width / width - 0.1f : 1.0f);
    icon->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    icon->setName(kIconName);
}

void offerPassPurchase() {
    const std::string key = ZubUtils::format("%d_pass_buy_no_show", UserInfo::getInstance().getUserIdx());
    const std::string today = PacketManager::Event::todayText("pass_buy_no_show");
    platform::UserDefault& store = platform::UserDefault::getInstance();
    if (store.getStringForKey(key, "") == today) return;
    UserInfo& user = UserInfo::getInstance();
    // Leaving here stores no mark, so a player with no pass on offer, or one already bought, is
    // looked at again on the next read.
    if (user.getIsBuyPass() || user.getPassIdx() == 0) return;
    user.setCurrentByPassType(user.getPassType());
    // The kind is the low byte of the pass type: 292 gives 36, which opens nothing although the
    // day is still marked as offered.
    const int kind = static_cast<int>(user.getPassType() & 0xFF);
    if (kind != kPassWithoutOffer) MessageScreens::call(PacketManager::screens().showPassBuyPopup, kind);
    store.setStringForKey(key, today);
    store.flush();
}

void offerDailyEventPopup(int day, const std::vector<int>& schedule) {
    const MessageScreens& screens = PacketManager::screens();
    if (screens.hudHasPopup && screens.hudHasPopup(kDailyEventPopupName)) return;
    const std::string key = ZubUtils::format("%d_no_show", day);
    // The key holds the day index and the value the full date, so a mark from an earlier date
    // under the same index does not hide the popup. The mark is read here, not written.
    if (platform::UserDefault::getInstance().getStringForKey(key, "") == PacketManager::Event::todayText("no_show"))
        return;
    MessageScreens::call(screens.showDailyEventPopup, day, schedule);
}

// One re-read per offer the daily event may open, from the last offer to the first.
void offerTimingPackages() {
    std::vector<platform::RefPtr<InfoNewTimingPackage>> offers;
    for (InfoNewTimingPackage* offer : GameManager::getInstance().packages().GetInfoNewTimingPackage().records())
        offers.emplace_back(offer);
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        if (!isDailyOfferType((*offer)->getType())) continue;
        // The id is captured and the record looked up again on the reply, so the popup is judged
        // on the refreshed data.
        PacketManager::Offer::readLimitPackage([packageId = (*offer)->getPackageID()](const char*) {
            const InfoNewTimingPackage* refreshed = GameManager::getInstance().packages().GetInfoNewTimingPackage(packageId);
            const MessageScreens& screens = PacketManager::screens();
            if (refreshed == nullptr || !screens.timingConditionFirstPacket ||
                !screens.timingConditionFirstPacket(*refreshed))
                return;
            MessageScreens::call(screens.createTimingPackagePopup, packageId, false);
        });
    }
}

// At most one pay-back offer: the last open one of type 2 or 4 not bought yet.
void openPayBackOffer() {
    std::vector<platform::RefPtr<InfoRubyPayBack>> records;
    const PackageTables& packages = GameManager::getInstance().packages();
    for (InfoRubyPayBack* record : packages.GetInfoRubyPayBack().records()) records.emplace_back(record);
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const auto type = static_cast<int>((*record)->getType());
        if ((*record)->getAlreadyBt() || (type != 2 && type != 4) || (*record)->getTimer() < 1) continue;
        const InfoWeekPackage* package = packages.GetPackageRubyBack((*record)->getPackageId());
        // This ends the search instead of moving on: with a count of 3 and 1 sold, or a purchase
        // under way, no earlier record is tried.
        if ((package != nullptr && package->getCount() > package->getSellCount()) || (*record)->getIsBuying()) return;
        const MessageScreens& screens = PacketManager::screens();
        MessageScreens::call(screens.checkEventButton);
        MessageScreens::call(screens.showRubyBackPopup, *record->get());
        return;
    }
}

void offerPayBack() {
    const auto& records = GameManager::getInstance().packages().GetInfoRubyPayBack().records();
    const bool any = std::any_of(records.begin(), records.end(), [](const InfoRubyPayBack* record) {
        return isDailyOfferType(static_cast<int>(record->getType()));
    });
    if (any) PacketManager::Offer::readRubyPayBack([](const char*) { openPayBackOffer(); });
}

}  // namespace

std::string PacketManager::Event::todayText(const char* suffix) {
    return ZubUtils::format("%d_%d_%d_%s", ZubUtils::GetTimeData(ZubUtils::YEAR), ZubUtils::GetTimeData(ZubUtils::MONTH),
                            ZubUtils::GetTimeData(ZubUtils::DAY_OF_MONTH), suffix);
}

void PacketManager::Event::readDailyEvent(ReplyCallback callback) {
    send(kReadDailyEvent, {}, [callback = std::move(callback)](const VerifiedReply<proto::proto_readDailyEventReply>& reply) {
        const MessageScreens& screens = PacketManager::screens();
        // A missing mainSceneExists hook does not drop the reply; one that answers false does.
        if (!sceneShown() || (screens.mainSceneExists && !screens.mainSceneExists())) return;
        const int day = reply->day_index();
        std::vector<int> schedule;
        // The reply's list is turned round: {30, 20, 10} becomes {10, 20, 30}, so day 0 picks 10.
        if (const auto* events = reply->events()) schedule.assign(events->rbegin(), events->rend());
        showDailyEventIcon(day, schedule);
        offerPassPurchase();
        const bool clouded = screens.cloudAnimationRunning && screens.cloudAnimationRunning();
        offerDailyEventPopup(day, schedule);
        if (!clouded) {
            offerTimingPackages();
            offerPayBack();
        }
        if (callback) callback(reply.body());
    });
}
