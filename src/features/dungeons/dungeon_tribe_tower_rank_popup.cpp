/*
 * Shows the ranking of the selected tribe's tower, with the player's own row fixed at the bottom
 * and the other rows in a scrolling list. Building the window also sends the request; the reply
 * fills the own row, then takes one pooled cell per entry and lays the cells out. Scrolling
 * afterwards culls rows through the same pool. A null list view marks a popup already removed, and
 * both the reply and the scroll handler stop on it.
 */
#include "features/dungeons/dungeon_tribe_tower_rank_popup.h"

#include <flatbuffers/flatbuffers.h>

#include "data/game_manager.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/dungeons/dungeon_tribe_tower_rank_cell.h"
#include "features/dungeons/rank_row_parts.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "zuvuvor_tribe_generated.h"

namespace parts = dungeon_lab_parts;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kScreenTribeRank = "tribe tower ranking";

void hideLoadingTribeRank() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

DungeonTribeTowerRankPopup* DungeonTribeTowerRankPopup::create() { return initSharedPopup(new DungeonTribeTowerRankPopup); }

DungeonTribeTowerRankPopup::~DungeonTribeTowerRankPopup() {
    // Covers a popup destroyed without removePopup; after removePopup the pointer is null and
    // there is nothing left to detach.
    if (listView != nullptr) listView->setDelegate(nullptr);
}

void DungeonTribeTowerRankPopup::showPopup() { PopupBase::showPopup(); }

void DungeonTribeTowerRankPopup::hidePopup() { PopupBase::hidePopup(); }

// The list may outlive the popup in the release pool: it forgets the popup first.
void DungeonTribeTowerRankPopup::removePopup() {
    if (listView != nullptr) listView->setDelegate(nullptr);
    // Cleared so that a late reply or scroll call returns early and the destructor does not touch
    // the list again.
    listView = nullptr;
    PopupBase::removePopup();
}

void DungeonTribeTowerRankPopup::initUI() {
    setName(kName);
    panel = parts::background(*this, "res/ui/common/popup/common_popup_bg_2.png", platform::Size(704.0f, 1186.0f),
                              kScreenTribeRank);
    const platform::Size size = panel->getContentSize();
    // The paper is 1186 - 70 = 1116 high and starts at 40, so it ends at 1156, 30 below the
    // panel's top edge.
    paper = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(660.0f, size.height - 70.0f),
                            kScreenTribeRank);
    paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    paper->setPosition(size.width / 2.0f, 40.0f);
    panel->addChild(paper);
    ZubNode::ZubSpriteButton* close = parts::closeButton([this] { hidePopup(); });
    close->setName("close");
    close->setPosition(size.width - 40.0f, size.height - 40.0f);
    panel->addChild(close, 5);
    initRankUI();
    rankNode->setVisible(true);
    // Sent last, because the request hides the pooled rows and its reply needs the list and the
    // own row that initRankUI has made.
    sendRankList();
}

void DungeonTribeTowerRankPopup::initRankUI() {
    const platform::Size page = paper->getContentSize();
    rankNode = platform::Node::create();
    rankNode->setName("RANK_NODE");
    rankNode->setContentSize(page);
    paper->addChild(rankNode);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kScreenTribeRank);
    line->setScale(1.1f, 1.0f);
    line->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    line->setPosition(page.width / 2.0f, page.height - 30.0f);
    rankNode->addChild(line);
    // The title and the request both read the selected tribe during initUI, so they name the same
    // tower.
    const std::string tribe = GameManager::GetCharactetTribeName(UserInfo::getInstance().getSelectedTribeTower());
    titleLabel = parts::label(ZubUtils::format(Language::Lang("seed_ranking").c_str(), tribe.c_str()), 26.0f, parts::kLight,
                              true, true);
    titleLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The heading is stacked downwards, each part 15 below the bottom of the one before, so a
    // taller title pushes the second line down and shortens the list.
    titleLabel->setPosition(page.width / 2.0f, parts::bottomOf(line) - 15.0f);
    rankNode->addChild(titleLabel);
    platform::Sprite* second = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kScreenTribeRank);
    second->setScale(1.1f, 1.0f);
    second->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    second->setPosition(page.width / 2.0f, parts::bottomOf(titleLabel) - 15.0f);
    rankNode->addChild(second);
    platform::Scale9Sprite* own =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(630.0f, 152.0f), kScreenTribeRank);
    own->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    own->setPosition(page.width / 2.0f, 17.5f);
    rankNode->addChild(own);
    myRankCell = DungeonTribeTowerRankCell::create();
    // The own row is optional: if it could not be created, onRankList skips it and still fills the
    // list.
    if (myRankCell != nullptr) {
        myRankCell->setName("myRank");
        myRankCell->setPosition(own->getContentSize().width / 2.0f, own->getContentSize().height / 2.0f);
        own->addChild(myRankCell);
    }
    // The list takes what is left between the second line and the own row's paper. That paper ends
    // at 17.5 + 152 = 169.5, so a line whose bottom is at 980 leaves 810.5.
    listView = platform::ScrollView::create(platform::Size(page.width, parts::bottomOf(second) - parts::topOf(own)));
    listView->setName("rankList");
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setPosition(0.0f, parts::topOf(own));
    listView->setDelegate(this);
    rankNode->addChild(listView);
}

void DungeonTribeTowerRankPopup::sendRankList() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Rows of an earlier answer must not show while the new one is on its way.
    rankCells.hideAll();
    // The reply callback holds a counted reference, so the popup object still exists when the
    // answer arrives, even if it has left the screen by then.
    const platform::RefPtr<DungeonTribeTowerRankPopup> self(this);
    PacketManager::ZuvuvorTribe::readTribeTowerRank(
        UserInfo::getInstance().getSelectedTribeTower(),
        [self](const char* reply) {
            // Done before the check below, or the loading cover would stay up when the popup has
            // gone. The failure callback also lifts it and needs nothing from the popup.
            hideLoadingTribeRank();
            // A list that arrives after the popup has gone draws nothing.
            if (!hudLists(self.get())) return;
            self->onRankList(reply);
        },
        [] { hideLoadingTribeRank(); });
}

void DungeonTribeTowerRankPopup::onRankList(const char* body) {
    // The frame has verified the body against the reply table before handing it on.
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_readDungeonTribeTowerRankReply>(body) : nullptr;
    if (reply == nullptr || listView == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    if (myRankCell != nullptr) {
        myRankCell->setTag(user.getUserIdx());
        // Name and portrait come from the local user state; guild, floor, rank and emblem come
        // from the reply.
        myRankCell->setData(user.getNickname(), rank_row_parts::text(reply->guild_name()), reply->floor(), reply->rank(),
                            reply->emblem_edge(), reply->emblem_background(), reply->emblem_symbol(), user.getPortraitIdx());
    }
    // Counts the rows filled, not the entries read: a null entry between two good ones is skipped,
    // and the good ones take rows 0 and 1.
    std::size_t shown = 0;
    // An absent entries field reads as null in FlatBuffers; the count then stays 0 and an empty
    // list is laid out.
    if (const auto* entries = reply->entries()) {
        for (const proto::proto_tribeTowerRankEntry* entry : *entries) {
            if (entry == nullptr) continue;
            DungeonTribeTowerRankCell* cell =
                rankCells.shownAt(shown, *listView, [] { return DungeonTribeTowerRankCell::create(); });
            // Stops at the first row that cannot be had; the rows filled so far are still laid out
            // below.
            if (cell == nullptr) break;
            cell->setTag(entry->user_index());
            cell->setData(rank_row_parts::text(entry->nickname()), rank_row_parts::text(entry->guild_name()), entry->floor(),
                          entry->rank(), entry->emblem_edge(), entry->emblem_background(), entry->emblem_symbol(),
                          entry->portrait());
            ++shown;
        }
    }
    // Runs once after the loop, since the layout is given the final number of rows.
    rankCells.lay(*listView, shown, kRowPitch, listView->getViewSize().width);
}

void DungeonTribeTowerRankPopup::scrollViewDidScroll(platform::ScrollView* view) {
    // The null test is needed as well: after removal a null view would equal the null list and
    // pass the first test.
    if (view != listView || listView == nullptr) return;
    // Uses the same pitch as the layout in onRankList; the two must agree, or the wrong rows would
    // be culled.
    rankCells.cull(*listView, kRowPitch);
}
