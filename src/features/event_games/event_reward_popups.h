#pragma once
#include "scene/popup_base.h"

// The reward lists of the mirror map and the Halloween dungeon, opened where a reward of theirs
// (a costume) is offered. Their drawing comes with the event screens; so far they only open.
class MirrorMapRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "MirrorMapRewardPopup";
    static MirrorMapRewardPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    MirrorMapRewardPopup() = default;
};

class HalloweenDungeonRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "HalloweenDungeonRewardPopup";
    static HalloweenDungeonRewardPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return kName; }

protected:
    HalloweenDungeonRewardPopup() = default;
};
