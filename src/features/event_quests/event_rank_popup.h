#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/dungeons/rank_row_list.h"
#include "features/dungeons/rank_row_cell.h"
#include "features/dungeons/rank_row_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"

class CellArenaGrade;
namespace platform {
class Node;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One row of an event's ranking: the shared ranking parts with a percentile in place of the rank,
// the record button that opens the player's event team, and the score box with the level over it.
class EventRankCell : public RankRowCell {
public:
    void initUI() override;

    // Rank 0: not ranked. Percentile 0: none, so ranks 1 to 3 show their medal.
    void setData(const std::string& name, const std::string& guildName, int level, int rank, std::uint64_t score,
                 int emblem0, int emblem1, int emblem2, int portrait, float percentile);
    // Reads the row player's team of the event and shows it in the deck view.
    void onClick_Record();
    // The popup the row belongs to; a team reply opens nothing once the HUD no longer lists it.
    void setOwner(const PopupBase* popup) { owner = popup; }

    ZubNode::ZubSpriteButton* getRecordButton() const { return record.button; }
    ZubNode::ZubLabel* getScoreLabel() const { return record.score; }
    ZubNode::ZubLabel* getLevelLabel() const { return record.level; }
    platform::Sprite* getDamageIcon() const { return record.damage; }

protected:
    EventRankCell() = default;

    // What the two events' rows show differently.
    virtual std::string levelText(int level, bool ranked) const = 0;
    virtual std::string scoreText(std::uint64_t score) const = 0;
    // The deck kind the record button asks for.
    virtual int deckKind() const = 0;
    // 0: no width limit.
    virtual float nameWidth() const = 0;
    virtual float scoreWidth() const = 0;
    // The score box: a 200 x 68 9-slice, or the plain picture at its own size.
    virtual bool stretchedScoreBox() const = 0;

private:
    const PopupBase* owner = nullptr;
    rank_row_parts::RecordParts record;
};

// A player's standing in an event's ranking, as either event's reply carries it.
struct EventRankStanding {
    int rank = 0;
    int level = 0;
    std::uint64_t score = 0;
    float percentile = 0.0f;
    std::string guildName;
    int emblem0 = 0;
    int emblem1 = 0;
    int emblem2 = 0;
};

struct EventRankEntry {
    int userIndex = 0;
    std::string nickname;
    int rank = 0;
    int level = 0;
    std::uint64_t score = 0;
    int portrait = 0;
    std::string guildName;
    int emblem0 = 0;
    int emblem1 = 0;
    int emblem2 = 0;
};

// An event's ranking popup: the rank tab with the TOP 50 as the server sends it and the player's
// own row under it, and the reward tab with one row per percentile range of the event's table.
// Rows are made on demand, kept for the popup's life and reused by position.
class EventRankPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr float kRankRowPitch = 134.0f;
    static constexpr float kRewardRowPitch = 120.0f;

    ~EventRankPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    void onClickTab(ZubNode::ZubButtonItem* sender);
    void initRankUI();
    void initRewardUI();
    void drawTab();
    // Hides every row and asks for the ranking again.
    void sendRankList();

    int getSelectedTab() const { return selectedTab; }
    ZubNode::ZubSpriteButton* getTabButton(int i) const { return tabButtons.at(static_cast<std::size_t>(i)); }
    platform::Node* getRankPage() const { return rankPage; }
    platform::Node* getRewardPage() const { return rewardPage; }
    platform::ScrollView* getRankScroll() const { return rankScroll; }
    platform::ScrollView* getRewardScroll() const { return rewardScroll; }
    const std::vector<EventRankCell*>& getRows() const { return rows.all(); }
    const std::vector<CellArenaGrade*>& getRewardRows() const { return rewardRows; }
    EventRankCell* getMyRow() const { return myRow; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }

protected:
    EventRankPopup() = default;

    // Applies a ranking reply: the own row, then the list.
    void drawRanking(const EventRankStanding& own, const std::vector<EventRankEntry>& entries);

    virtual EventRankCell* makeRow() const = 0;
    // Sends the member's request; the reply comes back through drawRanking.
    virtual void requestRanking() = 0;
    // Adds the reward table's rows, as the member's CellArenaGrade kind reads them, first to last.
    virtual void fillRewardRecords(std::vector<CellArenaGrade*>& made, const platform::Size& page) = 0;
    // The colour of a list row's level label; the ancient boss leaves the label's own.
    virtual void colourListLevel(EventRankCell&, int /*level*/) const {}

private:
    int selectedTab = 0;
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    RankRowList<EventRankCell> rows;
    // Each retained.
    std::vector<CellArenaGrade*> rewardRows;
    platform::ScrollView* rankScroll = nullptr;
    platform::ScrollView* rewardScroll = nullptr;
    platform::Node* rankPage = nullptr;
    platform::Node* rewardPage = nullptr;
    std::array<ZubNode::ZubSpriteButton*, 2> tabButtons{};
    EventRankCell* myRow = nullptr;
};

class AncientBossRankCell : public EventRankCell {
public:
    static AncientBossRankCell* create();
    const char* getTypeName() const override { return "AncientBossRankCell"; }

protected:
    std::string levelText(int level, bool ranked) const override;
    std::string scoreText(std::uint64_t score) const override;
    int deckKind() const override { return 25; }
    float nameWidth() const override { return 150.0f; }
    float scoreWidth() const override { return 180.0f; }
    bool stretchedScoreBox() const override { return true; }
};

class BuffSelectRankCell : public EventRankCell {
public:
    static BuffSelectRankCell* create();
    const char* getTypeName() const override { return "BuffSelectRankCell"; }

protected:
    std::string levelText(int level, bool ranked) const override;
    // The clear time, in milliseconds.
    std::string scoreText(std::uint64_t score) const override;
    int deckKind() const override { return 23; }
    float nameWidth() const override { return 0.0f; }
    float scoreWidth() const override { return 0.0f; }
    bool stretchedScoreBox() const override { return false; }
};

// The ancient boss event's ranking (event 53), ranked by the boss level reached and the HP left.
class AncientBossRankPopup : public EventRankPopup {
public:
    static constexpr const char* kName = "AncientBossRankPopup";
    static AncientBossRankPopup* create();
    // Applies the raw ranking reply; null draws nothing.
    void recvRankList(const char* body);
    const char* getTypeName() const override { return kName; }

protected:
    AncientBossRankPopup() = default;
    EventRankCell* makeRow() const override { return AncientBossRankCell::create(); }
    void requestRanking() override;
    void fillRewardRecords(std::vector<CellArenaGrade*>& made, const platform::Size& page) override;
};

// The buff-select event's ranking (event 49), ranked by the wave reached and the clear time.
class BuffSelectRankPopup : public EventRankPopup {
public:
    static constexpr const char* kName = "BuffSelectRankPopup";
    static BuffSelectRankPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    BuffSelectRankPopup() = default;
    EventRankCell* makeRow() const override { return BuffSelectRankCell::create(); }
    void requestRanking() override;
    void fillRewardRecords(std::vector<CellArenaGrade*>& made, const platform::Size& page) override;
    void colourListLevel(EventRankCell& row, int level) const override;
};
