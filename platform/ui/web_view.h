#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

// A page view inside the game's window. Headless: no page is fetched; the view keeps its history
// and reports each page as loaded at once, as a fast network would.
class WebView : public Node {
public:
    using LoadCallback = std::function<void(WebView* view, const std::string& url)>;

    static WebView* create();
    const char* getTypeName() const override { return "WebView"; }

    // A new page drops the pages ahead of the current one.
    void loadURL(const std::string& url);
    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < history_.size(); }
    void goBack();
    void goForward();
    // Empty before the first page.
    std::string getCurrentURL() const { return history_.empty() ? std::string() : history_[current_]; }

    void setScalesPageToFit(bool fit) { scalesPageToFit_ = fit; }
    bool getScalesPageToFit() const { return scalesPageToFit_; }
    void setOnDidFinishLoading(const LoadCallback& callback) { onDidFinishLoading_ = callback; }

protected:
    WebView() = default;

private:
    void finished();

    std::vector<std::string> history_;
    std::size_t current_ = 0;
    bool scalesPageToFit_ = false;
    LoadCallback onDidFinishLoading_;
};

}  // namespace platform
