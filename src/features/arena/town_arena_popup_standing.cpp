// The arena hub's standing (grade, nickname, rank, points, record) and its grade and season pages.
#include <vector>

#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_arena_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/rank/cell_arena_grade.h"

namespace {

using arena_hub_look::kRankClosedTimer;
using arena_hub_look::kHubScreen;

// In the order of Value below: initRankUI uses one index for the key, the caption and the value
// label. captionLabels must not hold more entries than this array.
constexpr const char* kCaptionKeys[] = {"common_563", "common_579", "common_1347", "common_1328"};
enum Value : std::size_t { kGradeValue = 0, kRankValue = 1, kPointValue = 2, kRecordValue = 3 };

// Anchored at the left middle, so a label's x is its left edge. Placing values after captions and
// the point icon after the points depends on that.
ZubNode::ZubLabel* paperLabel(const std::string& text, float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, arena_hub_look::kFont, size, colour);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    return label;
}

// A page's list: the paper's width less 30 by its height less 160.
platform::ScrollView* pageList(platform::Node* page, const platform::Size& paper, const char* name) {
    // The size is fixed at creation from the paper's size; the rows and the container size come
    // later, from rebuildGradeRows.
    platform::ScrollView* view = platform::ScrollView::create(platform::Size(paper.width - 30.0f, paper.height - 160.0f));
    view->setName(name);
    view->setDirection(platform::ScrollView::Direction::VERTICAL);
    // With the width 30 less than the paper's, starting at 15 leaves equal margins left and right.
    view->setPosition(15.0f, 15.0f);
    page->addChild(view);
    return view;
}

// Shared by the grade and season pages, which differ in their two caption keys.
void pageHeader(platform::Node* page, const platform::Size& paper, const char* left, const char* right) {
    ZubNode::ZubLabel* first = paperLabel(Language::Lang(left), 24, arena_hub_look::kPaperText);
    first->setPosition(paper.width * 0.1f, paper.height * 0.85f);
    page->addChild(first);
    ZubNode::ZubLabel* second = paperLabel(Language::Lang(right), 24, arena_hub_look::kPaperText);
    second->setPosition(paper.width * 0.6f, paper.height * 0.85f);
    page->addChild(second);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kHubScreen);
    divider->setPosition(paper.width * 0.5f, paper.height * 0.8f);
    page->addChild(divider);
}

}  // namespace

// Creates the nodes of the ranking page once; drawUserInfo and recvRanking fill them later.
// Without a page or paper nothing is created, which is why drawUserInfo tests gradeIcon and
// recvRanking tests rankScroll before they go on.
void TownArenaPopup::initRankUI() {
    platform::Node* page = tabPages[TAB_RANKING];
    if (page == nullptr || paper == nullptr) return;
    const platform::Size size = paper->getContentSize();
    gradeIcon = ui_nodes::sprite("res/icon/arena/tier_101.png", kHubScreen);
    gradeIcon->setName("gradeIcon");
    gradeIcon->setPosition(size.width * 0.14f, size.height * 0.88f);
    page->addChild(gradeIcon);
    nicknameLabel = ZubNode::ZubLabel::createWithSystemFont("", "", 28);
    nicknameLabel->setName("nickname");
    nicknameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nicknameLabel->setColor(arena_hub_look::kPaperText);
    nicknameLabel->setPosition(size.width * 0.24f, size.height * 0.92f);
    page->addChild(nicknameLabel);
    // Lays the four pairs out in two columns and two rows. Index 0 sits at 0.23 of the width and
    // 0.86 of the height, 1 at 0.57 and 0.86, 2 at 0.23 and 0.81, 3 at 0.57 and 0.81.
    for (std::size_t i = 0; i < captionLabels.size(); ++i) {
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(i / 2);
        ZubNode::ZubLabel* caption = paperLabel(Language::Lang(kCaptionKeys[i]), 22, arena_hub_look::kPaperText);
        caption->setPosition((0.23f + 0.34f * column) * size.width, (0.86f - 0.05f * row) * size.height);
        page->addChild(caption);
        captionLabels[i] = caption;
        ZubNode::ZubLabel* value = paperLabel("-", 22, i == kPointValue ? platform::Color3B::WHITE : arena_hub_look::kPaperText);
        value->setName(ZubUtils::format("value%d", static_cast<int>(i)));
        // A longer text is scaled down to fit 180, so its width on screen is content width times
        // scale. drawUserInfo takes this into account when it places the point icon.
        value->setMaxScaleWidth(180.0f);
        if (i == kPointValue) value->enableOutline(platform::Color4B::BLACK, 1);
        // Measured from the caption's real width, so captions of different length in other
        // languages do not run into their value. The caption needs its text and position first.
        value->setPosition(caption->getPositionX() + caption->getContentSize().width + 10.0f, caption->getPositionY());
        page->addChild(value);
        valueLabels[i] = value;
    }
    // Gets no position here, because it follows the points text and is moved on each drawUserInfo
    // call.
    pointIcon = ui_nodes::sprite("res/ui/arena/arena_icon_point_1.png", kHubScreen);
    pointIcon->setName("pointIcon");
    page->addChild(pointIcon);
    closedLabel = ui_nodes::outlinedLabel(Language::Lang("common_1346"), 26, platform::Color3B::WHITE);
    closedLabel->setName("closed");
    closedLabel->setPosition(size.width * 0.45f, size.height * 0.25f);
    closedLabel->setVisible(false);
    page->addChild(closedLabel, 3);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kHubScreen);
    divider->setPosition(size.width * 0.5f, size.height * 0.75f);
    page->addChild(divider);

    rankScroll = platform::ScrollView::create(platform::Size(size.width, size.height * 0.73f));
    rankScroll->setName("rankList");
    rankScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rankScroll->setPosition(0.0f, 15.0f);
    // Through the delegate the view reports its scrolling to scrollViewDidScroll, which hides the
    // rows out of sight.
    rankScroll->setDelegate(this);
    page->addChild(rankScroll);
}

// If the page is missing, no list is created, and rebuildGradeRows returns early on the null view.
void TownArenaPopup::initGradeUI() {
    platform::Node* page = tabPages[TAB_GRADE];
    if (page == nullptr || paper == nullptr) return;
    pageHeader(page, paper->getContentSize(), "common_930", "common_931");
    gradeScroll = pageList(page, paper->getContentSize(), "gradeList");
}

void TownArenaPopup::initSeasonUI() {
    platform::Node* page = tabPages[TAB_SEASON];
    if (page == nullptr || paper == nullptr) return;
    pageHeader(page, paper->getContentSize(), "common_936", "common_866");
    seasonScroll = pageList(page, paper->getContentSize(), "seasonList");
}

// Draws the player's own standing for the selected arena kind. The numbers come from UserInfo and
// the grade's name and icon from the ranking tables, so it can run without a ranking reply.
void TownArenaPopup::drawUserInfo() {
    const UserInfo& user = UserInfo::getInstance();
    const int kind = user.getArenaSelectType();
    // Guards the per-kind arrays in arenaStanding, which are indexed by this value below.
    if (kind < 0 || kind >= UserInfo::kArenaTypes || gradeIcon == nullptr) return;
    const auto at = static_cast<std::size_t>(kind);
    const RankingTables& grades = GameManager::getInstance().rankings();
    // A grade the table lacks shows the first icon and the name of the kind's grade 0.
    const InfoArena* record = grades.GetArenaInfo(kind, user.arenaStanding.grade[at]);
    const InfoArena* first = grades.GetArenaInfo(kind, 0);
    gradeIcon->setTexture(GameManager::GetArenaGradeIconPath(record != nullptr ? record->getIcon() : 1, false, false));
    nicknameLabel->setString(ZubUtils::format("%s", user.getNickname().c_str()));
    // Two conditions count: the arena kind must be open and the closed timer must have run out.
    const bool open = isArenaOpen(kind) && user.getCoolTime(kRankClosedTimer) < 1;
    if (!open) {
        for (ZubNode::ZubLabel* value : valueLabels) value->setString("-");
        // The closed notice depends on the timer alone. An arena that is not open while no timer
        // runs shows dashes without the notice.
        closedLabel->setVisible(user.getCoolTime(kRankClosedTimer) > 0);
    } else {
        closedLabel->setVisible(false);
        // Falls back from the player's grade to grade 0, and to a dash if the table has neither.
        const InfoArena* named = record != nullptr ? record : first;
        valueLabels[kGradeValue]->setString(named != nullptr ? named->getName() : "-");
        valueLabels[kRankValue]->setString(ZubUtils::format(Language::Lang("common_151").c_str(), user.arenaStanding.rank[at]));
        valueLabels[kPointValue]->setString(std::to_string(user.arenaStanding.point[at]));
        // common_148 must take three numbers in the order win, lose, draw.
        valueLabels[kRecordValue]->setString(ZubUtils::format(Language::Lang("common_148").c_str(), user.arenaStanding.win[at],
                                                              user.arenaStanding.lose[at], user.arenaStanding.draw[at]));
    }
    ZubNode::ZubLabel* points = valueLabels[kPointValue];
    // Puts the icon 30 past the visible end of the points. For a label at x 300 with width 240 and
    // scale 0.75 that is 300 + 180 + 30 = 510.
    pointIcon->setPosition(points->getPositionX() + points->getContentSize().width * points->getScaleX() + 30.0f,
                           points->getPositionY());
}

// Rows are rebuilt when the selected kind differs from shownArenaKind. Neither this method nor
// drawSeason updates that field; doing so in one of them would make the other skip its rebuild and
// keep the rows of the previous kind.
void TownArenaPopup::drawGrade() {
    if (shownArenaKind == UserInfo::getInstance().getArenaSelectType()) return;
    rebuildGradeRows(gradeCells, gradeScroll, CellArenaGrade::TYPE_ARENA_GRADE);
}

void TownArenaPopup::drawSeason() {
    if (shownArenaKind == UserInfo::getInstance().getArenaSelectType()) return;
    rebuildGradeRows(seasonCells, seasonScroll, CellArenaGrade::TYPE_ARENA_SEASON);
}

// Replaces all rows of one list; drawGrade and drawSeason pass their own list, view and row type.
// The old rows go first: removeFromParent drops the container's reference and release drops the
// one from `new`, which the list held.
void TownArenaPopup::rebuildGradeRows(std::vector<CellArenaGrade*>& rows, platform::ScrollView* view, int type) {
    if (view == nullptr || paper == nullptr) return;
    for (CellArenaGrade* row : rows) {
        row->removeFromParent();
        row->release();
    }
    rows.clear();
    const int kind = UserInfo::getInstance().getArenaSelectType();
    const RankingTables& grades = GameManager::getInstance().rankings();
    // The count also sets the grades asked for below, 0 to count - 1, so the table's grades are
    // expected to run without gaps.
    const int count = static_cast<int>(grades.GetArenaInfo(kind).size());
    // Uses the container's width once it has one and the view's width before that.
    const float width = view->getContainerSize().width > 0.0f ? view->getContainerSize().width : view->getViewSize().width;
    view->setContainerSize(platform::Size(width, static_cast<float>(count * kGradeRowPitch)));
    view->setContentOffset(view->getMinContainerOffset());
    for (int i = 0; i < count; ++i) {
        // Owned by the list; the scroll view holds its own reference.
        auto* row = new CellArenaGrade(i, paper->getContentSize(), static_cast<CellArenaGrade::TYPE>(type));
        // Rows stack upwards from grade 0 at the bottom. With three grades the centres lie at
        // half, one and a half, and two and a half pitches, so the highest grade is at the top,
        // where the list opens.
        row->setPosition(width * 0.5f, static_cast<float>(i * kGradeRowPitch + kGradeRowPitch / 2));
        row->setScrollView(view);
        // The record is assigned before drawInfo so the row has it when it draws.
        row->arenaGrade = grades.GetArenaInfo(kind, i);
        row->drawInfo();
        rows.push_back(row);
        view->getContainer()->addChild(row);
    }
}
