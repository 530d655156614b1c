#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/node_forwards.h"

namespace flatbuffers {
class String;
}  // namespace flatbuffers

// What the dungeons' ranking rows share: the rank or its medal, the portrait, the name and the
// guild's emblem and name, laid out and filled alike; and the culling of rows outside the list.
namespace rank_row_parts {

struct Parts {
    ZubNode::ZubLabel* rank = nullptr;
    // Made on the first top-three rank.
    platform::Sprite* medal = nullptr;
    platform::Sprite* portrait = nullptr;
    ZubNode::ZubLabel* name = nullptr;
    std::array<platform::Sprite*, 3> emblems{};
    ZubNode::ZubLabel* guild = nullptr;
};

// Builds the parts on the row: the rank at (50, half height), the portrait 80 right of it, the
// name 50 right of the portrait, the emblem and the guild's name under the name.
void build(platform::Node& row, Parts& parts, const std::string& screen);

// Rank 0 reads "-", ranks 1 to 3 show their medal instead of the number; emblem edge 0 means no
// guild: no emblem, and "common_1508" at the name's left edge.
void fill(platform::Node& row, Parts& parts, const std::string& name, const std::string& guildName, int rank,
          int emblem0, int emblem1, int emblem2, int portrait);

// The record button that opens the row player's team, and the score box at the row's right: the
// damage icon (hidden), the score and, over the box, the level reached.
struct RecordParts {
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* damage = nullptr;
    ZubNode::ZubLabel* score = nullptr;
    ZubNode::ZubLabel* level = nullptr;
};

// Builds them on the row: the button named "RECORD" tapping to `tapped`, and `box` named
// "spPointBg" 25 in from the row's right edge.
RecordParts buildRecord(platform::Node& row, platform::Node* box, const std::string& screen,
                        const std::function<void()>& tapped);
// The record button just right of the name, once the name is filled.
void placeRecord(const RecordParts& record, const Parts& parts);

// The colour of a stage or wave reached, in bands of three: up to 3, 4 to 6, ... 19 and more.
platform::Color3B levelBandColour(int level);

// A reply's text, empty when the field is absent.
std::string text(const flatbuffers::String* value);

// Shows only the rows in the list's band: a row's centre plus the offset not below −half and not
// above the view's height + the row's height + 10. Free rows (tag −1) stay as they are.
template <class Row>
void cull(const platform::ScrollView& view, const std::vector<Row*>& rows, float half) {
    const float offset = view.getContentOffset().y;
    const float height = view.getViewSize().height;
    for (Row* row : rows) {
        if (row->getTag() == -1) continue;
        const float y = offset + row->getPositionY();
        row->setVisible(!(y < -half || y > height + row->getContentSize().height + 10.0f));
    }
}

}  // namespace rank_row_parts
