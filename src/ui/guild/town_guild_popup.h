#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/packet_manager_guild_found.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class InfoGuild;
class InfoGuildQuest;
class PriceButton;
class TextButton;
class TownGuildList;
namespace platform {
class EditBox;
class Label;
class Node;
class ProgressTimer;
class Scale9Sprite;
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The guild window: one frame with five tabs over interchangeable papers. A player in a guild sees
// its information, members, memo board and quests; a player without one a choice page, the
// founding page and the guild list. One instance lives for the whole run in the HUD; every close
// throws its papers and lists away.
class TownGuildPopup : public PopupBase, public ZubGridViewDelegate, public ZubGridViewDataSource {
public:
    static constexpr const char* kName = "TownGuildPopup";

    enum E_GUILDTAP : int { TAP_INFO = 0, TAP_USER = 1, TAP_MEMO = 2, TAP_QUEST = 3, TAP_LIST = 4 };
    enum E_PAPER : int {
        PAPER_NONE = 0,
        PAPER_GUILD_MAKE = 1,
        PAPER_GUILD_INFO = 2,
        PAPER_GUILD_USER = 3,
        PAPER_GUILD_MEMO = 4,
        PAPER_GUILD_QUEST = 5,
        PAPER_GUILD_LIST = 6,
    };
    static constexpr int kTapCount = 5;
    static constexpr int kPaperCount = 7;

    static TownGuildPopup* create();
    // The HUD's instance, or null outside the main scene.
    static TownGuildPopup* shared();
    ~TownGuildPopup() override;

    void initUI() override;
    // Reads the player's guild first, then picks the tab itself.
    void showPopup() override;
    // Opens on a tab without reading the guild first.
    virtual void showPopup(int tab);
    void hidePopup() override;
    void removePopup() override;

    void drawTap();
    void drawPaper();
    void showPaper(E_PAPER paper);
    void hidePaper(E_PAPER paper);
    void drawPaper(E_PAPER paper);

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void onClick_PaperNone(ZubNode::ZubButtonItem* sender);

    void createPaperNone();
    void sendGuild();
    void recvGuild(const char* reply);
    // Reads the guild's skills, then lands on the information tab.
    void sendGuildSkill();
    // The information page; so far it shows the guild's name once read.
    void createPaperGuildInfo();
    void sendGuildInfo();

    // The founding page.
    void createPaperGuildMake();
    void onClick_PaperMake(ZubNode::ZubButtonItem* sender);
    void drawPaperGuildMake();
    void setGuildLogo(int edge, int background, int symbol);
    void sendGuildMake();
    // Null for a refused founding or a request given up: nothing changes.
    void recvGuildMake(const PacketManager::GuildFound::CreateReply* reply);

    // The guild list page.
    void createPaperGuildList();
    void onClick_PaperList(ZubNode::ZubButtonItem* sender);
    void sendGuildList();
    void recvGuildList(const PacketManager::GuildFound::ListReply* reply);
    void sendGuildSearch(const std::string& name);
    void recvGuildSearch(const PacketManager::GuildFound::ListReply* reply, const std::string& name);
    void drawPaperGuildList();

    bool isSubMasterUser() const;
    TownGuildList* getGuildList(int guildIdx) const;

    // The quest table's source: cells only while the quest tab is selected.
    platform::Size cellSizeForTable(ZubGridView* table) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* table, std::int64_t index) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* table) override;
    void tableCellTouched(ZubGridView* table, platform::TableViewCell* cell) override;

    // Kind 0 donates gems, kind 1 a watched advert; kept in order until the donation is sent.
    void sendGuildDonate(int kind);
    const std::vector<int>& getDonateKinds() const { return donateKinds; }

    int getShownTab() const { return _tap; }
    bool isMakeMode() const { return _isMakeMode; }
    bool isSearch() const { return _isSearch; }
    platform::Node* getPaper(E_PAPER paper) const { return _paper[static_cast<std::size_t>(paper)]; }
    ZubNode::ZubSpriteButton* getTapButton(int tab) const { return _tapButton[static_cast<std::size_t>(tab)]; }
    platform::Label* getJoinWaitLabel() const { return _labelJoinWait; }
    platform::EditBox* getGuildNameBox() const { return _editGuildName; }
    platform::EditBox* getSearchBox() const { return _editSearch; }
    ZubNode::ZubSpriteButton* getRefreshButton() const { return _buttonRefresh; }
    ZubNode::ZubSpriteButton* getApplyListButton() const { return _buttonApplyList; }
    ZubNode::ZubSpriteButton* getSearchButton() const { return _buttonSearch; }
    ZubNode::ZubSpriteButton* getSearchCloseButton() const { return _buttonSearchClose; }
    ZubNode::ZubLabel* getListInfoLabel() const { return _labelListInfo; }
    platform::ScrollView* getListScroll() const { return _scrollList; }
    const platform::RefVector<TownGuildList>& getListRows() const { return _listRows; }
    const platform::RefVector<InfoGuild>& getRecommendGuilds() const { return _recommendGuilds; }
    const platform::RefVector<InfoGuild>& getSearchGuilds() const { return _searchGuilds; }
    int getLogoPart(int layer) const;
    platform::Sprite* getLogoSprite(int layer) const;
    ZubNode::ZubSpriteButton* getLogoButton() const { return _buttonLogo; }
    platform::Label* getInfoNameLabel() const { return _labelInfoName; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildPopup() = default;

private:
    bool inGuild() const;
    E_PAPER paperOfTap() const;
    void startRefreshCoolDown();

    std::array<platform::Node*, kPaperCount> _paper{};
    bool _isMakeMode = false;
    int _logoEdge = 0;
    int _logoBg = 0;
    int _logoSymbol = 0;
    int _tap = TAP_INFO;
    int _donateType = 0;
    ZubNode::ZubLabel* _labelTitle = nullptr;
    platform::Scale9Sprite* _paperBg = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kTapCount> _tapButton{};
    platform::Label* _labelJoinWait = nullptr;
    platform::Node* _guildInfo = nullptr;
    platform::Label* _labelNotice = nullptr;
    ZubNode::ZubSpriteButton* _buttonNotice = nullptr;
    platform::Sprite* _spriteLogoEdge = nullptr;
    platform::Sprite* _spriteLogoBg = nullptr;
    platform::Sprite* _spriteLogoSymbol = nullptr;
    ZubNode::ZubSpriteButton* _buttonLogo = nullptr;
    PriceButton* _buttonMake = nullptr;
    platform::EditBox* _editGuildName = nullptr;
    int _userTap = 0;
    int _userPeriod = 0;
    int _userSort = 0;
    platform::Sprite* _spriteUserBar = nullptr;
    platform::Node* _nodeUserMenu = nullptr;
    platform::Node* _nodeMemberRows = nullptr;
    platform::Node* _nodeApplicantRows = nullptr;
    platform::ScrollView* _scrollUser = nullptr;
    std::array<ZubNode::ZubSpriteButton*, 2> _buttonUserTap{};
    platform::RefVector<platform::Node> _memberRows;
    platform::RefVector<platform::Node> _applicantRows;
    TextButton* _buttonMemoWrite = nullptr;
    platform::ScrollView* _scrollMemo = nullptr;
    platform::RefVector<platform::Node> _memoRows;
    ZubGridView* _tableQuest = nullptr;
    ZubNode::ZubLabel* _labelQuestCount = nullptr;
    platform::Node* _gaugeQuest = nullptr;
    platform::RefVector<InfoGuildQuest> _quests;
    platform::Node* _questInfo = nullptr;
    bool _isSearch = false;
    ZubNode::ZubLabel* _labelListInfo = nullptr;
    platform::ScrollView* _scrollList = nullptr;
    platform::EditBox* _editSearch = nullptr;
    ZubNode::ZubSpriteButton* _buttonSearch = nullptr;
    ZubNode::ZubSpriteButton* _buttonSearchClose = nullptr;
    ZubNode::ZubSpriteButton* _buttonRefresh = nullptr;
    ZubNode::ZubSpriteButton* _buttonApplyList = nullptr;
    platform::RefVector<TownGuildList> _listRows;
    platform::RefVector<InfoGuild> _recommendGuilds;
    platform::RefVector<InfoGuild> _searchGuilds;
    // The information page's guild name, until its own page grows.
    platform::Label* _labelInfoName = nullptr;

    std::vector<int> donateKinds;
};
