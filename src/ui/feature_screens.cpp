/*
 * Forwards requests to open equipment, data chip and guild screens to functions registered from
 * outside. The setters fill one shared set, the functions of the same names call it, and listHooks
 * reports it.
 */
#include "ui/feature_screens.h"

#include <utility>

namespace feature_screens {

namespace {

// Created on first use, so openers can be registered during static initialization in whatever
// order it runs.
Openers& registered() {
    static Openers openers;
    return openers;
}

}  // namespace

void setEquipmentOpeners(std::function<void(InfoEquip*, bool)> previewEquip,
                         std::function<void(InfoEquipDataChip*, bool)> showDataChip) {
    // A later call replaces both openers together; an empty function unsets its one.
    registered().previewEquip = std::move(previewEquip);
    registered().showDataChip = std::move(showDataChip);
}

void setGuildDonation(std::function<bool(int kind)> donateToGuild) {
    registered().donateToGuild = std::move(donateToGuild);
}

void listHooks(HookSlots& into) {
    Openers& openers = registered();
    addHookSlot(into, "feature_screens", "previewEquip", openers.previewEquip);
    addHookSlot(into, "feature_screens", "showDataChip", openers.showDataChip);
    addHookSlot(into, "feature_screens", "donateToGuild", openers.donateToGuild);
    // Adding a field to Openers stops the build here until the count is changed.
    static_assert(sizeof(Openers) == 3 * sizeof(std::function<void()>), "a hook is missing above");
}

void previewEquip(InfoEquip* piece, bool closesOthers) {
    if (registered().previewEquip) registered().previewEquip(piece, closesOthers);
}

void showDataChip(InfoEquipDataChip* chip, bool infoOnly) {
    if (registered().showDataChip) registered().showDataChip(chip, infoOnly);
}

// An unset opener gives false without a call.
bool donateToGuild(int kind) { return registered().donateToGuild && registered().donateToGuild(kind); }

}  // namespace feature_screens
