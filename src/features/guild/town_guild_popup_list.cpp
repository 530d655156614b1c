// The guild window's guild list page: the recommended guilds, the search by name and the way to
// the player's pending applications.
#include <algorithm>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_join_list_popup.h"
#include "features/guild/town_guild_list.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using namespace guild_look;
using ListReply = PacketManager::GuildFound::ListReply;

constexpr const char* kGuildListButtonOn = "res/ui/common/common_btn_10_on.png";
constexpr const char* kGuildListButtonOff = "res/ui/common/common_btn_10_off2.png";
constexpr int kGuildSearchLength = 10;
// Serves as both the starting count and the number of one-second ticks in startRefreshCoolDown, so
// the two stay in step when it changes.
constexpr int kGuildRefreshSeconds = 5;
constexpr float kGuildRowGap = 10.0f;

void guildPressEffect(ZubNode::ZubSpriteButton* button) { button->actionScale(0.1f, 1.0f, 0.9f, 1.0f); }

// The x and y are fractions of the button's size, not units: 0.45 on a button 460 wide puts the
// caption at 207.
void guildListCaption(ZubNode::ZubSpriteButton* button, const std::string& text, float x, float y) {
    button->createLabel(text, kFont, 20.0f, platform::Color3B::WHITE);
    if (button->label == nullptr) return;
    const platform::Size size = button->getContentSize();
    button->label->setPosition(size.width * x, size.height * y);
    button->label->enableOutline(platform::Color4B::BLACK, 1);
    button->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

// A list reply's guilds as new records, in reply order.
std::vector<InfoGuild*> listedGuildsOf(const ListReply& reply) {
    // Each record still carries its creation reference, so the result must go to fillGuilds, which
    // releases it. Dropping the vector would leak the records.
    std::vector<InfoGuild*> guilds;
    // An absent list counts as an empty one.
    if (reply.guilds() == nullptr) return guilds;
    for (const auto* element : *reply.guilds()) {
        auto* guild = new InfoGuild();
        // A missing name becomes an empty string. The fields a list reply does not supply are set
        // to empty text or 0, so these records are fit for list rows, not for the information
        // page.
        guild->setData(element->guild_index(), element->name() != nullptr ? element->name()->str() : std::string(), "",
                       element->logo_edge(), element->logo_background(), element->logo_symbol(), element->exp(), 0,
                       element->member_count(), element->member_max(), 0, element->join_type(), 0);
        guild->setJoinCheck(element->join_check() != 0);
        guilds.push_back(guild);
    }
    return guilds;
}

void fillGuilds(platform::RefVector<InfoGuild>& into, const std::vector<InfoGuild*>& guilds) {
    // Replaces the old list rather than adding to it; an empty reply therefore leaves an empty
    // list.
    into.clear();
    for (InfoGuild* guild : guilds) {
        into.pushBack(guild);
        // The vector took its own reference in pushBack, so giving up the creation reference makes
        // it the owner and clearing it later frees the record.
        guild->release();
    }
}

}  // namespace

// Builds the fixed parts of the page: search bar, buttons, rule text and an empty scroll area.
// Rows are made later by drawPaperGuildList, which uses these nodes unchecked once the page node
// exists.
void TownGuildPopup::createPaperGuildList() {
    auto* paper = platform::Node::create();
    paper->setName("paperList");
    _paperBg->addChild(paper);
    _paper[PAPER_GUILD_LIST] = paper;
    const platform::Size panel = _paperBg->getContentSize();
    // All the buttons share this handler, which tells them apart by name, so a new button needs a
    // name of its own.
    auto tap = [this](ZubNode::ZubButtonItem* sender) { onClick_PaperList(sender); };

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/common_text_bg_4.png", platform::Size(530.0f, 70.0f), kName);
    bar->setPosition(panel.width * 0.5f, panel.height - 70.0f);
    paper->addChild(bar);
    _editSearch = platform::EditBox::create(platform::Size(480.0f, 70.0f), "zub/white_pixel.png");
    _editSearch->setName("search");
    _editSearch->setPosition(panel.width * 0.5f - 25.0f, bar->getPositionY());
    _editSearch->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _editSearch->setFont(kFont, 26);
    _editSearch->setFontColor(kLightText);
    _editSearch->setMaxLength(kGuildSearchLength);
    _editSearch->setInputMode(platform::EditBox::InputMode::SINGLE_LINE);
    _editSearch->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
    _editSearch->setReturnType(platform::EditBox::KeyboardReturnType::DONE);
    _editSearch->setPlaceHolder(Language::Lang("common_1778"));
    _editSearch->setPlaceholderFont(kFont, 26);
    _editSearch->setPlaceholderFontColor(kLightText);
    _editSearch->setOpacity(0);
    _editSearch->setTextHorizontalAlignment(platform::EditBox::TextAlignment::CENTER);
    paper->addChild(_editSearch);

    const platform::Size barSize = bar->getContentSize();
    // Left without a name on purpose of routing: onClick_PaperList treats whatever it does not
    // recognise as a search.
    _buttonSearch = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_map.png", tap);
    _buttonSearch->setPosition(barSize.width - _buttonSearch->getContentSize().width * 0.5f - 10.0f, barSize.height * 0.5f);
    guildPressEffect(_buttonSearch);
    bar->addChild(_buttonSearch);
    _buttonSearchClose = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", tap);
    _buttonSearchClose->setName("FINDCLOSE");
    // Lies on the same spot as the search button. Each draw shows one of the two according to
    // _isSearch, so they are not visible together.
    _buttonSearchClose->setPosition(_buttonSearch->getPosition());
    guildPressEffect(_buttonSearchClose);
    _buttonSearchClose->setVisible(false);
    bar->addChild(_buttonSearchClose, 1);

    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    divider->setPosition(panel.width * 0.5f, 90.0f);
    divider->setScaleX(1.15f);
    paper->addChild(divider);

    _labelListInfo = ui_nodes::label(Language::Lang("common_1210"), kFont, 22.0f, kCaptionText);
    _labelListInfo->setName("rule");
    _labelListInfo->setPosition(panel.width * 0.5f, 55.0f);
    _labelListInfo->setMaxScaleWidth(panel.width - 50.0f);
    paper->addChild(_labelListInfo);

    _buttonRefresh = ZubNode::ZubSpriteButton::create(kGuildListButtonOn, kGuildListButtonOn, kGuildListButtonOff, tap);
    // The size is set before the position, because the position reads it back.
    _buttonRefresh->setTextureSize(platform::Size(460.0f, 54.0f));
    _buttonRefresh->setName("REFRESH");
    // Half the button's width is added so that its left edge, not its centre, sits at 5% of the
    // panel. For a panel 700 wide and a button 460 wide the centre is 35 + 230 = 265.
    _buttonRefresh->setPosition(panel.width * 0.05f + _buttonRefresh->getContentSize().width * 0.5f, panel.height - 150.0f);
    guildPressEffect(_buttonRefresh);
    guildListCaption(_buttonRefresh, Language::Lang("common_482"), 0.45f, 0.55f);
    paper->addChild(_buttonRefresh);

    _buttonApplyList = ZubNode::ZubSpriteButton::create(kGuildListButtonOn, kGuildListButtonOn, kGuildListButtonOff, tap);
    _buttonApplyList->setTextureSize(platform::Size(136.0f, 54.0f));
    _buttonApplyList->setName("LIST");
    // Mirrors the refresh button: half the width is taken off so that the right edge sits at 95%
    // of the panel.
    _buttonApplyList->setPosition(panel.width * 0.95f - _buttonApplyList->getContentSize().width * 0.5f,
                                  panel.height - 150.0f);
    guildPressEffect(_buttonApplyList);
    guildListCaption(_buttonApplyList, Language::Lang("common_1419"), 0.5f, 0.55f);
    if (_buttonApplyList->label != nullptr) _buttonApplyList->label->setMaxScaleWidth(120.0f);
    _buttonApplyList->createIcon("res/ui/guild/guild_btn_refresh_icon.png", false);
    if (_buttonApplyList->icon != nullptr) {
        const platform::Size size = _buttonApplyList->getContentSize();
        _buttonApplyList->icon->setPosition(size.width * 0.85f, size.height * 0.53f);
    }
    paper->addChild(_buttonApplyList);

    const float top = _buttonRefresh->getPositionY() - _buttonRefresh->getContentSize().height * 0.5f;
    // The 15 units are split into 5 above the divider and 10 below the buttons. With the buttons'
    // lower edge at 700 and the divider at 90, the area is 595 high and runs from 95 to 690.
    const float height = top - divider->getPositionY() - 15.0f;
    _scrollList = platform::ScrollView::create(platform::Size(panel.width, height));
    _scrollList->setName("rows");
    _scrollList->setPosition(0.0f, divider->getPositionY() + 5.0f);
    _scrollList->setDirection(platform::ScrollView::Direction::VERTICAL);
    _scrollList->setBounceable(false);
    paper->addChild(_scrollList);
}

// Shows either the search results or the recommended guilds, reusing the rows of earlier draws and
// adding new ones when there are too few. It is safe to call on a closed window or before the page
// is built, where it does nothing.
void TownGuildPopup::drawPaperGuildList() {
    platform::Node* paper = _paper[PAPER_GUILD_LIST];
    if (!isVisible() || paper == nullptr) return;
    // Hides every row first, so that a shorter list does not leave rows of the longer one before
    // it on screen.
    for (TownGuildList* row : _listRows) row->setVisible(false);
    _buttonSearch->setVisible(!_isSearch);
    _buttonSearchClose->setVisible(_isSearch);
    const platform::RefVector<InfoGuild>& source = _isSearch ? _searchGuilds : _recommendGuilds;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // With 3 rows from before and 5 guilds now, the first three rows get new guilds and two
        // rows are created. Rows are not removed, so _listRows grows to the longest list drawn.
        if (i < _listRows.size()) {
            TownGuildList* row = _listRows.at(i);
            row->setGuild(source.at(i));
            row->drawInfo();
            row->setVisible(true);
            continue;
        }
        auto* row = new TownGuildList();
        row->setGuild(source.at(i));
        row->drawInfo();
        row->setScrollView(_scrollList);
        _scrollList->addChild(row);
        _listRows.pushBack(row);
        // The scroll view and _listRows hold the row from here on, so the creation reference is
        // given up.
        row->release();
    }
    // A player already in a guild cannot open the list of applications.
    _buttonApplyList->setEnabled(!inGuild());
    // The row height is taken from the first row, which assumes that all rows are equally high.
    // Without rows the pitch is 0, which also avoids calling front() on an empty list.
    const float pitch = _listRows.empty() ? 0.0f : _listRows.front()->getBackground()->getContentSize().height + kGuildRowGap;
    const std::size_t shown = source.size();
    const float width = _scrollList->getViewSize().width;
    // Sized by the guilds shown, not by the rows that exist, so hidden rows add no empty space to
    // scroll through. Rows 110 high give a pitch of 120, and 5 guilds give 600.
    _scrollList->setContainerSize(platform::Size(width, pitch * static_cast<float>(shown)));
    // Puts the list back at its top after each draw, since the container's height may have
    // changed.
    _scrollList->setContentOffset(_scrollList->getMinContainerOffset(), false);
    const float height = _scrollList->getContainerSize().height;
    // Rows run downwards from the container's top: at a height of 600 and a pitch of 120 the
    // centres are 540, 420, 300, 180 and 60. Hidden spare rows are placed too and land below 0.
    for (std::size_t i = 0; i < _listRows.size(); ++i)
        _listRows.at(i)->setPosition(width * 0.5f, height - pitch * 0.5f - pitch * static_cast<float>(i));
    // A positive join time, which includes the value endOwnGuild sets, selects the plain rule
    // text. Otherwise the text states the leave time setting divided by 60.
    if (UserInfo::getInstance().getGuildInfo()->getGuildJoinTime() > 0) {
        _labelListInfo->setString(Language::Lang("common_1210"));
    } else {
        _labelListInfo->setString(ZubUtils::format(
            Language::Lang("common_1599").c_str(),
            static_cast<double>(GameManager::GetSettingValue(E_SETTING::GUILD_LEAVE_TIME) / 60.0f)));
    }
}

void TownGuildPopup::sendGuildList() {
    platform::RefPtr<TownGuildPopup> self(this);
    // The captured reference keeps the window alive until the answer, which recvGuildList ignores
    // if the window is hidden by then.
    PacketManager::GuildFound::recommendGuild([self](const ListReply* reply) { self->recvGuildList(reply); });
}

void TownGuildPopup::recvGuildList(const ListReply* reply) {
    // A list answered after the close would stand in for the next opening's own read.
    if (reply == nullptr || !isVisible()) return;
    // The records are stored before sorting, so that _recommendGuilds owns them while the sorted
    // vector holds bare pointers.
    fillGuilds(_recommendGuilds, listedGuildsOf(*reply));
    std::vector<InfoGuild*> sorted(_recommendGuilds.begin(), _recommendGuilds.end());
    // Higher join types come first, then fuller guilds, and the stable sort keeps reply order for
    // ties. Type and member pairs (0, 30), (1, 5), (1, 20) come out as (1, 20), (1, 5), (0, 30).
    std::stable_sort(sorted.begin(), sorted.end(), [](const InfoGuild* a, const InfoGuild* b) {
        if (a->getJoinType() != b->getJoinType()) return a->getJoinType() > b->getJoinType();
        return a->getMemberCount() > b->getMemberCount();
    });
    // Takes its own references before the old list is replaced; assigning first would free the
    // records the sorted pointers refer to.
    platform::RefVector<InfoGuild> ordered;
    for (InfoGuild* guild : sorted) ordered.pushBack(guild);
    _recommendGuilds = std::move(ordered);
    drawPaperGuildList();
}

void TownGuildPopup::sendGuildSearch(const std::string& name) {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildFound::searchGuild(
        name, [self, name](const ListReply* reply) { self->recvGuildSearch(reply, name); });
}

void TownGuildPopup::recvGuildSearch(const ListReply* reply, const std::string&) {
    // On a missing reply the page keeps its present list and mode.
    if (reply == nullptr || !isVisible()) return;
    fillGuilds(_searchGuilds, listedGuildsOf(*reply));
    // Search mode begins with the answer, not the request, so the earlier list stays up while
    // waiting. An empty result also enters it, showing no rows but the close button. The
    // recommended guilds are kept for the way back.
    _isSearch = true;
    drawPaperGuildList();
}

// Disables the refresh button for kGuildRefreshSeconds and counts down in its caption. The
// caption's tag holds the seconds left, so nothing else may use that tag meanwhile.
void TownGuildPopup::startRefreshCoolDown() {
    ZubNode::ZubSpriteButton* button = _buttonRefresh;
    ZubNode::ZubLabel* caption = button->label;
    const std::string plain = Language::Lang("common_482");
    if (caption != nullptr) {
        caption->setString(ZubUtils::format(Language::Lang("common_173").c_str(), plain));
        caption->setTag(kGuildRefreshSeconds);
    }
    button->setEnabled(false);
    // With no caption to count in, a single delay of the same length enables the button again.
    if (caption == nullptr) {
        auto* enable = platform::CallFunc::create([button] { button->setEnabled(true); });
        button->runAction(platform::Sequence::create(
            platform::DelayTime::create(static_cast<float>(kGuildRefreshSeconds)), enable));
        return;
    }
    // The plain caption comes back on the frame after the last count, so the count of 0 shows.
    auto* tick = platform::CallFunc::create([button, caption, plain] {
        // The tag starts at 5, so the five ticks show 4, 3, 2, 1 and 0, one second apart.
        caption->setTag(caption->getTag() - 1);
        caption->setString(ZubUtils::format(Language::Lang("common_171").c_str(), plain, caption->getTag()));
        if (caption->getTag() > 0) return;
        button->runAction(platform::CallFunc::create([button, caption, plain] {
            button->setEnabled(true);
            caption->setString(plain);
        }));
    });
    // The repeat count equals the starting tag, so the last tick is the one that reaches 0 and
    // queues the re-enabling. Fewer repeats would leave the button disabled.
    button->runAction(
        platform::Repeat::create(platform::Sequence::create(platform::DelayTime::create(1.0f), tick), kGuildRefreshSeconds));
}

void TownGuildPopup::onClick_PaperList(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    const std::string& name = sender->getName();
    if (name == "FINDCLOSE") {
        // Search mode ends even if the page is hidden and the handler returns early, so the next
        // draw shows the recommended guilds.
        _isSearch = false;
        _editSearch->setText("");
        platform::Node* paper = _paper[PAPER_GUILD_LIST];
        if (paper == nullptr || !paper->isVisible()) return;
        // The list kept from before the search is shown again without a request; one is sent only
        // when there is none to show.
        if (!_recommendGuilds.empty()) {
            drawPaperGuildList();
        } else {
            sendGuildList();
        }
    } else if (name == "REFRESH") {
        // Cleared before the answer comes, because recvGuildList fills the recommended list but
        // leaves the mode alone; in search mode its draw would still show the search results.
        _isSearch = false;
        sendGuildList();
        // Starts with the request and does not wait for the answer, so a failed read is held back
        // for the same time.
        startRefreshCoolDown();
    } else if (name == "LIST") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownGuildJoinListPopup* applications = TownGuildJoinListPopup::create();
        if (hud != nullptr && applications != nullptr) hud->addPopup(applications, true);
    } else {
        const std::string text = _editSearch->getText();
        // An empty search text gets a hint and no request, and the list on the page stays as it
        // is.
        if (text.empty()) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_1781"));
            return;
        }
        sendGuildSearch(text);
    }
}
