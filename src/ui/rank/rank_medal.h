#pragma once
#include "toolkit/node_forwards.h"

namespace rank_medal {

// Ranks 1 to 3 show their medal (made under `parent` on first need) in the rank label's place,
// and the label hides; any other rank shows the label and hides the medal.
void draw(platform::Sprite*& medal, platform::Node& parent, platform::Node& rankLabel, int rank);

}  // namespace rank_medal
