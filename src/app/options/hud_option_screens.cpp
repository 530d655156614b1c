// The options, review and battery-saver screens the HUD's top bar and field buttons open, and the
// web notice the main scene and the options ask for.
#include "app/options/option_popup.h"
#include "app/options/reduce_battery_layer.h"
#include "app/options/store_prompt_popup.h"
#include "app/options/web_view_notice_popup.h"
#include "scene/game_scene_ui.h"

namespace {

const bool hudOptionScreensRegistered = [] {
    GameSceneUI::SetScreenFactory("OptionPopup", []() -> platform::Node* { return OptionPopup::create(); });
    GameSceneUI::SetScreenFactory("ReviewPopup", []() -> platform::Node* { return ReviewPopup::create(); });
    GameSceneUI::SetScreenFactory("ReduceBatteryLayer", []() -> platform::Node* { return ReduceBatteryLayer::create(); });
    GameSceneUI::SetPrebuiltFactory("WebViewNoticePopup", []() -> platform::Node* { return WebViewNoticePopup::create(); });
    return true;
}();

}  // namespace
