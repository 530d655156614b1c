/*
 * Shows the cell's bobbing arrow for direction 1 or -1 and stops and hides it for other values.
 * The hiding path accepts a null arrow; the showing path hands the pointer to markSprite before
 * using it.
 */
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "ui/cell_unit.h"

void CellUnit::setUpdownIcon(int direction) {
    updown = direction == 1 || direction == -1 ? direction : 0;
    if (updown == 0) {
        if (updownArrow) {
            updownArrow->stopAllActions();
            updownArrow->setVisible(false);
        }
        return;
    }
    const platform::Size size = getContentSize();
    markSprite(updownArrow, "res/ui/common/common_arrow_1.png", 10);
    updownArrow->setTexture(updown == 1 ? "res/ui/common/common_arrow_1.png" : "res/ui/common/common_arrow_3.png");
    // Direction 1 turns the picture by -90 degrees, direction -1 by +90.
    updownArrow->setRotation(-90.0f * static_cast<float>(updown));
    updownArrow->setPosition(size.width * 0.5f, size.height - 30.0f);
    updownArrow->setVisible(true);
    // Without this, a repeated call would stack a second endless loop on the first.
    updownArrow->stopAllActions();
    updownArrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveTo::create(0.5f, platform::Vec2(size.width * 0.5f, size.height - 25.0f)),
        platform::MoveTo::create(0.5f, platform::Vec2(size.width * 0.5f, size.height - 35.0f)))));
}
