#pragma once
#include <string>

namespace nearest_town_offer {

// Asks whether to walk to the nearest town, with the text of `textKey` and the buttons "go" and
// "cancel": screens that open only in town offer the walk from elsewhere.
void show(const std::string& textKey);

}  // namespace nearest_town_offer
