// The options, review and battery-saver screens the HUD's top bar and field buttons open.
#include "scene/game_scene_ui.h"
#include "app/options/option_popup.h"
#include "app/options/reduce_battery_layer.h"
#include "app/options/store_prompt_popup.h"

namespace {

const bool hudOptionScreensRegistered = [] {
    GameSceneUI::SetScreenFactory("OptionPopup", []() -> platform::Node* { return OptionPopup::create(); });
    GameSceneUI::SetScreenFactory("ReviewPopup", []() -> platform::Node* { return ReviewPopup::create(); });
    GameSceneUI::SetScreenFactory("ReduceBatteryLayer", []() -> platform::Node* { return ReduceBatteryLayer::create(); });
    return true;
}();

}  // namespace
