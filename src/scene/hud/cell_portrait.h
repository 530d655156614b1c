#pragma once
#include "platform/scene/node.h"

class InfoPortrait;

// The player's portrait in a frame, with a red dot child named "alarm".
class CellPortrait : public platform::Node {
public:
    static CellPortrait* create();

    // Draws the portrait of the record; a null record keeps the empty frame.
    void drawUI(const InfoPortrait* portrait);
    void showAlarm(bool show);
    const InfoPortrait* getPortrait() const { return portrait; }
    platform::Node* getAlarm() const { return alarm; }

    const char* getTypeName() const override { return "CellPortrait"; }

protected:
    CellPortrait() = default;
    bool init() override;

private:
    platform::Node* alarm = nullptr;
    const InfoPortrait* portrait = nullptr;
};
