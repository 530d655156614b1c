/*
 * Builds two sprites and drives them with endless actions that share one two-second period, which
 * keeps the light and the glow in step. startEffect builds the actions from the stored gauge size,
 * and stopEffect drops them and hides the node. A resize moves the glow at once, but a sweep
 * already running keeps the old width and height ratio until startEffect runs again.
 */
#include "ui/cells/gauge_effect.h"

#include <new>

#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"

namespace {

// Rise and fall take 0.75 seconds each and the pause 0.5, so both loops last 2.0 seconds; giving
// one sprite its own timing would let the two drift apart.
constexpr float kGaugeHalfSweep = 0.75f;
constexpr float kGaugePause = 0.5f;
// The glow reaches 11 points past each edge of the gauge.
constexpr float kGaugeGlowMargin = 22.0f;

}  // namespace

GaugeEffect* GaugeEffect::create(const platform::Size& gaugeSize) {
    auto* effect = new (std::nothrow) GaugeEffect(gaugeSize);
    if (!effect) return nullptr;
    if (!effect->initEffect()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool GaugeEffect::initEffect() {
    if (!init()) return false;
    shine = platform::Sprite::createWithSpriteFrameName("gauge.png");
    if (!shine) shine = platform::Sprite::create();
    // Anchored at its right edge, the light stretches back to the left of the point it moves
    // along.
    shine->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    addChild(shine);
    glow = platform::Scale9Sprite::createWithSpriteFrameName("gauge_1.png",
                                                             platform::Rect(25.0f, 30.0f, 1.0f, 1.0f));
    if (glow) {
        addChild(glow);
        resize(gaugeSize);
    }
    return true;
}

void GaugeEffect::resize(const platform::Size& size) {
    gaugeSize = size;
    if (!glow) return;
    glow->setPosition(size.width * 0.5f, 0.0f);
    glow->setContentSize(platform::Size(size.width + kGaugeGlowMargin, size.height + kGaugeGlowMargin));
}

void GaugeEffect::startEffect() {
    const float shineHeight = shine->getContentSize().height;
    // Stretches the light to the gauge's height: a 30-point gauge and a 60-point picture give 0.5.
    // A picture without height keeps scale 1 and avoids a division by zero.
    const float r = shineHeight > 0.0f ? gaugeSize.height / shineHeight : 1.0f;
    // Old loops go first, so a second start does not stack new actions on running ones.
    shine->stopAllActions();
    shine->setPosition(0.0f, 0.0f);
    shine->setScale(0.0f, r);
    shine->setOpacity(0);
    setVisible(true);
    if (glow) {
        glow->stopAllActions();
        glow->setOpacity(0);
        glow->runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::FadeIn::create(kGaugeHalfSweep), platform::FadeOut::create(kGaugeHalfSweep),
            platform::DelayTime::create(kGaugePause))));
    }
    platform::Sprite* light = shine;
    auto* sweep = platform::Spawn::create(
        platform::MoveTo::create(kGaugeHalfSweep * 2.0f, platform::Vec2(gaugeSize.width, 0.0f)),
        platform::Sequence::create(platform::ScaleTo::create(kGaugeHalfSweep, 2.0f, r),
                                   platform::ScaleTo::create(kGaugeHalfSweep, 0.0f, r)),
        platform::Sequence::create(platform::FadeIn::create(kGaugeHalfSweep),
                                   platform::FadeOut::create(kGaugeHalfSweep)));
    // MoveTo has an absolute target, so without this jump back later rounds would start at the
    // right end and not move.
    auto* back = platform::CallFunc::create([light] {
        light->setPosition(0.0f, 0.0f);
        light->setOpacity(0);
    });
    shine->runAction(platform::RepeatForever::create(
        platform::Sequence::create(sweep, back, platform::DelayTime::create(kGaugePause))));
}

void GaugeEffect::stopEffect() {
    shine->stopAllActions();
    if (glow) glow->stopAllActions();
    setVisible(false);
}
