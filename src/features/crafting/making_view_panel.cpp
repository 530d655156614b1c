/*
 * Gives a view the size of its owner tab and adds a background of that size centred in it; a null
 * owner gives a default-constructed size.
 */
#include "features/crafting/making_view_panel.h"

#include "features/crafting/making_nodes.h"
#include "platform/scene/scale9_sprite.h"

namespace making_nodes {

void fillWithViewPanel(platform::Node& view, const platform::Node* owner) {
    const platform::Size size = owner != nullptr ? owner->getContentSize() : platform::Size();
    view.setContentSize(size);
    platform::Scale9Sprite* bg = panel("res/ui/common/common_bg_1.png", size);
    bg->setPosition(size.width / 2, size.height / 2);
    view.addChild(bg);
}

}  // namespace making_nodes
