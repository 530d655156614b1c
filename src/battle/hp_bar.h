#pragma once
#include <array>
#include <string>

#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"

namespace platform {
class Label;
}
namespace ZubNode {
class ZubSprite;
}

class Character;

// The health bar an actor shows above itself on the field: HP, shield and damage-trail gauges,
// up to eight status-effect icons, and for enemies a level-and-name line and a class icon. Its own
// image is the background. It keeps its owner alive until the bar goes.
class HpBar : public platform::Sprite {
public:
    static constexpr int kEffectIcons = 8;
    static constexpr int kNormalZOrder = 2002;
    static constexpr int kTargetZOrder = 2003;

    // Null when the background image cannot be loaded.
    static HpBar* create(Character* owner);

    bool init() override;
    // Refreshes the gauges from the owner and shows the bar (hides it at 0 HP).
    void redraw();
    void update(float dt) override;
    void show();
    void hide();
    // Back to a full bar with no shield and no damage trail.
    void reset();
    // Centred above the owner.
    void reposition();
    void changeLevel();
    void changeName(const std::string& name);
    // Re-chooses the gauge frames after a side or phase change.
    void redrawBarType();
    // The HP gauge shows the provoke mark while the owner is provoke-guarded.
    void checkImmune();
    void changeNormalZOrder() { setLocalZOrder(kNormalZOrder); }
    void changeTargetZOrder() { setLocalZOrder(kTargetZOrder); }

    ZubNode::ZubSprite* getHpGauge() const { return hpGauge; }
    ZubNode::ZubSprite* getShieldGauge() const { return shieldGauge; }
    ZubNode::ZubSprite* getDamageGauge() const { return damageGauge; }
    platform::Sprite* getEffectIcon(int index) const { return effectIcons.at(static_cast<std::size_t>(index)); }
    ZubNode::ZubSprite* getEffectIconCover(int index) const { return effectIconCovers.at(static_cast<std::size_t>(index)); }
    platform::Label* getNameLabel() const { return nameLabel; }
    platform::Sprite* getClassIcon() const { return classIcon; }

    const char* getTypeName() const override { return "HpBar"; }

    std::string bgImage;
    std::string hpImage;
    std::string shieldImage;
    std::string damageImage;
    std::string immuneImage;
    float showTime = 0.0f;
    float lastHpPercent = 100.0f;

private:
    explicit HpBar(Character* owner);
    ~HpBar() override;

    // The images of the set the owner's record and side call for, and the HP gauge's x.
    float chooseImages();
    void chooseGaugeImages();
    bool ownersBarStays() const;
    void showEffectIcons();

    platform::RefPtr<Character> owner;
    ZubNode::ZubSprite* hpGauge = nullptr;
    ZubNode::ZubSprite* shieldGauge = nullptr;
    ZubNode::ZubSprite* damageGauge = nullptr;
    std::array<platform::Sprite*, kEffectIcons> effectIcons{};
    std::array<ZubNode::ZubSprite*, kEffectIcons> effectIconCovers{};
    platform::Label* nameLabel = nullptr;
    platform::Sprite* classIcon = nullptr;
};
