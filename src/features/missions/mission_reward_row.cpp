/*
 * Creates a line of reward cells once and then reuses it: make has to run first, because show and
 * setScrollView work on the pointers it stores and pass over null entries.
 */
#include "features/missions/mission_reward_row.h"

#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"

namespace mission_reward_row {

void make(platform::Node* parent, std::span<CellItem*> cells, const Layout& layout) {
    float x = layout.firstX;
    for (CellItem*& slot : cells) {
        slot = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, {});
        if (slot == nullptr) continue;
        slot->setScale(kCellScale);
        slot->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        slot->setPosition(x, layout.y);
        // Only a cell that was created moves x on, so a failed one leaves no gap. A cell 200 wide
        // with a gap of 5 starts the next one 83.8 further right.
        x += slot->getContentSize().width * kCellScale + layout.gap;
        slot->setVisible(false);
        parent->addChild(slot, 2);
    }
}

void show(std::span<CellItem* const> cells, std::span<const QuestReward> rewards) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CellItem* cell = cells[i];
        if (cell == nullptr) continue;
        const bool shown = i < rewards.size() && rewards[i].type != 0;
        cell->setVisible(shown);
        if (shown) cell->setReward(rewards[i].type, rewards[i].idx, rewards[i].count);
    }
}

void setScrollView(std::span<CellItem* const> cells, platform::ScrollView* view) {
    for (CellItem* cell : cells) {
        if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setScrollView(view);
    }
}

}  // namespace mission_reward_row
