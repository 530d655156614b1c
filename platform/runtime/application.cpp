/*
 * Passes the host's life-cycle calls on to the delegate, and records opened URLs and message boxes
 * instead of showing them. Without a delegate launch reports failure, while the other life-cycle
 * calls do nothing.
 */
#include "platform/runtime/application.h"

namespace platform {

Application* Application::getInstance() {
    static Application* instance = new Application;
    return instance;
}

bool Application::launch() {
    if (!delegate_) return false;
    delegate_->initGLContextAttrs();
    return delegate_->applicationDidFinishLaunching();
}

void Application::enterBackground() {
    if (delegate_) delegate_->applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (delegate_) delegate_->applicationWillEnterForeground();
}

void Application::changeScreenSize(int width, int height) {
    if (delegate_) delegate_->applicationScreenSizeChanged(width, height);
}

bool Application::openURL(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

void Application::messageBox(const std::string& message, const std::string& title) {
    messageBoxes_.push_back(MessageBox{message, title});
}

void Application::reset() {
    delegate_ = nullptr;
    language_ = LanguageType::ENGLISH;
    openedUrls_.clear();
    messageBoxes_.clear();
    // Destroys the surface, so a pointer obtained earlier from getGLView must not be used after
    // this.
    glView_.reset();
    glContextAttrs_ = {};
}

}  // namespace platform
