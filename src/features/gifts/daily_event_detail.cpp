// The detail view of the seven daily buffs, over the daily event popup until the next tap.
#include <string>

#include "data/events/info_daily_event.h"
#include "data/game_manager.h"
#include "features/gifts/daily_event_popup.h"
#include "features/gifts/reward_icon.h"
#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kDetailScreen = "DailyEventPopup";
constexpr const char* kDetailDetailName = "detail";
constexpr int kDetailDetailZOrder = 255;
const platform::Size kDetailPanel(620.0f, 760.0f);
const platform::Color3B kDetailHeading(187, 114, 61);
const platform::Color3B kDetailText(63, 52, 41);
// Second line of each entry, matched to buffRecords by position: key j describes the buff in slot
// j, so the order here must follow the order in which initUI() fills the records.
constexpr const char* kDetailLineKeys[DailyEventPopup::kWeekDays] = {"common_1189", "common_1190", "common_1192", "common_492",
                                                              "common_1000", "common_1191", "common_543"};

// Makes one fixed text and hands it to the panel, so callers can ignore the returned label. Text
// wider than 560 is scaled down to stay inside the 620 wide panel.
ZubNode::ZubLabel* detailPanelText(platform::Node* panel, const char* key, float size, const platform::Color3B& colour,
                             const platform::Vec2& anchor, const platform::Vec2& at) {
    ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(key), Language::CommonFont(), size, colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setMaxScaleWidth(560.0f);
    panel->addChild(label);
    return label;
}

}  // namespace

// Finds the open view by its name among the frame's children. It gives null before the frame is
// drawn and again after the dismissing tap, which removes the container.
platform::Node* DailyEventPopup::getDetailView() const {
    return frame != nullptr ? frame->getChildByName(kDetailDetailName) : nullptr;
}

// The view is built anew on each call and thrown away when dismissed, so no state is kept between
// openings. Everything hangs under one container, which lets a single removal take the button,
// panel and lines together.
void DailyEventPopup::onClick_EventDetail() {
    if (frame == nullptr) return;
    const platform::Size frameSize = frame->getContentSize();
    platform::Node* container = platform::Node::create();
    container->setName(kDetailDetailName);
    container->setPosition(0.0f, 0.0f);
    frame->addChild(container, kDetailDetailZOrder);
    // Covering the whole screen, it takes every tap, on the panel too.
    auto* dismiss = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [container](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        container->setVisible(false);
        // Must stay the last step: removing the container can release the button whose callback is
        // running, so neither may be touched afterwards.
        container->removeFromParent();
    });
    if (dismiss != nullptr) {
        dismiss->setName("dismiss");
        dismiss->setTextureSize(platform::Director::getInstance()->getVisibleSize());
        // Zero opacity hides the white pixel, while the node itself stays visible and stretched
        // over the screen to receive taps.
        dismiss->setOpacity(0);
        dismiss->setPosition(frameSize.width / 2.0f, frameSize.height / 2.0f);
        container->addChild(dismiss);
    }
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_toast_popup_2.png", kDetailPanel, kDetailScreen);
    panel->setName("panel");
    panel->setPosition(frameSize.width / 2.0f, frameSize.height * 0.55f);
    container->addChild(panel);
    // Heights are given as distances from the panel's top edge, since y grows upwards: the heading
    // 55 below the top lies at 760 - 55 = 705.
    const float h = kDetailPanel.height;
    detailPanelText(panel, "common_716", 34.0f, kDetailHeading, platform::Vec2(0.5f, 0.5f), platform::Vec2(kDetailPanel.width / 2.0f, h - 55.0f));
    detailPanelText(panel, "common_62", 24.0f, kDetailHeading, platform::Vec2(0.0f, 0.5f), platform::Vec2(20.0f, h - 110.0f));
    detailPanelText(panel, "common_101", 24.0f, kDetailText, platform::Vec2(0.0f, 0.5f), platform::Vec2(20.0f, h - 715.0f));
    for (std::size_t j = 0; j < buffRecords.size() && j < kWeekDays; ++j) {
        // A buff the table lacks leaves its line out.
        const InfoDailyEvent* buff = buffRecords[j].get();
        if (buff == nullptr) continue;
        // Lines are 76 apart, from 574 for slot 0 down to 574 - 6 * 76 = 118 for slot 6. A skipped
        // buff leaves its gap, so the other lines keep their places.
        const float iconY = h - 186.0f - 76.0f * static_cast<float>(j);
        platform::Sprite* icon = gift_icons::rewardIcon(buff->getType(), buff->getRidx(), kDetailScreen);
        icon->setName("icon_" + std::to_string(j));
        icon->setPosition(36.0f, iconY);
        icon->setScale(0.6f);
        panel->addChild(icon);
        const std::string name = GameManager::GetRewardName(buff->getType(), buff->getRidx());
        ZubNode::ZubLabel* label = ui_nodes::label(
            ZubUtils::format("%s\n%s", name.c_str(), Language::Lang(kDetailLineKeys[j]).c_str()), Language::CommonFont(), 24.0f, kDetailText);
        label->setName("line_" + std::to_string(j));
        label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // The text sits a little above its icon's centre, 7 units for slots 0 to 5 and 2 for the
        // last: 581 in slot 0, 120 in slot 6.
        label->setPosition(80.0f, iconY + (j + 1 == kWeekDays ? 2.0f : 7.0f));
        // Kept to its two lines: a long text shrinks rather than run into the next line.
        label->setMaxScaleWidth(510.0f);
        panel->addChild(label);
        // Recolours the name inside the finished text, so it comes after the label has its full
        // string. An empty name has nothing to find and is left out.
        if (!name.empty()) ZubUtils::ChangeLabel(label, name, kDetailHeading, false, true);
    }
}
