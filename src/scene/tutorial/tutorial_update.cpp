// The per-frame work while a tutorial shows: walking targets are followed, waiting steps polled
// and an arrow that leaves the screen is held on its edge, turned towards its target.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/hp_bar.h"
#include "scene/field/cell_main_object.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "scene/office/office_npc.h"
#include "scene/popup_base.h"
#include "data/pub/info_pub_object.h"
#include "platform/core/log.h"
#include "scene/pub/pub_npc.h"
#include "scene/pub/town_pub.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_npc.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// In each frame update first lets trackTarget move the pointer to its target, then lets
// pollWaitingAction test the condition of the current step, and last lets clampPointer hold an
// arrow inside the space between the bars. The poll answers true once it has moved the tutorial on
// and false while the step still waits. The helpers and hooks answer for popups, effects and
// enemies, and something that is absent mostly counts as not showing. The first two stages use the
// scene and HUD without checking them and rely on update having done so.
constexpr int kBattleFieldType = 1;
constexpr int kFieldTutorial = 3;
// Share of a target's height added to its position: a node 150 tall gets the pointer 120 above it.
constexpr float kTargetRaise = 0.8f;
constexpr int kTargetHitsWaited = 3;
constexpr const char* kDungeonJoinPopup = "DungeonJoinPopup";
constexpr const char* kPickupGachaPopup = "PickupGachaPopup";
constexpr const char* kBoxOpenPopup = "BoxOpenPopup";

// The hook may be unset, in which case loading counts as not shown and the waits go on.
bool loadingShown() {
    const GameScene::SystemPopups& system = GameScene::systemPopups();
    return system.isLoadingPopup && system.isLoadingPopup();
}

bool alertShown() {
    const GameScene::SystemPopups& system = GameScene::systemPopups();
    return system.isAlertPopup && system.isAlertPopup();
}

bool popupShown(const GameSceneUI& hud, const char* name) {
    const PopupBase* popup = hud.getPopup(name);
    return popup != nullptr && popup->isVisible();
}

// Returned by value, so a caller can loop over it while the battle changes its own team. Without a
// battle the list is empty.
std::vector<Character*> enemies(const GameScene& scene) {
    Battle* battle = scene.getBattle();
    return battle != nullptr ? battle->enemyTeamList() : std::vector<Character*>{};
}

// Uses the node's position, not the centre of its box; a node without a parent gives its position
// unconverted.
platform::Vec2 worldOf(const platform::Node* node) {
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

}  // namespace

// Held in a function-local static, so it is constructed on first use and shared by all layers.
// Until SetEffectPlaying is called it is empty and has to be tested before a call.
TutorialLayer::EffectPlaying& TutorialLayer::effectPlaying() {
    static EffectPlaying hook;
    return hook;
}

void TutorialLayer::SetEffectPlaying(EffectPlaying hook) { effectPlaying() = std::move(hook); }

void TutorialLayer::update(float) {
    // Both can be absent while scenes change, and the stages below dereference them.
    if (GameScene::getInstance() == nullptr || GameSceneUI::getInstance() == nullptr) return;
    trackTarget();
    // A wait that drew its next step has that step's arrow held on the screen in the same frame.
    pollWaitingAction();
    clampPointer();
}

// While the talk button can be tapped, showNextButton places the pointer and the tap area.
// Otherwise the pointer hovers over the character and the button is hidden, so the step cannot be
// tapped through before the character can be spoken to.
void TutorialLayer::trackTarget() {
    platform::Node* walker = nullptr;
    TalkBox* box = nullptr;
    // The pub rebuilds its characters as its reads come in: the master is found again.
    if (pubTarget && pubTarget->getParent() == nullptr) {
        TownPub* pub = GameScene::getInstance()->getTownPub();
        pubTarget = pub != nullptr ? pub->findNPC(InfoPubObject::PUB_INFO) : nullptr;
    }
    if (officeTarget != nullptr) {
        walker = officeTarget.get();
        box = officeTarget->getTalkBox();
    } else if (mainTarget != nullptr) {
        walker = mainTarget.get();
        box = mainTarget->getTalkBox();
    } else if (townTarget != nullptr) {
        walker = townTarget.get();
        box = townTarget->getTalkBox();
    } else if (pubTarget != nullptr) {
        walker = pubTarget.get();
        box = pubTarget->getTalkBox();
    }
    const auto above = [this](const platform::Node* node) {
        const platform::Vec2 at = worldOf(node) + platform::Vec2(0.0f, node->getContentSize().height * kTargetRaise);
        pointer->setPosition(convertToNodeSpace(at));
    };
    if (walker != nullptr) {
        const platform::Node* tap = box != nullptr ? box->getButton() : nullptr;
        // The box and its button each have their own visible flag, and both must be set.
        const bool tappable = tap != nullptr && box->isVisible() && tap->isVisible();
        if (tappable) {
            showNextButton();
        } else {
            above(walker);
            // Hiding also makes placeNextButton apply the size afresh when the talk button comes
            // back.
            hideNextButton();
        }
        return;
    }
    // A field target moves only the pointer; no tap area is shown for it here.
    if (fieldTarget != nullptr) above(fieldTarget.get());
}

// Called in each frame, so each case must leave everything unchanged until its condition holds. A
// true result means that the step has already moved on.
bool TutorialLayer::pollWaitingAction() {
    using namespace tutorial_actions;
    GameScene& scene = *GameScene::getInstance();
    GameSceneUI& hud = *GameSceneUI::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    switch (action) {
        case kRewardPopupWait: {
            if (loadingShown()) return false;
            const PopupBase* reward = hud.getPopup(TutorialLayer::kRewardPopupName);
            // The popup must also have no actions running, so the next step does not point at
            // something still moving.
            if (reward != nullptr && reward->isVisible() && reward->getNumberOfRunningActions() == 0) {
                jumpSteps(1);
                return true;
            }
            // The other way out: from this quest on, an alert may appear in place of the reward
            // popup, and the jump is then two steps instead of one.
            if (user.mainQuestIdx >= TutorialLayer::kSecondQuestMainQuest && alertShown()) {
                jumpSteps(2);
                return true;
            }
            return false;
        }
        case kEffectWait: {
            if (loadingShown()) return false;
            const platform::Node* summon = hud.getSummonUnitEffect();
            const platform::Node* upgrade = hud.getUpgradeEffect();
            // Either effect on screen keeps the step waiting; one that was never created does not.
            if ((summon != nullptr && summon->isVisible()) || (upgrade != nullptr && upgrade->isVisible())) return false;
            // The first call tests whether a hook is set; the second pair of brackets runs it.
            if (effectPlaying() && effectPlaying()()) return false;
            jumpSteps(1);
            return true;
        }
        case kLeaderMove:
            if (scene.getCurrentFieldType() != kBattleFieldType) return false;
            // Switches to another tutorial at its first step, so the index and step are set
            // directly and drawn instead of jumping within the current one.
            TutorialIndex = kFieldTutorial;
            step = 1;
            drawTutorial();
            return true;
        case kTargetThreeAtkWait: {
            const Character* leader = scene.getLeaderCharacter();
            if (leader == nullptr) {
                // Nobody could land the hits the step waits for.
                platform::Log::warning("tutorial " + std::to_string(TutorialIndex) + " step " +
                                       std::to_string(step) + ": no leader, the tutorial closes");
                closeTutorial();
                return true;
            }
            // Both conditions must hold: three hits while the leader is still in another state
            // keep waiting, and so do two hits while idle.
            if (leader->getTargetHits() < kTargetHitsWaited || leader->getState() != CharacterNode::STATE_IDLE)
                return false;
            jumpSteps(1);
            return true;
        }
        case kTargetSkillWait: {
            Character* leader = scene.getLeaderCharacter();
            // Only a skill still in progress holds the step; a missing leader counts as finished.
            if (leader != nullptr && leader->getState() == CharacterNode::STATE_SKILL1) return false;
            jumpSteps(1);
            // The step has already moved on when the enemies die, so their deaths do not affect
            // the choice of step.
            for (Character* enemy : enemies(scene)) {
                enemy->die(leader);
                if (enemy->hpBar != nullptr) enemy->hpBar->setVisible(false);
            }
            return true;
        }
        case kDungeonPopup:
            if (!popupShown(hud, kDungeonJoinPopup)) return false;
            jumpSteps(1);
            return true;
        case kAllEnemyDieWait: {
            const std::vector<Character*> list = enemies(scene);
            // True for an empty list as well, so without a battle or enemies the step passes at
            // once.
            const bool allDead = std::all_of(list.begin(), list.end(), [](const Character* enemy) {
                return enemy->getState() == CharacterNode::STATE_DIE;
            });
            if (!allDead) return false;
            jumpSteps(1);
            return true;
        }
        case kShopBoxTapShowingWait: {
            const MenuLayer* shop = hud.getLayerPopup(E_MENU::SHOP);
            if (shop == nullptr || !shop->isShowing()) return false;
            jumpSteps(1);
            return true;
        }
        case kCreatingPickupGachaPopupWait:
            // The popup only has to exist; unlike for the dungeon popup, its visibility is not
            // tested.
            if (hud.getPopup(kPickupGachaPopup) == nullptr) return false;
            jumpSteps(1);
            return true;
        case kShowAlertPopupWait:
            if (!alertShown()) return false;
            jumpSteps(1);
            return true;
        case kCloseRewardPopupWait:
            // A popup that does not exist counts as closed.
            if (loadingShown() || popupShown(hud, kBoxOpenPopup)) return false;
            jumpSteps(1);
            return true;
        case kShowLegendLeePopup:
            // Not a wait: the guide step runs and the tutorial moves on in the same frame.
            runLegendGuideStep();
            jumpSteps(1);
            return true;
        default:
            return false;
    }
}

// Applies to arrows only; a hand stays on its target even when that lies off the screen.
void TutorialLayer::clampPointer() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || GameScene::getInstance() == nullptr || !pointer->isVisible() || displayKind != kKindArrow)
        return;
    platform::Vec2 at = pointer->getPosition();
    const platform::Vec2 before = at;
    at.x = std::clamp(at.x, 0.0f, screen.width);
    // The bar heights are cut to whole numbers. With a screen 1280 high and a top bar of 100.7,
    // the upper limit is 1180, so an arrow at 1250 is held at 1180.
    const float bottom = std::trunc(hud->bottomBarHeight());
    const float top = screen.height - std::trunc(hud->topBarHeight());
    if (at.y < bottom) {
        at.y = bottom;
    } else if (at.y > top) {
        at.y = top;
    }
    // Nothing was clamped, so the arrow is on its target and stands upright.
    if (at == before) {
        pointer->setRotation(0.0f);
        return;
    }
    pointer->setPosition(at);
    const Character* leader = GameScene::getInstance()->getLeaderCharacter();
    // The angle is taken in world space, from the leader to the held point. Without a leader both
    // points coincide and the direction carries no meaning.
    const platform::Vec2 from = leader != nullptr ? worldOf(leader) : at;
    // Half a turn is added to the computed angle: 30 degrees becomes 210.
    pointer->setRotation(ZubUtils::getRotate(from, convertToWorldSpace(at), false) + 180.0f);
}
