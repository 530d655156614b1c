#pragma once
#include <cstddef>
#include <functional>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One floor of the relic defence's ladder: its stone, its number, the mark of a won floor and a
// transparent button over it that lets a drag scroll the ladder.
class DungeonDefenseStageList : public platform::Node {
public:
    using ClickCallback = std::function<void(platform::Node* sender)>;

    // Null when the node cannot be initialised.
    static DungeonDefenseStageList* create(platform::ScrollView* scrollView);

    // Cell i of a strip whose cells only grow: the one kept, else a new one of that kind for the
    // view, added to the container and kept; null when none can be made.
    template <class Cell>
    static Cell* cellAt(platform::RefVector<Cell>& cells, std::size_t i, platform::ScrollView* view,
                        platform::Node* container, const ClickCallback& onClick) {
        if (i < cells.size()) return cells.at(i);
        Cell* cell = Cell::create(view);
        if (cell == nullptr) return nullptr;
        cell->setClickCallback(onClick);
        container->addChild(cell, 1);
        cells.pushBack(cell);
        return cell;
    }

    bool init() override;
    void setFloor(int number);
    void setClear();
    void setNormal();
    // The clicked stone of a won or an open floor.
    void setClicked();
    // Back to the look its state gives.
    void setAuto();
    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }

    int getFloor() const { return floor; }
    bool getIsClear() const { return isClear; }
    platform::Sprite* getStageSprite() const { return stageSprite; }
    ZubNode::ZubLabel* getFloorLabel() const { return floorLabel; }
    platform::Sprite* getClearedObject() const { return clearedObject; }
    ZubNode::ZubSpriteButton* getTouchButton() const { return touchButton; }

    const char* getTypeName() const override { return "DungeonDefenseStageList"; }

protected:
    DungeonDefenseStageList() = default;
    // The node's init, the borrowed view and the cell's nodes; false when the node cannot be
    // initialised.
    bool setUp(platform::ScrollView* view);
    void initUI();
    void onTouch(ZubNode::ZubButtonItem* sender);

    int floor = 0;
    bool isClear = false;
    // Borrowed: the ladder's view outlives its cells.
    platform::ScrollView* scrollView = nullptr;
    platform::Sprite* stageSprite = nullptr;
    ZubNode::ZubLabel* floorLabel = nullptr;
    platform::Sprite* clearedObject = nullptr;
    ZubNode::ZubSpriteButton* touchButton = nullptr;
    ClickCallback clickCallback;
};
