#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellArenaGrade;
class CellRankList;
class CompanyArenaRankCell;
class TextButton;

// The kinds of season ranking the one ranking popup shows.
enum E_RANKPOPUP : std::int32_t {
    RANKPOPUP_NONE = 0,
    RANKPOPUP_ARENA = 1,
    RANKPOPUP_EGG = 2,
    RANKPOPUP_CARROT = 3,
    RANKPOPUP_GUILD_RAID = 4,
    RANKPOPUP_GUILD_RAID_REWARD = 5,
    RANKPOPUP_GRAND_ARENA = 6,
    RANKPOPUP_UNLUCKY_EVENT = 7,
    RANKPOPUP_GUILD_ARENA = 8,
    RANKPOPUP_MONSTER_PARK = 9,
    RANKPOPUP_NEW_ARENA = 10,
};

// The season ranking shared by the arenas, the pet dungeons, the guild raid, the monster park and
// the unlucky event: the player's own standing over the current season, the previous season and
// the season rewards. Everything is read once, at opening, in one chain of requests per kind
// behind the loading cover; the tabs only redraw what was read. Made for each opening; the opener
// adds it to the HUD, which removes it when it hides.
class RankPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "RankPopup";
    static constexpr int kTabs = 3;
    enum TAB : int { TAB_CURRENT = 0, TAB_PREVIOUS = 1, TAB_REWARD = 2 };
    static constexpr int kHeaderPairs = 3;
    enum HEADER : int { HEADER_RANK = 0, HEADER_MIDDLE = 1, HEADER_POINT = 2 };

    // Shows itself and starts the kind's reads at once; null when it cannot be made.
    static RankPopup* create(E_RANKPOPUP kind);
    ~RankPopup() override;

    void initUI() override;
    void hidePopup() override;
    void removePopup() override;
    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    // Re-aims the popup at a kind and reads it again.
    void showPopup(E_RANKPOPUP kind);
    using PopupBase::showPopup;
    void startShowPopupPacket();
    void endedShowPopupPacket();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void drawInfo();
    void drawPosition();
    void drawButton();
    void drawList();

    // Reads the rank content: with last season's results not shown yet, closes this popup and
    // opens them; else runs `continuation`.
    void checkShowingSeasonPopup(std::function<void()> continuation);
    void sendCurrentArenaRankList();
    void sendPrevArenaRankList();
    void sendCurrentGrandArenaRankList();
    void sendPrevGrandArenaRankList();
    void sendArenaGuildRank1();
    void sendArenaGuildRank2();
    void sendDungeonEggRank1();
    void sendDungeonEggRank2();
    void sendDungeonEggRank3();
    void sendDungeonCrtRank1();
    void sendDungeonCrtRank2();
    void sendDungeonCrtRank3();
    void sendGuildRaidRank1();
    void sendZuvuvorRank1();
    void recvZuvuvorRank1(const char* reply);
    void sendZuvuvorRank2();
    void sendNewArenaPrevSeason();
    void sendNewArenaCurrentSeason();
    void sendEventShopRank();

    E_RANKPOPUP getKind() const { return kind; }
    int getCurrentTab() const { return currentTab; }
    int getRewardWeek() const { return rewardWeek; }
    int getOwnRaidRank() const { return ownRaidRank; }
    std::uint64_t getOwnRaidDamage() const { return ownRaidDamage; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::Sprite* getHeaderArt() const { return headerArt; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    platform::Sprite* getHeaderIcon(int pair) const { return headerIcons.at(static_cast<std::size_t>(pair)); }
    ZubNode::ZubLabel* getHeaderLabel(int pair) const { return headerLabels.at(static_cast<std::size_t>(pair)); }
    ZubNode::ZubLabel* getNoticeLabel() const { return noticeLabel; }
    TextButton* getTabButton(int tab) const { return tabButtons.at(static_cast<std::size_t>(tab)); }
    platform::ScrollView* getScrollView() const { return scrollView; }
    platform::Node* getContainer(int tab) const { return containers.at(static_cast<std::size_t>(tab)); }
    const platform::RefVector<CellRankList>& getCurrentRows() const { return currentRows; }
    const platform::RefVector<CellRankList>& getPreviousRows() const { return previousRows; }
    const platform::RefVector<CellArenaGrade>& getRewardRows() const { return rewardRows; }
    const platform::RefVector<CompanyArenaRankCell>& getGuildCurrentRows() const { return guildCurrentRows; }
    const platform::RefVector<CompanyArenaRankCell>& getGuildPreviousRows() const { return guildPreviousRows; }

    const char* getTypeName() const override { return kName; }

protected:
    RankPopup() = default;

private:
    // The season reply: the reward week, then the kind's chain.
    void recvSeason(const char* reply);
    // Sends one read of the chain; `next` gets the reply once this popup is still on the HUD.
    using Continuation = std::function<void(RankPopup& popup, const char* reply)>;
    template <class Read>
    void chain(Read read, Continuation next);
    // A read given up or refused: the cover comes down and the popup, with nothing to show, closes.
    void chainFailed();
    bool isListed() const;
    void drawArenaHeader(int arenaType);
    void drawPetHeader(int rank, int score, int prevRank, int prevScore);
    void drawParkHeader();
    void drawRaidHeader();
    void drawEventHeader();
    void drawRewardList();
    int raidLevel() const;
    void placeRows(float height, const std::function<void(std::size_t, platform::Node*&)>& rowAt, std::size_t rows);

    E_RANKPOPUP kind = RANKPOPUP_NONE;
    int currentTab = TAB_CURRENT;
    int rewardWeek = 0;

    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::Sprite* headerArt = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    std::array<platform::Sprite*, kHeaderPairs> headerIcons{};
    std::array<ZubNode::ZubLabel*, kHeaderPairs> headerLabels{};
    ZubNode::ZubLabel* noticeLabel = nullptr;
    std::array<TextButton*, kTabs> tabButtons{};
    platform::Sprite* divider = nullptr;
    platform::ScrollView* scrollView = nullptr;
    std::array<platform::Node*, kTabs> containers{};

    platform::RefVector<CellRankList> currentRows;
    platform::RefVector<CellRankList> previousRows;
    platform::RefVector<CellArenaGrade> rewardRows;
    platform::RefVector<CompanyArenaRankCell> guildCurrentRows;
    platform::RefVector<CompanyArenaRankCell> guildPreviousRows;

    int ownRaidRank = 0;
    std::uint64_t ownRaidDamage = 0;
};
