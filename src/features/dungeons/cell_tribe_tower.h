#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoTribeTower;

// One floor of the tribe tower's column: its number, the light of the next floor, the lock of the
// floors above it, the shade of the cleared ones and, on an angel floor, the flapping angel. A tap
// makes it the floor last tapped and shows its information.
class CellTribeTower : public platform::Node {
public:
    static constexpr int kAngelFloor = 6;

    // The record is borrowed from the tables and may come later; null when the cell cannot be made.
    static CellTribeTower* create(platform::ScrollView* view, InfoTribeTower* record);

    void initUI(platform::ScrollView* view);
    void setRecord(InfoTribeTower* floor) { record = floor; }
    void drawInfo();
    // The angel's two frames, 0.125 s each, for ever.
    void createGooseAction();
    void onClickCell();

    InfoTribeTower* getRecord() const { return record; }
    ZubNode::ZubSpriteButton* getButton() const { return button; }
    ZubNode::ZubLabel* getFloorLabel() const { return floorLabel; }
    platform::Sprite* getLight() const { return light; }
    platform::Sprite* getLock() const { return lock; }
    platform::Sprite* getShade() const { return shade; }
    platform::Sprite* getAngel() const { return angel; }
    bool isAngelAnimated() const;

    const char* getTypeName() const override { return "CellTribeTower"; }

protected:
    CellTribeTower() = default;

private:
    InfoTribeTower* record = nullptr;
    ZubNode::ZubSpriteButton* button = nullptr;
    ZubNode::ZubLabel* floorLabel = nullptr;
    platform::Sprite* light = nullptr;
    platform::Sprite* lock = nullptr;
    platform::Sprite* shade = nullptr;
    platform::Sprite* angel = nullptr;
};
