// The guild arena popup's three views: the guild's standing over the ranked guilds, and the
// season's and promotion's grade rows; built once from the popup's one ranking reply.
#include <string>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "features/arena/company_arena_look.h"
#include "features/arena/company_arena_popup.h"
#include "features/arena/company_arena_rank_cell.h"
#include "guild_generated.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/rank/cell_arena_grade.h"

namespace look = company_arena_look;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Ranking rows sit 134 apart centre to centre. The cells are 124 tall, so 10 stays free between
// two of them.
constexpr float kRankRowPitch = 134.0f;
// Half of kRankRowPitch; change the two together, as placement and the visibility test both use
// it.
constexpr float kHalfRankRow = 67.0f;
constexpr float kGradeRowPitch = 120.0f;
// Height of the lower rule on the paper: the ranking list starts here, and the season time is
// centred in the strip below it.
constexpr float kLowerLineY = 85.0f;
constexpr float kCaptionGap = 15.0f;
constexpr float kPointIconGap = 30.0f;
// Below five minutes the season time turns to the warning colour.
constexpr int kWarningSeconds = 300;
constexpr int kSeasonTimer = 5;
// Seconds between two redraws of the season time.
constexpr float kTimeStep = 0.1f;
// In the order of valueLabels: 0 the grade's name, 1 the rank, 2 the points, 3 the three record
// counts.
constexpr const char* kCaptions[CompanyArenaPopup::kValueLabels] = {"common_563", "common_579", "common_1347",
                                                                    "common_1328"};

// The popup keeps its reply untyped, so this cast gives it its type back. Null stays null, which
// createRankUI tests for.
const proto::proto_readArenaGuildGradeRankListReply* replyOf(const void* reply) {
    return static_cast<const proto::proto_readArenaGuildGradeRankListReply*>(reply);
}

}  // namespace

void CompanyArenaPopup::recvCompanyArenaRankingList(const char* body) {
    // Lowered before the null check, so an empty answer does not leave the loading cover up.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (body == nullptr) return;
    // GetRoot returns a pointer into body and copies nothing, so the reply can be read only as
    // long as body lives.
    const auto* read = flatbuffers::GetRoot<proto::proto_readArenaGuildGradeRankListReply>(body);
    // The guild's standing is the player's even when the popup has gone meanwhile.
    UserInfo& user = UserInfo::getInstance();
    // Stored before the views are built, because createRankUI takes the points and grade from
    // arenaStanding and not from the reply.
    user.arenaStanding.point[look::kGuildArena] = read->point();
    user.arenaStanding.grade[look::kGuildArena] = read->grade();
    // Only this very popup, still on the HUD: a late reply must not build on one closed since.
    if (!hudLists(this)) return;
    // The reply is lent to the builders for these three calls only and cleared again, so that no
    // pointer into body outlives this method.
    reply = read;
    createRankUI();
    createPromoUI();
    createSeasonUI();
    reply = nullptr;
    drawTab();
}

// Makes the ranking view's nodes with placeholder content; createRankUI fills them. It runs once,
// since rankScroll, set near the end, marks the view as built.
void CompanyArenaPopup::buildRankView() {
    platform::Node* view = views[TAB_RANKING];
    const float w = look::kPaperSize.width;
    const float h = look::kPaperSize.height;
    gradeIcon = platform::Sprite::create();
    gradeIcon->setPosition(w * 0.15f, h * 0.88f);
    view->addChild(gradeIcon);
    // The emblem's layers share one position and scale, and the layer number is the z-order, so a
    // higher layer is drawn over a lower one.
    for (std::size_t layer = 0; layer < emblem.size(); ++layer) {
        platform::Sprite* part = platform::Sprite::create();
        part->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        part->setScale(0.6f);
        part->setPosition(w * 0.27f, h * 0.92f);
        view->addChild(part, static_cast<int>(layer));
        emblem[layer] = part;
    }
    // Left without a position here: it depends on the emblem's size, known only once createRankUI
    // has set the textures.
    guildNameLabel = ZubNode::ZubLabel::createWithSystemFont("", "", 28);
    guildNameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    view->addChild(guildNameLabel);
    // Two columns by two rows, filled left to right: captions 0 and 1 above, 2 and 3 below.
    const platform::Vec2 captionAt[kValueLabels] = {{w * 0.27f, h * 0.86f}, {w * 0.57f, h * 0.86f},
                                                    {w * 0.27f, h * 0.82f}, {w * 0.57f, h * 0.82f}};
    for (int i = 0; i < kValueLabels; ++i) {
        ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang(kCaptions[i]), look::kFont, 24, look::kValueNormal);
        caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        caption->setPosition(captionAt[i]);
        view->addChild(caption);
        // Entry 2 is the points value, the one drawn highlighted and outlined.
        const bool points = i == 2;
        ZubNode::ZubLabel* value =
            ui_nodes::label("-", look::kFont, 24, points ? look::kValueHighlight : look::kValueNormal);
        value->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        value->setMaxScaleWidth(130.0f);
        // Measured from the caption's right edge, so the gap stays 15 however long the text is in
        // the current language.
        value->setPosition(caption->getBoundingBox().getMaxX() + kCaptionGap, captionAt[i].y);
        if (points) value->enableOutline(platform::Color4B::BLACK, 1);
        view->addChild(value);
        valueLabels[static_cast<std::size_t>(i)] = value;
    }
    // Only added here; createRankUI places it after the points text, whose width changes.
    pointIcon = ui_nodes::sprite("res/ui/arena/arena_icon_point_1.png", kName);
    pointIcon->setScale(0.5f);
    view->addChild(pointIcon);

    const float upperLineY = h * 0.775f;
    for (const float y : {upperLineY, kLowerLineY}) {
        platform::Sprite* line = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kName);
        line->setScale(1.1f);
        line->setPosition(w * 0.5f, y);
        view->addChild(line);
    }
    seasonTimeLabel = ui_nodes::label(Language::Lang("common_457"), look::kFont, 22, look::kTimeNormal);
    seasonTimeLabel->setName("seasonTime");
    seasonTimeLabel->setPosition(w * 0.5f, kLowerLineY * 0.5f);
    view->addChild(seasonTimeLabel);

    // Fills the band between the two rules. On a paper 1000 high the upper rule is at 775, so the
    // list is 690 high and starts at 85.
    rankScroll = platform::ScrollView::create(platform::Size(w, upperLineY - kLowerLineY));
    rankScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    // The popup is the delegate so that scrollViewDidScroll can hide the rows outside the view.
    rankScroll->setDelegate(this);
    rankScroll->setPosition(0.0f, kLowerLineY);
    view->addChild(rankScroll);
}

// Fills the ranking view from the reply, building it on the first call. Later calls reuse the
// nodes and rows, so each value must be written again on both the ranked and the unranked path.
void CompanyArenaPopup::createRankUI() {
    const auto* read = replyOf(reply);
    // The reply is set only while recvCompanyArenaRankingList runs; at other times there is
    // nothing to draw.
    if (read == nullptr) return;
    if (rankScroll == nullptr) buildRankView();
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    for (std::size_t layer = 0; layer < emblem.size(); ++layer)
        emblem[layer]->setTexture(GameManager::GetGuildIconPath(static_cast<int>(layer), guild->getLogo(static_cast<int>(layer))));
    // Read after the textures are set, because the box takes its size from them. The name goes 10
    // to the right of the emblem, level with its middle.
    const platform::Rect mark = emblem[0]->getBoundingBox();
    guildNameLabel->setString(guild->getName());
    guildNameLabel->setPosition(mark.getMaxX() + 10.0f, mark.getMidY());

    const UserInfo& user = UserInfo::getInstance();
    const int grade = user.arenaStanding.grade[look::kGuildArena];
    const InfoArena* record = GameManager::getInstance().rankings().GetArenaInfo(look::kGuildArena, grade);
    gradeIcon->setTexture(GameManager::GetArenaGradeIconPath(grade, false, true));
    valueLabels[3]->setString(ZubUtils::format(Language::Lang("common_148").c_str(), read->stat1(), read->stat2(), read->stat3()));
    // Rank 0 is taken as unranked: grade name and points show a dash and the rank shows a text
    // instead of a number. The record counts above are shown in both cases.
    if (read->rank() != 0) {
        // A grade without a record in the tables also shows a dash.
        valueLabels[0]->setString(record != nullptr ? record->getName() : "-");
        valueLabels[1]->setString(ZubUtils::format(Language::Lang("common_151").c_str(), read->rank()));
        valueLabels[2]->setString(ZubUtils::toString(user.arenaStanding.point[look::kGuildArena]));
    } else {
        valueLabels[0]->setString("-");
        valueLabels[1]->setString(Language::Lang("common_16"));
        valueLabels[2]->setString("-");
    }
    // Measured after the points text is set, so the icon follows the number's right end.
    const platform::Rect points = valueLabels[2]->getBoundingBox();
    pointIcon->setPosition(points.getMaxX() + kPointIconGap, points.getMidY());

    // Row k of the list shows entry k; a new row goes to the front of the list, so a first fill
    // stacks the reply's last guild on top. Rows are kept for later fills.
    const auto* entries = read->ranks();
    // A reply without a list counts as zero guilds, which hides any rows kept from before.
    const flatbuffers::uoffset_t count = entries != nullptr ? entries->size() : 0;
    for (flatbuffers::uoffset_t k = 0; k < count; ++k) {
        const proto::proto_guildArenaRankEntry* entry = entries->Get(k);
        CompanyArenaRankCell* row = nullptr;
        if (k < rankCells.size()) {
            row = rankCells.at(k);
        } else {
            row = CompanyArenaRankCell::create(rankScroll);
            if (row == nullptr) break;
            rankScroll->getContainer()->addChild(row);
            // The list takes its own reference on insert, so the one that create handed over is
            // given back by the release below. Releasing without the insert would leave the row to
            // its parent alone.
            rankCells.insert(0, row);
            row->release();
        }
        row->setTag(entry->guild_idx());
        // The reply carries the guild's experience, which is turned into a level here. The last
        // value goes to a parameter that setData ignores.
        row->setData(entry->name() != nullptr ? entry->name()->str() : "", GameManager::GetGuildExpToLevel(entry->exp()),
                     entry->rank(), entry->point(), entry->emblem_edge(), entry->emblem_bg(), entry->emblem_symbol(),
                     entry->value_7());
        row->setVisible(true);
    }
    // Rows left over from a longer earlier list are hidden and kept, not destroyed.
    for (std::size_t k = count; k < rankCells.size(); ++k) rankCells.at(k)->setVisible(false);
    const float width = rankScroll->getViewSize().width;
    const float height = kRankRowPitch * static_cast<float>(count);
    // The size must be set before the offset, as the minimum offset is worked out from it. Heights
    // count from the bottom, so the minimum offset brings the top of a long list into view.
    rankScroll->setContainerSize(platform::Size(width, height));
    rankScroll->setContentOffset(rankScroll->getMinContainerOffset());
    // Row 0 is at the top. With three guilds the height is 402 and the centres are 335, 201 and
    // 67; a leftover fourth row lands at -67, and that negative height is what keeps it hidden in
    // scrollViewDidScroll.
    for (std::size_t k = 0; k < rankCells.size(); ++k)
        rankCells.at(k)->setPosition(width * 0.5f, height - kHalfRankRow - kRankRowPitch * static_cast<float>(k));
    // Called by hand once the rows have their positions, so the visibility is right before the
    // player first scrolls.
    scrollViewDidScroll(rankScroll);

    // Drawn at once, so the label does not show its placeholder until the first scheduled step.
    drawSeasonTime();
    schedule([this](float) { drawSeasonTime(); }, kTimeStep, look::kLeftTimeKey);
}

void CompanyArenaPopup::drawSeasonTime() {
    // The label exists only after buildRankView.
    if (seasonTimeLabel == nullptr) return;
    const int left = UserInfo::getInstance().getCoolTime(kSeasonTimer);
    seasonTimeLabel->setString(ZubUtils::format(
        Language::Lang("common_458").c_str(),
        ZubUtils::convertNumberToTime(static_cast<double>(left), ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES)));
    // 299 seconds left gives the warning colour, exactly 300 still the normal one.
    seasonTimeLabel->setColor(left < kWarningSeconds ? look::kTimeWarning : look::kTimeNormal);
}

// Shows only the ranking rows in or near the visible band, going by each row's centre.
void CompanyArenaPopup::scrollViewDidScroll(platform::ScrollView* view) {
    // The season and promotion lists have this popup as delegate too, and their scrolling must not
    // touch the ranking rows.
    if (view == nullptr || view != rankScroll) return;
    const float offset = rankScroll->getContentOffset().y;
    const float viewHeight = rankScroll->getViewSize().height;
    const float height = rankScroll->getContainerSize().height;
    for (CompanyArenaRankCell* row : rankCells) {
        // Rows past the filled ones stay hidden.
        if (row->getPositionY() < 0.0f || row->getPositionY() > height) {
            row->setVisible(false);
            continue;
        }
        // From container to view coordinates: the offset is negative while the top of a long list
        // is shown.
        const float y = row->getPositionY() + offset;
        // Both limits lie past the edge, so rows do not vanish in sight. A centre at -67 puts a
        // 124 high row's top at -5, already below the view; above, the allowance is 134, one full
        // pitch.
        row->setVisible(y >= -kHalfRankRow && y <= viewHeight + row->getContentSize().height + 10.0f);
    }
}

// Builds the heading and empty list shared by the season and promotion tabs. The list is returned
// through the caller's own pointer member, which then marks that tab as built.
void CompanyArenaPopup::buildGradeView(int tab, const char* titleKey, const char* subtitleKey, platform::ScrollView*& view) {
    platform::Node* container = views[static_cast<std::size_t>(tab)];
    const platform::Size size = container->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(titleKey), look::kFont, 34, look::kValueNormal);
    title->setMaxScaleWidth(580.0f);
    title->setPosition(size.width * 0.5f, size.height - 46.0f);
    container->addChild(title);
    ZubNode::ZubLabel* subtitle = ui_nodes::label(Language::Lang(subtitleKey), look::kFont, 22, look::kValueNormal);
    subtitle->setMaxScaleWidth(580.0f);
    subtitle->setPosition(size.width * 0.5f, size.height - 93.0f);
    container->addChild(subtitle);
    platform::Sprite* line = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kName);
    line->setPosition(size.width * 0.5f, size.height - 132.0f);
    container->addChild(line);
    // Centred with 15 on either side. It starts at 25 and is 160 shorter than the view, so its top
    // is 135 below the view's top, just under the line at 132.
    view = platform::ScrollView::create(platform::Size(size.width - 30.0f, size.height - 160.0f));
    view->setDirection(platform::ScrollView::Direction::VERTICAL);
    view->setDelegate(this);
    view->setPosition(15.0f, 25.0f);
    container->addChild(view);
}

// Makes one row for each guild-arena grade in the tables. It appends without clearing, so it must
// run once per list; the callers' null checks see to that.
void CompanyArenaPopup::fillGradeRows(platform::ScrollView* view, platform::RefVector<CellArenaGrade>& rows, int type) {
    const std::vector<InfoArena*> grades = GameManager::getInstance().rankings().GetArenaInfo(look::kGuildArena);
    const float width = view->getViewSize().width;
    view->setContainerSize(platform::Size(width, kGradeRowPitch * static_cast<float>(grades.size())));
    for (std::size_t i = 0; i < grades.size(); ++i) {
        auto* row = new CellArenaGrade(static_cast<int>(i), look::kPaperSize, static_cast<CellArenaGrade::TYPE>(type));
        // Counted from the bottom, unlike the ranking: grade 0 is at 60, grade 1 at 180, grade 2
        // at 300, so the last grade is on top.
        row->setPosition(width * 0.5f, kGradeRowPitch * static_cast<float>(i) + kGradeRowPitch * 0.5f);
        row->setScrollView(view);
        // The grade record is handed over before drawInfo draws the row.
        row->arenaGrade = grades[i];
        row->drawInfo();
        view->getContainer()->addChild(row);
        rows.pushBack(row);
        // The container and the list each hold the row now, so the reference from new is dropped.
        row->release();
    }
    // Opens at the top of the list, where the last grades are.
    view->setContentOffset(view->getMinContainerOffset());
}

// The rows come from the game's tables and not from the reply, so they are built once and later
// replies leave them as they are.
void CompanyArenaPopup::createSeasonUI() {
    if (seasonScroll != nullptr) return;
    buildGradeView(TAB_SEASON, "common_936", "common_866", seasonScroll);
    fillGradeRows(seasonScroll, seasonCells, CellArenaGrade::TYPE_ARENA_SEASON);
}

// Same as the season tab, with its own texts and the other row type.
void CompanyArenaPopup::createPromoUI() {
    if (promoScroll != nullptr) return;
    buildGradeView(TAB_PROMOTION, "common_930", "common_931", promoScroll);
    fillGradeRows(promoScroll, promoCells, CellArenaGrade::TYPE_ARENA_GRADE);
}
