#include "battle/field_noti.h"

#include "scene/initialised_node.h"

FieldNoti* FieldNoti::create() { return initialisedNode(new FieldNoti); }

bool FieldNoti::init() {
    if (!Node::init()) return false;
    setVisible(false);
    return true;
}
