#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/node.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CountBox;

// One arena kind of the chooser: its team size, name, portrait, ticket count and lock.
class TownArenaSelectCell : public platform::Node {
public:
    static TownArenaSelectCell* create();
    bool init() override;
    void setSelectType(std::int16_t type) { selectType = type; }
    std::int16_t getSelectType() const { return selectType; }
    void drawCell();
    // Remembers the kind and opens its hub, reading its formation board first when none is held.
    void onClick_Cell(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return "TownArenaSelectCell"; }

    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* portrait = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    CountBox* ticketBox = nullptr;
    platform::Node* lockCover = nullptr;

protected:
    TownArenaSelectCell() = default;

private:
    std::int16_t selectType = 0;
};

// The first screen of the arena: one cell per arena kind the town offers. It stays listed while
// the hub it opened is shown, and the hubs redraw its cells when they close.
class TownArenaSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownArenaSelectPopup";

    static TownArenaSelectPopup* create();
    ~TownArenaSelectPopup() override;
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    // Builds the cells again, the first kind at the top, and draws them.
    void setCellList();
    void drawInfo();
    // The cell at the top of the screen; null without cells.
    TownArenaSelectCell* getFirstCell() const;
    // Cells in the order they were made: bottom to top on screen.
    const std::vector<TownArenaSelectCell*>& getCells() const { return cells; }
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return kName; }

    platform::ScrollView* scrollView = nullptr;

protected:
    TownArenaSelectPopup() = default;

private:
    ZubNode::ZubLabel* titleLabel = nullptr;
    std::vector<TownArenaSelectCell*> cells;
};
