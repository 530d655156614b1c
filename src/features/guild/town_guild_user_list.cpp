/*
 * Shows one person in the guild window, either a member or an applicant, and turns a click on the
 * row's button into a request. The constructor builds one of two layouts, chosen once by
 * _isApplicant; after that setMember has to supply a record before drawInfo can fill the labels. A
 * click opens a dialog whose answer comes back to cbUserJoin or cbUserEdit. Those look up the
 * shared guild window and let it do the sending, so the row itself neither sends nor changes the
 * record.
 */
#include "features/guild/town_guild_user_list.h"

#include <string>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kUserRowScreen = "TownGuildUserList";
const platform::Color3B kUserRowOnline(172, 244, 88);
const platform::Color3B kUserRowHandOver(255, 106, 73);
constexpr int kUserRowMaster = 0;
constexpr int kUserRowSubMaster = 1;
// These two travel in the same argument of sendGuildUserEdit as a grade does, so they must differ
// from every grade value. The second also comes back from the grade picker, where it leads to the
// leave request.
constexpr int kUserRowAccepted = 6;
constexpr int kUserRowRejected = 8;
// The limits are in seconds, and a month counts as 30 days of 86400.
constexpr int kUserRowHour = 3600;
constexpr int kUserRowDay = 86400;
constexpr int kUserRowMonth = 2592000;

void userRowShadowed(ZubNode::ZubLabel* label) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

// Anchored at the left middle, so the x set by the caller is where the text begins. A maxWidth of
// 0 or less sets no width limit.
ZubNode::ZubLabel* userRowLabel(platform::Node* parent, const std::string& text, float size,
                            const platform::Color3B& color, float maxWidth) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kFont, size, color);
    label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    if (maxWidth > 0.0f) label->setMaxScaleWidth(maxWidth);
    parent->addChild(label);
    return label;
}

// Asks about the player's own grade, not that of the member in the row, and reads it anew on each
// call so that a changed grade shows at the next draw.
bool userRowManages() {
    const int grade = UserInfo::getInstance().getGuildInfo()->getGuildMyGrade();
    return grade == kUserRowMaster || grade == kUserRowSubMaster;
}

}  // namespace

TownGuildUserList::TownGuildUserList(int isApplicant) : _isApplicant(isApplicant) {
    // The base node is initialised first because initUI already sizes it and adds children.
    init();
    initUI();
}

// Gives back the reference the row still holds.
TownGuildUserList::~TownGuildUserList() { setMember(nullptr); }

// Passing the member already held is fine: with a count of 1 it goes to 2 and back to 1, whereas
// releasing first would free it. Null just drops the old reference. The labels do not change until
// drawInfo runs.
void TownGuildUserList::setMember(InfoGuildUser* member) {
    // The holder's own reference, taken before the old one goes; not a request hold.
    if (member != nullptr) member->retain();
    if (_member != nullptr) _member->release();
    _member = member;
}

void TownGuildUserList::initUI() {
    _spriteRowBg = ui_nodes::sprite("res/ui/guild/guilde_list_bg_1.png", kUserRowScreen);
    // The row takes the size of its background picture, and most positions below are fractions of
    // it, so a new picture moves the whole layout.
    const platform::Size size = _spriteRowBg->getContentSize();
    setContentSize(size);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _spriteRowBg->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(_spriteRowBg);
    const float w = size.width;
    const float h = size.height;

    _labelRank = ui_nodes::label("0", kFont, 30.0f, platform::Color3B::WHITE);
    _labelRank->setName("rank");
    _labelRank->setPosition(w * 0.06f, h * 0.5f);
    userRowShadowed(_labelRank);
    _spriteRowBg->addChild(_labelRank);
    _spriteEmblem = platform::Sprite::create();
    _spriteEmblem->setScale(0.8f);
    _spriteEmblem->setPosition(w * 0.17f, h * 0.5f);
    _spriteRowBg->addChild(_spriteEmblem);
    _labelGradeLevel = userRowLabel(_spriteRowBg, Language::Lang("common_1421"), 20.0f, kCaptionText, 180.0f);
    _labelGradeLevel->setName("gradeLevel");
    _labelGradeLevel->setPosition(w * 0.25f, _spriteEmblem->getPositionY() + 20.0f);
    _labelMemberName = platform::Label::createWithSystemFont("", "", 24.0f);
    _labelMemberName->setName("memberName");
    _labelMemberName->setColor(kDarkText);
    _labelMemberName->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    _labelMemberName->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    _labelMemberName->setPosition(_labelGradeLevel->getPositionX(), _spriteEmblem->getPositionY() - 15.0f);
    _spriteRowBg->addChild(_labelMemberName);
    const auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };

    // An applicant's row shifts emblem and texts to the left and ends here. The statistic and
    // logout labels and the edit button stay null in it, so code for both kinds of row must check
    // before using them.
    if (_isApplicant != 0) {
        _spriteEmblem->setPosition(w * 0.09f, h * 0.5f);
        _labelGradeLevel->setPosition(w * 0.17f, _spriteEmblem->getPositionY() + 20.0f);
        _labelMemberName->setPosition(_labelGradeLevel->getPositionX(), _spriteEmblem->getPositionY() - 15.0f);
        _buttonJoin = TextButton::create(TextButton::TYPE_GREEN, platform::Size(136.0f, 86.0f), click);
        _buttonJoin->setName("JOIN");
        _buttonJoin->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        _buttonJoin->setPosition(w - 15.0f, h * 0.5f);
        _buttonJoin->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        _buttonJoin->setText(Language::Lang("common_1206"), 28.0f);
        if (_buttonJoin->label != nullptr) _buttonJoin->label->setMaxScaleWidth(120.0f);
        _spriteRowBg->addChild(_buttonJoin);
        return;
    }
    const float topY = _labelGradeLevel->getPositionY();
    const float lowY = _labelMemberName->getPositionY();
    _labelStatTitle = userRowLabel(_spriteRowBg, Language::Lang("common_436"), 20.0f, kCaptionText, 80.0f);
    _labelStatTitle->setName("statTitle");
    _labelStatTitle->setPosition(w * 0.58f, topY);
    _labelStat = userRowLabel(_spriteRowBg, "0", 24.0f, kDarkText, 110.0f);
    _labelStat->setName("stat");
    _labelStat->setPosition(w * 0.58f, lowY);
    userRowLabel(_spriteRowBg, Language::Lang("common_1349"), 20.0f, kCaptionText, 110.0f)->setPosition(w * 0.75f, topY);
    _labelLogout = userRowLabel(_spriteRowBg, "-", 24.0f, kDarkText, 110.0f);
    _labelLogout->setName("logout");
    _labelLogout->setPosition(w * 0.75f, lowY);
    _buttonEdit = ZubNode::ZubSpriteButton::createSprite("res/ui/guild/guilde_btn_edit.png", click);
    _buttonEdit->setName("EDIT");
    // The button rests at 0.7, so its action scales lie around that value instead of around 1.0 as
    // for the join button.
    _buttonEdit->actionScale(0.1f, 0.7f, 0.6f, 0.7f);
    _buttonEdit->setScale(0.7f);
    // Hidden until drawInfo knows the member and can tell whether the player may edit them.
    _buttonEdit->setVisible(false);
    _spriteRowBg->addChild(_buttonEdit);
}

int TownGuildUserList::statValue(int period, int kind) const {
    if (_member == nullptr) return 0;
    // Every period other than 0 reads the accumulated figure, and every kind outside 1 to 3 reads
    // the contribution. For example, period 1 with kind 2 gives getAttend.
    const bool week = period == 0;
    switch (kind) {
        case 1:
            return week ? _member->getWeekDonate() : _member->getDonate();
        case 2:
            return week ? _member->getWeekAttend() : _member->getAttend();
        case 3:
            return week ? _member->getWeekInvest() : _member->getInvest();
        default:
            return week ? _member->getWeekContri() : _member->getContri();
    }
}

void TownGuildUserList::drawInfo(int period, int kind) {
    if (_member == nullptr) return;
    _spriteEmblem->setSpriteFrame(GameManager::getInstance().characters().GetPortraitIconName(_member->getEmblem()));
    _labelMemberName->setString(_member->getName());
    _labelGradeLevel->setString(ZubUtils::format("%s LV. %d", GameManager::GetGuildGradeName(_member->getGuildGrade()),
                                                 _member->getLevel()));
    // The rest touches nodes that an applicant's row never creates.
    if (_isApplicant != 0) return;

    // Placed 25 units after the text, so this must follow the setString above: with the label at x
    // 100 and 150 wide, the button goes to 275.
    _buttonEdit->setPosition(_labelGradeLevel->getPositionX() + _labelGradeLevel->getContentSize().width + 25.0f,
                             _labelGradeLevel->getPositionY());
    const int away = _member->getLogoutTime();
    // Zero or less counts as being online now.
    if (away <= 0) {
        _labelLogout->setString(Language::Lang("common_1350"));
        _labelLogout->setColor(kUserRowOnline);
        userRowShadowed(_labelLogout);
    } else {
        // The row can be drawn again after its member went offline, so the colour, outline and
        // shadow of the online state have to be taken off.
        _labelLogout->setColor(kDarkText);
        _labelLogout->disableEffect();
        if (away < kUserRowHour) {
            _labelLogout->setString(Language::Lang("common_1478"));
        } else if (away < kUserRowDay) {
            // Whole hours, rounded down: 7200 gives 2. The limits on both sides keep the number
            // between 1 and 23, and in the next branch the days between 1 and 29.
            _labelLogout->setString(ZubUtils::format(Language::Lang("common_149").c_str(), away / kUserRowHour));
        } else if (away < kUserRowMonth) {
            _labelLogout->setString(ZubUtils::format(Language::Lang("common_153").c_str(), away / kUserRowDay));
        } else {
            _labelLogout->setString(Language::Lang("common_1825"));
        }
    }
    // Indexed by kind, so the order must match the cases in statValue. A kind out of range falls
    // back to 0 in both, which keeps caption and number together.
    static const char* const kCaptions[] = {"common_436", "common_430", "common_1502", "common_1603"};
    const int shown = kind >= 0 && kind <= 3 ? kind : 0;
    std::string value = std::to_string(statValue(period, shown));
    // Only the contribution is shortened; the other three are shown in full.
    if (shown == 0) value = ZubUtils::convertNumberToShort(value);
    _labelStatTitle->setString(Language::Lang(kCaptions[shown]));
    _labelStat->setString(value);
    // The master can't be edited by anyone, nor can the player's own row, which is recognised by
    // name. A sub-master may still edit another sub-master.
    _buttonEdit->setVisible(userRowManages() && _member->getGuildGrade() != kUserRowMaster &&
                            _member->getName() != UserInfo::getInstance().getNickname());
}

// Until this is called the label reads 0 while getRank returns kNewRank.
void TownGuildUserList::setRank(int rank) {
    _labelRank->setString(ZubUtils::format("%d", rank));
    _rank = rank;
}

// Each layout has just one of the two buttons, so one of these checks fails in every row.
void TownGuildUserList::setScrollView(platform::ScrollView* view) {
    if (_buttonEdit != nullptr) _buttonEdit->setScrollView(view);
    if (_buttonJoin != nullptr) _buttonJoin->setScrollView(view);
}

void TownGuildUserList::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || _member == nullptr) return;
    // The dialogs stay open after this returns, and the list may drop the row meanwhile. The
    // callbacks copy this reference, so the row lives as long as they do.
    platform::RefPtr<TownGuildUserList> self(this);
    const std::string& name = sender->getName();
    if (name == "JOIN") {
        GuildPopup* dialog = GuildPopup::createWithBasicPopup(
            GuildPopup::BASIC_TWO, Language::Lang("common_1214"), Language::Lang("common_1208"),
            [self] { self->cbUserJoin(1); }, Language::Lang("common_1205"), [self] { self->cbUserJoin(0); });
        if (dialog != nullptr) hud->addPopup(dialog, true);
    } else if (name == "EDIT") {
        TownGuildPopup* window = TownGuildPopup::shared();
        // With no guild window open, the picker is told that the sub-master place is free.
        const bool subMasterTaken = window != nullptr && window->isSubMasterUser();
        GuildPopup* picker = GuildPopup::createWithManagementPopup(_member->getGuildGrade(), subMasterTaken,
                                                                   [self](int grade) { self->cbUserEdit(grade); });
        if (picker != nullptr) hud->addPopup(picker, true);
    }
}

// The window is looked up again because it may have closed while the dialog was open; the answer
// is then dropped. An answer of 1 sends 6, any other sends 8.
void TownGuildUserList::cbUserJoin(int answer) {
    TownGuildPopup* window = TownGuildPopup::shared();
    if (window == nullptr || _member == nullptr) return;
    window->sendGuildUserEdit(_member->getIdx(), answer == 1 ? kUserRowAccepted : kUserRowRejected);
}

void TownGuildUserList::cbUserEdit(int grade) {
    TownGuildPopup* window = TownGuildPopup::shared();
    if (window == nullptr || _member == nullptr) return;
    // The alerts below capture the index and a counted reference to the window, so they need
    // neither the row nor its member when the player confirms.
    const int user = _member->getIdx();
    platform::RefPtr<TownGuildPopup> owner(window);
    PopupManager* popups = PopupManager::getInstance();
    // Choosing the master grade means handing over the guild, which only the current master may
    // do; a sub-master gets a toast and nothing is sent.
    if (grade == kUserRowMaster) {
        if (UserInfo::getInstance().getGuildInfo()->getGuildMyGrade() != kUserRowMaster) {
            popups->showToastPopup(Language::Lang("common_515"));
            return;
        }
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_508"),
                               Language::Lang("common_509"), Language::Lang("common_437"), kUserRowHandOver,
                               [owner, user] { owner->sendGuildMasterChange(user); }, {});
    } else if (grade == kUserRowRejected) {
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                               Language::Lang("common_1357"), [owner, user] {
                                   // The guild's index is read on confirming, not when the alert
                                   // opens.
                                   owner->sendGuildLeave(UserInfo::getInstance().getGuildInfo()->getIdx(), user);
                               },
                               {});
    } else {
        // An ordinary grade change goes out at once, without asking for confirmation.
        window->sendGuildUserEdit(user, grade);
    }
}
