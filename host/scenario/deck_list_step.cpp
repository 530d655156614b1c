/*
 * Logs the name and battle score of each visible bar in the shared saved-team list, reading the
 * text from the labels themselves.
 */
#include "deck_list_step.h"

#include "features/team_editing/deck_list_popup.h"
#include "platform/core/log.h"
#include "scene_query.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

bool DeckListStep::print() {
    const DeckListPopup* list = DeckListPopup::shared();
    if (list == nullptr || !SceneQuery::shown(*list)) return false;
    for (const DeckListBar* bar : list->getBars()) {
        // A bar for a team the player does not hold stays hidden.
        if (bar == nullptr || !bar->isVisible()) continue;
        const ZubNode::ZubLabel* name = bar->getNameLabel();
        const ZubNode::ZubLabel* score = bar->getScoreLabel();
        // A bar without one of its labels is still logged, with empty text in that place. The
        // result is true even when no bar was visible.
        platform::Log::info(ZubUtils::format("saved team: %s, battle score %s",
                                             name != nullptr ? name->getString() : std::string(),
                                             score != nullptr ? score->getString() : std::string()));
    }
    return true;
}
