// The guild window's member page: the member and applicant sub-tabs, the period and statistic
// choices, the ranked member rows and the applicant rows.
#include <algorithm>
#include <array>
#include <string>

#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_label.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_user_list.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using namespace guild_look;

constexpr const char* kUserTapOff = "res/ui/guild/guilde_tap_off_2.png";
constexpr const char* kUserTapOn = "res/ui/guild/guilde_tap_on_2.png";
constexpr const char* kUserTapLock = "res/ui/guild/guilde_tap_lock_2.png";
constexpr const char* kPeriodButton = "res/ui/common/common_btn_10_on.png";
constexpr const char* kPeriodButtonOff = "res/ui/common/common_btn_10_off.png";
// Applicants come in the same guildUsers list as members; this grade alone sends a record to the
// applicant rows.
constexpr int kUserPageApplicant = 7;
constexpr int kUserPageSorts = 4;
const platform::Color3B kUserBarText(230, 201, 150);
// The index is _userSort, the same number handed to drawInfo and statValue, so reordering the
// captions alone would name the wrong statistic.
const std::array<const char*, kUserPageSorts> kSortCaptions = {"common_436", "common_430", "common_1502", "common_1603"};

void userPageShadowed(ZubNode::ZubLabel* label) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
}

// Grades 0 and 1 may open the applicant tab. drawPaperGuildUser asks again on each redraw, so a
// changed grade takes effect at the next one.
bool userPageManager() {
    const int grade = UserInfo::getInstance().getGuildInfo()->getGuildMyGrade();
    return grade == 0 || grade == 1;
}

}  // namespace

// Lays out the page without any rows. recvGuildUser adds those later, and drawPaperGuildUser then
// sets colours, counts and scroll height, so the tab captions given here last only until the first
// draw.
void TownGuildPopup::createPaperGuildUser() {
    auto* paper = platform::Node::create();
    paper->setName("paperUser");
    paper->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    paper->setPosition(0.0f, 0.0f);
    _paperBg->addChild(paper);
    _paper[PAPER_GUILD_USER] = paper;
    const platform::Size panel = _paperBg->getContentSize();
    // One handler serves the tabs, the period buttons and SORT. It tells them apart by name,
    // because tags 0 and 1 occur on both the tabs and the period buttons.
    const auto click = [this](ZubNode::ZubButtonItem* sender) { onClick_PaperUser(sender); };

    for (int tab = 0; tab < 2; ++tab) {
        auto* button = ZubNode::ZubSpriteButton::createSprite(kUserTapOff, kUserTapOn, kUserTapLock, click);
        button->setTag(tab);
        button->createLabel("", kFont, 24.0f, platform::Color3B::WHITE);
        if (button->label != nullptr) {
            button->label->setColor(kDarkText);
            button->label->setMaxScaleWidth(260.0f);
        }
        const platform::Size b = button->getContentSize();
        if (tab == 0) {
            button->setName("userTab0");
            // The tabs meet at the panel's middle: 300 wide tabs on a 700 wide panel have their
            // centres at 200 and 500.
            button->setPosition(panel.width * 0.5f - b.width * 0.5f, panel.height - b.height * 0.5f - 40.0f);
            if (button->label != nullptr) button->label->setString(Language::Lang("common_441"));
        } else {
            button->setName("userTab1");
            if (button->sprite != nullptr) button->sprite->setScaleX(-1.0f);
            // Reads tab 0 from _buttonUserTap, so each pass must store its button before the next
            // one begins.
            button->setPosition(panel.width * 0.5f + b.width * 0.5f, _buttonUserTap[0]->getPositionY());
            if (button->label != nullptr) button->label->setString(Language::Lang("common_1203"));
            button->createIcon2("res/ui/common/common_alarm.png", false);
            if (button->icon2 != nullptr) {
                button->icon2->setPosition(b.width * 0.95f, b.height * 0.95f);
                button->icon2->setVisible(false);
            }
        }
        paper->addChild(button);
        _buttonUserTap[static_cast<std::size_t>(tab)] = button;
    }

    // Groups the period and statistic controls so the applicant tab can hide them together.
    // drawPaperGuildUser also walks its children to find the buttons by name.
    _nodeUserMenu = platform::Node::create();
    _nodeUserMenu->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    paper->addChild(_nodeUserMenu);
    platform::Label* period = createGuildLabel(_nodeUserMenu, Language::Lang("common_427"), kFont, 24, kDarkText,
                                               panel.width * 0.07f, panel.height - 160.0f, 0.0f, 0.5f);
    period->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    const std::array<std::pair<const char*, const char*>, 2> periods = {
        std::pair{"WEEK", "common_1392"}, std::pair{"ACCUMULATE", "common_469"}};
    for (int i = 0; i < 2; ++i) {
        auto* button = ZubNode::ZubSpriteButton::createScale9Sprite(kPeriodButton, kPeriodButton, kPeriodButtonOff, click);
        button->setContentSize(platform::Size(76.0f, 54.0f));
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        button->setName(periods[static_cast<std::size_t>(i)].first);
        button->setTag(i);
        button->createLabel(Language::Lang(periods[static_cast<std::size_t>(i)].second), kFont, 22.0f,
                            platform::Color3B::WHITE);
        const platform::Size b = button->getContentSize();
        if (button->label != nullptr) {
            userPageShadowed(button->label);
            button->label->setPosition(b.width * 0.5f, b.height * 0.55f);
            button->label->setMaxScaleWidth(55.0f);
        }
        // Placed after the translated caption's measured width. With buttons 76 wide, the first
        // centre lies 5 + 38 = 43 past the caption and the second 86 further, leaving a gap of 10.
        button->setPosition(period->getPositionX() + period->getContentSize().width + 5.0f + b.width * 0.5f +
                                (b.width + 10.0f) * static_cast<float>(i),
                            period->getPositionY());
        _nodeUserMenu->addChild(button);
    }
    platform::Label* sortCaption =
        createGuildLabel(_nodeUserMenu, ZubUtils::format("%s : ", Language::Lang("common_1351")), kFont, 24, kDarkText,
                         panel.width * 0.5f, period->getPositionY(), 0.0f, 0.5f);
    sortCaption->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    auto* sort = ZubNode::ZubSpriteButton::createScale9Sprite(kPeriodButton, kPeriodButton, click);
    sort->setContentSize(platform::Size(140.0f, 54.0f));
    sort->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    sort->setTag(2);
    sort->setName("SORT");
    const platform::Size sortSize = sort->getContentSize();
    sort->setPosition(sortCaption->getPositionX() + sortCaption->getContentSize().width + 5.0f + sortSize.width * 0.5f,
                      sortCaption->getPositionY());
    sort->createLabel(Language::Lang("common_436"), kFont, 22.0f, platform::Color3B::WHITE);
    if (sort->label != nullptr) {
        userPageShadowed(sort->label);
        sort->label->setPosition(sortSize.width * 0.35f, sortSize.height * 0.55f);
        sort->label->setMaxScaleWidth(85.0f);
    }
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_9.png", kName);
    arrow->setPosition(sortSize.width * 0.8f, sortSize.height * 0.525f);
    sort->addChild(arrow);
    _nodeUserMenu->addChild(sort);

    // Visible on the applicant tab only, yet its position and height also set the scroll height of
    // the member tab, so moving it shifts both lists.
    _spriteUserBar = ui_nodes::sprite("res/ui/guild/guild_tap_bg_1.png", kName);
    _spriteUserBar->setPosition(panel.width * 0.5f, panel.height - 150.0f);
    _spriteUserBar->setVisible(false);
    paper->addChild(_spriteUserBar);
    const platform::Size bar = _spriteUserBar->getContentSize();
    createGuildLabel(_spriteUserBar, Language::Lang("common_1416"), kFont, 22, kUserBarText, bar.width * 0.5f,
                     bar.height * 0.5f, 0.5f, 0.5f);

    _scrollUser = platform::ScrollView::create(
        platform::Size(panel.width, _spriteUserBar->getPositionY() - bar.height * 0.5f - 15.0f));
    _scrollUser->setName("userScroll");
    _scrollUser->setPosition(0.0f, 10.0f);
    _scrollUser->setDirection(platform::ScrollView::Direction::VERTICAL);
    _scrollUser->setBounceable(false);
    paper->addChild(_scrollUser);
    _nodeMemberRows = platform::Node::create();
    _nodeApplicantRows = platform::Node::create();
    _scrollUser->addChild(_nodeMemberRows);
    _scrollUser->addChild(_nodeApplicantRows);
}

// Changes one of the three choices and redraws from the rows already loaded, without a new
// request.
void TownGuildPopup::onClick_PaperUser(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    const std::string& name = sender->getName();
    if (name == "WEEK" || name == "ACCUMULATE") {
        _userPeriod = sender->getTag();
    } else if (name == "SORT") {
        _userSort = (_userSort + 1) % kUserPageSorts;
    } else {
        // Any name not matched above counts as a tab. A new button on this handler needs its own
        // branch, or its tag lands in _userTap, where a value past 1 shows neither list.
        _userTap = sender->getTag();
    }
    drawPaperGuildUser();
}

// The loading popup goes up before the request and both outcomes take it down: recvGuildUser on a
// reply, the second callback on failure, which leaves the rows as they were.
void TownGuildPopup::sendGuildUser() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply callback holds this reference, so the object outlives a window closed in the
    // meantime. Its page nodes may be gone by then, which recvGuildUser checks.
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::Guild::readGuildUser(
        UserInfo::getInstance().getGuildInfo()->getIdx(), [self](const char* reply) { self->recvGuildUser(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

// Refills the rows from the player state, not from the reply text, which is ignored here. Existing
// rows are reused, missing ones created and surplus ones left hidden.
void TownGuildPopup::recvGuildUser(const char*) {
    if (_nodeMemberRows == nullptr) {
        // The window closed while the read was out: the player state has the members, no page shows them.
        PopupManager::getInstance()->hideLoadingPopup(false);
        return;
    }
    // Emptying every row first keeps former members off the page when the new list is shorter.
    // After the refill a row is visible exactly when it holds a member.
    for (auto* rows : {&_memberRows, &_applicantRows}) {
        for (TownGuildUserList* row : *rows) {
            row->setMember(nullptr);
            row->setVisible(false);
        }
    }
    // Rows filled so far, members at 0 and applicants at 1. With three member rows kept and five
    // members listed, three rows are reused and two created.
    std::array<std::size_t, 2> used{};
    int created = 0;
    for (InfoGuildUser* member : UserInfo::getInstance().guildUsers) {
        const int kind = member->getGuildGrade() == kUserPageApplicant ? 1 : 0;
        platform::RefVector<TownGuildUserList>& rows = kind == 1 ? _applicantRows : _memberRows;
        std::size_t& at = used[static_cast<std::size_t>(kind)];
        if (at < rows.size()) {
            TownGuildUserList* row = rows.at(at);
            row->setMember(member);
            row->drawInfo(0, 0);
            row->setVisible(true);
        } else {
            auto* row = new TownGuildUserList(kind);
            row->setMember(member);
            row->drawInfo(0, 0);
            // Counts the rows created in this call, both kinds together. A reused row keeps its
            // number whoever it now shows; the number later breaks ties between equal ranks.
            row->setTempSortIdx(++created);
            row->setScrollView(_scrollUser);
            (kind == 1 ? _nodeApplicantRows : _nodeMemberRows)->addChild(row);
            rows.pushBack(row);
            // Gives back the reference from new, which is only right once the parent node and the
            // list have taken the row.
            row->release();
        }
        ++at;
    }
    drawPaperGuildUser();
    PopupManager::getInstance()->hideLoadingPopup(false);
}

// Brings the page in line with _userTap, _userPeriod and _userSort, and does nothing while the
// window is hidden or the page does not exist. Order matters: values and ranks come first, then
// sorting, then positions, which follow the sorted list.
void TownGuildPopup::drawPaperGuildUser() {
    platform::Node* paper = _paper[PAPER_GUILD_USER];
    if (!isVisible() || paper == nullptr) return;
    for (int tab = 0; tab < 2; ++tab) {
        ZubNode::ZubSpriteButton* button = _buttonUserTap[static_cast<std::size_t>(tab)];
        const bool chosen = tab == _userTap;
        button->setTexture(chosen ? kUserTapOn : kUserTapOff, kUserTapOn, kUserTapLock);
        if (button->label == nullptr) continue;
        button->label->setColor(chosen ? kLightText : kDarkText);
        if (chosen) {
            userPageShadowed(button->label);
        } else {
            button->label->disableEffect();
        }
    }
    _nodeMemberRows->setVisible(_userTap == 0);
    _nodeApplicantRows->setVisible(_userTap == 1);
    const platform::Size bar = _spriteUserBar->getContentSize();
    const float viewWidth = _scrollUser->getViewSize().width;
    if (_userTap == 1) {
        _spriteUserBar->setVisible(true);
        _nodeUserMenu->setVisible(false);
        _scrollUser->setViewSize(
            platform::Size(viewWidth, _spriteUserBar->getPositionY() - bar.height * 0.5f - 15.0f));
    } else {
        _spriteUserBar->setVisible(false);
        _nodeUserMenu->setVisible(true);
        // Measured from the bar even though it is hidden here, and 20 units shorter than on the
        // applicant tab.
        _scrollUser->setViewSize(
            platform::Size(viewWidth, _spriteUserBar->getPositionY() - bar.height * 0.5f - 35.0f));
        for (platform::Node* child : _nodeUserMenu->getChildren()) {
            auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(child);
            if (button == nullptr) continue;
            // The chosen period's button is disabled, so only the other one can be pressed.
            if (button->getName() == "WEEK" || button->getName() == "ACCUMULATE")
                button->setEnabled(button->getTag() != _userPeriod);
            if (button->getName() == "SORT" && button->label != nullptr)
                button->label->setString(Language::Lang(kSortCaptions[static_cast<std::size_t>(_userSort)]));
        }
    }

    // A reference, not a copy: the later assignment to _memberRows reorders this list too, and the
    // layout loop needs that order.
    platform::RefVector<TownGuildUserList>& rows = _userTap == 1 ? _applicantRows : _memberRows;
    int shown = 0;
    for (TownGuildUserList* row : rows) {
        if (row->getMember() == nullptr || !row->isVisible()) continue;
        row->drawInfo(_userPeriod, _userSort);
        ++shown;
    }
    if (_userTap == 0) {
        for (TownGuildUserList* row : _memberRows) {
            if (row->getMember() == nullptr || !row->isVisible()) continue;
            const int own = row->statValue(_userPeriod, _userSort);
            // Rank is one more than the number of shown rows with a strictly higher value, so
            // equals share a rank: 50, 30, 30, 10 gives 1, 2, 2, 4.
            int above = 0;
            for (TownGuildUserList* other : _memberRows)
                if (other->getMember() != nullptr && other->isVisible() &&
                    other->statValue(_userPeriod, _userSort) > own)
                    ++above;
            row->setRank(1 + above);
        }
        std::vector<TownGuildUserList*> order(_memberRows.begin(), _memberRows.end());
        // The tie order is sorted first and the main key second. The sort by rank is stable, so
        // equal ranks keep this order, higher number first; swapping the two sorts would order the
        // list by that number instead.
        std::stable_sort(order.begin(), order.end(), [](const TownGuildUserList* a, const TownGuildUserList* b) {
            return a->getTempSortIdx() > b->getTempSortIdx();
        });
        std::stable_sort(order.begin(), order.end(), [](const TownGuildUserList* a, const TownGuildUserList* b) {
            return a->getRank() < b->getRank();
        });
        platform::RefVector<TownGuildUserList> sorted;
        for (TownGuildUserList* row : order) sorted.pushBack(row);
        _memberRows = sorted;
    }

    // The first row's height stands for all of them. With no rows the step is zero and so is the
    // content height.
    const float step = rows.empty() ? 0.0f : rows.at(0)->getBackground()->getContentSize().height + 10.0f;
    const float contentHeight = step * static_cast<float>(shown);
    _scrollUser->setContainerSize(platform::Size(viewWidth, contentHeight));
    _scrollUser->setContentOffset(_scrollUser->getMinContainerOffset(), false);
    int line = 0;
    for (TownGuildUserList* row : rows) {
        if (row->getMember() == nullptr || !row->isVisible()) continue;
        // Rows run down from contentHeight: a step of 110 and three rows give a height of 330 and
        // centres at 275, 165 and 55. Only shown rows advance line, so empty ones leave no gap.
        row->setPosition(viewWidth * 0.5f, contentHeight - step * 0.5f - step * static_cast<float>(line));
        ++line;
    }

    _buttonUserTap[1]->setEnabled(userPageManager());
    const auto visibleRows = [](const platform::RefVector<TownGuildUserList>& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(),
                                              [](const TownGuildUserList* row) { return row->isVisible(); }));
    };
    if (_buttonUserTap[0]->label != nullptr)
        _buttonUserTap[0]->label->setString(
            ZubUtils::format(Language::Lang("common_1762").c_str(), visibleRows(_memberRows)));
    if (_buttonUserTap[1]->label != nullptr)
        _buttonUserTap[1]->label->setString(
            ZubUtils::format(Language::Lang("common_1204").c_str(), visibleRows(_applicantRows)));
    // The mark follows the guild record's flag, not the number of applicant rows, and is repeated
    // on the window's TAP_USER button.
    const bool waiting = UserInfo::getInstance().getGuildInfo()->getStanbyMember();
    if (_buttonUserTap[1]->icon2 != nullptr) _buttonUserTap[1]->icon2->setVisible(waiting);
    if (ZubNode::ZubSpriteButton* tab = _tapButton[TAP_USER]; tab != nullptr && tab->icon2 != nullptr)
        tab->icon2->setVisible(waiting);
}

// Answers from the loaded rows, so it is false until recvGuildUser has filled them. Emptied rows
// hold no member, hence the null test.
bool TownGuildPopup::isSubMasterUser() const {
    return std::any_of(_memberRows.begin(), _memberRows.end(), [](const TownGuildUserList* row) {
        return row->getMember() != nullptr && row->getMember()->getGuildGrade() == 1;
    });
}
