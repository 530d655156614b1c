// The HUD's own update: the once-a-second red dots and buff times, the chat line's cooldown; the
// buff icons' layout and pulse; the two red dots of the top bar.
#include <algorithm>

#include "battle/battle.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kHudOfficeField = 9;
constexpr float kBuffGap = 12.5f;

}  // namespace

void GameSceneUI::setMailAlarm(bool on) {
    if (on) UserInfo::getInstance().setExistGift(1);
    mailAlarm = on;
}

platform::Sprite* GameSceneUI::getBuffIcon(int buff) const {
    return buff >= 1 && buff <= kBuffSlots ? buffOffIcons[static_cast<std::size_t>(buff - 1)] : nullptr;
}

platform::Label* GameSceneUI::getBuffLabel(int buff) const {
    return buff >= 1 && buff <= kBuffSlots ? buffLabels[static_cast<std::size_t>(buff - 1)] : nullptr;
}

void GameSceneUI::updateHud(float dt) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    alarmTimer += dt;
    // Sixty frames of 1/60 s may add up to a hair under a second.
    if (alarmTimer + 1e-4f >= 1.0f && scene->getCurrentFieldType() != kHudOfficeField) {
        alarmTimer = 0.0f;
        const Battle* battle = scene->getBattle();
        const bool lapTime = battle != nullptr && battle->getIsLapTimeNow();
        if (!lapTime && !scene->isPub()) {
            const UserInfo& user = UserInfo::getInstance();
            for (int k = 1; k <= kBuffSlots; ++k) {
                platform::Sprite* icon = getBuffIcon(k);
                platform::Label* label = getBuffLabel(k);
                if (icon == nullptr) continue;
                const int left = user.getBuffTime(k);
                const bool shown = left >= 1;
                icon->setVisible(shown);
                // The time label is missing when its font could not be had; the icon still shows.
                if (label == nullptr) continue;
                label->setVisible(shown);
                if (shown) label->setString(ZubUtils::convertNumberToTime(left, ZubUtils::FORM_MINUTES));
            }
        }
        setBuffPosition();
    }
    if (chatCooldown > 0.0f) chatCooldown = std::max(0.0f, chatCooldown - dt);
}

void GameSceneUI::setBuffPosition() {
    if (dailyBuffBackground == nullptr) return;
    platform::Node* anchor = fieldButtons[0];
    for (int i = 5; i >= 1; --i) {
        platform::Node* button = fieldButtons[static_cast<std::size_t>(i)];
        if (button != nullptr && button->isVisible()) {
            anchor = button;
            break;
        }
    }
    if (anchor != nullptr) {
        const platform::Rect box = anchor->getBoundingBox();
        dailyBuffBackground->setPosition(box.getMinX() - kBuffGap, box.getMinY());
    }
    platform::Node* before = dailyBuffBackground;
    for (platform::Sprite* icon : buffOffIcons) {
        if (icon == nullptr || !icon->isVisible()) continue;
        const platform::Rect box = before->getBoundingBox();
        icon->setPosition(box.getMinX() - kBuffGap, box.getMinY());
        before = icon;
    }
}

void GameSceneUI::playBuffScaleAnimation(int buff) {
    platform::Sprite* icon = getBuffIcon(buff);
    if (icon == nullptr || !icon->isVisible()) return;
    icon->stopAllActions();
    icon->setScale(1.0f);
    icon->runAction(platform::Sequence::create(platform::EaseOut::create(platform::ScaleTo::create(0.8f, 2.0f), 5.0f),
                                               platform::EaseOut::create(platform::ScaleTo::create(0.4f, 1.0f), 5.0f),
                                               nullptr));
}
