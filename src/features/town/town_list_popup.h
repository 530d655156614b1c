#pragma once
#include <functional>

#include "scene/popup_base.h"

// The list of towns to travel to or to pick from. So far it keeps its list type, the town marked
// as the current one, and hands a chosen town to its callback.
class TownListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownListPopup";
    // Rows 1 to 7, town 101 choosable; every other type lists rows 1 to 13 and greys 101.
    static constexpr int kFirstAreasList = 0;
    static constexpr int kQuestBoardList = 1;
    using PickCallback = std::function<void(int townIdx)>;

    static TownListPopup* create(int listType, PickCallback pick);

    void checkCurrentTown(int townIdx) { currentTown = townIdx; }
    // The player chose a town of the list.
    void pickTown(int townIdx);
    int getListType() const { return listType; }
    int getCurrentTown() const { return currentTown; }

    void initUI() override {}
    const char* getTypeName() const override { return "TownListPopup"; }

protected:
    TownListPopup() = default;

private:
    int listType = 0;
    int currentTown = 0;
    PickCallback pick;
};
