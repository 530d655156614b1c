/*
 * Turns a failed web request into what the player sees next. SetException splits on the response
 * code: 500 is routed by the server's own exception code to a toast, a popup or a table reload,
 * 404 goes straight to a move-to-intro popup, and any other status gets a toast plus a delayed
 * resend. Parked requests are sent again from two places here, the delayed action on the running
 * scene and the end of a successful reload. The count of unanswered requests is kept in
 * PacketManager, so it carries over from one failure to the next.
 */
#include <cstdint>
#include <random>
#include <string>

#include "app/game_application.h"
#include "app/intro_scene.h"
#include "app/server_error_returns.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_offer.h"
#include "platform/actions/actions.h"
#include "platform/core/random.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// Negative, so it cannot collide with an HTTP status that a server really sent.
constexpr std::int64_t kNoReply = -1;
constexpr std::int64_t kServerException = 500;
constexpr std::int64_t kNotFound = 404;
constexpr float kResendDelay = 2.0f;
// The maintenance popup puts the intro back on its title by itself after 10 to 12 minutes.
constexpr int kMaintenanceLeastSeconds = 600;
constexpr int kMaintenanceMostSeconds = 720;

constexpr const char* kErrorTitle = "common_1017";

// Runs a resend of the parked requests 2 s from now on the running scene, unless that scene is
// busy with another action, which is then taken to be an earlier resend still waiting.
void scheduleResend() {
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    // Without a running scene there is nothing to carry the delay, so no resend is scheduled and
    // the next failure that gets this far tries again.
    if (scene == nullptr || scene->getNumberOfRunningActions() != 0) return;
    // The callback captures nothing and looks up Global when it fires, so no pointer has to
    // survive the two seconds.
    scene->runAction(platform::Sequence::create(platform::DelayTime::create(kResendDelay),
                                                platform::CallFunc::create([] { Global::Instance()->Web()->SendPendingRequest(); })));
}

PopupManager::Callback noCallback() { return {}; }

// Developer progress of the reload, shown only while the statistics display is on.
GameManager::ProgressCallback reloadProgress(const char* counting, const char* starting) {
    // An `a` of 0 selects the starting text, which takes no numbers; any other value, say 3 with
    // `b` 10, is formatted into the counting text. Both keys are captured as bare pointers, so
    // they must outlive the load, as the string literals passed below do.
    return [counting, starting](int a, int b) {
        if (!platform::Director::getInstance()->isDisplayStats()) return;
        const std::string text = a != 0 ? ZubUtils::format(Language::Lang(counting).c_str(), a, b) : Language::Lang(starting);
        PopupManager::getInstance()->showToastPopup(text, false, noCallback());
    };
}

// The tables changed on the server: reload them in place, then resend what was parked for it.
void reloadTables() {
    // While the intro exists the title is restarted instead, and this path neither loads tables
    // nor resends anything itself.
    if (IntroScene::getInstance() != nullptr) {
        server_error::restartTitle();
        return;
    }
    GameManager::getInstance().StartDataFileLoading(
        false, reloadProgress("common_1591", "common_1592"), [](bool) {},
        reloadProgress("common_1593", "common_1594"), [](bool ok) {
            PopupManager::getInstance()->hideToastPopup();
            // A failed load is retried and the parked requests stay parked, so they are not sent
            // while the new tables are absent.
            if (!ok) {
                GameManager::getInstance().RetryDataFileLoading();
                return;
            }
            Global::Instance()->Web()->SendPendingRequest();
            PacketManager::Offer::readLimitPackage({});
        });
}

void maintenance() {
    // The timer belongs to this popup only; one already up keeps its own.
    if (!server_error::moveIntroTwoButtons(Language::Lang("common_1345"), Language::Lang("common_855"),
                                           Language::Lang("common_380"), Language::Lang("common_1309"),
                                           server_error::openCommunityPage, server_error::hideAndRestart))
        return;
    // Both bounds are inclusive, so the delay is a whole number of seconds from 600 to 720.
    // Players stopped at the same moment therefore come back spread over two minutes.
    std::uniform_int_distribution<int> seconds(kMaintenanceLeastSeconds, kMaintenanceMostSeconds);
    const int delay = seconds(platform::Random::engine());
    // The timeout runs the same hideAndRestart that the popup was given above, so waiting it out
    // and choosing that action end alike.
    PopupManager::getInstance()->setErrorTimeCallback(static_cast<float>(delay), server_error::hideAndRestart);
}

// `code` picks the reaction; `status` only fills the default text. As the caller routes nothing
// but 500 here, an unlisted code such as 42 is formatted with the number 500. No branch uses
// scheduleResend: code 7 resends through its reload.
void routeServerException(std::uint16_t code, std::int64_t status) {
    switch (code) {
        case 0:
            GameApplication::ExceptionProcessToast(Language::Lang("common_856"));
            return;
        case 2:
            GameApplication::ExceptionProcessToast(Language::Lang("common_1108"));
            return;
        case 3:
            GameApplication::ExceptionProcessMoveIntroPopup(Language::Lang(kErrorTitle), Language::Lang("common_1495"),
                                                            Language::Lang("common_928"), server_error::openStorePage);
            return;
        case 4:
            GameApplication::ExceptionProcessMoveIntroPopup(Language::Lang("common_351"));
            return;
        case 5:
            maintenance();
            return;
        case 6:
            GameApplication::ExceptionProcessMoveIntroPopup(Language::Lang(kErrorTitle), Language::Lang("common_368"),
                                                            Language::Lang("common_682"), server_error::mailSupport);
            return;
        case 7:
            reloadTables();
            return;
        case 8:
            // The action given here only hides the popup, while codes 3 and 6 pass one that opens
            // the store page or the support mail.
            GameApplication::ExceptionProcessMoveIntroPopup(
                Language::Lang(kErrorTitle), Language::Lang("common_480"), Language::Lang("common_1733"),
                [] { PopupManager::getInstance()->hideErrorPopup(); });
            return;
        case 200:
            GameApplication::ExceptionProcessToast(Language::Lang("common_1830"));
            return;
        default:
            GameApplication::ExceptionProcessToast(
                ZubUtils::format(Language::Lang("common_1004").c_str(), static_cast<int>(status)));
            return;
    }
}

// Counts a request that got no reply at all; past the "try_count" setting play starts again at
// the intro.
void countNoReply() {
    PacketManager& packets = *PacketManager::getInstance();
    const int count = packets.getNoAnswerCount() + 1;
    packets.setNoAnswerCount(count);
    // The new count has to exceed the setting. With a setting of 3, the first three silent
    // requests return here and the fourth, 3 < 4, goes on to the intro and the reset.
    if (!(GameManager::GetSettingValue(E_SETTING::TRY_COUNT) < static_cast<float>(count))) return;
    // Already at the intro there is nowhere to return to, but the count is still reset below.
    if (IntroScene::getInstance() == nullptr) server_error::returnToNewIntro(server_error::Order::SaveFirst);
    PacketManager::getInstance()->setNoAnswerCount(0);
}

// The order matters: -1 is tested first, then the whole 400 to 499 range shares one text, then
// single gateway statuses get their own. 404 and 500 do not arrive here, as SetException has dealt
// with them; a 505 falls to the default, which shows the number.
std::string toastTextOf(std::int64_t status) {
    const int shown = static_cast<int>(status);
    if (status == kNoReply) return ZubUtils::format(Language::Lang("common_1568").c_str(), shown);
    if (status >= 400 && status <= 499) return Language::Lang("common_1567");
    switch (status) {
        case 501:
            return Language::Lang("common_1110");
        case 502:
            return Language::Lang("common_350");
        case 503:
            return Language::Lang("common_1199");
        case 504:
            return Language::Lang("common_853");
        default:
            return ZubUtils::format(Language::Lang("common_1003").c_str(), shown);
    }
}

}  // namespace

void GameApplication::SetException(const GameWeb::data_onException& exception) {
    const std::int64_t status = exception.responseCode;
    if (status == kServerException) {
        routeServerException(exception.code, status);
        return;
    }
    if (status == kNotFound) {
        ExceptionProcessMoveIntroPopup(Language::Lang("common_273"));
        return;
    }
    const std::string text = toastTextOf(status);
    // Counting comes before the toast and the resend. If it leaves for the intro, scheduleResend
    // afterwards asks for whichever scene is running by then.
    if (status == kNoReply) countNoReply();
    PopupManager::getInstance()->showToastPopup(text, false, noCallback());
    scheduleResend();
}
