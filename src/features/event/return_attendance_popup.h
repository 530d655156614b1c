#pragma once
#include "features/event/attendance_board.h"
#include "scene/popup_base.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The returning player's seven-day attendance board: the days attended stamped, today tagged when
// the check-in counted it just now, else the following day tagged next.
class ReturnAttendancePopup : public PopupBase {
public:
    static constexpr const char* kName = "ReturnAttendancePopup";

    // Autoreleased; null when it cannot be initialised.
    static ReturnAttendancePopup* create();

    void initUI() override;
    // Marks the board from the main scene's returning-player day; the opener has shown it.
    // animated: the day was counted just now.
    void showPopup(bool animated);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    bool getIsReward() const { return animate; }
    const attendance_board::Tiles& getTiles() const { return tiles; }
    platform::Sprite* getBanner() const { return banner; }
    const char* getTypeName() const override { return kName; }

protected:
    ReturnAttendancePopup() = default;

private:
    using PopupBase::showPopup;

    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::Sprite* banner = nullptr;
    platform::Sprite* textBg = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* noticeLabel = nullptr;
    ZubNode::ZubLabel* rewardNameLabel = nullptr;
    ZubNode::ZubLabel* rewardNoteLabel = nullptr;
    attendance_board::Tiles tiles;
    bool animate = false;
};
