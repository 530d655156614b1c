#pragma once
#include <array>

#include "scene/popup_base.h"

class InfoCharacter;
class InfoEquip;
class InfoItem;
class InfoMainQuest;
class InfoQuestNormal;
class WorldMapTile;

// The world-map popup of the HUD: the fields the player reached, their lap times and rewards.
// Tile and lap-time replies ask an open one to redraw.
class WorldMapPopup : public PopupBase {
public:
    static WorldMapPopup* create();
    // The shown world-map popup of the HUD, or null.
    static WorldMapPopup* getShown();

    // Builds the grid: one tile per world-map record.
    void initUI() override;
    // Clears the search targets and the mode as it hides.
    void hidePopup() override;
    // Redraws the popup from the world-map records.
    virtual void drawInfo();
    // The tile of (x, y), x 1 to 70 and y 1 to 50; null outside the grid or where no record is.
    WorldMapTile* getTile(int x, int y) const;
    // Re-tests the lap-time red dot of the selected tile.
    virtual void checkLapTimeRedDot();

    bool getLapTimeRedDot() const { return lapTimeRedDot; }

    // The quest mode 2 centres on; borrowed from the tables.
    void setTargetQuest(InfoMainQuest* quest) { targetQuest = quest; }
    InfoMainQuest* getTargetQuest() const { return targetQuest; }
    // The taken town quest mode 1 shows; borrowed from the player's list.
    void setMissionQuest(InfoQuestNormal* quest) { missionQuest = quest; }
    InfoQuestNormal* getMissionQuest() const { return missionQuest; }
    // Opens in a mode: 0 plain, 1 the set town quest, 2 centred on the target quest.
    virtual void showWorldMapPopup(int mode);
    // Read by the next open: which of the map's views it centres on (1 to 3), 0 for none.
    void setFocusSelector(int selector) { focusSelector = selector; }
    int getFocusSelector() const { return focusSelector; }
    int getMode() const { return mode; }
    // The town a boat leaves from, read by the boat mode (6) for its boat and routes.
    void setDepartureTown(int townIdx) { departureTown = townIdx; }
    int getDepartureTown() const { return departureTown; }
    // Opens on the numbered dungeon's 8 by 10 map, or on the pub dungeon floor's map.
    virtual void showDungeonMapPopup();
    virtual void showDungeonPubMapPopup();
    // Selects a tile of the world map; focus centres the map on it.
    virtual void selectTile(int x, int y, bool focus);
    int getSelectedTileX() const { return selectedX; }
    int getSelectedTileY() const { return selectedY; }
    bool getSelectedTileFocused() const { return selectedFocus; }
    // Marks the tiles holding monsters of a size (1 to 3; 0 marks none) from the next opening on.
    void setMonsterSizeMarker(int size) { monsterSizeMarker = size; }
    int getMonsterSizeMarker() const { return monsterSizeMarker; }
    enum class Shown { World, Dungeon, DungeonPub };
    Shown getShownMap() const { return shownMap; }

    const char* getTypeName() const override { return "WorldMapPopup"; }

protected:
    WorldMapPopup() = default;

private:
    bool lapTimeRedDot = false;
    Shown shownMap = Shown::World;
    InfoMainQuest* targetQuest = nullptr;
    InfoQuestNormal* missionQuest = nullptr;
    int mode = 0;
    int departureTown = 0;
    int focusSelector = 0;
    int selectedX = -1;
    int selectedY = -1;
    bool selectedFocus = false;
    int monsterSizeMarker = 0;
    static constexpr int kColumns = 70;
    static constexpr int kRows = 50;
    std::array<WorldMapTile*, kColumns * kRows> tiles{};

public:
    // --- Where an item or a hero can be found (the item information popup's map button) ---
    // Mode 3 shows the item, mode 5 the hero; borrowed from the tables.
    void setFindItem(InfoItem* item) { findItem = item; }
    InfoItem* getFindItem() const { return findItem; }
    void setFindHero(InfoCharacter* hero) { findHero = hero; }
    InfoCharacter* getFindHero() const { return findHero; }
    // Mode 4 shows where the piece drops; borrowed from the player's list.
    static constexpr int kEquipDropMode = 4;
    void setFindEquip(InfoEquip* piece) { findEquip = piece; }
    InfoEquip* getFindEquip() const { return findEquip; }

private:
    InfoItem* findItem = nullptr;
    InfoCharacter* findHero = nullptr;
    InfoEquip* findEquip = nullptr;
};
