/*
 * Translates event types to popup types and back by scanning one table of pairs, so both
 * directions stay in step.
 */
#include <array>
#include <utility>

#include "data/game_manager.h"

namespace {

// Event types with a popup of their own; every other event opens the common one.
constexpr std::array<std::pair<int, int>, 8> kEventPopups{
    {{2, 8}, {10, 10}, {16, 13}, {21, 16}, {22, 15}, {24, 17}, {29, 18}, {30, 19}}};
constexpr int kCommonEventPopup = 8;

}  // namespace

E_EVENTPOPUPTYPE GameManager::GetEventPopupType(E_Event_Type type) {
    for (const auto& [event, popup] : kEventPopups) {
        if (static_cast<int>(type) == event) return static_cast<E_EVENTPOPUPTYPE>(popup);
    }
    return static_cast<E_EVENTPOPUPTYPE>(kCommonEventPopup);
}

// Popup 8 leads back to event 2, even if an unlisted event such as 5 opened it. A popup outside
// the table keeps its number as the event type.
E_Event_Type GameManager::GetEventType(E_EVENTPOPUPTYPE popupType) {
    for (const auto& [event, popup] : kEventPopups) {
        if (static_cast<int>(popupType) == popup) return static_cast<E_Event_Type>(event);
    }
    return static_cast<E_Event_Type>(static_cast<int>(popupType));
}
