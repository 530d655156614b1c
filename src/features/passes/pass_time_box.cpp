/*
 * Builds the time plate with an empty label inside it and hands both back, so that the caller
 * places the box and fills in the text. The outlined variant starts from the plain one and changes
 * just the label.
 */
#include "features/passes/pass_time_box.h"

#include "platform/scene/scale9_sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

namespace {

constexpr float kTimeBoxWidth = 320.0f;
constexpr float kTimeTextWidth = 310.0f;

}  // namespace

PassTimeBox makePassTimeBox(const std::string& screen) {
    PassTimeBox made;
    made.box = ui_nodes::panel("res/ui/event/event_time_bg.png", screen);
    made.box->setContentSize(platform::Size(kTimeBoxWidth, made.box->getContentSize().height));
    // Anchored by its bottom right corner, so the caller's position is where that corner lands.
    made.box->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    made.label = ui_nodes::label("", "fonts/NotoSansCJKkr-Medium.otf", 18.0f, platform::Color3B::WHITE);
    made.label->setAlignment(platform::TextHAlignment::RIGHT);
    made.label->setMaxScaleWidth(kTimeTextWidth);
    made.label->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The text ends at 315 and, at most 310 wide, starts no further left than 5.
    made.label->setPosition(kTimeBoxWidth - 5.0f, made.box->getContentSize().height / 2.0f);
    made.box->addChild(made.label);
    return made;
}

PassTimeBox makeOutlinedTimeBox(const std::string& screen) {
    PassTimeBox made = makePassTimeBox(screen);
    made.label->setColor(platform::Color3B(247, 245, 235));
    made.label->enableOutline(platform::Color4B::BLACK, 1);
    // Ending at 312 here, text at the full 310 starts at 2, still inside the plate.
    made.label->setPosition(kTimeBoxWidth - 8.0f, made.box->getContentSize().height / 2.0f);
    return made;
}
