/*
 * Works out from the cell's position, height and anchor which container offset shows it, and moves
 * the list there only when one of two edge tests fails.
 */
#include "ui/list_scroll.h"

#include "platform/scene/node.h"
#include "platform/ui/scroll_view.h"

void scrollListToCell(platform::ScrollView* list, const platform::Node* cell, bool animated) {
    if (list == nullptr || cell == nullptr) return;
    list->unscheduleAllCallbacks();
    const float y = cell->getPositionY();
    const float h = cell->getContentSize().height;
    const float a = cell->getAnchorPoint().y;
    const float containerHeight = list->getContainerSize().height;
    const float s = list->getAnchorPoint().y;
    const float viewHeight = list->getViewSize().height;
    auto moveTo = [list, animated](float offset) {
        if (animated)
            list->setContentOffsetInDuration(platform::Vec2(0.0f, offset), 0.15f);
        else
            list->setContentOffset(platform::Vec2(0.0f, offset), false);
    };
    // An animated move has not arrived yet: the second test reads the offset it is heading to.
    float o = list->getContentOffset().y;
    if (o < containerHeight * s - y) {
        o = containerHeight * s - y;
        moveTo(o);
    }
    // With a view 400 high and a cell at y 900, 100 tall and anchored at 0.5, the new offset is
    // 400 - 900 - 50 = -550.
    if (o - viewHeight > -y - h * a) moveTo(viewHeight - y - h * a);
}
