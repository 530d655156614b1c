/*
 * One row of the block list, built empty by init and filled by drawUI from the message the list
 * gave it. The list must call setMessage before drawUI, and setPopup before the button can do
 * anything. A press goes through the chat window's block question, with the list's own redraw as
 * the completion, so the row never changes itself.
 */
#include "features/chat/chatting_management_cell.h"

#include <new>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "features/chat/chatting_management_popup.h"
#include "features/chat/chatting_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kCellScreen = "ChattingManagementCell";
constexpr const char* kCellSystemFont = "Arial";
const platform::Color3B kCellDarkText(94, 72, 50);
const platform::Color3B kCellGuildText(187, 114, 61);

// Anchored at the left middle, so names of different lengths start at the same x and run to the
// right.
ZubNode::ZubLabel* cellSystemLabel(float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithSystemFont("", kCellSystemFont, size);
    label->setColor(colour);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    return label;
}

}  // namespace

ChattingManagementCell* ChattingManagementCell::create() { return initialisedNode(new (std::nothrow) ChattingManagementCell); }

bool ChattingManagementCell::init() {
    if (!platform::Node::init()) return false;
    setContentSize(platform::Size(kBackgroundWidth, kHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    initUI();
    return true;
}

void ChattingManagementCell::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(kBackgroundWidth, kBackgroundHeight), kCellScreen);
    background->setAnchorPoint(platform::Vec2::ZERO);
    // Splits the extra 8 of the cell's height evenly, 4 above and 4 below, which leaves a gap of 8
    // between the backgrounds of adjoining rows.
    background->setPosition(0, (kHeight - kBackgroundHeight) / 2);
    addChild(background);

    portrait = ui_nodes::frameSprite("Default.png", kCellScreen);
    portrait->setScale(0.7f);
    portrait->setPosition(58, 62);
    background->addChild(portrait);
    nameLabel = cellSystemLabel(24, kCellDarkText);
    nameLabel->setName("NAME");
    nameLabel->setPosition(112, 40);
    background->addChild(nameLabel);

    // A parent node lets the three layers be placed and scaled as one: each sits at its centre, 45
    // by 41, and the 0.3 scale makes the 90 by 82 area about 27 by 25 on the row.
    platform::Node* emblem = platform::Node::create();
    emblem->setContentSize(platform::Size(90, 82));
    emblem->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    emblem->setScale(0.3f);
    emblem->setPosition(112, 80);
    for (platform::Sprite*& layer : emblemLayers) {
        layer = platform::Sprite::create();
        layer->setPosition(45, 41);
        emblem->addChild(layer);
    }
    background->addChild(emblem);
    guildLabel = cellSystemLabel(24, kCellGuildText);
    guildLabel->setName("GUILD");
    guildLabel->setPosition(148, 82);
    background->addChild(guildLabel);

    button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(136, 86), [this](ZubNode::ZubButtonItem*) { onClick_Button(); });
    if (button != nullptr) {
        button->setName("UNBLOCK");
        button->setText(Language::Lang("common_1438"), 24);
        button->setPosition(580, 62);
        background->addChild(button);
    }
}

void ChattingManagementCell::setScrollView(platform::ScrollView* view) {
    // The button may be null if its creation failed; the row then only displays the sender.
    if (button != nullptr) button->setScrollView(view);
}

// Needs a successful init, since the sprites and labels are used without a null check. Every part
// is set again on each call, so a cell given another message keeps nothing of the old one.
void ChattingManagementCell::drawUI() {
    portrait->setSpriteFrame(GameManager::getInstance().characters().GetPortraitIconName(
        clampedNumber<int>(message.emblemIdx, {"chat message", "emblemIdx"})));
    nameLabel->setString(message.name);
    const bool inGuild = !message.guildName.empty();
    const std::array<std::uint32_t, 3> numbers{message.emblem1, message.emblem2, message.emblem3};
    for (std::size_t layer = 0; layer < emblemLayers.size(); ++layer) {
        // Without a guild each layer shows its number-0 picture.
        const int number = inGuild ? clampedNumber<int>(numbers[layer], {"chat message", "guild emblem"}) : 0;
        emblemLayers[layer]->setTexture(GameManager::GetGuildIconPath(static_cast<int>(layer), number));
    }
    // Unlike the sender's card, which hides its guild line, the row fills it with a fixed text
    // when the guild name is empty.
    guildLabel->setString(inGuild ? message.guildName : Language::Lang("common_1508"));
}

void ChattingManagementCell::onClick_Button() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    ChattingPopup* window = hudPrebuiltPopup<ChattingPopup>(ChattingPopup::kName);
    // Without the chat window there is nothing to ask the question, and without the list there is
    // no redraw to pass on, so the press ends after its sound.
    if (window == nullptr || popup == nullptr) return;
    // The completion comes from the list and not from this cell, so it does not capture the cell.
    window->showBlockButton(message, popup->redrawWhileOpen());
}
