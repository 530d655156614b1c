#pragma once
#include <array>
#include <functional>
#include <string>

#include "toolkit/node_forwards.h"

class InfoEquip;
class TextButton;

// The two data chip socket rows of a piece. The detail popup's rows carry an icon button and a
// change button that call back with the pressed node; the compact popup's are pictures only.
struct EquipSocketRows {
    using Tap = std::function<void(ZubNode::ZubButtonItem* sender)>;

    static constexpr int kRows = 2;

    struct Row {
        // One of the two, by the popup's kind.
        ZubNode::ZubSpriteButton* iconButton = nullptr;
        platform::Sprite* iconSprite = nullptr;
        platform::Sprite* icon = nullptr;
        platform::Sprite* icon2 = nullptr;
        platform::Scale9Sprite* textBg = nullptr;
        ZubNode::ZubLabel* text = nullptr;
        TextButton* change = nullptr;
        platform::Sprite* changeDot = nullptr;
    };

    platform::Node* block = nullptr;
    std::array<Row, kRows> rows{};

    // The block with its line and both rows; a set tap makes the rows of the detail popup.
    void build(platform::Node* parent, const Tap& tap);
    // Both rows for the piece's grade and socket values.
    void draw(const InfoEquip& piece);
    // Socket i's value.
    static int socketOf(const InfoEquip& piece, int i);

private:
    void hideRow(Row& row);
    void drawUsable(Row& row, int i, int value);
    void drawPending(Row& row, int i, int grade);
    void setIcon(Row& row, const std::string& texture, const std::string& first);
    void showPrice(Row& row, int i, bool shown);
};
