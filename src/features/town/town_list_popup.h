#pragma once
#include <functional>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class TownInfoCell;

// The list of the world's towns by area, four to a row, with the heroes each row's town quests
// give; a chosen town goes to the caller and the list hides.
class TownListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownListPopup";
    // Rows 1 to 7, town 101 choosable; every other type lists rows 1 to 13 and greys 101.
    static constexpr int kFirstAreasList = 0;
    static constexpr int kQuestBoardList = 1;
    using PickCallback = std::function<void(int townIdx)>;

    static TownListPopup* create(int listType, PickCallback pick);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    // Marks the town's name; the others go back to the normal colour.
    void checkCurrentTown(int townIdx);
    // A town's button was tapped: the caller gets the town and the list hides.
    void pickTown(int townIdx);
    int getListType() const { return listType; }
    int getCurrentTown() const { return currentTown; }
    const platform::RefVector<TownInfoCell>& getRows() const { return rows; }
    platform::ScrollView* getListView() const { return listView; }

    const char* getTypeName() const override { return "TownListPopup"; }

protected:
    TownListPopup() = default;

private:
    int listType = 0;
    int currentTown = 0;
    PickCallback pick;
    platform::Scale9Sprite* panel = nullptr;
    platform::ScrollView* listView = nullptr;
    platform::RefVector<TownInfoCell> rows;
};
