#pragma once
#include <string>
#include <vector>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoUnit;

// A hero's illustrations on a framed sheet with its tribe, class and story: the base one and one
// per owned costume that has one, paged by two arrows. Made for one opening, borrowing the hero.
class UnitIllustPopup : public PopupBase {
public:
    static constexpr const char* kName = "UnitIllustPopup";

    // Autoreleased with the hero stored, not shown; null when it cannot be initialised.
    static UnitIllustPopup* create(InfoUnit* hero);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    // Shows the illustration and caption at the current index, wrapping it into the lists.
    void drawUI();
    void showPrevious();
    void showNext();

    InfoUnit* getHero() const { return unitInfo; }
    int getCurrentIndex() const { return currentIndex; }
    const char* getTypeName() const override { return "UnitIllustPopup"; }

    ZubNode::ZubSpriteButton* prevArrow = nullptr;
    ZubNode::ZubSpriteButton* nextArrow = nullptr;
    int currentIndex = 0;
    std::vector<std::string> illustPaths;
    std::vector<std::string> illustNames;
    InfoUnit* unitInfo = nullptr;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* illustSprite = nullptr;
    ZubNode::ZubLabel* captionLabel = nullptr;
    ZubNode::ZubLabel* storyLabel = nullptr;

private:
    UnitIllustPopup() = default;
};
