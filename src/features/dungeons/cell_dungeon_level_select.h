#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoDungeonTowerLevel;
class TextButton;

// One level of the tower's level panel: its title, grade stars, boss portrait and monster level
// range, whether it is locked, the floor reached on the current level, and once that level is
// finished the daily clear reward's button (free, by ticket or for gems). A tap focuses the level;
// the popup's SELECT commits it. Every look is drawn again from the player state.
class CellDungeonLeveLSelect : public platform::Node {
public:
    // (level, focus): focus is true for a tap, false when a drawing pre-selects the level.
    using SelectCallback = std::function<void(int level, bool focus)>;
    static constexpr int kStars = 5;
    static constexpr float kWidth = 700.0f;
    static constexpr float kHeight = 196.0f;

    // The level record is borrowed from the tables; null when the cell cannot be made.
    static CellDungeonLeveLSelect* create(InfoDungeonTowerLevel* level, platform::ScrollView* view,
                                          SelectCallback callback);

    void initUI(platform::ScrollView* view);
    void drawInfo();
    void selectFocus(int level);
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void showStageInfo(bool show);
    void callBackSelectLevel(bool focus);

    int getLevel() const;
    ZubNode::ZubSpriteButton* getTouchButton() const { return touchButton; }
    platform::Scale9Sprite* getBox() const { return box; }
    // The box picture: the plain or the focused one.
    const std::string& getBoxImage() const { return boxImage; }
    platform::SkeletonAnimation* getEffect() const { return effect; }
    platform::Sprite* getPortrait() const { return portrait; }
    platform::Sprite* getStar(int i) const { return stars[static_cast<std::size_t>(i)]; }
    ZubNode::ZubLabel* getFloorLabel() const { return floorLabel; }
    platform::Sprite* getModeIcon() const { return modeIcon; }
    ZubNode::ZubLabel* getModeLabel() const { return modeLabel; }
    ZubNode::ZubLabel* getTitle() const { return title; }
    ZubNode::ZubLabel* getRangeLabel() const { return rangeLabel; }
    TextButton* getClearButton() const { return clearButton; }
    platform::LayerColor* getLockOverlay() const { return lockOverlay; }
    platform::Sprite* getLockIcon() const { return lockIcon; }
    ZubNode::ZubLabel* getLockText() const { return lockText; }

    const char* getTypeName() const override { return "CellDungeonLeveLSelect"; }

protected:
    CellDungeonLeveLSelect(InfoDungeonTowerLevel* level, SelectCallback callback)
        : levelRecord(level), selectCallback(std::move(callback)) {}

private:
    void setBox(const char* file);
    void highlight();
    void drawStageInfo();
    void drawClearButton();
    void lockCheck();
    void drawCommon();
    void plain();

    InfoDungeonTowerLevel* levelRecord = nullptr;
    SelectCallback selectCallback;
    ZubNode::ZubSpriteButton* touchButton = nullptr;
    platform::Scale9Sprite* box = nullptr;
    std::string boxImage;
    platform::SkeletonAnimation* effect = nullptr;
    platform::Sprite* portrait = nullptr;
    std::array<platform::Sprite*, kStars> stars{};
    ZubNode::ZubLabel* floorLabel = nullptr;
    platform::Sprite* modeIcon = nullptr;
    ZubNode::ZubLabel* modeLabel = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    ZubNode::ZubLabel* rangeLabel = nullptr;
    TextButton* clearButton = nullptr;
    platform::LayerColor* lockOverlay = nullptr;
    platform::Sprite* lockIcon = nullptr;
    ZubNode::ZubLabel* lockText = nullptr;
};
