#pragma once
#include <string>
#include <vector>

#include "scene/hud/chat_window.h"
#include "scene/popup_base.h"

namespace platform {
class Node;
}
namespace ZubNode {
class ZubLabel;
}

// The chat window of the HUD: the language, guild and global rooms with their kept lines and the
// message box.
// Built once by the HUD, hidden until it is shown. Its broadcast bar and title exist from creation,
// since the HUD hands it notices and redraws whether or not it is open.
class ChattingPopup : public PopupBase, public ChatWindow {
public:
    static constexpr const char* kName = "ChattingPopup";
    // The chat rooms, as the HUD keeps their lines.
    enum E_CHATTING_CATEGORY { LANGUAGE = 0, GUILD = 1, GLOBAL = 2 };
    // How long a broadcast stays on the bar.
    static constexpr float kBroadcastSeconds = 7.0f;

    static ChattingPopup* create();
    bool init() override;
    void initUI() override {}

    // The rows of the room shown, "name : message", newest first, taken from the HUD's kept
    // lines; another room's redraw leaves them alone.
    void drawChat(bool scrollToNewest, bool redrawAll, int category) override;
    // Room 0 and 2 have their own titles; the guild room's title is its guild's name, left alone.
    void drawChannel() override;
    // The bar shows the text (with markup); its info button only for a notice that names a piece,
    // tagged with that piece. A later notice replaces the text and restarts the time.
    void setBroadcast(const std::string& text, const std::string& rawText) override;

    int getCategory() const { return category; }
    void setCategory(int room) { category = room; }
    const std::vector<std::string>& getRows() const { return rows; }
    bool getScrolledToNewest() const { return scrolledToNewest; }
    ZubNode::ZubLabel* getChannelTitle() const { return channelTitle; }
    platform::Node* getBroadcastBar() const { return broadcastBar; }
    ZubNode::ZubLabel* getBroadcastLabel() const { return broadcastLabel; }
    platform::Node* getBroadcastInfo() const { return broadcastInfo; }

    const char* getTypeName() const override { return "ChattingPopup"; }

protected:
    ChattingPopup() = default;

private:
    int category = LANGUAGE;
    std::vector<std::string> rows;
    bool scrolledToNewest = false;
    ZubNode::ZubLabel* channelTitle = nullptr;
    platform::Node* broadcastBar = nullptr;
    ZubNode::ZubLabel* broadcastLabel = nullptr;
    platform::Node* broadcastInfo = nullptr;
};
