#pragma once
#include <string>

#include "features/dungeons/rank_row_cell.h"

// One row of a tribe tower's ranking: the shared ranking parts and the floor cleared.
class DungeonTribeTowerRankCell : public RankRowCell {
public:
    static DungeonTribeTowerRankCell* create();
    void initUI() override;

    // Emblem edge 0 means no guild.
    void setData(const std::string& name, const std::string& guildName, int floor, int rank, int emblem0, int emblem1,
                 int emblem2, int portrait);

    ZubNode::ZubLabel* getClearLabel() const { return clearLabel; }

    const char* getTypeName() const override { return "DungeonTribeTowerRankCell"; }

protected:
    DungeonTribeTowerRankCell() = default;

private:
    ZubNode::ZubLabel* clearLabel = nullptr;
};
