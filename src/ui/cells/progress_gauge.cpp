/*
 * Assembles the gauge as one node tree: the bar, overlay, shine and count are children of the
 * back, so placing the back places them all. The struct keeps plain pointers into that tree and
 * does not own the nodes. setProgress moves the bar alone; the overlay, shine and count text are
 * left to the code that holds the gauge.
 */
#include "ui/cells/progress_gauge.h"

#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "ui/cells/gauge_effect.h"

ProgressGauge ProgressGauge::make(const Look& look) {
    ProgressGauge gauge;
    gauge.back = ui_nodes::sprite(look.back, look.screen);
    const platform::Size size = gauge.back->getContentSize();
    const platform::Vec2 middle(size.width / 2.0f, size.height / 2.0f);
    gauge.bar = ZubNode::ZubSprite::create(look.bar);
    if (gauge.bar == nullptr) gauge.bar = ZubNode::ZubSprite::create();
    gauge.bar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // A midpoint on the left edge and a change rate along x only make the bar grow rightward at
    // full height.
    gauge.bar->setProgressMid(platform::Vec2(0.0f, 0.5f));
    gauge.bar->setProgressRate(platform::Vec2(1.0f, 0.0f));
    gauge.bar->setPercentage(0.0f);
    gauge.bar->setPosition(middle);
    gauge.back->addChild(gauge.bar, 1);
    gauge.full = ui_nodes::sprite(look.full, look.screen);
    gauge.full->setPosition(middle);
    gauge.full->setVisible(false);
    gauge.back->addChild(gauge.full, 2);
    gauge.shine = GaugeEffect::create(size);
    if (gauge.shine != nullptr) {
        // The shine's origin is the gauge's left edge: it sweeps from there across the width.
        gauge.shine->setPosition(0.0f, size.height / 2.0f);
        gauge.shine->setVisible(false);
        gauge.back->addChild(gauge.shine, 3);
    }
    gauge.count = ui_nodes::label("", "fonts/NotoSansCJKkr-Medium.otf", look.countSize, platform::Color3B::WHITE);
    gauge.count->enableOutline(platform::Color4B::BLACK, 1);
    gauge.count->setPosition(middle);
    gauge.back->addChild(gauge.count, 4);
    return gauge;
}

void ProgressGauge::setProgress(long long count, long long target) {
    if (bar == nullptr) return;
    // Dividing as doubles keeps the fraction: 3 of 4 gives 75, where integer division would give
    // 0. A count past the target is passed on uncapped, 6 of 4 giving 150.
    bar->setPercentage(target <= 0 ? 100.0f
                                   : static_cast<float>(static_cast<double>(count) / static_cast<double>(target) * 100.0));
}
