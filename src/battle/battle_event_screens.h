#pragma once
#include <string>

// The event screens a content run leads back to, opened on the HUD by name with one number: an
// expedition index, a board level, 1 when the next-stage alert is due. The screens' layer registers
// how each opens; a name nobody registered is logged and skipped.
class BattleEventScreens {
public:
    using Opener = void (*)(int value);

    static constexpr const char* kAncientBoss = "AncientBossEventPopup";
    static constexpr const char* kAncientBossChange = "AncientBossChange";
    static constexpr const char* kBuffSelect = "BuffSelectEventPopup";
    static constexpr const char* kHalloween = "HalloweenDungeonPopup";
    static constexpr const char* kMinimap = "MinimapEventPopup";
    static constexpr const char* kRuins = "RuinsExpeditionEventPopup";
    static constexpr const char* kIndiana = "IndianaBormicPopup";
    static constexpr const char* kMirrorMap = "MirrorMapPopup";

    // Returns the opener the name had before.
    static Opener Set(const std::string& name, Opener opener);
    // False when nobody registered the name.
    static bool open(const std::string& name, int value = 0);
};
