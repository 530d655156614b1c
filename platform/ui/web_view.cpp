/*
 * Moves a current index through a list of visited URLs and reports the page at it after each move.
 */
#include "platform/ui/web_view.h"

namespace platform {

WebView* WebView::create() {
    auto* view = new WebView;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void WebView::loadURL(const std::string& url) {
    // With pages A, B, C and B current, loading D leaves A, B, D.
    if (!history_.empty()) history_.resize(current_ + 1);
    history_.push_back(url);
    current_ = history_.size() - 1;
    finished();
}

void WebView::goBack() {
    if (!canGoBack()) return;
    --current_;
    finished();
}

void WebView::goForward() {
    if (!canGoForward()) return;
    ++current_;
    finished();
}

void WebView::finished() {
    if (!onDidFinishLoading_) return;
    retain();
    onDidFinishLoading_(this, history_[current_]);
    release();
}

}  // namespace platform
