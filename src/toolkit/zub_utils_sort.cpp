#include <algorithm>
#include <utility>

#include "features/missions/cell_mission.h"
#include "features/missions/cell_mission_quest.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_monster.h"

template <typename Cell>
void ZubUtils::quickSort(std::vector<Cell>& list, int left, int right) {
    // Indexes outside the list are pulled in rather than read past its ends.
    left = std::max(left, 0);
    right = std::min(right, static_cast<int>(list.size()) - 1);
    if (right < 1 || left >= right) return;
    while (true) {
        const int pivot = list[static_cast<std::size_t>((left + right) / 2)]->getTag();
        int i = left;
        int j = right;
        while (i <= j) {
            while (list[static_cast<std::size_t>(i)]->getTag() < pivot) ++i;
            while (list[static_cast<std::size_t>(j)]->getTag() > pivot) --j;
            if (i <= j) {
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (left < j) quickSort(list, left, j);
        left = i;
        if (left >= right) return;
    }
}

template void ZubUtils::quickSort<CellMonster*>(std::vector<CellMonster*>&, int, int);
template void ZubUtils::quickSort<CellMissionQuest*>(std::vector<CellMissionQuest*>&, int, int);
template void ZubUtils::quickSort<CellMission*>(std::vector<CellMission*>&, int, int);
