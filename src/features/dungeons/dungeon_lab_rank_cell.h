#pragma once
#include <string>

#include "features/dungeons/rank_row_cell.h"
#include "features/dungeons/rank_row_parts.h"
#include "toolkit/node_forwards.h"

class PopupBase;

// One row of the lab's rankings: the shared ranking parts, the map button that opens the
// player's team, and the stage and time reached.
class DungeonLabRankCell : public RankRowCell {
public:
    static DungeonLabRankCell* create();
    void initUI() override;

    // Emblem layer 0 (the edge) 0 means no guild.
    void setData(const std::string& name, const std::string& guildName, int stage, int rank, int timeMs, int emblem0,
                 int emblem1, int emblem2, int portrait);
    // Asks for the row player's team of the boss chosen in the lab popup, whichever boss the
    // ranking shows.
    void onClick_Record();
    // The popup the row belongs to; the team reply opens nothing once the HUD no longer lists it.
    void setOwner(const PopupBase* popup) { owner = popup; }

    ZubNode::ZubSpriteButton* getRecordButton() const { return record.button; }
    ZubNode::ZubLabel* getTimeLabel() const { return record.score; }
    ZubNode::ZubLabel* getStageLabel() const { return record.level; }

    const char* getTypeName() const override { return "DungeonLabRankCell"; }

protected:
    DungeonLabRankCell() = default;

private:
    const PopupBase* owner = nullptr;
    rank_row_parts::RecordParts record;
};
