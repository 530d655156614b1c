#pragma once
#include <string>

// What the HUD asks of its chat window as lines arrive; the window itself is built above the scene
// layer and found through the HUD's pre-built "ChattingPopup" slot.
class ChatWindow {
public:
    virtual ~ChatWindow() = default;
    // Rebuilds the rows of a room (0 language, 1 guild, 2 global) from the HUD's kept lines;
    // `scrollToNewest` when the player's own line came in.
    virtual void drawChat(bool scrollToNewest, bool redrawAll, int category) = 0;
    // Redraws the title of the room shown.
    virtual void drawChannel() = 0;
    // Shows a server notice on the window's broadcast bar for a while; the raw text is the notice
    // record, which names the piece the notice is about.
    virtual void setBroadcast(const std::string& text, const std::string& rawText) = 0;
    // Takes the guild room's rows off the window, as when the player leaves the guild.
    virtual void removeGuildRows() = 0;
};
