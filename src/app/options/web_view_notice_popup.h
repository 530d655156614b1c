#pragma once
#include <string>

#include "scene/popup_base.h"

namespace platform {
class Ref;
class Scale9Sprite;
class Sprite;
class WebView;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode
class TextButton;

// A notice page in a web view on a paper panel, with a back button for the page history and a
// "not again today" box whose choice is stored when the popup is closed with its close button.
class WebViewNoticePopup : public PopupBase {
public:
    static constexpr const char* kNoShowKey = "webview_notice_no_show";

    static WebViewNoticePopup* create();
    bool init() override;
    void initUI() override;
    // Only hides: no page address reaches the notice, so it is never shown.
    void showPopup(bool fromOptions);
    // Nothing while hidden.
    void hidePopup() override;
    void removePopup() override;
    // The check box and the back button, told apart by the sender's name.
    void onClickCheck(platform::Ref* sender);
    // "%d_%d_%d_webview_notice_no_show" of the device's local date, without leading zeros.
    static std::string ToDay();

    // Today's key while the box is ticked, else empty.
    const std::string& getNoShowValue() const { return noShowValue; }
    platform::WebView* getWebView() const { return webView; }
    platform::Sprite* getTick() const { return tick; }
    ZubNode::ZubButtonItem* getCheckBox() const { return checkBox; }
    TextButton* getBackButton() const { return backButton; }
    const char* getTypeName() const override { return "WebViewNoticePopup"; }

protected:
    WebViewNoticePopup() = default;
    template <class Popup, class... Values>
    friend Popup* createInitialisedPopup(Values&&... values);

private:
    void toggleTick();
    void onClose();

    platform::WebView* webView = nullptr;
    std::string noShowValue;
    ZubNode::ZubButtonItem* checkBox = nullptr;
    platform::Sprite* tick = nullptr;
    TextButton* backButton = nullptr;
};
