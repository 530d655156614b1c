/*
 * Shows two popups for the event boss raid, one with the ranking and one with the rewards, plus
 * the row used for ranking entries. The ranking popup waits for a season read before it appears,
 * requests its entries at the end of initUI and pours the reply into a pool of rows that later
 * replies reuse. The reward popup fills its lists from the game tables and sends no request of its
 * own. Both popups stack two scroll lists in the same rectangle, show one at a time, and are the
 * delegate of both, so that scrolling or switching culls the visible list.
 */
#include "features/event_quests/boss_raid_rank_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <new>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/rankings/info_rank_reward.h"
#include "data/rankings/ranking_tables.h"
#include "event_games_generated.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/event_quests/boss_raid_popup_parts.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "timers_generated.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace raid = boss_raid_parts;

constexpr const char* kRaidRankScreen = "event raid ranking";
constexpr const char* kRaidRankFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kSeasonRewardWeek = 0;
constexpr int kSeasonRewardType = 7;
const platform::Color3B kRaidOwnCaption(246, 206, 44);
const platform::Color3B kRaidLight(247, 245, 235);

// Counterpart of the showLoadingPopup calls in showPopup and sendRankList. Whichever callback ends
// a request has to reach this once, directly or through recvRankList, or the loading cover stays
// up.
void hideRaidLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

// Two-step creation: a row whose init fails was never autoreleased, so it is deleted by hand. A
// finished row is autoreleased, so the caller must add it to a parent or retain it to keep it.
BossRaidRankCell* BossRaidRankCell::create() {
    auto* cell = new (std::nothrow) BossRaidRankCell;
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool BossRaidRankCell::init() {
    if (!initWithFile("res/ui/common/common_text_bg_9.png", platform::Rect::ZERO, platform::Rect::ZERO)) return false;
    setContentSize(platform::Size(612.0f, 124.0f));
    // -1 marks a row that holds no entry; recvRankList later replaces it with the entry's user
    // index.
    setTag(-1);
    rank_row_parts::build(*this, row, kRaidRankScreen);
    const platform::Size size = getContentSize();
    platform::Sprite* plate = ui_nodes::sprite("res/ui/common/common_text_bg_11.png", kRaidRankScreen);
    plate->setName("spPointBg");
    plate->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // With the anchor at the middle of its right edge, the plate ends 25 units inside the row: 612
    // - 25 = 587, at half of the 124 height, 62.
    plate->setPosition(size.width - 25.0f, size.height / 2.0f);
    addChild(plate, 1);
    const platform::Size board = plate->getContentSize();
    platform::Sprite* damage = ui_nodes::frameSprite("battle_icon_damage.png", kRaidRankScreen);
    damage->setScale(0.8f);
    damage->setPosition(board.width / 2.0f, board.height / 2.0f);
    damage->setVisible(false);
    plate->addChild(damage);
    scoreLabel = ui_nodes::outlinedLabel("0", 19.0f, kRaidLight);
    scoreLabel->setName("score");
    scoreLabel->setPosition(board.width / 2.0f, board.height / 2.0f - 5.0f);
    plate->addChild(scoreLabel, 1);
    captionLabel = ui_nodes::outlinedLabel("0", 20.0f, kRaidLight);
    captionLabel->setName("caption");
    captionLabel->setMaxScaleWidth(board.width - 13.0f);
    captionLabel->setPosition(board.width / 2.0f, board.height * 0.75f);
    plate->addChild(captionLabel, 1);
    return true;
}

// Rows are reused, so this overwrites the texts and emblem values of the previous entry. It leaves
// the caption colour alone, which lets recvRankList tint the player's own row separately.
void BossRaidRankCell::setData(const std::string& name, const std::string& guildName, int rank, int score, int emblemEdge,
                               int emblemBackground, int emblemSymbol, int portrait) {
    rank_row_parts::fill(*this, row, name, guildName, rank, emblemEdge, emblemBackground, emblemSymbol, portrait);
    captionLabel->setString(Language::Lang("common_2378"));
    scoreLabel->setString(std::to_string(score));
}

BossRaidRankPopup* BossRaidRankPopup::create() { return initSharedPopup(new (std::nothrow) BossRaidRankPopup); }

BossRaidRankPopup::~BossRaidRankPopup() {
    // The lists hold this popup as their delegate. They are detached before the members and the
    // base class are torn down, so that a late scroll event can't reach a half-destroyed object.
    // After removePopup both pointers are null and the loop does nothing.
    for (platform::ScrollView* view : {rankList, seasonRewardList})
        if (view != nullptr) view->setDelegate(nullptr);
}

void BossRaidRankPopup::removePopup() {
    for (platform::ScrollView* view : {rankList, seasonRewardList})
        if (view != nullptr) view->setDelegate(nullptr);
    // The null pointers also tell the rest of the class that the popup is gone: onClickSubTab and
    // recvRankList return on a null rankList, and scrollViewDidScroll no longer matches any view.
    rankList = nullptr;
    seasonRewardList = nullptr;
    PopupBase::removePopup();
}

void BossRaidRankPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The callbacks run later, so they hold a counted reference that keeps the object alive until
    // then. Being alive is not enough to be shown, hence the hudLists check in both callbacks.
    const platform::RefPtr<BossRaidRankPopup> self(this);
    // Whatever the season's reply holds, the ranking opens.
    PacketManager::Timers::readUserSeason(
        [self](const char* reply) {
            hideRaidLoading();
            if (!hudLists(self.get())) return;
            // A null reply is not treated as an error here; it stores season 0 and the popup still
            // opens.
            self->seasonNumber = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readUserSeasonReply>(reply)->season() : 0;
            // The base version is named explicitly. A plain showPopup call would dispatch to this
            // override again and start another season read instead of showing anything.
            self->PopupBase::showPopup();
        },
        [self] {
            hideRaidLoading();
            // Without a reply the popup still opens, and seasonNumber keeps the value it had
            // before.
            if (hudLists(self.get())) self->PopupBase::showPopup();
        });
}

void BossRaidRankPopup::initUI() {
    setName(kName);
    const raid::Frame frame = raid::build(*this, [this] { hidePopup(); });
    raid::buildTabs(*frame.paper, {"common_914"}, [this](ZubNode::ZubButtonItem* sender) { onClickTab(sender); }, tabButtons);
    // The labels, cells and lists have to exist before sendRankList below, because recvRankList
    // writes to the two labels without a null check.
    initRankUI(*frame.paper);
    selectedTab = 0;
    drawTab();
    // Requested last, so a reply finds the finished layout no matter how soon it arrives.
    sendRankList(false);
}

void BossRaidRankPopup::initRankUI(platform::Scale9Sprite& paper) {
    const platform::Size size = paper.getContentSize();
    platform::Node* content = platform::Node::create();
    content->setName("content");
    content->setContentSize(size);
    paper.addChild(content, 1);

    platform::Sprite* banner = ui_nodes::sprite("res/ui/event/event_27_reward_banner01.png", kRaidRankScreen);
    banner->setName("banner");
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(size.width / 2.0f, size.height - 30.0f);
    content->addChild(banner);
    const platform::Size board = banner->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::outlinedLabel(Language::Lang("common_1715"), 30.0f, platform::Color3B(246, 206, 44));
    title->setPosition(board.width / 2.0f, board.height * 0.8f);
    banner->addChild(title);
    platform::Sprite* rankIcon = ui_nodes::sprite("res/ui/common/common_icon_ranking.png", kRaidRankScreen);
    rankIcon->setPosition(board.width * 0.6f, board.height * 0.5f);
    banner->addChild(rankIcon);
    // The dash stands in until recvRankList puts the player's rank here; the score label below
    // works the same way.
    myRankLabel = ui_nodes::outlinedLabel("-", 26.0f, kRaidLight);
    myRankLabel->setName("myRank");
    myRankLabel->setAlignment(platform::TextHAlignment::RIGHT);
    // Anchored at the right edge, so longer numbers grow to the left and the distance of 30 to the
    // banner's border stays the same.
    myRankLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    myRankLabel->setPosition(board.width - 30.0f, board.height * 0.5f);
    banner->addChild(myRankLabel);
    platform::Sprite* pointIcon = ui_nodes::sprite("res/ui/arena/arena_icon_point_1.png", kRaidRankScreen);
    pointIcon->setScale(0.7f);
    pointIcon->setPosition(board.width * 0.6f, board.height * 0.25f);
    banner->addChild(pointIcon);
    myScoreLabel = ui_nodes::outlinedLabel("-", 26.0f, kRaidLight);
    myScoreLabel->setName("myScore");
    myScoreLabel->setAlignment(platform::TextHAlignment::RIGHT);
    myScoreLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    myScoreLabel->setPosition(board.width - 30.0f, board.height * 0.25f);
    banner->addChild(myScoreLabel);

    // The banner hangs from its top edge, so subtracting its height gives its bottom. The controls
    // are stacked down from there: a gap of 10, half of a 68 high button, the other half, another
    // gap of 10. With a paper 900 high and a banner 200 high, bannerBottom is 670, switchY 626 and
    // dividerY 582.
    const float bannerBottom = banner->getPositionY() - board.height;
    const float switchY = bannerBottom - 10.0f - 34.0f;
    // Left edge of the centred banner. Adding 104, half of the 208 wide button, or going back 58
    // from the right edge, half of the 116 wide one, lines the two buttons up with the banner's
    // sides.
    const float left = size.width / 2.0f - board.width / 2.0f;
    rankingButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(208.0f, 68.0f),
                                       [this](ZubNode::ZubButtonItem* sender) { onClickSubTab(sender); });
    if (rankingButton != nullptr) {
        rankingButton->setTag(kRankingTag);
        rankingButton->setText(Language::Lang("common_2408"), 20.0f);
        rankingButton->setPosition(left + 104.0f, switchY);
        // The disabled button marks the current sub-tab and can't be pressed again. The ranking
        // starts selected, which matches seasonRewardList being hidden further down.
        rankingButton->setEnabled(false);
        content->addChild(rankingButton, 2);
    }
    rewardButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(116.0f, 68.0f),
                                      [this](ZubNode::ZubButtonItem* sender) { onClickSubTab(sender); });
    if (rewardButton != nullptr) {
        rewardButton->setTag(kRewardTag);
        rewardButton->setText(Language::Lang("common_2383"), 0.0f);
        rewardButton->setPosition(left + board.width - 58.0f, switchY);
        content->addChild(rewardButton, 2);
    }
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kRaidRankScreen);
    divider->setScale(1.1f);
    const float dividerY = switchY - 34.0f - 10.0f;
    divider->setPosition(size.width / 2.0f, dividerY);
    content->addChild(divider);

    platform::Scale9Sprite* bottom = ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(630.0f, 152.0f), kRaidRankScreen);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(size.width / 2.0f, 17.5f);
    content->addChild(bottom);
    myRankCell = BossRaidRankCell::create();
    if (myRankCell != nullptr) {
        myRankCell->setName("myRankCell");
        // Half of the 630 by 152 panel, which puts the player's own row in its centre.
        myRankCell->setPosition(315.0f, 76.0f);
        bottom->addChild(myRankCell);
    }

    // Top edge of the bottom panel, 169.5. The lists fill what is left up to the divider; with
    // dividerY at 582 that is a height of 412.5. The clamp to 0 keeps a very low paper from giving
    // a negative size.
    const float listBottom = 17.5f + 152.0f;
    const platform::Size listSize(size.width, std::max(0.0f, dividerY - listBottom));
    rankList = raid::list(*content, listSize, platform::Vec2(0.0f, listBottom));
    rankList->setName("rankList");
    rankList->setDelegate(this);
    // Same size and position as rankList, so one of the two has to be hidden at any time;
    // onClickSubTab keeps it that way.
    seasonRewardList = raid::list(*content, listSize, platform::Vec2(0.0f, listBottom));
    seasonRewardList->setName("seasonRewardList");
    seasonRewardList->setDelegate(this);
    seasonRewardList->setVisible(false);
    for (InfoRankReward* record : GameManager::getInstance().rankings().GetRankReward(kSeasonRewardWeek, kSeasonRewardType)) {
        CellArenaGrade* row = raid::addGradeRow(*seasonRewardList, CellArenaGrade::TYPE_RANK_REWARD, seasonRewardCells);
        // The record goes onto the row first and drawInfo runs second. The row keeps the table's
        // pointer, not a copy of the record.
        row->rankReward = record;
        row->drawInfo();
    }
    raid::layout(*seasonRewardList, raid::nodes(seasonRewardCells));
}

void BossRaidRankPopup::onClickTab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // A single tab: nothing else to show.
    if (sender == nullptr || sender->getTag() == selectedTab) return;
    selectedTab = sender->getTag();
    drawTab();
}

void BossRaidRankPopup::drawTab() { raid::drawTabs(tabButtons, selectedTab); }

void BossRaidRankPopup::onClickSubTab(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr || rankList == nullptr) return;
    // Any tag other than kRankingTag counts as the reward sub-tab, so a further button would need
    // a case of its own.
    const bool ranking = sender->getTag() == kRankingTag;
    if (rankingButton != nullptr) rankingButton->setEnabled(!ranking);
    if (rewardButton != nullptr) rewardButton->setEnabled(ranking);
    rankList->setVisible(ranking);
    seasonRewardList->setVisible(!ranking);
    // Called by hand because switching lists is not a scroll. It must follow the setVisible calls,
    // as scrollViewDidScroll skips a hidden list.
    scrollViewDidScroll(ranking ? rankList : seasonRewardList);
}

void BossRaidRankPopup::sendRankList(bool /*previous*/) {
    // Rows from an earlier reply are hidden and lose their key up front. recvRankList turns on
    // just the rows it fills, so a shorter reply leaves no old entries showing: with 5 rows and 3
    // new entries, the last two stay hidden.
    for (BossRaidRankCell* row : rankCells) {
        row->setTag(-1);
        row->setVisible(false);
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<BossRaidRankPopup> self(this);
    PacketManager::EventGames::readRankEventRaid(
        [self](const char* reply) {
            // A popup the HUD no longer lists ignores the reply, yet the loading cover must still
            // come down. In the other branch recvRankList takes it down.
            if (!hudLists(self.get())) {
                hideRaidLoading();
                return;
            }
            self->recvRankList(reply);
        },
        [self] {
            if (hudLists(self.get())) {
                // Null makes recvRankList raise its alert, so this ending and a refused reply look
                // the same to the player.
                self->recvRankList(nullptr);
            } else {
                hideRaidLoading();
            }
        },
        // The transport has told the player already; the list stays as it was.
        [] { hideRaidLoading(); });
}

void BossRaidRankPopup::recvRankList(const char* reply) {
    // Comes before every early return below, so a bad reply or a removed popup can't leave the
    // cover up.
    hideRaidLoading();
    const auto* root = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readEventBossRaidRankingReply>(reply) : nullptr;
    if (root == nullptr || root->result() != 127) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                    Language::Lang("common_1007"), {}, {});
        return;
    }
    if (rankList == nullptr) return;
    // Rank 0 means unranked and shows a text instead of a number. The translated string is itself
    // the format, so each language's version of it has to keep one integer placeholder.
    myRankLabel->setString(root->my_rank() != 0 ? ZubUtils::format(Language::Lang("common_1330").c_str(), root->my_rank())
                                                : Language::Lang("common_2409"));
    myScoreLabel->setString(std::to_string(root->my_score()));
    UserInfo& user = UserInfo::getInstance();
    if (myRankCell != nullptr) {
        // A player may have no guild; the name is then empty and the three emblem parts are 0.
        const InfoGuild* guild = user.getGuildInfo();
        myRankCell->setData(user.getNickname(), guild != nullptr ? guild->getName() : std::string(), root->my_rank(),
                            root->my_score(), guild != nullptr ? guild->getLogo(0) : 0,
                            guild != nullptr ? guild->getLogo(1) : 0, guild != nullptr ? guild->getLogo(2) : 0,
                            user.getPortraitIdx());
        // The caption is tinted after creation because BossRaidRankCell::init gives each row the
        // light colour.
        myRankCell->getCaptionLabel()->setColor(kRaidOwnCaption);
    }
    // Counts rows in use rather than entries read, so a skipped null entry leaves no hole: for A,
    // null, B the rows 0 and 1 show A and B.
    std::size_t shown = 0;
    if (root->entries() != nullptr) {
        for (const proto::proto_eventRaidRankEntry* entry : *root->entries()) {
            if (entry == nullptr) continue;
            // The pool grows when an entry has no row left, and rows are never dropped here. A
            // second reply of equal length therefore creates nothing.
            if (shown >= rankCells.size()) {
                BossRaidRankCell* made = BossRaidRankCell::create();
                // If no further row can be made, the loop ends but the rows filled so far are
                // still laid out below.
                if (made == nullptr) break;
                rankList->addChild(made);
                rankCells.pushBack(made);
            }
            BossRaidRankCell* row = rankCells.at(shown++);
            row->setVisible(true);
            // Keys the row by its user, replacing the -1 that sendRankList or init left.
            row->setTag(entry->user_index());
            row->setData(rank_row_parts::text(entry->nickname()), rank_row_parts::text(entry->guild_name()), entry->rank(),
                         entry->score(), entry->emblem_edge(), entry->emblem_background(), entry->emblem_symbol(),
                         entry->portrait());
        }
    }
    // Done once after the loop, when the number of rows and their visibility are settled.
    raid::layout(*rankList, raid::nodes(rankCells));
}

// One delegate serves both lists, so the view decides which cells are culled. onClickSubTab also
// calls it directly. A hidden list is skipped and catches up when it is switched on.
void BossRaidRankPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    if (view == rankList && rankList->isVisible()) raid::cull(*rankList, raid::nodes(rankCells));
    if (view == seasonRewardList && seasonRewardList->isVisible()) raid::cull(*seasonRewardList, raid::nodes(seasonRewardCells));
}

BossRaidRewardPopup* BossRaidRewardPopup::create() { return initSharedPopup(new (std::nothrow) BossRaidRewardPopup); }

BossRaidRewardPopup::~BossRaidRewardPopup() {
    // Detaches the lists while this object is still whole, since they would otherwise keep a
    // delegate pointer to it.
    for (platform::ScrollView* view : {levelRewardList, dailyRewardList})
        if (view != nullptr) view->setDelegate(nullptr);
}

void BossRaidRewardPopup::initUI() {
    setName(kName);
    const raid::Frame frame = raid::build(*this, [this] { hidePopup(); });
    // The order of the captions sets the meaning of selectedTab: the first is the level rewards,
    // the second the daily rewards, which showTab tests as 1.
    raid::buildTabs(*frame.paper, {"common_2407", "common_2410"}, [this](ZubNode::ZubButtonItem* sender) { onClickTab(sender); },
                    tabButtons);
    // Ends with a showTab call that already reads selectedTab; the member's initial 0 makes the
    // level rewards the first list shown.
    initRewardUI(*frame.paper);
    selectedTab = 0;
    drawTab();
}

void BossRaidRewardPopup::initRewardUI(platform::Scale9Sprite& paper) {
    const platform::Size size = paper.getContentSize();
    platform::Node* content = platform::Node::create();
    content->setName("content");
    content->setContentSize(size);
    paper.addChild(content, 1);
    banner = ui_nodes::sprite("res/ui/event/event_27_reward_banner02.png", kRaidRankScreen);
    banner->setName("banner");
    banner->setTag(0);
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(size.width / 2.0f, size.height - 30.0f);
    content->addChild(banner);
    ZubNode::ZubLabel* caption = ui_nodes::outlinedLabel(Language::Lang("common_2411"), 22.0f, platform::Color3B(255, 142, 123));
    // The caption and the warning icon have no member of their own; showTab finds them on the
    // banner through these tags.
    caption->setTag(kCaptionTag);
    caption->setAnchorPoint(platform::Vec2::ZERO);
    caption->setPosition(40.0f, 10.0f);
    banner->addChild(caption);
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kRaidRankScreen);
    warning->setTag(kWarningTag);
    // The caption stands on y 10 with its bottom edge, so adding half its height centres the icon
    // on it: a caption 30 high puts the icon at 25.
    warning->setPosition(10.0f, 10.0f + caption->getContentSize().height / 2.0f);
    banner->addChild(warning);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kRaidRankScreen);
    divider->setScale(1.1f);
    const float dividerY = banner->getPositionY() - banner->getContentSize().height - 10.0f;
    divider->setPosition(size.width / 2.0f, dividerY);
    content->addChild(divider);

    // Both lists run from the paper's bottom up to the divider. With a paper 900 high and a banner
    // 200 high, dividerY and so the list height are 870 - 200 - 10 = 660.
    const platform::Size listSize(size.width, std::max(0.0f, dividerY));
    levelRewardList = raid::list(*content, listSize, platform::Vec2::ZERO);
    levelRewardList->setName("levelRewardList");
    levelRewardList->setDelegate(this);
    dailyRewardList = raid::list(*content, listSize, platform::Vec2::ZERO);
    dailyRewardList->setName("dailyRewardList");
    dailyRewardList->setDelegate(this);
    RankingTables& rankings = GameManager::getInstance().rankings();
    for (InfoRankReward* record : rankings.GetRankReward(-1, 8)) {
        CellArenaGrade* row = raid::addGradeRow(*levelRewardList, CellArenaGrade::TYPE_RANK_REWARD, levelRewardCells);
        row->rankReward = record;
        row->drawInfo();
    }
    raid::layout(*levelRewardList, raid::nodes(levelRewardCells));
    for (InfoRaidDailyReward* record : rankings.GetRaidDailyReward()) {
        CellArenaGrade* row = raid::addGradeRow(*dailyRewardList, CellArenaGrade::TYPE_RAID_REWARD, dailyRewardCells);
        // Daily rows carry their record in raidDailyReward, not rankReward, in line with the
        // TYPE_RAID_REWARD they are created with.
        row->raidDailyReward = record;
        row->drawInfo();
    }
    raid::layout(*dailyRewardList, raid::nodes(dailyRewardCells));
    // Must stay last: showTab uses the banner and both lists without null checks.
    showTab();
}

void BossRaidRewardPopup::showTab() {
    const bool daily = selectedTab == 1;
    dailyRewardList->setVisible(daily);
    levelRewardList->setVisible(!daily);
    // The caption and warning icon belong to the daily rewards and disappear with them.
    for (int tag : {kCaptionTag, kWarningTag})
        if (platform::Node* part = banner->getChildByTag(tag)) part->setVisible(daily);
    // The visibility has changed without a scroll, so the newly shown list is culled here, after
    // setVisible.
    scrollViewDidScroll(daily ? dailyRewardList : levelRewardList);
}

void BossRaidRewardPopup::onClickTab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender == nullptr || sender->getTag() == selectedTab) return;
    // Stored before the two calls below, because both take the new tab from this member.
    selectedTab = sender->getTag();
    drawTab();
    showTab();
}

void BossRaidRewardPopup::drawTab() { raid::drawTabs(tabButtons, selectedTab); }

void BossRaidRewardPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    // The visibility test keeps a hidden list from being culled; showTab triggers it for a list
    // once it is shown.
    if (view == dailyRewardList && dailyRewardList->isVisible()) raid::cull(*dailyRewardList, raid::nodes(dailyRewardCells));
    if (view == levelRewardList && levelRewardList->isVisible()) raid::cull(*levelRewardList, raid::nodes(levelRewardCells));
}
