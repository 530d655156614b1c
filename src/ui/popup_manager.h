#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "platform/core/color.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/node_forwards.h"
#include "ui/cell_item.h"

class PLayerColor;
class TextButton;

// Owner of the system popups: one set of them is built into each scene that hands itself to
// initPopupManager, over everything else in it, so a system popup always covers the game popups.
// The manager outlives every scene; the popup layers belong to their scene. Main thread only.
class PopupManager : public platform::Node {
public:
    // Button layouts of the alert and the error popup.
    enum TYPE : int {
        TYPE_ONE_BUTTON = 1,  // yes, centred
        TYPE_TWO_BUTTON = 2,  // yes on the right, no on the left
    };

    using Callback = std::function<void()>;

    // Z-order of the alert, error, loading and exit layers in their scene.
    static constexpr int kPopupZOrder = 999999;

    static PopupManager* getInstance();

    // Set by each show; the visibility queries and the button handlers read them.
    virtual bool getErrorAutoClose() const { return errorAutoClose; }
    virtual void setErrorAutoClose(bool on) { errorAutoClose = on; }
    virtual bool getAlertAutoClose() const { return alertAutoClose; }
    virtual void setAlertAutoClose(bool on) { alertAutoClose = on; }
    virtual bool getEditAutoClose() const { return editAutoClose; }
    virtual void setEditAutoClose(bool on) { editAutoClose = on; }
    virtual bool getSelectServerAutoClose() const { return selectServerAutoClose; }
    virtual void setSelectServerAutoClose(bool on) { selectServerAutoClose = on; }
    virtual bool getSelectLanguageAutoClose() const { return selectLanguageAutoClose; }
    virtual void setSelectLanguageAutoClose(bool on) { selectLanguageAutoClose = on; }
    virtual platform::Node* getCurrentScene() const { return currentScene; }
    virtual void setCurrentScene(platform::Node* scene) { currentScene = scene; }

    // Builds every system popup into the scene; the pointers to the previous scene's are dropped.
    void initPopupManager(platform::Node* scene);
    // Forgets the popup layers; the scene and the callbacks stay.
    void deletePopupManager();

    // Sticky: invisible, blocks touches, and goes only with a forced hide. Otherwise the spinner
    // shows after 0.2 s (time 0), or the popup hides itself after `time` seconds (time above 0).
    void showLoadingPopup(bool sticky, float time);
    // The cancel button hides itself and runs the callback; the loading popup stays.
    void showLoadingWithCancelPopup(Callback cancel, bool sticky);
    // The loading cover's cancel button; null before the cover is built.
    TextButton* getLoadingCancelButton() const { return loadingCancelButton; }
    // Without force a sticky loading popup stays.
    void hideLoadingPopup(bool force);
    bool isLoadingPopup() const;

    // Exit confirmation: yes saves the local data and ends the application.
    void showClosePopup();
    void hideClosePopup();
    bool isClosePopup() const;
    void closePopupCB(ZubNode::ZubButtonItem* sender);

    // Notice banners near the top of the screen. With seconds they blink four times over that
    // span, otherwise they show for 2.5 s. A sticky banner is replaced only by another sticky one
    // and hidden only by force.
    void showNoticePopup(const std::string& text, float seconds, bool sticky);
    void hideNoticePopup(bool force);
    bool isNoticePopup() const;
    void showChathatNoticePopup(const std::string& text, float seconds, bool sticky);
    void hideChatNoticePopup(bool force);
    bool isChatNoticePopup() const;

    using ServerCallback = std::function<void(int server)>;
    using LanguageCallback = std::function<void(bool changed)>;
    using TextCallback = std::function<void(const std::string& text)>;

    // The selection popups only report: they hide the exit popup on a button and stay up
    // themselves until their caller hides them. The callbacks get the ticked server, 0 for none.
    void showSelectServerPopup(const std::string& title, int current, ServerCallback ok,
                               ServerCallback cancel);
    void hideSelectServerPopup(bool force);
    bool isSelectServerPopup() const;
    void checkSelectServer(ZubNode::ZubButtonItem* sender);
    void selectServerPopupCB(ZubNode::ZubButtonItem* sender);
    // Ok makes a newly chosen language the current one before telling the callback.
    void showSelectLanguagePopup(const std::string& title, LanguageCallback ok, Callback cancel);
    void hideSelectLanguagePopup(bool force);
    bool isSelectLanguagePopup() const;
    void checkSelectLanguage(ZubNode::ZubButtonItem* sender);
    void selectLanguagePopupCB(ZubNode::ZubButtonItem* sender);

    // One line of text, built into the scene on first use, one z-order below the other system
    // popups. The callbacks get the text without its spaces, and the popup stays up. The same
    // message as last time keeps the text typed then.
    void showEditPopup(TYPE type, const std::string& title, const std::string& message,
                       const std::string& placeholder, int maxLength, TextCallback yes, TextCallback no,
                       bool closeButton);
    // The company rename: its confirm button shows the rename price and delivers to `yes`.
    void showEditCompanyNamePopup(TextCallback yes);
    // Only once the popup has been built by a show.
    void setEditButtonYes(const std::string& text, const std::string& image);
    void setEditButtonNo(const std::string& text, const std::string& image);
    void hideEditPopup();
    bool isEditPopup() const;
    void editPopupCB(ZubNode::ZubButtonItem* sender);

private:
    void initNoticePopup();
    void initChatNoticePopup();
    void initSelectServerPopup();
    void initSelectLanguagePopup();
    void initEditPopup();
    void deliverEditText(const TextCallback& callback);
    void onEditConfirm();

    TextCallback editYesCallback;
    TextCallback editNoCallback;
    ServerCallback selectServerOkCallback;
    ServerCallback selectServerCancelCallback;
    LanguageCallback selectLanguageOkCallback;
    Callback selectLanguageCancelCallback;
    // Children of the current scene, which owns them; the edit layer is null until first use.
    platform::Layer* noticeLayer = nullptr;
    platform::Layer* chatNoticeLayer = nullptr;
    PLayerColor* selectServerLayer = nullptr;
    PLayerColor* selectLanguageLayer = nullptr;
    PLayerColor* editLayer = nullptr;
    platform::EditBox* editBox = nullptr;
    int selectedLanguage = 0;

public:
    // With the countdown on (and both times above 0) the yes button reads the seconds left and
    // is enabled when they run out. Showing over a shown alert replaces it.
    void showAlertPopup(TYPE type, const std::string& title, const std::string& body, Callback yes,
                        Callback no, bool countdown = false, double totalSeconds = 0.0,
                        double stepSeconds = 0.0);
    void showAlertPopup(TYPE type, const std::string& title, const std::string& body,
                        const std::string& subText, const platform::Color3B& subTextColor, Callback yes,
                        Callback no, bool countdown = false, double totalSeconds = 0.0,
                        double stepSeconds = 0.0);
    // E_GOODS::NONE: the plain yes button with that text; otherwise the price button in its place.
    void setAlertButtonYes(const std::string& text, E_GOODS goods, int count);
    void setAlertButtonNo(const std::string& text);
    void hideAlertPopup();
    bool isAlertPopup() const;
    ZubNode::ZubButtonItem* getAlertButtonYes() const;
    // The alert's own layer, which a tutorial step lifts over the popup it points into.
    PLayerColor* getAlertLayer() const { return alertLayer; }
    ZubNode::ZubLabel* getAlertButtonYesLable() const;
    ZubNode::ZubLabel* getAlertTitleLable() const;
    ZubNode::ZubLabel* getAlertContentLable() const;
    void setAlertTitleFontSize(float size);
    // Fits the panel's height to its texts.
    void resizeAlertPopup();
    void alertPopupCB(ZubNode::ZubButtonItem* sender);
    void alertPopupTimerCounting();

    // Shown once: a request while one is up is dropped, texts and callbacks included; false then.
    bool showErrorPopup(TYPE type, const std::string& title, const std::string& body, Callback yes,
                        Callback no);
    void setErrorButtonYes(const std::string& text);
    void setErrorButtonNo(const std::string& text);
    // Runs once after the delay unless the popup closes first; set it after the show.
    void setErrorTimeCallback(float delay, Callback callback);
    void hideErrorPopup();
    bool isErrorPopup() const;
    void errorPopupCB(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return "PopupManager"; }

protected:
    PopupManager() = default;

private:
    void initAlertPopup();
    void initLoadingPopup();
    void initErrorPopup();
    void initClosePopup();
    void onLoadingCancel();

    bool errorAutoClose = false;
    bool alertAutoClose = false;
    bool editAutoClose = false;
    bool selectServerAutoClose = false;
    bool selectLanguageAutoClose = false;
    Callback alertYesCallback;
    Callback alertNoCallback;
    Callback errorYesCallback;
    Callback errorNoCallback;
    Callback errorTimeCallback;
    // Seconds.
    double alertCountdownStep = 0.0;
    double alertCountdownRemaining = 0.0;
    platform::Node* currentScene = nullptr;
    // Children of the current scene, which owns them.
    PLayerColor* alertLayer = nullptr;
    PLayerColor* loadingLayer = nullptr;
    PLayerColor* exitLayer = nullptr;
    PLayerColor* errorLayer = nullptr;
    ZubNode::ZubButtonItem* alertButtonYes = nullptr;
    TextButton* loadingCancelButton = nullptr;
    Callback loadingCancelCallback;

    // Toasts, reward toasts and the conversion toast share one layer over every other system
    // popup and never play a sound. Each show takes the layer over: the timing, touch listener
    // and stored callback of whatever it showed before are dropped.
public:
    // Z-order of the toast layer in its scene.
    static constexpr int kToastZOrder = 1000000;
    // The reward toasts show at most this many rewards.
    static constexpr int kRewardSlots = 12;

    // Shows the text for 1.5 s and fades it out over 0.5 s, then runs the callback. Fitted, the
    // background takes the text's height; otherwise it is 140 high.
    void showToastPopup(const std::string& text, bool fit = false, Callback callback = {});
    // Nothing on the screen takes a touch while it shows.
    void showToastUntouchable(const std::string& text);
    // Waits while a toast is on screen, at most three texts, the oldest dropped first; a toast
    // shown by it is followed by the oldest waiting text.
    void showToastQueue(const std::string& text);
    void hideToastPopup();
    bool isToastPopup() const;
    // Whether the toast showing now holds back every touch (`showToastUntouchable`).
    bool isToastHoldingTouches() const { return untouchableToastListener != nullptr; }
    // Stops the toasts' timing and leaves nothing of them showing inside the layer.
    void initToastPopupAction();
    // Drops the toasts' touch listeners, and the stored callbacks of the reward toasts they
    // belong to without running them.
    void touchEndCallAndDeleteOfListner();

    // The three lists run in parallel; kind 0 is an empty entry, and at most twelve others are
    // shown. With touch, a touch closes it once 1.5 s (3 s with the chapter effect) have passed;
    // otherwise it closes itself then. Skip leaves out the reward fly-in and the conversion.
    void showTouchToastRewardPopup(const std::string& title, const std::vector<int>& kinds,
                                   const std::vector<int>& indices, const std::vector<int>& amounts,
                                   bool chapter, bool skip, bool touch, Callback callback);
    // Closed by a touch after 1.5 s; equipment above grade 4 is highlighted.
    void showTouchToastRewardPopupForDungeon(const std::string& title, const std::vector<int>& kinds,
                                             const std::vector<int>& indices, const std::vector<int>& amounts,
                                             Callback callback);
    // Lays out the first `count` reward slots, in one row up to `perRow`, else in two.
    void setTouchToastRewardsPosition(int count, int perRow);
    void onClick_touchDungeon(platform::Touch* touch, platform::Event* event);

    // What the automatic conversion produced, gathered until the conversion toast shows it.
    void addPieceCnt(int kind, int amount);
    void addPartItemCnt(int kind, int amount);
    void addPartPieceCnt(int kind, int amount);
    void addPartReward(int kind, int amount);
    // Shows the gathered counts and clears them; with nothing gathered it does nothing.
    void showToastAutoConversionPopup();

private:
    // The counts of one group of the conversion toast.
    struct ConversionCounts {
        int piecesIn = 0;
        int piecesOut = 0;
        int partItems = 0;
        int partPieces = 0;
        int partRewards = 0;
    };
    enum ConversionGroup { GROUP_A = 0, GROUP_B = 1 };

    // Marks the reward in that slot, of that kind and index, as it is filled.
    using SlotHighlight = std::function<void(std::size_t slot, int kind, int index)>;

    void initToastPopup();
    void initTouchToastRewardPopup();
    void initToastAutoConversionPopup();
    void deleteToastPopups();
    // The plain toast on screen with its text, before its timing; null without a toast layer.
    platform::Node* startToast(const std::string& text, bool fit, bool untouchable);
    // Swallows every touch while registered; held with a reference of its own.
    platform::EventListenerTouchOneByOne* addToastListener();
    void removeToastListener(platform::EventListenerTouchOneByOne*& listener);
    // What both reward toasts show before their rewards; answers the reward panel.
    platform::Node* startRewardToast(const std::string& title, std::size_t entries, float titleDrop,
                                     bool clearEffects);
    // Shows the non-empty entries in the slots, in order, and lays them out; answers how many.
    std::size_t fillRewardSlots(const std::vector<int>& kinds, const std::vector<int>& indices,
                                const std::vector<int>& amounts, const SlotHighlight& highlight);
    platform::SkeletonAnimation* rewardEffect(std::size_t slot) const;

    platform::Layer* toastLayer = nullptr;
    bool touchRewardClosable = false;
    platform::EventListenerTouchOneByOne* touchRewardListener = nullptr;
    Callback touchRewardCallback;
    bool dungeonRewardClosable = false;
    platform::EventListenerTouchOneByOne* dungeonRewardListener = nullptr;
    Callback dungeonRewardCallback;
    platform::EventListenerTouchOneByOne* untouchableToastListener = nullptr;
    platform::RefVector<CellItem> rewardCells;
    // Empty when the box effect's skeleton cannot be read; otherwise one per reward cell.
    platform::RefVector<platform::SkeletonAnimation> rewardEffects;
    platform::SkeletonAnimation* levelUpEffect = nullptr;
    std::deque<std::string> toastQueue;
    std::array<ConversionCounts, 2> conversionCounts{};
};
