#pragma once
#include <array>
#include <memory>

#include "data/chat/chatmsg.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TextButton;

// A chat sender's card, opened from the portrait of their message row: who sent it, their guild
// and the message, with the buttons to block or unblock the sender and to report the message.
// Made for each portrait touch; one card reports at most once.
class ChattingBlockPopup : public PopupBase {
public:
    static constexpr const char* kName = "ChattingBlockPopup";

    static ChattingBlockPopup* create();

    // Copies the message into the card and shows it.
    void showBlockPopup(const CHATMSG& msg);
    void initUI() override;
    // Fills the card from its message; the block button follows the sender's blocked state.
    void drawInfo();

    const CHATMSG& getMessage() const { return message; }
    TextButton* getBlockButton() const { return blockButton; }
    ZubNode::ZubSpriteButton* getReportButton() const { return reportButton; }

    const char* getTypeName() const override { return "ChattingBlockPopup"; }

protected:
    ChattingBlockPopup() = default;

private:
    void onClick_Block();
    void onClick_Report();
    void sendReport();

    CHATMSG message;
    bool built = false;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Sprite* portrait = nullptr;
    ZubNode::ZubLabel* guildLabel = nullptr;
    std::array<platform::Sprite*, 3> emblemLayers{};
    ZubNode::ZubLabel* messageLabel = nullptr;
    TextButton* blockButton = nullptr;
    ZubNode::ZubSpriteButton* reportButton = nullptr;
    // Expires with the card: the chat window keeps its block completion past the card.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
