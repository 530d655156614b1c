#pragma once
#include "platform/scene/node.h"

// The in-battle damage meter panel of the field layer: shown and hidden by its field button,
// redrawn by the battle.
class DamageMeter : public platform::Node {
public:
    static DamageMeter* create();

    void hide() { setVisible(false); }
    void toggleShow() { setVisible(!isVisible()); }
    // Redraws the panel from the battle's damage record; 0 draws the current content.
    void schedulerDraw(int kind) { lastDrawnKind = kind; }
    int getLastDrawnKind() const { return lastDrawnKind; }

    const char* getTypeName() const override { return "DamageMeter"; }

protected:
    DamageMeter() = default;

private:
    int lastDrawnKind = -1;
};
