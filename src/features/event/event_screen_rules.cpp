/*
 * Keeps no state: one helper tests a table address, one sizes a time box around its text, and one
 * picks how a reward icon is loaded.
 */
#include "features/event/event_screen_rules.h"

#include "data/game_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace event_screens {

bool namesPicture(const std::string& address) { return !address.empty() && address != "null"; }

void drawTimeLeft(ZubNode::ZubLabel* label, platform::Scale9Sprite* box, long long seconds) {
    // With either node missing, both stay as they are.
    if (label == nullptr || box == nullptr) return;
    label->setString(seconds > 0 ? Language::Lang("common_582") +
                                       ZubUtils::convertNumberToTime(static_cast<double>(seconds),
                                                                     ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES)
                                 : Language::Lang("common_1387"));
    // The text must be set first, because the box takes its width from it. A label 120 wide gives
    // a box 130 wide with the label at x 125; the height is kept, and the label's anchor is left
    // to the caller.
    const platform::Size size(label->getContentSize().width + 10.0f, box->getContentSize().height);
    box->setContentSize(size);
    label->setPosition(size.width - 5.0f, size.height * 0.5f);
}

platform::Sprite* rewardIcon(int type, int index, const std::string& screen) {
    const std::string path = GameManager::GetRewardIconPath(type, index, false);
    // The event screens take frames for these three kinds only.
    const bool frame = type == 2 || type == 6 || type == 12;
    return frame ? ui_nodes::frameSprite(path, screen) : ui_nodes::sprite(path, screen);
}

}  // namespace event_screens
