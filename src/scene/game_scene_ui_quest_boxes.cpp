/*
 * Builds the HUD's main and normal quest boxes and its extra-work box, and handles their presses.
 * A press on a quest box reaches onClick_QuestProgressAuto, which reads the auto-run flags in
 * UserInfo and calls the matching start or ended method. The start methods take their quest from
 * the box itself, so a box has to be filled before its run can begin, and they fall back to the
 * ended method when the field or quest is missing. Moves to another field go through
 * GameScene::fieldMove, after a prompt in both start methods.
 */
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "scene/game_scene.h"
#include "scene/menu/menu_layer.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/quest_progress_new.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr const char* kHudButtonSound = "sound/ui/ui_button.mp3";
constexpr int kHudQuestBoxZ = 10;
constexpr float kHudQuestBoxGapUnderFrame = 12.5f;
constexpr float kHudQuestBoxGap = 13.0f;
constexpr int kHudExtraWorkZ = 10;
constexpr float kHudExtraWorkHeight = 150.0f;
constexpr int kHudExtraWorkLock = 63;
constexpr int kHudExtraWorkTimer = 3;

// The box stage from the seconds the extra-work timer has left: the emptier the timer, the
// fuller the box.
int hudExtraWorkStage(int seconds) {
    // Also catches zero and negative time left, so those give the last stage and never fall
    // through to BOX_4.
    if (seconds < 1) return ExtraWorkLayer::BOX_5;
    // The thresholds must stay in falling order, since the first match wins: 40000 seconds fails
    // 42900 and 41400, passes 39600 and gives BOX_3, while 1 to 39599 gives BOX_4.
    if (seconds >= 42900) return ExtraWorkLayer::BOX_1;
    if (seconds >= 41400) return ExtraWorkLayer::BOX_2;
    if (seconds >= 39600) return ExtraWorkLayer::BOX_3;
    return ExtraWorkLayer::BOX_4;
}

}  // namespace

// Stacks the boxes downwards from the quest frame's lower right corner. Either box may be null
// afterwards, which is why the other methods test the pointers before use.
void GameSceneUI::initQuestBoxes() {
    // Both boxes share this callback, and the handler tells them apart by the sender's tag. It
    // captures the HUD itself, so the boxes must not fire once the HUD is gone.
    const auto onPress = [this](ZubNode::ZubButtonItem* sender) { onClick_QuestProgressAuto(sender); };
    mainQuestBox = QuestProgressNew::create(QuestProgressNew::TYPE_MAIN);
    normalQuestBox = QuestProgressNew::create(QuestProgressNew::TYPE_NORMAL);
    if (mainQuestBox != nullptr) mainQuestBox->setName("mainQuestProgress");
    if (normalQuestBox != nullptr) normalQuestBox->setName("normalQuestProgress");
    platform::Node* parent = fieldLayer != nullptr ? fieldLayer : this;
    // The rectangle is in the coordinates of the frame's own parent but is applied unchanged to
    // the boxes, so the frame and the boxes need to share one coordinate space.
    const platform::Rect frame = questBackground != nullptr ? questBackground->getBoundingBox() : platform::Rect();
    float top = frame.getMinY() - kHudQuestBoxGapUnderFrame;
    for (QuestProgressNew* box : {mainQuestBox, normalQuestBox}) {
        if (box == nullptr) continue;
        box->setCallback(onPress);
        // With the anchor at the top right, the position is the box's upper right corner. Anchor
        // and position must be set before the bounding box is read below.
        box->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        box->setPosition(frame.getMaxX(), top);
        parent->addChild(box, kHudQuestBoxZ);
        // With a frame bottom at 500, the first box starts at 487.5; if it is 100 tall it ends at
        // 387.5 and the next starts at 374.5. A null box leaves this value alone, so the other one
        // moves up.
        top = box->getBoundingBox().getMinY() - kHudQuestBoxGap;
    }
}

// Refills the main box from the player's current story quest. The draw counter rises even when
// there is no box to fill.
void GameSceneUI::showMainQuestProgress() {
    ++mainQuestProgressDraws;
    if (mainQuestBox == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr) {
        platform::Log::warning("HUD: no story quest " + std::to_string(user.mainQuestIdx) + " for the quest box");
        // Hiding alone would leave the old quest in the box, where startMainQuestAuto would still
        // read it as its target.
        mainQuestBox->clearQuest();
        mainQuestBox->setVisible(false);
        return;
    }
    mainQuestBox->setVisible(true);
    // The box text was put in the player's language as the table loaded.
    mainQuestBox->setInfo(quest, quest->getDesc2(), user.mainQuestCount, quest->getQuestCount());
    setVisibleHandAni(true);
}

// Toggles the run of the pressed box. The flag is read from UserInfo at each press, so the box
// holds no on/off state of its own here. A null sender or an unknown tag gets the sound and
// nothing else.
void GameSceneUI::onClick_QuestProgressAuto(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kHudButtonSound);
    if (sender == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    if (sender->getTag() == QuestProgressNew::TYPE_MAIN) {
        if (user.getMainQuestAutoEnabled()) {
            endedMainQuestAuto();
        } else {
            startMainQuestAuto();
        }
    } else if (sender->getTag() == QuestProgressNew::TYPE_NORMAL) {
        if (user.getNormalQuestAutoEnabled()) {
            endedNormalQuestAuto();
        } else {
            startNormalQuestAuto();
        }
    }
}

// Opens the missions tab whoever the sender is, but picks a view inside it only for the two quest
// box tags; the tag itself is the view number passed on.
void GameSceneUI::onClick_QuestProgress(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kHudButtonSound);
    currentMenu = static_cast<int>(E_MENU::MISSIONS);
    drawBottomUI();
    if (sender == nullptr || (sender->getTag() != QuestProgressNew::TYPE_MAIN &&
                              sender->getTag() != QuestProgressNew::TYPE_NORMAL))
        return;
    if (MenuLayer* missions = getMenuLayer(static_cast<int>(E_MENU::MISSIONS))) missions->showView(sender->getTag());
}

// Has three outcomes: an unfinished quest only opens the mission tab and leaves the run flag
// alone, a finished one on this field starts the run in place, and a finished one elsewhere starts
// the run and offers the move.
void GameSceneUI::startMainQuestAuto() {
    GameScene* scene = GameScene::getInstance();
    InfoWorldMap* field = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    // A quest of another type makes the cast give null and is treated like an empty box.
    const auto* quest = mainQuestBox != nullptr ? dynamic_cast<const InfoMainQuest*>(mainQuestBox->getQuest()) : nullptr;
    // Passing this test also proves that scene and mainQuestBox are not null, so the code below
    // uses both without checking again.
    if (field == nullptr || quest == nullptr) {
        endedMainQuestAuto();
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    if (!user.isMaxMainQuestCount()) {
        // The player starts the walk from the mission tab's main quest list.
        currentMenu = static_cast<int>(E_MENU::MISSIONS);
        drawBottomUI();
        if (MenuLayer* missions = getMenuLayer(static_cast<int>(E_MENU::MISSIONS))) missions->showView(0);
        return;
    }
    endedNormalQuestAuto();
    mainQuestBox->setLoopAnim();
    mainQuestBox->runIconAction(true);
    // Type and flag are stored before the battle is told, because its setMainQuestAutoMoveType
    // call takes no argument that could carry them.
    user.setMainQuestAutoMoveType(0);
    user.setMainQuestAutoEnabled(true);
    if (field->getX() == quest->getCompleteX() && field->getY() == quest->getCompleteY()) {
        MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_1723"));
        if (Battle* battle = scene->getBattle()) battle->setMainQuestAutoMoveType();
        return;
    }
    // Chapter 3, number 5 gives a title beginning with "3-5 ".
    const std::string title = ZubUtils::format("%d-%d %s", quest->getChapterIdx(), quest->getChapterNum(),
                                               Language::Lang("common_647"));
    // The coordinates are copied so that the button's callback holds no quest pointer, which might
    // no longer be valid when the player presses.
    const int x = quest->getCompleteX();
    const int y = quest->getCompleteY();
    // The run is already switched on at this point; the button only adds the move. The scene is
    // looked up again at the press, as it may have changed since.
    MessageScreens::call(PacketManager::screens().alertWithButton, title, Language::Lang("common_2713"),
                         Language::Lang("common_2019"), [x, y] {
                             if (GameScene* now = GameScene::getInstance()) now->fieldMove(x, y, 8, {});
                         });
}

// Serves both as the normal stop and as the failure exit of startMainQuestAuto, so it has to work
// without a scene, battle or box. The flag is cleared first, before the battle is told and before
// any early return.
void GameSceneUI::endedMainQuestAuto() {
    UserInfo::getInstance().setMainQuestAutoEnabled(false);
    GameScene* scene = GameScene::getInstance();
    if (Battle* battle = scene != nullptr ? scene->getBattle() : nullptr) battle->setMainQuestAutoMoveType();
    if (mainQuestBox == nullptr) return;
    // A finished quest keeps its moving icon after the run stops, so the box still stands out as
    // ready to complete.
    if (mainQuestBox->isDone()) {
        mainQuestBox->setDoneAnim();
        mainQuestBox->runIconAction(true);
    } else {
        mainQuestBox->clearAnim();
        mainQuestBox->runIconAction(false);
    }
    setVisibleHandAni(true);
}

// Switches the normal quest run on without checking quest or field; callers do that first. Auto
// battle is set before drawAutoButton so that the redraw comes after the change, and the flags are
// set even when there is no box.
void GameSceneUI::normalQuestAutoModeOn() {
    if (normalQuestBox != nullptr) {
        normalQuestBox->setLoopAnim();
        normalQuestBox->runIconAction(true);
    }
    UserInfo& user = UserInfo::getInstance();
    user.setLocalAutoBattle(true);
    drawAutoButton();
    user.setNormalQuestAutoEnabled(true);
}

// A complete quest is handed in; an incomplete one leads to its field. Unlike the main quest run,
// a move to another field switches the run on only after the player accepts.
void GameSceneUI::startNormalQuestAuto() {
    GameScene* scene = GameScene::getInstance();
    InfoWorldMap* here = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    auto* quest = normalQuestBox != nullptr ? dynamic_cast<InfoQuestNormal*>(normalQuestBox->getQuest()) : nullptr;
    if (here == nullptr || quest == nullptr) {
        endedNormalQuestAuto();
        return;
    }
    if (quest->isMaxQuestCount()) {
        const auto limit = GameManager::GetSettingInt(E_SETTING::QUEST_COMPLETE_COUNT);
        // With a limit of 10, a count of 9 still sends the finish and a count of 10 goes to the
        // alert below.
        if (UserInfo::getInstance().questClearCount < limit) {
            // A refused finish leaves the auto-run as it was. An accepted one, while the run is on,
            // presses with the box itself, whose tag names neither box: only the button sound plays,
            // and the reply's own redraw shows the next quest.
            scene->sendFinishUserQuest(quest, false, true, [](bool accepted) {
                // The reply arrives later, so the HUD is looked up anew instead of being captured.
                GameSceneUI* hud = GameSceneUI::getInstance();
                if (!accepted || hud == nullptr || !UserInfo::getInstance().getNormalQuestAutoEnabled()) return;
                hud->onClick_QuestProgressAuto(nullptr);
            });
            return;
        }
        endedNormalQuestAuto();
        MessageScreens::call(PacketManager::screens().alert, Language::Lang("common_1553"), Language::Lang("common_421"));
        return;
    }
    // The quest's getQuestIdx value is used here as the key into the world map table.
    const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(quest->getQuestIdx());
    if (field == nullptr) {
        platform::Log::info("HUD: no field for the town quest's target " + std::to_string(quest->getQuestIdx()));
        endedNormalQuestAuto();
        return;
    }
    // Already on the target field, the run starts without a prompt or a move, and without the
    // reward sweep that the accepted prompt makes.
    if (field->getX() == here->getX() && field->getY() == here->getY()) {
        MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_1723"));
        normalQuestAutoModeOn();
        return;
    }
    const int x = field->getX();
    const int y = field->getY();
    MessageScreens::call(
        PacketManager::screens().confirmEither, Language::Lang("common_1017"), Language::Lang("common_2417"),
        [x, y] {
            GameSceneUI* hud = GameSceneUI::getInstance();
            GameScene* now = GameScene::getInstance();
            // Both are checked before anything happens, so the run is not switched on when the
            // move cannot follow.
            if (hud == nullptr || now == nullptr) return;
            hud->getAllCompletedNormalQuestRewards();
            hud->normalQuestAutoModeOn();
            now->fieldMove(x, y, 8, {});
        },
        [] {
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->endedNormalQuestAuto();
        });
}

// Moves without asking and without changing the run flag. A missing field or quest ends the run,
// while an unknown target or one already reached just returns and leaves the run as it is.
void GameSceneUI::goToFrontNormalQuestField() {
    GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* here = scene != nullptr ? scene->getCurrentFieldMap() : nullptr;
    auto* quest = normalQuestBox != nullptr ? dynamic_cast<InfoQuestNormal*>(normalQuestBox->getQuest()) : nullptr;
    if (here == nullptr || quest == nullptr) {
        endedNormalQuestAuto();
        return;
    }
    const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(quest->getQuestIdx());
    if (field == nullptr || (field->getX() == here->getX() && field->getY() == here->getY())) return;
    scene->fieldMove(field->getX(), field->getY(), 8, {});
}

void GameSceneUI::getAllCompletedNormalQuestRewards() {
    // The server holds the daily finish limit; every complete quest is asked for.
    std::vector<InfoQuestNormal*> taken = UserInfo::getInstance().getQuestNormalList();
    for (InfoQuestNormal* quest : taken) {
        if (quest->isMaxQuestCount())
            PacketManager::TownQuests::finishUserQuest(PacketManager::TownQuests::userQuestFinishType(0), true,
                                                       static_cast<unsigned int>(quest->getTownIdx()),
                                                       static_cast<unsigned int>(quest->getNpcNum()),
                                                       static_cast<unsigned int>(quest->getQuestNum()), {});
    }
    // Releases the skipped incomplete quests too, and only after the requests have read their
    // numbers.
    for (InfoQuestNormal* quest : taken) quest->release();
}

// Creates the layer even while its content is locked; the lock only decides whether it is shown.
void GameSceneUI::initExtraWorkUI() {
    extraWorkLayer = ExtraWorkLayer::create();
    if (extraWorkLayer == nullptr) return;
    extraWorkLayer->setName("ExtraWorkLayer");
    extraWorkLayer->setContentSize(platform::Size(visibleSize.width, kHudExtraWorkHeight));
    // The bar height is cut to a whole number, so 123.7 places the layer at 123. Without a bar it
    // sits at the bottom edge.
    extraWorkLayer->setPosition(0.0f, bottomBar != nullptr ? std::trunc(bottomBar->getContentSize().height) : 0.0f);
    addChild(extraWorkLayer, kHudExtraWorkZ);
    extraWorkLayer->drawUI();
    // The whole box answers a tap, through a clear area over it.
    if (platform::SkeletonAnimation* box = extraWorkLayer->getSpineBox()) {
        const platform::Rect bounds = box->getBoundingBox();
        ZubNode::ZubSpriteButton* tap = ZubNode::ZubSpriteButton::createSprite(
            "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ExtraMenu(sender); });
        if (tap != nullptr) {
            tap->setTextureSize(platform::Size(200.0f, bounds.size.height));
            tap->setOpacity(0);
            tap->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            // The area is centred half the box's height above the box's position: for a height of
            // 120 the centre is 60 up and the area spans 0 to 120 above that point.
            tap->setPosition(box->getPosition() + platform::Vec2(0.0f, bounds.size.height * 0.5f));
            tap->setName("ExtraWorkTap");
            extraWorkLayer->addChild(tap);
        }
    }
    // The lock is read once here, so a later unlock does not show the layer through this method.
    extraWorkLayer->setVisible(ContentLocks::CheckContentLockIdx(kHudExtraWorkLock));
}

void GameSceneUI::onClick_ExtraMenu(ZubNode::ZubButtonItem*) {
    if (extraWorkLayer != nullptr) extraWorkLayer->openReward(true);
}

// Plays an action only when the stage differs from the layer's current one, so repeated calls
// within a stage do not restart it. Going from 42900 to 42899 seconds, for example, changes BOX_1
// to BOX_2.
void GameSceneUI::drawExtraWorkStage() {
    if (extraWorkLayer == nullptr) return;
    const int stage = hudExtraWorkStage(UserInfo::getInstance().getCoolTime(kHudExtraWorkTimer));
    if (stage != extraWorkLayer->getBoxType()) extraWorkLayer->playAction(stage);
}
