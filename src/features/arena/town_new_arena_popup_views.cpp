// The new arena hub's tabs and its three lists: the season ranking and the two grade ladders, on
// rows kept for the life of the hub.
#include <algorithm>

#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/new_arena_grade.h"
#include "features/arena/new_arena_rank_row.h"
#include "features/arena/town_new_arena_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr float kRankRowHeight = 124.0f;
constexpr float kGradeRowHalf = 60.0f;

// Sets the present offset again without animation, so the content stays where it is.
void stopScrolling(platform::ScrollView* view) {
    if (view != nullptr) view->setContentOffset(view->getContentOffset(), false);
}

// The content is at least the view's height; the list starts at its top.
float sizeContent(platform::ScrollView* view, float height) {
    // A list of 300 in a view of 600 gets a content height of 600. Callers count row positions
    // down from the returned height, so a short list still begins at the top.
    const float shown = std::max(height, view->getViewSize().height);
    view->setContainerSize(platform::Size(view->getViewSize().width, shown));
    // The offset comes after the new size because the minimum offset depends on it.
    view->setContentOffset(view->getMinContainerOffset(), false);
    return shown;
}

}  // namespace

void TownNewArenaPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    playButtonSound();
    if (sender == nullptr) return;
    const int tab = sender->getTag();
    // The tag becomes currentTab, which has to name one of the tabs.
    if (tab < TAB_ENEMY || tab >= kTabs) return;
    // A tap on the open tab repaints only the tab buttons. drawView would also clear the ticked
    // opponents or send a list back to its top.
    if (tab == currentTab) {
        drawTab();
        return;
    }
    currentTab = tab;
    drawTab();
    drawView();
}

void TownNewArenaPopup::drawTab() {
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        ZubNode::ZubSpriteButton* tab = tabButtons[i];
        const bool current = static_cast<int>(i) == currentTab;
        if (tab != nullptr) {
            if (current) {
                // The current tab gets the same picture in both places, so it looks the same in
                // either state.
                tab->setTexture("res/ui/arena/arena_paper_tap_on.png", "res/ui/arena/arena_paper_tap_on.png");
            } else {
                tab->setTexture("res/ui/arena/arena_paper_tap_off.png", "res/ui/arena/arena_paper_tap_on.png");
            }
        }
        if (current && tabAlarms[i] != nullptr) tabAlarms[i]->setVisible(false);
        ZubNode::ZubLabel* label = tabLabels[i];
        if (label == nullptr) continue;
        if (current) {
            label->setColor(arena_hub_look::kTabSelected);
            label->enableOutline(platform::Color4B::BLACK, 1);
            label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        } else {
            label->setColor(arena_hub_look::kTabUnselected);
            // Effects set while the tab was current stay on the label until they are taken off.
            label->disableEffect(platform::Label::Effect::OUTLINE);
            label->disableEffect(platform::Label::Effect::SHADOW);
        }
    }
}

void TownNewArenaPopup::drawView() {
    for (platform::ScrollView* view : {rankScroll, gradeScroll, seasonGradeScroll}) stopScrolling(view);
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i] != nullptr) views[i]->setVisible(static_cast<int>(i) == currentTab);
    // Off for every tab. drawEnemyView leaves it off too, so it comes on only once an opponent is
    // ticked.
    if (matchButton != nullptr) matchButton->setEnabled(false);
    switch (currentTab) {
        case TAB_ENEMY:
            drawEnemyView();
            break;
        case TAB_RANKING:
            // Once a reply has been taken in, coming back to the tab only scrolls to the top and
            // sends no request.
            if (rankingLoaded) {
                drawRankingView();
                break;
            }
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            PacketManager::Arena::readNewArenaCurrentSeaonRanking(
                [self = platform::RefPtr<TownNewArenaPopup>(this)](const char* reply) {
                    // The player may have changed tabs meanwhile; the list is then filled out of
                    // sight and is ready for the next visit.
                    if (TownNewArenaPopup* hub = stillShown(self)) {
                        hub->recvRankingData(reply);
                    } else {
                        arena_hub_look::hideLoading();
                    }
                },
                arena_hub_look::hideLoading);
            break;
        case TAB_GRADE:
            drawGradeView();
            break;
        case TAB_SEASON_GRADE:
            drawSeasonGradeView();
            break;
        default:
            break;
    }
}

void TownNewArenaPopup::drawRankingView() {
    if (rankScroll != nullptr) rankScroll->setContentOffset(rankScroll->getMinContainerOffset(), false);
}

void TownNewArenaPopup::recvRankingData(const char* reply) {
    arena_hub_look::hideLoading();
    // These returns come before rankingLoaded is set, so the next visit to the tab asks again.
    if (!hudLists(this) || reply == nullptr || rankScroll == nullptr) return;
    rankingLoaded = true;
    // Rows are reused, not rebuilt: all are hidden first and then shown as needed. With 50 rows
    // kept and 30 entries, the last 20 stay hidden with tag 0.
    for (CellRankList* row : rankCells) {
        row->setVisible(false);
        row->setTag(0);
    }
    const auto* ranking = flatbuffers::GetRoot<proto::proto_readNewArenaRankingReply>(reply);
    const auto* entries = ranking->entries();
    // An absent vector reads as null and counts as an empty ranking.
    const std::size_t count = entries != nullptr ? entries->size() : 0;
    const float height = sizeContent(rankScroll, static_cast<float>(count * kRankRowPitch));
    const float width = rankScroll->getContainerSize().width;
    while (rankCells.size() < count) {
        // Kept by the list; the scroll view holds its own reference.
        auto* row = new CellRankList(platform::Size(rankScroll->getViewSize().width, kRankRowHeight));
        if (row->getRecordButton() != nullptr) row->getRecordButton()->setScrollView(rankScroll);
        rankScroll->getContainer()->addChild(row);
        rankCells.push_back(row);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const proto::proto_userArenaRankingInfo_v4* entry = entries->Get(static_cast<flatbuffers::uoffset_t>(i));
        CellRankList* row = rankCells[i];
        // The row stays hidden, but its place stays empty as well, since positions go by the
        // index.
        if (entry == nullptr) continue;
        row->setVisible(true);
        row->setTag(1);
        showNewArenaRankEntry(*row, static_cast<int>(i), *entry);
        // y counts upwards, so the first row lies half a row below the top and each further one a
        // pitch lower.
        row->setPosition(width * 0.5f, height - static_cast<float>(i * kRankRowPitch) - kRankRowHalf);
    }
}

void TownNewArenaPopup::drawGradeView() { drawGradeRows(gradeCells, gradeScroll, CellArenaGrade::TYPE_ARENA_GRADE); }

void TownNewArenaPopup::drawSeasonGradeView() {
    drawGradeRows(seasonGradeCells, seasonGradeScroll, CellArenaGrade::TYPE_ARENA_SEASON);
}

// Fills either grade tab. The type is given to a row only when it is built, so each type needs a
// vector of its own.
void TownNewArenaPopup::drawGradeRows(std::vector<CellArenaGrade*>& rows, platform::ScrollView* view, int type) {
    if (view == nullptr) return;
    for (CellArenaGrade* row : rows) {
        row->setVisible(false);
        row->setTag(0);
    }
    // The new arena's ladder, whichever arena kind the player chose last.
    const RankingTables& grades = GameManager::getInstance().rankings();
    const int count = static_cast<int>(grades.GetArenaInfo(new_arena_grade::kArenaKind).size());
    // The extra half row leaves space at the end: when the content is higher than the view, the
    // last row's centre is a full pitch above the lower edge.
    const float height = sizeContent(view, static_cast<float>(count * kGradeRowPitch) + kGradeRowHalf);
    const float width = view->getContainerSize().width;
    while (static_cast<int>(rows.size()) < count) {
        // Kept by the list; the scroll view holds its own reference.
        auto* row = new CellArenaGrade(static_cast<int>(rows.size()), view->getViewSize(),
                                       static_cast<CellArenaGrade::TYPE>(type));
        row->setScrollView(view);
        view->getContainer()->addChild(row);
        rows.push_back(row);
    }
    for (int i = 0; i < count; ++i) {
        CellArenaGrade* row = rows[static_cast<std::size_t>(i)];
        row->setVisible(true);
        row->setTag(1);
        // The ladder is shown from its last entry down. With 20 grades the top row takes index 19
        // and the bottom row index 0.
        row->arenaGrade = grades.GetArenaInfo(new_arena_grade::kArenaKind, count - i - 1);
        // The grade has to be assigned first, as drawInfo is given nothing else to draw from.
        row->drawInfo();
        row->setPosition(width * 0.5f, height - static_cast<float>(i * kGradeRowPitch) - kGradeRowHalf);
    }
}
