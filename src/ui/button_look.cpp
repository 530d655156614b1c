#include "ui/button_look.h"

#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"

namespace button_look {

void shadow(ZubNode::ZubLabel& label) {
    label.enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

void setFontSize(ZubNode::ZubLabel& label, float size) {
    label.setOriginFontSize(size);
    label.setTTFFontSize(size);
}

bool isFrameReward(int rewardType) {
    return rewardType == 2 || rewardType == 6 || rewardType == 8 || rewardType == 12;
}

void showRewardIcon(platform::Sprite& icon, int rewardType, int index, bool small) {
    const std::string path = GameManager::GetRewardIconPath(rewardType, index, small);
    if (isFrameReward(rewardType)) {
        icon.setSpriteFrame(path);
    } else {
        icon.setTexture(path);
    }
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
