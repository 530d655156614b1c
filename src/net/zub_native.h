#pragma once
#include <functional>
#include <string>

// What only the device's Android side knows or can do, reached through the activity's static
// methods. When the activity lacks a method the call is skipped and the query answers its
// default ("0" for the version, empty texts, 0 for numbers). Safe to call from any thread.
class ZubNative {
public:
    using PublicIPCallback = std::function<void(const std::string& address)>;

    static ZubNative* getInstance();

    ZubNative(const ZubNative&) = delete;
    ZubNative& operator=(const ZubNative&) = delete;

    // A null text goes to the activity as an empty one.
    static void SendEmail(const char* address, const char* subject, const char* body);
    static void SetLocalAlarm();
    static void ShowUpdateAlert();
    // Asks the engine's application object to open the address; a null text opens nothing.
    static void OpenUrl(const char* url);
    // A null list or a negative count sends an empty list.
    static void CheckPermission(const int* kinds, int count, const char* message);

    static std::string GetGameVersion();
    static std::string GetEmailAdress();
    static std::string GetDeviceID();
    static std::string GetDeviceModel();
    static std::string GetDeviceSystemVersion();
    static std::string GetUserPushToken();
    static float GetDeviceCPUTemperature();
    // A percentage: the activity answers a fraction.
    static float GetBatteryLevel();

    // Replaces the stored callback and asks for the address. The answer comes on the Android
    // thread and is posted, so the callback runs on the main thread; it stays stored for later
    // answers. Main thread only.
    static void GetPublicIP(PublicIPCallback callback);
    void CBReceivePublicIP(const std::string& address);

    static void SendLocalNotification(int id, int delaySeconds, const char* title, const char* text);
    static void SetDayOfWeekLocalNotification(int id, const char* title, const char* text, int dayOfWeek,
                                              int hour, int minute, int second);
    static void CancelLocalNotification(int id);

    // Answers for the other platforms' queries.
    static std::string GetDeivcePlatform() { return "aos"; }
    static std::string GetBundlePath() { return {}; }
    static std::string GetBundleId() { return {}; }
    static std::string GetProjectPath() { return {}; }
    static bool IsDeviceiPhoneX() { return false; }
    static bool IsDeviceSimulator() { return false; }
    static void HideStatusBariPhoneX(bool hide) {}

    // True when the dotted version is the application's or an older one, and for an empty
    // text. Components compare as numbers (the leading digits of each, 0 when none), and a
    // missing component counts as 0, so 1.0 and 1.0.0 are one version.
    static bool IsLessThanCurrVersion(const std::string& version);

private:
    ZubNative() = default;

    PublicIPCallback publicIPCallback;  // main thread only
};

// The Android side's answer to GetPublicIP, called on its own thread.
extern "C" void Java_com_zub_iab_ZubActivity_NativePublicIPCB(const std::string& address);
