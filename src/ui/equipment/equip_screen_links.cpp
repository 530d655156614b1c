#include "ui/equipment/equip_screen_links.h"

EquipScreenLinks& EquipScreenLinks::get() {
    static EquipScreenLinks links;
    return links;
}
