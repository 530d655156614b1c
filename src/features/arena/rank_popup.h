#pragma once
#include <functional>

#include "scene/popup_base.h"

// The season ranking of a ranked content (`E_RANKPOPUP`: 1 rank arena, 6 grand arena, ...). Its
// tabs and ranking reads are not built yet: it shows itself and, for the ranked contents, first
// checks whether last season's results are still to be shown.
class RankPopup : public PopupBase {
public:
    static constexpr const char* kName = "RankPopup";

    static RankPopup* create(int kind);
    void initUI() override {}
    // Shows itself; a ranked content's ranking first runs the season check behind the loading cover.
    void showPopup() override;
    // Reads the rank content: with last season's results not shown yet, closes this popup and
    // opens them; else runs `continuation`.
    void checkShowingSeasonPopup(std::function<void()> continuation);
    int getKind() const { return kind; }

    const char* getTypeName() const override { return kName; }

protected:
    RankPopup() = default;

private:
    int kind = 0;
};
