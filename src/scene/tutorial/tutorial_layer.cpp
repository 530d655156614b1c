/*
 * Drives the tutorial overlay from start to close. startTutorial picks a tutorial and its first
 * step, drawTutorial shows the row for that pair, and a press of the next button runs the stored
 * callback, reports progress, adds one to the step and draws again. TutorialIndex and step are the
 * shared cursor, while displayKind decides whether a press counts. The layer's visibility doubles
 * as the running flag: a start is ignored while it is visible, and closeTutorial hides it. Leaving
 * the office leads directly into tutorial 1000 without closing in between.
 */
#include "scene/tutorial/tutorial_layer.h"

#include <map>
#include <string>
#include <utility>

#include "battle/field_noti.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "net/zub_analytics_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "toolkit/zub_label.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/field/cell_main_object.h"
#include "scene/initialised_node.h"
#include "scene/office/office_npc.h"
#include "scene/pub/pub_npc.h"
#include "scene/town/town_npc.h"
#include "state/user_info.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

TutorialLayer::TutorialLayer() = default;
TutorialLayer::~TutorialLayer() = default;

namespace {

constexpr int kTutorialOfTown = 2;
constexpr int kTutorialAfterOffice = 1000;
constexpr int kTutorialOfSecondQuest = 1001;
constexpr int kStartTown = 101;
constexpr const char* kOfficeStartKey = "key_1";
constexpr const char* kNoStartKey = "null_key";
// The progress number that says there is nothing left to replay.
constexpr int kTutorialOverProgress = 100;
// The office is addressed as a map position like any field, so moveTo can put the player there.
constexpr int kOfficeX = 999;
constexpr int kOfficeY = 999;
// The field where the player stands after the office, next to the first field at (30, 20).
constexpr int kOfficeExitX = 30;
constexpr int kOfficeExitY = 21;
constexpr int kFirstFieldX = 30;
constexpr int kFirstFieldY = 20;
constexpr int kFieldCleared = 2;
constexpr int kFirstMainQuest = 1;
constexpr int kOfficeSkipKind = 1;
constexpr const char* kOfficeEndKey = "OFFICE_END";
constexpr const char* kLegendGuide = "LegendLeeBormicGuidePopup";
// "key_1" .. "key_14" and the end marker: the skip-all run reports them in this order.
constexpr int kLastOrderedKey = 14;
// getKeyNumber accepts keys up to this one, beyond the 14 that init lists for the skip-all run.
constexpr int kHighestKey = 20;

// Tutorials that run over whatever popups are open.
bool keepsPopups(int tutorial) { return tutorial == 20 || tutorial == 22 || tutorial == 23 || tutorial == 1003; }

void logEvent(const std::string& name) { ZubAnalyticsManager::LogEvent(name.c_str(), "", 0, false); }

}  // namespace

// The map is created on first use, so a handler can be installed before any layer exists, and all
// layers share it.
std::map<int, TutorialLayer::ActionHandler>& TutorialLayer::actionHandlers() {
    static std::map<int, ActionHandler> handlers;
    return handlers;
}

// Installing a second handler for the same code replaces the first.
void TutorialLayer::SetActionHandler(int code, ActionHandler handler) { actionHandlers()[code] = std::move(handler); }

TutorialLayer* TutorialLayer::create() { return initialisedNode(new TutorialLayer); }

// The screen size must be known before initUI and initDialog lay out their parts. The layer ends
// hidden, since a visible one would make startTutorial refuse to run.
bool TutorialLayer::init() {
    if (!Layer::init()) return false;
    setName("TutorialLayer");
    screen = platform::Director::getInstance()->getVisibleSize();
    setContentSize(screen);
    initUI();
    initDialog();
    registerTouchListener(true);
    // Slots 0 to 13 take "key_1" to "key_14", and the last slot, 14, takes the end marker.
    for (int key = 1; key <= kLastOrderedKey; ++key) progressKeys[key - 1] = "key_" + std::to_string(key);
    progressKeys[kProgressKeyCount - 1] = "key_100";
    setVisible(false);
    return true;
}

// Only the exact spelling matches: "key_7" gives 7, while "key_07" and "key_21" give 0, which
// callers read as no progress to report.
int TutorialLayer::getKeyNumber(const std::string& key) {
    for (int number = 1; number <= kHighestKey; ++number) {
        if (key == "key_" + std::to_string(number)) return number;
    }
    return key == "key_100" ? kTutorialOverProgress : 0;
}

// Gives null when no row has the key; startTutorial relies on that to learn that there is no
// office to play.
InfoTutorial* TutorialLayer::getKeyInfo(const std::string& key) {
    return GameManager::getInstance().guide().GetTutorial().find(
        [&key](const InfoTutorial& row) { return row.getRestartKey() == key; });
}

void TutorialLayer::sendTutorialIndex(int progress) { PacketManager::Timers::sendTutorialIndex(progress); }

// Decides whether the office is played, and is more than a query: on the way it can close popups,
// switch off auto battle and log the start.
std::string TutorialLayer::officeStartKey() const {
    UserInfo& user = UserInfo::getInstance();
    // Until loading is complete the player's quest and position are not consulted, and the office
    // is played.
    if (!DataLoadingManager::getInstance()->getIsComplete()) {
        logEvent("m_office_000");
        return kOfficeStartKey;
    }
    // Only a player still on the first quest, at the office's exit, plays the office again.
    if (user.mainQuestIdx != kFirstMainQuest || user.mainQuestCount != 0) return kNoStartKey;
    // Comes before the position check, so the popups are closed even when the answer turns out to
    // be no.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
    if (user.fieldX != kOfficeExitX || user.fieldY != kOfficeExitY) return kNoStartKey;
    const InfoWorldMap* first = GameManager::getInstance().world().GetWorldMapInfo(kFirstFieldX, kFirstFieldY);
    // A first field with no entry counts as not cleared, so the office is still played.
    if (first != nullptr && first->getState() == kFieldCleared) return kNoStartKey;
    user.setLocalAutoBattle(false);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawAutoButton();
    logEvent("m_office_000");
    return kOfficeStartKey;
}

// The map is redrawn last, once position, dungeon index and pub floor are all written. Without a
// scene only the stored values change.
void TutorialLayer::moveTo(int x, int y) {
    GameScene::writePosition(x, y);
    GameScene::writeDungeonIndex(0);
    UserInfo::getInstance().setPubDungeonFloorNum(0);
    if (GameScene* scene = GameScene::getInstance()) scene->drawMap();
}

void TutorialLayer::startTutorial(int tutorial) {
    if (isVisible()) return;
    UserInfo& user = UserInfo::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (tutorial == TutorialLayer::kOfficeTutorial) {
        // With no row to start from, the progress 100 is reported and the layer stays hidden.
        const InfoTutorial* row = getKeyInfo(officeStartKey());
        if (row == nullptr) {
            sendTutorialIndex(kTutorialOverProgress);
            return;
        }
        // Both numbers come from the row, so the start point is set by the table and need not be
        // step 1.
        TutorialIndex = row->getIdx();
        step = row->getStep();
    } else if (tutorial == kTutorialOfSecondQuest) {
        // This tutorial belongs to one moment: the second main quest with a count of 0, on the
        // field (30, 20). Otherwise it returns before touching popups or the cursor.
        if (user.mainQuestIdx != TutorialLayer::kSecondQuestMainQuest || user.mainQuestCount != 0 || user.fieldX != kFirstFieldX ||
            user.fieldY != kFirstFieldY)
            return;
        if (hud != nullptr) hud->allPopupClose(false);
        TutorialIndex = tutorial;
        step = 1;
    } else {
        // A tutorial the table lacks still closes the popups, then its first draw alerts the
        // missing step and closes.
        if (!keepsPopups(tutorial) && hud != nullptr) hud->allPopupClose(false);
        TutorialIndex = tutorial;
        step = 1;
    }
    if (TutorialIndex == kTutorialOfTown) {
        if (const InfoTown* town = GameManager::getInstance().world().GetTownInfo(kStartTown))
            moveTo(town->getWorldX(), town->getWorldY());
    } else if (TutorialIndex == TutorialLayer::kOfficeTutorial) {
        moveTo(kOfficeX, kOfficeY);
    }
    if (hud != nullptr) {
        hud->setVisibleHandAni(false);
        // The automatic quest is paused for the length of the tutorial. The flag remembers that it
        // was on, and closeTutorial uses it to start the quest again.
        if (user.getMainQuestAutoEnabled()) {
            user.setPrevMainQuestAutoState(true);
            hud->endedMainQuestAuto();
        }
    }
    setTouchEnabled(true);
    if (TutorialIndex != TutorialLayer::kOfficeTutorial) {
        drawTutorial();
        return;
    }
    if (hud != nullptr && hud->getJoystick() != nullptr) hud->getJoystick()->setVisible(false);
    FieldNoti* banner = hud != nullptr ? hud->getFieldNoti() : nullptr;
    if (banner != nullptr) {
        // A prologue closed or skipped while the banner played has nothing left to draw.
        banner->showTutoOffice([this] {
            if (isVisible() && TutorialIndex == kOfficeTutorial) drawTutorial();
        });
    } else {
        // Without a banner the first step is drawn at once, and drawTutorial shows the layer
        // itself.
        drawTutorial();
        return;
    }
    // The banner draws the first step later, so the layer is shown now. That holds touches back
    // meanwhile and lets the visibility test in the banner's callback succeed. displayKind is
    // still kKindNone, so a press cannot advance anything yet.
    startShowing();
}

// Visibility and the frame update are switched on together here and off together in closeTutorial.
// Runs again after ordinary steps.
void TutorialLayer::startShowing() {
    setVisible(true);
    scheduleUpdate();
}

// Undoes what starting and drawing set up: the joystick returns, targets are released and the
// update stops. step and currentRow keep their last values, so displayKind is what marks the layer
// as closed.
void TutorialLayer::closeTutorial() {
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) scene->drawPortal();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getJoystick() != nullptr) {
        hud->getJoystick()->setVisible(true);
        hud->getJoystick()->setLocalZOrder(0);
    }
    hideNextButton();
    clearTargets();
    stepCallback = nullptr;
    // Makes onClick_Next ignore late presses and tells a drawTutorial still on the call stack not
    // to show the layer again.
    displayKind = kKindNone;
    setVisible(false);
    unscheduleUpdate();
    // A listener left off by an unfinished pair of gacha steps would let the next tutorial leak
    // touches to the game.
    setTouchEnabled(true);
    UserInfo& user = UserInfo::getInstance();
    if (user.getPrevMainQuestAutoState()) {
        // Cleared so that a later close does not restart a quest the player has since stopped.
        user.setPrevMainQuestAutoState(false);
        if (hud != nullptr) hud->startMainQuestAuto();
    }
    if (hud != nullptr) hud->setVisibleHandAni(true);
}

void TutorialLayer::onClick_Next(ZubNode::ZubButtonItem*) {
    if (displayKind == kKindNone) return;
    if (TutorialIndex == TutorialLayer::kOfficeTutorial) {
        // Step 7 is logged as "m_office_007", or as "m_tuto_02_007" in tutorial 2. Logging
        // precedes the checks below, so a press that only completes a line is logged too.
        logEvent(ZubUtils::format("m_office_%03d", step));
    } else {
        logEvent(ZubUtils::format("m_tuto_%02d_%03d", TutorialIndex, step));
    }
    if (displayKind == kKindComic && comic != nullptr) {
        // A cut the skeleton lacks plays nothing and does not hold the step.
        const platform::TrackEntry* playing = comic->getCurrent(1);
        // A one-shot animation on track 1 must play out before a press counts; a looping one lets
        // the press through.
        if (playing != nullptr && !playing->getLoop()) return;
    }
    // The first press on a line still being typed only completes it; the step stays.
    if (displayKind == kKindDialog && dialogBox->isVisible() && !dialogArrow->isVisible()) {
        dialogText->stopString();
        return;
    }
    if (stepCallback) {
        // Taken out of the member before the call, because the callback may draw another step that
        // stores its own. A moved-from function has no guaranteed state, hence the explicit null.
        const std::function<void()> callback = std::move(stepCallback);
        stepCallback = nullptr;
        callback();
    }
    // The row shown now: a callback that drew another step reports that step's key.
    if (currentRow != nullptr) {
        const int progress = getKeyNumber(currentRow->getRestartKey());
        // A row without a known key gives 0 and sends nothing.
        if (progress >= 1) sendTutorialIndex(progress);
    }
    // Added on top of any change the callback made: with addSteps(2) at step 4, the next draw is
    // step 7.
    ++step;
    drawTutorial();
}

void TutorialLayer::leaveOffice() {
    // Must be tested before TutorialIndex is overwritten below, or the office would never be
    // stored as finished.
    if (TutorialIndex == TutorialLayer::kOfficeTutorial) ZubUtils::UserDefaultBool(kOfficeEndKey, true, true);
    if (GameScene* scene = GameScene::getInstance()) scene->firstPacketStart();
    TutorialIndex = kTutorialAfterOffice;
    step = 1;
    // The player is moved while the layer stays up, so tutorial 1000 draws its first step over the
    // new field.
    moveTo(kOfficeExitX, kOfficeExitY);
    drawTutorial();
}

// Elsewhere a skip ends everything; in the office it logs the skip and goes on with tutorial 1000.
void TutorialLayer::onClick_Skip(ZubNode::ZubButtonItem*) {
    if (TutorialIndex != TutorialLayer::kOfficeTutorial) {
        closeTutorial();
        return;
    }
    logEvent("m_skip_office");
    PacketManager::Timers::sendUserSkipLog(kOfficeSkipKind);
    leaveOffice();
}

void TutorialLayer::setTouchEnabled(bool enabled) {
    // The old listener goes first in either case, so repeated calls with true never leave two
    // registered.
    unregisterTouchListener();
    if (enabled) registerTouchListener(true);
}

bool TutorialLayer::onTouchBegan(platform::Touch*, platform::Event*) {
    // A parent may be hidden while this layer's own flag still says visible, so the whole chain is
    // checked. Returning false lets the touch pass on to the game.
    for (const platform::Node* node = this; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// A negative count goes back and 0 draws the same step again.
void TutorialLayer::jumpSteps(int steps) {
    step += steps;
    drawTutorial();
}

bool TutorialLayer::runLegendGuideStep() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return false;
    // Opened only when absent, so repeating the step does not stack a second guide.
    if (hud->getPopup(kLegendGuide) == nullptr) hud->pushScreen(kLegendGuide);
    hud->setVisibleLegendLee(true, true);
    return true;
}

void TutorialLayer::ListHooks(HookSlots& into) {
    addHookSlot(into, "TutorialLayer", "shownHero", shownHero());
    addHookSlot(into, "TutorialLayer", "heroStars", heroStars());
    addHookSlot(into, "TutorialLayer", "skipAllStep", skipAllStep());
    addHookSlot(into, "TutorialLayer", "effectPlaying", effectPlaying());
    // One slot for each installed action, in rising order of code, named like "action 119".
    for (auto& [code, handler] : actionHandlers())
        addHookSlot(into, "TutorialLayer", ("action " + std::to_string(code)).c_str(), handler);
}
