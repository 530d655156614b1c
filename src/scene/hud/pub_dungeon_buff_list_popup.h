#pragma once
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The buffs taken so far in a pub dungeon run, opened from the pub HUD's buff button: a scrolling
// grid of four per row, the first one checked and described. It closes itself when the run's list
// has emptied by its next draw.
class PubDungeonBuffListPopup : public PopupBase {
public:
    static constexpr const char* kName = "PubDungeonBuffListPopup";
    static constexpr float kWidth = 658.0f;
    static constexpr float kHeight = 840.0f;
    static constexpr float kRowHeight = 150.0f;

    static PubDungeonBuffListPopup* create();
    ~PubDungeonBuffListPopup() override;

    bool init() override;
    void initUI() override;
    void showPopup() override;
    void drawUI();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);

    platform::ScrollView* getScrollView() const { return scroll; }
    const std::vector<ZubNode::ZubSpriteButton*>& getButtons() const { return buttons; }
    platform::Sprite* getCheck(int i) const;
    ZubNode::ZubLabel* getDescriptionLabel() const { return description; }

    const char* getTypeName() const override { return kName; }

protected:
    PubDungeonBuffListPopup() = default;

private:
    void check(int tag);

    platform::Scale9Sprite* background = nullptr;
    platform::ScrollView* scroll = nullptr;
    ZubNode::ZubLabel* description = nullptr;
    // Retained; reused by every draw.
    std::vector<ZubNode::ZubSpriteButton*> buttons;
    std::vector<platform::Sprite*> checks;
    // The run's buffs as of the last draw, retained.
    std::vector<platform::Ref*> shown;
};
