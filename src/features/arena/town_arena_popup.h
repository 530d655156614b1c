#pragma once
#include <array>
#include <string>
#include <vector>

#include "net/messages/packet_manager_arena.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellArenaGrade;
class CellRankList;
class CountBox;
class InfoNpc;

// The town hub of the rank arena (five against five) and the grand arena (ten against ten): the
// arena NPC with its speech, the season time, the player's standing, the ranking, grade and
// season tabs, and the battle buttons that lead through the deck screen and the matching wait
// into the arena scene. Which arena it shows is the player's last choice in the arena chooser.
// The HUD builds one for the run; every opening goes through showPopup(town, npc).
class TownArenaPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownArenaPopup";
    enum Tab : int { TAB_RANKING = 0, TAB_GRADE = 1, TAB_SEASON = 2 };
    // The battle buttons' tags.
    enum BattleTag : int { TAG_TRAINING = 1, TAG_MATCHING = 2, TAG_AUTO = 3 };
    static constexpr int kRankRowPitch = 134;
    static constexpr int kGradeRowPitch = 120;

    static TownArenaPopup* create();
    // The HUD's one instance, or null.
    static TownArenaPopup* shared();
    ~TownArenaPopup() override;

    bool init() override;
    void initUI() override;
    using PopupBase::showPopup;
    // Reads the chosen arena's standing, then shows the hub (the new arena hands over to its own).
    void showPopup(int townIndex, int npcIndex);
    void hidePopup() override;
    void removePopup() override;
    void update(float dt) override;

    void drawTime();
    void drawMacthingBtn();
    void setSpeechAction();
    void drawInfo();
    // Whether the chosen arena takes fights: its content lock reached and it is not closed.
    static bool isArenaOpen(int arenaType);

    // --- Standing and grade pages (town_arena_popup_standing.cpp) ---
    void initRankUI();
    void initGradeUI();
    void initSeasonUI();
    void drawUserInfo();
    void drawGrade();
    void drawSeason();

    // --- Ranking tab (town_arena_popup_ranking.cpp) ---
    void sendArenaRankingList();
    void sendArenaGrandRankingList();
    void recvArenaRankingList(const PacketManager::Arena::RankingAround& reply);
    void recvArenaGrandRankingList(const PacketManager::Arena::RankingAround& reply);
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* /*view*/) override {}

    // --- Matching (town_arena_popup_matching.cpp) ---
    void onClick_Matching(ZubNode::ZubButtonItem* sender);
    // The deck screens' start: one matching wait, then the request.
    void showMatchingPopup(const std::string& nickname);
    void sendMatchingUserInfo(const std::string& nickname);
    void recvMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply, const std::string& nickname);
    void recvGrandMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply, const std::string& nickname);

    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void onClick_SeasonRank(ZubNode::ZubButtonItem* sender);
    void onClick_Goods(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    int getTownIndex() const { return townIndex; }
    int getNpcIndex() const { return npcIndex; }
    int getShownArenaKind() const { return shownArenaKind; }
    int getCurrentTab() const { return currentTab; }
    const std::vector<CellRankList*>& getRankCells() const { return rankCells; }
    const std::vector<CellArenaGrade*>& getGradeCells() const { return gradeCells; }
    const std::vector<CellArenaGrade*>& getSeasonCells() const { return seasonCells; }

    const char* getTypeName() const override { return kName; }

    // Widgets, as the tests and the scenarios reach them.
    platform::Sprite* npcSprite = nullptr;
    platform::Sprite* speechBubble = nullptr;
    ZubNode::ZubLabel* npcNameLabel = nullptr;
    ZubNode::ZubLabel* speechLabel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Scale9Sprite* seasonPlate = nullptr;
    ZubNode::ZubLabel* seasonLabel = nullptr;
    CountBox* ticketBox = nullptr;
    platform::Node* contentNode = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    std::array<ZubNode::ZubSpriteButton*, 3> tabButtons{};
    std::array<ZubNode::ZubLabel*, 3> tabLabels{};
    std::array<platform::Sprite*, 3> tabAlarms{};
    std::array<platform::Node*, 3> tabPages{};
    platform::Sprite* tabMarker = nullptr;
    ZubNode::ZubSpriteButton* seasonRankButton = nullptr;
    ZubNode::ZubSpriteButton* trainingButton = nullptr;
    ZubNode::ZubSpriteButton* matchingButton = nullptr;
    ZubNode::ZubSpriteButton* autoButton = nullptr;
    platform::Sprite* matchingTicketIcon = nullptr;
    ZubNode::ZubLabel* matchingCaption = nullptr;
    ZubNode::ZubLabel* matchingCount = nullptr;
    platform::Sprite* gradeIcon = nullptr;
    ZubNode::ZubLabel* nicknameLabel = nullptr;
    std::array<ZubNode::ZubLabel*, 4> captionLabels{};
    // Grade, rank, points, record.
    std::array<ZubNode::ZubLabel*, 4> valueLabels{};
    platform::Sprite* pointIcon = nullptr;
    ZubNode::ZubLabel* closedLabel = nullptr;
    platform::ScrollView* rankScroll = nullptr;
    platform::ScrollView* gradeScroll = nullptr;
    platform::ScrollView* seasonScroll = nullptr;

protected:
    TownArenaPopup() = default;

private:
    void recvArenaInfo(int arenaType);
    void recvRanking(const PacketManager::Arena::RankingAround& reply, int listKind);
    void rebuildGradeRows(std::vector<CellArenaGrade*>& rows, platform::ScrollView* view, int type);
    void openDeck(int matchingType);
    void startBattle(PacketManager::Arena::NewArenaOpponent& reply, const std::string& nickname, int arenaType);

    int townIndex = 0;
    int npcIndex = 0;
    float speechTimer = 0.0f;
    float refreshTimer = 0.0f;
    InfoNpc* npc = nullptr;
    int shownArenaKind = -1;
    int currentTab = TAB_RANKING;
    std::vector<CellRankList*> rankCells;
    std::vector<CellArenaGrade*> gradeCells;
    std::vector<CellArenaGrade*> seasonCells;
};
