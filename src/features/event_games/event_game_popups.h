#pragma once
#include <utility>
#include <vector>

#include "data/event_battles/e_mirror_level.h"
#include "scene/popup_base.h"

// The boards of the event mini-games that their battles lead back to: the Halloween stages, the
// minimap board, the ruins expeditions and the mirror map. The boards' drawing comes with the event
// screens; these keep what the battles hand them.
class HalloweenDungeonPopup : public PopupBase {
public:
    static constexpr const char* kName = "HalloweenDungeonPopup";
    static HalloweenDungeonPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    HalloweenDungeonPopup() = default;
};

class MinimapEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "MinimapEventPopup";
    static MinimapEventPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    MinimapEventPopup() = default;
};

class RuinsExpeditionEventPopup : public PopupBase {
public:
    static constexpr const char* kName = "RuinsExpeditionEventPopup";
    // 0 opens the default view.
    static RuinsExpeditionEventPopup* create(int expedition);
    void initUI() override {}
    int getExpedition() const { return expedition; }
    const char* getTypeName() const override { return kName; }

protected:
    explicit RuinsExpeditionEventPopup(int expedition) : expedition(expedition) {}

private:
    int expedition = 0;
};

class MirrorMapPopup : public PopupBase {
public:
    static constexpr const char* kName = "MirrorMapPopup";
    static MirrorMapPopup* create();
    void initUI() override {}

    using PopupBase::showPopup;
    // Opens the board at the level: any continuous run ends, and the board is read again.
    virtual void showPopup(MIRROR_LEVEL level);
    // Starts a continuous run over the tiles, the first being fought first, at the level.
    void startContinuousRun(MIRROR_LEVEL level, const std::vector<std::pair<int, int>>& tiles);
    MIRROR_LEVEL getLevel() const { return level; }

    const char* getTypeName() const override { return kName; }

protected:
    MirrorMapPopup() = default;

private:
    MIRROR_LEVEL level{};
};
