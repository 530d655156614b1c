#include "net/zub_native.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/android/java_bridge.h"
#include "platform/runtime/application.h"
#include "platform/runtime/main_thread_queue.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kActivity = platform::JavaBridge::kActivityClass;
constexpr const char* kStringResult = "()Ljava/lang/String;";

platform::JavaBridge& bridge() { return platform::JavaBridge::getInstance(); }

std::string javaString(const char* value) { return value != nullptr ? value : ""; }

void call(const char* name, const char* signature, std::vector<platform::JavaValue> arguments = {}) {
    bridge().callStatic(kActivity, name, signature, std::move(arguments));
}

std::string stringOf(const char* name) {
    return bridge().callStaticAs<std::string>(kActivity, name, kStringResult).value_or(std::string());
}

float floatOf(const char* name) {
    return bridge().callStaticAs<float>(kActivity, name, "()F").value_or(0.0f);
}

// The leading digits of a version component; too many digits read as the largest number.
std::uint64_t componentAt(const std::vector<std::string>& components, std::size_t index) {
    if (index >= components.size()) return 0;
    const std::string& component = components[index];
    std::uint64_t number = 0;
    const std::errc error = std::from_chars(component.data(), component.data() + component.size(), number).ec;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
    return error == std::errc() ? number : 0;
}

}  // namespace

ZubNative* ZubNative::getInstance() {
    static ZubNative instance;
    return &instance;
}

void ZubNative::SendEmail(const char* address, const char* subject, const char* body) {
    call("SendEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {javaString(address), javaString(subject), javaString(body)});
}

void ZubNative::SetLocalAlarm() { call("SetLocalAlarm", "()V"); }

void ZubNative::ShowUpdateAlert() { call("ShowUpdateAlert", "()V"); }

void ZubNative::OpenUrl(const char* url) {
    if (url == nullptr) return;
    platform::Application::getInstance()->openURL(url);
}

void ZubNative::CheckPermission(const int* kinds, int count, const char* message) {
    std::vector<std::int32_t> list;
    if (kinds != nullptr && count > 0) list.assign(kinds, kinds + count);
    call("CheckPermission", "([ILjava/lang/String;)V", {std::move(list), javaString(message)});
}

std::string ZubNative::GetGameVersion() {
    return bridge().callStaticAs<std::string>(kActivity, "GetGameVersion", kStringResult).value_or("0");
}

std::string ZubNative::GetEmailAdress() { return stringOf("GetEmailAdress"); }

std::string ZubNative::GetDeviceID() { return stringOf("getDeviceID"); }

std::string ZubNative::GetDeviceModel() { return stringOf("GetDeviceModel"); }

std::string ZubNative::GetDeviceSystemVersion() { return stringOf("GetOSVersion"); }

std::string ZubNative::GetUserPushToken() { return stringOf("GetFCMToken"); }

float ZubNative::GetDeviceCPUTemperature() { return floatOf("GetCpuTemperature"); }

float ZubNative::GetBatteryLevel() { return floatOf("GetBatteryLevel") * 100.0f; }

void ZubNative::GetPublicIP(PublicIPCallback callback) {
    getInstance()->publicIPCallback = std::move(callback);
    call("GetPublicIP", "()V");
}

void ZubNative::CBReceivePublicIP(const std::string& address) {
    platform::MainThreadQueue::getInstance().post([this, address] {
        // A copy: the callback may ask again and replace itself while it runs.
        const PublicIPCallback callback = publicIPCallback;
        if (callback) callback(address);
    });
}

void ZubNative::SendLocalNotification(int id, int delaySeconds, const char* title, const char* text) {
    // The activity's method is spelt this way, and takes the delay last.
    call("SendLocalNotifiaction", "(ILjava/lang/String;Ljava/lang/String;I)V",
         {std::int32_t{id}, javaString(title), javaString(text), std::int32_t{delaySeconds}});
}

void ZubNative::SetDayOfWeekLocalNotification(int id, const char* title, const char* text, int dayOfWeek,
                                              int hour, int minute, int second) {
    call("SetDayOfWeekLocalNotification", "(ILjava/lang/String;Ljava/lang/String;IIII)V",
         {std::int32_t{id}, javaString(title), javaString(text), std::int32_t{dayOfWeek}, std::int32_t{hour},
          std::int32_t{minute}, std::int32_t{second}});
}

void ZubNative::CancelLocalNotification(int id) { call("deleteNotification", "(I)V", {std::int32_t{id}}); }

bool ZubNative::IsLessThanCurrVersion(const std::string& version) {
    // Asked before the bridge: the loading thread asks for every table row, and most rows have
    // no version.
    if (version.empty()) return true;
    const std::string current = GetGameVersion();
    if (version == current) return true;
    const std::vector<std::string> mine = ZubUtils::split(version, '.');
    const std::vector<std::string> application = ZubUtils::split(current, '.');
    const std::size_t length = std::max(mine.size(), application.size());
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint64_t a = componentAt(mine, i);
        const std::uint64_t b = componentAt(application, i);
        if (a != b) return a < b;
    }
    return true;
}

extern "C" void Java_com_zub_iab_ZubActivity_NativePublicIPCB(const std::string& address) {
    ZubNative::getInstance()->CBReceivePublicIP(address);
}
