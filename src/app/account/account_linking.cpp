/*
 * Runs the move from a guest to a kit account as a chain of steps. drawUI paints one step and
 * names the action button, onClick_btn acts on that name, and authResult or loginResult takes an
 * outcome and draws the next step. A result of 0 sets restartOnClose, which hidePopup turns into a
 * restart at the intro scene. The guest id saved by showPopup has to stay set while the popup is
 * open, because the server list opened from the membership step reads it to link the guest's
 * progress.
 */
#include "app/account/account_linking.h"

#include "app/account/select_linked_server_popup.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_create.h"
#include "ui/popup_manager.h"
#include "ui/popup_text.h"

namespace {

const platform::Size kLinkingPanel(658.0f, 488.0f);
// Used by the login step alone; drawUI goes back to the 488 of kLinkingPanel for the other steps.
constexpr float kLinkingLoginHeight = 680.0f;
const platform::Color3B kLinkingOrange(187, 114, 61);
const platform::Color3B kLinkingBrown(94, 72, 50);
const platform::Color3B kLinkingLight(247, 245, 235);
// authResult closes the popup on this code. loginResult has no such case and takes it as a
// failure, like other non-zero results.
constexpr int kLinkingCancelled = 2;
constexpr int kLinkingGemsType = 1;
constexpr int kLinkingGemsIndex = 2;

PopupManager& linkingPopups() { return *PopupManager::getInstance(); }

// Undoes both halves of the wait that LINK and LOGIN begin: the linking flag and the loading
// cover. Both result handlers call it first, so none of their branches has to.
void linkingStopKitWait() {
    UserInfo::getInstance().setAccountLinking(false);
    linkingPopups().hideLoadingPopup(false);
}

}  // namespace

AccountLinking* AccountLinking::create(ACCOUNT_TYPE type) { return createInitialisedPopup<AccountLinking>(type); }

// The type is stored for later, when kitName and the server list read it. If the base fails, no
// widget is built and the pointers stay null.
bool AccountLinking::init(ACCOUNT_TYPE type) {
    if (!PopupBase::init()) return false;
    accountType = type;
    initUI();
    return true;
}

void AccountLinking::initUI() {
    // Built once, at creation; the first show finds it done.
    if (panel != nullptr) return;
    // onMembership asks the HUD for the popup by this name to learn its z-order, so the two
    // strings must match.
    setName("AccountLinking");
    panel = platform::Scale9Sprite::create("res/ui/common/small_popup/common_spopup_bg_1.png");
    // A missing image is replaced by an empty sprite, since the code below and drawUI use panel
    // without a null check.
    if (panel == nullptr) panel = platform::Scale9Sprite::create();
    panel->setCapInsets(platform::Rect(110.0f, 110.0f, 450.0f, 150.0f));
    panel->setContentSize(kLinkingPanel);
    addChild(panel);

    // With anchor and position at zero the menu's coordinates equal the panel's, so the buttons
    // can be placed by panel size.
    auto* menu = ZubNode::ZubButton::create();
    menu->setAnchorPoint(platform::Vec2::ZERO);
    menu->setPosition(platform::Vec2::ZERO);
    panel->addChild(menu, 1);
    const auto clicked = [this](ZubNode::ZubButtonItem* sender) { onClick_btn(sender); };
    closeItem = ZubNode::ZubButtonItem::createSprite("res/ui/common/popup/common_popup_x.png",
                                                     "res/ui/common/popup/common_popup_x.png", clicked);
    closeItem->setName("CLOSE");
    closeItem->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    menu->addChild(closeItem);

    // Both texts start empty and without a position. drawUI fills and places them, so it has to
    // run before the popup is of use, as showPopup sees to.
    titleLabel = popup_text::label("", 40.0f, kLinkingOrange);
    panel->addChild(titleLabel);
    messageLabel = platform::Label::createWithSystemFont("", Language::CommonFont(), 26.0f);
    messageLabel->setColor(kLinkingBrown);
    messageLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    panel->addChild(messageLabel);

    actionButton = ZubNode::ZubButtonItem::createScale9Sprite("res/ui/common/common_btn_1.png", clicked);
    const platform::Size buttonSize(230.0f, 108.0f);
    actionButton->setContentSize(buttonSize);
    actionButton->setTextureSize(buttonSize);
    actionButton->setName("LINK");
    actionButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    actionButton->createLabel(Language::Lang("common_364"), Language::CommonFont(), 32.0f, kLinkingLight);
    // The label may be null here and in setAction; the button still works then, because clicks go
    // by its name.
    if (actionButton->label) {
        actionButton->label->enableOutline(platform::Color4B::BLACK, 1);
        actionButton->label->setPosition(buttonSize.width / 2.0f, buttonSize.height * 0.55f);
    }
    actionButton->setPosition(kLinkingPanel.width / 2.0f, 120.0f);
    menu->addChild(actionButton);
}

std::string AccountLinking::kitName() const { return accountType == ACCOUNT_TYPE_PELKIN ? "PELKIN" : ""; }

// Saves the current user id as the guest id before a login can change the account. A row of the
// server list later sends it with its link request.
void AccountLinking::showPopup() {
    UserInfo::getInstance().setPrevGuestId(UserInfo::getInstance().getUserId());
    PopupBase::showPopup();
    drawUI(STEP_OFFER);
}

// The close button, a cancelled link and a choice in the server list all end here. The guest id is
// cleared even if nothing was linked, so a later server list cannot send an old one.
void AccountLinking::hidePopup() {
    UserInfo::getInstance().setPrevGuestId({});
    // The scene change may free this popup; the base's hide still needs it.
    retain();
    restartAccount();
    PopupBase::hidePopup();
    release();
}

void AccountLinking::restartAccount() {
    if (!restartOnClose) return;
    UserInfo& user = UserInfo::getInstance();
    // Saved before the scene is replaced. After a choice in the server list this is the data that
    // the row's selectedServer has just reset.
    user.saveLocalData();
    user.setRestart(true);
    GameScene::ReplaceWithIntroScene();
}

// Name and text change together: the name decides what a click does, the text what the player
// reads. A name that onClick_btn does not know makes the button do nothing.
void AccountLinking::setAction(const char* name, const char* labelKey) {
    actionButton->setName(name);
    if (actionButton->label) actionButton->label->setString(Language::Lang(labelKey));
}

// Restores the common title, enabled buttons, height and visibility first, then lets the step
// override what differs. That way a failure drawn after the 680 high login step gets the normal
// size back.
void AccountLinking::drawUI(int step) {
    titleLabel->setString(Language::Lang("common_364"));
    actionButton->setEnabled(true);
    closeItem->setEnabled(true);
    // Title, message and close item are placed from the height: at 488 the title sits at 408 and
    // the message at about 283, at 680 they sit at 600 and about 394.
    const auto placePanel = [this](float height) {
        panel->setVisible(true);
        panel->setContentSize(platform::Size(kLinkingPanel.width, height));
        panel->setPosition(getContentSize().width / 2.0f, getContentSize().height * 0.583f);
        closeItem->setPosition(kLinkingPanel.width, height);
        titleLabel->setPosition(kLinkingPanel.width / 2.0f, height - 80.0f);
        messageLabel->setPosition(kLinkingPanel.width / 2.0f, height * 0.58f);
    };
    placePanel(kLinkingPanel.height);
    switch (step) {
        case STEP_LOGIN:
            placePanel(kLinkingLoginHeight);
            titleLabel->setString(Language::Lang("common_606"));
            messageLabel->setString(Language::Lang("common_2427"));
            setAction("LOGIN", "common_606");
            break;
        case STEP_LINKED:
            showLinkReward();
            titleLabel->setString(Language::Lang("common_1017"));
            messageLabel->setString(ZubUtils::format(Language::Lang("common_2428").c_str(), kitName()));
            messageLabel->setColor(kLinkingBrown);
            setAction("CLOSE", "common_1733");
            break;
        // Sets no message or button of its own. If the request fails, those of the previous step
        // come back, so a button still named LOGIN can be pressed again.
        case STEP_MEMBERSHIP:
            checkMembership();
            break;
        case STEP_FAILED:
            titleLabel->setString(Language::Lang("common_1017"));
            messageLabel->setString(Language::Lang("common_2430"));
            setAction("CLOSE", "common_1733");
            break;
        default:
            messageLabel->setString(ZubUtils::format(Language::Lang("common_2426").c_str(), kitName()));
            setAction("LINK", "common_364");
            break;
    }
}

void AccountLinking::showLinkReward() {
    // Shown only: the server pays the link reward.
    const int gems = GameManager::GetSettingInt(E_SETTING::ACCOUNT_SYNC_REWARD);
    linkingPopups().showTouchToastRewardPopup(Language::Lang("common_755"), {kLinkingGemsType}, {kLinkingGemsIndex},
                                              {gems}, false, false, true, {});
}

// Swaps the panel for the loading cover until the reply. Each callback has to lift the cover
// itself; the panel returns on failure or in onMembership, unless the server list takes its place.
void AccountLinking::checkMembership() {
    panel->setVisible(false);
    linkingPopups().showLoadingPopup(false, 0.0f);
    // The callbacks hold the popup while they live, so a request that ends without any answer
    // lets it go too.
    const platform::RefPtr<AccountLinking> self(this);
    PacketManager::Account::checkUserAccount(
        UserInfo::getInstance().getUserId(),
        [self](const PacketManager::Account::Servers& servers) { self->onMembership(servers); },
        [self] {
            // A refused or lost reply lifts the loading cover and brings the panel back unchanged.
            platform::Log::warning("AccountLinking: no reply from v0/user/account/isMembershipList");
            linkingPopups().hideLoadingPopup(false);
            self->panel->setVisible(true);
        });
}

// With at least one server and a HUD, the server list opens and this panel stays hidden behind it.
// With no servers or no HUD there is nothing to choose from, so the reward and a closing message
// are shown.
void AccountLinking::onMembership(const PacketManager::Account::Servers& servers) {
    linkingPopups().hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!servers.empty() && hud != nullptr) {
        SelectLinkedServerPopup* choice = SelectLinkedServerPopup::create();
        const PopupBase* self = hud->getPopup("AccountLinking");
        // One step above this popup, so the list lies in front: order 10 gives 11. The popup's own
        // order serves when the HUD does not find it by name.
        hud->addChild(choice, (self != nullptr ? self->getLocalZOrder() : getLocalZOrder()) + 1);
        // No close button is requested, so the list is left through one of its rows.
        choice->show(accountType, servers, false, [this](bool chosen, bool) { onResultSelectServerByAccount(chosen); });
        return;
    }
    panel->setVisible(true);
    showLinkReward();
    titleLabel->setString(Language::Lang("common_1017"));
    messageLabel->setString(ZubUtils::format(Language::Lang("common_2429").c_str(), kitName()));
    setAction("CLOSE", "common_1733");
}

void AccountLinking::onClick_btn(platform::Ref* sender) {
    // A null sender, or one that is not a node, gives an empty name, which matches no branch.
    const auto* node = dynamic_cast<platform::Node*>(sender);
    const std::string name = node != nullptr ? node->getName() : std::string();
    if (name == "CLOSE") {
        hidePopup();
    } else if (name == "LINK") {
        linkingPopups().showLoadingPopup(false, 0.0f);
        UserInfo::getInstance().setAccountLinking(true);
        // The delay runs as an action on the popup itself and ends the wait after half a second.
        // LOGIN queues the same pair once login has put up the flag and the cover.
        runAction(platform::Sequence::create(platform::DelayTime::create(kLinkDelay),
                                             platform::CallFunc::create([this] { endKitWait(); })));
    } else if (name == "LOGIN") {
        login();
        runAction(platform::Sequence::create(platform::DelayTime::create(kLinkDelay),
                                             platform::CallFunc::create([this] { endKitWait(); })));
    }
}

void AccountLinking::endKitWait() { linkingStopKitWait(); }

void AccountLinking::login() {
    UserInfo::getInstance().setAccountLinking(true);
    linkingPopups().showLoadingPopup(false, 0.0f);
}

// Takes the link result: 0 draws the linked step, 2 shows a toast and closes, and another value,
// such as 1, offers a login instead.
void AccountLinking::authResult(int result) {
    linkingStopKitWait();
    if (result == kLinkingCancelled) {
        linkingPopups().showToastPopup(Language::Lang("common_365"));
        hidePopup();
        return;
    }
    if (result != 0) {
        drawUI(STEP_LOGIN);
        return;
    }
    // Set before the step is drawn, so that closing it, by whichever button, restarts the game.
    restartOnClose = true;
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", ZubUtils::UserAccountType(), true);
    drawUI(STEP_LINKED);
}

// Takes the login result. Success goes on to the membership query instead of a final message,
// because the account may already have characters on some servers.
void AccountLinking::loginResult(int result) {
    linkingStopKitWait();
    if (result != 0) {
        drawUI(STEP_FAILED);
        return;
    }
    restartOnClose = true;
    ZubUtils::UserDefaultInt("AUTO_LOGIN_TYPE", ZubUtils::UserAccountType(), true);
    drawUI(STEP_MEMBERSHIP);
}

// The flag makes no difference: after loginResult has set restartOnClose, closing leads to the
// restart that brings in the chosen server.
void AccountLinking::onResultSelectServerByAccount(bool) { hidePopup(); }
