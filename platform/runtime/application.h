#pragma once
#include <string>
#include <vector>

#include "platform/runtime/application_delegate.h"
#include "platform/runtime/language_type.h"

namespace platform {

// The application as the operating system sees it. The host (or a test) drives the life-cycle
// calls; the game answers through its delegate.
class Application {
public:
    static Application* getInstance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Not owned.
    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    ApplicationDelegate* getDelegate() const { return delegate_; }

    // False when there is no delegate or it refuses to start.
    bool launch();
    void enterBackground();
    void enterForeground();
    // Only tells the delegate: resizing the director's window is the delegate's decision.
    void changeScreenSize(int width, int height);

    LanguageType getCurrentLanguage() const { return language_; }
    void setCurrentLanguage(LanguageType language) { language_ = language; }

    // Nothing opens headless: the address is recorded for tests.
    bool openURL(const std::string& url);
    const std::vector<std::string>& getOpenedUrls() const { return openedUrls_; }

    // No delegate, English, nothing opened.
    void reset();

private:
    Application() = default;

    ApplicationDelegate* delegate_ = nullptr;
    LanguageType language_ = LanguageType::ENGLISH;
    std::vector<std::string> openedUrls_;
};

}  // namespace platform
