#pragma once
#include "scene/popup_base.h"

class InfoGuild;
namespace platform {
class Label;
}  // namespace platform

// Another guild's information, read from the server before the popup shows. So far it shows the
// guild's name and master; the join request is the guild popups' to come.
class TownGuildInfoPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildInfoPopup";

    static TownGuildInfoPopup* create();
    ~TownGuildInfoPopup() override;
    void initUI() override;

    // Keeps the record and, when it is set, reads its information and then shows the popup.
    void showGuildInfoPopup(InfoGuild* guild);
    void sendGuildInfo();
    void drawInfo();

    InfoGuild* getGuild() const { return guild; }
    platform::Label* getNameLabel() const { return nameLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildInfoPopup() = default;

private:
    InfoGuild* guild = nullptr;
    platform::Label* nameLabel = nullptr;
    platform::Label* masterLabel = nullptr;
};
