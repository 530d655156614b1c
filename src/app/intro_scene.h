#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/zub_pelkin.h"
#include "net/server_connection_type.h"
#include "platform/core/geometry.h"
#include "platform/scene/layer.h"

namespace platform {
class Label;
class Node;
class Ref;
class Scale9Sprite;
class Scene;
class SkeletonAnimation;
class Sprite;
class TrackEntry;
struct SkeletonEvent;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode
class PLayerColor;
class TextButton;

// The boot scene, and the scene every return from play comes back to. It owns the system popups
// of its scene, its title screen with the regional notices, the developer's server chooser and
// the loading bar, and takes the publisher kit's start-up answers. One exists while it runs.
class IntroScene : public platform::Layer {
public:
    using TableCallback = std::function<void(bool ok)>;

    // The game language that gets the Korean document pages, and the engine's device language
    // that gets the Korean terms layout.
    static constexpr int kKoreanLanguage = 10;

    // An engine scene holding a new intro scene.
    static platform::Scene* createScene();
    static IntroScene* create();
    // Null while another scene runs.
    static IntroScene* getInstance();

    bool init() override;
    void update(float dt) override;

    // The splash image; the scene is built 0.1 s after it shows and the title follows at 2.0 s.
    void showSplash();

    // Builds the title screen, the notices, the login panel and the chooser once, then starts
    // the table pipeline.
    void initIntro();
    // Puts the scene on its title: loading bar hidden, age badge shown, title animation from its
    // start, the publisher kit initialised again. Builds the scene first when it is not yet.
    void showTitle();
    // (Re)starts the table pipeline; the progress drives the loading bar. Parked requests are
    // dropped: nothing sent before a restart is carried past it.
    void loadGameTable(TableCallback onDownloaded, TableCallback onLoaded);

    // Asks the server where the account stands, once the tables are in.
    void sendMembership();
    // The player's data: the first-login chain for a newbie, else the whole read sequence, then
    // the main scene.
    void readyServerDataCallback();
    void startServerDataCallback();
    // Replaces the running scene unless this intro has switched already.
    void startNextScene(platform::Scene* scene);
    void onKeyReleased(int keyCode);

    void showLoadingBar(const std::string& text, int total);
    void hideLoadingBar();
    void drawLoadingProgress();

    // The title screen: title animation, version, health and legal lines, age badge, the
    // registration touch area, the start area and the loading bar.
    void initUI();
    void introStartListener(platform::TrackEntry* entry);
    void introCompleteListener(platform::TrackEntry* entry);
    void introEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void onClick_Start(platform::Ref* sender);

    // The login panel and its buttons.
    void initAuthUI();
    void authUiCallback(platform::Ref* sender);
    // The automatic login with the stored login kind, or the login panel.
    void startAuth();
    void authCallback(ZubPelkin::RESULT result, const std::vector<std::string>* strings);
    void onResultSelectServerByAccount(bool chosen, bool newAccount);
    // A login completed: the per-frame update waits for the tables, then asks for the account.
    void logined();
    void sendCreateUserAccount();
    // The nickname entry; a name is checked on the device before it is sent.
    void sendCreateUserNickname();
    void serverCallback(platform::Ref* sender);
    // A new player on this server: the first-login read chain, and the device's play choices back
    // to their start values.
    void setNewbieState();

    // The terms popup (Korean or global layout by the device language), the age notice and the
    // two title buttons that open them.
    void initAgreementPopup();
    void initAgreementPopupKorea();
    void initAgreementPopupGlobal();
    void onClick_AgreementKor(platform::Ref* sender);
    void onClick_Agreement(platform::Ref* sender);
    void showAgreementPopup();
    void hideAgreementPopup();
    bool isAgreementPopup() const;
    void initCadpaPopup();
    void onClick_Old(platform::Ref* sender);
    void onClick_ICP(platform::Ref* sender);

    // The developer's server chooser: built only while the frame statistics are shown.
    void initUrlButton();
    void drawUrlButton();
    static std::string getUrlTypeString(ServerConnectionType type);

    // The kit is ready (0): accept its terms and ask for its device identifier.
    void OnResultPelkinInitialize(ZubPelkin::RESULT result);
    // Whatever the result: the one-time permission request, then analytics and rewarded videos.
    void OnAcceptAgreement(ZubPelkin::RESULT result);
    void OnAuth(ZubPelkin::RESULT result, const std::vector<std::string>* strings);

    // What the screens and tests look at. Null until built.
    PLayerColor* getTermsLayer() const { return termsLayer; }
    PLayerColor* getAgeNoticeLayer() const { return ageNoticeLayer; }
    platform::Scale9Sprite* getLoginPanel() const { return loginPanel; }
    platform::SkeletonAnimation* getTitleSkeleton() const { return titleSkeleton; }
    platform::SkeletonAnimation* getTitleLoopSkeleton() const { return titleLoopSkeleton; }
    ZubNode::ZubSpriteButton* getStartButton() const { return startButton; }
    ZubNode::ZubSpriteButton* getAgeBadgeButton() const { return ageBadgeButton; }
    ZubNode::ZubSpriteButton* getRegistrationButton() const { return registrationButton; }
    platform::Scale9Sprite* getLoadingBar() const { return loadingBar; }
    ZubNode::ZubSprite* getLoadingProgress() const { return loadingProgress; }
    platform::Label* getLoadingStepLabel() const { return loadingStepLabel; }
    platform::Label* getLoadingCountLabel() const { return loadingCountLabel; }
    TextButton* getConnectionButton() const { return connectionButton; }
    platform::Node* getConnectionList() const { return connectionList; }
    const std::vector<ServerConnectionType>& getConnectionTypes() const { return connectionTypes; }
    int getLoginType() const { return loginType; }
    bool isNewbie() const { return newbie; }
    bool isIntroBuilt() const { return introBuilt; }
    bool isLoggedIn() const { return loggedIn; }
    bool isWaitingForTables() const { return waitingForTables; }
    bool isSceneSwitched() const { return sceneSwitched; }
    int getLoadingTotal() const { return loadingTotal; }
    int getLoadingCount() const { return loadingCount; }

    const char* getTypeName() const override { return "IntroScene"; }

protected:
    IntroScene();
    ~IntroScene() override;

private:
    // The check mark of a terms box, and whether it shows.
    static platform::Sprite* checkMark(ZubNode::ZubButtonItem* box);
    static bool isTicked(ZubNode::ZubButtonItem* box);
    static void toggle(ZubNode::ZubButtonItem* box);
    // The terms popup's parts shared by both layouts: panel, title, first separator and the
    // button container. Answers the panel's height.
    float buildTermsFrame(float height);
    ZubNode::ZubButtonItem* addTermsBox(float y, const char* name, bool withCover, int row);
    ZubNode::ZubButtonItem* addTermsDocument(float y, const char* name);
    void addTermsConfirm(const char* image);
    void openTermsDocument(const std::string& name) const;
    // Rows 1 and 2 are both ticked.
    bool termsRequiredTicked() const;
    // The confirm button with the required rows ticked: hide the popup and go on to the login.
    void confirmTerms(bool korean);
    void drawTermsConfirm();
    // The localised logo, or the English one when that image is missing; null when neither is.
    static platform::Sprite* createTitleLogo();
    platform::Label* addTitleLabel(const std::string& text, const platform::Vec2& position);
    void addLoginButton(platform::Node* buttons, const char* name, const std::string& title);
    void storeLoginType() const;
    // The newbie reset's device part, without hiding the login panel.
    void resetNewbiePlay();
    void onMembership(const char* reply);
    void onNicknameEntered(const std::string& text);
    // Replaces this intro by a new main scene, once, and drops every parked request.
    void switchToMainScene();
    platform::Sprite* splashSprite = nullptr;

    int loadingTotal = 0;
    int loadingCount = 0;
    TextButton* connectionButton = nullptr;
    platform::Node* connectionList = nullptr;
    std::vector<ServerConnectionType> connectionTypes;
    platform::Size visibleSize;
    bool introBuilt = false;
    bool sceneSwitched = false;
    bool loggedIn = false;
    bool waitingForTables = false;
    bool newbie = false;
    int loginType = -1;
    platform::SkeletonAnimation* titleSkeleton = nullptr;
    platform::SkeletonAnimation* titleLoopSkeleton = nullptr;
    std::array<platform::Label*, 8> titleLabels{};
    ZubNode::ZubSpriteButton* startButton = nullptr;
    ZubNode::ZubSpriteButton* ageBadgeButton = nullptr;
    ZubNode::ZubSpriteButton* registrationButton = nullptr;
    PLayerColor* termsLayer = nullptr;
    // Row 3 exists in the Korean layout only; the covers too.
    std::array<ZubNode::ZubButtonItem*, 3> termsDims{};
    std::array<ZubNode::ZubButtonItem*, 3> termsChecks{};
    ZubNode::ZubButtonItem* termsConfirmButton = nullptr;
    // Where the terms popup's touchable items live while it is built.
    platform::Node* termsPanel = nullptr;
    platform::Node* termsMenu = nullptr;
    platform::Scale9Sprite* loginPanel = nullptr;
    platform::Scale9Sprite* loadingBar = nullptr;
    platform::Label* loadingStepLabel = nullptr;
    platform::Label* loadingCountLabel = nullptr;
    ZubNode::ZubSprite* loadingProgress = nullptr;
    PLayerColor* ageNoticeLayer = nullptr;
};
