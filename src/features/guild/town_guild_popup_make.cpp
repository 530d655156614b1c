// The guild window's founding page: a name, an emblem from the emblem maker and the gold price.
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_label.h"
#include "features/guild/guild_name_check.h"
#include "features/guild/logo_making_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

// Limits what the name field accepts while typing; guildFoundingRefusal does not check the length
// itself.
constexpr int kGuildNameLength = 10;
// Shared by the emblem button and the three layers over it, so that they keep the same scale.
constexpr float kGuildEmblemScale = 2.0f;
constexpr float kGuildExplanationLineHeight = 40.0f;

// The first check of the founding the name, gold, emblem or wait fails, as its toast; empty when
// every check passes.
std::string guildFoundingRefusal(const std::string& name, int edge) {
    // The order of the checks decides which toast the player sees, since the first failure
    // returns. An empty name gets its own text before the name rules run.
    if (name.empty()) return Language::Lang("common_1758");
    if (std::string refusal = guildNameTextRefusal(name); !refusal.empty()) return refusal;
    const float price = GameManager::GetSettingValue(E_SETTING::GUILD_PRICE_MAKE);
    // Gold equal to the price passes: at a price of 500, a player with 500 goes on and one with
    // 499 is refused. Nothing is deducted here.
    if (price > static_cast<float>(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD))))
        return Language::Lang("common_1451");
    // An edge of 0 means that no edge is chosen. The background and symbol are not looked at, so
    // an emblem with an edge alone can be founded.
    if (edge == 0 || name.empty()) return Language::Lang("common_1751");
    // A join time of 1 or more blocks the founding. The toast names the whole leave time divided
    // by 60, not what is left of it: a setting of 1440 is shown as 24.
    if (UserInfo::getInstance().getGuildInfo()->getGuildJoinTime() >= 1)
        return ZubUtils::format(Language::Lang("common_1601").c_str(),
                                static_cast<double>(GameManager::GetSettingValue(E_SETTING::GUILD_LEAVE_TIME) / 60.0f));
    // The empty string is the go-ahead that onClick_PaperMake tests for, so every refusal above
    // needs a text that is not empty.
    return {};
}

}  // namespace

// Builds the page's nodes and keeps pointers to those that change later. The names ICON, BACK and
// MAKE given here are what onClick_PaperMake tells the buttons apart by, so both places must
// change together.
void TownGuildPopup::createPaperGuildMake() {
    auto* paper = platform::Node::create();
    paper->setName("paperMake");
    _paperBg->addChild(paper);
    // setGuildLogo finds the page through this slot to learn whether it is on screen.
    _paper[PAPER_GUILD_MAKE] = paper;
    const platform::Size panel = _paperBg->getContentSize();

    createGuildLabel(paper, Language::Lang("common_1754"), kFont, 36, kDarkText, panel.width * 0.5f, panel.height - 80.0f,
                     0.5f, 0.5f);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kName);
    divider->setPosition(panel.width * 0.5f, panel.height - 140.0f);
    divider->setScaleX(1.15f);
    paper->addChild(divider);

    _buttonLogo = ZubNode::ZubSpriteButton::create("res/ui/guild/guilde_icon_0.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_PaperMake(sender); });
    _buttonLogo->setName("ICON");
    _buttonLogo->setPosition(panel.width * 0.5f, panel.height * 0.7f);
    _buttonLogo->setScale(kGuildEmblemScale);
    paper->addChild(_buttonLogo);
    int z = 1;
    // Looping over the addresses of the three fields fills them in drawing order: the edge gets z
    // 1, the background 2 and the symbol 3, so the symbol ends on top. They start without a
    // texture and hidden, until drawPaperGuildMake gives them one.
    for (platform::Sprite** layer : {&_spriteLogoEdge, &_spriteLogoBg, &_spriteLogoSymbol}) {
        *layer = platform::Sprite::create();
        (*layer)->setPosition(_buttonLogo->getPosition());
        (*layer)->setScale(kGuildEmblemScale);
        (*layer)->setVisible(false);
        paper->addChild(*layer, z++);
    }

    _editGuildName = platform::EditBox::create(platform::Size(486.0f, 61.0f), "res/ui/common/common_text_bg_4.png");
    _editGuildName->setName("guildName");
    _editGuildName->setPosition(panel.width * 0.5f, _buttonLogo->getPositionY() - 180.0f);
    _editGuildName->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _editGuildName->setFont(kFont, 26);
    _editGuildName->setFontColor(kLightText);
    _editGuildName->setMaxLength(kGuildNameLength);
    _editGuildName->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    _editGuildName->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
    _editGuildName->setReturnType(platform::EditBox::KeyboardReturnType::DONE);
    _editGuildName->setPlaceHolder(Language::Lang("common_1799"));
    _editGuildName->setPlaceholderFont(kFont, 26);
    _editGuildName->setPlaceholderFontColor(kLightText);
    _editGuildName->setTextHorizontalAlignment(platform::EditBox::TextAlignment::CENTER);
    paper->addChild(_editGuildName);

    platform::Scale9Sprite* explanation =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(586.0f, 188.0f), kName);
    explanation->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    explanation->setPosition(panel.width * 0.5f, 220.0f);
    paper->addChild(explanation);
    const platform::Size box = explanation->getContentSize();
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_1768"), kFont, 24.0f, kDarkText);
    text->setName("explanation");
    text->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    // Lines 40 apart: the spacing adds what the font's own line height lacks.
    text->setLineSpacing(kGuildExplanationLineHeight - text->getLineHeight());
    // Leaves 20 free on each side of the centred text: a box 586 wide gives it 546.
    text->setMaxScaleWidth(box.width - 40.0f);
    text->setPosition(box.width * 0.5f, box.height * 0.5f);
    explanation->addChild(text);

    platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    lower->setPosition(panel.width * 0.5f, 180.0f);
    paper->addChild(lower);

    TextButton* back = TextButton::create(TextButton::TYPE_GREEN, platform::Size(240.0f, 108.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_PaperMake(sender); });
    back->setName("BACK");
    back->setText(Language::Lang("common_1173"), 38.0f);
    back->setPosition(panel.width * 0.3f, 100.0f);
    paper->addChild(back);

    _buttonMake = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, platform::Size(240.0f, 108.0f),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_PaperMake(sender); });
    _buttonMake->setName("MAKE");
    // The price shown comes from the same setting that guildFoundingRefusal compares with the
    // player's gold, so the two must stay on one source.
    _buttonMake->setPriceIcon(E_GOODS::GOLD);
    _buttonMake->setPriceText(
        ZubUtils::format("%.0f", static_cast<double>(GameManager::GetSettingValue(E_SETTING::GUILD_PRICE_MAKE))), 0.0f);
    _buttonMake->setTitleText(Language::Lang("common_1453"), 26.0f);
    if (_buttonMake->label != nullptr) _buttonMake->label->setMaxScaleWidth(225.0f);
    _buttonMake->setPosition(panel.width * 0.7f, back->getPositionY());
    paper->addChild(_buttonMake);
}

// Redraws the emblem from the three stored part numbers. The layers are created together, so a
// null edge sprite means that the page is not built yet.
void TownGuildPopup::drawPaperGuildMake() {
    if (!isVisible() || _spriteLogoEdge == nullptr) return;
    // The position in this array is the layer number handed to getLogoSprite and GetGuildIconPath,
    // so the order edge, background, symbol must not change.
    const int parts[3] = {_logoEdge, _logoBg, _logoSymbol};
    for (int layer = 0; layer < 3; ++layer) {
        platform::Sprite* sprite = getLogoSprite(layer);
        // Hidden first, so that a part set back to 0 disappears instead of keeping its old
        // picture.
        sprite->setVisible(false);
        if (parts[layer] == 0) continue;
        sprite->setTexture(GameManager::GetGuildIconPath(layer, parts[layer]));
        sprite->setVisible(true);
        // The emblem art is drawn at twice its size without smoothing.
        if (platform::Texture2D* texture = sprite->getTexture()) texture->setAliasTexParameters();
    }
    _buttonLogo->setOpacity(_spriteLogoEdge->isVisible() ? 0 : 255);
}

// Stores the parts whether or not the page shows, and redraws just when it does. The stored
// numbers are also what sendGuildMake sends.
void TownGuildPopup::setGuildLogo(int edge, int background, int symbol) {
    _logoEdge = edge;
    _logoBg = background;
    _logoSymbol = symbol;
    if (platform::Node* paper = _paper[PAPER_GUILD_MAKE]; paper != nullptr && paper->isVisible()) drawPaperGuildMake();
}

// Handles the page's three buttons, told apart by node name; a name that matches none of them just
// plays the sound.
void TownGuildPopup::onClick_PaperMake(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    const std::string& name = sender->getName();
    if (name == "ICON") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The emblem maker's callback holds this reference, so the window still exists when the
        // chosen parts come back, even if it was closed meanwhile.
        platform::RefPtr<TownGuildPopup> self(this);
        LogoMakingPopup* maker = LogoMakingPopup::create(
            [self](int edge, int background, int symbol) { self->setGuildLogo(edge, background, symbol); }, false);
        if (hud != nullptr && maker != nullptr) hud->addPopup(maker, true);
    } else if (name == "BACK") {
        // Cleared before drawTap, so that the redraw already finds the window out of founding
        // mode. The typed name and the chosen emblem are left as they are.
        _isMakeMode = false;
        drawTap();
    } else if (name == "MAKE") {
        const std::string refusal = guildFoundingRefusal(_editGuildName->getText(), _logoEdge);
        if (!refusal.empty()) {
            PopupManager::getInstance()->showToastPopup(refusal);
            return;
        }
        sendGuildMake();
    }
}

// Sends the name and emblem without checking them: guildFoundingRefusal must have passed first.
// The callback's reference keeps the window alive until the answer arrives.
void TownGuildPopup::sendGuildMake() {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildFound::createGuild(
        _editGuildName->getText(), static_cast<std::uint32_t>(_logoEdge), static_cast<std::uint32_t>(_logoBg),
        static_cast<std::uint32_t>(_logoSymbol),
        [self](const PacketManager::GuildFound::CreateReply* reply) { self->recvGuildMake(reply); });
}

void TownGuildPopup::recvGuildMake(const PacketManager::GuildFound::CreateReply* reply) {
    // The player's guild, grade and gold are already the reply's.
    if (reply == nullptr) return;
    // Reset before the visibility check, so that a window closed during the wait does not stay in
    // founding mode. A null reply has returned above and leaves the mode on.
    _isMakeMode = false;
    // Closed before the answer: the founding is done, but no notice comes up over another screen.
    if (!isVisible()) return;
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang("common_1777"), {}, {});
    drawTap();
}
