#pragma once
#include <string>

#include "features/dungeons/rank_row_parts.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/node_forwards.h"

// A ranking row of the dungeons and events on its 612 x 124 picture, with the parts every ranking
// shows: rank or medal, portrait, name, guild emblem and name. Its tag is the row player's user
// index, -1 while the row is free.
class RankRowCell : public platform::Scale9Sprite {
public:
    static constexpr float kWidth = 612.0f;
    static constexpr float kHeight = 124.0f;

    // The picture, the size and the free tag, then the row's own parts.
    bool init() override;
    virtual void initUI() = 0;

    ZubNode::ZubLabel* getRankLabel() const { return row.rank; }
    platform::Sprite* getMedalSprite() const { return row.medal; }
    platform::Sprite* getPortraitSprite() const { return row.portrait; }
    ZubNode::ZubLabel* getNameLabel() const { return row.name; }
    platform::Sprite* getEmblemSprite(int layer) const {
        return row.emblems.at(static_cast<std::size_t>(layer));
    }
    ZubNode::ZubLabel* getGuildLabel() const { return row.guild; }

protected:
    RankRowCell() = default;

    rank_row_parts::Parts row;
};
