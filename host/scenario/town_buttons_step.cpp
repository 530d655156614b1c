/*
 * Reads the HUD's quick buttons and event buttons and logs what is shown. The quick buttons become
 * one comma-separated line of numbers, while an event button gets its own line through a helper
 * that skips null and hidden buttons.
 */
#include "town_buttons_step.h"

#include <string>

#include "data/world/info_npc.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/top_event_button.h"
#include "scene/hud/town_quick_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

void printEventButton(const TopEventButton* button, const char* row) {
    if (button == nullptr || !button->isVisible()) return;
    const ZubNode::ZubLabel* title = button->getTitleLabel();
    platform::Log::info(ZubUtils::format("event button (%s row): type %d, value %d, title %s", row,
                                         static_cast<int>(button->getType()), button->getValue(),
                                         title != nullptr ? title->getString() : std::string()));
}

}  // namespace

bool TownButtonsStep::print() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    std::string row;
    for (const TownQuickButton* quick : hud->townQuickButtons) {
        // A visible button with no NPC attached has no type to print, so it is passed over as
        // well.
        if (!quick->isVisible() || quick->getNpc() == nullptr) continue;
        if (!row.empty()) row += ", ";
        row += std::to_string(quick->getNpc()->getNpcType());
    }
    platform::Log::info("town quick buttons, right to left: " + (row.empty() ? std::string("none") : row));
    for (const TopEventButton* button : hud->passEventButtons) printEventButton(button, "pass");
    // This button is a lone pointer rather than a list; it is logged ahead of the offer list under
    // the same row name.
    printEventButton(hud->customPackButton, "offer");
    for (const TopEventButton* button : hud->offerEventButtons) printEventButton(button, "offer");
    return true;
}
