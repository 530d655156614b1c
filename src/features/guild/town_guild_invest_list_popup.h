#pragma once
#include "scene/popup_base.h"

class InfoGuild;
class TextButton;
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// The guild's contribution menu: investment, which opens the investment popup, and donation,
// which shows what one donation yields. It sends nothing itself.
class TownGuildInvestListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildInvestListPopup";

    static TownGuildInvestListPopup* create();
    void initUI() override;
    // Stores the guild and shows the menu.
    void showGuildInvestListPopup(InfoGuild* guild);
    void setGuild(InfoGuild* shown) { guild = shown; }
    InfoGuild* getGuild() const { return guild; }
    void drawInfo() {}
    void onClick_Invest(ZubNode::ZubButtonItem* sender);

    TextButton* getInvestButton() const { return investButton; }
    TextButton* getDonateButton() const { return donateButton; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildInvestListPopup() = default;

private:
    // The player state's record, not owned.
    InfoGuild* guild = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    TextButton* investButton = nullptr;
    TextButton* donateButton = nullptr;
};
