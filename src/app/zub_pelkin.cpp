/*
 * Sends requests to the Android activity as static Java calls and brings the answers back to the
 * callbacks stored with them. The exported Native functions hand each answer to the singleton,
 * which moves it to the main thread through a queue, except the device identifier, whose two
 * fields sit behind a mutex instead. A general answer leaves the shared result callback in place,
 * while a login answer takes it out and updates the signed-in state and user id before running it.
 * The ready-made callbacks pass results on to the intro or the game scene.
 */
#include "app/zub_pelkin.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <utility>

#include "app/intro_scene.h"
#include "build_settings.h"
#include "data/game_manager.h"
#include "platform/android/java_bridge.h"
#include "platform/runtime/main_thread_queue.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kActivity = platform::JavaBridge::kActivityClass;
// The kit's answer to a login that signed the player out instead.
constexpr ZubPelkin::RESULT kSignedOut = 3;
constexpr int kGuestLogin = 3;

// `signature` is a JNI descriptor: "(Ljava/lang/String;I)V" means a string and an int, returning
// nothing. The arguments must match it in number, order and type.
void call(const char* name, const char* signature, std::vector<platform::JavaValue> arguments = {}) {
    platform::JavaBridge::getInstance().callStatic(kActivity, name, signature, std::move(arguments));
}

void post(std::function<void()> step) { platform::MainThreadQueue::getInstance().post(std::move(step)); }

// Builds the role report as one JSON object. The user index and server number are written as
// strings and only the level as a number, so index 42 at level 7 gives role_id "42" and role_level
// 7.
std::string roleJson() {
    const UserInfo& user = UserInfo::getInstance();
    const std::string roleId = std::to_string(user.getUserIdx());
    const std::string serverId = std::to_string(ZubUtils::UserDefaultInt("SERVER", 0, false));
    const std::string serverName = GameManager::GetServerName(0, false);

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Writes one key and its value together, as the writer expects them in turn. It also escapes
    // quotes and backslashes, so a nickname containing them cannot break the JSON.
    const auto text = [&writer](const char* key, const std::string& value) {
        writer.Key(key);
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    text("role_id", roleId);
    text("role_name", user.getNickname());
    text("server_id", serverId);
    text("server_name", serverName);
    writer.Key("role_level");
    writer.Int(user.getAccountLevel());
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

ZubPelkin* ZubPelkin::getInstance() {
    // Never deleted, so the steps posted to the main thread can capture `this` without a lifetime
    // check. The language runs a static local's initialization once, even if the Android and main
    // threads arrive together.
    static ZubPelkin* const instance = new ZubPelkin();
    return instance;
}

// The build's identifier serves until the kit reports one, and stays if the kit answers with a
// failure.
ZubPelkin::ZubPelkin() : deviceId(BuildSettings::kPublisherDeviceId) {}

void ZubPelkin::Initialize(ResultCallback callback) {
    getInstance()->resultCallback = std::move(callback);
    call("InitPelkinAuth", "()V");
}

void ZubPelkin::AcceptAgreement(bool accept, ResultCallback callback) {
    getInstance()->resultCallback = std::move(callback);
    call("PelkinAcceptAgreement", "(Z)V", {accept});
}

void ZubPelkin::Auth(int loginKind, ResultCallback callback) {
    ZubPelkin* self = getInstance();
    self->resultCallback = std::move(callback);
    // Set when the login is requested, not when it succeeds, so IsGuest tells the kind asked for
    // last. Kind 3 makes UserAccountType return 0, any other kind 1.
    self->guest = loginKind == kGuestLogin;
    call("PelkinAuth", "(I)V", {std::int32_t{loginKind}});
}

// `signedIn` is not touched here; it changes only when deliverAuth handles a login answer.
void ZubPelkin::SignOut(bool flag, ResultCallback callback) {
    getInstance()->resultCallback = std::move(callback);
    call("PelkinSignOut", "(Z)V", {flag});
}

void ZubPelkin::TaEvent(const std::string& name, const std::string&) {
    call("sendEvent", "(Ljava/lang/String;)V", {name});
}

void ZubPelkin::InitRewardAdvert(const std::string& gameId) {
    call("initRewardAdvert", "(Ljava/lang/String;)V", {gameId});
}

void ZubPelkin::ShowRewardedVideo(AdsCallback callback) {
    getInstance()->adsCallback = std::move(callback);
    call("showRewardAdvert", "()V");
}

void ZubPelkin::InitDeviceId(DeviceIdCallback callback) {
    ZubPelkin* self = getInstance();
    {
        // The callback must be in place before the Java call, because the answer skips the queue
        // and may read it before that call returns. The lock ends first, since std::mutex is not
        // recursive and an answer on this same thread would block on it.
        std::lock_guard lock(self->deviceMutex);
        self->deviceIdCallback = std::move(callback);
    }
    call("getPelkinDeviceId", "()V");
}

void ZubPelkin::SetRole(int eventCode) {
    getInstance()->resultCallback = nullptr;
    call("PelkinSetRole", "(Ljava/lang/String;I)V", {roleJson(), std::int32_t{eventCode}});
}

bool ZubPelkin::IsSigned() { return getInstance()->signedIn; }

bool ZubPelkin::IsGuest() { return getInstance()->guest; }

// Test login only hides the real id: `userId` is kept and is returned again once the test is off.
std::string ZubPelkin::GetUserID() {
    const ZubPelkin* self = getInstance();
    return self->testLogin ? self->testId : self->userId;
}

void ZubPelkin::SetUserID(const std::string& userId) { getInstance()->userId = userId; }

void ZubPelkin::SetTestLogin(bool testLogin) { getInstance()->testLogin = testLogin; }

void ZubPelkin::SetTestID(const std::string& testId) { getInstance()->testId = testId; }

std::string ZubPelkin::GetdeviceId() {
    const ZubPelkin* self = getInstance();
    std::lock_guard lock(self->deviceMutex);
    // The copy is made while the lock is still held; returning a reference would let the string be
    // read outside it.
    return self->deviceId;
}

void ZubPelkin::SetdeviceId(const std::string& deviceId) {
    ZubPelkin* self = getInstance();
    std::lock_guard lock(self->deviceMutex);
    self->deviceId = deviceId;
}

void ZubPelkin::InitializeCallback(RESULT result, const std::vector<std::string>*) {
    // Only `result` is captured, because the strings belong to the singleton and a later answer
    // may overwrite them before this step runs. The intro is looked up inside the step for the
    // same reason: it may be gone by then.
    post([result] {
        if (IntroScene* intro = IntroScene::getInstance()) intro->OnResultPelkinInitialize(result);
    });
}

void ZubPelkin::AcceptAgreementCallback(RESULT result, const std::vector<std::string>*) {
    post([result] {
        if (IntroScene* intro = IntroScene::getInstance()) intro->OnAcceptAgreement(result);
    });
}

void ZubPelkin::AuthCallback(RESULT result, const std::vector<std::string>* strings) {
    // After deliverAuth this stores the same id again; the checks cover a caller that passes no
    // strings.
    if (result == 0 && strings != nullptr && !strings->empty()) SetUserID(strings->front());
    if (IntroScene* intro = IntroScene::getInstance()) intro->OnAuth(result, strings);
}

void ZubPelkin::SignOutCallback(RESULT result, const std::vector<std::string>* strings) {
    GameScene::OnSignOut(result, strings);
}

void ZubPelkin::DeleteOutCallback(RESULT result, const std::vector<std::string>* strings) {
    GameScene::OnDeleteOut(result, strings);
}

void ZubPelkin::GetdeviceIdCallback(RESULT result, const std::string& deviceId) {
    if (result != 0) return;
    std::printf("GetdeviceIdCallback ~~~ deviceId : %s \n", deviceId.c_str());
    SetdeviceId(deviceId);
}

void ZubPelkin::OnResultCB(RESULT result, std::vector<std::string> strings) {
    // `mutable` lets the step move its strings onward; in a const lambda std::move would only copy
    // them.
    post([this, result, strings = std::move(strings)]() mutable {
        deliverResult(result, std::move(strings));
    });
}

void ZubPelkin::OnResultAuthCB(RESULT result, std::vector<std::string> strings) {
    post([this, result, strings = std::move(strings)]() mutable { deliverAuth(result, std::move(strings)); });
}

void ZubPelkin::OnResultDeviceCB(RESULT result, const std::string& deviceId) {
    DeviceIdCallback callback;
    {
        std::lock_guard lock(deviceMutex);
        // The local copy keeps the function alive if InitDeviceId replaces the stored one from the
        // main thread during the call.
        callback = deviceIdCallback;
    }
    // Outside the lock: the callback stores the identifier through the same lock.
    if (callback) callback(result, deviceId);
}

void ZubPelkin::OnResultAdsCB(ADS_RESULT result) {
    post([this, result] {
        // A copy: the callback may start the next video and replace itself.
        const AdsCallback callback = adsCallback;
        if (callback) callback(result);
    });
}

// Kept in a member so that the pointer handed to the callback outlives the call. deliverAuth fills
// the same member, so it is good only until the next answer of either kind.
void ZubPelkin::deliverResult(RESULT result, std::vector<std::string> strings) {
    lastResult = std::move(strings);
    // A copy: the pending callback stays for later answers, yet the callback may replace it.
    const ResultCallback callback = resultCallback;
    if (callback) callback(result, &lastResult);
}

void ZubPelkin::deliverAuth(RESULT result, std::vector<std::string> strings) {
    lastResult = std::move(strings);
    // Taken out before the call, so a request the callback makes keeps its own callback.
    const ResultCallback callback = std::exchange(resultCallback, nullptr);
    // Set before any callback runs, so IsSigned already tells the new state there. Result 0 with a
    // first string "77" gives signed in and user id "77"; result 1 gives not signed in, and the
    // callback still receives it.
    signedIn = result == 0;
    // The login's own callback has been taken out above and is not run; the game scene is told of
    // the sign-out instead.
    if (result == kSignedOut) {
        GameScene::OnSignOut(result, &lastResult);
        return;
    }
    // A login answer without strings leaves the user id as it was.
    if (result == 0 && !lastResult.empty()) userId = lastResult.front();
    if (callback) callback(result, &lastResult);
}

// The name follows JNI's pattern of package, class and method, so renaming the Java side means
// renaming this too. The strings are copied into the by-value parameter, so the posted step owns
// them after the caller returns.
extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinCB(std::int32_t result,
                                                            const std::vector<std::string>& strings) {
    ZubPelkin::getInstance()->OnResultCB(result, strings);
}

extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinAuthCB(std::int32_t result,
                                                                const std::vector<std::string>& strings) {
    ZubPelkin::getInstance()->OnResultAuthCB(result, strings);
}

extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinDeviceCB(std::int32_t result,
                                                                  const std::string& deviceId) {
    ZubPelkin::getInstance()->OnResultDeviceCB(result, deviceId);
}

extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinAdsCB(std::int32_t result) {
    ZubPelkin::getInstance()->OnResultAdsCB(result);
}
