#pragma once
#include <array>

#include "scene/popup_base.h"

namespace platform {
class Scale9Sprite;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class TextButton;

// The pub's levels one at a time: the exterior and four values of a level beside those of the
// next, stepped through by two arrows. It reads the tables only and sends nothing.
class TownPubDetailInfo : public PopupBase {
public:
    static constexpr const char* kName = "TownPubDetailInfo";
    static constexpr int kRows = 4;

    static TownPubDetailInfo* create();
    void initUI() override;
    // Starts at the player's pub level at each show.
    void showPopup() override;
    void drawInfo();
    void onClick_ArrowBtn(ZubNode::ZubButtonItem* arrow);
    void onClick_Close(ZubNode::ZubButtonItem* button);

    int getShownLevel() const { return shownLevel; }
    ZubNode::ZubSpriteButton* getLeftArrow() const { return leftArrow; }
    ZubNode::ZubSpriteButton* getRightArrow() const { return rightArrow; }
    ZubNode::ZubLabel* getCurrentHeader() const { return currentHeader; }
    ZubNode::ZubLabel* getNextHeader() const { return nextHeader; }
    ZubNode::ZubLabel* getLevelText() const { return levelText; }
    platform::Sprite* getPicture() const { return picture; }
    ZubNode::ZubLabel* getCurrentValue(int row) const { return currentValues[static_cast<std::size_t>(row)]; }
    ZubNode::ZubLabel* getNextValue(int row) const { return nextValues[static_cast<std::size_t>(row)]; }
    TextButton* getOkButton() const { return okButton; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubDetailInfo() = default;

private:
    ZubNode::ZubLabel* title = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubLabel* levelText = nullptr;
    ZubNode::ZubSpriteButton* leftArrow = nullptr;
    ZubNode::ZubSpriteButton* rightArrow = nullptr;
    platform::Sprite* picture = nullptr;
    ZubNode::ZubLabel* currentHeader = nullptr;
    ZubNode::ZubLabel* nextHeader = nullptr;
    std::array<ZubNode::ZubLabel*, kRows> rowNames{};
    std::array<ZubNode::ZubLabel*, kRows> currentValues{};
    std::array<platform::Sprite*, kRows> arrowMarks{};
    std::array<ZubNode::ZubLabel*, kRows> nextValues{};
    TextButton* okButton = nullptr;
    int shownLevel = 0;
};
