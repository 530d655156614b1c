/*
 * Draws one ranking row by leaving the common parts to rank_row_parts and adding a label for the
 * cleared floor; initUI builds both, and setData may then refill them as often as the row is
 * reused.
 */
#include "features/dungeons/dungeon_tribe_tower_rank_cell.h"

#include "features/dungeons/dungeon_lab_parts.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kScreenTribeRankRow = "tribe tower ranking row";

}  // namespace

DungeonTribeTowerRankCell* DungeonTribeTowerRankCell::create() { return initialisedNode(new DungeonTribeTowerRankCell); }

void DungeonTribeTowerRankCell::initUI() {
    const platform::Size size = getContentSize();
    rank_row_parts::build(*this, row, kScreenTribeRankRow);
    // Shows a dash in place of a floor until setData is called.
    clearLabel = dungeon_lab_parts::label(ZubUtils::format(Language::Lang("seed_ranking_clear").c_str(), "-"), 24.0f,
                                          dungeon_lab_parts::kDarkBrown, false, false);
    clearLabel->setPosition(size.width * 0.8f, size.height / 2.0f);
    addChild(clearLabel);
}

void DungeonTribeTowerRankCell::setData(const std::string& name, const std::string& guildName, int floor, int rank,
                                        int emblem0, int emblem1, int emblem2, int portrait) {
    // Uses the label without a null check, so initUI must have run first.
    clearLabel->setString(ZubUtils::format(Language::Lang("seed_ranking_clear").c_str(), floor));
    rank_row_parts::fill(*this, row, name, guildName, rank, emblem0, emblem1, emblem2, portrait);
}
