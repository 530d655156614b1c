#pragma once
#include <cstdint>
#include <vector>

#include "net/messages/packet_manager_guild_arena.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class InfoUnit;

// The arena formation board: a grid of positions on the arena background, one cell per board
// index, whose heroes the player drags onto other positions (the two swap) before saving the
// board. Serves the five-hero, the new and the ten-hero arenas, and the guild arena with a board
// per team. The board lives in the player state; this popup changes it and sends it.
class UnitDeckLocationPopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitDeckLocationPopup";
    static constexpr int kGuildArena = 2;

    // Built for one arena kind, named, autoreleased and shown; null when it cannot be made.
    static UnitDeckLocationPopup* create(int arenaType);
    // The guild arena's board for a copy of the given teams; not named.
    static UnitDeckLocationPopup* create(const PacketManager::GuildArena::TeamsMap& teams);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void update(float dt) override;
    // Gives every hero of the shown team a position, then redraws every cell.
    void drawUI();
    void onClick_CellBegan(ZubNode::ZubButtonItem* button);
    void onClick_CellMoved(ZubNode::ZubButtonItem* button);
    void onClick_CellEnded(ZubNode::ZubButtonItem* button);
    // The first other board cell whose box holds the cell's position, or null.
    CellUnit* findChangeCell(const CellUnit* cell) const;
    void onClick_OK();
    void onClick_Team(ZubNode::ZubButtonItem* button);

    int getArenaType() const { return arenaType; }
    int getCurrentTeam() const { return currentTeam; }
    const platform::RefVector<CellUnit>& getBoardCells() const { return boardCells; }
    const platform::RefVector<ZubNode::ZubButtonItem>& getTeamButtons() const { return teamButtons; }
    const platform::RefVector<platform::Scale9Sprite>& getArrowSprites() const { return arrowSprites; }
    CellUnit* getHoverCell() const { return hoverCell; }

    const char* getTypeName() const override { return "UnitDeckLocationPopup"; }

protected:
    UnitDeckLocationPopup() = default;
    ~UnitDeckLocationPopup() override;

private:
    static UnitDeckLocationPopup* finish(UnitDeckLocationPopup* popup);
    bool isGuildArena() const { return arenaType == kGuildArena; }
    // The team slot standing on the board index, 0 for none.
    int slotAt(int index);
    void setSlotAt(int index, int slot);
    InfoUnit* heroOfSlot(int slot) const;
    void placeTeam();

    std::uint16_t arenaType = 0;
    PacketManager::GuildArena::TeamsMap cvcTeams;
    platform::RefVector<platform::Scale9Sprite> arrowSprites;
    CellUnit* hoverCell = nullptr;
    platform::RefVector<CellUnit> boardCells;
    int currentTeam = 0;
    platform::RefVector<ZubNode::ZubButtonItem> teamButtons;
};
