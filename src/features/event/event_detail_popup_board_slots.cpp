// The board game's slots: where each sits on the ring, how it is drawn, named, described and
// greeted by the piece's emotion.
#include <string>

#include "data/events/info_event_marble.h"
#include "features/event/event_detail_popup.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Slots of the bottom and top rows stand upright; those of the sides lie across.
bool upright(int slot) { return (slot >= 1 && slot <= 11) || (slot >= 21 && slot <= 31); }

}  // namespace

// Expects a non-null record; the two path getters test for null before calling it. Any slot other
// than 1 passes its row's type through unchecked, so the switches on kind need their default
// branches.
int EventDetailPopup::getMarbleSlotKind(const InfoEventMarble* record) {
    // Slot 1 is always the start slot, whatever its row says.
    return record->getSlotIdx() == 1 ? 6 : record->getSlotType();
}

// Walks the ring from the bottom right corner: leftwards, up, rightwards, then down. Neighbours
// along a side are 26 apart, while corners 1, 11, 21 and 31 stand 33 or 34 from theirs. The tests
// run in ascending order, so each range relies on the earlier returns.
platform::Vec2 EventDetailPopup::getMarbleSlotPosition(int slot) {
    const float n = static_cast<float>(slot);
    if (slot == 1) return {298.0f, 31.0f};
    // Slot 2 lands at x 265 and slot 10 at 265 - 26 * 8 = 57, which is 33 short of the corner at
    // 24.
    if (slot <= 10) return {265.0f - 26.0f * (n - 2.0f), 31.0f};
    if (slot == 11) return {24.0f, 31.0f};
    if (slot <= 20) return {24.0f, 64.0f + 26.0f * (n - 12.0f)};
    if (slot == 21) return {24.0f, 306.0f};
    if (slot <= 30) return {57.0f + 26.0f * (n - 22.0f), 306.0f};
    if (slot == 31) return {298.0f, 306.0f};
    // Slot 32 gives y 273 and slot 40 gives 65, just above slot 1. There is no upper bound here,
    // so larger numbers keep moving down.
    return {298.0f, 273.0f - 26.0f * (n - 32.0f)};
}

// Slots lower on the ring get higher orders and so overlap those above them. The left side falls
// from 9 at slot 12 to 1 at slot 20, and the right side climbs from 1 at slot 32 to 9 at slot 40.
int EventDetailPopup::getMarbleSlotZOrder(int slot) {
    if (slot <= 11) return 10;
    if (slot <= 20) return 21 - slot;
    if (slot <= 31) return 0;
    return slot - 31;
}

std::string EventDetailPopup::getMarbleSlotPath(const InfoEventMarble* record) {
    if (record == nullptr) return {};
    const bool column = upright(record->getSlotIdx());
    // Only kind 5 and the default depend on orientation; the other kinds have one image each,
    // wherever the slot sits.
    switch (getMarbleSlotKind(record)) {
        case 1: return "res/ui/event/dice_edge_2.png";
        case 2: return "res/ui/event/dice_edge_3.png";
        case 3: return "res/ui/event/dice_edge_4.png";
        case 4: return "res/ui/event/dice_width_3.png";
        case 5: return column ? "res/ui/event/dice_column_2.png" : "res/ui/event/dice_width_2.png";
        case 6: return "res/ui/event/dice_edge_1.png";
        default: return column ? "res/ui/event/dice_column_1.png" : "res/ui/event/dice_width_1.png";
    }
}

std::string EventDetailPopup::getMarbleSlotSelectPath(const InfoEventMarble* record) {
    if (record == nullptr) return {};
    const int kind = getMarbleSlotKind(record);
    // The corner highlight is chosen by kind, not by slot number, and must cover the same kinds
    // that getMarbleSlotPath draws with an edge image.
    if (kind == 1 || kind == 2 || kind == 3 || kind == 6) return "res/ui/event/dice_edge_1_on.png";
    return upright(record->getSlotIdx()) ? "res/ui/event/dice_column_1_on.png" : "res/ui/event/dice_width_1_on.png";
}

std::string EventDetailPopup::getMarbleSlotName(int kind) {
    switch (kind) {
        case 1: return Language::Lang("common_68");
        case 2: return Language::Lang("common_75");
        case 3: return Language::Lang("common_60");
        case 4: return Language::Lang("common_74");
        case 5: return Language::Lang("common_77");
        case 6: return Language::Lang("common_72");
        default: return Language::Lang("common_69");
    }
}

// The suffix picks the text: kind 3 gives str_mableevent_slottype3_1, or
// str_mableevent_slottype3_2 when isResult is set.
std::string EventDetailPopup::getMarbleSlotDesc(int kind, bool isResult) {
    // Kinds 0 and past 6 read as kind 5.
    const int shown = kind >= 1 && kind <= 6 ? kind : 5;
    return Language::Lang(ZubUtils::format("str_mableevent_slottype%d_%d", shown, isResult ? 2 : 1).c_str());
}

// The counter matters only for kind 1, where values other than 1 to 3 give emotion_1. Unlisted
// kinds return an empty string.
std::string EventDetailPopup::getMarbleSlotEmotion(int kind, int counter) {
    switch (kind) {
        case 1:
            if (counter == 1) return "emotion_2";
            if (counter == 2) return "emotion_7";
            if (counter == 3) return "emotion_8";
            return "emotion_1";
        case 2: return "emotion_9";
        case 3: return "emotion_5";
        case 4: return "emotion_6";
        case 5: return "emotion_4";
        case 6: return "emotion_3";
        default: return {};
    }
}
