#pragma once

// The redraws that follow a change of a hero's equipment or of a piece's sockets.
namespace equip_refresh {

// The hero window's top and equipment tab, when it is visible.
void heroWindow();
// The inventory list, when the inventory tab shows.
void inventoryList();
// Every fighter and supporter of the battle takes a fresh snapshot of its record.
void battleCharacters();
// After a save of the worn equipment: the hero window, the inventory list, the HUD's detail
// popup and the hero picker closed when visible, and the battle's fighters and supporters.
void afterEquipmentSave();

}  // namespace equip_refresh
