#include "battle/hp_bar.h"

#include "battle/character.h"

HpBar* HpBar::create(Character* owner) {
    auto* bar = new HpBar(owner);
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

void HpBar::redraw() {
    if (owner == nullptr) return;
    lastHpPercent = hpGauge;
    hpGauge = owner->getPercentHP();
}

void HpBar::reset() {
    lastHpPercent = 100.0f;
    hpGauge = 100.0f;
    shieldGauge = 0.0f;
    damageGauge = 0.0f;
}
