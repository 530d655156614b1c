#pragma once
#include "toolkit/node_forwards.h"

class InfoPubGuest;

// The figure of a pub guest, as the pub field, the day's sales and the regular rewards show it:
// a field object, a town figure or one of the player's own heroes, playing its idle loop on track
// 1. Null for a hero the player does not hold, or a figure whose skeleton cannot be had.
namespace pub_guest_figure {

platform::SkeletonAnimation* create(const InfoPubGuest& guest);

}  // namespace pub_guest_figure
