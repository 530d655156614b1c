#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/chat/chatmsg.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One message row of the chat window: a speech bubble sized to its text, with the sender's
// portrait, name and guild for another player's message. 742 wide; its height follows the text.
// The row's own copy of the message is what its portrait opens.
class ChattingText : public platform::Node {
public:
    static constexpr float kWidth = 742.0f;

    // Another player's message, the player's own, a guild room's system message, a notice.
    enum Kind { OTHER = 0, OWN = 1, SYSTEM = 2, NOTICE = 3 };

    // The portrait is tied to the scroll view, so that a drag of the list is no tap.
    static ChattingText* create(platform::ScrollView* scrollView);

    void setText(const std::string& name, std::uint32_t emblemIdx, const std::string& message,
                 const std::string& rawMessage, const std::string& guildName, std::uint32_t emblem1,
                 std::uint32_t emblem2, std::uint32_t emblem3);
    // Opens the sender's card.
    void onClick_Icon(platform::Node* sender);

    Kind getKind() const { return kind; }
    const CHATMSG& getMessage() const { return message; }
    platform::Scale9Sprite* getBubble() const { return bubble; }
    ZubNode::ZubSpriteButton* getPortrait() const { return portrait; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getGuildLabel() const { return guildLabel; }
    ZubNode::ZubLabel* getMessageLabel() const { return messageLabel; }
    ZubNode::ZubLabel* getCentredLabel() const { return centredLabel; }
    platform::Node* getEmblem() const { return emblem; }

    const char* getTypeName() const override { return "ChattingText"; }

    // The bubble image of a kind, its insets and its least size.
    struct BubbleLook;

protected:
    ChattingText() = default;

private:
    bool init(platform::ScrollView* scrollView);
    void placeBubble(const platform::Size& text);
    void onClick_Info();

    Kind kind = OTHER;
    CHATMSG message;
    const BubbleLook* shownLook = nullptr;
    // Everything but the row itself hangs from its top-left corner, 8 below the top.
    platform::Node* content = nullptr;
    platform::Scale9Sprite* bubble = nullptr;
    ZubNode::ZubSpriteButton* portrait = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Node* emblem = nullptr;
    std::array<platform::Sprite*, 3> emblemLayers{};
    ZubNode::ZubLabel* guildLabel = nullptr;
    ZubNode::ZubLabel* messageLabel = nullptr;
    ZubNode::ZubLabel* centredLabel = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
};
