#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "support/language_texts.h"
#include "toast_fixture.h"
#include "toolkit/language.h"

namespace {

// The popups give the data manager's guild results their toast and the chat's system notice its
// banner as soon as they are set up.
class PresentationPopupsTest : public toolkit_test::ToastTest {};

TEST_F(PresentationPopupsTest, GuildResultsToastAndNoticeBroadcastsShowTheBanner) {
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_1931"] = "Guild created";
    texts["common_29"] = "Server notice";
    Language::SetTextTable(0, texts);

    GameManager::SetGuildResultToastPopup(1);
    ASSERT_TRUE(manager()->isToastPopup());
    EXPECT_EQ(toastText(), "Guild created");

    EXPECT_FALSE(manager()->isNoticePopup());
    EXPECT_EQ(GameManager::GetSystemMessageTypeText(R"({"type":1})"), "Server notice");
    EXPECT_TRUE(manager()->isNoticePopup());
}

}  // namespace
