/*
 * Builds and runs the popup through which a member removes a guild master who has been away too
 * long. initUI lays the panel out from top to bottom, and drawInfo switches the button and its
 * alarm by the master's absence time and the player's own grade. A press goes through an alert and
 * then a request; a success reads the guild and then its information again before the guild window
 * behind is redrawn. The guild record is not owned, so the steps that follow a wait check it for
 * null again, and their callbacks hold a reference that keeps the popup alive.
 */
#include "features/guild/town_guild_dismiss_popup.h"

#include <new>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_entry.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kDismissScreen = "TownGuildDismissPopup";
constexpr float kBoxWidth = 600.0f;

// The box is anchored at its top centre, so its getPositionY is the upper edge, and the lower edge
// is that minus the height. initUI relies on this to stack the next part below.
platform::Scale9Sprite* dismissBox(platform::Node* parent, float height, float top) {
    platform::Scale9Sprite* box =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(kBoxWidth, height), kDismissScreen);
    box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    box->setPosition(parent->getContentSize().width / 2.0f, top);
    parent->addChild(box);
    return box;
}

// The anchor decides how y is read: with (0, 0.5) the text is centred on it, with (0, 1) it hangs
// down from it, which suits texts that wrap at the given width into several lines.
ZubNode::ZubLabel* dismissText(platform::Node* parent, const std::string& text, float size, float x, float y,
                               const platform::Vec2& anchor, float width) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFont, size, kDarkText);
    label->setAnchorPoint(anchor);
    label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    label->setPosition(x, y);
    label->setMaxLineWidth(width);
    parent->addChild(label);
    return label;
}

}  // namespace

TownGuildDismissPopup* TownGuildDismissPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildDismissPopup); }

// The guild is stored before showing, so code run by showPopup already finds the new one.
void TownGuildDismissPopup::showGuildDismissPopup(InfoGuild* shown) {
    guild = shown;
    showPopup();
}

// Each position hangs on the one above it. With the panel 1020 high, the title sits at 940, the
// divider at 890 and the rule box from 865 down to 677; the steps box runs from 647 to 297, the
// second line is at 267 and the action box fills 237 to 97. A box's height is repeated in its
// bottom edge and in the texts placed inside it, so those numbers change together.
void TownGuildDismissPopup::initUI() {
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                    platform::Size(740.0f, 1020.0f), kDismissScreen);
    panel->setName("BG");
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(panel);
    const platform::Size size = panel->getContentSize();
    auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    close->setPosition(size.width - close->getContentSize().width / 2.0f,
                       size.height - close->getContentSize().height / 2.0f);
    panel->addChild(close);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_512"), kFont, 36.0f, kDarkText);
    title->setPosition(size.width / 2.0f, size.height - 80.0f);
    panel->addChild(title);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kDismissScreen);
    divider->setPosition(size.width / 2.0f, title->getPositionY() - 50.0f);
    divider->setScaleX(1.1f);
    panel->addChild(divider);

    platform::Scale9Sprite* rule = dismissBox(panel, 188.0f, divider->getPositionY() - 25.0f);
    dismissText(rule, Language::Lang("common_511"), 28.0f, 20.0f, 188.0f - 40.0f, platform::Vec2(0.0f, 0.5f),
                kBoxWidth - 60.0f);
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kDismissScreen);
    warning->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    warning->setPosition(20.0f, 188.0f - 80.0f);
    rule->addChild(warning);
    // The same setting that drawInfo compares with, so the time in the text and the moment the
    // button opens stay in step.
    const double hours = GameManager::GetSettingValue(E_SETTING::GUILD_MASTER_TIME);
    ZubNode::ZubLabel* ruleText =
        dismissText(rule, ZubUtils::format(Language::Lang("common_111").c_str(), hours), 22.0f, 20.0f + 35.0f,
                    warning->getPositionY() + 17.0f, platform::Vec2(0.0f, 1.0f), kBoxWidth - 70.0f);
    ruleText->setName("rule");
    const float ruleBottom = rule->getPositionY() - 188.0f;
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_8.png", kDismissScreen);
    arrow->setPosition(size.width / 2.0f, ruleBottom - 10.0f);
    // Order 1 keeps the arrow in front of the steps box, which is added later at the default order
    // and would be drawn over it where the two overlap.
    panel->addChild(arrow, 1);

    platform::Scale9Sprite* steps = dismissBox(panel, 350.0f, ruleBottom - 30.0f);
    dismissText(steps, Language::Lang("common_510"), 28.0f, 20.0f, 350.0f - 50.0f, platform::Vec2(0.0f, 0.5f),
                kBoxWidth - 40.0f);
    dismissText(steps, Language::Lang("common_1701"), 22.0f, 20.0f, 350.0f - 95.0f, platform::Vec2(0.0f, 1.0f),
                kBoxWidth - 40.0f);
    const float stepsBottom = steps->getPositionY() - 350.0f;
    platform::Sprite* second = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kDismissScreen);
    second->setPosition(size.width / 2.0f, stepsBottom - 30.0f);
    panel->addChild(second);

    platform::Scale9Sprite* action = dismissBox(panel, 140.0f, second->getPositionY() - 30.0f);
    dismissText(action, Language::Lang("common_514"), 26.0f, 20.0f, 70.0f, platform::Vec2(0.0f, 0.5f),
                kBoxWidth - 40.0f);
    dismissButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(124.0f, 74.0f),
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    dismissButton->setName("DISMISS");
    dismissButton->setText(Language::Lang("common_1700"), 28.0f);
    if (dismissButton->label != nullptr) dismissButton->label->setMaxScaleWidth(110.0f);
    // Half the button's width and a margin of 20 come off the box's right edge: 600 - 62 - 20 =
    // 518. The alarm below sits at the button's upper right corner, so a new button size has to be
    // carried into both.
    dismissButton->setPosition(kBoxWidth - 124.0f / 2.0f - 20.0f, 70.0f);
    action->addChild(dismissButton);
    dismissAlarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kDismissScreen);
    dismissAlarm->setPosition(124.0f, 74.0f);
    dismissAlarm->setVisible(false);
    dismissButton->addChild(dismissAlarm);
    drawInfo();
}

// Changes nothing until both a guild and the button exist, which covers the call at the end of
// initUI when no guild has been set. The limit itself counts: with a setting of 72, a time of 72
// enables the button and 71 does not. A grade of 0 disables it however long the absence.
void TownGuildDismissPopup::drawInfo() {
    if (guild == nullptr || dismissButton == nullptr) return;
    bool enabled = static_cast<float>(guild->getGuildMasterTime()) >=
                   GameManager::GetSettingValue(E_SETTING::GUILD_MASTER_TIME);
    if (UserInfo::getInstance().getGuildInfo()->getGuildMyGrade() == 0) enabled = false;
    dismissButton->setEnabled(enabled);
    dismissAlarm->setVisible(enabled);
}

// The name check matches the one given in initUI; renaming the button in one place alone would
// make the press do nothing but play its sound. The alert is answered later, so its callback holds
// a reference to this popup.
void TownGuildDismissPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (sender == nullptr || sender->getName() != "DISMISS" || guild == nullptr) return;
    const std::string text = ZubUtils::format(Language::Lang("common_59").c_str(), guild->getIntro().c_str());
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_511"), text,
        [self = platform::RefPtr<TownGuildDismissPopup>(this)] { self->sendDismissalMaster(); }, {});
}

// The guild is tested again because it may have been replaced or cleared through setGuild while
// the alert was open.
void TownGuildDismissPopup::sendDismissalMaster() {
    if (guild == nullptr) return;
    PacketManager::GuildEntry::dismissalGuildMaster(
        static_cast<std::uint32_t>(guild->getIdx()),
        [self = platform::RefPtr<TownGuildDismissPopup>(this)](int result) { self->recvDismissalMaster(result); });
}

// A result of 0 is success; any other code ends here, with a toast if the popup is still listed.
void TownGuildDismissPopup::recvDismissalMaster(int result) {
    // Answered after the popup closed: the guild and its information are still read again, but no
    // screen is touched and no toast shown.
    const bool shown = hudLists(this);
    if (result != 0) {
        if (shown) GameManager::SetGuildResultToastPopup(result);
        return;
    }
    if (guild == nullptr) return;
    platform::RefPtr<TownGuildDismissPopup> self(this);
    PacketManager::Guild::readGuild([self](const char*) {
        // Fetched afresh rather than captured before the first read, since setGuild may have
        // changed it meanwhile. The second read fills this same record, so it has to follow the
        // null check.
        InfoGuild* read = self->getGuild();
        if (read == nullptr) return;
        PacketManager::Guild::readGuildInfo(static_cast<unsigned int>(read->getIdx()), read, [self](const char*) {
            if (stillShown(self) == nullptr) return;
            TownGuildPopup* window = TownGuildPopup::shared();
            if (window != nullptr && window->isVisible()) window->drawTap();
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_513"));
            self->drawInfo();
        });
    });
}
