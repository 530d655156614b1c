#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/ref_vector.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

class CellItem;

// What the investment screens share: a slider row of an amount to gain with its MIN and PLUS
// buttons, a grid of five cells a row, and the slider's steps through a row's rate.
namespace invest_board {

inline constexpr int kColumns = 5;
inline const platform::Color3B kGrey(100, 100, 100);

// The investment popup's frame on `popup`: the background (named "BG") with its close button, the
// paper, the line at a third of its height, the list view above the line (on `container` when
// given), the bottom panel and the summary box above it.
struct Frame {
    platform::Scale9Sprite* background = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    platform::Sprite* line = nullptr;
    platform::ScrollView* list = nullptr;
    platform::Scale9Sprite* bottomPanel = nullptr;
    platform::Scale9Sprite* box = nullptr;
};
Frame buildFrame(platform::Node* popup, const std::string& screen, const ZubNode::ZubButtonItem::Listener& close,
                 platform::Node* container = nullptr);

struct SliderRow {
    platform::Sprite* background = nullptr;
    // Null when its bar picture is missing; then the label and icon are too.
    platform::Slider* slider = nullptr;
    ZubNode::ZubLabel* label = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubSpriteButton* minButton = nullptr;
    ZubNode::ZubSpriteButton* plusButton = nullptr;
};

// On `panel` at (0.35, 0.5) of it: the gauge, the slider with its "0/0" label and the icon, and
// MIN and PLUS either side. The slider's events go to `moved` (event type as int), both buttons'
// taps to `tapped`.
SliderRow buildSliderRow(platform::Node* panel, const std::string& iconPath, const std::string& screen,
                         const std::function<void(platform::Slider*, int)>& moved,
                         const ZubNode::ZubButtonItem::Listener& tapped);

// The pulsing frame over the chosen cell, hidden.
platform::Sprite* selectionMarker(const std::string& screen);

// Lays the cells out five a row from the top of the view and scrolls to the top. Each cell is
// drawn, with `greyEmpty` a cell of count 0 made grey and untouchable, then handed to `each`.
void layoutCells(platform::ScrollView* view, const platform::RefVector<CellItem>& cells, bool greyEmpty,
                 const std::function<void(CellItem*)>& each = {});

// What the chosen cell holds and the name of its reward; nothing without a cell.
struct Holding {
    std::uint32_t owned = 0;
    std::string name;
};
Holding holdingOf(const CellItem* cell);

// The row's label: "value/remaining" in cream with the icon, or `limitText` in red without it
// once nothing remains today; the icon stands beside the label.
void drawSliderLabel(const SliderRow& row, int value, int remaining, const std::string& limitText);

// After a move of the slider: the value onto the next multiple of `step` that the maximum
// allows, else the one below. A step of 0 or below leaves nothing to gain.
void snapToStep(platform::Slider* slider, int step);
// PLUS and MIN by `step` within 0 and the maximum: PLUS only when a whole step fits.
void stepUp(platform::Slider* slider, int step);
void stepDown(platform::Slider* slider, int step);

}  // namespace invest_board
