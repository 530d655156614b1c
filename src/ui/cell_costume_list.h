#pragma once
#include <functional>

#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "toolkit/node_forwards.h"

class InfoCostume;
class InfoPet;
class InfoUnit;

// The large card of one look of a hero or a pet: the animated figure on its plinth, its name,
// and the bonus options the look gives. Its parts are found again by name when it redraws.
class CellCostumeList : public platform::Layer {
public:
    using ClickCallback = std::function<void(platform::Node*)>;

    // Null when the card cannot be made.
    static CellCostumeList* create(InfoCostume* costume);

    void redraw(InfoCostume* costume);
    // The hero's own look: a costume record of index 0 carrying the hero's name.
    void redrawDefault(InfoUnit* hero);
    void redrawPet(InfoPet* pet, int level);
    void showCheck(bool shown);
    // Makes the card take touches: a touch that starts and ends on it is a click.
    void setOnClickListener(const ClickCallback& callback);

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;

    InfoCostume* getCostume() const { return costume; }
    platform::SkeletonAnimation* getFigure() const { return figure; }
    const char* getTypeName() const override { return "CellCostumeList"; }

protected:
    CellCostumeList() = default;
    bool initUI();

private:
    // The old figure goes; the new one stands on the plinth, playing its idle loop.
    platform::SkeletonAnimation* placeFigure(platform::SkeletonAnimation* made, const std::string& animation);
    void showOptionLines(bool shown);
    bool touched(const platform::Touch* touch) const;

    // Borrowed, except for the default look the card made itself.
    InfoCostume* costume = nullptr;
    platform::RefPtr<InfoCostume> defaultLook;
    platform::SkeletonAnimation* figure = nullptr;
    ClickCallback clickCallback;
};
