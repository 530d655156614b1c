/*
 * Plays the emergency banner by replacing the pending callback, dressing the title label for the
 * notice and starting the lab animation.
 */
#include "battle/field_noti.h"

#include <utility>

#include "platform/actions/actions.h"
#include "toolkit/zub_label.h"

namespace {

const platform::Color3B kFieldNotiEmergencyColour(255, 106, 73);

}  // namespace

void FieldNoti::showEmergency(const std::string& text, std::function<void()> callback) {
    endCallback = std::move(callback);
    isLapStartShown = false;
    // Leftovers of an earlier show go first: a RepeatForever pulse would otherwise run on beside
    // the new one.
    if (titleLabel != nullptr) {
        titleLabel->stopAllActions();
        titleLabel->setScale(1.0f);
        titleLabel->setOpacity(255);
        placeTitle(text, 0.5f, 0.5f);
        titleLabel->setColor(kFieldNotiEmergencyColour);
        // The first half second shrinks the text from 1.0 to 0.5; after that it swings between 0.5
        // and 0.6, one second a round.
        titleLabel->runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::ScaleTo::create(0.5f, 0.5f), platform::ScaleTo::create(0.5f, 0.6f))));
    }
    if (subLabel != nullptr) subLabel->setVisible(false);
    play("animation_lab");
}
