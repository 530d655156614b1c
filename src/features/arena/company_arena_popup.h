#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellArenaGrade;
class CompanyArenaRankCell;

// The guild arena's hub in town: the player's guild standing (emblem, name, grade, rank, points,
// the record line, the season's time left) over the ranked guilds, the season's grade rewards,
// and the buttons to the season ranking, the guild-arena teams and the members' status. A new
// one is made for every opening; its one ranking read goes out on its first show.
class CompanyArenaPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "CompanyArenaPopup";
    static constexpr int kTabs = 3;
    enum TAB : int { TAB_RANKING = 0, TAB_SEASON = 1, TAB_PROMOTION = 2 };
    static constexpr int kValueLabels = 4;

    // Autoreleased; null when its init fails. Taken off the HUD when hidden.
    static CompanyArenaPopup* create();
    ~CompanyArenaPopup() override;

    void initUI() override;
    // Stops the season countdown, then removes the popup.
    void removePopup() override;

    void onClickTab(ZubNode::ZubButtonItem* sender);
    void sendCompanyArenaRankingList();
    void recvCompanyArenaRankingList(const char* body);
    void createRankUI();
    void createPromoUI();
    void createSeasonUI();
    void drawTab();
    void drawUI();
    void scrollViewDidScroll(platform::ScrollView* view) override;
    // The matching of the guild arena is started from the team editor; these do nothing.
    void sendCompanyArenaMatching() {}
    void recvCompanyArenaMatching(const char* /*body*/) {}
    void onClickTeams();

    int getSelectedTab() const { return selectedTab; }
    ZubNode::ZubSpriteButton* getTabButton(int tab) const { return tabButtons.at(static_cast<std::size_t>(tab)); }
    platform::Node* getView(int tab) const { return views.at(static_cast<std::size_t>(tab)); }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubSpriteButton* getRankingButton() const { return rankingButton; }
    ZubNode::ZubSpriteButton* getTeamsButton() const { return teamsButton; }
    ZubNode::ZubSpriteButton* getMembersButton() const { return membersButton; }
    platform::Sprite* getGradeIcon() const { return gradeIcon; }
    ZubNode::ZubLabel* getGuildNameLabel() const { return guildNameLabel; }
    ZubNode::ZubLabel* getValueLabel(int i) const { return valueLabels.at(static_cast<std::size_t>(i)); }
    platform::Sprite* getPointIcon() const { return pointIcon; }
    ZubNode::ZubLabel* getSeasonTimeLabel() const { return seasonTimeLabel; }
    platform::ScrollView* getRankScroll() const { return rankScroll; }
    platform::ScrollView* getSeasonScroll() const { return seasonScroll; }
    const platform::RefVector<CompanyArenaRankCell>& getRankCells() const { return rankCells; }
    const platform::RefVector<CellArenaGrade>& getSeasonCells() const { return seasonCells; }
    const platform::RefVector<CellArenaGrade>& getPromoCells() const { return promoCells; }

    const char* getTypeName() const override { return kName; }

protected:
    CompanyArenaPopup() = default;

private:
    void buildRankView();
    void buildGradeView(int tab, const char* title, const char* subtitle, platform::ScrollView*& view);
    void fillGradeRows(platform::ScrollView* view, platform::RefVector<CellArenaGrade>& rows, int type);
    void drawSeasonTime();

    int selectedTab = TAB_RANKING;
    // The reply being built from; null outside the reply's handling.
    const void* reply = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<ZubNode::ZubLabel*, kTabs> tabLabels{};
    std::array<platform::Node*, kTabs> views{};
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubSpriteButton* rankingButton = nullptr;
    ZubNode::ZubSpriteButton* teamsButton = nullptr;
    ZubNode::ZubSpriteButton* membersButton = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    // The ranking view's parts, made with its first fill.
    platform::Sprite* gradeIcon = nullptr;
    std::array<platform::Sprite*, 3> emblem{};
    ZubNode::ZubLabel* guildNameLabel = nullptr;
    std::array<ZubNode::ZubLabel*, kValueLabels> valueLabels{};
    platform::Sprite* pointIcon = nullptr;
    ZubNode::ZubLabel* seasonTimeLabel = nullptr;
    platform::ScrollView* rankScroll = nullptr;
    platform::ScrollView* seasonScroll = nullptr;
    platform::ScrollView* promoScroll = nullptr;
    platform::RefVector<CompanyArenaRankCell> rankCells;
    platform::RefVector<CellArenaGrade> seasonCells;
    platform::RefVector<CellArenaGrade> promoCells;
};
