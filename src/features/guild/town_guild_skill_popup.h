#pragma once
#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"

class InfoGuild;
namespace platform {
class ScrollView;
}  // namespace platform

// The guild's skills. So far only its frame and its list, opened for the guild whose skills were
// read last; the rows come with the guild skill screen.
class TownGuildSkillPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownGuildSkillPopup";

    static TownGuildSkillPopup* create();
    void initUI() override;
    // Lays its rows out once after the show.
    void showPopup() override;
    void setGuild(InfoGuild* shown) { guild = shown; }
    InfoGuild* getGuild() const { return guild; }
    platform::ScrollView* getList() const { return list; }
    int getLayouts() const { return layouts; }

    void scrollViewDidScroll(platform::ScrollView* view) override;
    void scrollViewDidZoom(platform::ScrollView*) override {}

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildSkillPopup() = default;

private:
    // The player state's record, not owned.
    InfoGuild* guild = nullptr;
    platform::ScrollView* list = nullptr;
    int layouts = 0;
};
