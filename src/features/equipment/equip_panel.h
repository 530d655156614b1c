#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "features/equipment/equip_socket_rows.h"
#include "toolkit/node_forwards.h"

class CellItem;
class InfoEquip;
class TextButton;

// The information panel both equipment popups show one piece on: icon cell, name, stars, kind and
// classes, main value, four stats, up to six options, the sockets and the sell price. The popup
// builds it in its initUI and fills it in its redraw.
struct EquipPanel {
    static constexpr int kStars = 10;
    static constexpr int kStatRows = 4;
    static constexpr int kOptionLines = 6;
    static constexpr float kContentWidth = 668.0f;
    // The smallest bottom of the panel's rows, and what the frame adds below them.
    static constexpr float kLeastBottom = 600.0f;
    static constexpr float kDetailButtonRow = 130.0f;
    static constexpr float kCompactMargin = 40.0f;

    platform::Scale9Sprite* frame = nullptr;
    platform::Scale9Sprite* paper = nullptr;
    platform::Node* content = nullptr;
    platform::Sprite* wearerBadge = nullptr;
    platform::Sprite* wearerIcon = nullptr;
    ZubNode::ZubLabel* wearerLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    CellItem* cell = nullptr;
    ZubNode::ZubLabel* name = nullptr;
    std::array<platform::Sprite*, kStars> stars{};
    ZubNode::ZubLabel* valueName = nullptr;
    ZubNode::ZubLabel* mainValue = nullptr;
    ZubNode::ZubLabel* mainCompare = nullptr;
    ZubNode::ZubLabel* kind = nullptr;
    ZubNode::ZubLabel* classesText = nullptr;
    std::array<platform::Sprite*, 2> classIcons{};
    std::array<ZubNode::ZubLabel*, kStatRows> statNames{};
    std::array<ZubNode::ZubLabel*, kStatRows> statValues{};
    std::array<ZubNode::ZubLabel*, kStatRows> statCompares{};
    ZubNode::ZubLabel* optionsTitle = nullptr;
    std::array<ZubNode::ZubLabel*, kOptionLines + 1> optionLines{};
    TextButton* locationButton = nullptr;
    EquipSocketRows sockets;
    platform::Node* sellRow = nullptr;
    ZubNode::ZubLabel* sellPrice = nullptr;
    platform::Sprite* sellGold = nullptr;
    ZubNode::ZubLabel* sellTitle = nullptr;

    // Builds every widget on the popup; `detail` adds the socket controls and the comparisons.
    void build(platform::Node* popup, bool detail, const EquipSocketRows::Tap& socketTap,
               const std::function<void()>& close, const std::function<void()>& location);

    // The labels a redraw sets only when they apply.
    void hideOptional();
    // The wearer badge with the hero's icon and name.
    void showWearer(int heroId, const std::string& skin, const std::string& heroName);
    // Icon cell, name, stars, kind and classes, value name.
    void drawHead(InfoEquip& piece);
    void drawMainValue(const std::string& text);
    void drawCurrentValues(InfoEquip& piece);
    // Options from slot 0 up; the options shown are green when `markAdded` and the slot holds an
    // added option. Returns the number of the last line shown, -1 for none.
    int drawOptions(InfoEquip& piece, bool markAdded);
    // The line after `lastShown` in option green, with the added-option count.
    void drawAddedOptionLine(int lastShown, int count);
    // Heights, the socket block and the sell row's place; returns whether the sockets show.
    bool layout(const InfoEquip& piece, bool detail);
    void drawSellPrice(const InfoEquip& piece);
    void drawComparison(InfoEquip& piece, InfoEquip& compared);

    // The star frames left to right, an empty name for a hidden star.
    static std::array<std::string, kStars> starFrames(int grade, int coreType, bool relic);

    // Texts of a piece not yet made, as screens that offer one show it. The main value is the
    // range over rare levels 1 to 4 ("%s~%s"), a relic's own value alone.
    static std::string mainValueRange(InfoEquip& piece);
    // Stat 1 to 4 over rare levels 1 to 4 with the "+" prefix; "-" when level 1 gives below 1.
    static std::string statRange(InfoEquip& piece, int n);
    // The rare name (none for a relic) and the kind of the piece's sub type.
    static std::string kindText(const InfoEquip& piece);
    // Option slot 0 to 5 as its passive text; empty for a slot without a kind.
    static std::string optionText(InfoEquip& piece, int slot);
};
