#pragma once
#include <array>

#include "data/chat/chatmsg.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class ChattingManagementPopup;
class TextButton;

// One blocked sender on the block list: portrait, name, guild and the button to unblock them.
class ChattingManagementCell : public platform::Node {
public:
    static constexpr float kBackgroundWidth = 670.0f;
    static constexpr float kBackgroundHeight = 124.0f;
    // The cell is a little taller than its background.
    static constexpr float kHeight = kBackgroundHeight + 8.0f;

    static ChattingManagementCell* create();
    bool init() override;
    void initUI();
    // Shows the cell's message.
    void drawUI();
    void setMessage(const CHATMSG& msg) { message = msg; }
    const CHATMSG& getMessage() const { return message; }
    void setPopup(ChattingManagementPopup* owner) { popup = owner; }
    // A drag of the list is no touch of the button.
    void setScrollView(platform::ScrollView* view);
    void onClick_Button();

    TextButton* getButton() const { return button; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getGuildLabel() const { return guildLabel; }
    platform::Sprite* getEmblemLayer(int layer) const { return emblemLayers[static_cast<std::size_t>(layer)]; }

    const char* getTypeName() const override { return "ChattingManagementCell"; }

protected:
    ChattingManagementCell() = default;

private:
    CHATMSG message;
    // Not owned: the list that holds the cell.
    ChattingManagementPopup* popup = nullptr;
    platform::Sprite* portrait = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    std::array<platform::Sprite*, 3> emblemLayers{};
    ZubNode::ZubLabel* guildLabel = nullptr;
    TextButton* button = nullptr;
};
