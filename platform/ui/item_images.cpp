/*
 * Shows one of up to three images by switching node visibility; the selected and disabled images
 * may be null.
 */
#include "platform/ui/item_images.h"

#include "platform/scene/node.h"

namespace platform {

void ItemImages::showSelected() const {
    if (!normal) return;
    if (disabled) disabled->setVisible(false);
    if (selected) {
        normal->setVisible(false);
        selected->setVisible(true);
    } else {
        normal->setVisible(true);
    }
}

void ItemImages::showUnselected() const {
    if (!normal) return;
    normal->setVisible(true);
    if (selected) selected->setVisible(false);
    if (disabled) disabled->setVisible(false);
}

void ItemImages::showForEnabled(bool enabled) const {
    // False when there is no disabled image, so a disabled item keeps its normal one.
    bool showDisabled = !enabled && disabled;
    if (normal) normal->setVisible(!showDisabled);
    if (selected) selected->setVisible(false);
    if (disabled) disabled->setVisible(showDisabled);
}

}  // namespace platform
