/*
 * Builds and drives one guild row. The constructor makes the labels, emblem sprites and both
 * buttons, setGuild stores the guild with a reference, and drawInfo copies its values into the
 * nodes, so it has to be called after setGuild and again after a change. Both buttons end in
 * onClick_Btn, which tells them apart by name. A cancel tap goes through sendJoinCancel to the
 * server and, once answered, through recvJoinCancel to the callback set by the list's owner; the
 * row does not remove itself.
 */
#include "features/guild/town_guild_list.h"
#include "features/guild/town_guild_popup_look.h"

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_logo_layer.h"
#include "features/guild/town_guild_info_popup.h"
#include "net/messages/packet_manager_guild_found.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kGuildRowScreen = "TownGuildList";
const platform::Color3B kGuildRowCaption(187, 114, 61);
const platform::Color3B kGuildRowValue(94, 72, 50);

// The anchor at the left edge and middle height makes a label's x its left border, so longer texts
// grow to the right and columns stay aligned.
ZubNode::ZubLabel* guildRowLabel(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFont, size, color);
    label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    return label;
}

void outlineGuildRowCaption(TextButton* button) {
    if (button->label == nullptr) return;
    button->label->enableOutline(platform::Color4B::BLACK, 1);
    button->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

}  // namespace

// Running both steps here means a row made with plain new already has its nodes; drawInfo and
// setScrollView use the buttons without a null test.
TownGuildList::TownGuildList() {
    init();
    initUI();
}

TownGuildList::~TownGuildList() {
    // Gives back the reference taken in setGuild.
    if (_guild != nullptr) _guild->release();
}

void TownGuildList::setGuild(InfoGuild* guild) {
    // The holder's own reference, taken before the old one goes; not a request hold.
    if (guild != nullptr) guild->retain();
    // Setting the same guild again takes its count from 1 to 2 and back to 1. In the other order
    // it would reach 0 and the guild would be freed before it is stored. The labels keep their old
    // texts until drawInfo runs.
    if (_guild != nullptr) _guild->release();
    _guild = guild;
}

// The layer number must mean the same emblem part here as in getLogo and GetGuildIconPath, since
// drawInfo passes one number to all three.
platform::Sprite* TownGuildList::getLogoSprite(int layer) const {
    return guildLogoLayer(layer, _spriteLogoEdge, _spriteLogoBg, _spriteLogoSymbol);
}

// Meant to run once for each row, from the constructor: a second run would add another set of
// nodes and leave the first one in place.
void TownGuildList::initUI() {
    _spriteBg = ui_nodes::sprite("res/ui/guild/guilde_list_bg_1.png", kGuildRowScreen);
    const platform::Size size = _spriteBg->getContentSize();
    // With the anchor in the middle, a position given to the row is its centre, which is what the
    // join list's spacing counts on.
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setContentSize(size);
    _spriteBg->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(_spriteBg);

    const platform::Vec2 emblemAt(size.width * 0.1f, size.height * 0.5f);
    // Loops over the addresses of the members, so that the new sprites land in the members
    // themselves and not in copies. The sprites have no picture until drawInfo sets one.
    for (platform::Sprite** layer : {&_spriteLogoEdge, &_spriteLogoBg, &_spriteLogoSymbol}) {
        *layer = platform::Sprite::create();
        (*layer)->setScale(0.8f);
        (*layer)->setPosition(emblemAt);
        _spriteBg->addChild(*layer);
    }
    _labelLevel = guildRowLabel("", 20.0f, kGuildRowCaption);
    _labelLevel->setName("level");
    _labelLevel->setPosition(emblemAt.x + 50.0f, emblemAt.y + 20.0f);
    _spriteBg->addChild(_labelLevel);
    _labelName = platform::Label::createWithSystemFont("", "", 23.0f);
    _labelName->setName("name");
    _labelName->setColor(kGuildRowValue);
    _labelName->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    _labelName->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    _labelName->setPosition(_labelLevel->getPositionX(), emblemAt.y - 20.0f);
    _spriteBg->addChild(_labelName);

    // Makes a caption with its value below and returns only the value. The value is a child of the
    // caption, so its -30 is relative to the caption and it moves along with it. It reads
    // _labelLevel's position, so that label has to be placed first.
    auto captioned = [&](const char* key, float x, const std::string& start) {
        ZubNode::ZubLabel* caption = guildRowLabel(Language::Lang(key), 20.0f, kGuildRowCaption);
        caption->setMaxScaleWidth(115.0f);
        caption->setPosition(x, _labelLevel->getPositionY());
        _spriteBg->addChild(caption);
        ZubNode::ZubLabel* value = guildRowLabel(start, 22.0f, kGuildRowValue);
        value->setMaxScaleWidth(115.0f);
        value->setPosition(0.0f, -30.0f);
        caption->addChild(value);
        return value;
    };
    _labelMember = captioned("common_1178", size.width * 0.4f, "");
    _labelMember->setName("members");
    _labelJoinType = captioned("common_1211", size.width * 0.61f, Language::Lang("common_948"));
    _labelJoinType->setName("joinType");

    _buttonInfo = TextButton::create(TextButton::TYPE_GREEN, platform::Size(90.0f, 76.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    _buttonInfo->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The anchor is at the right edge, so the button ends 20 short of the row's border whatever
    // its width. The cancel button uses the same point and starts hidden.
    _buttonInfo->setPosition(size.width - 20.0f, size.height * 0.5f);
    _buttonInfo->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    _buttonInfo->setText(Language::Lang("common_1359"), 0.0f);
    outlineGuildRowCaption(_buttonInfo);
    if (_buttonInfo->label != nullptr) _buttonInfo->label->setMaxScaleWidth(75.0f);
    _spriteBg->addChild(_buttonInfo);

    _buttonCancel = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(100.0f, 76.0f),
                                       [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    // onClick_Btn compares this exact name. If the two differ, a cancel tap opens the guild's
    // information instead.
    _buttonCancel->setName("CANCEL");
    _buttonCancel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    _buttonCancel->setPosition(size.width - 20.0f, size.height * 0.5f);
    _buttonCancel->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    _buttonCancel->setText(Language::Lang("common_1417"), 22.0f);
    outlineGuildRowCaption(_buttonCancel);
    _buttonCancel->setVisible(false);
    _spriteBg->addChild(_buttonCancel);
}

void TownGuildList::drawInfo() {
    _buttonInfo->setVisible(true);
    // Without a guild the texts and emblem stay as they were; only the info button has been shown.
    if (_guild == nullptr) return;
    for (int layer = 0; layer < 3; ++layer) {
        platform::Sprite* sprite = getLogoSprite(layer);
        // Hidden first, so that a part number of 0, which skips the rest, does not leave the
        // previous guild's picture on a reused row.
        sprite->setVisible(false);
        const int part = _guild->getLogo(layer);
        if (part == 0) continue;
        sprite->setTexture(GameManager::GetGuildIconPath(layer, part));
        sprite->setVisible(true);
    }
    _labelName->setString(_guild->getName());
    _labelLevel->setString(ZubUtils::format("LV %d", _guild->getLevel()));
    // The count is widened first, so the sum is made in 64 bits and matches %lld. A count of 18
    // with 2 extra and a maximum of 30 gives 20/30.
    _labelMember->setString(
        ZubUtils::format("%lld/%d", static_cast<long long>(_guild->getMemberCount()) + _guild->getMemberExtra(),
                         _guild->getMemberMax()));
    _labelJoinType->setString(GameManager::GetGuildJoinTypeName(_guild->getJoinType()));
}

// Both buttons get the view, because the owner chooses later which of them is visible.
void TownGuildList::setScrollView(platform::ScrollView* view) {
    _buttonInfo->setScrollView(view);
    _buttonCancel->setScrollView(view);
}

// The sender must not be null, as its name is read. The sound plays even when the row has no guild
// and the tap does nothing else.
void TownGuildList::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (_guild == nullptr) return;
    if (sender->getName() == "CANCEL") {
        sendJoinCancel();
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    TownGuildInfoPopup* popup = TownGuildInfoPopup::create();
    // Both pointers are tested before either is used, so without a HUD the tap opens nothing.
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, false);
    popup->showGuildInfoPopup(_guild);
}

void TownGuildList::sendJoinCancel() {
    if (_guild == nullptr) return;
    // The answer holds the row; its callback decides what a row of a closed list still does.
    platform::RefPtr<TownGuildList> self(this);
    // A null reply is dropped: the callback is not run, the row stays in the list and the player
    // can tap cancel again.
    PacketManager::GuildFound::cancelGuildMember(
        static_cast<std::uint32_t>(_guild->getIdx()),
        [self](const PacketManager::GuildFound::CancelReply* reply) {
            if (reply != nullptr) self->recvJoinCancel(nullptr);
        });
}

void TownGuildList::recvJoinCancel(const char*) {
    if (!_cancelCallback) return;
    // Calls a copy, because the callback may take the row out of its list or set another callback,
    // and the function object must not be destroyed while it runs.
    const CancelCallback call = _cancelCallback;
    call(this);
}
