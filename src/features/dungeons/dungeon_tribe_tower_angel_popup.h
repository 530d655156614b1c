#pragma once
#include <array>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class TextButton;

// The angel floor of a tribe tower: no battle, one of three rests sent as the floor's clear — one
// hero healed (chosen in the hero panel), the fallen revived, or the whole team healed. The reply
// closes it and the tower reads itself again and goes straight into the next floor.
class DungeonTribeTowerAngelPopup : public PopupBase {
public:
    static constexpr const char* kName = "DungeonTribeTowerAngelPopup";
    static constexpr int kOptions = 3;
    static constexpr int kHeroes = 5;
    static constexpr int kFirstHeroTag = 100;
    static constexpr int kLineTag = 10;

    static DungeonTribeTowerAngelPopup* create();

    void initUI() override;
    // Starts with no rest chosen.
    void showPopup() override;
    void drawInfo();
    void drawSelectList();
    void onClickRest(ZubNode::ZubSpriteButton* option);
    void onClickEnter();
    void onClickCell(CellUnit* cell);
    void onClickOneRest();

    int getOption() const { return option; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    ZubNode::ZubSpriteButton* getOptionButton(int tag) const { return optionButtons.at(static_cast<std::size_t>(tag - 1)); }
    TextButton* getConfirmButton() const { return confirmButton; }
    platform::Scale9Sprite* getHeroPanel() const { return heroPanel; }
    CellUnit* getHeroCell(int tag) const;
    platform::Scale9Sprite* getSelectFrame() const { return selectFrame; }
    CellUnit* getFrameCell() const { return frameCell; }
    TextButton* getOneRestButton() const { return oneRestButton; }

    const char* getTypeName() const override { return "DungeonTribeTowerAngelPopup"; }

protected:
    DungeonTribeTowerAngelPopup() = default;

private:
    void buildHeroPanel();
    void buildSelectFrame();
    // Shows the loading cover and sends the rest; the reply closes this popup and reloads the tower.
    void sendRest(int restType, int restValue);

    int option = 0;
    platform::Scale9Sprite* panel = nullptr;
    std::array<ZubNode::ZubSpriteButton*, kOptions> optionButtons{};
    TextButton* confirmButton = nullptr;
    platform::Scale9Sprite* heroPanel = nullptr;
    platform::RefVector<CellUnit> heroCells;
    platform::Scale9Sprite* selectFrame = nullptr;
    CellUnit* frameCell = nullptr;
    TextButton* oneRestButton = nullptr;
};
