#include "net/zub_native.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/android_thread.h"
#include "platform/android/java_bridge.h"
#include "platform/runtime/application.h"
#include "platform/runtime/main_thread_queue.h"

namespace {

using platform::JavaBridge;
using platform::JavaValue;
using Arguments = std::vector<JavaValue>;

constexpr const char* kActivity = JavaBridge::kActivityClass;

class ZubNativeTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge().reset();
        queue().clear();
    }
    void TearDown() override {
        bridge().reset();
        ZubNative::GetPublicIP(nullptr);
        queue().clear();
    }

    static JavaBridge& bridge() { return JavaBridge::getInstance(); }
    static platform::MainThreadQueue& queue() { return platform::MainThreadQueue::getInstance(); }

    static void setApplicationVersion(const std::string& version) {
        bridge().defineStaticMethod(kActivity, "GetGameVersion", "()Ljava/lang/String;", JavaValue{version});
    }
};

TEST_F(ZubNativeTest, WithoutTheActivityEveryQueryKeepsItsDefault) {
    EXPECT_EQ(ZubNative::GetGameVersion(), "0");
    for (const auto& query : {&ZubNative::GetEmailAdress, &ZubNative::GetDeviceID, &ZubNative::GetDeviceModel,
                              &ZubNative::GetDeviceSystemVersion, &ZubNative::GetUserPushToken}) {
        EXPECT_EQ(query(), "");
    }
    EXPECT_EQ(ZubNative::GetBatteryLevel(), 0.0f);
    EXPECT_EQ(ZubNative::GetDeviceCPUTemperature(), 0.0f);

    ZubNative::SendLocalNotification(1000, 3600, "title", "text");
    ZubNative::CancelLocalNotification(1000);
    ZubNative::GetPublicIP([](const std::string&) {});
    EXPECT_TRUE(bridge().calls().empty());

    // Against version "0": only "0" itself and the empty text pass.
    EXPECT_TRUE(ZubNative::IsLessThanCurrVersion("0"));
    EXPECT_TRUE(ZubNative::IsLessThanCurrVersion(""));
    EXPECT_FALSE(ZubNative::IsLessThanCurrVersion("0.0.1"));
}

TEST_F(ZubNativeTest, QueriesReachTheirActivityMethods) {
    const struct {
        std::string (*query)();
        const char* method;
    } texts[] = {
        {&ZubNative::GetGameVersion, "GetGameVersion"},
        {&ZubNative::GetEmailAdress, "GetEmailAdress"},
        {&ZubNative::GetDeviceID, "getDeviceID"},
        {&ZubNative::GetDeviceModel, "GetDeviceModel"},
        {&ZubNative::GetDeviceSystemVersion, "GetOSVersion"},
        {&ZubNative::GetUserPushToken, "GetFCMToken"},
    };
    for (const auto& t : texts) {
        bridge().defineStaticMethod(kActivity, t.method, "()Ljava/lang/String;",
                                    JavaValue{std::string("answer of ") + t.method});
    }
    for (const auto& t : texts) EXPECT_EQ(t.query(), std::string("answer of ") + t.method);

    bridge().defineStaticMethod(kActivity, "GetBatteryLevel", "()F", JavaValue{0.37f});
    bridge().defineStaticMethod(kActivity, "GetCpuTemperature", "()F", JavaValue{41.5f});
    EXPECT_FLOAT_EQ(ZubNative::GetBatteryLevel(), 37.0f);
    EXPECT_FLOAT_EQ(ZubNative::GetDeviceCPUTemperature(), 41.5f);
}

TEST_F(ZubNativeTest, CommandsPassTheirArgumentsInTheActivitysOrder) {
    const int kinds[] = {3, 5};
    const struct {
        std::function<void()> command;
        const char* method;
        const char* signature;
        Arguments arguments;
    } cases[] = {
        {[] { ZubNative::SendLocalNotification(1000, 3600, "t", "x"); },
         "SendLocalNotifiaction",
         "(ILjava/lang/String;Ljava/lang/String;I)V",
         {1000, "t", "x", 3600}},
        {[] { ZubNative::SetDayOfWeekLocalNotification(1103, "t", "x", 2, 21, 30, 5); },
         "SetDayOfWeekLocalNotification",
         "(ILjava/lang/String;Ljava/lang/String;IIII)V",
         {1103, "t", "x", 2, 21, 30, 5}},
        {[] { ZubNative::CancelLocalNotification(1001); }, "deleteNotification", "(I)V", {1001}},
        {[] { ZubNative::SendEmail("help@game.invalid", "subject", "body"); },
         "SendEmail",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {"help@game.invalid", "subject", "body"}},
        {[&kinds] { ZubNative::CheckPermission(kinds, 2, "why"); },
         "CheckPermission",
         "([ILjava/lang/String;)V",
         {std::vector<std::int32_t>{3, 5}, "why"}},
        {[&kinds] { ZubNative::CheckPermission(kinds, 1, "why"); },
         "CheckPermission",
         "([ILjava/lang/String;)V",
         {std::vector<std::int32_t>{3}, "why"}},
        {[] { ZubNative::SetLocalAlarm(); }, "SetLocalAlarm", "()V", {}},
        {[] { ZubNative::ShowUpdateAlert(); }, "ShowUpdateAlert", "()V", {}},
        {[] { ZubNative::GetPublicIP(nullptr); }, "GetPublicIP", "()V", {}},
    };
    for (const auto& c : cases) {
        bridge().reset();
        bridge().defineStaticMethod(kActivity, c.method, c.signature);
        c.command();
        const std::vector<platform::JavaCall> calls = bridge().calls();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].name, c.method);
        EXPECT_EQ(calls[0].arguments, c.arguments) << c.method;
    }
}

TEST_F(ZubNativeTest, OpenUrlGoesToTheApplication) {
    platform::Application::getInstance()->reset();
    ZubNative::OpenUrl("https://example.invalid/notice");
    ZubNative::OpenUrl(nullptr);
    EXPECT_EQ(platform::Application::getInstance()->getOpenedUrls(),
              (std::vector<std::string>{"https://example.invalid/notice"}));
    platform::Application::getInstance()->reset();
}

TEST_F(ZubNativeTest, NullTextsAndBadCountsSendEmptyValues) {
    bridge().defineStaticMethod(kActivity, "SendEmail",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    bridge().defineStaticMethod(kActivity, "CheckPermission", "([ILjava/lang/String;)V");
    bridge().defineStaticMethod(kActivity, "SendLocalNotifiaction",
                                "(ILjava/lang/String;Ljava/lang/String;I)V");
    const int kinds[] = {7};

    ZubNative::SendEmail(nullptr, "subject", nullptr);
    ZubNative::CheckPermission(nullptr, 3, nullptr);
    ZubNative::CheckPermission(kinds, -1, "why");
    ZubNative::SendLocalNotification(1000, 60, nullptr, nullptr);

    const std::vector<platform::JavaCall> calls = bridge().calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].arguments, (Arguments{"", "subject", ""}));
    EXPECT_EQ(calls[1].arguments, (Arguments{std::vector<std::int32_t>{}, ""}));
    EXPECT_EQ(calls[2].arguments, (Arguments{std::vector<std::int32_t>{}, "why"}));
    EXPECT_EQ(calls[3].arguments, (Arguments{1000, "", "", 60}));
}

TEST_F(ZubNativeTest, VersionsCompareComponentByComponentAsNumbers) {
    const struct {
        const char* application;
        const char* version;
        bool passes;
    } cases[] = {
        {"1.2.10", "1.2.3", true},  // 3 < 10 as numbers, not as text
        {"1.5.3", "2.0.1", false},  // newer at the first component
        {"1.2.5", "1.3", false},    {"1.2.5", "1.2.5", true},
        {"1.2.5", "", true},        {"1.9", "1.10", false},
        {"1.10", "1.9", true},      {"1.0.0", "1.0", true},  // a missing component is 0
        {"1.0", "1.0.0", true},     {"1.2.3", "1.2.3.1", false},
        {"1.2.3", "1.2.3.0", true}, {"1.4.2", "1.4a", true},  // only the leading digits count
        {"1.4.2", "1.x.9", true},   {"1.2", "1.99999999999999999999999", false},
        {"0", "0.0.0", true},
    };
    for (const auto& c : cases) {
        setApplicationVersion(c.application);
        EXPECT_EQ(ZubNative::IsLessThanCurrVersion(c.version), c.passes)
            << c.version << " against " << c.application;
    }
}

TEST_F(ZubNativeTest, PublicAddressReachesTheCallbackOnTheMainThread) {
    bridge().defineStaticMethod(kActivity, "GetPublicIP", "()V");
    std::vector<std::string> received;
    std::thread::id ranOn;
    ZubNative::GetPublicIP([&](const std::string& address) {
        received.push_back(address);
        ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(bridge().callsTo("GetPublicIP").size(), 1u);

    platform::AndroidThread android;
    android.run([] { Java_com_zub_iab_ZubActivity_NativePublicIPCB("203.0.113.7"); });
    EXPECT_TRUE(received.empty());
    queue().drain();
    EXPECT_EQ(received, std::vector<std::string>{"203.0.113.7"});
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // The callback stays for later answers.
    android.run([] { Java_com_zub_iab_ZubActivity_NativePublicIPCB("198.51.100.2"); });
    queue().drain();
    EXPECT_EQ(received, (std::vector<std::string>{"203.0.113.7", "198.51.100.2"}));
}

TEST_F(ZubNativeTest, ALaterRequestReplacesTheCallback) {
    std::vector<std::string> replaced;
    std::vector<std::string> selfReplacing;
    std::vector<std::string> last;
    const std::string tag = "captured by value";
    ZubNative::GetPublicIP([&replaced](const std::string& address) { replaced.push_back(address); });
    // Replaces itself while it runs, then still reads what it captured.
    ZubNative::GetPublicIP([&, tag](const std::string& address) {
        ZubNative::GetPublicIP([&last](const std::string& later) { last.push_back(later); });
        selfReplacing.push_back(tag + " " + address);
    });

    platform::AndroidThread android;
    android.run([] { Java_com_zub_iab_ZubActivity_NativePublicIPCB("203.0.113.7"); });
    android.run([] { Java_com_zub_iab_ZubActivity_NativePublicIPCB("203.0.113.8"); });
    queue().drain();
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(selfReplacing, std::vector<std::string>{"captured by value 203.0.113.7"});
    EXPECT_EQ(last, std::vector<std::string>{"203.0.113.8"});

    // No callback: the answer is dropped.
    ZubNative::GetPublicIP(nullptr);
    android.run([] { Java_com_zub_iab_ZubActivity_NativePublicIPCB("203.0.113.9"); });
    queue().drain();
    EXPECT_EQ(last.size(), 1u);
}

}  // namespace
