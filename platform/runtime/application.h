#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/application_delegate.h"
#include "platform/runtime/gl_view.h"
#include "platform/runtime/language_type.h"

namespace platform {

// One native message box as it was asked for.
struct MessageBox {
    std::string message;
    std::string title;
    bool operator==(const MessageBox&) const = default;
};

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

    // Asks the delegate for the surface's bits, then starts it. False when there is no delegate or
    // it refuses to start.
    bool launch();
    void enterBackground();
    void enterForeground();
    // Only tells the delegate: resizing the director's window is the delegate's decision.
    void changeScreenSize(int width, int height);

    // The drawing surface: none until the game makes one.
    GLView* getGLView() const { return glView_.get(); }
    void setGLView(std::unique_ptr<GLView> view) { glView_ = std::move(view); }
    const GLContextAttrs& getGLContextAttrs() const { return glContextAttrs_; }
    void setGLContextAttrs(const GLContextAttrs& attrs) { glContextAttrs_ = attrs; }

    LanguageType getCurrentLanguage() const { return language_; }
    void setCurrentLanguage(LanguageType language) { language_ = language; }

    // Nothing opens headless: the address is recorded for tests.
    bool openURL(const std::string& url);
    const std::vector<std::string>& getOpenedUrls() const { return openedUrls_; }
    // The system's own box with one button; headless it is recorded for tests.
    void messageBox(const std::string& message, const std::string& title);
    const std::vector<MessageBox>& getMessageBoxes() const { return messageBoxes_; }

    // No delegate, no surface nor its bits, English, nothing opened or shown.
    void reset();

private:
    Application() = default;

    ApplicationDelegate* delegate_ = nullptr;
    LanguageType language_ = LanguageType::ENGLISH;
    std::vector<std::string> openedUrls_;
    std::vector<MessageBox> messageBoxes_;
    std::unique_ptr<GLView> glView_;
    GLContextAttrs glContextAttrs_;
};

}  // namespace platform
