// The wipe over a field move, the position save it chains, and the redraw of the map for the new
// position: records, music, field, town or pub, the team and the battle.
#include <algorithm>
#include <initializer_list>

#include "battle/battle.h"
#include "world_generated.h"
#include "battle/field_noti.h"
#include "data/game_manager.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_world.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/render/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "platform/input/event_listener_touch.h"
#include "scene/office/office.h"
#include "scene/pub/town_pub.h"
#include "toolkit/zub_button_item.h"
#include "scene/town/town.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kWipeSeconds = 0.3f;
constexpr float kWipeOffset = 1900.0f;
constexpr int kWipeTrack = 1;
constexpr int kFirstTown = 101;
constexpr int kRedrawEventFieldX = 31;
constexpr int kRedrawEventFieldY = 19;
constexpr int kRedrawEventFieldEvent = 35;
constexpr int kRedrawStateUnseen = 0;
constexpr int kRedrawStateEntered = 1;
constexpr int kRedrawStateCleared = 2;
constexpr int kRedrawStateRevealed = 3;
constexpr int kRedrawBattleFieldType = 1;
constexpr int kTownFieldType = 2;
constexpr int kPubFieldType = 108;
constexpr int kRedrawTowerCode = 1000;
constexpr int kRedrawLabCode = 1109;
constexpr int kDungeonClosedResult = 107;
constexpr int kOfficeFieldTypeOfRedraw = 9;
constexpr int kRedrawEntranceType = 3;
constexpr int kRedrawParkType = 20;
constexpr int kRedrawParkCode = 1111;
// The main quest of the map drawn, and the one that first leads into a dungeon.
constexpr int kMapDrawnQuestType = 7;
constexpr int kFirstDungeonQuest = 7;
constexpr int kMapBottomButton = 5;
// The park's camera start and its three lanes, on the field root.
const platform::Vec2 kParkStart(1200.0f, 200.0f);
constexpr float kParkLaneX = 515.0f;
constexpr float kParkLaneY = 880.0f;
constexpr float kParkLaneStep = 240.0f;
constexpr float kParkLaneWidth = 1452.0f;

bool redrawTypeIn(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Content positions the server does not keep: their moves redraw without a save.
bool unsavedContentPosition() {
    const UserInfo& user = UserInfo::getInstance();
    // A pub dungeon floor is decided by its floor number alone, before the coordinates are looked
    // at.
    if (user.getPubDungeonFloorNum() != 0) return true;
    const int x = user.fieldX;
    // Content places use the same code for both coordinates, so unequal values are ordinary
    // fields. For example 1105/1105 is unsaved, while 1105/19 goes through the save.
    if (x != user.fieldY) return false;
    if (x >= 1101 && x <= 1109) return true;
    return redrawTypeIn(x, {1000, 1001, 1002, 1003, 1111, 2222, 1112, 1113, 1114, 1115, 1117, 1118, 1119, 1120,
                            1121, 1122});
}

struct WipeEnds {
    float rotation;
    platform::Vec2 start;
    platform::Vec2 end;
};

// Gives the rotation and both off-screen ends of a slide whose middle stop is the screen centre.
// On a screen 1280 wide, direction 0 starts at x = -1900, rests at 640 and ends at 3180; direction
// 1 runs the other way. Directions 2 and 3 do the same vertically without the quarter turn. Any
// other value is treated as 0.
WipeEnds wipeEnds(int direction, const platform::Size& screen) {
    const float w = screen.width;
    const float h = screen.height;
    switch (direction) {
        case 1: return {90.0f, {w + kWipeOffset, h * 0.5f}, {-kWipeOffset, h * 0.5f}};
        case 2: return {0.0f, {w * 0.5f, h + kWipeOffset}, {w * 0.5f, -kWipeOffset}};
        case 3: return {0.0f, {w * 0.5f, -kWipeOffset}, {w * 0.5f, h + kWipeOffset}};
        default: return {90.0f, {-kWipeOffset, h * 0.5f}, {w + kWipeOffset, h * 0.5f}};
    }
}

// Directions 0 to 3 slide the wipe across the screen. Everything else, including the -1 that
// finishMapRedraw leaves behind, takes the centred dungeon animation.
bool sideMove(int direction) { return direction >= 0 && direction <= 3; }

// A content position the server does not keep: the wipe ends and the map is redrawn at once.
platform::CallFunc* redrawWithoutSave() {
    return platform::CallFunc::create([] {
        GameScene* scene = GameScene::getInstance();
        if (scene == nullptr) return;
        // The wipe's exit has to start before the redraw: moveAnimationEnded reads the stored
        // direction, and drawMap resets it to -1 at its end. In the other order a side move would
        // leave with the dungeon animation.
        scene->moveAnimationEnded();
        scene->drawMap();
    });
}

// The wipe slides in from the side the team leaves by, then `then` runs.
void slideWipeIn(platform::SkeletonAnimation* wipe, int direction, const platform::Size& screen,
                 platform::FiniteTimeAction* then) {
    const WipeEnds ends = wipeEnds(direction, screen);
    wipe->setRotation(ends.rotation);
    wipe->setPosition(ends.start);
    wipe->setAnimation(kWipeTrack, "animation", true);
    // An earlier exit may still be running with its hide step queued. Left alone, it would compete
    // for the position and make the wipe vanish in the middle of this slide.
    wipe->stopAllActions();
    wipe->setVisible(true);
    wipe->runAction(platform::Sequence::create(
        platform::MoveTo::create(kWipeSeconds, platform::Vec2(screen.width * 0.5f, screen.height * 0.5f)), then));
}

}  // namespace

// Begins a field move: the fight is ended, the ground paused and the screen covered, then the save
// or the redraw is chained behind the cover. The move flag and the pause set here are undone by
// moveAnimationEnded, so a chain that continues the move has to reach it.
void GameScene::moveAnimationStart() {
    ++moveAnimationStarts;
    setDamageTestField(false);
    if (battle != nullptr) battle->setBattleState(Battle::kStateEnded);
    setMoveProcessing(true);
    if (fieldGround != nullptr) ZubUtils::PauseAll(fieldGround);
    const int direction = UserInfo::getInstance().getLocalMoveDirection();
    const platform::Vec2 middle(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    const auto save = platform::CallFunc::create([] {
        // The kills of the tile left behind are reported before the new position is saved.
        GameScene* scene = GameScene::getInstance();
        if (scene == nullptr) return;
        if (Battle* fight = scene->getBattle()) {
            fight->sendAcquireTileRewardList();
            fight->sendDungeonKillTile();
        }
        scene->sendSaveCurrentPos();
    });
    if (mapMoveSkeleton == nullptr) {
        // Without the wipe's skeleton the move still takes its time and chains the same steps.
        const bool unsaved = !sideMove(direction) && unsavedContentPosition();
        // The sequence runs on the scene itself because there is no wipe node to carry it. The
        // wait equals the wipe's 0.3 seconds, so later steps keep their timing.
        runAction(platform::Sequence::create(
            platform::DelayTime::create(kWipeSeconds),
            unsaved ? redrawWithoutSave() : save));
        return;
    }
    // A side move goes through sendSaveCurrentPos whatever the position is; the unsaved content
    // codes are tested for the other moves alone. Pub dungeon floors are caught again inside that
    // method.
    if (sideMove(direction)) {
        slideWipeIn(mapMoveSkeleton, direction, visibleSize, save);
        return;
    }
    mapMoveSkeleton->setAnimation(kWipeTrack, "dungeon_in", false);
    mapMoveSkeleton->stopAllActions();
    mapMoveSkeleton->setVisible(true);
    mapMoveSkeleton->setPosition(middle);
    if (unsavedContentPosition()) {
        mapMoveSkeleton->runAction(
            platform::Sequence::create(platform::DelayTime::create(kWipeSeconds), redrawWithoutSave()));
        return;
    }
    mapMoveSkeleton->runAction(platform::Sequence::create(platform::DelayTime::create(kWipeSeconds), save));
}

// Chooses how the new position is recorded. A dungeon index comes first and is saved with state 0,
// a pub dungeon floor is redrawn without a request, and any other place is saved as a world field
// with its discovery state. Every branch hides the loading cover raised here, the saving ones once
// their callback runs.
void GameScene::sendSaveCurrentPos() {
    if (GameScene::getInstance() == nullptr) return;
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.showLoading);
    // Cleared before the branches, so a dungeon or pub floor does not inherit the mark from the
    // previous field. The field branch below sets it again when the place is new.
    setCurrentFieldNew(false);
    UserInfo& user = UserInfo::getInstance();
    if (user.fieldDungeonIdx >= 1) {
        // Unsaved, the move still ends: the cover goes and the player walks on.
        const auto saved = [](const char* reply) {
            if (GameScene* scene = GameScene::getInstance()) scene->recvSaveCurrentPosDungeon(reply);
        };
        PacketManager::World::updateCurrentPosition(0, saved, [saved] { saved(nullptr); });
        return;
    }
    if (user.getPubDungeonFloorNum() != 0) {
        MessageScreens::call(screens.hideLoading);
        moveAnimationEnded();
        drawMap();
        // moveAnimationEnded normally leaves an exit running that hides the wipe itself. The wipe
        // is hidden directly when nothing runs on it, so a running exit is not cut short, nor is a
        // new move begun by the redraw's callback.
        if (mapMoveSkeleton != nullptr && mapMoveSkeleton->getNumberOfRunningActions() == 0)
            mapMoveSkeleton->setVisible(false);
        return;
    }
    InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(user.fieldX, user.fieldY);
    int state = kRedrawStateUnseen;
    // Just states 0 and 3 count as a first arrival. An unseen field of type 1 becomes 1, and an
    // unseen field of any other type becomes 2. A field already at 1 or 2 keeps its state, is not
    // marked new, and 0 is sent for it.
    if (field != nullptr && (field->getState() == kRedrawStateUnseen || field->getState() == kRedrawStateRevealed)) {
        setCurrentFieldNew(true);
        state = field->getFieldType() == kRedrawBattleFieldType ? kRedrawStateEntered : kRedrawStateCleared;
        field->setState(state);
    }
    const auto saved = [](const char* reply) {
        if (GameScene* scene = GameScene::getInstance()) scene->recvSaveCurrentPosField(reply);
    };
    PacketManager::World::updateCurrentPosition(state, saved, [saved] { saved(nullptr); });
}

// The reply's content is not read, so an answered save and a failed one end the move alike. The
// exit starts before drawMap because the redraw clears the direction it depends on.
void GameScene::recvSaveCurrentPosField(const char*) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    moveAnimationEnded();
    drawMap();
    if (mapMoveSkeleton != nullptr && mapMoveSkeleton->getNumberOfRunningActions() == 0)
        mapMoveSkeleton->setVisible(false);
}

void GameScene::recvSaveCurrentPosDungeon(const char* body) {
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.hideLoading);
    // The frame verified the body before handing it on.
    const auto* reply =
        body != nullptr ? flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_saveCurrentPositionReply>(body)
                        : nullptr;
    if (reply != nullptr && reply->result() == kDungeonClosedResult) {
        // The dungeon is closed to the player: back to the field it is entered from.
        MessageScreens::call(screens.alert, Language::Lang("common_1017"), Language::Lang("common_675"));
        dungeonOut();
        return;
    }
    moveAnimationEnded();
    drawMap();
}

// Counterpart of moveAnimationStart: it lifts the move flag and the pause even without a wipe,
// then sends the wipe out. It must run while the stored direction is still that of this move.
void GameScene::moveAnimationEnded() {
    setMoveProcessing(false);
    if (fieldGround != nullptr) ZubUtils::ResumeAll(fieldGround);
    if (mapMoveSkeleton == nullptr) return;
    const int direction = UserInfo::getInstance().getLocalMoveDirection();
    platform::SkeletonAnimation* wipe = mapMoveSkeleton;
    const auto hide = platform::CallFunc::create([wipe] { wipe->setVisible(false); });
    if (sideMove(direction)) {
        wipe->stopAllActions();
        wipe->runAction(platform::Sequence::create(
            platform::MoveTo::create(kWipeSeconds, wipeEnds(direction, visibleSize).end), hide));
        return;
    }
    // Outside side moves the cover opens in place at the centre. It is hidden after 0.3 seconds by
    // the delay, not by the end of the animation.
    wipe->setAnimation(kWipeTrack, "dungeon_out", false);
    wipe->stopAllActions();
    wipe->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    wipe->runAction(platform::Sequence::create(platform::DelayTime::create(kWipeSeconds), hide));
}

// Covers and uncovers the screen for a caller that does its own work in `done`, with no save and
// no redraw. A direction outside 0 to 3 becomes 0, so this path always slides. The callback runs
// after the exit has started, which means the move flag is already down when it is called.
void GameScene::playMoveStartingAnimation(int direction, std::function<void()> done) {
    const int side = sideMove(direction) ? direction : 0;
    setDamageTestField(false);
    if (battle != nullptr) battle->setBattleState(Battle::kStateEnded);
    setMoveProcessing(true);
    if (fieldGround != nullptr) ZubUtils::PauseAll(fieldGround);
    if (mapMoveSkeleton == nullptr) {
        // Without a wipe everything happens inside this call: the pause is lifted and `done` has
        // run before the method returns. Callers have to be ready for that as well as for the
        // delayed case.
        playMoveEndAnimation(side);
        if (done) done();
        return;
    }
    // The callback is moved into the action and runs when the slide reaches the centre. If no
    // scene exists by then, it is dropped without being called.
    slideWipeIn(mapMoveSkeleton, side, visibleSize, platform::CallFunc::create([side, done = std::move(done)] {
                    GameScene* scene = GameScene::getInstance();
                    if (scene == nullptr) return;
                    scene->playMoveEndAnimation(side);
                    if (done) done();
                }));
}

// Takes the side from its argument, where moveAnimationEnded reads the stored direction. The slide
// therefore leaves along the line it came in on, even if the stored value has changed meanwhile.
void GameScene::playMoveEndAnimation(int direction) {
    const int side = sideMove(direction) ? direction : 0;
    setMoveProcessing(false);
    if (fieldGround != nullptr) ZubUtils::ResumeAll(fieldGround);
    if (mapMoveSkeleton == nullptr) return;
    platform::SkeletonAnimation* wipe = mapMoveSkeleton;
    wipe->stopAllActions();
    wipe->runAction(platform::Sequence::create(platform::MoveTo::create(kWipeSeconds, wipeEnds(side, visibleSize).end),
                                               platform::CallFunc::create([wipe] { wipe->setVisible(false); })));
}

// Rebuilds the scene for the position held in the user's state. It settles which map record is
// valid, remembers the field being left, draws entrances and ground, switches between office, town
// and pub, then brings the team into battle. finishMapRedraw closes the work, so nothing after an
// early return here, including the waiting move callback, takes place.
void GameScene::drawMap() {
    parkFlingActive = false;
    setCurrentWorldMapData();
    UserInfo& user = UserInfo::getInstance();
    // Field 31/19 exists just while event 35 is on. Otherwise it is treated like a place with no
    // record, and the player is taken to the first town.
    const bool closedEventField = user.fieldX == kRedrawEventFieldX && user.fieldY == kRedrawEventFieldY &&
                                  !user.isEvent(kRedrawEventFieldEvent);
    if (currentWorldMap == nullptr || currentWorldMap->getFieldType() == 0 || closedEventField) {
        const WorldTables& world = GameManager::getInstance().world();
        const InfoTown* town = world.GetTownInfo(kFirstTown);
        if (town == nullptr || world.GetWorldMapInfo(town->getWorldX(), town->getWorldY()) == nullptr) {
            platform::Log::info("drawMap: no field here and no first town to fall back to");
            return;
        }
        // Position, dungeon index and pub floor are all reset before the record is looked up
        // again. A leftover index or floor would still make other code treat the player as being
        // inside a dungeon.
        writePosition(town->getWorldX(), town->getWorldY());
        writeDungeonIndex(0);
        user.setPubDungeonFloorNum(0);
        setCurrentWorldMapData();
        if (currentWorldMap == nullptr) return;
    }
    int type = currentWorldMap->getFieldType();
    // Arriving is enough to clear places of these types. Types 1 and 6 are not listed: a battle
    // field keeps its own progress, and drawPortalDungeonOut needs the real state of a last boss
    // floor to decide on the way out.
    if (redrawTypeIn(type, {2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 20, 22, 102, 104, 105, 106, 107, 108, 109, 112, 113,
                            114, 115, 117}))
        currentWorldMap->setState(kRedrawStateCleared);
    if (type == 0) type = getCurrentFieldType();
    GameSceneUI* ui = GameSceneUI::getInstance();
    if (ui != nullptr && redrawTypeIn(type, {2, 3, 7, 10, 13, 15, 19, 21, 103, 108, 116})) {
        if (auto* defeat = dynamic_cast<PopupBase*>(ui->getPrebuilt("DiePopup"))) defeat->hidePopup();
    }
    initCameraSetting();
    // The old type and area are copied before they are overwritten. The team rebuild below, the
    // cache clearing in finishMapRedraw and the entrance and park cases in finishRedrawByPlace all
    // compare against them.
    setBeforeFieldType(getCurrentFieldType());
    setBeforeFieldArea(getCurrentFieldArea());
    setCurrentFieldType(currentWorldMap->getFieldType());
    setCurrentFieldArea(currentWorldMap->getFieldArea());
    setBGM();
    setFieldSetting();
    // The entrances come first: the field's blocked areas include the visible ones.
    drawPortal();
    drawPortalDungeonJoin();
    drawPortalDungeonOut();
    setField();
    setPortalMove(false);
    drawMiniMap();
    const int current = getCurrentFieldType();
    // At most one of office, town and pub is joined and the others are told to leave, whichever
    // field came before. A new place of this kind needs its leave call in every branch.
    if (current == kOfficeFieldTypeOfRedraw) {
        if (office != nullptr) office->joinOffice();
        if (town != nullptr) town->outTown();
        if (townPub != nullptr) townPub->outPub();
    } else if (current == kTownFieldType) {
        if (office != nullptr) office->outOffice();
        if (townPub != nullptr) townPub->outPub();
        if (town != nullptr) {
            town->joinTown(currentWorldMap->getFieldIdx());
            if (InfoTown* record = GameManager::getInstance().world().GetTownInfo(town->getTownIdx()))
                record->setIsVisit(true);
        }
        checkPortraitCondition(10030, 0, 0);
    } else {
        if (office != nullptr) office->outOffice();
        if (town != nullptr) town->outTown();
        if (townPub != nullptr) {
            if (current == kPubFieldType) {
                townPub->joinPub();
            } else {
                townPub->outPub();
            }
        }
    }
    if (battle != nullptr) {
        // The team is rebuilt when the move crosses between dungeon and field, or when a character
        // change is waiting. Walking from one field to the next keeps the current members.
        // joinBattle follows in both cases and comes last, so it works with the new team.
        if (isDungeonField(getBeforeFieldType()) != isDungeonField(current) || getChangeCharacter()) {
            setChangeCharacter(false);
            battle->changeMyTeam();
            battle->createMySupportTeam();
        }
        battle->joinBattle();
    }
    if (ui != nullptr) {
        ui->setFieldUI();
        if (FieldNoti* banner = ui->getFieldNoti()) {
            banner->hide();
            banner->showJoin({});
        }
    }
    finishMapRedraw();
}

// Settles what depends on the finished map: mask, counters, caches and lap time. Then it runs the
// waiting callback and the rules of the place.
void GameScene::finishMapRedraw() {
    UserInfo& user = UserInfo::getInstance();
    if (dungeonMask != nullptr) {
        // A dungeon index or the position 1000/1000 selects the dungeon mask first, so the lab
        // mask at 1109/1109 applies just when the index is 0.
        const bool tower = user.fieldX == kRedrawTowerCode && user.fieldY == kRedrawTowerCode;
        const bool lab = user.fieldX == kRedrawLabCode && user.fieldY == kRedrawLabCode;
        dungeonMask->setTexture(user.fieldDungeonIdx > 0 || tower ? "res/ui/battle/dungeon_mask.png"
                                : lab                             ? "res/ui/battle/lab_mask.png"
                                                                  : "res/ui/battle/normal_mask.png");
    }
    // drawClearDungeon shows this skeleton, and the next redraw takes it away again.
    if (dungeonStoneSkeleton != nullptr) dungeonStoneSkeleton->setVisible(false);
    // The direction belongs to one move. At -1, the next move uses the dungeon animation unless a
    // side is set first. The wipe's exit must already have been started with the old value.
    user.setLocalMoveDirection(-1);
    addUserMainQuestCount(kMapDrawnQuestType, 0, 1);
    for (int trigger : {1003, 10011, 1040}) checkPortraitCondition(trigger, 0, 0);
    // Caches are dropped just on a change between two known areas. Going from area 2 to 3 clears
    // them, while 2 to 2, or a first draw coming from 0, keeps them. Skeleton data goes before the
    // textures, so that those it alone was using can be released too.
    if (getBeforeFieldArea() != 0 && getCurrentFieldArea() != 0 && getBeforeFieldArea() != getCurrentFieldArea()) {
        GameManager::ClearSpineData();
        platform::TextureCache::getInstance().removeUnusedTextures();
    }
    damageLabels.hideAll();
    GameSceneUI* ui = GameSceneUI::getInstance();
    // Leaving the tile ends a lap-time run without its result; the pub keeps no laps.
    if (getCurrentFieldType() != kPubFieldType) {
        if (ui != nullptr) ui->stopLapTime(false);
        if (battle != nullptr) battle->stopLapTime();
    }
    if (afterMoveCallback) {
        // Taken first: the callback may start the next move, which sets its own.
        FieldMoveDone done = std::move(afterMoveCallback);
        afterMoveCallback = nullptr;
        done();
    }
    finishRedrawByPlace();
}

// Runs after the move callback and reads the state afresh, so it follows any position that
// callback has set. A dungeon just entered and the park each return early; the last lines restore
// the ordinary field behaviour.
void GameScene::finishRedrawByPlace() {
    const UserInfo& user = UserInfo::getInstance();
    GameSceneUI* ui = GameSceneUI::getInstance();
    const int before = getBeforeFieldType();
    // A previous type of 3 is a walk in through the entrance, and 0 is a first draw that already
    // lies inside a dungeon. Moving between rooms has another previous type and falls through.
    if ((before == kRedrawEntranceType || before == 0) && user.fieldDungeonIdx >= 1) {
        // The main quest that first leads into a dungeon points at the map button.
        if (user.mainQuestIdx != kFirstDungeonQuest || ui == nullptr) return;
        if (const ZubNode::ZubButtonItem* map = ui->getBottomButton(kMapBottomButton)) {
            const platform::Node* parent = map->getParent();
            // The button's position is relative to its parent, while the arrow is placed in world
            // space. For a button at 400/60 measuring 100 by 80, the arrow goes to 350/140.
            const platform::Vec2 at = parent != nullptr ? parent->convertToWorldSpace(map->getPosition()) : map->getPosition();
            const platform::Size size = map->getContentSize();
            ui->showGuideArrow(true, 0.0f, platform::Vec2(at.x - size.width * 0.5f, at.y + size.height));
        }
        return;
    }
    if (user.fieldX == kRedrawParkCode && user.fieldY == kRedrawParkCode) {
        if (ui != nullptr) ui->showBottomButtons(false);
        parkScrollTarget = kParkStart;
        processMove(kParkStart);
        if (platform::EventListenerTouchOneByOne* touches = getTouchListener()) touches->setSwallowTouches(true);
        buildParkLanes();
        return;
    }
    // The buttons hidden for the park return when the field just left was of type 20. Other moves
    // do not touch them, so buttons hidden for another reason stay hidden.
    if (before == kRedrawParkType && ui != nullptr) ui->showBottomButtons(true);
    if (platform::EventListenerTouchOneByOne* touches = getTouchListener()) touches->setSwallowTouches(false);
}

// Builds a frame and a highlight for each lane on the field root, both hidden, and stores them by
// lane number. Lane centres lie 240 apart: lane 0 at y = 880, lane 1 at 1120, lane 2 at 1360.
void GameScene::buildParkLanes() {
    if (fieldRoot == nullptr) return;
    for (int lane = 0; lane < kParkLanes; ++lane) {
        const auto at = static_cast<std::size_t>(lane);
        // A redraw of the park builds its lanes anew.
        for (platform::Scale9Sprite* old : {parkZoneFrames[at], parkLaneHighlights[at]}) {
            if (old != nullptr) old->removeFromParent();
        }
        platform::Scale9Sprite* frame = platform::Scale9Sprite::create("res/ui/zuvuvor_park/area_1.png");
        // An empty sprite replaces a missing image, so both arrays hold a node for each lane. Its
        // size then gives the lane its height.
        if (frame == nullptr) frame = platform::Scale9Sprite::create();
        const platform::Size image = frame->getContentSize();
        frame->setVisible(false);
        frame->setCapInsets(platform::Rect(0.0f, 0.0f, image.width, image.height));
        // The size is taken from the image as loaded, read before any resizing. An image of 100 by
        // 50 becomes a frame of 240 by 140.
        frame->setContentSize(platform::Size(image.width * 2.4f, image.height * 2.8f));
        // With the anchor on the left edge at half height, x = 515 is where the lane begins and y
        // is its centre line. Frame and highlight share the anchor and so line up.
        frame->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        frame->setPosition(kParkLaneX, kParkLaneY + kParkLaneStep * static_cast<float>(lane));
        fieldRoot->addChild(frame, 1);
        parkZoneFrames[at] = frame;

        platform::Scale9Sprite* highlight = platform::Scale9Sprite::create("res/ui/zuvuvor_park/area_2.png");
        if (highlight == nullptr) highlight = platform::Scale9Sprite::create();
        highlight->setVisible(false);
        // The highlight has a fixed width but borrows the frame's height, so the frame must have
        // been enlarged before this.
        highlight->setContentSize(platform::Size(kParkLaneWidth, frame->getContentSize().height));
        highlight->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        highlight->setPosition(kParkLaneX, frame->getPositionY());
        fieldRoot->addChild(highlight, 1);
        parkLaneHighlights[at] = highlight;
    }
}
