#include "world_map_tile_step.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/scroll_view.h"
#include "scene_query.h"
#include "toolkit/zub_utils.h"

namespace WorldMapTileStep {

namespace {

// A tile nearer the view's edge than this share of its half may sit under the panels along it.
constexpr float kInnerShare = 0.6f;
// A drag's reach across the view, in halves of the view.
constexpr float kLongestPull = 0.8f;

const platform::ScrollView* scrolledBy(const platform::Node& tile) {
    for (const platform::Node* at = tile.getParent(); at != nullptr; at = at->getParent())
        if (const auto* view = dynamic_cast<const platform::ScrollView*>(at)) return view;
    return nullptr;
}

}  // namespace

std::string path(int x, int y) { return ZubUtils::format("WorldMapPopup/TILE_%d_%d", x, y); }

Aim aim(const platform::Node& tile) {
    Aim next;
    next.at = SceneQuery::centreOf(tile);
    const platform::ScrollView* view = scrolledBy(tile);
    if (view == nullptr) {
        next.tap = true;
        return next;
    }
    const platform::Size& size = view->getViewSize();
    const platform::Vec2 low = view->convertToWorldSpace(platform::Vec2(0.0f, 0.0f));
    const platform::Vec2 high = view->convertToWorldSpace(platform::Vec2(size.width, size.height));
    const platform::Vec2 centre = (low + high) * 0.5f;
    const platform::Vec2 half = (high - low) * 0.5f;
    const platform::Vec2 off = next.at - centre;
    next.inView = std::abs(off.x) <= half.x && std::abs(off.y) <= half.y;
    if (std::abs(off.x) <= half.x * kInnerShare && std::abs(off.y) <= half.y * kInnerShare) {
        next.tap = true;
        return next;
    }
    // The finger goes down at the view's centre, off the tile, and pulls the tile toward it.
    const platform::Vec2 pull(std::clamp(off.x, -half.x * kLongestPull, half.x * kLongestPull),
                              std::clamp(off.y, -half.y * kLongestPull, half.y * kLongestPull));
    next.at = centre;
    next.dragTo = centre - pull;
    return next;
}

}  // namespace WorldMapTileStep
