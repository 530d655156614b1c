#pragma once
#include <string>
#include <vector>

#include "features/dungeons/rank_row_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"

class TextButton;
namespace platform {
class ScrollView;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// One row of the event raid's ranking: rank or medal, portrait, name, guild and the raid score
// under its caption. Its tag is the row player's user index, -1 while unused.
class BossRaidRankCell : public platform::Scale9Sprite {
public:
    static BossRaidRankCell* create();
    bool init() override;
    // Rank 0 reads "-".
    void setData(const std::string& name, const std::string& guildName, int rank, int score, int emblem0, int emblem1,
                 int emblem2, int portrait);

    ZubNode::ZubLabel* getRankLabel() const { return row.rank; }
    ZubNode::ZubLabel* getNameLabel() const { return row.name; }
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

// The event raid's ranking: the season read first, then the list of the raid's players with the
// player's own standing, and the switch between the ranking and the rewards list.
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

    void sendRankList(bool previous);
    // The ranking reply; null or a result other than 127 alerts and changes nothing.
    void recvRankList(const char* reply);
    void onClickRanking();
    void onClickReward();

    int getSeasonNumber() const { return seasonNumber; }
    TextButton* getRankingButton() const { return rankingButton; }
    TextButton* getRewardButton() const { return rewardButton; }
    platform::ScrollView* getRankingScroll() const { return rankingScroll; }
    platform::ScrollView* getRewardScroll() const { return rewardScroll; }
    ZubNode::ZubLabel* getRankLabel() const { return rankLabel; }
    ZubNode::ZubLabel* getScoreLabel() const { return scoreLabel; }
    BossRaidRankCell* getMyRow() const { return myRow; }
    const std::vector<BossRaidRankCell*>& getRows() const { return rows; }
    const char* getTypeName() const override { return kName; }

protected:
    BossRaidRankPopup() = default;

private:
    int seasonNumber = 0;
    TextButton* rankingButton = nullptr;
    TextButton* rewardButton = nullptr;
    platform::ScrollView* rankingScroll = nullptr;
    platform::ScrollView* rewardScroll = nullptr;
    ZubNode::ZubLabel* rankLabel = nullptr;
    ZubNode::ZubLabel* scoreLabel = nullptr;
    BossRaidRankCell* myRow = nullptr;
    // Each retained.
    std::vector<BossRaidRankCell*> rows;
};

// The event raid's reward list, closed by its close button.
class BossRaidRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "BossRaidRewardPopup";
    static BossRaidRewardPopup* create();
    void initUI() override;
    void hidePopup() override { PopupBase::hidePopup(); }
    const char* getTypeName() const override { return kName; }

protected:
    BossRaidRewardPopup() = default;
};
