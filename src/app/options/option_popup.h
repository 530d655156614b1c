#pragma once
#include <string>
#include <vector>

#include "scene/popup_base.h"

namespace platform {
class Label;
class Ref;
class Scale9Sprite;
class Slider;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButton;
class ZubButtonItem;
class ZubSpriteButton;
}  // namespace ZubNode

// The options window of the main scene: the two volumes, the menu grid (language, log out,
// server, the publisher's pages), the player's nickname and server, the version and the help mail.
// Language, server, log out and data reset end at a new intro scene.
class OptionPopup : public PopupBase {
public:
    // The kind of a menu button, kept in its tag.
    enum E_OPTIONMENU : int {
        DATA_RESET = 0,
        LANGUAGE = 1,
        WEB_NOTICE = 2,
        LOG_OUT = 3,
        SERVER = 4,
        PRIVACY_POLICY = 5,
        COMMUNITY = 6,
        COUPON = 7,
        ACCOUNT_DELETE = 8,
        PERSONAL_INFO = 9,
    };

    static OptionPopup* create();
    bool init() override;
    void initUI() override;
    void showPopup() override;

    // Sliders, icons and percent labels from the current volumes.
    void drawOptionPopup();
    void onClick_Close(platform::Ref* sender);
    // Runs the action of the sender's tag (none outside 0..9), then redraws the volumes.
    void onClick_OptionButton(platform::Ref* sender);
    void onClick_HelpButton(platform::Ref* sender);
    void onClick_TermsButton(platform::Ref* sender);
    // The data reset's yes, and the server choice: each ends at a new intro scene, except a
    // choice of the stored server, which only toasts.
    static void resetData();
    static void onSelectServer(int server);

    // The menu grid in list order, the sliders, icons and percent labels.
    const std::vector<ZubNode::ZubButtonItem*>& getMenuButtons() const { return menuButtons; }
    platform::Slider* getBgmSlider() const { return bgmSlider; }
    platform::Slider* getEffectSlider() const { return effectSlider; }
    platform::Sprite* getBgmIcon() const { return bgmIcon; }
    platform::Sprite* getEffectIcon() const { return effectIcon; }
    platform::Label* getBgmPercentLabel() const { return bgmPercentLabel; }
    platform::Label* getEffectPercentLabel() const { return effectPercentLabel; }
    platform::Scale9Sprite* getBackground() const { return background; }
    const char* getTypeName() const override { return "OptionPopup"; }

protected:
    OptionPopup() = default;
    template <class Popup, class... Values>
    friend Popup* createInitialisedPopup(Values&&... values);

private:
    void buildVolumeRows();
    void buildMenuGrid(float effectTrackY);
    void buildFooter();
    void onVolumeEvent(platform::Slider* slider, bool music, int type);

    void askDataReset();
    void chooseLanguage();
    void showWebNotice();
    void askLogOut();
    void chooseServer();
    void enterCoupon();
    void openAccountDelete();

    ZubNode::ZubSpriteButton* helpButton = nullptr;
    platform::Sprite* bgmIcon = nullptr;
    platform::Label* bgmPercentLabel = nullptr;
    platform::Sprite* effectIcon = nullptr;
    platform::Label* effectPercentLabel = nullptr;
    platform::Slider* bgmSlider = nullptr;
    platform::Slider* effectSlider = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubButton* menu = nullptr;
    std::vector<ZubNode::ZubButtonItem*> menuButtons;
};
