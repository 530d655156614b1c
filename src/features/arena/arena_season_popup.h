#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellArenaSeasonList;

// Where the player finished last season in the ranked contents, shown once per season change
// after login. It reads only what the player state holds and sends nothing; the next rank-content
// read decides whether it opens again.
class ArenaSeasonPopup : public PopupBase {
public:
    static constexpr const char* kName = "ArenaSeasonPopup";

    // Autoreleased; null when its init fails.
    static ArenaSeasonPopup* create();

    void initUI() override;
    // Shows, redraws every row and checks the season-result portrait trigger.
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void drawInfo();
    void onClick_Close(platform::Node* sender);

    platform::Scale9Sprite* getBackground() const { return background; }
    platform::ScrollView* getListView() const { return listView; }
    ZubNode::ZubLabel* getHintLabel() const { return hintLabel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    const platform::RefVector<CellArenaSeasonList>& getCells() const { return cells; }

    const char* getTypeName() const override { return kName; }

protected:
    ArenaSeasonPopup() = default;

private:
    platform::Scale9Sprite* background = nullptr;
    platform::ScrollView* listView = nullptr;
    ZubNode::ZubLabel* hintLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::RefVector<CellArenaSeasonList> cells;
};
