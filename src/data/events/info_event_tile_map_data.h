/*
 * Holds the three monster level values of one minimap stage, as set and without range checks.
 */
#pragma once

#include "platform/core/ref.h"

// The monster levels of one stage of the minimap event ("event_minimap_level").
class InfoEventTileMapData : public platform::Ref {
public:
    InfoEventTileMapData() = default;

    int getIdx() const { return idx; }
    int getMLevel() const { return mLevel; }
    int getMELevel() const { return mELevel; }
    int getMRLevel() const { return mRLevel; }

    void setIdx(int value) { idx = value; }
    void setMLevel(int value) { mLevel = value; }
    void setMELevel(int value) { mELevel = value; }
    void setMRLevel(int value) { mRLevel = value; }

private:
    // GetInfoEventTileMapData(int) searches by this value; if two records shared it, the first
    // would be returned.
    int idx = 0;
    int mLevel = 0;
    int mELevel = 0;
    int mRLevel = 0;
};
