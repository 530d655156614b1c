#pragma once
#include "scene/popup_base.h"

// The season ranking of a ranked content (`E_RANKPOPUP`: 1 rank arena, 6 grand arena, ...). Its
// tabs and reads are not built yet: it only shows itself, keeping its kind.
class RankPopup : public PopupBase {
public:
    static constexpr const char* kName = "RankPopup";

    static RankPopup* create(int kind);
    void initUI() override {}
    int getKind() const { return kind; }

    const char* getTypeName() const override { return kName; }

protected:
    RankPopup() = default;

private:
    int kind = 0;
};
