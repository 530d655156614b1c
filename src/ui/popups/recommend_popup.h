#pragma once
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// A read-only sheet of recommendations on paper: the ranked heroes, or the recommended equipment
// of each hero class, chosen by the index given at creation (a summon ticket or a selection box).
// Made for one viewing and removed when hidden.
class RecommendPopup : public PopupBase {
public:
    static constexpr int kMostRows = 5;
    static constexpr float kPaperWidth = 698.0f;

    static RecommendPopup* create(int index);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;
    void drawInfo();

    // The "character_recommend" type of an index and its texts; type 0 is none.
    struct Sheet {
        int type = 0;
        const char* title = "";
        const char* subtitle = "";
    };
    static Sheet sheetOf(int index);

    int getIndex() const { return index; }
    platform::Scale9Sprite* getPaper() const { return paper; }
    // The rows drawn by the last drawInfo, top first.
    int getRowCount() const { return rowCount; }

    const char* getTypeName() const override { return "RecommendPopup"; }

protected:
    explicit RecommendPopup(int shown) : index(shown) {}

private:
    int index = 0;
    int rowCount = 0;
    platform::Scale9Sprite* paper = nullptr;
};
