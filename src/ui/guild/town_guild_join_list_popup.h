#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class TownGuildList;
namespace platform {
class ScrollView;
}  // namespace platform

// The player's pending applications: the guilds of the guild window's lists the player applied
// to, each row offering the withdrawal, which removes it.
class TownGuildJoinListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildJoinListPopup";

    static TownGuildJoinListPopup* create();
    void initUI() override;
    void drawList();
    const platform::RefVector<TownGuildList>& getRows() const { return rows; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildJoinListPopup() = default;

private:
    void removeRow(TownGuildList* row);

    platform::ScrollView* scroll = nullptr;
    platform::RefVector<TownGuildList> rows;
};
