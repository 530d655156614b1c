#pragma once

class InfoPubGuest;
namespace platform {
class Node;
class SkeletonAnimation;
}  // namespace platform

// The guest figures of the pub's lists (today's sales, the regular rewards): the figure replaces
// the holder's previous one at the same place, scaled as the lists draw their guests.
namespace pub_figure_scale {

// A field object of resource 1028 is drawn at 0.8, of 1031 or 1040 at 1.5, a town figure of
// resource 1 at 1.5; every other guest keeps the list's own scale.
float listScale(const InfoPubGuest& guest, float fallback);
// The new figure, shown in place of `old` (removed); without one, `old` cleared and hidden.
platform::SkeletonAnimation* replace(platform::Node* parent, platform::SkeletonAnimation* old,
                                     const InfoPubGuest* guest, float scale);

}  // namespace pub_figure_scale
