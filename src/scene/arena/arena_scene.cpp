/*
 * Builds the layer an arena match is fought in, answers who is still standing, and takes
 * everything down again. init sets up input, the system popups, music and the field before the
 * overlays, and schedules the frame update last. Live counts come straight from the two hero
 * lists, so no separate tally has to be kept in step. One module-level pointer names the current
 * scene. Leaving stops the updates, removes both sides, pops the scene and hands the popups to the
 * main scene; the destructor repeats that handover if it did not happen, then drops the references
 * the lists hold.
 */
#include "scene/arena/arena_scene.h"

#include <algorithm>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/packet_manager.h"
#include "net/skeleton_sound_events.h"
#include "net/sound_manager.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/ui/menu_item.h"
#include "scene/game_scene.h"
#include "scene/hud/character_status_item.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"

namespace {

// The scene alive now; a plain pointer, as scenes live and die on the main thread.
ArenaScene* currentArenaScene = nullptr;

const platform::Color4B kArenaBackdrop(42, 75, 103, 255);
constexpr float kFieldHeight = 1200.0f;
// Besides the two boards, the field keeps this much room for the run-in and the middle.
constexpr float kFieldMargin = 500.0f;
constexpr float kVisibleFieldWidth = 720.0f;
constexpr float kBackgroundScale = 3.5f;
constexpr const char* kArenaMusic = "sound/bgm/arena.mp3";

// Each entry stands for one reference owned by the list. Emptying the list afterwards means a
// second call has nothing left to release.
void releaseAll(ArenaScene::Team& list) {
    for (Character* actor : list) static_cast<platform::Ref*>(actor)->release();
    list.clear();
}

}  // namespace

platform::Label* addArenaLabel(platform::Node* parent, const std::string& text, const std::string& fontFile,
                               int fontSize, const platform::Color3B& colour, const platform::Vec2& position,
                               const platform::Vec2& anchor) {
    platform::Label* label = !fontFile.empty()
                                 ? platform::Label::createWithTTF(text, fontFile, static_cast<float>(fontSize))
                                 : platform::Label::createWithSystemFont(text, "", static_cast<float>(fontSize));
    if (label == nullptr) return nullptr;
    label->setPosition(position);
    label->setAnchorPoint(anchor);
    label->setColor(colour);
    // Without a parent the label comes back unattached, and placing it in the tree is up to the
    // caller.
    if (parent != nullptr) parent->addChild(label, 0);
    return label;
}

ArenaScene* ArenaScene::create() { return initialisedNode(new ArenaScene); }

ArenaScene* ArenaScene::getInstance() { return currentArenaScene; }

void ArenaScene::RegisterTeams() {
    // The callback captures nothing and looks the scene up on each call, so one registration
    // serves every arena scene made later. False means that no scene exists; an existing scene
    // with an empty side returns true and appends nothing.
    GameManager::getInstance().characters().SetArenaTeams([](bool mine, std::vector<int>& indexes) {
        const ArenaScene* scene = getInstance();
        if (scene == nullptr) return false;
        for (const Character* actor : mine ? scene->myTeam : scene->enemyTeam) {
            if (actor != nullptr && actor->getInfo() != nullptr) indexes.push_back(actor->getInfo()->getIdx());
        }
        return true;
    });
}

platform::Scene* ArenaScene::createScene() {
    platform::Scene* scene = platform::Scene::create();
    // If the layer cannot be made, the caller still gets a scene, only an empty one.
    if (ArenaScene* layer = create()) scene->addChild(layer);
    return scene;
}

ArenaScene::ArenaScene() {
    myGuildTeams.max_load_factor(1.0f);
    enemyGuildTeams.max_load_factor(1.0f);
    // The slot is taken in the constructor, so getInstance already finds this scene while init is
    // building the overlays.
    currentArenaScene = this;
}

ArenaScene::~ArenaScene() {
    // Type 2 is the guild arena. Its meter fighters are taken out of the scene while the lists
    // still hold their references, which keeps the pointers valid until releaseAll below.
    if (UserInfo::getInstance().getArenaSelectType() == 2) {
        for (Team* list : {&myMeterFighters, &enemyMeterFighters}) {
            for (Character* actor : *list) {
                actor->removeCharacter();
                actor->removeFromParent();
            }
        }
    }
    releaseAll(myMeterFighters);
    releaseAll(enemyMeterFighters);
    // Fighters hold their targets and threats: those references go before the lists let go.
    for (Team* list : {&myTeam, &enemyTeam, &myPets, &enemyPets, &myZuvuvors, &enemyZuvuvors, &mySupporters,
                       &enemySupporters}) {
        for (Character* actor : *list) {
            actor->removeCharacter();
            actor->setTarget(nullptr);
            actor->actionTarget = nullptr;
        }
    }
    // Popped some other way than by leaving: the system popups must not go down with this layer.
    if (holdsSystemPopups) {
        if (GameScene* main = GameScene::getInstance()) GameScene::InstallSystemPopups(main);
    }
    // The time scale belongs to the director's scheduler, not to this scene. Without the reset, a
    // speed such as x3 set by drawArenaButton would carry on into the next scene.
    platform::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    // A newer arena scene may already have taken the slot.
    if (currentArenaScene == this) currentArenaScene = nullptr;
    damageLabels.clear();
    releaseSupporterIcons();
    clearLists();
}

void ArenaScene::clearLists() {
    myStatusItems.clear();
    enemyStatusItems.clear();
    // The guild maps hold plain pointers, so releaseTeams has to see them before clear() forgets
    // them.
    PacketManager::GuildArena::releaseTeams(myGuildTeams);
    PacketManager::GuildArena::releaseTeams(enemyGuildTeams);
    myGuildTeams.clear();
    enemyGuildTeams.clear();
    for (auto* records : {&enemyUnitInfos, &enemySupporterInfos}) records->clear();
    enemyPetInfos.clear();
    enemyZuvuvorInfos.clear();
    enemyEquipInfos.clear();
    for (Team* list : {&myTeam, &enemyTeam, &myPets, &enemyPets, &myZuvuvors, &enemyZuvuvors, &mySupporters,
                       &enemySupporters, &mySupporterSummons, &enemySupporterSummons})
        releaseAll(*list);
}

bool ArenaScene::init() {
    if (!initWithColor(kArenaBackdrop)) return false;
    auto* director = platform::Director::getInstance();
    auto* keys = platform::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](platform::EventKeyboard::KeyCode key, platform::Event* event) {
        onKeyReleased(key, event);
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    // A fight starts with no unanswered count and no main-quest finish held over from the field.
    PacketManager::getInstance()->initData();
    GameScene::InstallSystemPopups(this);
    holdsSystemPopups = true;
    SoundManager::SoundStop();
    SoundManager::SoundBgmStart(kArenaMusic, true);
    // Read before initField and the overlays, which place themselves by it.
    visibleSize = director->getVisibleSize();
    initField();
    initUpStatus();
    initDownStatus();
    initArenaStatus();
    initStartAnimation();
    initKillUI();
    initResultUI();
    initAutoArenaUI();
    // Comes last, so that no frame update meets an overlay that has not been built.
    scheduleUpdate();
    return true;
}

void ArenaScene::initField() {
    const int countX = GameManager::GetSettingInt(E_SETTING::ARENA_PLACE_COUNT_X);
    const float sizeX = GameManager::GetSettingValue(E_SETTING::ARENA_PLACE_SIZE_X);
    field = platform::Scale9Sprite::create("zub/white_pixel.png");
    if (field == nullptr) field = platform::Scale9Sprite::create();
    // Room for both boards side by side plus the margin. For example, 5 columns of 100 give 2 * 5
    // * 100 + 500 = 1500.
    field->setContentSize(platform::Size(2.0f * static_cast<float>(countX) * sizeX + kFieldMargin, kFieldHeight));
    // The field itself is invisible; it serves as the common parent and coordinate space for what
    // is placed on it.
    field->setOpacity(0);
    field->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(field, 0);
    const float width = field->getContentSize().width;
    // The scale at which the whole field spans 720 units: a width of 1500 gives 720 / 1500 = 0.48.
    // The check avoids dividing by zero.
    minFieldScale = width > 0.0f ? kVisibleFieldWidth / width : 1.0f;
    maxFieldScale = 0.8f;

    background = platform::Sprite::create("res/bg/bg_arena.png");
    if (background == nullptr) background = platform::Sprite::create();
    background->setName("NOT_REMOVE_NAME");
    // Nearest-pixel sampling keeps the picture's edges hard when it is enlarged 3.5 times.
    if (platform::Texture2D* texture = background->getTexture()) texture->setAliasTexParameters();
    background->setPosition(width / 2.0f, kFieldHeight / 2.0f);
    background->setScale(kBackgroundScale);
    field->addChild(background, -1);
    damageLabels.build(field);
}

platform::Label* ArenaScene::getDmgLabel() { return damageLabels.getDmgLabel(); }

namespace {

// Null entries and fighters outside an acting state are not counted, so an empty list gives 0.
int livingOf(const ArenaScene::Team& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Character* actor) {
        return actor != nullptr && CharacterNode::isActingState(actor->getState());
    }));
}

}  // namespace

int ArenaScene::getMyTeamLiveCount() const { return livingOf(myTeam); }
int ArenaScene::getEnemyTeamLiveCount() const { return livingOf(enemyTeam); }
// Only heroes decide this; pets, zuvuvors, supporters and summons do not keep a side alive. It is
// also true for a side that has no heroes yet.
bool ArenaScene::isMyTeamAllDie() const { return getMyTeamLiveCount() == 0; }
bool ArenaScene::isEnemyTeamAllDie() const { return getEnemyTeamLiveCount() == 0; }

void ArenaScene::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    skeleton_sounds::play(event);
    // The result overlay is filled in on the animation's "hit" event, so its contents follow the
    // skeleton's timing.
    if (event.name == "hit") drawResultUI();
}

void ArenaScene::spineCompleteListener(platform::TrackEntry*) {}

void ArenaScene::onKeyReleased(platform::EventKeyboard::KeyCode key, platform::Event*) {
    if (key != platform::EventKeyboard::KeyCode::Back) return;
    const GameScene::SystemPopups& popups = GameScene::systemPopups();
    // The popup hooks may be unset: an empty test counts as false and an empty action does
    // nothing.
    const auto asks = [](const std::function<bool()>& test) { return test && test(); };
    const auto runs = [](const std::function<void()>& action) {
        if (action) action();
    };
    // One press handles one popup. The close popup is checked first, then the alert, and only when
    // neither is up does Back open the close popup.
    if (asks(popups.isClosePopup)) {
        runs(popups.hideClosePopup);
    } else if (asks(popups.isAlertPopup)) {
        runs(popups.hideAlertPopup);
    } else {
        runs(popups.showClosePopup);
    }
}

void ArenaScene::onClick_OutArena(platform::Node* sender) {
    // Keeps a second press from starting the exit again. A null sender, or one that is not a menu
    // item, is simply skipped.
    if (auto* button = dynamic_cast<platform::MenuItem*>(sender)) button->setEnabled(false);
    // Frame updates and status items stop before the sides are removed, so none of them runs on
    // fighters that are being taken away.
    unscheduleUpdate();
    for (auto* items : {&myStatusItems, &enemyStatusItems}) {
        for (CharacterStatusItem* item : *items) item->stopUpdate();
    }
    stopSupporterIcons(false);
    removeMyTeam();
    removeEnemyTeam();
    const int arenaType = UserInfo::getInstance().getArenaSelectType();
    // The lines below still write a member, so they count on this layer outliving the call.
    platform::Director::getInstance()->popScene();
    // Clearing the flag keeps the destructor from installing the popups a second time. With no
    // main scene the flag stays set, and the destructor tries again.
    if (GameScene* main = GameScene::getInstance()) {
        // The main scene takes the system popups back.
        holdsSystemPopups = false;
        main->drawReturnArena(arenaType);
    }
}
