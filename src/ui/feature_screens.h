#pragma once
#include <functional>

#include "toolkit/hook_slots.h"

class InfoEquip;
class InfoEquipDataChip;

// The equipment, data chip and guild screens that the shared cells and popups open live with the
// feature screens above this layer; each registers its own openers once at start. An opener left
// unset opens nothing.
namespace feature_screens {

struct Openers {
    // A piece's compact preview over the HUD's popups; `closesOthers` as the HUD's addPopup takes it.
    std::function<void(InfoEquip* piece, bool closesOthers)> previewEquip;
    // The HUD's data chip popup for a chip, only informing when asked.
    std::function<void(InfoEquipDataChip* chip, bool infoOnly)> showDataChip;
    // The guild window's donation of that kind; false when there is no guild window to send it.
    std::function<bool(int kind)> donateToGuild;
};
void setEquipmentOpeners(std::function<void(InfoEquip*, bool)> previewEquip,
                         std::function<void(InfoEquipDataChip*, bool)> showDataChip);
void setGuildDonation(std::function<bool(int kind)> donateToGuild);
void listHooks(HookSlots& into);

void previewEquip(InfoEquip* piece, bool closesOthers);
void showDataChip(InfoEquipDataChip* chip, bool infoOnly);
bool donateToGuild(int kind);

}  // namespace feature_screens
