/*
 * Holds what the message handlers share: one instance with the installed hooks, the path from a
 * failure code to the player, and the default message options. A failure is turned into a report
 * and passed to the failureShow hook, or to the log when none is installed. The options look their
 * hooks up at the time of use.
 */
#include "net/messages/packet_manager.h"

#include "net/messages/frame/result_texts.h"
#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "toolkit/zub_utils.h"

PacketManager* PacketManager::getInstance() {
    static PacketManager* const instance = new PacketManager();
    return instance;
}

// Resets only these two values; installed hooks stay in place.
void PacketManager::initData() {
    mainQuestFinishPending = false;
    noAnswerCount = 0;
}

// Prefix "a" at millisecond 5000 gives "a_5000"; the same prefix within the same millisecond gives
// the same string.
std::string PacketManager::gen_uuid(const std::string& prefix) {
    return ZubUtils::format("%s_%lld", prefix,
                            static_cast<long long>(platform::WallClock::nowMilliseconds()));
}

void PacketManager::reportFailure(std::span<const ResultText> known, std::int32_t code,
                                  const char* unknownKey) {
    const ResultTexts::Report report = ResultTexts::reportOf(known, code, unknownKey);
    // Logged here and not through show, because the report no longer carries the code.
    if (!getInstance()->failureShow) {
        platform::Log::warning(ZubUtils::format("message failed with code %d: %s", code, report.text));
        return;
    }
    show(report);
}

void PacketManager::show(const ResultTexts::Report& report) {
    const FailureShow& installed = getInstance()->failureShow;
    if (installed) {
        installed(report);
    } else {
        platform::Log::warning(ZubUtils::format("message report: %s", report.text));
    }
}

// With no gate installed the scene counts as shown.
bool PacketManager::sceneShown() {
    const std::function<bool()>& gate = getInstance()->sceneGate;
    return !gate || gate();
}

MessageOptions PacketManager::options() {
    MessageOptions options;
    // Asked when the reply arrives, so a gate installed later still counts.
    options.sceneGate = [] { return sceneShown(); };
    // Looked up when used, like the gate: the screens' entries are set after the messages start.
    options.raiseCover = [] { MessageScreens::call(screens().showLoading); };
    options.lowerCover = [] { MessageScreens::call(screens().hideLoading); };
    return options;
}

void PacketManager::listHooks(HookSlots& into) {
    addHookSlot(into, "PacketManager", "sceneGate", sceneGate);
    addHookSlot(into, "PacketManager", "failureShow", failureShow);
    addHookSlot(into, "PacketManager", "fieldSupportersChanged", fieldSupportersChanged);
    messageScreens.listHooks(into);
}
