/*
 * Follows the chain of kit answers that the intro carries forward: a successful start asks for the
 * terms and the device id, and the answer after that leads to the permission, the analytics and
 * the adverts. Answers enter through the native callbacks on an Android thread and reach the scene
 * on later frames. The Java bridge and the attribution kit record the calls they get, and the
 * tests judge progress by counting those records.
 */
#include "app/intro_scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/zub_pelkin.h"
#include "build_settings.h"
#include "platform/android/android_thread.h"
#include "platform/android/java_bridge.h"
#include "platform/kits/attribution_kit.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using platform::JavaBridge;
using platform::JavaValue;


class IntroSceneTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        bridge().reset();
        kit().reset();
        // Each Java method is registered with its exact JNI signature, which fixes the arguments
        // compared later: (Z)V takes one boolean, ([ILjava/lang/String;)V an int array and a
        // string.
        for (const auto& [name, signature] :
             {std::pair{"PelkinAcceptAgreement", "(Z)V"}, std::pair{"getPelkinDeviceId", "()V"},
              std::pair{"CheckPermission", "([ILjava/lang/String;)V"},
              std::pair{"initRewardAdvert", "(Ljava/lang/String;)V"}}) {
            bridge().defineStaticMethod(JavaBridge::kActivityClass, name, signature);
        }
        Language::SetTextTable(0, {{"common_355", "Allow storage"}});
    }
    void TearDown() override {
        // The callbacks and the device id are static and outlive the scene, so they are put back
        // by hand; a later test would otherwise start with the ones set here. The base class goes
        // last, after the steps that may still use what it set up.
        ZubPelkin::Initialize(nullptr);
        ZubPelkin::InitDeviceId(nullptr);
        ZubPelkin::SetdeviceId(std::string(BuildSettings::kPublisherDeviceId));
        PopupManager::getInstance()->deletePopupManager();
        Language::SetTextTable(0, {});
        bridge().reset();
        kit().reset();
        PlatformTest::TearDown();
    }

    static JavaBridge& bridge() { return JavaBridge::getInstance(); }
    static platform::AttributionKit& kit() { return platform::AttributionKit::getInstance(); }
    static void frame() { platform::Director::getInstance()->step(0.0f); }

    static IntroScene* runIntro() {
        platform::Director::getInstance()->replaceScene(IntroScene::createScene());
        frame();
        return IntroScene::getInstance();
    }

    // The kit's answer, and the frames that bring it and the step it posts to the scene.
    void answer(int result) {
        android.run([result] { Java_com_zub_iab_ZubActivity_NativePelkinCB(result, {}); });
        frame();
        frame();
    }

    testing_support::WritableDir dir;
    testing_support::ResourceDir resources;
    platform::AndroidThread android;
};

TEST_F(IntroSceneTest, RecordsItselfWhileItExists) {
    EXPECT_EQ(IntroScene::getInstance(), nullptr);
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getParent(), platform::Director::getInstance()->getRunningScene());
    EXPECT_EQ(PopupManager::getInstance()->getCurrentScene(), intro);

    platform::Director::getInstance()->replaceScene(platform::Scene::create());
    // The old scene is given two frames to go away before the recorded instance has to be null.
    frame();
    frame();
    EXPECT_EQ(IntroScene::getInstance(), nullptr);
}

TEST_F(IntroSceneTest, KitStartRunsThroughTheTermsToTheAdverts) {
    runIntro();
    ZubPelkin::Initialize(ZubPelkin::InitializeCallback);
    // The same answer is sent three times, and its effect depends on how far the chain has come:
    // first the terms and the device id, then the permission and the adverts, then the adverts
    // alone.
    answer(0);
    const std::vector<platform::JavaCall> terms = bridge().callsTo("PelkinAcceptAgreement");
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms[0].arguments, std::vector<JavaValue>{true});
    EXPECT_EQ(bridge().callsTo("getPelkinDeviceId").size(), 1u);

    // The device id has a native callback of its own. No frame runs before the id is read, so it
    // has to be stored without waiting for the scene.
    android.run([] { Java_com_zub_iab_ZubActivity_NativePelkinDeviceCB(0, "00c0ffee00c0ffee"); });
    EXPECT_EQ(ZubPelkin::GetdeviceId(), "00c0ffee00c0ffee");

    answer(0);
    const std::vector<platform::JavaCall> permission = bridge().callsTo("CheckPermission");
    ASSERT_EQ(permission.size(), 1u);
    EXPECT_EQ(permission[0].arguments,
              (std::vector<JavaValue>{std::vector<std::int32_t>{2}, "Allow storage"}));
    const std::vector<platform::AttributionKit::Call> analytics = kit().calls();
    ASSERT_FALSE(analytics.empty());
    EXPECT_EQ(analytics[0].kind, platform::AttributionKit::CallKind::SetDeveloperKey);
    const std::vector<platform::JavaCall> adverts = bridge().callsTo("initRewardAdvert");
    ASSERT_EQ(adverts.size(), 1u);
    EXPECT_EQ(adverts[0].arguments, std::vector<JavaValue>{std::string(BuildSettings::kAdsGameId)});

    // The permission is asked for once per installation.
    answer(0);
    EXPECT_EQ(bridge().callsTo("CheckPermission").size(), 1u);
    EXPECT_EQ(bridge().callsTo("initRewardAdvert").size(), 2u);
    EXPECT_FALSE(ZubUtils::UserDefaultBool("permission", true, false));
}

TEST_F(IntroSceneTest, AFailedKitStartGoesNoFurther) {
    runIntro();
    ZubPelkin::Initialize(ZubPelkin::InitializeCallback);
    answer(1);
    // The terms would be the first Java call, so an empty record shows that a result of 1 stops
    // the chain before any step.
    EXPECT_TRUE(bridge().calls().empty());
}

TEST_F(IntroSceneTest, KitAnswersWithoutAnIntroReachNoOne) {
    ZubPelkin::InitializeCallback(0, nullptr);
    ZubPelkin::AcceptAgreementCallback(0, nullptr);
    // The frame would run anything the callbacks had posted, so the empty records cover delayed
    // work as well as direct calls.
    frame();
    EXPECT_TRUE(bridge().calls().empty());
    EXPECT_TRUE(kit().calls().empty());
}

}  // namespace
