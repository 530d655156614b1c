#pragma once

// Opens the compact information of the equipment a broadcast names, over the HUD; nothing opens
// for an index without equipment.
namespace chat_equip_info {

void open(int equipIndex);

}  // namespace chat_equip_info
