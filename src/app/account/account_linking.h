#pragma once
#include "net/messages/packet_manager_account.h"
#include "scene/popup_base.h"

namespace platform {
class Label;
class Ref;
class Scale9Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButton;
class ZubButtonItem;
}  // namespace ZubNode

// The login kind of the last successful login, as "AUTO_LOGIN_TYPE" stores it.
enum ACCOUNT_TYPE : int {
    ACCOUNT_TYPE_NONE = -1,
    ACCOUNT_TYPE_GUEST = 0,
    ACCOUNT_TYPE_PELKIN = 1,
};

// Moves a guest onto a publisher-kit account: the link offer, the kit's link or login result, the
// servers already holding characters of the account, and a restart at a new intro scene when it
// closes after a successful link.
class AccountLinking : public PopupBase {
public:
    enum STEP_TYPE : int {
        STEP_OFFER = 0,
        STEP_LOGIN = 1,
        STEP_LINKED = 2,
        STEP_MEMBERSHIP = 3,
        STEP_FAILED = 4,
    };
    // Between a button and its kit result.
    static constexpr float kLinkDelay = 0.5f;

    static AccountLinking* create(ACCOUNT_TYPE type);
    bool init(ACCOUNT_TYPE type);
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    // The restart part of hidePopup alone; nothing before a successful link or login.
    void restartAccount();
    // Any other value draws the link offer.
    void drawUI(int step);
    // By the sender's node name: "CLOSE", "LINK" or "LOGIN".
    void onClick_btn(platform::Ref* sender);
    void login();
    void authResult(int result);
    void loginResult(int result);
    void onResultSelectServerByAccount(bool chosen);

    bool getRestartOnClose() const { return restartOnClose; }
    platform::Scale9Sprite* getPanel() const { return panel; }
    platform::Label* getTitleLabel() const { return titleLabel; }
    platform::Label* getMessageLabel() const { return messageLabel; }
    ZubNode::ZubButtonItem* getActionButton() const { return actionButton; }
    ZubNode::ZubButtonItem* getCloseItem() const { return closeItem; }
    const char* getTypeName() const override { return "AccountLinking"; }

protected:
    AccountLinking() = default;
    template <class Popup, class... Values>
    friend Popup* createInitialisedPopup(Values&&... values);

private:
    // The kit name the texts carry: "PELKIN" for the kit's account kind, else empty.
    std::string kitName() const;
    void setAction(const char* name, const char* labelKey);
    void showLinkReward();
    void checkMembership();
    void onMembership(const PacketManager::Account::Servers& servers);
    // No kit link or login is wired to the buttons: the wait ends without a result.
    void endKitWait();

    bool restartOnClose = false;
    ACCOUNT_TYPE accountType = ACCOUNT_TYPE_NONE;
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubButtonItem* closeItem = nullptr;
    platform::Label* titleLabel = nullptr;
    platform::Label* messageLabel = nullptr;
    ZubNode::ZubButtonItem* actionButton = nullptr;
};
