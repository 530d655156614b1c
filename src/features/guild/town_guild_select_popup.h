#pragma once
#include <vector>

#include "net/messages/packet_manager_guild_entry.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class CellItem;
class TextButton;
class TownGuildSelectCell;
namespace platform {
class Node;
class ScrollView;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubSpriteButton;
}  // namespace ZubNode

// The guild NPC's entry popup: the guild, the guild raid and the guild arena as three cells. Each
// opening with a guild reads the guild and its raid first, and takes the day's attendance when it
// is still open; a player without a guild sees the raid and arena locked and an invitation to join.
class TownGuildSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildSelectPopup";
    // The screen factory name the guild raid registers.
    static constexpr const char* kRaidScreen = "TownGuildRaidPopup";
    // The guild arena's hub, opened by its popup factory name.
    static constexpr const char* kArenaScreen = "CompanyArenaPopup";
    static constexpr int kNoGuildItems = 5;

    static TownGuildSelectPopup* create();
    ~TownGuildSelectPopup() override;
    void initUI() override;
    void showPopup() override;
    void drawInfo();

    void recvGuildInfo();
    void recvGuildRaid();
    void sendGuildAttend();
    // Applies a granted attendance even when the popup has gone meanwhile (a null popup).
    static void recvGuildAttend(TownGuildSelectPopup* entry, const PacketManager::GuildEntry::AttendReply& reply);

    void onClick_Join(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    // The cells in creation order: arena, raid, guild.
    const platform::RefVector<TownGuildSelectCell>& getCells() const { return cells; }
    TownGuildSelectCell* getCell(int type) const;
    ZubNode::ZubSpriteButton* getGuildCell() const;
    ZubNode::ZubSpriteButton* getRaidCell() const;
    platform::ScrollView* getList() const { return list; }
    platform::Node* getNoGuildPanel() const { return noGuildPanel; }
    const std::vector<CellItem*>& getNoGuildItems() const { return noGuildItems; }
    TextButton* getJoinButton() const { return joinButton; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildSelectPopup() = default;

private:
    void showLoaded();

    platform::ScrollView* list = nullptr;
    platform::Node* noGuildPanel = nullptr;
    std::vector<CellItem*> noGuildItems;
    TextButton* joinButton = nullptr;
    platform::RefVector<TownGuildSelectCell> cells;
};
