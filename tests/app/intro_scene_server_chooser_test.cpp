/*
 * Checks the server chooser of the intro, which developer builds get and release builds do not.
 * The top button opens and closes the list, and choosing an entry has to change the connection
 * mode, the web base address and the top button's text together.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/intro_fixture.h"
#include "build_settings.h"
#include "toolkit/zub_label.h"
#include "ui/text_button.h"

namespace {

using intro_test::IntroTest;

class IntroServerChooserTest : public IntroTest {};

TEST_F(IntroServerChooserTest, EveryServerSetHasItsNameAndOtherNumbersNone) {
    const char* names[] = {"Test_1", "Test_2", "Test_3", "Test_4", "Company_Dev", "AWS_DEV", "AWS_LIVE"};
    for (std::uint32_t type = 0; type < 7; ++type)
        EXPECT_EQ(IntroScene::getUrlTypeString(static_cast<ServerConnectionType>(type)), names[type]);
    // 7 is the first number past the last set, so the cast checks that an unknown type gives an
    // empty name.
    EXPECT_EQ(IntroScene::getUrlTypeString(static_cast<ServerConnectionType>(7)), "");
}

TEST_F(IntroServerChooserTest, ReleaseBuildsBuildNoChooser) {
    IntroScene* intro = runIntro(platform::LanguageType::ENGLISH, false);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getConnectionButton(), nullptr);
    EXPECT_EQ(intro->getConnectionList(), nullptr);
    // Calling the method by hand shows that it refuses by itself in a release build, and that the
    // chooser is not missing merely because nothing asked for it.
    intro->drawUrlButton();
    EXPECT_EQ(intro->getConnectionButton(), nullptr);
}

TEST_F(IntroServerChooserTest, ChoosingASetSwitchesTheTransportNamesItAndClosesTheList) {
    IntroScene* intro = runIntro(platform::LanguageType::ENGLISH, true);
    ASSERT_NE(intro, nullptr);
    TextButton* top = intro->getConnectionButton();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->label->getString(), "Server: AWS_DEV");
    EXPECT_EQ(intro->getConnectionTypes().size(), 7u);
    platform::Node* list = intro->getConnectionList();
    ASSERT_EQ(list->getChildrenCount(), 7u);
    EXPECT_FALSE(list->isVisible());

    tapOn(top);
    EXPECT_TRUE(list->isVisible());
    tapOn(top);
    EXPECT_FALSE(list->isVisible());

    tapOn(top);
    // Entries are tagged with the number of their set, so 6 is AWS_LIVE and 5 is AWS_DEV. A choice
    // closes the list, which is why it is opened again before the second one.
    auto* live = dynamic_cast<TextButton*>(list->getChildByTag(6));
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->label->getString(), "AWS_LIVE");
    tapOn(live);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Global::Instance()->GetConnectionMode(), ServerConnectionType::AWS_LIVE);
    EXPECT_EQ(Global::Instance()->Web()->GetBaseUrl(), BuildSettings::kServerLive);
    EXPECT_EQ(top->label->getString(), "Server: AWS_LIVE");

    tapOn(top);
    tapOn(list->getChildByTag(5));
    EXPECT_EQ(Global::Instance()->GetConnectionMode(), ServerConnectionType::AWS_DEV);
    EXPECT_EQ(top->label->getString(), "Server: AWS_DEV");
}

}  // namespace
