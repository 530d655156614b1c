#include "ui/button_look.h"

#include "platform/scene/sprite.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"

namespace button_look {

void shadow(ZubNode::ZubLabel& label) {
    label.enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

void addAlarmDot(ZubNode::ZubButtonItem& button) {
    button.createIcon("res/ui/common/common_alarm.png");
    if (!button.icon) return;
    button.icon->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    const platform::Size& size = button.getContentSize();
    button.icon->setPosition(size.width, size.height);
    button.icon->setVisible(false);
}

}  // namespace button_look
