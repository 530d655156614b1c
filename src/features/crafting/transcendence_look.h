#pragma once
#include "platform/core/color.h"

// The transcendence popup's shared look and the kinds its recipe names.
namespace transcendence_look {

constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kJoinOff = "res/ui/common/common_plus_off.png";
constexpr const char* kJoinOn = "res/ui/common/common_plus_on.png";
constexpr const char* kSlotBg = "res/ui/common/common_icon_bg_8.png";
inline const platform::Color3B kLight(247, 245, 235);
inline const platform::Color3B kYellow(246, 206, 44);
inline const platform::Color3B kWarning(255, 106, 73);
inline const platform::Color3B kGreen(172, 244, 88);
inline const platform::Color3B kOrange(255, 165, 0);
inline const platform::Color3B kFilterText(208, 216, 230);
// The widest the labels of the info and auto-select buttons grow.
constexpr float kSideLabelWidth = 237.0f;

// The recipe's second-material kinds that stand for a range of sub-kinds.
constexpr int kAnyWeapon = 102;
constexpr int kAnyArmour = 103;
// The making type of transfer material.
constexpr int kTransferMaking = 4;
// Pieces of one step of the list.
constexpr int kMostItemEntries = 20;

// The equipment slot whose icon stands for the kind: the first of a range, else the kind itself.
constexpr int slotOfKind(int kind) { return kind == kAnyWeapon ? 1 : kind == kAnyArmour ? 6 : kind; }
constexpr bool subKindFits(int kind, int subKind) {
    if (kind == kAnyWeapon) return subKind >= 1 && subKind <= 5;
    if (kind == kAnyArmour) return subKind >= 6 && subKind <= 10;
    return subKind == kind;
}

}  // namespace transcendence_look
