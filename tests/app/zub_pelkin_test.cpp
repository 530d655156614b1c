/*
 * Exercises ZubPelkin in both directions. Requests leave as calls that the Java bridge records,
 * and answers come in through the Java_com_zub_iab functions, run on a separate Android thread.
 * Generic, login and advert answers wait in the main thread queue until it is drained or a frame
 * runs, and then reach the callback kept from the request. The device identifier is the exception,
 * as it is stored at once on the calling thread. ZubPelkin keeps its state in statics, so the
 * fixture resets it before and after each test.
 */
#include "app/zub_pelkin.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/intro_scene.h"
#include "build_settings.h"
#include "platform/android/android_thread.h"
#include "platform/android/java_bridge.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "state/user_info.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using platform::JavaBridge;
using platform::JavaValue;
using Strings = std::vector<std::string>;


// One run of a callback. The thread id lets a test tell whether the answer arrived on the main
// thread or on the Android one.
struct Answer {
    int result;
    Strings strings;
    std::thread::id thread;
};

class ZubPelkinTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        forgetEverything();
    }
    void TearDown() override {
        forgetEverything();
        PopupManager::getInstance()->deletePopupManager();
        Language::SetTextTable(0, {});
        PlatformTest::TearDown();
    }

    // The bridge is a process-wide singleton: bring it back to how a fresh start finds it.
    void forgetEverything() {
        // The reset comes first so that no activity method is defined. The requests below then
        // only replace the stored callbacks and record no calls.
        bridge().reset();
        // Besides dropping the pending callback, -1 clears the guest flag that a login of type 3
        // sets.
        ZubPelkin::Auth(-1, nullptr);
        ZubPelkin::InitDeviceId(nullptr);
        ZubPelkin::ShowRewardedVideo(nullptr);
        // A failed login answer brings the signed-in state back to false. It takes effect only
        // once the queue is drained, hence the next line.
        Java_com_zub_iab_ZubActivity_NativePelkinAuthCB(1, {});
        queue().drain();
        ZubPelkin::SetUserID("");
        ZubPelkin::SetTestLogin(false);
        ZubPelkin::SetTestID("");
        ZubPelkin::SetdeviceId(std::string(BuildSettings::kPublisherDeviceId));
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        user.setNickname("");
        user.setAccountLevel(0);
        user.setRestart(true);
        // Cleaned a second time because the calls above use the bridge and the queue themselves.
        bridge().reset();
        queue().clear();
        answers.clear();
    }

    static JavaBridge& bridge() { return JavaBridge::getInstance(); }
    static platform::MainThreadQueue& queue() { return platform::MainThreadQueue::getInstance(); }

    // The callback captures the fixture, and ZubPelkin may hold it long after the request, so
    // TearDown has to replace it before the fixture goes away. A null list is recorded as an empty
    // one.
    ZubPelkin::ResultCallback recorder() {
        return [this](ZubPelkin::RESULT result, const Strings* strings) {
            answers.push_back(
                {result, strings != nullptr ? *strings : Strings{}, std::this_thread::get_id()});
        };
    }

    void answerGeneric(int result, const Strings& strings) {
        // The answer comes from another thread, so it stays in the queue, unseen by the callback,
        // until the test drains it.
        android.run([&] { Java_com_zub_iab_ZubActivity_NativePelkinCB(result, strings); });
    }
    void answerLogin(int result, const Strings& strings) {
        android.run([&] { Java_com_zub_iab_ZubActivity_NativePelkinAuthCB(result, strings); });
    }
    static void frame() { platform::Director::getInstance()->step(0.0f); }

    static IntroScene* runIntro() {
        platform::Director::getInstance()->replaceScene(IntroScene::createScene());
        // The new scene takes over on a frame, so the instance is read only after one has run.
        frame();
        return IntroScene::getInstance();
    }

    // Gives the JSON of the one role report. Any other number of reports comes back as text such
    // as "(0 reports)", so a failed comparison explains itself.
    static std::string reportedRole() {
        const std::vector<platform::JavaCall> calls = bridge().callsTo("PelkinSetRole");
        if (calls.size() != 1) return "(" + std::to_string(calls.size()) + " reports)";
        return std::get<std::string>(calls[0].arguments.at(0));
    }

    testing_support::WritableDir dir;
    testing_support::ResourceDir resources;
    platform::AndroidThread android;
    std::vector<Answer> answers;
};

TEST_F(ZubPelkinTest, RequestsReachTheirActivityMethods) {
    const struct {
        std::function<void()> request;
        const char* method;
        const char* signature;
        std::vector<JavaValue> arguments;
    } cases[] = {
        {[] { ZubPelkin::Initialize(nullptr); }, "InitPelkinAuth", "()V", {}},
        {[] { ZubPelkin::AcceptAgreement(true, nullptr); }, "PelkinAcceptAgreement", "(Z)V", {true}},
        {[] { ZubPelkin::Auth(-1, nullptr); }, "PelkinAuth", "(I)V", {-1}},
        {[] { ZubPelkin::SignOut(true, nullptr); }, "PelkinSignOut", "(Z)V", {true}},
        // The activity takes the event's name alone.
        {[] { ZubPelkin::TaEvent("m_start_login", "second"); },
         "sendEvent",
         "(Ljava/lang/String;)V",
         {"m_start_login"}},
        {[] { ZubPelkin::InitRewardAdvert("5512034"); },
         "initRewardAdvert",
         "(Ljava/lang/String;)V",
         {"5512034"}},
        {[] { ZubPelkin::ShowRewardedVideo(nullptr); }, "showRewardAdvert", "()V", {}},
        {[] { ZubPelkin::InitDeviceId(nullptr); }, "getPelkinDeviceId", "()V", {}},
    };
    // The bridge records only calls to methods it knows, so all of them are defined before the
    // first request.
    for (const auto& c : cases) bridge().defineStaticMethod(JavaBridge::kActivityClass, c.method, c.signature);
    for (const auto& c : cases) {
        // With the record emptied each round, the single call found below must come from this
        // request.
        bridge().clearCalls();
        c.request();
        const std::vector<platform::JavaCall> calls = bridge().calls();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].name, c.method);
        EXPECT_EQ(calls[0].arguments, c.arguments) << c.method;
    }
}

TEST_F(ZubPelkinTest, GenericAnswersReachThePendingCallbackOnTheMainThread) {
    ZubPelkin::Initialize(recorder());
    answerGeneric(0, {"a", "b", "c"});
    EXPECT_TRUE(answers.empty()) << "ran on the Android thread";

    // Draining runs the posted answer on the test's own thread, which is what the thread check
    // below compares with.
    queue().drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, 0);
    EXPECT_EQ(answers[0].strings, (Strings{"a", "b", "c"}));
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());

    // The callback stays for the next answer.
    answerGeneric(4, {});
    queue().drain();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].result, 4);
    EXPECT_TRUE(answers[1].strings.empty());
}

TEST_F(ZubPelkinTest, WithoutTheActivityMethodTheCallbackStillWaits) {
    ZubPelkin::SignOut(true, recorder());
    // The method is not defined, so no call is recorded, yet the request must already have stored
    // its callback.
    EXPECT_TRUE(bridge().calls().empty());
    answerGeneric(0, {"late"});
    queue().drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].strings, Strings{"late"});
}

TEST_F(ZubPelkinTest, TheLatestRequestTakesTheAnswer) {
    std::vector<Answer> first;
    ZubPelkin::Initialize([&first](ZubPelkin::RESULT result, const Strings*) {
        first.push_back({result, {}, {}});
    });
    // There is one slot for generic answers. This request overwrites the first callback, which
    // then hears nothing.
    ZubPelkin::AcceptAgreement(true, recorder());
    answerGeneric(0, {});
    queue().drain();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ZubPelkinTest, LoginAnswersSetTheLoginStateAndClearThePendingCallback) {
    // A user id is taken only from a result of 0 that brings a string: 7 with "user-2" leaves the
    // id empty.
    const struct {
        int result;
        Strings strings;
        bool signedIn;
        std::string userId;
    } cases[] = {
        {0, {"user-1", "token"}, true, "user-1"},
        // No strings: the user id stays as it was.
        {0, {}, true, ""},
        {7, {"user-2"}, false, ""},
    };
    for (const auto& c : cases) {
        // The user id and the login state carry over from case to case. Without this reset the
        // second case would still find "user-1" where it expects "".
        forgetEverything();
        ZubPelkin::Auth(-1, recorder());
        answerLogin(c.result, c.strings);
        queue().drain();
        ASSERT_EQ(answers.size(), 1u) << c.result;
        EXPECT_EQ(answers[0].result, c.result);
        EXPECT_EQ(answers[0].strings, c.strings);
        EXPECT_EQ(ZubPelkin::IsSigned(), c.signedIn) << c.result;
        EXPECT_EQ(ZubPelkin::GetUserID(), c.userId) << c.result;

        // A generic answer would run a callback still in the slot, so the count staying at one
        // proves that the login answer emptied it.
        answerGeneric(0, {"after"});
        queue().drain();
        EXPECT_EQ(answers.size(), 1u) << "pending callback kept after a login answer " << c.result;
    }
}

TEST_F(ZubPelkinTest, ARequestMadeByTheLoginCallbackKeepsItsOwnCallback) {
    // The slot has to be emptied before the login callback runs. Clearing it afterwards would
    // throw away the recorder that SignOut has just stored.
    ZubPelkin::Auth(-1, [this](ZubPelkin::RESULT, const Strings*) { ZubPelkin::SignOut(true, recorder()); });
    answerLogin(5, {});
    queue().drain();
    answerGeneric(0, {"signed out"});
    queue().drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].strings, Strings{"signed out"});
}

TEST_F(ZubPelkinTest, LoginAnswerThreeSignsOutInsteadOfAnsweringTheRequester) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    ZubPelkin::Auth(-1, recorder());
    // A real login first, so that the sign-out below has a state to undo.
    answerLogin(0, {"user-1"});
    queue().drain();
    ASSERT_TRUE(ZubPelkin::IsSigned());
    // As used here, true as the last argument writes the value, and false reads it with the second
    // argument as the default.
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", 1, true);
    UserInfo::setSelectedServer(true);
    // Removes the first login's answer, so an empty list later means that the second requester
    // heard nothing.
    answers.clear();

    ZubPelkin::Auth(-1, recorder());
    answerLogin(3, {"x"});
    // Frames instead of a drain: they deliver the queued answer and also let the new intro take
    // the old one's place.
    frame();
    frame();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(ZubPelkin::IsSigned());
    // The saved login type falls from 1 to -1. The default of 0 would show up if the key had been
    // removed instead.
    EXPECT_EQ(ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", 0, false), -1);
    EXPECT_EQ(ZubUtils::UserDefaultInt("SERVER", 0, false), 3);
    EXPECT_FALSE(UserInfo::isSelectedServer());
    EXPECT_FALSE(UserInfo::getInstance().getRestart());
    ASSERT_NE(IntroScene::getInstance(), nullptr);
    EXPECT_NE(IntroScene::getInstance(), intro) << "no new intro scene";

    answerGeneric(0, {});
    queue().drain();
    EXPECT_TRUE(answers.empty()) << "pending callback kept after a sign-out";
}

TEST_F(ZubPelkinTest, RoleReportOfANewPlayerOnNoServer) {
    bridge().defineStaticMethod(JavaBridge::kActivityClass, "PelkinSetRole", "(Ljava/lang/String;I)V");
    UserInfo& user = UserInfo::getInstance();
    user.setUserIdx(1234);
    user.setNickname("Abc");
    user.setAccountLevel(7);
    // Leaves a callback in the slot, so that the end of the test can show that the role report
    // displaces it.
    ZubPelkin::Initialize(recorder());

    ZubPelkin::SetRole(2);
    // Both ids are sent as strings and the level as a number. With no server saved, the id is "0"
    // and the name is empty.
    EXPECT_EQ(reportedRole(),
              R"({"role_id":"1234","role_name":"Abc","server_id":"0","server_name":"","role_level":7})");
    EXPECT_EQ(bridge().callsTo("PelkinSetRole").at(0).arguments.at(1), JavaValue{2});

    // The role report's answer belongs to no requester.
    answerGeneric(0, {});
    queue().drain();
    EXPECT_TRUE(answers.empty());
}

TEST_F(ZubPelkinTest, RoleReportEscapesTheNicknameAndNamesTheSavedServer) {
    bridge().defineStaticMethod(JavaBridge::kActivityClass, "PelkinSetRole", "(Ljava/lang/String;I)V");
    // With SERVER at 2, the server's name comes from this text. Its quotes have to be escaped just
    // as the nickname's do.
    Language::SetTextTable(0, {{"common_2375", "Server \"B\""}});
    ZubUtils::UserDefaultInt("SERVER", 2, true);
    // Holds a quote, a backslash, a line break and a control byte, none of which may stand bare in
    // a JSON string. The space after \x01 ends the hex escape, which would otherwise swallow the d
    // of "done".
    const std::string nickname = "Say \"hi\"\\ \n\x01 done";
    UserInfo::getInstance().setNickname(nickname);
    UserInfo::getInstance().setAccountLevel(31);

    ZubPelkin::SetRole(3);
    const std::string report = reportedRole();
    // Parsing the report back accepts any valid way of escaping, where comparing the raw text
    // would insist on one.
    rapidjson::Document role;
    role.Parse(report.c_str(), report.size());
    ASSERT_FALSE(role.HasParseError()) << report;
    ASSERT_TRUE(role.IsObject());
    EXPECT_EQ(role.MemberCount(), 5u);
    EXPECT_STREQ(role["role_name"].GetString(), nickname.c_str());
    EXPECT_STREQ(role["server_id"].GetString(), "2");
    EXPECT_STREQ(role["server_name"].GetString(), "Server \"B\"");
    EXPECT_EQ(role["role_level"].GetInt(), 31);
}

TEST_F(ZubPelkinTest, DeviceIdentifierIsStoredOnTheAndroidThread) {
    const std::string fallback(BuildSettings::kPublisherDeviceId);
    EXPECT_EQ(ZubPelkin::GetdeviceId(), fallback);

    std::thread::id ranOn;
    // Notes the thread and then passes the answer on to the callback that stores the identifier.
    ZubPelkin::InitDeviceId([&ranOn](ZubPelkin::RESULT result, const std::string& id) {
        ranOn = std::this_thread::get_id();
        ZubPelkin::GetdeviceIdCallback(result, id);
    });
    // The capture spans both answers, so output from the refused one would spoil the comparison
    // below.
    testing::internal::CaptureStdout();
    android.run([] { Java_com_zub_iab_ZubActivity_NativePelkinDeviceCB(1, "refused"); });
    EXPECT_EQ(ZubPelkin::GetdeviceId(), fallback);

    android.run([] { Java_com_zub_iab_ZubActivity_NativePelkinDeviceCB(0, "0123456789abcdef"); });
    // Written in every build, and only for the answer that is kept.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GetdeviceIdCallback ~~~ deviceId : 0123456789abcdef \n");
    // Nothing was queued, so the identifier was stored during the call itself, without waiting for
    // a drain.
    EXPECT_EQ(queue().pendingCount(), 0u);
    EXPECT_EQ(ZubPelkin::GetdeviceId(), "0123456789abcdef");
    EXPECT_NE(ranOn, std::this_thread::get_id());
    // A default thread id would mean that the callback never ran, and that value would pass the
    // check above as well.
    EXPECT_NE(ranOn, std::thread::id());
}

TEST_F(ZubPelkinTest, DeviceIdentifierIsNeverReadHalfWritten) {
    const std::string first(64, 'a');
    const std::string second(64, 'b');
    ZubPelkin::SetdeviceId(first);
    ZubPelkin::InitDeviceId(ZubPelkin::GetdeviceIdCallback);
    // Strings this long live outside the object, so a torn read would show mixed or freed bytes.
    std::thread kit([&] {
        // Even rounds write the b string and odd rounds the a string, so nearly every write
        // changes the value under the reader.
        for (int i = 0; i < 2000; ++i)
            Java_com_zub_iab_ZubActivity_NativePelkinDeviceCB(0, i % 2 == 0 ? second : first);
    });
    int torn = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = ZubPelkin::GetdeviceId();
        if (id != first && id != second) ++torn;
    }
    // A std::thread still joinable when destroyed ends the process, so it is joined before the
    // result is checked.
    kit.join();
    EXPECT_EQ(torn, 0);
}

TEST_F(ZubPelkinTest, AdvertAnswersArePostedAndTheCallbackStays) {
    std::vector<std::pair<ADS_RESULT, std::thread::id>> results;
    ZubPelkin::ShowRewardedVideo(
        [&results](ADS_RESULT result) { results.emplace_back(result, std::this_thread::get_id()); });
    android.run([] { Java_com_zub_iab_ZubActivity_NativePelkinAdsCB(2); });
    EXPECT_TRUE(results.empty());
    // The first result is delivered before the second is sent. The second still finds the
    // callback, whereas a login answer would have emptied its slot.
    queue().drain();
    android.run([] { Java_com_zub_iab_ZubActivity_NativePelkinAdsCB(0); });
    queue().drain();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].first, 2);
    EXPECT_EQ(results[1].first, 0);
    EXPECT_EQ(results[0].second, std::this_thread::get_id());
}

TEST_F(ZubPelkinTest, TestLoginAndGuestLogin) {
    ZubPelkin::SetUserID("kit-user");
    ZubPelkin::SetTestID("tester");
    EXPECT_EQ(ZubPelkin::GetUserID(), "kit-user");
    // The switch only selects which id GetUserID returns: "kit-user" before it, "tester" after it.
    ZubPelkin::SetTestLogin(true);
    EXPECT_EQ(ZubPelkin::GetUserID(), "tester");

    // Type 3 marks the session as a guest at request time, before any answer, and the account type
    // follows: 0 for a guest, 1 after the login with -1.
    ZubPelkin::Auth(3, nullptr);
    EXPECT_TRUE(ZubPelkin::IsGuest());
    EXPECT_EQ(ZubUtils::UserAccountType(), 0);
    // Answers do not touch the guest flag.
    answerLogin(0, {"guest-id"});
    queue().drain();
    EXPECT_TRUE(ZubPelkin::IsGuest());
    ZubPelkin::Auth(-1, nullptr);
    EXPECT_FALSE(ZubPelkin::IsGuest());
    EXPECT_EQ(ZubUtils::UserAccountType(), 1);
}

TEST_F(ZubPelkinTest, AuthCallbackTakesTheUserIdOfASuccessfulLogin) {
    const struct {
        int result;
        Strings strings;
        std::string userId;
    } cases[] = {
        {0, {"user-9", "x"}, "user-9"},
        {0, {}, "before"},
        {2, {"user-9"}, "before"},
    };
    runIntro();
    for (const auto& c : cases) {
        // Set anew for each case, so that "before" afterwards means this call took no id.
        ZubPelkin::SetUserID("before");
        ZubPelkin::AuthCallback(c.result, &c.strings);
        EXPECT_EQ(ZubPelkin::GetUserID(), c.userId) << c.result;
    }
    // A success without a list must leave the id alone rather than read through the null pointer.
    ZubPelkin::AuthCallback(0, nullptr);
    EXPECT_EQ(ZubPelkin::GetUserID(), "before");
}

}  // namespace
