#pragma once
#include <string>
#include <vector>

#include "features/dungeons/rank_row_parts.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/zub_button_item.h"

class CellArenaGrade;
class TextButton;
namespace platform {
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode

// One row of the event raid's ranking: rank or medal, portrait, name, guild and the raid score
// under its caption on the score plate. Its tag is the row's key, -1 while unused.
class BossRaidRankCell : public platform::Scale9Sprite {
public:
    static BossRaidRankCell* create();
    bool init() override;
    // Rank 0 reads "-".
    void setData(const std::string& name, const std::string& guildName, int rank, int score, int emblemEdge,
                 int emblemBackground, int emblemSymbol, int portrait);

    ZubNode::ZubLabel* getRankLabel() const { return row.rank; }
    ZubNode::ZubLabel* getNameLabel() const { return row.name; }
    ZubNode::ZubLabel* getGuildLabel() const { return row.guild; }
    platform::Sprite* getMedalSprite() const { return row.medal; }
    platform::Sprite* getEmblem(int layer) const { return row.emblems[static_cast<std::size_t>(layer)]; }
    ZubNode::ZubLabel* getCaptionLabel() const { return captionLabel; }
    ZubNode::ZubLabel* getScoreLabel() const { return scoreLabel; }
    const char* getTypeName() const override { return "BossRaidRankCell"; }

protected:
    BossRaidRankCell() = default;

private:
    rank_row_parts::Parts row;
    ZubNode::ZubLabel* captionLabel = nullptr;
    ZubNode::ZubLabel* scoreLabel = nullptr;
};

// The event raid's season ranking: the season read first, then the ranking of the raid with the
// player's own standing, and the switch between the ranking and the season's rank rewards.
class BossRaidRankPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "BossRaidRankPopup";
    static constexpr int kRankingTag = 254;
    static constexpr int kRewardTag = 255;

    static BossRaidRankPopup* create();
    ~BossRaidRankPopup() override;

    void initUI() override;
    // Reads the season, then shows.
    void showPopup() override;
    void hidePopup() override { PopupBase::hidePopup(); }
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    // The flag has no effect.
    void sendRankList(bool previous);
    // The ranking reply; null or a result other than 127 alerts and changes nothing.
    void recvRankList(const char* reply);
    void onClickTab(ZubNode::ZubButtonItem* sender);
    void drawTab();
    // The two sub-tabs under the banner: the ranking (254) and the season's rank rewards (255).
    void onClickSubTab(ZubNode::ZubButtonItem* sender);

    int getSeasonNumber() const { return seasonNumber; }
    int getSelectedTab() const { return selectedTab; }
    TextButton* getRankingButton() const { return rankingButton; }
    TextButton* getRewardButton() const { return rewardButton; }
    platform::ScrollView* getRankList() const { return rankList; }
    platform::ScrollView* getSeasonRewardList() const { return seasonRewardList; }
    ZubNode::ZubLabel* getMyRankLabel() const { return myRankLabel; }
    ZubNode::ZubLabel* getMyScoreLabel() const { return myScoreLabel; }
    BossRaidRankCell* getMyRankCell() const { return myRankCell; }
    const platform::RefVector<BossRaidRankCell>& getRankCells() const { return rankCells; }
    const platform::RefVector<CellArenaGrade>& getSeasonRewardCells() const { return seasonRewardCells; }
    const char* getTypeName() const override { return kName; }

protected:
    BossRaidRankPopup() = default;

private:
    void initRankUI(platform::Scale9Sprite& paper);

    int seasonNumber = 0;
    int tabCount = 1;
    int selectedTab = 0;
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    TextButton* rankingButton = nullptr;
    TextButton* rewardButton = nullptr;
    platform::ScrollView* rankList = nullptr;
    platform::ScrollView* seasonRewardList = nullptr;
    ZubNode::ZubLabel* myRankLabel = nullptr;
    ZubNode::ZubLabel* myScoreLabel = nullptr;
    BossRaidRankCell* myRankCell = nullptr;
    platform::RefVector<BossRaidRankCell> rankCells;
    platform::RefVector<CellArenaGrade> seasonRewardCells;
};

// The event raid's reward overview: each boss level's rewards (tab 0) and the raid's daily quest
// rewards (tab 1), both from the tables.
class BossRaidRewardPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "BossRaidRewardPopup";
    static constexpr int kCaptionTag = 100;
    static constexpr int kWarningTag = 200;

    static BossRaidRewardPopup* create();
    ~BossRaidRewardPopup() override;
    void initUI() override;
    void hidePopup() override { PopupBase::hidePopup(); }
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}
    void onClickTab(ZubNode::ZubButtonItem* sender);
    void drawTab();

    int getSelectedTab() const { return selectedTab; }
    platform::Node* getBanner() const { return banner; }
    platform::ScrollView* getLevelRewardList() const { return levelRewardList; }
    platform::ScrollView* getDailyRewardList() const { return dailyRewardList; }
    const platform::RefVector<CellArenaGrade>& getLevelRewardCells() const { return levelRewardCells; }
    const platform::RefVector<CellArenaGrade>& getDailyRewardCells() const { return dailyRewardCells; }
    const char* getTypeName() const override { return kName; }

protected:
    BossRaidRewardPopup() = default;

private:
    void initRewardUI(platform::Scale9Sprite& paper);
    void showTab();

    int tabCount = 2;
    int selectedTab = 0;
    platform::RefVector<ZubNode::ZubButtonItem> tabButtons;
    platform::Sprite* banner = nullptr;
    platform::ScrollView* levelRewardList = nullptr;
    platform::ScrollView* dailyRewardList = nullptr;
    platform::RefVector<CellArenaGrade> levelRewardCells;
    platform::RefVector<CellArenaGrade> dailyRewardCells;
};
