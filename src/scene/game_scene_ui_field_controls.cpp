// The controls the player drives a battle with: the field buttons, the guide arrow, the battle
// score and the skill bar's visibility.
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "battle/battle.h"
#include "battle/battle_event_screens.h"
#include "battle/character.h"
#include "battle/damage_meter.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_event.h"
#include "net/sound_manager.h"
#include "package_generated.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_button_item.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Handles taps on the field buttons and keeps the related HUD pieces in step with the stored
// settings. onClick_BattleSupportButton passes a tap on by the button's tag; the auto and speed
// handlers then change a value in UserInfo first and redraw their icon from it, so the stored
// value is what counts and the icon only follows. Leaving a dungeon goes through a confirmation to
// exitCurrentContent, which picks the exit that fits the running content. The guide arrow, battle
// score and skill bar methods only change what is shown, and the daily buff opens its popup from a
// server reply.
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
// Degrees turned by a rotation that lasts one second and repeats, so the icon makes a full turn
// every two seconds.
constexpr float kAutoSpinPerSecond = 180.0f;
constexpr int kReduceBatteryZ = 3002;
constexpr int kFastestSpeed = 4;
constexpr int kGuideArrowZ = 11;

void sound() { SoundManager::SoundEffectStart(kButtonSound); }

// Gives null for a missing button, for a button without a child named "icon" and for a child that
// is not a sprite, so callers need just one test.
platform::Sprite* iconOf(ZubNode::ZubButtonItem* button) {
    return button != nullptr ? dynamic_cast<platform::Sprite*>(button->getChildByName("icon")) : nullptr;
}

}  // namespace

void GameSceneUI::onClick_BattleSupportButton(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    switch (sender->getTag()) {
        case BTN_AUTO: onClick_Auto(sender); break;
        case BTN_DAMAGE:
            if (damageMeter != nullptr) damageMeter->toggleShow();
            break;
        // The HUD itself is passed as the parent, so the battery saver's layer is added to it and
        // not to the button.
        case BTN_POWER: onClick_ReduceBattery(this); break;
        case BTN_MAP: onClick_Return(sender); break;
        case BTN_LEAVE: onClick_Exit(sender); break;
        case BTN_SPEED: onClick_Speed(sender); break;
        default: break;
    }
}

void GameSceneUI::onClick_ReduceBattery(platform::Node* parent) {
    if (parent == nullptr) return;
    if (platform::Node* saver = makeScreen("ReduceBatteryLayer")) parent->addChild(saver, kReduceBatteryZ);
}

// Counts the request and then takes the same path as a real tap. Null is fine here, because
// onClick_Auto does not use its argument.
void GameSceneUI::clickAutoBattleButton() {
    ++autoBattleButtonClicks;
    onClick_Auto(nullptr);
}

// Toggles auto battle. While the feature is still closed a toast names the level it needs, and in
// the dungeon tested below the tap makes its sound but changes nothing.
void GameSceneUI::onClick_Auto(platform::Ref*) {
    sound();
    if (!GameManager::IsEnableAuto()) {
        const int level = GameManager::GetSettingInt(E_SETTING::AUTO_CONDITION_LEVEL);
        MessageScreens::call(PacketManager::screens().toast, ZubUtils::format(Language::Lang("common_1229").c_str(), level));
        return;
    }
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonZuvuvor()) return;
    UserInfo& user = UserInfo::getInstance();
    user.setLocalAutoBattle(!user.getLocalAutoBattle());
    // Reads the flag after the flip, so this is the switching-off case: the team's current targets
    // are dropped, so they do not carry over from auto battle.
    if (!user.getLocalAutoBattle()) {
        if (const Battle* battle = Battle::getInstance()) {
            for (Character* member : battle->getMyTeam()) {
                if (member != nullptr) member->setTarget(nullptr);
            }
        }
    }
    // Has to follow the flip, as drawAutoButton takes the state from the stored flag.
    drawAutoButton();
    closeTopOptionPanel();
}

// Makes the icon match the stored flag and can be called at any time. While auto battle is not
// allowed it also forces the flag off, so a saved "on" does not survive.
void GameSceneUI::drawAutoButton() {
    UserInfo& user = UserInfo::getInstance();
    if (!GameManager::IsEnableAuto()) {
        user.setLocalAutoBattle(false);
        return;
    }
    platform::Sprite* icon = iconOf(getBottomButton(BTN_AUTO));
    if (icon == nullptr) return;
    // One spin at a time: a redraw while on never speeds the icon up.
    if (autoSpin != nullptr) {
        // The action is stopped before it is released: the release gives back the hold taken when
        // the spin began, and clearing the pointer keeps it from being released twice.
        icon->stopAction(autoSpin);
        autoSpin->release();
        autoSpin = nullptr;
    }
    if (user.getLocalAutoBattle()) {
        autoSpin = icon->runAction(platform::RepeatForever::create(platform::RotateBy::create(1.0f, kAutoSpinPerSecond)));
        // Kept so that the spin can be stopped later; an action, not a request hold.
        if (autoSpin != nullptr) autoSpin->retain();
    } else {
        // A stopped spin leaves the icon at whatever angle it had reached, so the rotation is set
        // back as well.
        icon->stopAllActions();
        icon->setRotation(0.0f);
    }
}

// With a sender the speed moves one step, 1 to 4 and then back to 1; with null it stays as it is
// and only the icon and the battle are refreshed. Outside dungeons and the damage test field
// nothing happens.
void GameSceneUI::onClick_Speed(platform::Ref* sender) {
    GameScene* scene = GameScene::getInstance();
    const bool testField = scene != nullptr && scene->getDamageTestField();
    if (!isKindOfDungeon(true) && !testField) return;
    UserInfo& user = UserInfo::getInstance();
    int speed = user.getBattleSpeed();
    if (sender != nullptr) {
        speed = speed >= kFastestSpeed ? 1 : speed + 1;
        // Covers a stored value below 0: -3 would step to -2 and is raised to 1.
        if (speed < 1) speed = 1;
        if (speed == kFastestSpeed) showGuideArrow(false, 0.0f, platform::Vec2::ZERO);
        // The test field keeps a speed of its own, while elsewhere it is saved per field type, so
        // that trying speeds there does not change the dungeons.
        if (testField) {
            UserInfo::setTestFieldSpeed(speed);
        } else {
            UserInfo::setBattleSpeed(scene != nullptr ? scene->getCurrentFieldType() : 0, speed);
        }
    }
    // The icon's number is one less than the speed: speed 1 shows x05, 2 shows x1 and 4 shows x3.
    if (platform::Sprite* icon = iconOf(getBottomButton(BTN_SPEED)))
        icon->setSpriteFrame(speed == 1 ? std::string("battle_icon_x05.png") : ZubUtils::format("battle_icon_x%d.png", speed - 1));
    // Comes after the speed was saved, since the call passes no value along.
    if (Battle* battle = Battle::getInstance()) battle->setBattleSpeed();
}

void GameSceneUI::onClick_Return(platform::Ref*) {
    sound();
    // The mirror image of onClick_Exit: the map opens only outside a dungeon, and leaving works
    // only inside one.
    if (isKindOfDungeon(true)) return;
    openMap(MapKind::World, 0);
    closeTopOptionPanel();
}

void GameSceneUI::onClick_Exit(platform::Ref*) {
    sound();
    if (!isKindOfDungeon(true)) return;
    const GameScene* scene = GameScene::getInstance();
    const bool pub = scene != nullptr && scene->isDungeonPub();
    // Nothing is left until the player confirms. The callback looks the HUD up again, as it runs
    // later than this tap.
    MessageScreens::call(PacketManager::screens().confirmRed, Language::Lang("common_1017"),
                         Language::Lang(pub ? "str_pirupub_93" : "common_534"), std::string(), std::string(),
                         std::function<void()>([] {
                             if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->exitCurrentContent();
                         }));
}

void GameSceneUI::exitCurrentContent() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // The pub dungeon is handled ahead of the table because its popups must be closed before it is
    // left.
    if (scene->isDungeonPub()) {
        allPopupClose(false);
        scene->dungeonPubOut();
        return;
    }
    using Test = bool (GameScene::*)() const;
    using Exit = void (GameScene::*)();
    // Pairs each content's test with its exit. The rows are tried from the top and the first match
    // ends the search, so if two tests could both hold, the upper row wins. New content needs a
    // row here, or confirming the exit does nothing.
    static const std::pair<Test, Exit> kExits[] = {
        {&GameScene::isDungeonTower, &GameScene::dungeonTowerOut},
        {&GameScene::isDungeon, &GameScene::dungeonOut},
        {&GameScene::isDungeonCarrot, &GameScene::dungeonPetCarrotOut},
        {&GameScene::isDungeonEgg, &GameScene::dungeonPetEggOut},
        {&GameScene::isDungeonDefense, &GameScene::dungeonDefenseOut},
        {&GameScene::isDungeonGuildRaid, &GameScene::dungeonGuildRaidOut},
        {&GameScene::isDungeonContaminatedLab, &GameScene::dungeonContaminatedLabOut},
        {&GameScene::isDungeonMonPark, &GameScene::dungeonMonParkOut},
        {&GameScene::isDungeonGMRaid, &GameScene::dungeonGMRaidOut},
        {&GameScene::isDungeonMinimap, &GameScene::dungeonMinimapOut},
        {&GameScene::isDungeonRuinsExpedition, &GameScene::dungeonRuinsExpeditionOut},
        {&GameScene::isDungeonBuffSelect, &GameScene::dungeonBuffSelectOut},
        {&GameScene::isDungeonHalloween, &GameScene::dungeonHalloweenOut},
        {&GameScene::isDungeonAncientBoss, &GameScene::dungeonAncientBossOut},
        {&GameScene::isDungeonMirrorMap, &GameScene::dungeonMirrorMapOut},
        {&GameScene::isDungeonZuvuvor, &GameScene::dungeonZuvuvorOut},
        {&GameScene::isDungeonIndiana, &GameScene::dungeonIndianaTileOut},
        {&GameScene::isDungeonTribeTower, &GameScene::dungeonTribeTowerOut},
    };
    for (const auto& [test, exit] : kExits) {
        if (!(scene->*test)()) continue;
        (scene->*exit)();
        // Recognises the row by its test function, which avoids asking the scene again after it
        // was told to leave.
        if (test == &GameScene::isDungeonIndiana) {
            // Back on the board the tile led from, shown once: a board still waiting for its read
            // is hidden until the reply, and counts as shown.
            if (getPopup(BattleEventScreens::kIndiana) == nullptr) BattleEventScreens::open(BattleEventScreens::kIndiana);
        }
        return;
    }
}

// The arrow is made on first use and then only hidden, so later calls reuse it. Hiding ignores the
// rotation and position, and does not create an arrow just to hide it.
void GameSceneUI::showGuideArrow(bool show, float rotation, const platform::Vec2& position) {
    if (!show) {
        if (guideArrow == nullptr) return;
        guideArrow->clearTracks();
        guideArrow->setVisible(false);
        return;
    }
    if (guideArrow == nullptr) {
        guideArrow = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/tutorial.json", "res/ui/effect/tutorial.atlas");
        if (guideArrow == nullptr) {
            // The pointer stays null after a failed load, so the next request to show the arrow
            // tries again.
            platform::Log::warning("HUD: the guide arrow's skeleton is missing");
            return;
        }
        guideArrow->setScale(1.0f);
        guideArrow->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        addChild(guideArrow, kGuideArrowZ);
    }
    guideArrow->setVisible(true);
    guideArrow->setAnimation(1, "tutorial_arrow", true);
    guideArrow->setPosition(position);
    guideArrow->setRotation(rotation);
}

void GameSceneUI::setBattleScore(bool animate) {
    // Counted before the test for missing nodes, so the counters tell how often the score was
    // requested, not how often it was drawn.
    animate ? ++battleScoreCountUps : ++battleScoreDraws;
    if (battleScoreHolder == nullptr || battleScoreIcon == nullptr || battleScoreLabel == nullptr) return;
    const platform::Rect icon = battleScoreIcon->getBoundingBox();
    const platform::Rect label = battleScoreLabel->getBoundingBox();
    battleScoreHolder->setContentSize(platform::Size(icon.size.width + label.size.width + 12.5f, 0.0f));
    battleScoreIcon->setPosition(0.0f, 0.0f);
    battleScoreLabel->setPosition(icon.getMaxX() + 5.0f, -7.0f);
    // Ends a pulse that is still running, so that it cannot work against the scale set below.
    battleScoreHolder->stopAllActions();
    const Battle* battle = Battle::getInstance();
    // Scores are kept per slot type, which comes from the battle; without a battle the score shown
    // is 0.
    const std::uint32_t score = battle != nullptr ? UserInfo::getInstance().getBattleScore(battle->getSlotType()) : 0;
    if (animate) {
        battleScoreHolder->setScale(0.8f);
        // The pulse grows from 0.8 to 2.0 in 0.8 seconds and returns to 0.8 in 0.4, so it ends at
        // the scale it began with.
        battleScoreHolder->runAction(platform::Sequence::create(
            platform::EaseOut::create(platform::ScaleTo::create(0.8f, 2.0f), 5.0f),
            platform::EaseOut::create(platform::ScaleTo::create(0.4f, 0.8f), 5.0f)));
        battleScoreLabel->setString(static_cast<double>(score), 0.5f, ZubNode::ZubLabel::EaseType{}, 0);
    } else {
        battleScoreLabel->setString(std::to_string(score));
    }
}

// Shows or hides the whole skill bar. A hidden button is also disabled and stops updating, and
// each part is tested for null because the bar may be incomplete.
void GameSceneUI::setVisibleSkillButtons(bool show) {
    if (skillMenu != nullptr) skillMenu->setVisible(show);
    if (skillBackground != nullptr) skillBackground->setVisible(show);
    for (CharacterButtonItem* button : skillButtons) {
        if (button == nullptr) continue;
        button->setVisible(show);
        button->setEnabled(show);
        // Through the button's own switch, so that its updating flag and the scheduler agree: a
        // later stop from the team binding must stop a bar that was shown here.
        if (show) {
            button->startUpdate();
        } else {
            button->stopUpdate();
        }
    }
}

void GameSceneUI::onClick_DailyBuff() {
    // The read may open the day's popup itself; a tap never opens a second one and leaves the listed one be.
    PacketManager::Event::readDailyEvent([](const char* reply) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr || reply == nullptr) return;
        // Tested when the reply arrives and not at the tap, because a popup may have opened while
        // the read was under way.
        if (hud->getPopup("DailyEventPopup") != nullptr) return;
        const auto* week = flatbuffers::GetRoot<proto::proto_readDailyEventReply>(reply);
        std::vector<int> schedule;
        // The list is copied in reverse, so events 3, 1, 2 become 2, 1, 3. When the reply has no
        // list, the schedule stays empty and the popup is still shown.
        if (const auto* events = week->events()) schedule.assign(events->rbegin(), events->rend());
        MessageScreens::call(PacketManager::screens().showDailyEventPopup, week->day_index(), schedule);
    });
}
