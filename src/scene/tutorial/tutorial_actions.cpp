// The action steps this layer performs itself: the office, the field and battle, the HUD's own
// buttons and the walking targets of the town and the pub. Screens of higher layers install the
// actions on their own controls with SetActionHandler.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/pub/info_pub_object.h"
#include "data/world/info_npc.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/office/office.h"
#include "scene/office/office_npc.h"
#include "scene/pub/pub_npc.h"
#include "scene/pub/town_pub.h"
#include "scene/town/talk_box.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"
#include "data/guide/info_tutorial.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_utils.h"

namespace {

// Carries out the action code of the current tutorial step. `performAction` switches on it: most
// cases show an arrow at a control and pass a callback for the touch, which often presses that
// same control; others act at once, or return and leave the step to a poll. Codes without a case
// here go to the handlers kept by `actionHandlers()`, and a code with no handler closes the
// tutorial. The helpers look the scene, HUD, town and battle up afresh and yield null or an empty
// list when one is absent, so a step can be drawn without its target.
constexpr int kExitDown = 2;
constexpr int kMailTopButton = 3;
// Equal numbers here do not mean the same button: this 0 goes to `getTopButton`,
// `kAutoFieldButton` to `getBottomButton` and `kBattleMenuButton` to `getBottomMenuButton`.
constexpr int kEventTopButton = 0;
constexpr int kAutoFieldButton = 0;
constexpr int kBattleMenuButton = 0;
constexpr int kMissionMenuButton = 4;
constexpr int kCraftMenuButton = 2;
// The two town NPC constants are cast to `E_NPCTYPE` in `pointAtTownNpc`, so they must stay in
// step with that enum.
constexpr int kArenaNpc = 4;
constexpr int kQuestNpc = 1;
constexpr int kFirstSkillButton = 0;
constexpr int kSecondSkillButton = 1;
constexpr const char* kAutoBattleKey = "localAutoBattle";
constexpr const char* kPubFirstVisitKey = "First_Enter_Pub";

// Passes null through, so the result can go straight to `press`, which ignores it.
platform::Node* talkButton(TalkBox* box) { return box != nullptr ? box->getButton() : nullptr; }

// Null when there is no scene, no office or no NPC of that type; callers must check before using
// the result.
OfficeNpc* officeNpc(int type) {
    GameScene* scene = GameScene::getInstance();
    Office* office = scene != nullptr ? scene->getOffice() : nullptr;
    return office != nullptr ? office->getNpc(type) : nullptr;
}

// The pause and resume steps: the player's team with its supporters, or the enemies.
std::vector<Character*> teamOf(bool enemies) {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = scene != nullptr ? scene->getBattle() : nullptr;
    // Outside a battle the list is empty, so the pause loop does nothing and target selection
    // finds no foe.
    if (battle == nullptr) return {};
    if (enemies) return battle->enemyTeamList();
    // A copy, because the supporters are appended to it: three members and two supporters give a
    // list of five while the battle's own team list keeps its three.
    std::vector<Character*> team = battle->myTeamList();
    const std::vector<Character*>& supporters = battle->mySupportTeamList();
    team.insert(team.end(), supporters.begin(), supporters.end());
    return team;
}

}  // namespace

// Runs the button's click listener directly, as if it had been tapped. The cast yields null for a
// null node and for a node of another type, and both are silently ignored.
void TutorialLayer::press(platform::Node* node) {
    if (auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(node)) button->runClickListener();
}

// A missing node is only logged: the arrow call still goes out with null, and the touch callback
// then presses nothing. This keeps a step from stopping the tutorial because its control is
// absent.
void TutorialLayer::pointAndPress(platform::Node* node) {
    if (node == nullptr) platform::Log::warning("tutorial step " + std::to_string(step) + ": nothing to point at");
    showArrow_Scene(node, [node] { press(node); });
}

// `then` is optional and runs after the button's listener, so it sees whatever the press has
// opened. It runs even when the button was not found.
void TutorialLayer::pointAtMenuButton(int menu, std::function<void()> then) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ZubNode::ZubButtonItem* button = hud != nullptr ? hud->getBottomMenuButton(menu) : nullptr;
    if (button == nullptr) platform::Log::warning("tutorial step " + std::to_string(step) + ": no menu button");
    showArrow_Scene(button, [button, then = std::move(then)] {
        press(button);
        if (then) then();
    });
}

// Looks for number 1 of the given NPC type. On the touch `first` runs before anything else, with
// or without the NPC; then the NPC's speech box button is pressed. If the NPC is missing,
// `closeWithout` decides: the quest step passes true and closes the tutorial, the arena step
// passes false and leaves it open.
void TutorialLayer::pointAtTownNpc(int type, bool closeWithout, std::function<void()> first) {
    GameScene* scene = GameScene::getInstance();
    Town* town = scene != nullptr ? scene->getTown() : nullptr;
    TownNPC* npc = town != nullptr ? town->getTownNpc(static_cast<E_NPCTYPE>(type), 1) : nullptr;
    showArrow_TownObject(npc, [this, npc, closeWithout, first = std::move(first)] {
        if (first) first();
        if (npc != nullptr) {
            press(talkButton(npc->getTalkBox()));
        } else if (closeWithout) {
            closeTutorial();
        }
    });
}

// Runs `part` later, but only if the layer is still visible on the same step of the same tutorial.
void TutorialLayer::afterDelay(float seconds, std::function<void()> part) {
    // Both numbers are taken now and compared when the delay ends. If the delay starts on step 5
    // and a touch moves on to step 6, `part` is dropped; the index catches another tutorial that
    // happens to stand on step 5 too.
    const int drawnIndex = TutorialIndex;
    const int drawnStep = step;
    runAction(platform::Sequence::create(
        platform::DelayTime::create(seconds), platform::CallFunc::create([this, drawnIndex, drawnStep, part] {
            if (isVisible() && TutorialIndex == drawnIndex && step == drawnStep) part();
        })));
}

// The code is the name's position in `kNames`, so the order of that table must match the action
// constants. The match is exact, case included.
int TutorialLayer::getAction(const std::string& name) {
    const std::array<std::string_view, kNoAction>& names = tutorial_actions::kNames;
    for (std::size_t code = 0; code < names.size(); ++code) {
        if (names[code].size() == name.size() && names[code] == name) return static_cast<int>(code);
    }
    // `kNoAction` equals the table's length, one past the last valid code, so it can't be mistaken
    // for a real action.
    return kNoAction;
}

// Every case below returns by itself; only the default breaks out to the handler lookup after the
// switch. A new case that forgets its return would fall into the next action.
void TutorialLayer::performAction() {
    using namespace tutorial_actions;
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Makes one office NPC the scene's leader and lets another speak: `talkTo(2, 3)` gives the
    // lead to type 2, enables the talk box of type 3 and points at it. The empty callback means
    // this step adds nothing of its own to the touch.
    const auto talkTo = [this, scene](int leader, int speaker) {
        if (scene != nullptr) scene->setLeaderCharacter(officeNpc(leader));
        OfficeNpc* npc = officeNpc(speaker);
        if (npc != nullptr) npc->setTalkBoxEnabled(true);
        showArrow_OfficeObject(npc, {});
    };
    switch (action) {
        case kKimTalk:
            talkTo(0, 1);
            return;
        case kCeoTalk:
            talkTo(2, 0);
            return;
        case kPhoneTalk:
            talkTo(2, 3);
            return;
        case kMoveTown:
            leaveOffice();
            return;
        case kTutorialEnd:
            // The one case that both consults a handler and acts itself. The handler is optional
            // and runs before the close, so it still works with the open tutorial. The second test
            // is for an empty function, which would throw if called.
            if (const auto& handler = actionHandlers().find(kTutorialEnd); handler != actionHandlers().end() &&
                                                                             handler->second)
                handler->second(*this);
            closeTutorial();
            return;
        case kGiftPopup:
            pointAndPress(hud != nullptr ? hud->getTopButton(kMailTopButton) : nullptr);
            return;
        case kEventPopupStart:
            pointAndPress(hud != nullptr ? hud->getTopButton(kEventTopButton) : nullptr);
            return;
        case kBattleMenu:
            pointAtMenuButton(kBattleMenuButton);
            return;
        case kMainquestMenu:
            pointAtMenuButton(kMissionMenuButton);
            return;
        case kCraftMenu:
            pointAtMenuButton(kCraftMenuButton);
            return;
        case kAuto:
            pointAndPress(hud != nullptr ? hud->getBottomButton(kAutoFieldButton) : nullptr);
            return;
        case kTargetSelect: {
            platform::Node* skill = hud != nullptr ? hud->getSkillButton(kFirstSkillButton) : nullptr;
            // The arrow stands on the first skill button, but the touch does not press it: it aims
            // the leader at the first enemy in the list.
            showArrow_Scene(skill, [] {
                GameScene* current = GameScene::getInstance();
                Character* leader = current != nullptr ? current->getLeaderCharacter() : nullptr;
                // Leader and enemies are read at the touch, not when the arrow is drawn, because
                // the battle may have changed in between.
                const std::vector<Character*> foes = teamOf(true);
                if (leader != nullptr && !foes.empty()) leader->setTarget(foes.front());
            });
            return;
        }
        case kShowTakeHero:
            showTakeHero();
            return;
        case kTargetChange:
            // Same button as in `kTargetSelect`, but here the touch does fire its listener.
            pointAndPress(hud != nullptr ? hud->getSkillButton(kFirstSkillButton) : nullptr);
            return;
        case kTargetSkill:
            pointAndPress(hud != nullptr ? hud->getSkillButton(kSecondSkillButton) : nullptr);
            return;
        case kAutofightButton: {
            showDialogWithoutTouch("tutorial_text_238");
            platform::Node* button = hud != nullptr ? hud->getBottomButton(kAutoFieldButton) : nullptr;
            showArrow_Scene(button, [button] {
                ZubUtils::UserDefaultBool(kAutoBattleKey, true, true);
                press(button);
            });
            return;
        }
        case kMainQuestAuto:
        case kMainQuestAuto1: {
            // Both codes share the quest box step and differ only in the line of dialogue.
            showDialogWithoutTouch(action == kMainQuestAuto ? "tutorial_text_239" : "tutorial_text_73");
            QuestProgressNew* box = hud != nullptr ? hud->getMainQuestBox() : nullptr;
            // Without the quest box the whole screen advances the step, running nothing.
            showArrow_Scene(box, [box] {
                if (box != nullptr) box->startCallback();
            });
            return;
        }
        case kMainquest1Talk:
        case kMainquest1Complete:
        case kMainquest2Talk:
        case kMainquest2Complete: {
            const std::vector<CellMainObject*> objects =
                scene != nullptr ? scene->getMainObj() : std::vector<CellMainObject*>{};
            // All four quest steps use the first main object of the field. With no scene or an
            // empty list it is null, and the touch presses nothing.
            CellMainObject* object = objects.empty() ? nullptr : objects.front();
            showArrow_MainObject(object, [object] {
                if (object != nullptr) press(talkButton(object->getTalkBox()));
            });
            return;
        }
        case kLeaderMove: {
            platform::Node* exit = scene != nullptr ? scene->getExitMarker(kExitDown) : nullptr;
            // The marker is switched on before the arrow is drawn, so that the arrow has something
            // visible to point at.
            if (exit != nullptr) exit->setVisible(true);
            showArrow_FieldObject(exit, {});
            return;
        }
        case kUnitPause:
        case kUnitResume:
        case kMonPause:
        case kMonResume: {
            // Two flags cover the four codes: `kMonPause` gives enemies and pause, `kUnitResume`
            // gives neither, so the player's side is resumed.
            const bool enemies = action == kMonPause || action == kMonResume;
            const bool pause = action == kUnitPause || action == kMonPause;
            for (Character* actor : teamOf(enemies)) {
                if (pause) {
                    actor->pauseCharacter();
                } else {
                    actor->resumeCharacter();
                }
            }
            // These steps wait for no touch: once the characters are set, the tutorial moves on by
            // itself.
            jumpSteps(1);
            return;
        }
        case kDungeonPopup:
            showArrow_FieldObject(scene != nullptr ? scene->getEntranceTouchA() : nullptr, {});
            return;
        case kArenaNpcTalk:
            pointAtTownNpc(kArenaNpc, false);
            return;
        case kQuestNpcTalk:
            // The advance that follows a touch without the NPC draws the next step, which shows
            // the layer again.
            pointAtTownNpc(kQuestNpc, true);
            return;
        case kPubMasterClick: {
            TownPub* pub = scene != nullptr ? scene->getTownPub() : nullptr;
            PubNPC* master = pub != nullptr ? pub->findNPC(InfoPubObject::PUB_INFO) : nullptr;
            if (master == nullptr) {
                // Without the pub or its master the first visit still counts as made. The touch
                // path below writes the same flag, after the click.
                UserInfo::setSaveBoolValue(kPubFirstVisitKey, true);
                closeTutorial();
                return;
            }
            // The pub may rebuild the master before the touch: the step presses the one it points at.
            showArrow_PubNPC(master, [this] {
                if (pubTarget) pubTarget->onClick_NPC();
                UserInfo::setSaveBoolValue(kPubFirstVisitKey, true);
            });
            return;
        }
        case kRewardPopupWait:
        case kEffectWait:
        case kTargetThreeAtkWait:
        case kTargetSkillWait:
        case kAllEnemyDieWait:
        case kShopBoxTapShowingWait:
        case kCreatingPickupGachaPopupWait:
        case kShowAlertPopupWait:
        case kCloseRewardPopupWait:
        case kShowLegendLeePopup:
            // The update polls these.
            return;
        default:
            break;
    }
    // Reached only by codes without a case above, so a handler installed for one of those cases is
    // not run from here.
    const auto handler = actionHandlers().find(action);
    if (handler != actionHandlers().end() && handler->second) {
        handler->second(*this);
        return;
    }
    // Nothing could ever advance such a step: the layer would swallow every touch for good.
    platform::Log::warning("tutorial " + std::to_string(TutorialIndex) + " step " + std::to_string(step) +
                           ": no action \"" + (currentRow != nullptr ? currentRow->getText() : std::string()) +
                           "\", the tutorial closes");
    closeTutorial();
}
