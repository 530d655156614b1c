#pragma once
#include <array>
#include <string>

#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/node_forwards.h"

class GameButton;
class InfoCostume;
class InfoUnit;
class TextButton;

// One card of the hero window's costume strip: a look of the hero (its default look or one of
// its costumes) as an animated figure with its name, level and bonuses, and the buttons its state
// allows: raise the level with costume items, wear it, try it on for a while, or go where it is
// obtained. The card sends the wear, try-on and level requests itself.
class UnitPopupCostumeCell : public platform::Scale9Sprite {
public:
    static constexpr float kWidth = 428.0f;
    static constexpr float kHeight = 556.0f;

    // Autoreleased; null when the card cannot be made. The strip is borrowed.
    static UnitPopupCostumeCell* create(platform::ScrollView* strip);

    // The hero's own look: a record of index 0 the card keeps, named after the hero.
    void redrawDefault(InfoUnit* hero);
    // Shows the costume and sets every button for its state.
    void redraw(InfoCostume* shown);
    void equip();
    void unequip();
    virtual void sendCostumeEquip();
    void sendCostumeTest();
    void onClick_CostumeGoBuyBtn();
    // The premium package group whose first package gives the costume first; -1 for none.
    static int getPremiumCostumeGroupIdx(int costumeIdx);
    // Counts a running try-on down on its button.
    void update(float dt) override;

    InfoCostume* getCostume() const { return costume; }
    bool isTryOnPending() const { return tryOnPending; }
    const char* getTypeName() const override { return "UnitPopupCostumeCell"; }

    platform::SkeletonAnimation* skeleton = nullptr;
    platform::ScrollView* scrollView = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* noBonusLabel = nullptr;
    std::array<ZubNode::ZubLabel*, 3> bonusNameLabels{};
    std::array<ZubNode::ZubLabel*, 3> bonusValueLabels{};
    GameButton* levelUpButton = nullptr;
    TextButton* wearButton = nullptr;
    platform::Sprite* premiumMark = nullptr;
    TextButton* goBuyButton = nullptr;
    TextButton* tryOnButton = nullptr;

protected:
    UnitPopupCostumeCell() = default;
    bool initUI();

private:
    // The level-up button: the alert when items are short, else the confirmation and the request.
    void onClick_LevelUp();
    void onClick_TryOn();
    void sendLevelUp();
    // The reply of a wear this card sent; `hero` is the record the request was sent for.
    void recvCostumeEquip(const char* reply, InfoUnit* hero);
    bool offeredByPremiumPass() const;
    // Whether the place that gives a costume nobody offers is open now.
    bool obtainableNow() const;

    InfoCostume* costume = nullptr;
    platform::RefPtr<InfoCostume> defaultLook;
    bool tryOnPending = false;
};
