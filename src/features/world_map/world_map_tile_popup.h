#pragma once
#include <vector>

#include "platform/scene/node.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// One world area's row of the lap-time overview: a button per zone that has battle fields, marked
// blocked (no field open), cleared (every field complete) or with a reward waiting.
class CellWorldMapTile : public platform::Node {
public:
    static constexpr float kWidth = 620.0f;
    static constexpr float kHeight = 228.0f;
    static constexpr int kZones = 4;

    static CellWorldMapTile* create(int areaCode);
    void setScrollView(platform::ScrollView* view);
    void initUI();
    void drawInfo();

    int getAreaCode() const { return areaCode; }
    // "BTN_1" to "BTN_4"; null for a zone without battle fields.
    ZubNode::ZubSpriteButton* getZoneButton(int n) const;
    platform::Label* getClearLabel() const { return clearLabel; }
    const char* getTypeName() const override { return "CellWorldMapTile"; }

private:
    CellWorldMapTile() = default;

    int areaCode = 0;
    platform::Label* clearLabel = nullptr;
};

// The lap-time overview of the whole world map: a row per area and the best-record count.
// Made for each opening by the world map's "LAB_TIME" button.
class WorldMapTilePopup : public PopupBase {
public:
    static constexpr const char* kName = "WorldMapTilePopup";
    static constexpr int kAreas = 13;

    static WorldMapTilePopup* create();
    ~WorldMapTilePopup() override;

    void initUI() override;
    void showPopup() override;
    void drawInfo();
    // Redraws every row.
    void reDwarCell();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    const std::vector<CellWorldMapTile*>& getRows() const { return rows; }
    platform::ScrollView* getListView() const { return listView; }
    ZubNode::ZubSpriteButton* getBestButton() const { return bestButton; }
    platform::Label* getBestCount() const { return bestCount; }
    const char* getTypeName() const override { return kName; }

protected:
    WorldMapTilePopup() = default;

private:
    std::vector<CellWorldMapTile*> rows;
    platform::ScrollView* listView = nullptr;
    ZubNode::ZubSpriteButton* bestButton = nullptr;
    platform::Label* bestCount = nullptr;
};
