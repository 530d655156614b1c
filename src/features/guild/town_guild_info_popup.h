#pragma once
#include <array>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class InfoGuild;
class TextButton;
class TownGuildInfo;
class TownGuildUserList;
namespace platform {
class Label;
class Node;
class ScrollView;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// Another guild, for a player who looks for one: its information paper and notice, its members,
// and the join request (or, when the server lets the player in at once, the join itself). The
// guild's information is read from the server before the popup shows.
class TownGuildInfoPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildInfoPopup";
    enum Tab : int { TAB_INFO = 0, TAB_MEMBERS = 1 };
    static constexpr int kTabs = 2;
    // The join reply's code of a player let in at once.
    static constexpr int kJoinedAtOnce = 7;

    static TownGuildInfoPopup* create();
    ~TownGuildInfoPopup() override;
    void initUI() override;
    void hidePopup() override;
    void removePopup() override;

    // Keeps the record and, when it is set, reads its information and then shows the popup.
    void showGuildInfoPopup(InfoGuild* guild);
    void sendGuildInfo();
    void recvGuildInfo(const char* reply);
    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void drawTap();
    void sendGuildUserList();
    void recvGuildUserList(const char* reply);
    void drawList();
    void onClick_Join(ZubNode::ZubButtonItem* sender);
    void sendGuildJoin();
    void recvGuildJoin(int result);

    InfoGuild* getGuild() const { return guild; }
    int getSelectedTab() const { return selectedTab; }
    ZubNode::ZubSpriteButton* getTabButton(int tab) const { return tabButtons[static_cast<std::size_t>(tab)]; }
    platform::Node* getTabContent(int tab) const { return tabContents[static_cast<std::size_t>(tab)]; }
    TownGuildInfo* getInfoPaper() const { return infoPaper; }
    platform::Label* getNoticeLabel() const { return noticeLabel; }
    ZubNode::ZubLabel* getMemberHeader() const { return memberHeader; }
    platform::ScrollView* getMemberList() const { return memberList; }
    const platform::RefVector<TownGuildUserList>& getMemberRows() const { return memberRows; }
    TextButton* getJoinButton() const { return joinButton; }
    TextButton* getCloseTextButton() const { return closeTextButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildInfoPopup() = default;

private:
    // Still on the HUD's list: a late reply touches no popup that has gone.
    bool isShownPopup() const;

    // Retained: the guild list that made the record may be rebuilt while this popup stands.
    InfoGuild* guild = nullptr;
    int selectedTab = TAB_INFO;
    std::array<ZubNode::ZubSpriteButton*, kTabs> tabButtons{};
    std::array<platform::Node*, kTabs> tabContents{};
    TownGuildInfo* infoPaper = nullptr;
    platform::Label* noticeLabel = nullptr;
    ZubNode::ZubLabel* memberHeader = nullptr;
    platform::ScrollView* memberList = nullptr;
    platform::RefVector<TownGuildUserList> memberRows;
    TextButton* joinButton = nullptr;
    TextButton* closeTextButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
};
