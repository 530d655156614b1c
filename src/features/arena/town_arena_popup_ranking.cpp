// The arena hub's ranking tab: the players around the player, on rows kept from one reply to the next.
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_arena_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_rank_list.h"

namespace {

using arena_hub_look::kRankArena;
using arena_hub_look::kGrandArena;

const platform::Size kRowSize(660.0f, 124.0f);
// Slightly more than half of the row's 124 height, which would be 62. It places the first row
// below the list's top edge and also serves as the lower cut-off in scrollViewDidScroll.
constexpr float kHalfRow = 67.0f;


// The reply may come after the hub hid; it is looked up again then.
void sendRanking(int arenaType) {
    // Hidden again by recvRanking, by the branch for a missing hub, or by the failure callback.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Arena::readRankingAround(
        arenaType,
        [arenaType](const PacketManager::Arena::RankingAround& reply) {
            TownArenaPopup* hub = TownArenaPopup::shared();
            if (hub == nullptr) {
                arena_hub_look::hideLoading();
                return;
            }
            if (arenaType == kRankArena) {
                hub->recvArenaRankingList(reply);
            } else {
                hub->recvArenaGrandRankingList(reply);
            }
        },
        arena_hub_look::hideLoading);
}

}  // namespace

void TownArenaPopup::sendArenaRankingList() { sendRanking(kRankArena); }

void TownArenaPopup::sendArenaGrandRankingList() { sendRanking(kGrandArena); }

void TownArenaPopup::recvArenaRankingList(const PacketManager::Arena::RankingAround& reply) {
    recvRanking(reply, RANKLIST_ARENA);
}

void TownArenaPopup::recvArenaGrandRankingList(const PacketManager::Arena::RankingAround& reply) {
    recvRanking(reply, RANKLIST_GRAND_ARENA);
}

// Fills the list from a pool: existing rows are reset and reused in order, and new ones are made
// when the reply is longer. With 20 rows kept and 5 entries, rows 5 to 19 stay hidden; with 10
// kept and 15 entries, 5 are added.
void TownArenaPopup::recvRanking(const PacketManager::Arena::RankingAround& reply, int listKind) {
    arena_hub_look::hideLoading();
    // Resetting matters beyond looks: scrollViewDidScroll shows rows that have a nickname, so a
    // spare row with an old name would reappear.
    for (CellRankList* row : rankCells) {
        row->initInfo();
        row->setVisible(false);
    }
    // A failed reply leaves the list empty, yet the player's standing is still drawn, since it
    // comes from UserInfo.
    if (reply.result != 0 || rankScroll == nullptr) {
        drawUserInfo();
        return;
    }
    const auto kind = static_cast<E_RANKLIST>(listKind);
    for (std::size_t i = 0; i < reply.entries.size(); ++i) {
        const PacketManager::Arena::RankingEntry& entry = reply.entries[i];
        CellRankList* row = nullptr;
        if (i < rankCells.size()) {
            row = rankCells[i];
        } else {
            // Owned by the list; the scroll view holds its own reference.
            row = new CellRankList(kRowSize);
            if (row->getRecordButton() != nullptr) row->getRecordButton()->setScrollView(rankScroll);
            rankCells.push_back(row);
            rankScroll->getContainer()->addChild(row);
        }
        // A negative point total is sent as 0, because -1 would wrap to an enormous number in the
        // unsigned cast. The grade is passed one higher than in the reply, so 0 becomes 1.
        row->setData(static_cast<int>(i), kind, entry.userIdx, entry.nickname, entry.portrait, entry.rank,
                     static_cast<std::uint64_t>(entry.point < 0 ? 0 : entry.point), entry.guildName, entry.emblem0,
                     entry.emblem1, entry.emblem2, entry.value5, entry.value7, entry.value6, entry.grade + 1);
        row->setVisible(true);
    }
    const float width = rankScroll->getViewSize().width;
    const float height = static_cast<float>(kRankRowPitch * reply.entries.size());
    rankScroll->setContainerSize(platform::Size(width, height));
    rankScroll->setContentOffset(rankScroll->getMinContainerOffset());
    // Spare rows are placed as well and land below the list: with 3 entries, row 3 gets y = -67.
    for (std::size_t i = 0; i < rankCells.size(); ++i)
        rankCells[i]->setPosition(width * 0.5f, height - kHalfRow - static_cast<float>(i * kRankRowPitch));
    // Called by hand to hide the rows outside the view at once instead of at the first scroll.
    scrollViewDidScroll(rankScroll);
    drawUserInfo();
}

// Hides rows outside the view and brings them back as they return. With the content offset at
// -1000, a row at 900 is at -100 in the view, below -67, and is hidden; one at 950 is at -50 and
// shows.
void TownArenaPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view != rankScroll || rankScroll == nullptr) return;
    const float offset = rankScroll->getContentOffset().y;
    const float viewHeight = rankScroll->getViewSize().height;
    for (CellRankList* row : rankCells) {
        const float y = offset + row->getPositionY();
        if (y < -kHalfRow || y > viewHeight + row->getContentSize().height + 10.0f) {
            row->setVisible(false);
        } else if (!row->getNickname().empty()) {
            row->setVisible(true);
        }
    }
}
