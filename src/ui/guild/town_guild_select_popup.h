#pragma once
#include "scene/popup_base.h"

namespace ZubNode {
class ZubButtonItem;
class ZubSpriteButton;
}  // namespace ZubNode

// The guild NPC's entry popup: the guild cell opens the HUD's guild window; the raid cell, for a
// player in a guild, the guild raid.
class TownGuildSelectPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildSelectPopup";
    // The screen factory name the guild raid registers.
    static constexpr const char* kRaidScreen = "TownGuildRaidPopup";

    static TownGuildSelectPopup* create();
    void initUI() override;
    void showPopup() override;
    void drawInfo();

    void onClick_Guild(ZubNode::ZubButtonItem* sender);
    void onClick_Raid(ZubNode::ZubButtonItem* sender);
    void onClick_Close(ZubNode::ZubButtonItem* sender);

    ZubNode::ZubSpriteButton* getGuildCell() const { return guildCell; }
    ZubNode::ZubSpriteButton* getRaidCell() const { return raidCell; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildSelectPopup() = default;

private:
    ZubNode::ZubSpriteButton* guildCell = nullptr;
    ZubNode::ZubSpriteButton* raidCell = nullptr;
};
