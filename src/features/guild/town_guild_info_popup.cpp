/*
 * Presents one guild's record as a popup with an information tab and a member tab. Setting a
 * record takes a reference to it and asks the server for its details; the popup goes on screen
 * when that read is answered, not before. After that `drawTap` is the common redraw, run by the
 * build, a tab tap, the details answer and the join answer, and it takes what it shows from
 * `selectedTab` and the held record. Drawing the member tab while it has no rows starts a second
 * read, whose answer creates the rows that `drawList` then places. A join request goes out after
 * local checks have passed, and its answer may arrive when the popup is already closed.
 */
#include "features/guild/town_guild_info_popup.h"

#include <algorithm>
#include <new>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/guild_close_button.h"
#include "features/guild/guild_label.h"
#include "features/guild/town_guild_info.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_user_list.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_member.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using namespace guild_look;

constexpr const char* kInfoPopupScreen = "TownGuildInfoPopup";
constexpr const char* kInfoTabOff = "res/ui/arena/arena_paper_tap_off.png";
constexpr const char* kInfoTabOn = "res/ui/arena/arena_paper_tap_on.png";
const platform::Color3B kInfoTabOffText(125, 108, 82);
// Indexed by the number that is also the button's tag and the slot of its content node, so the
// order has to follow the TAB_ values.
constexpr const char* kInfoTabKeys[TownGuildInfoPopup::kTabs] = {"common_1803", "common_820"};
constexpr int kInfoMemberRowForm = 1;
constexpr float kInfoRowGap = 8.0f;

// Lowers the cover raised by the two reads. Answer and failure paths both have to come through
// here, or the cover would stay over the screen.
void infoPopupLowerCover() { PopupManager::getInstance()->hideLoadingPopup(false); }

void infoPopupShadowed(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    label->enableOutline(platform::Color4B::BLACK, 1);
}

// A `fit` of 0 leaves the text at its own width; a positive one caps it. The caller still names,
// places and adds the button.
TextButton* infoPopupBottomButton(const char* key, float fit, const ZubNode::ZubButtonItem::Listener& tapped) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, platform::Size(280.0f, 100.0f), tapped);
    button->setText(Language::Lang(key), 30.0f);
    if (button->label != nullptr) {
        infoPopupShadowed(button->label);
        if (fit > 0.0f) button->label->setMaxScaleWidth(fit);
    }
    return button;
}

}  // namespace

TownGuildInfoPopup* TownGuildInfoPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildInfoPopup); }

// Gives back the reference taken in `showGuildInfoPopup`.
TownGuildInfoPopup::~TownGuildInfoPopup() {
    if (guild != nullptr) guild->release();
}

// Being a child of the HUD is what counts as shown. Late answers ask this before they touch the
// screen, since the object can outlive its time on the HUD.
bool TownGuildInfoPopup::isShownPopup() const {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && getParent() == hud;
}

void TownGuildInfoPopup::initUI() {
    setContentSize(platform::Director::getInstance()->getVisibleSize());
    platform::Scale9Sprite* frame =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_2.png", platform::Size(742.0f, 960.0f), kInfoPopupScreen);
    frame->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(frame);
    const platform::Size size = frame->getContentSize();
    closeButton = addGuildCornerClose(frame, this);
    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(696.0f, 822.0f), kInfoPopupScreen);
    paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    paper->setPosition(size.width * 0.5f, 45.0f);
    frame->addChild(paper);
    const platform::Size paperSize = paper->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* tab = ZubNode::ZubSpriteButton::create(kInfoTabOff, kInfoTabOn, kInfoTabOff,
                                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Tap(sender); });
        tab->setTextureSize(platform::Size(300.0f, 60.0f));
        tab->setTag(i);
        tab->setName(ZubUtils::format("tab%d", i));
        tab->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        // The bottom-left anchor at the paper's full height stands the tabs on its top edge. With
        // a content width of 300 they start at x 20 and 20 + 310 = 330.
        tab->setPosition(20.0f + static_cast<float>(i) * (tab->getContentSize().width + 10.0f), paperSize.height);
        tab->createLabel(Language::Lang(kInfoTabKeys[at]), kFont, 24.0f, platform::Color3B::WHITE);
        if (tab->label != nullptr) {
            infoPopupShadowed(tab->label);
            tab->label->setMaxScaleWidth(280.0f);
        }
        paper->addChild(tab);
        tabButtons[at] = tab;
        // One parent node per tab, so `drawTap` can switch everything on a tab with a single
        // visibility call.
        auto* content = platform::Node::create();
        content->setName(ZubUtils::format("content%d", i));
        paper->addChild(content);
        tabContents[at] = content;
    }
    infoPaper = new TownGuildInfo(guild, 1);
    // The reference from `new` is handed to the pool here; the paper has to be added to its tab
    // before the pool drains.
    infoPaper->autorelease();
    infoPaper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    infoPaper->setPosition(paperSize.width * 0.5f, paperSize.height - 30.0f);
    tabContents[TAB_INFO]->addChild(infoPaper);
    infoPaper->drawInfo();
    platform::Scale9Sprite* noticeBox =
        ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(640.0f, 230.0f), kInfoPopupScreen);
    noticeBox->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    noticeBox->setPosition(paperSize.width * 0.5f, 30.0f);
    tabContents[TAB_INFO]->addChild(noticeBox);
    const platform::Size boxSize = noticeBox->getContentSize();
    noticeLabel = createGuildLabel(noticeBox, "Notice", kFont, 24, kDarkText, boxSize.width / 2.0f, boxSize.height / 2.0f, 0.5f, 0.5f);
    noticeLabel->setName("notice");
    noticeLabel->setDimensions(boxSize.width * 0.875f, 220.0f);
    noticeLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    platform::Sprite* header = ui_nodes::sprite("res/ui/guild/guild_tap_bg_1.png", kInfoPopupScreen);
    header->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    header->setPosition(paperSize.width * 0.5f, paperSize.height - 30.0f);
    tabContents[TAB_MEMBERS]->addChild(header);
    const platform::Size headerSize = header->getContentSize();
    memberHeader = ui_nodes::label(Language::Lang("common_820"), kFont, 22.0f, kLightText);
    memberHeader->setName("memberHeader");
    memberHeader->setPosition(headerSize.width / 2.0f, headerSize.height / 2.0f);
    header->addChild(memberHeader);
    // The height leaves room for 30 above the header, the header itself and 45 more. As the list
    // starts at y 30, its top ends 15 below the header's lower edge.
    memberList = platform::ScrollView::create(platform::Size(paperSize.width, paperSize.height - 30.0f - headerSize.height - 45.0f));
    memberList->setDirection(platform::ScrollView::Direction::VERTICAL);
    memberList->setPosition(0.0f, 30.0f);
    tabContents[TAB_MEMBERS]->addChild(memberList);
    // Measured in the frame's own space, so a negative value puts both buttons below the frame's
    // bottom edge.
    const float buttonY = -90.0f;
    closeTextButton = infoPopupBottomButton("common_1507", 0.0f, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kButtonSound);
        hidePopup();
    });
    closeTextButton->setName("closeText");
    closeTextButton->setPosition(size.width * 0.275f, buttonY);
    frame->addChild(closeTextButton);
    joinButton = infoPopupBottomButton("common_1212", 265.0f, [this](ZubNode::ZubButtonItem* sender) { onClick_Join(sender); });
    joinButton->setName("join");
    joinButton->setPosition(size.width * 0.725f, buttonY);
    frame->addChild(joinButton);
    // Has to come last: `drawTap` uses the tab contents, the join button and the notice label
    // without testing them.
    drawTap();
}

// Passing the record already held is fine: its count goes up by one and down by one, whereas
// releasing first could free it. Null drops the held record and sends nothing.
void TownGuildInfoPopup::showGuildInfoPopup(InfoGuild* record) {
    // The holder's own reference, taken before the old one goes; not a request hold.
    if (record != nullptr) record->retain();
    if (guild != nullptr) guild->release();
    guild = record;
    if (guild != nullptr) sendGuildInfo();
}

// The popup may be gone by the time the answer comes, in which case just the cover is lowered.
// Each outcome calls `opening.end()` last, failure included.
void TownGuildInfoPopup::sendGuildInfo() {
    if (guild == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const OpeningRead<TownGuildInfoPopup> opening(this);
    PacketManager::Guild::readGuildInfo(
        static_cast<unsigned int>(guild->getIdx()), guild,
        [opening](const char* reply) {
            if (TownGuildInfoPopup* popup = opening.popup()) {
                popup->recvGuildInfo(reply);
            } else {
                infoPopupLowerCover();
            }
            opening.end();
        },
        [opening] {
            infoPopupLowerCover();
            opening.end();
        });
}

// The reply text is not read here; what is drawn comes from the record. The cover is lowered last,
// after the contents have been redrawn.
void TownGuildInfoPopup::recvGuildInfo(const char*) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->checkContentLocks();
    showPopup();
    if (infoPaper != nullptr) infoPaper->drawInfo();
    drawTap();
    infoPopupLowerCover();
}

void TownGuildInfoPopup::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    // Any tag other than the member tab's falls back to the information tab, which keeps
    // `selectedTab` a valid index.
    selectedTab = sender->getTag() == TAB_MEMBERS ? TAB_MEMBERS : TAB_INFO;
    drawTap();
}

void TownGuildInfoPopup::drawTap() {
    // Nothing has been built yet, so there is nothing to redraw.
    if (tabButtons[0] == nullptr) return;
    // Every tab is first put in its off state and the selected one raised afterwards, so no record
    // of the previously selected tab is needed.
    for (std::size_t i = 0; i < kTabs; ++i) {
        tabButtons[i]->setTexture(kInfoTabOff, kInfoTabOff, kInfoTabOff);
        if (tabButtons[i]->label != nullptr) tabButtons[i]->label->setColor(kInfoTabOffText);
        tabContents[i]->setVisible(false);
    }
    const auto at = static_cast<std::size_t>(selectedTab);
    tabButtons[at]->setTexture(kInfoTabOn, kInfoTabOn, kInfoTabOff);
    if (tabButtons[at]->label != nullptr) {
        tabButtons[at]->label->setColor(kLightText);
        infoPopupShadowed(tabButtons[at]->label);
    }
    tabContents[at]->setVisible(true);
    // Goes off once a join request is marked on the record. Without a record it stays on, and
    // `onClick_Join` then returns early.
    joinButton->setEnabled(guild == nullptr || !guild->getJoinCheck());
    // Existing rows stop a second read when the tab is opened again. An answer without members
    // leaves the rows empty, so the next redraw of this tab asks once more.
    if (selectedTab == TAB_MEMBERS && memberRows.empty()) sendGuildUserList();
    if (selectedTab == TAB_INFO && guild != nullptr) noticeLabel->setString(guild->getNotice());
}

void TownGuildInfoPopup::sendGuildUserList() {
    if (guild == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Keeps the popup alive until the callbacks are dropped, so `self` is valid even after
    // closing; whether to draw is then decided by `isShownPopup`.
    const platform::RefPtr<TownGuildInfoPopup> self(this);
    PacketManager::Guild::readGuildUser(
        guild->getIdx(),
        [self](const char* reply) {
            if (self->isShownPopup()) {
                self->recvGuildUserList(reply);
            } else {
                infoPopupLowerCover();
            }
        },
        infoPopupLowerCover);
}

void TownGuildInfoPopup::recvGuildUserList(const char*) {
    UserInfo& user = UserInfo::getInstance();
    // The members of the player's own guild are kept in a different list from those of other
    // guilds, so the index decides which one to read.
    const bool own = guild != nullptr && guild->getIdx() == user.getGuildInfo()->getIdx();
    const platform::RefVector<InfoGuildUser>& members = own ? user.guildUsers : user.anotherGuildUsers;
    int n = 0;
    for (InfoGuildUser* member : members) {
        auto* row = new TownGuildUserList(kInfoMemberRowForm);
        row->setMember(member);
        row->drawInfo(0, 0);
        // Numbered from 1 in the order of the member list, before `drawList` sorts by grade.
        row->setTempSortIdx(++n);
        if (row->getJoinButton() != nullptr) row->getJoinButton()->setVisible(false);
        row->setScrollView(memberList);
        memberRows.pushBack(row);
        memberList->addChild(row);
        // Drops the reference from `new`, which may go only after the row has been added to its
        // parent.
        row->release();
    }
    drawList();
    infoPopupLowerCover();
}

// The first row's height sets the pitch for all rows. With a background 100 high the pitch is 108,
// so three rows need a content height of 324 and get centres at 270, 162 and 54. With no rows,
// pitch and height are 0 and the header counts 0.
void TownGuildInfoPopup::drawList() {
    const float pitch = memberRows.empty() || memberRows.at(0)->getBackground() == nullptr
                            ? 0.0f
                            : memberRows.at(0)->getBackground()->getContentSize().height + kInfoRowGap;
    // A copy is sorted, so `memberRows` keeps its own order.
    std::vector<TownGuildUserList*> sorted(memberRows.begin(), memberRows.end());
    // By grade only: the master first; equal grades keep no particular order.
    std::sort(sorted.begin(), sorted.end(), [](const TownGuildUserList* a, const TownGuildUserList* b) {
        // A row without a member counts as grade 0 and so sorts ahead of higher grades.
        const int ga = a->getMember() != nullptr ? a->getMember()->getGuildGrade() : 0;
        const int gb = b->getMember() != nullptr ? b->getMember()->getGuildGrade() : 0;
        return ga < gb;
    });
    const platform::Size content(memberList->getViewSize().width, pitch * static_cast<float>(sorted.size()));
    memberList->setContainerSize(content);
    // Has to follow the new container size, from which the offset is worked out. Rows run down
    // from the container's top, and the minimum offset brings that end into view.
    memberList->setContentOffset(memberList->getMinContainerOffset());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->setPosition(content.width * 0.5f, content.height - pitch / 2.0f - pitch * static_cast<float>(i));
    memberHeader->setString(ZubUtils::format(Language::Lang("common_819").c_str(), static_cast<int>(sorted.size())));
}

// The checks run in order and the first that applies gives the toast, so a full guild is reported
// even to a player who already belongs to one.
void TownGuildInfoPopup::onClick_Join(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (guild == nullptr) return;
    const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    PopupManager* popups = PopupManager::getInstance();
    // Counts as the server sent them, added without overflowing.
    if (static_cast<long long>(guild->getMemberCount()) + guild->getMemberExtra() >= guild->getMemberMax()) {
        // 28 members with an extra of 2 against a maximum of 30 already count as full.
        popups->showToastPopup(Language::Lang("common_1764"));
    } else if (own.getGuildJoinTime() > 0) {
        popups->showToastPopup(Language::Lang("common_1602"));
    } else if (own.getIdx() != 0) {
        popups->showToastPopup(Language::Lang("common_1130"));
    } else if (guild->getJoinCheck()) {
        popups->showToastPopup(Language::Lang("common_1795"));
    } else {
        sendGuildJoin();
    }
}

void TownGuildInfoPopup::sendGuildJoin() {
    if (guild == nullptr) return;
    const platform::RefPtr<TownGuildInfoPopup> self(this);
    // Held apart from the popup, which may be given another record before the answer comes; the
    // mark must land on the guild that was asked.
    const platform::RefPtr<InfoGuild> shown(guild);
    PacketManager::GuildMember::joinGuildMember(static_cast<std::uint32_t>(guild->getIdx()), [self, shown](int result) {
        // Marked before `recvGuildJoin`, whose redraw reads this flag to turn the join button off.
        if (result == 0) shown->setJoinCheck(true);
        self->recvGuildJoin(result);
    });
}

// A code of 0 means the request was filed, `kJoinedAtOnce` that the player is now a member, and
// other codes go to the shared result toast.
void TownGuildInfoPopup::recvGuildJoin(int result) {
    // The join request raised and lowered its own cover.
    if (result == kJoinedAtOnce) {
        // Membership has changed whether or not this popup is still open, so the guild window, the
        // player's flag and the tutorial are brought up to date before the shown test.
        if (TownGuildPopup* window = TownGuildPopup::shared()) window->sendGuild();
        UserInfo::getInstance().setIsJoinGuild(true);
        if (GameScene* scene = GameScene::getInstance()) scene->checkTutorial();
        if (isShownPopup()) hidePopup();
        return;
    }
    // The filed request is marked on the record already; a closed popup says nothing over what shows now.
    if (!isShownPopup()) return;
    if (result != 0) {
        GameManager::SetGuildResultToastPopup(result);
    } else {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1794"));
    }
    drawTap();
}

void TownGuildInfoPopup::hidePopup() { PopupBase::hidePopup(); }

void TownGuildInfoPopup::removePopup() { PopupBase::removePopup(); }
