#pragma once
#include "platform/scene/node.h"

class InfoEquip;
class InfoWorldMap;
class WorldMapPopup;

namespace platform {
class Sprite;
}

// One square of the world map: its field record and the mark that points at what the map was
// opened to find.
class WorldMapTile : public platform::Node {
public:
    // A tile of the popup's grid for the record (borrowed from the world tables).
    static WorldMapTile* create(WorldMapPopup* popup, InfoWorldMap* record);

    // Redraws the tile's visibility and its mark for the popup's search target.
    virtual void redraw(bool flag);
    // Shows the mark and returns true when the piece drops on this field; hides it otherwise.
    virtual bool checkEquip(const InfoEquip* piece);

    InfoWorldMap* getRecord() const { return record; }
    platform::Sprite* getMark() const { return mark; }

protected:
    WorldMapTile(WorldMapPopup* popup, InfoWorldMap* record) : popup(popup), record(record) {}
    bool initUI();

private:
    static constexpr float kSize = 65.0f;

    WorldMapPopup* popup = nullptr;
    InfoWorldMap* record = nullptr;
    platform::Sprite* mark = nullptr;
};
