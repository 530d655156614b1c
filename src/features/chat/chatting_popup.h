#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/chat/chatmsg.h"
#include "platform/core/geometry.h"
#include "platform/ui/scroll_view_delegate.h"
#include "scene/hud/chat_window.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class ChattingText;

// The chat window of the HUD: the language, guild and global rooms in tabs, the kept messages of
// the chosen one as speech-bubble rows, the broadcast bar of system messages and the message box.
// Built once by the HUD, hidden until shown; it is built at creation, since the HUD hands it
// broadcasts whether or not it is open. It shows only what the HUD keeps and sends through the
// main scene; the player's own message shows once the server sends it back.
class ChattingPopup : public PopupBase, public ChatWindow, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "ChattingPopup";
    // The chat rooms, as the HUD keeps their messages.
    enum E_CHATTING_CATEGORY { LANGUAGE = 0, GUILD = 1, GLOBAL = 2 };
    // How long a broadcast stays on the bar.
    static constexpr float kBroadcastSeconds = 7.0f;
    static constexpr int kMaxInputLength = 90;

    using Callback = std::function<void()>;

    static ChattingPopup* create();
    bool init() override;
    void initUI() override;

    // Opens the window on its current tab, reading the player's guild first when its name has
    // not come yet; the send delay starts over.
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    // Counts the send delay down while the window is open.
    void update(float dt) override;

    void drawTap();
    void drawChannel() override;
    // Redraws the rows of the tab shown from the HUD's kept messages: the newest one only, or all
    // of them; a message of another tab only lays the shown one out again.
    void drawChat(bool scrollToNewest, bool redrawAll, int category) override;
    void onClick_Tap(ZubNode::ZubButtonItem* sender);
    void onClick_Ok(ZubNode::ZubButtonItem* sender);
    void sendChat(const std::string& room);
    void setNotice(const std::string& text);
    // The bar shows the text (with markup); its info button only for a broadcast that names an
    // equipment, tagged with it. A later broadcast replaces the text and restarts the time.
    void setBroadcast(const std::string& text, const std::string& rawText) override;
    // Asks whether to block (or unblock, when blocked) the sender, does it and calls onDone.
    void showBlockButton(const CHATMSG& msg, Callback onDone);
    // The guild room's rows go, as when the player leaves the guild.
    void removeGuildRows() override;

    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView* view) override {}

    int getCategory() const { return category; }
    float getSendCooldown() const { return sendCooldown; }
    const std::vector<ChattingText*>& getRows(int room) const;
    platform::ScrollView* getMessageArea() const { return messageArea; }
    const platform::Vec2& getSavedOffset() const { return savedOffset; }
    float getAreaHeight() const { return areaHeight; }
    ZubNode::ZubLabel* getChannelTitle() const { return channelTitle; }
    ZubNode::ZubSpriteButton* getTab(int room) const;
    platform::Node* getBroadcastBar() const;
    ZubNode::ZubLabel* getBroadcastLabel() const { return broadcastLabel; }
    platform::Node* getBroadcastInfo() const;
    platform::EditBox* getInputBox() const { return inputBox; }
    const CHATMSG& getBlockTarget() const { return blockTarget; }

    const char* getTypeName() const override { return "ChattingPopup"; }

protected:
    ChattingPopup() = default;
    ~ChattingPopup() override;

private:
    void openWindow();
    void fillRow(ChattingText& row, const CHATMSG& msg) const;
    void layoutRows(bool scrollToNewest, const platform::Vec2& offsetBefore);
    void changeBlock(bool block);
    ChattingText* newRow(int room);

    int category = LANGUAGE;
    float sendCooldown = 0.0f;
    float areaHeight = 0.0f;
    platform::Vec2 savedOffset;
    std::array<ZubNode::ZubSpriteButton*, 3> tabs{};
    std::array<ZubNode::ZubLabel*, 3> tabLabels{};
    ZubNode::ZubLabel* channelTitle = nullptr;
    std::array<platform::Sprite*, 3> titleEmblem{};
    platform::Scale9Sprite* broadcastBar = nullptr;
    ZubNode::ZubLabel* broadcastLabel = nullptr;
    ZubNode::ZubSpriteButton* broadcastInfo = nullptr;
    platform::ScrollView* messageArea = nullptr;
    std::array<platform::Node*, 3> containers{};
    // Newest first; each row is held by the window.
    std::array<std::vector<ChattingText*>, 3> rows;
    platform::EditBox* inputBox = nullptr;
    CHATMSG blockTarget;
    Callback blockDone;
};
