/*
 * Drives the application object through its life cycle and checks what its delegate hears, along
 * with the language setting and the record of opened addresses. A recording delegate turns the
 * calls into strings in one list, so a single comparison covers both their order and their
 * arguments.
 */
#include "platform/runtime/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform_test.h"

namespace platform {
namespace {

class RecordingDelegate : public ApplicationDelegate {
public:
    void initGLContextAttrs() override { calls.push_back("surface bits"); }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return launchResult;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void applicationScreenSizeChanged(int width, int height) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }

    // The test sets this to choose what the delegate answers at launch.
    bool launchResult = true;
    std::vector<std::string> calls;
};

using ApplicationTest = support::PlatformTest;

TEST_F(ApplicationTest, LifeCycleReachesTheDelegate) {
    RecordingDelegate delegate;
    auto* app = Application::getInstance();
    // Without a delegate there is nothing to start, so launch reports failure.
    EXPECT_FALSE(app->launch());
    app->setDelegate(&delegate);
    EXPECT_TRUE(app->launch());
    app->enterBackground();
    app->enterForeground();
    app->changeScreenSize(1080, 2340);
    // One launch makes two calls, with the surface settings before the launch itself.
    EXPECT_EQ(delegate.calls,
              (std::vector<std::string>{"surface bits", "launch", "background", "foreground", "size 1080x2340"}));
    delegate.launchResult = false;
    // The delegate's answer becomes the result of launch.
    EXPECT_FALSE(app->launch());
}

TEST_F(ApplicationTest, LanguageUsesTheEngineNumberingAndResetsToEnglish) {
    auto* app = Application::getInstance();
    EXPECT_EQ(app->getCurrentLanguage(), LanguageType::ENGLISH);
    app->setCurrentLanguage(LanguageType::KOREAN);
    // The numbers themselves are pinned, so inserting or reordering languages in the enumeration
    // breaks this test.
    EXPECT_EQ(static_cast<int>(app->getCurrentLanguage()), 10);
    EXPECT_EQ(static_cast<int>(LanguageType::CHINESE_SIMPLIFIED), 2);
    EXPECT_EQ(static_cast<int>(LanguageType::JAPANESE), 11);
    // Reset must undo the change to Korean made above.
    app->reset();
    EXPECT_EQ(app->getCurrentLanguage(), LanguageType::ENGLISH);
}

TEST_F(ApplicationTest, OpenedAddressesAreRecorded) {
    auto* app = Application::getInstance();
    EXPECT_TRUE(app->openURL("https://example.org/notice"));
    EXPECT_EQ(app->getOpenedUrls(), std::vector<std::string>{"https://example.org/notice"});
}

}  // namespace
}  // namespace platform
