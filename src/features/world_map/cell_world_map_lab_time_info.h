#pragma once
#include <functional>

#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoWorldMap;

// One row of the lap-time board: a field's position and level, its received levels, whether a
// reward waits, and for a field not yet open the jump to its place on the world map.
class CellWorldMapLabTimeInfo : public platform::Node {
public:
    static constexpr float kWidth = 700.0f;
    static constexpr float kHeight = 142.0f;
    using Selected = std::function<void(const platform::Vec2&)>;

    // Null when the node cannot be made.
    static CellWorldMapLabTimeInfo* create(InfoWorldMap* field, Selected selected, platform::ScrollView* scrollView);

    virtual InfoWorldMap* getInfoTile() const { return field; }
    virtual void setInfoTile(InfoWorldMap* shown) { field = shown; }

    void initUI(platform::ScrollView* scrollView);
    void drawInfo();
    void setFocus(bool focused);
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void onClick_posBtn(ZubNode::ZubButtonItem* sender);

    ZubNode::ZubSpriteButton* getBackground() const { return background; }
    ZubNode::ZubSpriteButton* getPositionButton() const { return positionButton; }
    // A named child of the background ("TITLE", "CLEAR", "FALG", "FOCUS", "BLOCK", "ALARM", ...).
    platform::Node* part(const char* name) const;
    const char* getTypeName() const override { return "CellWorldMapLabTimeInfo"; }

private:
    CellWorldMapLabTimeInfo() = default;

    // Borrowed from the world-map table.
    InfoWorldMap* field = nullptr;
    Selected selected;
    ZubNode::ZubSpriteButton* background = nullptr;
    ZubNode::ZubSpriteButton* positionButton = nullptr;
};
