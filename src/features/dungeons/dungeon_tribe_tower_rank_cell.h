#pragma once
#include <string>

#include "features/dungeons/rank_row_parts.h"
#include "platform/scene/scale9_sprite.h"

// One row of a tribe tower's ranking: rank or medal, portrait, name, guild emblem and name, and
// the floor cleared. Its tag is the row player's user index, -1 while the row is free.
class DungeonTribeTowerRankCell : public platform::Scale9Sprite {
public:
    static constexpr float kWidth = 612.0f;
    static constexpr float kHeight = 124.0f;

    static DungeonTribeTowerRankCell* create();
    bool init() override;
    void initUI();

    // Emblem edge 0 means no guild.
    void setData(const std::string& name, const std::string& guildName, int floor, int rank, int emblem0, int emblem1,
                 int emblem2, int portrait);

    ZubNode::ZubLabel* getRankLabel() const { return row.rank; }
    platform::Sprite* getMedalSprite() const { return row.medal; }
    platform::Sprite* getPortraitSprite() const { return row.portrait; }
    ZubNode::ZubLabel* getNameLabel() const { return row.name; }
    platform::Sprite* getEmblemSprite(int layer) const { return row.emblems.at(static_cast<std::size_t>(layer)); }
    ZubNode::ZubLabel* getGuildLabel() const { return row.guild; }
    ZubNode::ZubLabel* getClearLabel() const { return clearLabel; }

    const char* getTypeName() const override { return "DungeonTribeTowerRankCell"; }

protected:
    DungeonTribeTowerRankCell() = default;

private:
    rank_row_parts::Parts row;
    ZubNode::ZubLabel* clearLabel = nullptr;
};
