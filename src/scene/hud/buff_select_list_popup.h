#pragma once
#include <string>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The buffs taken so far in a buff-select run, opened from the dungeon HUD's buff button: up to
// nine in rows of four, the first one checked and described.
class BuffSelectListPopup : public PopupBase {
public:
    static constexpr const char* kName = "BuffSelectListPopup";
    static constexpr int kButtons = 9;
    static constexpr float kWidth = 658.0f;
    static constexpr float kHeight = 840.0f;

    static BuffSelectListPopup* create();
    // The check mark at a corner of a buff button, hidden; shared with the pub dungeon's list.
    static platform::Sprite* addCheckIcon(ZubNode::ZubSpriteButton* button, const platform::Vec2& anchor,
                                          const platform::Vec2& at);

    // The list's panel, centred a little above the screen's middle, with its close button and title.
    static platform::Scale9Sprite* buildFrame(PopupBase* popup, const std::string& image, float titleY);

    bool init() override;
    void initUI() override;
    void showPopup() override;
    void drawUI();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    ZubNode::ZubSpriteButton* getButton(int i) const;
    // The check of button i, or null.
    platform::Sprite* getCheck(int i) const;
    ZubNode::ZubLabel* getDescriptionLabel() const { return description; }

    const char* getTypeName() const override { return kName; }

protected:
    BuffSelectListPopup() = default;

private:
    void check(int tag);

    platform::Scale9Sprite* background = nullptr;
    std::vector<ZubNode::ZubSpriteButton*> buttons;
    std::vector<platform::Sprite*> checks;
    ZubNode::ZubLabel* description = nullptr;
};
