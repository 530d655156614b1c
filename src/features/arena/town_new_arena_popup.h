#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "arena_generated.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellArenaGrade;
class CellRankList;
class GameButton;
class TownNewArenaEnemyCell;

// The hub of the new arena (arena kind 3): the player's standing, four tabs (the five opponents
// offered, the season ranking, the grade rewards and the season grade rewards), the season's time
// left, and the season ranking, friend match and match buttons. Its openers make one for each
// opening and add it to the HUD's list, which removes it on hide; replies find it there by name.
class TownNewArenaPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownNewArenaPopup";
    enum Tab : int { TAB_ENEMY = 0, TAB_RANKING = 1, TAB_GRADE = 2, TAB_SEASON_GRADE = 3 };
    static constexpr int kTabs = 4;
    static constexpr int kEnemyRows = 5;
    static constexpr int kRankRowPitch = 134;
    static constexpr int kRankRowHalf = 67;
    static constexpr int kGradeRowPitch = 120;

    static TownNewArenaPopup* create();
    // The instance on the HUD's popup list, or null.
    static TownNewArenaPopup* shared();
    ~TownNewArenaPopup() override;

    void initUI() override;
    // Shown with its content hidden until the standing arrives.
    void showPopup() override;
    void hidePopup() override;
    void scrollViewDidScroll(platform::ScrollView* /*view*/) override {}
    void scrollViewDidZoom(platform::ScrollView* /*view*/) override {}

    // Reads the player's standing and opponents again behind the loading popup.
    void reloadEnemyData();
    // The verified standing reply.
    void recvArenaData(const char* reply);

    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void drawTab();
    void drawView();
    void recvRankingData(const char* reply);
    void drawRankingView();
    void drawGradeView();
    void drawSeasonGradeView();
    // Once a second: the season's seconds count down to 0, where the countdown stops.
    void countingRestTime();
    void drawRestTime();
    void onClick_SeasonRank(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    // --- The opponents tab (town_new_arena_popup_enemies.cpp) ---
    void drawEnemyView();
    // A row's tick: the opponent joins the end of the player's matching list once, or leaves it.
    void setMatchingUserData(bool selected, const std::string& userName, std::uint32_t idx, std::uint32_t userIdx);
    void onClick_AllSelect(ZubNode::ZubButtonItem* sender);
    void onClick_FreeRefresh(ZubNode::ZubButtonItem* sender);
    void onClick_RubyRefresh(ZubNode::ZubButtonItem* sender);
    void refreshMatchingUsers();
    void recvRefreshMatchingUsers(const char* reply);
    void onClick_FriendMatching(ZubNode::ZubButtonItem* sender);
    void onClick_Matching(ZubNode::ZubButtonItem* sender);
    // The gem price of the paid refresh at a refresh count.
    static int refreshPrice(int refreshCount);

    int getCurrentTab() const { return currentTab; }
    int getRestSeconds() const { return restSeconds; }
    int getRefreshCount() const { return refreshCount; }
    bool isPaidRefresh() const { return paidRefresh; }
    bool isCounting() const { return countdown != nullptr; }
    bool isRankingLoaded() const { return rankingLoaded; }
    const std::vector<CellRankList*>& getRankCells() const { return rankCells; }
    const std::vector<CellArenaGrade*>& getGradeCells() const { return gradeCells; }
    const std::vector<CellArenaGrade*>& getSeasonGradeCells() const { return seasonGradeCells; }

    const char* getTypeName() const override { return kName; }

    // Widgets, as the tests and the scenarios reach them.
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* gradeIcon = nullptr;
    ZubNode::ZubLabel* nicknameLabel = nullptr;
    // Grade name, points, rank, record.
    std::array<ZubNode::ZubLabel*, 4> valueLabels{};
    platform::Sprite* pointIcon = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<ZubNode::ZubLabel*, kTabs> tabLabels{};
    std::array<platform::Node*, kTabs> views{};
    platform::ScrollView* rankScroll = nullptr;
    platform::ScrollView* gradeScroll = nullptr;
    platform::ScrollView* seasonGradeScroll = nullptr;
    ZubNode::ZubLabel* restTimeLabel = nullptr;
    ZubNode::ZubSpriteButton* allSelectBox = nullptr;
    platform::Sprite* allSelectCheck = nullptr;
    GameButton* freeRefreshButton = nullptr;
    GameButton* rubyRefreshButton = nullptr;
    std::array<TownNewArenaEnemyCell*, kEnemyRows> enemyCells{};
    ZubNode::ZubSpriteButton* seasonRankButton = nullptr;
    ZubNode::ZubSpriteButton* friendMatchButton = nullptr;
    ZubNode::ZubSpriteButton* matchButton = nullptr;

    enum Value : std::size_t { kGradeValue = 0, kPointValue = 1, kRankValue = 2, kRecordValue = 3 };

protected:
    TownNewArenaPopup() = default;

private:
    void initMyView(platform::Node* back);
    void initTabBtn(platform::Node* back);
    void initView(platform::Node* back);
    void initEnemyView(platform::Node* view);
    void initBottomBtns(platform::Node* back);
    // The content and buttons wait hidden for the standing.
    void showContent(bool shown);
    void drawGradeRows(std::vector<CellArenaGrade*>& rows, platform::ScrollView* view, int type);
    // Rows 0 to min(n, 5) - 1 from the opponent vector of a verified reply; the rest hidden.
    using Opponents = flatbuffers::Vector<
        flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_newArenaOpponent>>;
    void fillEnemyRows(const Opponents* opponents);
    // Redraws every row's tick from the matching list, the match button and the all-select mark.
    void drawSelection();
    // A button press: the sound, then the handler.
    static void playButtonSound();

    int currentTab = TAB_ENEMY;
    int restSeconds = 0;
    int refreshCount = 0;
    bool paidRefresh = false;
    bool rankingLoaded = false;
    platform::Action* countdown = nullptr;
    std::array<platform::Sprite*, kTabs> tabAlarms{};
    std::vector<CellRankList*> rankCells;
    std::vector<CellArenaGrade*> gradeCells;
    std::vector<CellArenaGrade*> seasonGradeCells;
};
