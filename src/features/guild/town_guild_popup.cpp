/*
 * Runs the guild window: a lasting frame with five tabs, over which one page at a time is built,
 * shown and filled. The plain showPopup asks for the player's guild and then for its skills, and
 * the replies choose the tab; showPopup with a tab draws at once. A change of tab goes through
 * drawTap, which restyles the tabs, hides the pages, builds the chosen one if needed and draws it.
 * Replies may come after a close, so they hold a reference to the window and draw only while it is
 * visible.
 */
#include "features/guild/town_guild_popup.h"

#include <new>
#include <tuple>

#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_label.h"
#include "features/guild/guild_logo_layer.h"
#include "features/guild/town_guild_list.h"
#include "features/guild/town_guild_memo_list.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_user_list.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/feature_screens.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kGuildTapOff = "res/ui/guild/guild_paper_tap_off.png";
constexpr const char* kGuildTapOn = "res/ui/guild/guild_paper_tap_on.png";
// hidePopup looks up the popup of this name and shows it again after the window has closed.
constexpr const char* kGuildEntryPopup = "TownGuildSelectPopup";
// The season-pass mission of opening the guild window as a member.
constexpr int kGuildWindowPassMission = 1012;
const platform::Color3B kGuildWindowTitle(85, 81, 75);
const platform::Color3B kGuildTapCaption(125, 108, 82);
const platform::Color3B kGuildTapDisabledTint(169, 178, 193);
const platform::Color3B kGuildJoinWaitText(255, 106, 73);
// Indexed by E_GUILDTAP, so the order here has to follow the enum; initUI reads one key for each
// tab.
const char* const kGuildTapCaptions[TownGuildPopup::kTapCount] = {"common_1803", "common_820", "common_645", "common_1782",
                                                             "common_1241"};

// Takes down the loading cover that sendGuild raises. It is called from the replies and is also
// the second callback of both reads.
void lowerGuildCover() { PopupManager::getInstance()->hideLoadingPopup(false); }

// Marks a caption as lit. drawTap takes both effects off with disableEffect before it gives them
// to the selected tab.
void guildShadowed(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    label->enableOutline(platform::Color4B::BLACK, 1);
}

}  // namespace

TownGuildPopup* TownGuildPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildPopup); }

TownGuildPopup* TownGuildPopup::shared() { return hudSharedPopup<TownGuildPopup>(); }

TownGuildPopup::TownGuildPopup() = default;

TownGuildPopup::~TownGuildPopup() = default;

// Index 0 means no guild. The record is asked each time rather than remembered, so a guild joined
// or left while the window is open counts from the next call.
bool TownGuildPopup::inGuild() const { return UserInfo::getInstance().getGuildInfo()->getIdx() != 0; }

int TownGuildPopup::getLogoPart(int layer) const {
    switch (layer) {
        case 0:
            return _logoEdge;
        case 1:
            return _logoBg;
        case 2:
            return _logoSymbol;
        default:
            return 0;
    }
}

platform::Sprite* TownGuildPopup::getLogoSprite(int layer) const {
    return guildLogoLayer(layer, _spriteLogoEdge, _spriteLogoBg, _spriteLogoSymbol);
}

// Builds the frame, title, close button and tabs, which outlast a close; the pages are left to
// showPaper. A set _paperBg is what tells drawTap that this has run.
void TownGuildPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(750.0f, 1264.0f), kName);
    // Centred below the HUD's top bar, which stays over the popups and would take the close button's taps.
    background->setPosition(getContentSize().width / 2.0f,
                            (getContentSize().height - GameSceneUI::currentTopBarHeight()) / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();

    auto* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("close");
    close->setPosition(size.width * 0.94f, size.height - 40.0f);
    close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    background->addChild(close);

    _labelTitle = ui_nodes::label(Language::Lang("common_1452"), kFont, 34.0f, kGuildWindowTitle);
    _labelTitle->setName("title");
    _labelTitle->setPosition(size.width * 0.5f, size.height - 40.0f);
    background->addChild(_labelTitle);

    _paperBg = ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", platform::Size(700.0f, 1072.0f), kName);
    _paperBg->setName("paper");
    _paperBg->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    _paperBg->setPosition(size.width * 0.5f, 38.0f);
    background->addChild(_paperBg);

    for (int i = 0; i < kTapCount; ++i) {
        auto* tab = ZubNode::ZubSpriteButton::create(kGuildTapOff, kGuildTapOn, kGuildTapOff,
                                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        // The tag is the tab's E_GUILDTAP value, and onClick_Tap reads the wanted tab from it.
        tab->setTag(i);
        tab->setName("tab" + std::to_string(i));
        tab->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        const platform::Size tabSize = tab->getContentSize();
        // Tabs stand 10 apart from x 20: at a width of 120 they start at 20, 150, 280 and so on.
        // Their lower edge is at 1072 - 2 = 1070, which tucks them 2 into the paper.
        tab->setPosition((tabSize.width + 10.0f) * static_cast<float>(i) + 20.0f, _paperBg->getContentSize().height - 2.0f);
        tab->createLabel("", kFont, 24.0f, platform::Color3B::WHITE);
        if (tab->label != nullptr) {
            tab->label->setColor(kGuildTapCaption);
            guildShadowed(tab->label);
            tab->label->setMaxScaleWidth(100.0f);
            tab->label->setString(Language::Lang(kGuildTapCaptions[i]));
        }
        // Each tab gets the alarm mark hidden; drawPaper switches the one on the member tab.
        tab->createIcon2("res/ui/common/common_alarm.png", false);
        if (tab->icon2 != nullptr) {
            tab->icon2->setPosition(tabSize.width * 0.95f, tabSize.height * 0.95f);
            tab->icon2->setVisible(false);
        }
        _paperBg->addChild(tab);
        _tapButton[static_cast<std::size_t>(i)] = tab;
    }
}

// The window is shown before the request goes out, because the replies draw only on a visible
// window. Founding mode is dropped so that a new opening does not resume it.
void TownGuildPopup::showPopup() {
    PopupBase::showPopup();
    _isMakeMode = false;
    sendGuild();
}

void TownGuildPopup::showPopup(int tab) {
    // A value outside the tabs falls back to the information tab: both -1 and 7 become 0.
    _tap = tab >= TAP_INFO && tab <= TAP_LIST ? tab : TAP_INFO;
    PopupBase::showPopup();
    drawTap();
}

void TownGuildPopup::removePopup() { PopupBase::removePopup(); }

// One button serves two steps. On the founding page the first tap only goes back, and a second one
// closes the window.
void TownGuildPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    hidePopup();
}

// Closes the window and throws away what belonged to this opening, except in founding mode, where
// it returns early with everything kept. Callers can't take the window to be closed after one
// call.
void TownGuildPopup::hidePopup() {
    if (_isMakeMode) {
        // The founding page steps back to the choice page; the window stays open.
        _isMakeMode = false;
        drawPaper();
        return;
    }
    // The loop variable is a reference to the pointer, so the array entry itself becomes null.
    // showPaper takes a null entry as the sign to build the page anew.
    for (platform::Node*& paper : _paper) {
        if (paper == nullptr) continue;
        paper->setVisible(false);
        paper->removeFromParentAndCleanup(true);
        paper = nullptr;
    }
    // The pages' parts went with them; a late reply finds none and touches nothing.
    _guildInfo = nullptr;
    _labelNotice = nullptr;
    _buttonNotice = nullptr;
    _spriteUserBar = nullptr;
    _nodeUserMenu = nullptr;
    _nodeMemberRows = nullptr;
    _nodeApplicantRows = nullptr;
    _scrollUser = nullptr;
    _buttonUserTap = {};
    _buttonMemoWrite = nullptr;
    _scrollMemo = nullptr;
    _tableQuest = nullptr;
    _labelQuestCount = nullptr;
    _gaugeQuest = nullptr;
    _isMakeMode = false;
    _logoEdge = _logoBg = _logoSymbol = 0;
    _tap = TAP_INFO;
    _listRows.clear();
    // An empty recommended list makes drawPaper ask the server for it again at the next opening.
    _recommendGuilds.clear();
    _searchGuilds.clear();
    _memoRows.clear();
    _memberRows.clear();
    _applicantRows.clear();
    _quests.clear();
    _isSearch = false;
    // This panel is only hidden and its pointer kept, unlike the pages above, which are removed.
    if (_questInfo != nullptr) _questInfo->setVisible(false);
    PopupBase::hidePopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (PopupBase* entry = hud != nullptr ? hud->getPopup(kGuildEntryPopup) : nullptr) entry->showPopup();
}

// Resets each tab to its unlit look before lighting the selected one, so it can be called after
// any change without knowing which tab was lit before. It ends by drawing the page, which may send
// a request.
void TownGuildPopup::drawTap() {
    // Nothing to redraw before the first show built the window.
    if (_paperBg == nullptr) return;
    const bool member = inGuild();
    for (int i = 0; i < kTapCount; ++i) {
        ZubNode::ZubSpriteButton* tab = _tapButton[static_cast<std::size_t>(i)];
        if (tab == nullptr) continue;
        tab->setTexture(kGuildTapOff, kGuildTapOn, kGuildTapOff);
        if (tab->label != nullptr) {
            tab->label->setColor(kGuildTapCaption);
            tab->label->disableEffect();
        }
        // These three tabs need a guild. Without one they are disabled and tinted; the information
        // and list tabs stay open to everyone.
        if (i == TAP_USER || i == TAP_MEMO || i == TAP_QUEST) {
            tab->setEnabled(member);
            tab->setColor(member ? kLightText : kGuildTapDisabledTint);
        } else {
            tab->setEnabled(true);
        }
        if (i == _tap) {
            tab->setTexture(kGuildTapOn, kGuildTapOn, kGuildTapOff);
            if (tab->label != nullptr) {
                tab->label->setColor(kLightText);
                guildShadowed(tab->label);
            }
        }
    }
    drawPaper();
}

// Maps the tab to a page without changing any state. The information tab has three outcomes: with
// a guild its information page, without one the founding page in founding mode and the choice page
// otherwise.
TownGuildPopup::E_PAPER TownGuildPopup::paperOfTap() const {
    switch (_tap) {
        case TAP_USER:
            return PAPER_GUILD_USER;
        case TAP_MEMO:
            return PAPER_GUILD_MEMO;
        case TAP_QUEST:
            return PAPER_GUILD_QUEST;
        case TAP_LIST:
            return PAPER_GUILD_LIST;
        default:
            if (inGuild()) return PAPER_GUILD_INFO;
            return _isMakeMode ? PAPER_GUILD_MAKE : PAPER_NONE;
    }
}

void TownGuildPopup::drawPaper() {
    for (int paper = 0; paper < kPaperCount; ++paper) hidePaper(static_cast<E_PAPER>(paper));
    // Founding mode ends once the player has a guild. Left set, it would make the next hidePopup
    // step back instead of closing the window.
    if (_tap == TAP_INFO && inGuild()) _isMakeMode = false;
    const E_PAPER paper = paperOfTap();
    if (ZubNode::ZubSpriteButton* members = _tapButton[TAP_USER]; members != nullptr && members->icon2 != nullptr)
        members->icon2->setVisible(UserInfo::getInstance().getGuildInfo()->getStanbyMember());
    // The page has to be shown before it is drawn, since the drawing skips a page that is missing
    // or hidden.
    showPaper(paper);
    drawPaper(paper);
}

// Builds a page on its first use in an opening and afterwards only makes it visible. Each create
// method has to store its node in _paper, as createPaperNone does; otherwise the page would be
// built again on each visit and not drawn.
void TownGuildPopup::showPaper(E_PAPER paper) {
    if (platform::Node* shown = _paper[static_cast<std::size_t>(paper)]) {
        shown->setVisible(true);
        return;
    }
    switch (paper) {
        case PAPER_NONE:
            createPaperNone();
            break;
        case PAPER_GUILD_MAKE:
            createPaperGuildMake();
            break;
        case PAPER_GUILD_INFO:
            createPaperGuildInfo();
            break;
        case PAPER_GUILD_USER:
            createPaperGuildUser();
            break;
        case PAPER_GUILD_MEMO:
            createPaperGuildMemo();
            break;
        case PAPER_GUILD_QUEST:
            createPaperGuildQuest();
            break;
        case PAPER_GUILD_LIST:
            createPaperGuildList();
            break;
    }
}

void TownGuildPopup::hidePaper(E_PAPER paper) {
    // The page is tested before its edit box is looked at. hidePopup empties the page array but
    // not the two box pointers, so a box may be used only while its page exists.
    platform::Node* shown = _paper[static_cast<std::size_t>(paper)];
    if (shown == nullptr) return;
    shown->setVisible(false);
    // A page put away takes its keyboard with it, so that the next box typed into gets the text.
    platform::EditBox* box = paper == PAPER_GUILD_MAKE ? _editGuildName : paper == PAPER_GUILD_LIST ? _editSearch : nullptr;
    if (box != nullptr && box->isEditing()) box->closeKeyboard();
}

// Fills a visible page. The information, member and memo pages ask the server on each draw, while
// the others work from what is at hand. With a page missing or hidden it does nothing, so no
// request goes out for it.
void TownGuildPopup::drawPaper(E_PAPER paper) {
    platform::Node* shown = _paper[static_cast<std::size_t>(paper)];
    if (shown == nullptr || !shown->isVisible()) return;
    switch (paper) {
        case PAPER_NONE: {
            // A wait of 1 or more is written out as a time and shown; 0 or less hides the line.
            const int wait = UserInfo::getInstance().getGuildInfo()->getGuildJoinTime();
            if (_labelJoinWait == nullptr) return;
            _labelJoinWait->setVisible(wait >= 1);
            if (wait >= 1)
                _labelJoinWait->setString(ZubUtils::format(
                    Language::Lang("common_1600").c_str(),
                    ZubUtils::convertNumberToTime(wait, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES)));
            break;
        }
        case PAPER_GUILD_MAKE:
            drawPaperGuildMake();
            break;
        case PAPER_GUILD_INFO:
            sendGuildInfo();
            break;
        case PAPER_GUILD_USER:
            sendGuildUser();
            break;
        case PAPER_GUILD_MEMO:
            sendGuildMemoList();
            break;
        case PAPER_GUILD_QUEST:
            drawPaperGuildQuest();
            break;
        case PAPER_GUILD_LIST:
            // The recommended guilds are fetched once per opening and then drawn from memory. If
            // the answer was empty, the next draw asks again.
            if (!_recommendGuilds.empty()) {
                drawPaperGuildList();
            } else {
                sendGuildList();
            }
            break;
        default:
            break;
    }
}

void TownGuildPopup::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    const int tab = sender->getTag();
    // A tap on the open tab is ignored, which also spares a repeated request.
    if (tab == _tap) return;
    // Membership is checked again because the tabs' enabled state dates from the last drawTap, and
    // the guild may have ended since.
    if (tab != TAP_INFO && tab != TAP_LIST && !inGuild()) return;
    _tap = tab;
    drawTap();
}

// Builds the page for a player without a guild: a heading, two rows that lead to founding or to
// the list, and a line for the waiting time. On the 1072 high paper the heading is at y 992 and
// the divider at 932.
void TownGuildPopup::createPaperNone() {
    auto* paper = platform::Node::create();
    paper->setName("paperNone");
    paper->setPosition(0.0f, 0.0f);
    _paperBg->addChild(paper);
    _paper[PAPER_NONE] = paper;
    const platform::Size panel = _paperBg->getContentSize();
    createGuildLabel(paper, Language::Lang("common_1767"), kFont, 36, kDarkText, panel.width * 0.5f, panel.height - 80.0f,
                     0.5f, 0.5f);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kName);
    divider->setPosition(panel.width * 0.5f, panel.height - 140.0f);
    paper->addChild(divider);

    // One row of the choice page: two text keys, then the button's name, colour and caption key.
    // The name is what onClick_PaperNone compares, so the two have to agree.
    struct ChoiceRow {
        const char* upper;
        const char* lower;
        const char* button;
        TextButton::TYPE type;
        const char* caption;
    };
    const ChoiceRow rows[] = {{"common_1215", "common_1455", "REGISTER", TextButton::TYPE_PURPLE, "common_722"},
                              {"common_1454", "common_483", "APPLY", TextButton::TYPE_GREEN, "common_1418"}};
    for (int j = 0; j < 2; ++j) {
        const ChoiceRow& look = rows[j];
        platform::Scale9Sprite* row =
            ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(640.0f, 140.0f), kName);
        const platform::Size rowSize = row->getContentSize();
        // Rows are 140 high with a gap of 10, so they stand 150 apart: y 852 for the first and 702
        // for the second.
        row->setPosition(panel.width * 0.5f, panel.height - 220.0f - (rowSize.height + 10.0f) * static_cast<float>(j));
        paper->addChild(row);
        for (const auto& [key, size, y] : {std::tuple{look.upper, 22.0f, 0.7f}, std::tuple{look.lower, 26.0f, 0.4f}}) {
            ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang(key), kFont, size, kDarkText);
            text->setHorizontalAlignment(platform::TextHAlignment::LEFT);
            text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            text->setPosition(20.0f, rowSize.height * y);
            text->setMaxScaleWidth(420.0f);
            row->addChild(text);
        }
        TextButton* button = TextButton::create(look.type, platform::Size(154.0f, 90.0f),
                                                [this](ZubNode::ZubButtonItem* sender) { onClick_PaperNone(sender); });
        button->setName(look.button);
        button->setText(Language::Lang(look.caption), 28.0f);
        if (button->label != nullptr) {
            guildShadowed(button->label);
            button->label->setMaxScaleWidth(140.0f);
        }
        button->setPosition(rowSize.width - button->getContentSize().width * 0.5f - 20.0f, rowSize.height * 0.5f);
        row->addChild(button);
    }
    // Created empty; drawPaper writes the waiting time into it or hides it each time the page is
    // drawn.
    _labelJoinWait = createGuildLabel(paper, "", kFont, 24, kGuildJoinWaitText, panel.width * 0.5f, panel.height * 0.53f,
                                      0.5f, 0.5f);
    _labelJoinWait->setName("joinWait");
    _labelJoinWait->setHorizontalAlignment(platform::TextHAlignment::CENTER);
}

// Only sets the state and lets drawTap find the page. Founding keeps the information tab selected,
// and there paperOfTap turns the flag into the founding page.
void TownGuildPopup::onClick_PaperNone(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    const std::string& name = sender->getName();
    if (name == "REGISTER") {
        _isMakeMode = true;
    } else if (name == "APPLY") {
        _tap = TAP_LIST;
    }
    drawTap();
}

void TownGuildPopup::sendGuild() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reference held by the callback keeps the window alive until the reply has been handled.
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::Guild::readGuild([self](const char* reply) { self->recvGuild(reply); }, lowerGuildCover);
}

// The reply's text is not used; the guild record is consulted instead. A member goes on to the
// skill read, anyone else lands on the guild list.
void TownGuildPopup::recvGuild(const char*) {
    if (inGuild()) {
        // Counted and the skills read even when the window closed meanwhile: both are the player's,
        // and the skill read's answer leaves a closed window alone.
        if (GameScene* scene = GameScene::getInstance()) scene->addUserPassQuestCount(kGuildWindowPassMission, 1, {});
        // The loading cover stays up across both requests; the callbacks of the skill read take it
        // down.
        sendGuildSkill();
        return;
    }
    lowerGuildCover();
    if (!isVisible()) return;
    _isSearch = false;
    _tap = TAP_LIST;
    drawTap();
}

void TownGuildPopup::sendGuildSkill() {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::Guild::readGuildSkill(
        static_cast<unsigned int>(UserInfo::getInstance().getGuildInfo()->getIdx()),
        [self](const char*) {
            // The cover comes down before the visibility check, or a window closed in the meantime
            // would leave it on the screen.
            lowerGuildCover();
            if (!self->isVisible()) return;
            self->_isSearch = false;
            self->_tap = TAP_INFO;
            self->drawTap();
        },
        lowerGuildCover);
}

// Gives the first row with this guild index, passing over rows without a guild, or null if there
// is none. The row belongs to _listRows and may go when that list is cleared.
TownGuildList* TownGuildPopup::getGuildList(int guildIdx) const {
    for (TownGuildList* row : _listRows)
        if (row->getGuild() != nullptr && row->getGuild()->getIdx() == guildIdx) return row;
    return nullptr;
}

platform::Size TownGuildPopup::cellSizeForTable(ZubGridView*) {
    return _tap == TAP_QUEST ? platform::Size(696.0f, 260.0f) : platform::Size::ZERO;
}

// Off the quest tab the table is told of no cells, so quests still held in _quests are not asked
// for.
std::int64_t TownGuildPopup::numberOfCellsInTableView(ZubGridView*) {
    return _tap == TAP_QUEST ? static_cast<std::int64_t>(_quests.size()) : 0;
}

void TownGuildPopup::tableCellTouched(ZubGridView*, platform::TableViewCell*) {}

namespace {

// The guild window every new HUD builds once, and the reward popup's donation through it.
const bool guildPopupInstalled = [] {
    // This runs while the program's static objects are set up, so it only registers functions and
    // builds no window.
    GameSceneUI::SetPrebuiltFactory("TownGuildPopup", &makeHudPrebuilt<TownGuildPopup>);
    feature_screens::setGuildDonation([](int kind) {
        // The window is looked up at the moment of the donation. The result is false when there is
        // none, which tells the caller that nothing was sent.
        TownGuildPopup* guild = TownGuildPopup::shared();
        if (guild != nullptr) guild->sendGuildDonate(kind);
        return guild != nullptr;
    });
    return true;
}();

}  // namespace
