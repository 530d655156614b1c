/*
 * Keeps its own copy of one chat message and draws everything on the card from it, so showing,
 * redrawing, blocking and reporting all work on the same sender. Blocking is passed to the chat
 * window and reporting to the server after a confirmation, and both finish later through
 * callbacks. The two callbacks treat the card's lifetime differently: the block completion only
 * watches it, while the report steps hold a reference until they are done.
 */
#include "features/chat/chatting_block_popup.h"

#include <new>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "features/chat/chat_popup_frame.h"
#include "features/chat/chatting_popup.h"
#include "net/messages/packet_manager_chat.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kCardScreen = "ChattingBlockPopup";
constexpr const char* kCardSound = "sound/ui/ui_button.mp3";
constexpr const char* kCardWarning = "res/ui/common/common_icon_warning_1.png";
const platform::Color3B kCardDarkText(94, 72, 50);
const platform::Color3B kCardGuildText(187, 114, 61);
const platform::Color3B kCardWarningRed(255, 106, 73);

}  // namespace

ChattingBlockPopup* ChattingBlockPopup::create() { return initSharedPopup(new (std::nothrow) ChattingBlockPopup); }

void ChattingBlockPopup::showBlockPopup(const CHATMSG& msg) {
    // Stored before showPopup, because a first show runs initUI, whose closing drawInfo already
    // reads the message.
    message = msg;
    // Read before showPopup, which may set the flag itself; read afterwards it would be true every
    // time and the first show would draw twice.
    const bool wasBuilt = built;
    showPopup();
    // The first show builds the card, which draws it; a later one draws the new message.
    if (wasBuilt) drawInfo();
}

void ChattingBlockPopup::initUI() {
    // Must be set before the drawInfo call at the end, which returns at once while the flag is
    // false.
    built = true;
    const platform::Size panelSize(724, 1000);
    const chat_popup_frame::Frame frame = chat_popup_frame::build(*this, visibleSize, panelSize, "common_1105", kCardScreen);
    platform::Scale9Sprite* panel = frame.panel;
    platform::Scale9Sprite* bottom = frame.bottom;
    const platform::Size bottomSize = bottom->getContentSize();

    const platform::Size paperSize(692, 740);
    platform::Scale9Sprite* paper = ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", paperSize, kCardScreen);
    paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Stacks the paper on the bottom panel: 34 below it, 120 for its height and a gap of 10 put
    // the paper's lower edge at 164. Its 740 height then ends at 904, leaving 96 of the panel for
    // the title and close button.
    paper->setPosition(panelSize.width / 2, 34 + bottomSize.height + 10);
    panel->addChild(paper);
    const platform::Size boxSize(640, 660);
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_text_bg_9.png", boxSize, kCardScreen);
    box->setPosition(paperSize.width / 2, paperSize.height / 2);
    paper->addChild(box);

    nameLabel = ui_nodes::label("", Language::CommonFont(), 36, kCardDarkText);
    nameLabel->setName("NAME");
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setPosition(boxSize.width * 0.07f, boxSize.height * 0.9f);
    box->addChild(nameLabel);
    const platform::Vec2 emblemAt(boxSize.width * 0.07f, boxSize.height * 0.8f);
    // The three layers share one position and scale, so they overlap into a single emblem. They
    // start without a picture; drawInfo gives them one when the sender has a guild.
    for (platform::Sprite*& layer : emblemLayers) {
        layer = platform::Sprite::create();
        layer->setScale(0.3f);
        layer->setPosition(emblemAt);
        box->addChild(layer);
    }
    guildLabel = ui_nodes::label("", Language::CommonFont(), 24, kCardGuildText);
    guildLabel->setName("GUILD");
    guildLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    guildLabel->setPosition(emblemAt.x + 40, emblemAt.y);
    box->addChild(guildLabel);
    portrait = ui_nodes::frameSprite("Default.png", kCardScreen);
    portrait->setName("PORTRAIT");
    portrait->setScale(1.6f);
    // Anchored by its top-right corner, so the scaled portrait grows inwards from the corner of
    // the box.
    portrait->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    portrait->setPosition(boxSize.width, boxSize.height);
    box->addChild(portrait);

    const float lineY = boxSize.height * 0.7f;
    platform::LayerColor* line = platform::LayerColor::create(platform::Color4B(kCardDarkText, 255), boxSize.width * 0.95f, 1.25f);
    line->setPosition(boxSize.width * 0.025f, lineY);
    box->addChild(line);
    platform::Sprite* warning = ui_nodes::sprite(kCardWarning, kCardScreen);
    warning->setPosition(boxSize.width * 0.06f, lineY - 35);
    box->addChild(warning);
    ZubNode::ZubLabel* notice = ui_nodes::label(Language::Lang("common_1461"), Language::CommonFont(), 22, kCardGuildText);
    notice->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    notice->setPosition(warning->getPositionX() + 40, warning->getPositionY());
    box->addChild(notice);

    // Another player's text, shown as written and kept within the box.
    const float messageTop = lineY - 65;
    messageLabel = ui_nodes::label("", Language::CommonFont(), 24, kCardDarkText);
    messageLabel->setName("MESSAGE");
    messageLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    messageLabel->setPosition(boxSize.width * 0.06f, messageTop);
    // The box is 660 high, so the line lies at 462 and the text starts at 397. A height of 392
    // stops it 5 above the lower edge; the width is 576 of the box's 640.
    messageLabel->setDimensions(boxSize.width * 0.9f, messageTop - 5);
    box->addChild(messageLabel);

    const platform::Size buttonSize(280, 84);
    reportButton = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem*) { onClick_Report(); });
    // The card still works without either button, so their later uses check for null as well.
    if (reportButton != nullptr) {
        reportButton->setName("REPORT");
        reportButton->setTextureSize(buttonSize);
        reportButton->setContentSize(buttonSize);
        reportButton->setPosition(bottomSize.width * 0.25f, bottomSize.height * 0.45f);
        ZubNode::ZubLabel* text = ui_nodes::outlinedLabel(Language::Lang("common_1085"), 28, platform::Color3B::WHITE);
        text->setMaxScaleWidth(200);
        text->setPosition(buttonSize.width / 2, buttonSize.height / 2);
        reportButton->addChild(text, 1);
        platform::Sprite* icon = ui_nodes::sprite(kCardWarning, kCardScreen);
        icon->setPosition(buttonSize.width * 0.13f, buttonSize.height / 2);
        reportButton->addChild(icon, 1);
        bottom->addChild(reportButton);
    }
    blockButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize, [this](ZubNode::ZubButtonItem*) { onClick_Block(); });
    if (blockButton != nullptr) {
        blockButton->setName("BLOCK");
        blockButton->setText(Language::Lang("common_1437"), 28);
        blockButton->setPosition(bottomSize.width * 0.75f, bottomSize.height * 0.45f);
        bottom->addChild(blockButton);
    }
    drawInfo();
}

void ChattingBlockPopup::drawInfo() {
    // Guards the labels and sprites, which are null until initUI has made them.
    if (!built) return;
    nameLabel->setString(message.name);
    messageLabel->setString(message.message);
    // The clamp brings the message's number into int range before the lookup.
    const std::string frame = GameManager::getInstance().characters().GetPortraitIconName(
        clampedNumber<int>(message.emblemIdx, {"chat message", "emblemIdx"}));
    portrait->setSpriteFrame(frame);
    const bool inGuild = !message.guildName.empty();
    guildLabel->setVisible(inGuild);
    const std::array<std::uint32_t, 3> numbers{message.emblem1, message.emblem2, message.emblem3};
    for (std::size_t layer = 0; layer < emblemLayers.size(); ++layer) {
        // Visibility is set on each draw because a reused card may go from a sender with a guild
        // to one without. In that case the old pictures and guild name stay in place but hidden.
        emblemLayers[layer]->setVisible(inGuild);
        if (inGuild)
            emblemLayers[layer]->setTexture(GameManager::GetGuildIconPath(
                static_cast<int>(layer),
                clampedNumber<int>(numbers[layer], {"chat message", "guild emblem"})));
    }
    if (inGuild) guildLabel->setString(message.guildName);
    // The blocked state is looked up by sender name at each draw, so calling drawInfo after a
    // change is enough to switch the button between its two texts.
    if (blockButton != nullptr)
        blockButton->setText(Language::Lang(UserInfo::getInstance().isExistBlockUser(message.name) ? "common_1438" : "common_1437"), 28);
}

void ChattingBlockPopup::onClick_Block() {
    SoundManager::SoundEffectStart(kCardSound);
    ChattingPopup* window = hudPrebuiltPopup<ChattingPopup>(ChattingPopup::kName);
    if (window == nullptr) return;
    // The window keeps the completion until its next question, so it must not hold the card.
    window->showBlockButton(message, [this, open = std::weak_ptr<int>(alive)] {
        if (!open.expired()) drawInfo();
    });
}

void ChattingBlockPopup::onClick_Report() {
    SoundManager::SoundEffectStart(kCardSound);
    // The alert's confirm callback can run after the card has been hidden, so it holds a counted
    // reference, keeping the card and its message alive for sendReport.
    const platform::RefPtr<ChattingBlockPopup> held(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_944"),
        ZubUtils::format(Language::Lang("common_58").c_str(), message.name), Language::Lang("common_1704"), kCardWarningRed,
        [held] { held->sendReport(); }, {});
}

void ChattingBlockPopup::sendReport() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A second reference for the time the request is under way, since the one held by the alert
    // may be released before the reply arrives.
    const platform::RefPtr<ChattingBlockPopup> held(this);
    PacketManager::Chat::reportChatMessage(
        message.name, message.message,
        [held](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_943"));
            // One card reports once.
            if (held->reportButton != nullptr) held->reportButton->setEnabled(false);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}
