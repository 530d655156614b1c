#pragma once
#include "scene/popup_base.h"

class InfoGuild;
class TextButton;
namespace platform {
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode

// The dismissal of an absent guild master: the rule, the setting's hours and the button a member
// may press once the master has been away that long. A dismissal reads the guild again.
class TownGuildDismissPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildDismissPopup";

    static TownGuildDismissPopup* create();
    void initUI() override;
    // Stores the guild and shows the popup.
    void showGuildDismissPopup(InfoGuild* guild);
    void setGuild(InfoGuild* shown) { guild = shown; }
    InfoGuild* getGuild() const { return guild; }

    void drawInfo();
    void onClick_Btn(ZubNode::ZubButtonItem* sender);
    void sendDismissalMaster();
    void recvDismissalMaster(int result);

    TextButton* getDismissButton() const { return dismissButton; }
    platform::Sprite* getDismissAlarm() const { return dismissAlarm; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildDismissPopup() = default;

private:
    // The player state's record, not owned.
    InfoGuild* guild = nullptr;
    TextButton* dismissButton = nullptr;
    platform::Sprite* dismissAlarm = nullptr;
};
