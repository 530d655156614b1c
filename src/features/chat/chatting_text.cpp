/*
 * Builds one chat row and refills it as often as needed. create makes the widgets once; setText
 * picks the kind of message from the sender's name, fills the labels and hands the measured text
 * size to placeBubble, which chooses, sizes and places the bubble and derives the row's height
 * from it. The order counts: a label must hold its text before it is measured, and the info button
 * is placed from the finished bubble. The row's stored copy of the message is what a later tap on
 * the portrait or info button reads.
 */
#include "features/chat/chatting_text.h"

#include <algorithm>
#include <new>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "features/chat/chat_equip_info.h"
#include "features/chat/chatting_block_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kRowScreen = "ChattingText";
constexpr const char* kRowSystemFont = "Arial";
constexpr const char* kRowOtherBubble = "res/ui/chatting/chatting_text_bg_2.png";
constexpr const char* kRowOwnBubble = "res/ui/chatting/chatting_text_bg_1.png";
constexpr const char* kRowNoticeBubble = "res/ui/chatting/chatting_top_notice_bg2.png";
constexpr const char* kRowInfoButton = "res/ui/common/common_btn_info.png";
constexpr const char* kRowButtonSound = "sound/ui/ui_button.mp3";
// Fixed wrapping width for player text. With the 64 that placeBubble adds, a speech bubble is 634
// wide, which fits inside the 742 row even when it starts at x 60.
constexpr float kRowMessageWidth = 570.0f;
constexpr float kRowCentredWidth = 560.0f;
// Space above the content. It is half of the 16 in kRowRowMargin, so 8 also remains free below the
// bubble.
constexpr float kRowContentDrop = 8.0f;
constexpr float kRowRowMargin = 16.0f;
const platform::Color3B kRowLightText(247, 245, 235);
const platform::Color3B kRowDarkText(94, 72, 50);
const platform::Color3B kRowGuildText(187, 114, 61);
const platform::Color3B kRowPressedGrey(128, 128, 128);

}  // namespace

struct ChattingText::BubbleLook {
    const char* file;
    platform::Rect capInsets;
    platform::Size minimum;
};

namespace {

// Returns one of three function-local statics, so a kind's look keeps the same address for the
// whole run. placeBubble compares these addresses to see whether the image must change; returning
// copies would break that. SYSTEM and NOTICE share the last look.
const ChattingText::BubbleLook& rowLookOf(ChattingText::Kind kind) {
    using BubbleLook = ChattingText::BubbleLook;
    static const BubbleLook other{kRowOtherBubble, platform::Rect(70, 60, 4, 4), platform::Size(126, 100)};
    static const BubbleLook own{kRowOwnBubble, platform::Rect(70, 60, 4, 4), platform::Size(126, 100)};
    static const BubbleLook notice{kRowNoticeBubble, platform::Rect(338, 24, 4, 4), platform::Size(600, 72)};
    if (kind == ChattingText::OTHER) return other;
    if (kind == ChattingText::OWN) return own;
    return notice;
}

ZubNode::ZubLabel* rowSystemLabel(float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithSystemFont("", kRowSystemFont, size);
    label->setColor(colour);
    return label;
}

}  // namespace

// Two-step creation: a row whose init fails is deleted here and null is returned. A good row comes
// back autoreleased, so the caller must add it to a parent or retain it to keep it.
ChattingText* ChattingText::create(platform::ScrollView* scrollView) {
    auto* row = new (std::nothrow) ChattingText;
    if (row == nullptr) return nullptr;
    if (!row->init(scrollView)) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool ChattingText::init(platform::ScrollView* scrollView) {
    if (!platform::Node::init()) return false;
    setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The height stays 0 until the first setText, when placeBubble sets the real one.
    setContentSize(platform::Size(kWidth, 0));
    // Children are placed downwards from this node with negative y values. When the row's height
    // changes, placeBubble moves this one node instead of each child.
    content = platform::Node::create();
    addChild(content);

    bubble = platform::Scale9Sprite::create();
    content->addChild(bubble);

    portrait = ZubNode::ZubSpriteButton::createWithSpriteFrame(
        scrollView, "Default.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Icon(sender); });
    if (portrait != nullptr) {
        portrait->setName("PORTRAIT");
        portrait->setScale(0.7f);
        portrait->setPosition(34, -34);
        portrait->actionColor(0.0f, platform::Color3B::WHITE, kRowPressedGrey, platform::Color3B::WHITE);
        // Layers matter because placeBubble adds new bubbles later at the default order 0.
        // Portrait, name and guild sit at 1, texts at 2 and the info button at 3, so a late bubble
        // still lands beneath them.
        content->addChild(portrait, 1);
    }
    nameLabel = rowSystemLabel(24, kRowLightText);
    nameLabel->setName("NAME");
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setPosition(90, -14);
    content->addChild(nameLabel, 1);

    emblem = platform::Node::create();
    emblem->setName("EMBLEM");
    emblem->setContentSize(platform::Size(90, 90));
    emblem->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // The 90 by 90 emblem box is drawn at 27 by 27. Its layers are centred at 45, 45 in unscaled
    // units, and later layers draw over earlier ones.
    emblem->setScale(0.3f);
    emblem->setPosition(50, -16);
    for (std::size_t layer = 0; layer < emblemLayers.size(); ++layer) {
        emblemLayers[layer] = platform::Sprite::create();
        emblemLayers[layer]->setPosition(45, 45);
        emblem->addChild(emblemLayers[layer]);
    }
    content->addChild(emblem, 1);

    guildLabel = rowSystemLabel(24, kRowGuildText);
    guildLabel->setName("GUILD");
    guildLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    guildLabel->setPosition(80, -14);
    content->addChild(guildLabel, 1);

    // Another player's text is shown as written: no markup. Its width is fixed and only its
    // height follows the text, so every speech bubble of a line is as wide.
    messageLabel = rowSystemLabel(22, kRowDarkText);
    messageLabel->setName("MESSAGE");
    messageLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    messageLabel->setDimensions(kRowMessageWidth, 0);
    content->addChild(messageLabel, 2);

    centredLabel = ui_nodes::label("", Language::CommonFont(), 24, kRowLightText);
    centredLabel->setName("CENTRED");
    centredLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    centredLabel->setMaxLineWidth(kRowCentredWidth);
    centredLabel->setAlignment(platform::TextHAlignment::CENTER);
    centredLabel->setBBCode(true);
    content->addChild(centredLabel, 2);

    infoButton = ZubNode::ZubSpriteButton::create(scrollView, kRowInfoButton,
                                                   [this](ZubNode::ZubButtonItem*) { onClick_Info(); });
    if (infoButton != nullptr) {
        infoButton->setName("INFO");
        infoButton->setScale(0.8f);
        content->addChild(infoButton, 3);
    }
    return true;
}

// Each call refills the row completely, so a recycled row shows nothing of its previous message.
// Visibility, kind, stored message and height are all set anew.
void ChattingText::setText(const std::string& name, std::uint32_t emblemIdx, const std::string& text,
                           const std::string& rawMessage, const std::string& guildName, std::uint32_t emblem1,
                           std::uint32_t emblem2, std::uint32_t emblem3) {
    if (name == UserInfo::getInstance().getNickname()) {
        kind = OWN;
    } else if (name == "[NOTIFY]") {
        kind = NOTICE;
    } else if (name == "[SYSTEM]") {
        kind = SYSTEM;
    } else {
        kind = OTHER;
    }
    // Starting from a fresh CHATMSG keeps any field not assigned below from carrying over from the
    // last message.
    message = CHATMSG();
    message.name = name;
    message.emblemIdx = emblemIdx;
    message.message = text;
    message.rawMessage = rawMessage;
    message.guildName = guildName;
    message.emblem1 = emblem1;
    message.emblem2 = emblem2;
    message.emblem3 = emblem3;

    // Everything optional is hidden first, and the branches below show only what the kind needs.
    // An OWN or NOTICE row therefore ends up with just its bubble and text.
    for (platform::Node* widget : {static_cast<platform::Node*>(portrait), static_cast<platform::Node*>(nameLabel), emblem,
                                   static_cast<platform::Node*>(guildLabel), static_cast<platform::Node*>(infoButton)}) {
        if (widget != nullptr) widget->setVisible(false);
    }
    messageLabel->setString(text);
    centredLabel->setString(text);
    const bool centred = kind == SYSTEM || kind == NOTICE;
    messageLabel->setVisible(!centred);
    centredLabel->setVisible(centred);
    // Measured only after setString, since the label's size follows its text. kind must be set by
    // now too, because placeBubble reads it.
    placeBubble(centred ? centredLabel->getContentSize() : messageLabel->getContentSize());

    if (kind == OTHER) {
        if (portrait != nullptr) {
            portrait->setTexture(GameManager::getInstance().characters().GetPortraitIconName(
                clampedNumber<int>(emblemIdx, {"chat message", "emblemIdx"})));
            portrait->setVisible(true);
        }
        if (!guildName.empty()) {
            const std::array<std::uint32_t, 3> numbers{emblem1, emblem2, emblem3};
            for (std::size_t layer = 0; layer < emblemLayers.size(); ++layer)
                emblemLayers[layer]->setTexture(GameManager::GetGuildIconPath(
                    static_cast<int>(layer),
                    clampedNumber<int>(numbers[layer], {"chat message", "guild emblem"})));
            emblem->setPositionX(76);
            emblem->setVisible(true);
            guildLabel->setPositionX(110);
            guildLabel->setString(guildName);
        } else {
            // The empty guild label is still positioned, because the name is placed from its right
            // edge.
            guildLabel->setPositionX(76);
            guildLabel->setString("");
        }
        guildLabel->setVisible(true);
        nameLabel->setString(name);
        // Needs the guild text set first. A guild name 80 wide puts the sender's name at 110 + 80
        // + 6 = 196; an empty label of width 0 puts it at 76 + 0 + 6 = 82.
        nameLabel->setPositionX(guildLabel->getPositionX() + guildLabel->getContentSize().width + 6);
        nameLabel->setVisible(true);
    }
    // The button appears only if the raw message gives a non-zero type index, the value
    // onClick_Info looks up again. For the least bubble, 600 by 72 centred at 371, it lands at x
    // 371 + 300 - 17.5 = 653.5 and y -36.
    if (kind == SYSTEM && infoButton != nullptr && GameManager::GetSystemMessageTypeIdx(rawMessage.c_str()) != 0) {
        const platform::Size size = bubble->getContentSize();
        infoButton->setPosition(bubble->getPositionX() + size.width / 2 - 17.5f, -size.height / 2);
        infoButton->setVisible(true);
    }
}

// Takes the measured size of the visible text and works in content coordinates, where y 0 is the
// top and lower means negative.
void ChattingText::placeBubble(const platform::Size& text) {
    const BubbleLook& look = rowLookOf(kind);
    if (shownLook != &look) {
        // The kinds differ in image and insets: a recycled row that changes kind gets a new slice.
        platform::Scale9Sprite* fresh = platform::Scale9Sprite::create(look.capInsets, look.file);
        if (fresh == nullptr) fresh = ui_nodes::panel(look.file, kRowScreen);
        fresh->setName("BUBBLE");
        content->addChild(fresh);
        // The parent may free the old bubble here, so the member is pointed at the new one
        // straight away.
        bubble->removeFromParent();
        bubble = fresh;
        shownLook = &look;
    }
    bubble->setScaleX(1.0f);
    // Distance from the content's top to the bubble's bottom edge; the row's height is built from
    // it.
    float lowest = 0;
    if (kind == SYSTEM || kind == NOTICE) {
        // Text 28 high gives 68 and is raised to the least height of 72, while text 100 high gives
        // 140. Wrapping at 560 normally keeps the width at 600.
        const platform::Size size(std::max(look.minimum.width, text.width), std::max(look.minimum.height, text.height + 40));
        bubble->setContentSize(size);
        bubble->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        bubble->setPosition(kWidth / 2, 0);
        centredLabel->setPosition(kWidth / 2, -size.height / 2);
        lowest = size.height;
    } else {
        // The 70 added to the height is 30 above the text and 40 below. Text 22 high gives 92,
        // raised to 100; text 60 high gives 130.
        const platform::Size size(std::max(look.minimum.width, text.width + 64),
                                  std::max(look.minimum.height, text.height + 70));
        bubble->setContentSize(size);
        if (kind == OTHER) {
            bubble->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
            // The bubble starts 40 down to leave room for the name line. With text 60 high the
            // bubble is 130, lowest is 170 and the row 186.
            bubble->setPosition(60, -40);
            messageLabel->setColor(kRowDarkText);
            messageLabel->setPosition(60 + 38, -40 - 30);
            lowest = 40 + size.height;
        } else {
            // Mirrored about its own middle, so it keeps its box at the right edge.
            bubble->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
            // At 634 wide the centre is 742 - 317 = 425, so the bubble spans 108 to 742. The text
            // then starts at 742 - 634 + 20 = 128.
            bubble->setPosition(kWidth - size.width / 2, 0);
            bubble->setScaleX(-1.0f);
            messageLabel->setColor(kRowLightText);
            messageLabel->setPosition(kWidth - size.width + 20, -30);
            lowest = size.height;
        }
    }
    const float height = lowest + kRowRowMargin;
    setContentSize(platform::Size(kWidth, height));
    content->setPosition(0, height - kRowContentDrop);
}

// Hands the card the row's stored message. Only OTHER rows show the portrait, so the card concerns
// another player. Without a HUD or a card the tap just plays its sound.
void ChattingText::onClick_Icon(platform::Node*) {
    SoundManager::SoundEffectStart(kRowButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ChattingBlockPopup* card = ChattingBlockPopup::create();
    if (hud == nullptr || card == nullptr) return;
    hud->addPopup(card, false);
    card->showBlockPopup(message);
}

void ChattingText::onClick_Info() {
    SoundManager::SoundEffectStart(kRowButtonSound);
    chat_equip_info::open(GameManager::GetSystemMessageTypeIdx(message.rawMessage.c_str()));
}
