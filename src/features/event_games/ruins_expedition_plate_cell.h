#pragma once
#include "platform/scene/sprite.h"

class CellItem;
class InfoRuinsExpedition;

// One stepping plate of the ruins path: the plate picture with its reward cell, its light, its
// bridges to the row above and the completed stamp.
class RuinsExpeditionPlateCell : public platform::Sprite {
public:
    static RuinsExpeditionPlateCell* create();

    bool init() override;
    void initUI();
    // Draws the plate's reward, state and bridges; a long bridge reaches a plate more than one
    // column away.
    void setData(InfoRuinsExpedition* plate, bool longBridge);

    InfoRuinsExpedition* getInfo() const { return info; }
    void setInfo(InfoRuinsExpedition* plate) { info = plate; }
    CellItem* getPlateCellItem() const { return rewardCell; }
    platform::Sprite* getLight() const { return light; }
    platform::Sprite* getLeftBridge() const { return leftBridge; }
    platform::Sprite* getMidBridge() const { return midBridge; }
    platform::Sprite* getRightBridge() const { return rightBridge; }
    platform::Sprite* getCompleteStamp() const { return completeStamp; }

    const char* getTypeName() const override { return "RuinsExpeditionPlateCell"; }

protected:
    RuinsExpeditionPlateCell() = default;

private:
    // Borrowed from the table.
    InfoRuinsExpedition* info = nullptr;
    CellItem* rewardCell = nullptr;
    platform::Sprite* light = nullptr;
    platform::Sprite* leftBridge = nullptr;
    platform::Sprite* midBridge = nullptr;
    platform::Sprite* rightBridge = nullptr;
    platform::Sprite* completeStamp = nullptr;
};
