/*
 * Shows one guild's details on the guild window's paper and starts the actions a member or master
 * can take there. The constructor builds the nodes through initUI, and drawInfo later fills them
 * from the guild record and shows or hides the edits by the player's rights. Emblem and name
 * changes are chosen in a popup and sent to the server; a success is written into the record first
 * and drawn afterwards, if the paper is still on screen. Join type, leaving and deleting are
 * passed on to the shared guild window. Requests hold references to the paper and, where needed,
 * to the record, because answers can arrive after the window has closed.
 */
#include "features/guild/town_guild_info.h"

#include <algorithm>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_gauge.h"
#include "features/guild/guild_name_check.h"
#include "features/guild/guild_popup.h"
#include "features/guild/logo_making_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_skill_popup.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_entry.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"
#include "toolkit/checked_number.h"

namespace {

using namespace guild_look;

constexpr const char* kInfoScreen = "TownGuildInfo";
constexpr const char* kEditButton = "res/ui/guild/guilde_btn_edit.png";
constexpr float kInfoRowWidth = 580.0f;
const platform::Color3B kInfoDivider(218, 207, 185);

void infoShadowed(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    label->enableOutline(platform::Color4B::BLACK, 1);
}

// One number sets both the anchor and the alignment: 0 pins the left end, so a caption grows to
// the right, and 1 pins the right end, so a value grows to the left and stays in line with the
// row's edge.
ZubNode::ZubLabel* infoPanelLabel(platform::Node* parent, const std::string& text, float size, float anchorX) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFont, size, kDarkText);
    label->setAnchorPoint(platform::Vec2(anchorX, 0.5f));
    label->setHorizontalAlignment(anchorX < 0.5f ? platform::TextHAlignment::LEFT : platform::TextHAlignment::RIGHT);
    parent->addChild(label);
    return label;
}

platform::Scale9Sprite* infoRow(platform::Node* parent, float x, float y) {
    platform::Scale9Sprite* row =
        ui_nodes::panel("res/ui/common/common_text_bg_7.png", platform::Size(kInfoRowWidth, 44.0f), kInfoScreen);
    row->setPosition(x, y);
    parent->addChild(row);
    return row;
}

}  // namespace

// The nodes hold placeholders such as "LV. 0" after this; the guild's values appear once drawInfo
// is called.
TownGuildInfo::TownGuildInfo(InfoGuild* guild, int mode) : _guild(guild), _mode(mode) {
    init();
    setContentSize(platform::Size(kWidth, kHeight));
    initUI();
}

// Asked anew at each use: it decides which edits drawInfo offers, the wording of the leave button
// and its question, and whether cbLeave deletes the guild or leaves it. Without a guild the answer
// is false.
bool TownGuildInfo::playerIsMaster() const {
    // The shown guild's master is named by the guild read; the whole names must agree.
    return _guild != nullptr && UserInfo::getInstance().getNickname() == _guild->getIntro();
}

// Walks from the paper up through its parents. One hidden holder, the HUD itself included, gives
// false, and so does a chain that ends without meeting the HUD, as when the paper has been
// detached or no HUD exists.
bool TownGuildInfo::isShown() const {
    // The guild window keeps its paper while hidden, so every holder up to the HUD must be shown.
    const GameSceneUI* hud = GameSceneUI::getInstance();
    for (const platform::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == hud) return true;
    }
    return false;
}

// The background hangs from this node's origin by its top centre, and everything else is placed in
// the background's own coordinates, measured from its lower left. The rows follow from one
// another: below the top edge lie the emblem at 55, the gauge at 165, the master at 220, the
// members at 265, the join type at 310, the points at 355 and the divider at 390. Moving one moves
// those after it. The bottom buttons are tied to the lower edge instead.
void TownGuildInfo::initUI() {
    const float width = kWidth;
    const float height = kHeight;
    _background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(width, height), kInfoScreen);
    _background->setName("infoBackground");
    _background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    _background->setPosition(0.0f, 0.0f);
    addChild(_background);
    auto* content = platform::Node::create();
    content->setPosition(0.0f, 0.0f);
    _background->addChild(content);
    // Shared by the buttons that onClick_Button tells apart by name. A name set below has to match
    // one of its branches, or the tap just plays the sound.
    const auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_Button(sender); };

    const platform::Vec2 emblemAt(width - 100.0f, height - 55.0f);
    // The layers share one spot and one order, so the order of adding decides what covers what:
    // layer 0 lies at the back and layer 2 in front.
    for (platform::Sprite*& layer : _logo) {
        layer = platform::Sprite::create();
        layer->setScale(1.5f);
        layer->setPosition(emblemAt);
        content->addChild(layer);
    }
    // The emblem and name edits are the master's.
    _buttonLogoEdit = ZubNode::ZubSpriteButton::createSprite(
        kEditButton, [this](ZubNode::ZubButtonItem* sender) { onClick_LogoEdit(sender); });
    _buttonLogoEdit->setName("LOGOEDIT");
    _buttonLogoEdit->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    _buttonLogoEdit->setScale(0.8f);
    _buttonLogoEdit->setVisible(false);
    // A first place only; drawInfo moves the button to the corner of the edge picture once that is
    // loaded.
    _buttonLogoEdit->setPosition(emblemAt);
    content->addChild(_buttonLogoEdit);

    _labelLevel = infoPanelLabel(content, "LV. 0", 28.0f, 0.0f);
    _labelLevel->setName("guildLevel");
    _labelLevel->setPosition(width * 0.07f, emblemAt.y + 20.0f);
    _labelName = platform::Label::createWithSystemFont(Language::Lang("common_440"), "", 40.0f);
    _labelName->setName("guildName");
    _labelName->setColor(kDarkText);
    _labelName->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    _labelName->setPosition(_labelLevel->getPositionX(), emblemAt.y - 25.0f);
    content->addChild(_labelName);
    _buttonNameEdit = ZubNode::ZubSpriteButton::createSprite(
        kEditButton, [this](ZubNode::ZubButtonItem* sender) { onClick_NameEdit(sender); });
    _buttonNameEdit->setName("NAMEEDIT");
    _buttonNameEdit->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    _buttonNameEdit->setScale(0.8f);
    _buttonNameEdit->setVisible(false);
    content->addChild(_buttonNameEdit);

    const GuildGauge gauge = createGuildGauge(kInfoScreen);
    platform::Sprite* gaugeBack = gauge.back;
    gaugeBack->setPosition(width * 0.5f, emblemAt.y - 110.0f);
    content->addChild(gaugeBack);
    const platform::Size back = gaugeBack->getContentSize();
    _gaugeExp = gauge.bar;
    _labelExp = gauge.label;
    _labelExp->setName("guildExp");
    platform::Sprite* expIcon = ui_nodes::sprite("res/ui/guild/guild_exp_s.png", kInfoScreen);
    expIcon->setPosition(0.0f, back.height * 0.5f);
    gaugeBack->addChild(expIcon);

    platform::Scale9Sprite* first = infoRow(content, width * 0.5f, gaugeBack->getPositionY() - 55.0f);
    ZubNode::ZubLabel* masterCaption = infoPanelLabel(first, Language::Lang("common_507"), 24.0f, 0.0f);
    masterCaption->setPosition(kInfoRowWidth * 0.03f, 22.0f);
    masterCaption->setMaxScaleWidth(260.0f);
    _labelMaster = infoPanelLabel(first, "", 26.0f, 1.0f);
    _labelMaster->setName("guildMaster");
    _labelMaster->setPosition(kInfoRowWidth * 0.97f, 22.0f);

    const float memberY = first->getPositionY() - 45.0f;
    infoPanelLabel(content, Language::Lang("common_1800"), 24.0f, 0.0f)
        ->setPosition(width * 0.5f - kInfoRowWidth * 0.47f, memberY);
    _labelMember = infoPanelLabel(content, "", 26.0f, 1.0f);
    _labelMember->setName("guildMembers");
    infoShadowed(_labelMember);
    _labelMember->setPosition(width * 0.5f + kInfoRowWidth * 0.41f, memberY);
    auto* memberInfo = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", click);
    memberInfo->setName("USER");
    memberInfo->actionScale(0.1f, 0.8f, 0.7f, 0.8f);
    memberInfo->setPosition(width * 0.5f + kInfoRowWidth * 0.47f, memberY);
    content->addChild(memberInfo);

    platform::Scale9Sprite* second = infoRow(content, width * 0.5f, first->getPositionY() - 90.0f);
    infoPanelLabel(second, Language::Lang("common_1211"), 24.0f, 0.0f)->setPosition(kInfoRowWidth * 0.03f, 22.0f);
    _labelJoinType = infoPanelLabel(second, "", 26.0f, 1.0f);
    _labelJoinType->setName("guildJoinType");
    _labelJoinType->setPosition(kInfoRowWidth * 0.97f, 22.0f);
    _buttonJoinType = ZubNode::ZubSpriteButton::createSprite(kEditButton, click);
    _buttonJoinType->setName("JOINTYPE");
    _buttonJoinType->setVisible(false);
    _buttonJoinType->actionScale(0.1f, 0.8f, 0.7f, 0.8f);
    // The button takes the place where the label ends when it stands alone. drawInfo moves the
    // label from 0.97 to 0.91 of the row, about 35 units left in a row of 580, whenever the button
    // is offered, so the two do not overlap.
    _buttonJoinType->setPosition(_labelJoinType->getPosition());
    second->addChild(_buttonJoinType);

    const float pointY = second->getPositionY() - 45.0f;
    infoPanelLabel(content, Language::Lang("common_1801"), 24.0f, 0.0f)
        ->setPosition(width * 0.5f - kInfoRowWidth * 0.47f, pointY);
    platform::Sprite* pointIcon = ui_nodes::sprite("res/ui/guild/guild_point_s.png", kInfoScreen);
    pointIcon->setPosition(width * 0.5f + kInfoRowWidth * 0.47f, pointY);
    content->addChild(pointIcon);
    _labelPoint = infoPanelLabel(content, "0", 26.0f, 1.0f);
    _labelPoint->setName("guildPoints");
    infoShadowed(_labelPoint);
    _labelPoint->setPosition(width * 0.5f + kInfoRowWidth * 0.41f, pointY);

    platform::Sprite* divider = ui_nodes::sprite("zub/white_pixel.png", kInfoScreen);
    // Stretches the picture to 96% of the paper whatever its own width; the lower bound of 1
    // avoids a division by zero if the picture has no width.
    divider->setScaleX(width * 0.96f / std::max(1.0f, divider->getContentSize().width));
    divider->setColor(kInfoDivider);
    divider->setPosition(width * 0.5f, pointY - 35.0f);
    content->addChild(divider);

    // Builds the buttons along the lower edge, which share their height, text size and handler.
    // The fit is the widest the text may get before it is scaled down, and it is skipped for a
    // button without a label.
    const auto bottom = [&](TextButton::TYPE type, float w, const char* name, const char* key, float fit) {
        TextButton* button = TextButton::create(type, platform::Size(w, 66.0f), click);
        button->setName(name);
        button->setText(Language::Lang(key), 26.0f);
        if (button->label != nullptr) button->label->setMaxScaleWidth(fit);
        content->addChild(button);
        return button;
    };
    _buttonLeave = bottom(TextButton::TYPE_PURPLE, 100.0f, "GUILDOUT", "common_1598", 70.0f);
    _buttonLeave->setPosition(width * 0.12f, 60.0f);
    _buttonDismiss = bottom(TextButton::TYPE_GREEN, 94.0f, "GUILDDISMISS", "common_1700", 70.0f);
    // Half the leave button, a gap of 10 and half this button: 50 + 10 + 47 puts the centres 107
    // apart. The skill button does the same to the left of the donation button with 63 + 10 + 47 =
    // 120. A changed width has to be followed in these sums.
    _buttonDismiss->setPosition(_buttonLeave->getPositionX() + 50.0f + 10.0f + 47.0f, 60.0f);
    _dismissAlarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kInfoScreen);
    _dismissAlarm->setPosition(94.0f, 66.0f);
    _dismissAlarm->setVisible(false);
    _buttonDismiss->addChild(_dismissAlarm);
    _buttonDonate = bottom(TextButton::TYPE_GREEN, 126.0f, "GUILDDONATION", "common_1310", 110.0f);
    _buttonDonate->setPosition(width * 0.86f, 60.0f);
    _buttonSkill = bottom(TextButton::TYPE_GREEN, 94.0f, "GUILDSKILL", "common_916", 70.0f);
    _buttonSkill->setPosition(_buttonDonate->getPositionX() - 63.0f - 10.0f - 47.0f, 60.0f);
}

// Can be called again whenever the record changes. It first sets the buttons to their open state,
// then narrows them by the player's rights and finally by the mode, so later blocks must stay
// later. Without a guild just the first few buttons are refreshed and the other nodes keep what
// they showed.
void TownGuildInfo::drawInfo() {
    _buttonLeave->setEnabled(true);
    _buttonDonate->setEnabled(true);
    _buttonJoinType->setVisible(true);
    const GuildTables& tables = GameManager::getInstance().guild();
    // With no rows in the skill table there is nothing to open, so the button is hidden.
    _buttonSkill->setVisible(!tables.GetGuildSkillInfo().records().empty());
    if (_guild == nullptr) return;

    const int ownGrade = UserInfo::getInstance().getGuildInfo()->getGuildMyGrade();
    // The same condition that enables the button in TownGuildDismissPopup::drawInfo: a grade other
    // than 0 and an absence that has reached the setting. The two should change together, or the
    // alarm would point to a button that cannot be pressed.
    _dismissAlarm->setVisible(ownGrade != 0 &&
                              GameManager::GetSettingValue(E_SETTING::GUILD_MASTER_TIME) <=
                                  static_cast<float>(_guild->getGuildMasterTime()));

    const int level = _guild->getLevel();
    const long long exp = _guild->getExp();
    const InfoGuildExp* row = tables.GetGuildExpInfo(level);
    // The table's experience is a running total, so the level below is subtracted to show progress
    // within this level. With 1000 for level 4 and 1500 for level 5, a level 5 guild at 1200 shows
    // "200 / 500" and a bar at 40%. A missing lower row counts as 0. If the level has no row, or
    // its total is 0, the plain experience is shown with an empty bar.
    if (row != nullptr && row->getExp() != 0) {
        const InfoGuildExp* below = tables.GetGuildExpInfo(level - 1);
        const long long floor = below != nullptr ? below->getExp() : 0;
        const long long span = row->getExp() - floor;
        _labelExp->setString(ZubUtils::format("%lld / %lld", exp - floor, span));
        _gaugeExp->setPercentage(span != 0 ? static_cast<float>(exp - floor) / static_cast<float>(span) * 100.0f
                                               : 0.0f);
    } else {
        _labelExp->setString(ZubUtils::format("%lld", exp));
        _gaugeExp->setPercentage(0.0f);
    }

    _labelName->setString(_guild->getName());
    // The name must be set first, because the button is placed by the label's measured width. The
    // label is anchored on its left, so a name 200 wide puts the button 210 from the name's start.
    _buttonNameEdit->setPosition(_labelName->getPositionX() + _labelName->getContentSize().width + 10.0f,
                                 _labelName->getPositionY());
    _labelLevel->setString(ZubUtils::format("LV %d", level));
    _labelMaster->setString(_guild->getIntro());
    _labelPoint->setString(std::to_string(_guild->getPoint()));
    // Count and extra are added as long long and then clamped, so two large numbers cannot
    // overflow an int. A count of 18 with 2 extra and a maximum of 30 reads "20/30".
    _labelMember->setString(
        ZubUtils::format("%d/%d",
                         checked_number::clampedValue<int>(static_cast<long long>(_guild->getMemberCount()) +
                                                           _guild->getMemberExtra()),
                         _guild->getMemberMax()));

    for (int layer = 0; layer < 3; ++layer) {
        platform::Sprite* sprite = _logo[static_cast<std::size_t>(layer)];
        // Hidden before the number is looked at, so a layer whose number is 0 does not keep the
        // picture of an earlier draw.
        sprite->setVisible(false);
        const int number = _guild->getLogo(layer);
        if (number == 0) continue;
        sprite->setTexture(GameManager::GetGuildIconPath(layer, number));
        sprite->setVisible(true);
    }
    // Read after the textures are set, since the box follows the picture's size and includes the
    // scale of 1.5. An edge picture 60 wide and high covers 90, which puts the button 45 right of
    // and 45 above the emblem's centre. Box and button share a parent, so no conversion is needed.
    const platform::Rect edge = _logo[0]->getBoundingBox();
    _buttonLogoEdit->setPosition(edge.getMaxX(), edge.getMaxY());
    _labelJoinType->setString(GameManager::GetGuildJoinTypeName(_guild->getJoinType()));

    platform::Node* joinRow = _labelJoinType->getParent();
    const float rowWidth = joinRow != nullptr ? joinRow->getContentSize().width : kInfoRowWidth;
    // Anyone but the master loses the name and emblem edits, while a player of grade 1 keeps the
    // join type edit. The label goes to 0.97 of the row without the button and to 0.91 with it.
    if (!playerIsMaster()) {
        _buttonNameEdit->setVisible(false);
        _buttonLogoEdit->setVisible(false);
        _buttonJoinType->setVisible(false);
        _buttonLeave->setText(Language::Lang("common_1598"), 0.0f);
        _labelJoinType->setPositionX(rowWidth * 0.97f);
        if (ownGrade == 1) {
            _buttonJoinType->setVisible(true);
            _labelJoinType->setPositionX(rowWidth * 0.91f);
        }
    } else {
        _buttonNameEdit->setVisible(true);
        _buttonLogoEdit->setVisible(true);
        _buttonJoinType->setVisible(true);
        _buttonLeave->setText(Language::Lang("common_1699"), 0.0f);
        _labelJoinType->setPositionX(rowWidth * 0.91f);
    }
    // Mode 1 is for viewing: it closes what the rights above have opened, and so has to come after
    // them. The skill button is left as it is.
    if (_mode == 1) {
        _buttonJoinType->setVisible(false);
        _labelJoinType->setPositionX(rowWidth * 0.97f);
        _buttonLeave->setEnabled(false);
        _buttonDonate->setEnabled(false);
        _buttonDismiss->setEnabled(false);
        _dismissAlarm->setVisible(false);
    }
}

void TownGuildInfo::onClick_Button(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    const std::string& name = sender->getName();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (name == "USER") {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_422"));
    } else if (name == "JOINTYPE") {
        // The picker starts on the guild's present type, or on 0 without a guild. The choice
        // returns through cbJoinType.
        GuildPopup* picker = GuildPopup::createWithJoinTypePopup(_guild != nullptr ? _guild->getJoinType() : 0,
                                                                 [self = platform::RefPtr<TownGuildInfo>(this)](int joinType) { self->cbJoinType(joinType); });
        if (picker != nullptr && hud != nullptr) hud->addPopup(picker, true);
    } else if (name == "GUILDOUT") {
        if (_guild != nullptr) showLeaveConfirm();
    } else if (name == "GUILDDONATION") {
        if (hud != nullptr) hud->pushScreen(kInvestListScreen);
    } else if (name == "GUILDSKILL") {
        if (_guild == nullptr) return;
        const int guildIdx = _guild->getIdx();
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        // The loading popup shown above is taken down by both callbacks, whether the read
        // succeeds, fails or finds the paper gone; a new way out must do the same, or it would
        // stay up. Visibility is tested when the answer arrives, because the player may have
        // closed the window during the wait, and the skill popup is created only after that test.
        PacketManager::Guild::readGuildSkill(
            static_cast<unsigned int>(guildIdx),
            [self = platform::RefPtr<TownGuildInfo>(this), held = platform::RefPtr<InfoGuild>(_guild)](const char*) {
                GameSceneUI* shown = GameSceneUI::getInstance();
                // The skills of the paper's own guild record: another guild's name and level are
                // on the record the paper shows.
                TownGuildSkillPopup* skills =
                    shown != nullptr && self->isShown() ? TownGuildSkillPopup::create() : nullptr;
                if (skills != nullptr) {
                    shown->addPopup(skills, false);
                    skills->showGuildSkillPopup(held.get());
                }
                PopupManager::getInstance()->hideLoadingPopup(false);
            },
            [] { PopupManager::getInstance()->hideLoadingPopup(false); });
    } else if (name == "GUILDDISMISS") {
        if (hud != nullptr) hud->pushScreen(kDismissScreen);
    }
}

// The maker is opened in change mode, where its own button shows the price and asks first. That is
// why the chosen numbers go straight to sendGuildEmblem without a second question here.
void TownGuildInfo::onClick_LogoEdit(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    LogoMakingPopup* maker = LogoMakingPopup::create(
        [self = platform::RefPtr<TownGuildInfo>(this)](int edge, int background, int symbol) {
            self->sendGuildEmblem(edge, background, symbol);
        },
        true);
    if (maker != nullptr) hud->addPopup(maker, true);
}

// The answer brings back just a result code, so the three numbers travel in the callback. So does
// the record, which means a success is written to the guild that was sent, even if the paper shows
// another by then.
void TownGuildInfo::sendGuildEmblem(int edge, int background, int symbol) {
    if (_guild == nullptr) return;
    PacketManager::GuildEntry::updateGuildEmblem(
        static_cast<std::uint32_t>(_guild->getIdx()), static_cast<std::uint32_t>(edge),
        static_cast<std::uint32_t>(background), static_cast<std::uint32_t>(symbol),
        [self = platform::RefPtr<TownGuildInfo>(this), held = platform::RefPtr<InfoGuild>(_guild), edge, background,
         symbol](int result) { self->recvGuildEmblem(*held.get(), result, edge, background, symbol); });
}

// Refusals change nothing in the record and are reported only while the paper is shown. On success
// the price is taken off locally, since the result holds no new balance: 500 points at a price of
// 200 become 300. Points and layers are set before drawInfo, which reads them back from the
// record.
void TownGuildInfo::recvGuildEmblem(InfoGuild& guild, int result, int edge, int background, int symbol) {
    PopupManager* popups = PopupManager::getInstance();
    if (result != PacketManager::GuildEntry::kEditDone) {
        if (isShown())
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                   Language::Lang(emblemResultKey(result)), {}, {});
        return;
    }
    // The server has made the change: the record follows it even when the paper has gone.
    guild.setPoint(guild.getPoint() - GameManager::GetSettingInt(E_SETTING::REMARK_COMPANY_PRICE));
    // The indexes follow LogoMakingPopup's E_GUILD_LOGO, the same numbering drawInfo uses to find
    // each layer's picture.
    guild.setLogo(0, edge);
    guild.setLogo(1, background);
    guild.setLogo(2, symbol);
    if (!isShown()) return;
    drawInfo();
    popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                           Language::Lang("common_1752"), {}, {});
}

void TownGuildInfo::onClick_NameEdit(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    PopupManager::getInstance()->showEditCompanyNamePopup(
        [self = platform::RefPtr<TownGuildInfo>(this)](const std::string& name) { self->cbGuildName(name); });
}

// Checks the typed name and asks before sending. The length is counted in bytes: an empty name or
// "A" is refused here, and longer ones go on to the text check.
void TownGuildInfo::cbGuildName(const std::string& name) {
    PopupManager* popups = PopupManager::getInstance();
    // The edit popup stays open on every refusal, for another try.
    if (name.size() <= 1) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                               Language::Lang("common_1757"), {}, {});
        return;
    }
    // The check returns the message to show, and an empty string means the name is accepted.
    if (const std::string refusal = guildNameTextRefusal(name); !refusal.empty()) {
        popups->showToastPopup(refusal);
        return;
    }
    // The edit popup is closed on a yes, just before sending. The name is captured by copy,
    // because the reference passed in may no longer be valid when the question is answered.
    popups->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1780"),
        [self = platform::RefPtr<TownGuildInfo>(this), name] {
            PopupManager::getInstance()->hideEditPopup();
            self->sendGuildName(name);
        },
        {});
}

void TownGuildInfo::sendGuildName(const std::string& name) {
    if (_guild == nullptr) return;
    PacketManager::GuildEntry::updateGuildName(
        static_cast<std::uint32_t>(_guild->getIdx()), name,
        [self = platform::RefPtr<TownGuildInfo>(this), held = platform::RefPtr<InfoGuild>(_guild), name](int result) {
            self->recvGuildName(*held.get(), result, name);
        });
}

// Works as recvGuildEmblem does, with the renaming price: the record is paid and renamed first,
// and the paper is redrawn only if it is still on screen.
void TownGuildInfo::recvGuildName(InfoGuild& guild, int result, const std::string& name) {
    PopupManager* popups = PopupManager::getInstance();
    if (result != PacketManager::GuildEntry::kEditDone) {
        if (isShown())
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                   Language::Lang(nameResultKey(result)), {}, {});
        return;
    }
    guild.setPoint(guild.getPoint() - GameManager::GetSettingInt(E_SETTING::RENAME_COMPANY_PRICE));
    guild.setName(name);
    if (!isShown()) return;
    drawInfo();
    popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                           Language::Lang("common_1760"), {}, {});
}

// Turns a refusal into a text key; unlisted codes get the general text of the default. Codes 14,
// 72 and 73 give the same keys in nameResultKey, so a change to one of them belongs in both
// tables.
const char* TownGuildInfo::emblemResultKey(int result) {
    switch (result) {
        case 8:
            return "common_1233";
        case 14:
            return "common_1765";
        case 72:
            return "common_1234";
        case 73:
            return "common_416";
        default:
            return "common_1007";
    }
}

// Shares its default with emblemResultKey but not its whole list: 60, 107 and 109 are told apart
// only here, and 8 only there.
const char* TownGuildInfo::nameResultKey(int result) {
    switch (result) {
        case 14:
            return "common_1765";
        case 60:
            return "common_1140";
        case 72:
            return "common_1234";
        case 73:
            return "common_416";
        case 107:
            return "common_1759";
        case 109:
            return "common_788";
        default:
            return "common_1007";
    }
}

// The question is worded for deleting or leaving by the same test cbLeave makes later. The setting
// is divided by 60 to give minutes, so 3600 becomes 60. The arguments must fit the placeholders of
// the language text in order: the action twice, then the minutes as a double.
void TownGuildInfo::showLeaveConfirm() {
    const std::string action = Language::Lang(playerIsMaster() ? "common_1699" : "common_1598");
    const double minutes = GameManager::GetSettingValue(E_SETTING::GUILD_LEAVE_TIME) / 60.0;
    const std::string message =
        ZubUtils::format(Language::Lang("common_224").c_str(), action.c_str(), action.c_str(), minutes);
    const std::string confirm = ZubUtils::format(Language::Lang("common_230").c_str(), action.c_str());
    GuildPopup* dialog = GuildPopup::createWithBasicPopup(GuildPopup::BASIC_TWO, message, confirm,
                                                          [self = platform::RefPtr<TownGuildInfo>(this)] { self->cbLeave(); }, Language::Lang("common_1507"), {});
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (dialog != nullptr && hud != nullptr) hud->addPopup(dialog, true);
}

// The guild window sends the change; if there is none, the choice is dropped.
void TownGuildInfo::cbJoinType(int joinType) {
    if (TownGuildPopup* window = TownGuildPopup::shared()) window->sendGuildJoinType(joinType);
}

// The window and guild are checked now rather than when the question was opened, since either may
// have gone meanwhile. Whether to delete or leave is also decided at this point.
void TownGuildInfo::cbLeave() {
    TownGuildPopup* window = TownGuildPopup::shared();
    if (window == nullptr || _guild == nullptr) return;
    if (playerIsMaster()) {
        window->sendGuildDelete();
    } else {
        window->sendGuildLeave(_guild->getIdx(), UserInfo::getInstance().getUserIdx());
    }
}
