/*
 * Shows the arena standing of the player's guild members as a sorted list. An opener registered at
 * start-up lets the team editor open the popup. Opening it builds the frame, title, emblem and an
 * empty list, then requests the members behind a loading cover. The answer is turned into member
 * records, sorted, and laid out as one row per listed member. The popup keeps both the records and
 * the rows, and it holds a reference to itself until the request is answered.
 */
#include "features/arena/company_arena_status_popup.h"

#include <algorithm>
#include <string>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/arena/company_arena_status_cell.h"
#include "net/messages/packet_manager_rankings.h"
#include "platform/core/ref_ptr.h"
#include "ranking_generated.h"
#include "state/user_info.h"
#include "ui/popup_manager.h"

#include "features/team_editing/unit_deck_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"

namespace {

// Passed to the node makers together with the image paths this popup loads.
constexpr const char* kStatusScreen = "guild arena status";
constexpr const char* kStatusFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kStatusPanel(740.0f, 1152.0f);
constexpr float kStatusListWidth = 650.0f;
// Added to a row's own height to give the distance between rows.
constexpr float kStatusRowGap = 15.0f;
constexpr float kStatusTopGap = 20.0f;
// Members of this guild grade are not listed.
constexpr int kUnlistedGrade = 7;

// The team editor's member status button opens a new popup on the HUD.
const bool companyArenaStatusOpener = [] {
    // The flag's value is not used; its initialiser exists to run this registration during static
    // initialisation, so the editor needs no call into this popup's code.
    UnitDeckPopup::SetCvcStatusOpener([] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        CompanyArenaStatusPopup* popup = CompanyArenaStatusPopup::create();
        if (hud == nullptr || popup == nullptr) {
            platform::Log::warning("guild arena: no HUD to show the member status on");
            return;
        }
        hud->addPopup(popup, true);
    });
    return true;
}();

}  // namespace

CompanyArenaStatusPopup* CompanyArenaStatusPopup::create() {
    CompanyArenaStatusPopup* popup = initSharedPopup(new CompanyArenaStatusPopup);
    // Each opening makes its own: a hidden one leaves the HUD.
    if (popup != nullptr) popup->setRemove(true);
    return popup;
}

// Builds everything that does not depend on the reply, then sends the request last, so that the
// list view exists before an answer can fill it.
void CompanyArenaStatusPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kStatusPanel, kStatusScreen);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    // The nodes below are children of the background, so they are placed by its size and not by
    // the screen's.
    const platform::Size panel = background->getContentSize();

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                                                             hidePopup();
                                                         });
    closeButton->setName("close");
    closeButton->setPosition(panel.width - 40.0f, panel.height - 40.0f);
    background->addChild(closeButton);

    titleLabel = ui_nodes::label(Language::Lang("common_1744"), kStatusFont, 32, platform::Color3B(63, 52, 41));
    titleLabel->setMaxScaleWidth(480.0f);
    titleLabel->setPosition(panel.width * 0.5f, panel.height - 82.0f);
    background->addChild(titleLabel);

    platform::Sprite* line = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kStatusScreen);
    line->setPosition(panel.width * 0.5f, panel.height - 132.0f);
    background->addChild(line);
    // The line's position is its middle, so half its height is taken off to reach the bottom edge.
    const float lineBottom = line->getPositionY() - line->getContentSize().height * 0.5f;
    // Hung from the line's bottom, centred.
    const float listHeight = std::max(0.0f, lineBottom - 60.0f);
    listView = platform::ScrollView::create(platform::Size(kStatusListWidth, listHeight));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    // On a panel 740 wide this leaves 45 on each side.
    listView->setPosition((panel.width - kStatusListWidth) * 0.5f, lineBottom - listHeight);
    background->addChild(listView);

    // The guild's emblem, left of the title.
    const platform::Rect titleBox = titleLabel->getBoundingBox();
    // The popup needs the player's guild record to be there, as its emblem is drawn at once.
    const InfoGuild& guild = *UserInfo::getInstance().getGuildInfo();
    for (int layer = 0; layer < 3; ++layer) {
        platform::Sprite* part = platform::Sprite::create();
        part->setTexture(GameManager::GetGuildIconPath(layer, guild.getLogo(layer)));
        // Anchored at the right, so the emblem ends 15 before the title whatever the title's
        // length. The layers share one spot and are stacked by z-order.
        part->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        part->setScale(0.7f);
        part->setPosition(titleBox.getMinX() - 15.0f, titleBox.getMidY() - 2.5f);
        background->addChild(part, layer + 1);
    }

    // Raised before the request, and lowered by whichever of the two callbacks runs. After a
    // failure the popup stays open with an empty list.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A list arriving after the popup has gone builds nothing.
    const platform::RefPtr<CompanyArenaStatusPopup> self(this);
    PacketManager::Rankings::readGuildMemberArenaInfoList(
        [self](const char* body) {
            // Lowered before the check below, so the cover goes even if the popup has been closed
            // meanwhile.
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (!hudLists(self.get())) return;
            self->recvMemberList(body);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The reply's counts are unsigned and the member record takes ints. The status row casts them back
// for its text, so even 4294967295, stored as -1, is printed as it was sent.
int signedOf(std::uint32_t value) { return static_cast<int>(value); }

}  // namespace

// Turns the reply into member records and rows. It only appends to both lists, so it is meant to
// run once for a popup, as the single request in initUI does.
void CompanyArenaStatusPopup::recvMemberList(const char* body) {
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_readGuildMemberArenaInfoListReply>(body) : nullptr;
    // An absent list reads as no members, an absent nickname as an empty one.
    if (const auto* list = reply != nullptr ? reply->members() : nullptr) {
        for (const proto::proto_guildMemberArenaInfo* entry : *list) {
            // The argument order matters: the two heroes go to the slots the status row reads as
            // invest and weekly contribution, and the counts go in as 1, 3, 2, not in number
            // order. The row reads them back by getter to print first, second, third.
            auto* member = new InfoGuildUser(entry->user_idx(), entry->nickname() != nullptr ? entry->nickname()->str() : "",
                                             entry->level(), entry->portrait(), 0, entry->grade(), 0, 0, 0,
                                             entry->hero_1(), entry->hero_2(), signedOf(entry->record_1()),
                                             signedOf(entry->record_3()), signedOf(entry->record_2()));
            members.pushBack(member);
            // The list holds the record now, so the reference from new is dropped.
            member->release();
        }
    }
    // A copy of the pointers is sorted, so members keeps the order of the reply.
    std::vector<InfoGuildUser*> sorted(members.begin(), members.end());
    // Highest first count on top. The stable sort keeps equal members in reply order: counts of 5,
    // 7 and 5 give the second member, then the first, then the third.
    std::stable_sort(sorted.begin(), sorted.end(), [](const InfoGuildUser* a, const InfoGuildUser* b) {
        return a->getWeekDonate() > b->getWeekDonate();
    });
    int place = 1;
    platform::Node* container = listView->getContainer();
    for (InfoGuildUser* member : sorted) {
        // Skipped before the place is used, so the numbers have no gaps: if the second of three is
        // unlisted, the third gets place 2.
        if (member->getGuildGrade() == kUnlistedGrade) continue;
        CompanyArenaStatusCell* row = CompanyArenaStatusCell::create(place, member);
        if (row == nullptr) break;
        container->addChild(row);
        // Rows come autoreleased; the container and this list are what keep them.
        rows.pushBack(row);
        ++place;
    }
    // With no rows there is no first one to measure, so the pitch is 0 and the container gets no
    // height.
    const float pitch = rows.empty() ? 0.0f : rows.at(0)->getContentSize().height + kStatusRowGap;
    // Falls back to the view's width while the container has none of its own.
    const float width = listView->getContainerSize().width > 0.0f ? listView->getContainerSize().width
                                                                   : listView->getViewSize().width;
    const float height = pitch * static_cast<float>(rows.size());
    listView->setContainerSize(platform::Size(width, height));
    // The first row is on top. Three rows have a pitch of 139 and a height of 417, which puts
    // their centres at 327.5, 188.5 and 49.5.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows.at(i)->setPosition(width * 0.5f, height - pitch * 0.5f - pitch * static_cast<float>(i) - kStatusTopGap);
    // Comes after the container's size is set, since the minimum offset depends on it; it brings
    // the first places into view.
    listView->setContentOffset(listView->getMinContainerOffset(), false);
}
