/*
 * Builds a damage meter that starts hidden, or returns null if init fails.
 */
#include "battle/damage_meter/damage_meter.h"

DamageMeter* DamageMeter::create() {
    auto* meter = new DamageMeter;
    if (!meter->init()) {
        delete meter;
        return nullptr;
    }
    meter->setVisible(false);
    meter->autorelease();
    return meter;
}
