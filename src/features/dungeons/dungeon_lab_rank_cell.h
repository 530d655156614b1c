#pragma once
#include <array>
#include <string>

#include "features/dungeons/rank_row_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/node_forwards.h"

class PopupBase;

// One row of the lab's rankings: rank or medal, portrait, name, guild emblems and name, the map
// button that opens the player's team, and the stage and time reached. Its node tag is the row
// player's user index, -1 while the row is not in use.
class DungeonLabRankCell : public platform::Scale9Sprite {
public:
    static constexpr float kWidth = 612.0f;
    static constexpr float kHeight = 124.0f;

    static DungeonLabRankCell* create();
    bool init() override;
    void initUI();

    // Emblem layer 0 (the edge) 0 means no guild.
    void setData(const std::string& name, const std::string& guildName, int stage, int rank, int timeMs, int emblem0,
                 int emblem1, int emblem2, int portrait);
    // Asks for the row player's team of the boss the owning popup shows.
    void onClick_Record();
    // The deck slot type the map button asks for; the owner sets it from the boss it shows.
    void setRecordSlotType(int slotType) { recordSlotType = slotType; }
    int getRecordSlotType() const { return recordSlotType; }
    // The popup the row belongs to; the team reply opens nothing once the HUD no longer lists it.
    void setOwner(const PopupBase* popup) { owner = popup; }

    ZubNode::ZubLabel* getRankLabel() const { return row.rank; }
    platform::Sprite* getMedalSprite() const { return row.medal; }
    platform::Sprite* getPortraitSprite() const { return row.portrait; }
    ZubNode::ZubLabel* getNameLabel() const { return row.name; }
    platform::Sprite* getEmblemSprite(int layer) const { return row.emblems.at(static_cast<std::size_t>(layer)); }
    ZubNode::ZubLabel* getGuildLabel() const { return row.guild; }
    ZubNode::ZubSpriteButton* getRecordButton() const { return recordButton; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getStageLabel() const { return stageLabel; }

    const char* getTypeName() const override { return "DungeonLabRankCell"; }

protected:
    DungeonLabRankCell() = default;

private:
    int recordSlotType = 11;
    const PopupBase* owner = nullptr;
    rank_row_parts::Parts row;
    ZubNode::ZubSpriteButton* recordButton = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* stageLabel = nullptr;
};
