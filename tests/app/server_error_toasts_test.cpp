/*
 * Hands web failures straight to GameApplication::SetException and checks what follows on screen
 * and in the scene's actions. The statuses in the first test toast a text and leave one resend
 * running on the scene, while 404 schedules none and opens a new intro. Inside a running intro,
 * status 500 with a second value of 7 keeps that scene and starts its loading again. The fixture
 * replaces the texts with recognisable ones and gives the popup manager the scene on which toast()
 * later searches.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/game_application.h"
#include "app/intro_fixture.h"
#include "net/messages/packet_manager.h"
#include "support/language_texts.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

using intro_test::IntroTest;

// The hook heard directly, as the web client calls it, outside the intro on a plain scene.
class ServerErrorToastTest : public IntroTest {
protected:
    void SetUp() override {
        IntroTest::SetUp();
        // Starting from the current table keeps every other text. Each key listed here becomes its
        // own text, so a toast names the key that was chosen.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1567", "common_1110", "common_350", "common_1199", "common_853", "common_273",
                                "common_1017"}) {
            texts[key] = key;
        }
        // These two texts carry a %d, which shows that the status is put into the message: 505
        // becomes "status 505".
        texts["common_1568"] = "no reply %d";
        texts["common_1003"] = "status %d";
        Language::SetTextTable(0, texts);
        PopupManager::getInstance()->initPopupManager(scene());
    }
    void TearDown() override {
        // The setting and the packet manager are shared by the whole process, so the first test's
        // count of 50 must not reach later tests.
        GameManager::SetSettingValue(E_SETTING::TRY_COUNT, 0.0f);
        PacketManager::getInstance()->initData();
        IntroTest::TearDown();
    }

    static void hear(std::int64_t status) { GameApplication::SetException(GameWeb::data_onException{status, 0, 0}); }

    // The first child at the toast's z-order decides. A hidden toast, a missing label and no toast
    // at all read as "".
    static std::string toast() {
        for (platform::Node* child : PopupManager::getInstance()->getCurrentScene()->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            auto* label = child->getChildByTag(100)->getChildByTag<ZubNode::ZubLabel>(101);
            return label && child->isVisible() ? label->getString() : "";
        }
        return "";
    }
};

TEST_F(ServerErrorToastTest, EveryOtherStatusToastsItsTextAndSchedulesOneResend) {
    GameManager::SetSettingValue(E_SETTING::TRY_COUNT, 50.0f);
    struct Case {
        std::int64_t status;
        std::string text;
    } cases[] = {
        {-1, "no reply -1"}, {400, "common_1567"}, {499, "common_1567"}, {501, "common_1110"},
        {502, "common_350"}, {503, "common_1199"},  {504, "common_853"},  {505, "status 505"},
        {200, "status 200"}, {302, "status 302"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Drops the resend left by the previous status, so the count of one below belongs to this
        // status alone.
        scene()->stopAllActions();
        hear(c.status);
        EXPECT_EQ(toast(), c.text);
        EXPECT_EQ(scene()->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(IntroScene::getInstance(), nullptr);
    }
    // A second failure within the two seconds replaces the toast but finds the resend waiting.
    hear(502);
    EXPECT_EQ(toast(), "common_350");
    EXPECT_EQ(scene()->getNumberOfRunningActions(), 1u);
    frame(2.1f);
    EXPECT_EQ(scene()->getNumberOfRunningActions(), 0u);
}

TEST_F(ServerErrorToastTest, NotFoundSchedulesNoResendAndLeavesForANewIntro) {
    // Set beforehand, so that finding it false below shows that the 404 cleared it.
    UserInfo::getInstance().setRestart(true);
    hear(404);
    EXPECT_EQ(scene()->getNumberOfRunningActions(), 0u);
    ASSERT_NE(IntroScene::getInstance(), nullptr);
    EXPECT_FALSE(UserInfo::getInstance().getRestart());
    EXPECT_EQ(PopupManager::getInstance()->getCurrentScene(), IntroScene::getInstance());
    EXPECT_TRUE(PopupManager::getInstance()->isErrorPopup());
}

TEST_F(ServerErrorToastTest, TablesChangedInsideTheIntroRestartItsOwnPipeline) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    GameManager& manager = GameManager::getInstance();
    // Both flags start out false, so that finding them true later proves that a new full load
    // began.
    manager.SetDataLoadingProgress(false);
    manager.SetFullLoad(false);
    // The pass the intro starts goes nowhere: the server is a closed loopback port.
    Global::Instance()->Web()->SetBaseUrl("http://127.0.0.1:1/");
    GameApplication::SetException(GameWeb::data_onException{500, 7, 0});
    EXPECT_TRUE(UserInfo::getInstance().getRestart());
    EXPECT_TRUE(manager.IsDataLoadingProgress());
    EXPECT_TRUE(manager.IsFullLoad());
    EXPECT_EQ(IntroScene::getInstance(), intro);
    // The manager is a singleton that outlives this test, so empty callbacks take the place of
    // those it holds.
    manager.SetDataLoadingCallbacks({}, {}, {}, {});
}

}  // namespace
