#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One banner of the crafting tab's bar. A locked banner only toasts why.
class MakingTab : public platform::Node {
public:
    using ClickCallback = std::function<void(int menu)>;

    static MakingTab* create();

    // Anchored at its middle top; its size is the banner's, drawn twice as large.
    bool init(int menu, const std::string& text3, const std::string& text4, ClickCallback callback);
    using platform::Node::init;
    void onClick_Bg(platform::Node* sender);
    // As if the banner were tapped.
    void startCallback();
    void setVisibleBlind(bool show);
    void setVisibleAlarm(bool show);

    int getMenu() const { return menu; }
    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::LayerColor* getBlind() const { return blind; }
    bool isBlindShown() const;
    bool isAlarmShown() const;

    const char* getTypeName() const override { return "MakingTab"; }

protected:
    MakingTab() = default;

private:
    int menu = 0;
    ZubNode::ZubSpriteButton* button = nullptr;
    ZubNode::ZubLabel* caption1 = nullptr;
    ZubNode::ZubLabel* caption2 = nullptr;
    platform::Sprite* alarm = nullptr;
    ZubNode::ZubLabel* caption3 = nullptr;
    ZubNode::ZubLabel* caption4 = nullptr;
    platform::LayerColor* blind = nullptr;
    platform::Sprite* lockIcon = nullptr;
    ClickCallback clickCallback;
};
