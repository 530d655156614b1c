#include "features/event_quests/boss_raid_rank_popup.h"

#include <flatbuffers/flatbuffers.h>

#include "data/guild/info_guild.h"
#include "event_games_generated.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/ref_ptr.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "timers_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace parts = dungeon_lab_parts;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRaidRankScreen = "event raid ranking";
constexpr float kRaidRowPitch = 134.0f;
constexpr float kRaidRowHalf = kRaidRowPitch / 2.0f;
const platform::Color3B kRaidOwnCaption(246, 206, 44);

void hideRaidLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

// A raid popup's frame: the panel and its close button.
platform::Scale9Sprite* raidPanel(PopupBase& popup, const std::function<void()>& close) {
    platform::Scale9Sprite* panel = parts::background(popup, "res/ui/common/popup/common_popup_bg_2.png",
                                                      platform::Size(704.0f, 1186.0f), kRaidRankScreen);
    ZubNode::ZubSpriteButton* closeButton = parts::closeButton(close);
    closeButton->setName("close");
    closeButton->setPosition(panel->getContentSize().width - 40.0f, panel->getContentSize().height - 40.0f);
    panel->addChild(closeButton);
    return panel;
}

}  // namespace

BossRaidRankCell* BossRaidRankCell::create() {
    auto* cell = new BossRaidRankCell;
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
    setTag(-1);
    rank_row_parts::build(*this, row, kRaidRankScreen);
    const platform::Size size = getContentSize();
    captionLabel = parts::label(Language::Lang("common_2378"), 20.0f, parts::kLight, true, true);
    captionLabel->setPosition(size.width - 110.0f, size.height * 0.7f);
    addChild(captionLabel);
    scoreLabel = parts::label("0", 24.0f, parts::kLight, true, true);
    scoreLabel->setPosition(size.width - 110.0f, size.height * 0.35f);
    addChild(scoreLabel);
    return true;
}

void BossRaidRankCell::setData(const std::string& name, const std::string& guildName, int rank, int score, int emblem0,
                               int emblem1, int emblem2, int portrait) {
    rank_row_parts::fill(*this, row, name, guildName, rank, emblem0, emblem1, emblem2, portrait);
    scoreLabel->setString(std::to_string(score));
}

BossRaidRankPopup* BossRaidRankPopup::create() { return initSharedPopup(new BossRaidRankPopup); }

BossRaidRankPopup::~BossRaidRankPopup() {
    if (rankingScroll != nullptr) rankingScroll->setDelegate(nullptr);
    for (BossRaidRankCell* row : rows) row->release();
}

void BossRaidRankPopup::removePopup() {
    if (rankingScroll != nullptr) rankingScroll->setDelegate(nullptr);
    rankingScroll = nullptr;
    PopupBase::removePopup();
}

void BossRaidRankPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<BossRaidRankPopup> self(this);
    PacketManager::Timers::readUserSeason(
        [self](const char* reply) {
            hideRaidLoading();
            if (!parts::listed(self.get())) return;
            self->seasonNumber = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readUserSeasonReply>(reply)->season() : 0;
            self->PopupBase::showPopup();
        },
        [] { hideRaidLoading(); });
}

void BossRaidRankPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* panel = raidPanel(*this, [this] { hidePopup(); });
    const platform::Size size = panel->getContentSize();
    rankingButton = TextButton::create(TextButton::TYPE_TAB, platform::Size(200.0f, 70.0f),
                                       [this](ZubNode::ZubButtonItem*) { onClickRanking(); });
    rewardButton = TextButton::create(TextButton::TYPE_TAB, platform::Size(200.0f, 70.0f),
                                      [this](ZubNode::ZubButtonItem*) { onClickReward(); });
    const struct {
        TextButton* button;
        int tag;
        const char* key;
        float x;
    } switches[] = {{rankingButton, kRankingTag, "common_2408", 0.3f}, {rewardButton, kRewardTag, "common_2383", 0.7f}};
    for (const auto& s : switches) {
        if (s.button == nullptr) continue;
        s.button->setTag(s.tag);
        s.button->setText(Language::Lang(s.key), 0.0f);
        s.button->setPosition(size.width * s.x, size.height - 110.0f);
        panel->addChild(s.button);
    }
    rankLabel = parts::label("", 26.0f, parts::kLight, true, true);
    rankLabel->setPosition(size.width * 0.3f, size.height - 180.0f);
    panel->addChild(rankLabel);
    scoreLabel = parts::label("0", 26.0f, parts::kLight, true, true);
    scoreLabel->setPosition(size.width * 0.7f, size.height - 180.0f);
    panel->addChild(scoreLabel);
    const platform::Size list(size.width - 40.0f, size.height - 420.0f);
    rankingScroll = platform::ScrollView::create(list);
    rankingScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rankingScroll->setBounceable(false);
    rankingScroll->setPosition(20.0f, 200.0f);
    rankingScroll->setDelegate(this);
    panel->addChild(rankingScroll);
    rewardScroll = platform::ScrollView::create(list);
    rewardScroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    rewardScroll->setBounceable(false);
    rewardScroll->setPosition(20.0f, 200.0f);
    panel->addChild(rewardScroll);
    myRow = BossRaidRankCell::create();
    if (myRow != nullptr) {
        myRow->setName("myRank");
        myRow->setPosition(size.width / 2.0f, 110.0f);
        panel->addChild(myRow);
    }
    onClickRanking();
    sendRankList(false);
}

void BossRaidRankPopup::onClickRanking() {
    if (rankingButton != nullptr) rankingButton->setEnabled(false);
    if (rewardButton != nullptr) rewardButton->setEnabled(true);
    rankingScroll->setVisible(true);
    rewardScroll->setVisible(false);
    scrollViewDidScroll(rankingScroll);
}

void BossRaidRankPopup::onClickReward() {
    if (rankingButton != nullptr) rankingButton->setEnabled(true);
    if (rewardButton != nullptr) rewardButton->setEnabled(false);
    rankingScroll->setVisible(false);
    rewardScroll->setVisible(true);
    scrollViewDidScroll(rewardScroll);
}

void BossRaidRankPopup::sendRankList(bool /*previous*/) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    for (BossRaidRankCell* row : rows) {
        row->setTag(-1);
        row->setVisible(false);
    }
    const platform::RefPtr<BossRaidRankPopup> self(this);
    PacketManager::EventGames::readRankEventRaid(
        [self](const char* reply) {
            if (!parts::listed(self.get())) {
                hideRaidLoading();
                return;
            }
            self->recvRankList(reply);
        },
        [self] { self->recvRankList(nullptr); });
}

void BossRaidRankPopup::recvRankList(const char* reply) {
    hideRaidLoading();
    const auto* root = reply != nullptr ? flatbuffers::GetRoot<proto::proto_readEventBossRaidRankingReply>(reply) : nullptr;
    if (root == nullptr || root->result() != 127) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                    Language::Lang("common_1007"), {}, {});
        return;
    }
    if (rankingScroll == nullptr) return;
    rankLabel->setString(root->my_rank() != 0 ? ZubUtils::format(Language::Lang("common_1330").c_str(), root->my_rank())
                                              : Language::Lang("common_2409"));
    scoreLabel->setString(std::to_string(root->my_score()));
    UserInfo& user = UserInfo::getInstance();
    if (myRow != nullptr) {
        const InfoGuild* guild = user.getGuildInfo();
        myRow->setTag(user.getUserIdx());
        myRow->setData(user.getNickname(), guild != nullptr ? guild->getName() : std::string(), root->my_rank(),
                       root->my_score(), guild != nullptr ? guild->getLogo(0) : 0, guild != nullptr ? guild->getLogo(1) : 0,
                       guild != nullptr ? guild->getLogo(2) : 0, user.getPortraitIdx());
        myRow->getCaptionLabel()->setColor(kRaidOwnCaption);
    }
    std::size_t shown = 0;
    if (root->entries() != nullptr) {
        for (const proto::proto_eventRaidRankEntry* entry : *root->entries()) {
            if (entry == nullptr) continue;
            if (shown >= rows.size()) {
                BossRaidRankCell* made = BossRaidRankCell::create();
                if (made == nullptr) break;
                made->retain();
                rankingScroll->addChild(made);
                rows.push_back(made);
            }
            BossRaidRankCell* row = rows[shown++];
            row->setVisible(true);
            row->setTag(entry->user_index());
            row->setData(rank_row_parts::text(entry->nickname()), rank_row_parts::text(entry->guild_name()), entry->rank(),
                         entry->score(), entry->emblem_edge(), entry->emblem_background(), entry->emblem_symbol(),
                         entry->portrait());
        }
    }
    const float height = static_cast<float>(shown) * kRaidRowPitch;
    rankingScroll->setContainerSize(platform::Size(rankingScroll->getContainerSize().width, height));
    rankingScroll->setContentOffset(rankingScroll->getMinContainerOffset(), false);
    const float width = rankingScroll->getContainerSize().width;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->setPosition(width / 2.0f, height - kRaidRowHalf - kRaidRowPitch * static_cast<float>(i));
    scrollViewDidScroll(rankingScroll);
}

void BossRaidRankPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr || view != rankingScroll) return;
    rank_row_parts::cull(*rankingScroll, rows, kRaidRowHalf);
}

BossRaidRewardPopup* BossRaidRewardPopup::create() { return initSharedPopup(new BossRaidRewardPopup); }

void BossRaidRewardPopup::initUI() {
    setName(kName);
    raidPanel(*this, [this] { hidePopup(); });
}
