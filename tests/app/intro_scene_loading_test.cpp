#include <gtest/gtest.h>

#include "app/intro_scene.h"
#include "intro_fixture.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/label.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

namespace {

using intro_test::IntroTest;

void pressBack() {
    auto* input = platform::Director::getInstance()->getEventDispatcher();
    input->injectKeyPressed(platform::EventKeyboard::KeyCode::Back);
    input->injectKeyReleased(platform::EventKeyboard::KeyCode::Back);
}

TEST_F(IntroTest, ALoginWaitsForTheTablesAndAFailedPassShowsItsAlertOnce) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    intro->logined();
    EXPECT_TRUE(intro->isLoggedIn());
    EXPECT_TRUE(intro->getLoadingBar()->isVisible());
    // Still loading: the frame only waits.
    frame();
    EXPECT_TRUE(intro->isWaitingForTables());
    GameManager::getInstance().SetDataLoadingProgress(false);
    GameManager::getInstance().SetDataLoadingComplete(false);
    frame();
    EXPECT_FALSE(intro->isWaitingForTables());
    const ZubNode::ZubButtonItem* yes = PopupManager::getInstance()->getAlertButtonYes();
    ASSERT_NE(yes, nullptr);
    EXPECT_TRUE(yes->isVisibleInTree());
    // The back key does not close it.
    EXPECT_FALSE(PopupManager::getInstance()->getAlertAutoClose());
    pressBack();
    frame();
    EXPECT_TRUE(yes->isVisibleInTree());
    EXPECT_TRUE(PopupManager::getInstance()->isClosePopup());
    GameManager::getInstance().SetDataLoadingProgress(true);
}

TEST_F(IntroTest, TablesARefreshReadAreToldUnderTheirTitleBeforeTheAccountIsChecked) {
    Language::TextTable texts = Language::GetLanguageMap();
    texts["common_468"] = "Updated data";
    texts["common_367"] = "Checking your account";
    Language::SetTextTable(0, texts);
    GameManager& tables = GameManager::getInstance();
    tables.SetFullLoad(false);
    ASSERT_TRUE(tables.LoadTableText("event_notice_rows", ZubAes256::Encrypt("[]")));
    tables.SetFullLoad(true);
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    intro->logined();
    tables.SetDataLoadingProgress(false);
    tables.SetDataLoadingComplete(true);
    frame();
    PopupManager& popups = *PopupManager::getInstance();
    ASSERT_TRUE(popups.getAlertButtonYes()->isVisibleInTree());
    EXPECT_EQ(popups.getAlertTitleLable()->getString(), "Updated data");
    EXPECT_EQ(popups.getAlertContentLable()->getString(), "[event_notice_rows]\n");
    EXPECT_NE(intro->getLoadingStepLabel()->getString(), "Checking your account");

    tapOn(popups.getAlertButtonYes());
    frame();
    EXPECT_FALSE(popups.getAlertButtonYes()->isVisibleInTree());
    EXPECT_EQ(intro->getLoadingStepLabel()->getString(), "Checking your account");
    tables.clearLoadNotice();
    tables.SetDataLoadingComplete(false);
    tables.SetDataLoadingProgress(true);
}

TEST_F(IntroTest, TheBackKeyOpensTheExitQuestionAndClosesItAgain) {
    ASSERT_NE(runIntro(), nullptr);
    PopupManager& popups = *PopupManager::getInstance();
    for (const bool shown : {true, false, true}) {
        pressBack();
        frame();
        EXPECT_EQ(popups.isClosePopup(), shown);
    }
}

TEST_F(IntroTest, TheLoadingBarCountsItsStepsAndStaysEmptyWithoutATotal) {
    IntroScene* intro = runIntro();
    ASSERT_NE(intro, nullptr);
    struct Case {
        int total, done;
        const char* counter;
        float percent;
    };
    for (const Case& c : {Case{48, 12, "12/48", 25.0f}, Case{0, 3, "3/0", 0.0f}, Case{4, 4, "4/4", 100.0f}}) {
        intro->showLoadingBar("STEP", c.total);
        for (int i = 0; i < c.done; ++i) intro->drawLoadingProgress();
        EXPECT_EQ(intro->getLoadingCountLabel()->getString(), c.counter);
        EXPECT_FLOAT_EQ(intro->getLoadingProgress()->getPercentage(), c.percent) << c.counter;
        EXPECT_EQ(intro->getLoadingStepLabel()->getString(), "STEP");
    }
}

}  // namespace
