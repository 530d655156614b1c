/*
 * Declares the guild window with the numbering of its tabs and pages and the state that they
 * share. The selected tab, the player's guild record and the founding flag together decide the
 * page, and drawTap makes a change of them visible. The page array and the row lists fill while
 * the window is open and are emptied on close, so code that runs late has to expect nulls and
 * empty lists. The class is also the delegate and data source of the quest table, whose cell count
 * follows the selected tab.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/packet_manager_guild_found.h"
#include "net/messages/packet_manager_guild_member.h"
#include "platform/core/ref_vector.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/zub_grid_view_data_source.h"
#include "toolkit/zub_grid_view_delegate.h"

class InfoGuild;
class InfoGuildQuest;
class PriceButton;
class TextButton;
class TownGuildInfo;
class TownGuildList;
class TownGuildMemoList;
class TownGuildUserList;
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
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode

// The guild window: one frame with five tabs over interchangeable papers. A player in a guild sees
// its information, members, memo board and quests; a player without one a choice page, the
// founding page and the guild list. One instance lives for the whole run in the HUD; every close
// throws its papers and lists away.
class TownGuildPopup : public PopupBase, public ZubGridViewDelegate, public ZubGridViewDataSource {
public:
    // Also the type name. The HUD's factory is registered under the same text, so the two have to
    // change together.
    static constexpr const char* kName = "TownGuildPopup";

    // The values are indices into the tab buttons and their captions and are stored as the
    // buttons' tags. They have to run from 0 without gaps up to kTapCount - 1.
    enum E_GUILDTAP : int { TAP_INFO = 0, TAP_USER = 1, TAP_MEMO = 2, TAP_QUEST = 3, TAP_LIST = 4 };
    // The values index the page array, and drawPaper walks them from 0 to kPaperCount - 1 to hide
    // each page. A new page needs a larger count and a case in showPaper, drawPaper and
    // paperOfTap.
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

    // Builds the frame and tabs but no page. It has to run before drawTap has any effect.
    void initUI() override;
    // Reads the player's guild first, then picks the tab itself.
    void showPopup() override;
    // Opens on a tab without reading the guild first.
    virtual void showPopup(int tab);
    // In founding mode this only goes back to the choice page and the window stays open.
    void hidePopup() override;
    void removePopup() override;

    // The entry point after a change of tab: it restyles the tabs and then calls drawPaper.
    void drawTap();
    // Hides all pages, then picks, shows and draws the one that fits the present state.
    void drawPaper();
    void showPaper(E_PAPER paper);
    void hidePaper(E_PAPER paper);
    // Fills the given page if it is visible. For several pages this means a server request, so it
    // is not a cheap redraw.
    void drawPaper(E_PAPER paper);

    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void onClick_PaperNone(ZubNode::ZubButtonItem* sender);

    void createPaperNone();
    // Starts the opening sequence: loading cover up, guild read, then recvGuild, and for a member
    // sendGuildSkill before the first page is drawn.
    void sendGuild();
    void recvGuild(const char* reply);
    // Reads the guild's skills, then lands on the information tab.
    void sendGuildSkill();
    // The information page: the guild's summary panel and its notice.
    void createPaperGuildInfo();
    void sendGuildInfo();
    void recvGuildInfo(const char* reply);
    void drawPaperGuildInfo();
    void onClick_PaperInfo(ZubNode::ZubButtonItem* sender);
    void cbNotice(const std::string& text);
    void sendGuildNotice(const std::string& text);
    void recvGuildNotice(int result, const std::string& text);

    // The member page with its member and applicant sub-tabs.
    void createPaperGuildUser();
    void onClick_PaperUser(ZubNode::ZubButtonItem* sender);
    void sendGuildUser();
    void recvGuildUser(const char* reply);
    void drawPaperGuildUser();

    // Member management: grades, applicants, the master hand-over, leaving, expelling, join type.
    void sendGuildUserEdit(int userIdx, int grade);
    void recvGuildUserEdit(int result, int userIdx, int grade);
    void sendGuildMasterChange(int userIdx);
    void recvGuildMasterChange(int result, int userIdx);
    void sendGuildLeave(int guildIdx, int userIdx);
    void recvGuildLeave(int result, int userIdx);
    void sendGuildJoinType(int joinType);
    void recvGuildJoinType(int result, int joinType);
    void cbJoinType(int joinType);

    // The memo board.
    void createPaperGuildMemo();
    // Sent each time the memo page is drawn, so coming back to the tab reads the board again.
    void sendGuildMemoList();
    void recvGuildMemoList(const PacketManager::GuildMember::MemoListReply& reply);
    void drawPaperGuildMemo();
    void onClick_PaperMemo(ZubNode::ZubButtonItem* sender);
    void cbMemo(const std::string& text);
    void sendGuildMemo(const std::string& text);
    void recvGuildMemo(int result, const std::string& text);
    // Called from the editor that a memo row opens. The row may be gone by then, so the memo is
    // named by its index and not by a pointer.
    void sendGuildMemoEdit(int memoIdx, const std::string& text);
    void recvGuildMemoEdit(int result, int memoIdx, const std::string& text);
    void sendGuildMemoDelete(int memoIdx);
    void recvGuildMemoDelete(int result, int memoIdx);

    // The guild quests still open to accept.
    void createPaperGuildQuest();
    void drawPaperGuildQuest();
    void recvGuildQuest(const char* reply);
    void showGuildQuestInfo();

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
    // drawPaper calls this only while no recommended guilds are held.
    void sendGuildList();
    void recvGuildList(const PacketManager::GuildFound::ListReply* reply);
    void sendGuildSearch(const std::string& name);
    void recvGuildSearch(const PacketManager::GuildFound::ListReply* reply, const std::string& name);
    void drawPaperGuildList();

    bool isSubMasterUser() const;
    // Null when no listed row has this guild index.
    TownGuildList* getGuildList(int guildIdx) const;

    // The quest table's source: cells only while the quest tab is selected.
    platform::Size cellSizeForTable(ZubGridView* table) override;
    platform::TableViewCell* tableCellAtIndex(ZubGridView* table, std::int64_t index) override;
    std::int64_t numberOfCellsInTableView(ZubGridView* table) override;
    void tableCellTouched(ZubGridView* table, platform::TableViewCell* cell) override;

    // Kind 0 donates gems, any other kind a watched advert.
    void sendGuildDonate(int kind);
    void recvGuildDonate(const PacketManager::GuildMember::DonateReply& reply);
    int getDonateType() const { return _donateType; }
    // Dissolves the guild; the master's leave.
    void sendGuildDelete();
    void recvGuildDelete(int result);

    int getShownTab() const { return _tap; }
    bool isMakeMode() const { return _isMakeMode; }
    bool isSearch() const { return _isSearch; }
    // Null until the page is first shown and again after a close. The value is used as an index
    // unchecked, so it has to be one of E_PAPER.
    platform::Node* getPaper(E_PAPER paper) const { return _paper[static_cast<std::size_t>(paper)]; }
    // The tab has to lie from 0 to 4, as there is no range check. Null before initUI has run.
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
    // Layer 0 is the edge, 1 the background and 2 the symbol. Any other layer gives 0, the same
    // value as a part that has been reset.
    int getLogoPart(int layer) const;
    platform::Sprite* getLogoSprite(int layer) const;
    ZubNode::ZubSpriteButton* getLogoButton() const { return _buttonLogo; }
    TownGuildInfo* getGuildInfoPanel() const { return _guildInfo; }
    platform::Label* getNoticeLabel() const { return _labelNotice; }
    ZubNode::ZubSpriteButton* getNoticeButton() const { return _buttonNotice; }
    int getUserTap() const { return _userTap; }
    int getUserPeriod() const { return _userPeriod; }
    int getUserSort() const { return _userSort; }
    // There are two sub-tabs, so only 0 and 1 are valid. The entries are null after a close.
    ZubNode::ZubSpriteButton* getUserTapButton(int tab) const { return _buttonUserTap[static_cast<std::size_t>(tab)]; }
    platform::ScrollView* getUserScroll() const { return _scrollUser; }
    const platform::RefVector<TownGuildUserList>& getMemberRows() const { return _memberRows; }
    const platform::RefVector<TownGuildUserList>& getApplicantRows() const { return _applicantRows; }
    TextButton* getMemoWriteButton() const { return _buttonMemoWrite; }
    platform::ScrollView* getMemoScroll() const { return _scrollMemo; }
    const platform::RefVector<TownGuildMemoList>& getMemoRows() const { return _memoRows; }
    ZubGridView* getQuestTable() const { return _tableQuest; }
    ZubNode::ZubLabel* getQuestCountLabel() const { return _labelQuestCount; }
    ZubNode::ZubSprite* getQuestGauge() const { return _gaugeQuest; }
    const platform::RefVector<InfoGuildQuest>& getQuests() const { return _quests; }
    platform::Node* getQuestInfo() const { return _questInfo; }

    const char* getTypeName() const override { return kName; }

protected:
    // Protected, so that outside code has to go through create, which also sets the window up.
    TownGuildPopup();

private:
    bool inGuild() const;
    // Depends on _tap, _isMakeMode and membership, so these have to be settled before it is asked.
    E_PAPER paperOfTap() const;
    void startRefreshCoolDown();
    // The player's guild ended by leaving or dissolving: the record reset, the guild chat left,
    // the notice of `messageKey` shown and the guild read again.
    void endOwnGuild(int formerGuildIdx, const char* messageKey);

    // A null entry means that the page is not built in this opening. The nodes are children of
    // _paperBg, and hidePopup removes them from there before it clears the entries.
    std::array<platform::Node*, kPaperCount> _paper{};
    // Set by the founding button of the choice page. It matters on the information tab of a player
    // without a guild, and it turns the next close into a step back.
    bool _isMakeMode = false;
    // The three chosen logo parts, set back to 0 on each close.
    int _logoEdge = 0;
    int _logoBg = 0;
    int _logoSymbol = 0;
    // The selected tab, back to TAP_INFO on each close. The quest table reads it too, so it gives
    // no cells once the window has closed.
    int _tap = TAP_INFO;
    int _donateType = 0;
    ZubNode::ZubLabel* _labelTitle = nullptr;
    // The parent of the tabs and pages, made once in initUI. While it is null, drawTap returns at
    // once.
    platform::Scale9Sprite* _paperBg = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kTapCount> _tapButton{};
    // Made with the choice page and not cleared on close, so it may be used only while that page
    // exists.
    platform::Label* _labelJoinWait = nullptr;
    TownGuildInfo* _guildInfo = nullptr;
    platform::Label* _labelNotice = nullptr;
    ZubNode::ZubSpriteButton* _buttonNotice = nullptr;
    platform::Sprite* _spriteLogoEdge = nullptr;
    platform::Sprite* _spriteLogoBg = nullptr;
    platform::Sprite* _spriteLogoSymbol = nullptr;
    ZubNode::ZubSpriteButton* _buttonLogo = nullptr;
    PriceButton* _buttonMake = nullptr;
    // Belongs with the founding page. hidePaper checks the page first and then closes the keyboard
    // if this box is being edited.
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
    // The row lists hold references of their own, so a row stays alive until its list is cleared,
    // even when its page has been removed.
    platform::RefVector<TownGuildUserList> _memberRows;
    platform::RefVector<TownGuildUserList> _applicantRows;
    TextButton* _buttonMemoWrite = nullptr;
    platform::ScrollView* _scrollMemo = nullptr;
    platform::RefVector<TownGuildMemoList> _memoRows;
    ZubGridView* _tableQuest = nullptr;
    ZubNode::ZubLabel* _labelQuestCount = nullptr;
    ZubNode::ZubSprite* _gaugeQuest = nullptr;
    // The quest table's source: its size is the number of cells while the quest tab is selected.
    platform::RefVector<InfoGuildQuest> _quests;
    // Only hidden on close, while the pages are removed.
    platform::Node* _questInfo = nullptr;
    // Set back to false on close and when the opening replies arrive, so an opening that reads the
    // guild starts without a search.
    bool _isSearch = false;
    ZubNode::ZubLabel* _labelListInfo = nullptr;
    platform::ScrollView* _scrollList = nullptr;
    // Like the name box, this is read only after its page, the guild list, is known to exist.
    platform::EditBox* _editSearch = nullptr;
    ZubNode::ZubSpriteButton* _buttonSearch = nullptr;
    ZubNode::ZubSpriteButton* _buttonSearchClose = nullptr;
    ZubNode::ZubSpriteButton* _buttonRefresh = nullptr;
    ZubNode::ZubSpriteButton* _buttonApplyList = nullptr;
    platform::RefVector<TownGuildList> _listRows;
    // Kept for the whole opening. While it is empty, each draw of the list page sends a new
    // request.
    platform::RefVector<InfoGuild> _recommendGuilds;
    platform::RefVector<InfoGuild> _searchGuilds;
};
