#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"

// The HUD's tutorial overlay: plays the data-driven tutorials of the "tutorial" table one step at
// a time. While it is visible a tutorial runs and it swallows every touch its own buttons do not
// take; a step that wants a real control pressed lays its transparent next button over that
// control and runs the control's handler itself.
class CellMainObject;
class InfoTutorial;
class InfoUnit;
class OfficeNpc;
class PubNPC;
class TownNPC;
class ZubClippingLayer;

class TutorialLayer : public platform::Layer {
public:
    // Defined where the targets' classes are complete.
    ~TutorialLayer() override;
    // Display kinds of a step row; any other value is an action.
    static constexpr int kKindComic = 1;
    static constexpr int kKindDialog = 2;
    // An action whose pointer is an arrow kept on screen rather than a tapping hand.
    static constexpr int kKindArrow = 3;
    // No touch may advance the layer.
    static constexpr int kKindNone = -1;
    // The action code of a name the vocabulary does not hold.
    static constexpr int kNoAction = 121;
    static constexpr int kProgressKeyCount = 15;
    static constexpr int kOfficeTutorial = 1;
    static constexpr int kSecondQuestMainQuest = 2;
    static constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";
    static constexpr const char* kWhitePixel = "zub/white_pixel.png";
    static constexpr const char* kRewardPopupName = "RewardPopup";

    // A step action that a screen of a higher layer performs: it points at its own control with
    // the layer's pointers, or moves the step on.
    using ActionHandler = std::function<void(TutorialLayer& layer)>;
    // Installed by the layer that owns the screen; an action without one closes the tutorial.
    static void SetActionHandler(int action, ActionHandler handler);
    static void ListHooks(HookSlots& into);
    // One step of the skip-all run on the server (1 mail, 2 .. 4 the first hero, 5 and 6 more
    // heroes, 7 the team), installed by the layer that owns those screens. It calls `skipAll`
    // again from its last reply; without it a step moves on at once.
    using SkipAllStep = std::function<void(TutorialLayer& layer, int step)>;
    static void SetSkipAllStep(SkipAllStep hook);
    // The hero the hero window shows, installed by the window's layer; null without one.
    using ShownHero = std::function<InfoUnit*()>;
    static void SetShownHero(ShownHero hook);
    // The hero's grade stars under the artifact display's icon, made by the layer that owns the
    // star rows; without it the icon shows none.
    using HeroStars = std::function<platform::Node*(int evolution)>;
    static void SetHeroStars(HeroStars hook);
    // Whether a screen of a higher layer still plays an effect a waiting step sits out (the
    // equipment upgrade's effect, the team editor's deck moving), installed by that layer; without
    // one only the HUD's own effects hold the step.
    using EffectPlaying = std::function<bool()>;
    static void SetEffectPlaying(EffectPlaying hook);

    static TutorialLayer* create();
    bool init() override;

    // --- The step cycle (tutorial_layer.cpp, tutorial_draw.cpp, tutorial_update.cpp) ---
    // Ignored while a tutorial runs (the layer is visible).
    virtual void startTutorial(int tutorial);
    void drawTutorial();
    // The next button's click: finishes a typing line, or runs the step's callback and moves on.
    void onClick_Next(ZubNode::ZubButtonItem* sender);
    void update(float dt) override;
    // Ends the running tutorial; `TutorialIndex` stays.
    virtual void closeTutorial();
    // The skip button: outside the office it closes; in the office it ends the prologue.
    void onClick_Skip(ZubNode::ZubButtonItem* sender);

    static int getAction(const std::string& name);
    // "key_1" .. "key_20" give 1 .. 20, "key_100" gives 100, any other text 0.
    static int getKeyNumber(const std::string& key);
    // The first row of the whole table, in table order, whose restart key equals `key`.
    static InfoTutorial* getKeyInfo(const std::string& key);
    static void sendTutorialIndex(int progress);
    // One step of the developer tools' skip-all run: leaves on the server what the first
    // tutorials would, reporting the progress keys on the way. Expects the loading popup shown,
    // and hides it at the end. Nothing in other builds.
    void skipAll();
    // A step that has to run again (the next mail) takes its count back.
    void repeatSkipAllStep() { --skipAllCount; }
    int getSkipAllCount() const { return skipAllCount; }

    // True removes the layer's listener and adds a new swallowing one; false only removes it.
    void setTouchEnabled(bool enabled);
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    // --- The presentation (tutorial_presentation.cpp, tutorial_dialog.cpp, tutorial_comic.cpp) ---
    void showNextButton();
    void hideNextButton();
    void showArrow_Scene(platform::Node* node, std::function<void()> callback);
    void showArrow_OfficeObject(OfficeNpc* npc, std::function<void()> callback);
    void showArrow_MainObject(CellMainObject* object, std::function<void()> callback);
    void showArrow_FieldObject(platform::Node* node, std::function<void()> callback);
    void showArrow_TownObject(TownNPC* npc, std::function<void()> callback);
    void showArrow_PubNPC(PubNPC* npc, std::function<void()> callback);
    void showDialog(std::function<void()> callback);
    // A line by language key, without the backdrop; the step callback and next button stay.
    void showDialogWithoutTouch(const std::string& key);
    void dialogTextCallback();
    void showComic();
    void spineStartListener(platform::TrackEntry* entry);
    void spineCompleteListener(platform::TrackEntry* entry);
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
    void spineCreateText(const std::string& text, float fontSize, float maxWidth, const platform::Vec2& at,
                         const platform::Color3B& color, bool outline, const platform::Color4B& outlineColor,
                         int outlineSize, float rotation);
    // False when the hero window's hero has no artifact to show.
    bool showArtifact();
    // The hero-acquired show; closes the tutorial when the last story quest gave no hero.
    void showTakeHero();

    // --- Spotlights for other screens ---
    // Darkens all but the node; `hold` makes the next button ignore touches and hides the skip
    // button. It does not start the update.
    void showJustBlackWithClipping(platform::Node* node, bool hold);
    void updateSJBCPosition(platform::Node* node);
    void setSkipBtnVisible(bool visible);

    // --- Step control for the actions (tutorial_actions.cpp) ---
    // Adds `steps` to the step and draws it at once.
    void jumpSteps(int steps);
    // Adds to the step without drawing: the touch that follows adds its own 1 and draws.
    void addSteps(int steps) { step += steps; }
    void setStepCallback(std::function<void()> callback) { stepCallback = std::move(callback); }
    // "Press X": the control's own click handler with the control as sender; nothing without one.
    static void press(platform::Node* node);
    // A scene pointer on the control whose touch presses it.
    void pointAndPress(platform::Node* node);
    // A scene pointer on the HUD's bottom-menu button; its touch presses it, then runs `then`.
    void pointAtMenuButton(int menu, std::function<void()> then = {});
    // A town pointer on the town's first NPC of the type; its touch runs `first`, then presses the
    // NPC's speech box, or without the NPC closes the tutorial when `closeWithout`.
    void pointAtTownNpc(int type, bool closeWithout, std::function<void()> first = {});
    // The delayed part of a step, on the layer's own actions; dropped once another step shows.
    void afterDelay(float seconds, std::function<void()> part);

    // Step action 119: opens the legend-hero guide unless the HUD already lists one, and shows
    // the legend button. False outside the main scene.
    bool runLegendGuideStep();

    int getDisplayKind() const { return displayKind; }
    int getActionCode() const { return action; }
    int getStep() const { return step; }
    const InfoTutorial* getCurrentRow() const { return currentRow; }
    bool isSkipBtnVisible() const;
    ZubNode::ZubSpriteButton* getNextButton() const { return nextButton; }
    ZubNode::ZubSpriteButton* getSkipButton() const { return skipButton; }
    ZubClippingLayer* getDimmingLayer() const { return dimming; }
    platform::Node* getPointer() const { return pointer; }
    platform::SkeletonAnimation* getPointerSkeleton() const { return pointerSpine; }
    platform::Scale9Sprite* getDialogBox() const { return dialogBox; }
    ZubNode::ZubLabel* getDialogText() const { return dialogText; }
    platform::Sprite* getDialogArrow() const { return dialogArrow; }
    platform::SkeletonAnimation* getComic() const { return comic; }
    platform::Node* getComicTextLayer() const { return comicTextLayer; }
    platform::Node* getArtifactLayer() const { return artifactLayer; }
    const platform::Size& getScreenSize() const { return screen; }

    const char* getTypeName() const override { return "TutorialLayer"; }

    // The running or last run tutorial; read by other parts after it closes.
    int TutorialIndex = 0;

protected:
    // Made where the targets' classes are complete.
    TutorialLayer();

private:
    void initUI();
    void initDialog();
    // The office prologue's start key, or none when there is nothing to replay.
    std::string officeStartKey() const;
    // Office and elsewhere: where the player is put before the first step draws.
    static void moveTo(int x, int y);
    // The end of the office prologue (its last step or its skip): tutorial 1000 in the field.
    void leaveOffice();
    void showMissingRow(int tutorial, int missingStep);
    void performAction();
    bool pollWaitingAction();
    void trackTarget();
    void clampPointer();
    void clearTargets();
    void showPointer(bool fieldPointer);
    // Shows the next button with the size at the point, and the one hole over it when `dim`.
    void placeNextButton(const platform::Size& size, const platform::Vec2& at, bool dim);
    void raiseJoystick();
    // The office, main-object, town and pub pointers, once their target is set: the player walks
    // the leader to it while the layer holds every other touch.
    void pointAtWalker(std::function<void()> callback);
    // The navigator's name and portrait: the office's own, or the field's.
    void showSpeaker();
    void startShowing();
    static std::map<int, ActionHandler>& actionHandlers();
    static ShownHero& shownHero();
    static HeroStars& heroStars();
    static SkipAllStep& skipAllStep();
    static EffectPlaying& effectPlaying();

    int displayKind = kKindNone;
    int action = kNoAction;
    int step = 0;
    std::function<void()> stepCallback;
    const InfoTutorial* currentRow = nullptr;
    platform::Size screen;

    // At most one is set during a step; they pick how the pointer follows. Held, since a field may
    // rebuild its characters while a step points at one.
    platform::RefPtr<platform::Node> sceneTarget;
    platform::RefPtr<platform::Node> fieldTarget;
    platform::RefPtr<OfficeNpc> officeTarget;
    platform::RefPtr<CellMainObject> mainTarget;
    platform::RefPtr<TownNPC> townTarget;
    platform::RefPtr<PubNPC> pubTarget;

    std::array<std::string, kProgressKeyCount> progressKeys;
    int skipAllCount = 0;

    ZubNode::ZubSpriteButton* nextButton = nullptr;
    ZubNode::ZubSpriteButton* skipButton = nullptr;
    ZubClippingLayer* dimming = nullptr;
    platform::Node* pointer = nullptr;
    platform::SkeletonAnimation* pointerSpine = nullptr;
    platform::Scale9Sprite* dialogBox = nullptr;
    platform::Sprite* dialogBackdrop = nullptr;
    ZubNode::ZubLabel* dialogText = nullptr;
    platform::Sprite* dialogArrow = nullptr;
    platform::Sprite* portrait = nullptr;
    ZubNode::ZubLabel* speakerName = nullptr;
    platform::SkeletonAnimation* comic = nullptr;
    platform::Node* comicTextLayer = nullptr;
    platform::Node* artifactLayer = nullptr;
};
