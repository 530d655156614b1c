#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// A rewarded video's outcome as the Android side reports it: 1, 2 and 3 are failures, anything
// else a video watched to the end.
using ADS_RESULT = int;

// The native end of the publisher's kit: login, terms, sign-out, device identifier, role report,
// custom events and rewarded videos. Requests go to the activity's static methods; a request
// whose method the activity lacks is skipped and gets no answer, its callback stays stored.
// Answers come back on the Android thread and are posted to the main thread, except the device
// identifier's, whose callback runs on the Android thread. Everything else is main thread only.
class ZubPelkin {
public:
    // 0 is success; on a login answer 3 means the kit signed the player out.
    using RESULT = int;
    using ResultCallback = std::function<void(RESULT result, const std::vector<std::string>* strings)>;
    using DeviceIdCallback = std::function<void(RESULT result, const std::string& deviceId)>;
    using AdsCallback = std::function<void(ADS_RESULT result)>;

    static ZubPelkin* getInstance();

    ZubPelkin(const ZubPelkin&) = delete;
    ZubPelkin& operator=(const ZubPelkin&) = delete;

    // Initialize, AcceptAgreement, Auth and SignOut share one pending callback: the latest
    // request's callback receives the next answer.
    static void Initialize(ResultCallback callback);
    static void AcceptAgreement(bool accept, ResultCallback callback);
    // Kind 3 is a guest login.
    static void Auth(int loginKind, ResultCallback callback);
    static void SignOut(bool flag, ResultCallback callback);
    // The kit takes the event's name alone.
    static void TaEvent(const std::string& name, const std::string& text);
    static void InitRewardAdvert(const std::string& gameId);
    static void ShowRewardedVideo(AdsCallback callback);
    static void InitDeviceId(DeviceIdCallback callback);
    // Reports the player's index, nickname, saved server and account level. Clears the pending
    // callback first: the kit's answer to a role report belongs to no requester.
    static void SetRole(int eventCode);

    static bool IsSigned();
    static bool IsGuest();
    // The test id while test login is on.
    static std::string GetUserID();
    static void SetUserID(const std::string& userId);
    static void SetTestLogin(bool testLogin);
    static void SetTestID(const std::string& testId);
    // Any thread: the identifier is written on the Android thread.
    static std::string GetdeviceId();
    static void SetdeviceId(const std::string& deviceId);

    // Callbacks for requesters to pass.
    static void InitializeCallback(RESULT result, const std::vector<std::string>* strings);
    static void AcceptAgreementCallback(RESULT result, const std::vector<std::string>* strings);
    static void AuthCallback(RESULT result, const std::vector<std::string>* strings);
    static void SignOutCallback(RESULT result, const std::vector<std::string>* strings);
    static void DeleteOutCallback(RESULT result, const std::vector<std::string>* strings);
    // Runs on the Android thread.
    static void GetdeviceIdCallback(RESULT result, const std::string& deviceId);

    // The Android side's answers, called on its thread.
    void OnResultCB(RESULT result, std::vector<std::string> strings);
    void OnResultAuthCB(RESULT result, std::vector<std::string> strings);
    void OnResultDeviceCB(RESULT result, const std::string& deviceId);
    void OnResultAdsCB(ADS_RESULT result);

private:
    ZubPelkin();

    void deliverResult(RESULT result, std::vector<std::string> strings);
    void deliverAuth(RESULT result, std::vector<std::string> strings);

    ResultCallback resultCallback;
    DeviceIdCallback deviceIdCallback;  // guarded by deviceMutex
    AdsCallback adsCallback;
    bool signedIn = false;
    bool testLogin = false;
    std::string testId;
    std::string userId;
    std::string deviceId;  // guarded by deviceMutex
    bool guest = false;
    std::vector<std::string> lastResult;

    mutable std::mutex deviceMutex;
};

// The kit's answers, exported for the Android side and called on its thread.
extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinCB(std::int32_t result,
                                                            const std::vector<std::string>& strings);
extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinAuthCB(std::int32_t result,
                                                                const std::vector<std::string>& strings);
extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinDeviceCB(std::int32_t result,
                                                                  const std::string& deviceId);
extern "C" void Java_com_zub_iab_ZubActivity_NativePelkinAdsCB(std::int32_t result);
