/*
 * Assembles the gauge as one small tree: the bar and then the label are children of the back, so
 * moving or removing the back carries both along. The caller places the back, then drives the
 * bar's percentage and the label's text.
 */
#include "features/guild/guild_gauge.h"

#include "features/guild/town_guild_popup_look.h"
#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

GuildGauge createGuildGauge(const std::string& screen) {
    GuildGauge gauge;
    gauge.back = ui_nodes::sprite("res/ui/guild/guilde_gauge_bg.png", screen);
    const platform::Size back = gauge.back->getContentSize();
    gauge.bar = ZubNode::ZubSprite::create("res/ui/guild/guilde_gauge_1.png");
    // An empty sprite stands in for a missing picture, so the calls below still have an object.
    if (gauge.bar == nullptr) gauge.bar = ZubNode::ZubSprite::create();
    gauge.bar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // Midpoint x 0 with a change rate of (1, 0) makes the fill grow rightwards at full height.
    gauge.bar->setProgressMid(platform::Vec2(0.0f, 0.5f));
    gauge.bar->setProgressRate(platform::Vec2(1.0f, 0.0f));
    gauge.bar->setPercentage(0.0f);
    gauge.bar->setPosition(back.width * 0.5f, back.height * 0.5f);
    gauge.back->addChild(gauge.bar);
    gauge.label = ui_nodes::label("", guild_look::kFont, 20.0f, platform::Color3B::WHITE);
    gauge.label->enableOutline(platform::Color4B::BLACK, 1);
    gauge.label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    gauge.label->setPosition(back.width * 0.5f, back.height * 0.5f);
    gauge.back->addChild(gauge.label);
    return gauge;
}
