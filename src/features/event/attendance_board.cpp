/*
 * Lays out a seven-day attendance board on a given panel and later marks its tiles with the
 * player's progress. build fills a Tiles struct while adding the nodes to the panel, and mark
 * reads that same struct, so build has to run first for mark to have any effect. The tile contents
 * come from the caller's record lookup and the confirm action from the caller's callback, so the
 * layout itself does not depend on which event is shown.
 */
#include "features/event/attendance_board.h"

#include "features/event/event_newbee_attend_list.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "ui/text_button.h"

namespace attendance_board {

namespace {

constexpr const char* kBoardScreen = "attendance board";
constexpr int kSmallDays = 6;
constexpr int kBigDay = 7;

}  // namespace

void build(platform::Node* panel, Tiles& tiles, const std::function<InfoNewbeeAttend*(int day)>& dayRecord,
           std::function<void()> onConfirm) {
    const float w = panel->getContentSize().width;
    const float columns[] = {w * 0.175f, w * 0.5f, w * 0.825f};
    for (int day = 1; day <= kSmallDays; ++day) {
        EventNewbeeAttendList* tile = EventNewbeeAttendList::create(dayRecord(day));
        if (tile == nullptr) continue;
        tile->setName("day_" + std::to_string(day));
        tile->setScale(0.9f);
        // Three tiles to a row, counted from zero: day 5 gives row 1 and column 1, the middle of
        // the lower row.
        const int row = (day - 1) / 3;
        tile->setPosition(columns[(day - 1) % 3], 720.0f - (tile->getContentSize().height - 10.0f) * static_cast<float>(row));
        panel->addChild(tile);
        tiles.days.pushBack(tile);
    }
    for (int i = 0; i < 4; ++i) {
        platform::Node* connector = platform::Node::create();
        platform::Sprite* left = ui_nodes::sprite("res/ui/event/event_dot_1.png", kBoardScreen);
        left->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        left->setPosition(-2.5f, 0.0f);
        connector->addChild(left);
        platform::Sprite* right = ui_nodes::sprite("res/ui/event/event_dot_1.png", kBoardScreen);
        right->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        right->setPosition(2.5f, 0.0f);
        connector->addChild(right);
        // The x values lie halfway between neighbouring columns, as 0.3375 is midway between 0.175
        // and 0.5. Connectors 0 and 1 join the upper row, 2 and 3 the lower.
        connector->setPosition(i % 2 == 0 ? w * 0.3375f : w * 0.6625f, i < 2 ? 720.0f : 496.0f);
        panel->addChild(connector);
    }
    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(704.0f, 104.0f), kBoardScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(w * 0.5f, 35.0f);
    panel->addChild(bar, 0);
    tiles.confirm = TextButton::create(TextButton::TYPE_GREEN, platform::Size(240.0f, 80.0f),
                                       [onConfirm = std::move(onConfirm)](ZubNode::ZubButtonItem*) {
                                           // An empty callback is allowed; the button then does
                                           // nothing.
                                           if (onConfirm) onConfirm();
                                       });
    if (tiles.confirm != nullptr) {
        tiles.confirm->setName("confirm");
        tiles.confirm->setText(Language::Lang("common_1733"), 0.0f);
        const platform::Size size = bar->getContentSize();
        tiles.confirm->setPosition(size.width * 0.5f, size.height * 0.5f - 7.5f);
        bar->addChild(tiles.confirm);
    }
    // Day 7 goes on after the bar, above it.
    tiles.seventh = EventNewbeeAttendList::create(dayRecord(kBigDay));
    if (tiles.seventh != nullptr) {
        tiles.seventh->setName("day_7");
        tiles.seventh->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        tiles.seventh->setPosition(w * 0.5f, 147.5f);
        panel->addChild(tiles.seventh);
    }
}

void mark(const Tiles& tiles, int attended, bool countedNow) {
    bool nextPending = false;
    for (std::size_t i = 0; i < tiles.days.size(); ++i) {
        EventNewbeeAttendList* tile = tiles.days.at(i);
        // The index stands for the day, so the order of the list matters.
        const int day = static_cast<int>(i) + 1;
        // Set by the previous pass, so the tag lands one tile after the attended day: with 3
        // attended and not counted now, days 1 to 3 are stamped and day 4 is tagged.
        if (nextPending) tile->showNext();
        nextPending = false;
        if (day < attended) {
            tile->showCheck(false);
        } else if (day == attended) {
            tile->showCheck(countedNow);
            if (countedNow) {
                tile->showToday();
            } else {
                nextPending = true;
            }
        }
    }
    EventNewbeeAttendList* seventh = tiles.seventh;
    if (seventh == nullptr) return;
    // Still pending after the loop means day 6 was the attended one, so the tag passes to the
    // large tile.
    if (nextPending) {
        seventh->showNext();
    } else if (attended == kBigDay) {
        seventh->showCheck(countedNow);
        if (countedNow) seventh->showToday();
    } else if (attended > kBigDay) {
        seventh->showCheck(false);
    }
}

}  // namespace attendance_board
