#pragma once
#include <string>

// What the host reads of the field HUD: the content panel's time box, the skill and status
// bindings and the minimap points, each "none" outside the main scene.
namespace hud_field_keys {

// "shown", "hidden" or "absent" for the panel's tag-6001 box, with the time label's text.
std::string timeBox();
// The record index each of the four skill buttons follows ("-" for none), then the five hero
// status items' and the five creature status items'.
std::string bindings();
// The visible minimap points by colour: "cyan N red M yellow K ivory L".
std::string minimapPoints();
// Where the visible cyan points (the team's) stand on the minimap, rounded: "x,y" each, joined by
// ";", or "none" without any.
std::string teamDots();
// The time box, the bindings and the minimap points, one log line each; false without the HUD.
bool print();

}  // namespace hud_field_keys
