#pragma once
#include "scene/popup_base.h"

// The lap-time board of the world's battle fields: the best-record rewards, or the fields of one
// zone opened on a field. So far it keeps what it was opened on.
class WorldMapLabTimePopup : public PopupBase {
public:
    static constexpr const char* kName = "WorldMapLabTimePopup";

    // Autoreleased and named after its kind; null when it cannot be initialised.
    static WorldMapLabTimePopup* create(bool bestRecords, int tileNum);
    void initUI() override {}
    bool getBestRecords() const { return bestRecords; }
    int getTileNum() const { return tileNum; }
    const char* getTypeName() const override { return kName; }

protected:
    WorldMapLabTimePopup() = default;

private:
    bool bestRecords = false;
    int tileNum = 0;
};
