/*
 * Plays a story scene as a queue of rows, each naming a speaker, a side and a text. showLayer
 * loads the rows and lowers a screen curtain; while it is closed setEvent builds the stage, and
 * once it lifts startEvent shows the first row. From there a loop runs on eventIndex: the text
 * types out, finishLabelAction moves the index on, and a tap in onClick_Next starts the next row
 * or ends the scene. endedEvent lowers a second curtain, under which cleanUp removes the figures
 * and runs the caller's callback. The curtain belongs to the HUD and its steps point back into the
 * layer, so the layer tracks the running curtain and its switched-off input, and undoes both when
 * destroyed.
 */
#include "battle/event_layer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/event_character.h"
#include "battle/main_quest_title.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/story/info_main_event.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_npc.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/world_tables.h"
#include "net/zub_native.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/p_layer.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kStoryFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kDecorationTrack = 1;
constexpr int kSkeletonDecoration = 3;
constexpr int kSpriteDecoration = 1;
// Serves two purposes: decorations with a depth below it go behind the figures, and it is the base
// from which a height is subtracted to get the draw order of figures and buildings.
constexpr int kFrontDepth = 2000;
// Provisional order for a new figure; layZOrderByDepth replaces it once the figure has its place.
constexpr int kFigureZ = 10;
constexpr int kLetterboxZ = 5;
constexpr int kSkipZ = 10001;
// Marks the curtain sequence so that a following curtain, or the destructor, can find and stop it.
constexpr int kCurtainTag = 500;
constexpr float kStageWidth = 2250.0f;
constexpr float kStageHeight = 2670.0f;
// Height of the character area's lower edge on the stage. setField subtracts it to turn a stage
// height into one inside the area.
constexpr float kCharacterAreaY = 808.0f;

using Slots = std::vector<platform::Vec2>;

// Fractions of the character area per number of figures on a side.
const std::vector<Slots>& leftSlots() {
    // Entry n - 1 holds the places for n figures, in the order in which the figures were added. On
    // the area of 1242 units, a lone left figure at (0.45, 0.5) stands at (558.9, 621).
    static const std::vector<Slots> slots = {
        {{0.45f, 0.5f}},
        {{0.45f, 0.5f}, {0.45f, 0.55f}},
        {{0.45f, 0.5f}, {0.42f, 0.55f}, {0.42f, 0.45f}},
        {{0.45f, 0.5f}, {0.45f, 0.55f}, {0.35f, 0.47f}, {0.35f, 0.57f}},
        {{0.45f, 0.5f}, {0.45f, 0.55f}, {0.45f, 0.45f}, {0.35f, 0.525f}, {0.35f, 0.475f}},
    };
    return slots;
}

const std::vector<Slots>& rightSlots() {
    // Uses the same indexing as leftSlots. Two figures here stand at (745.2, 621) and (807.3,
    // 683.1).
    static const std::vector<Slots> slots = {
        {{0.55f, 0.5f}},
        {{0.6f, 0.5f}, {0.65f, 0.55f}},
        {{0.6f, 0.5f}, {0.65f, 0.55f}, {0.65f, 0.45f}},
        {{0.6f, 0.5f}, {0.65f, 0.55f}, {0.65f, 0.45f}, {0.6f, 0.55f}},
        {{0.6f, 0.5f}, {0.6f, 0.55f}, {0.6f, 0.45f}, {0.65f, 0.525f}, {0.65f, 0.475f}},
    };
    return slots;
}

// Does not hand back the null of a failed load: the file is reported and an empty sprite takes its
// place, which lets initDialog set up its pictures without checks.
platform::Sprite* fileSprite(const std::string& file) {
    if (platform::Sprite* made = platform::Sprite::create(file)) return made;
    platform::reportMissing(platform::ResourceKind::Picture, file, "story: no image \"" + file + "\"");
    return platform::Sprite::create();
}

ZubNode::ZubLabel* storyLabel(float size, const platform::Color3B& color) {
    // If the font file gives no label, a system-font label is tried, so a missing font alone does
    // not stop the dialog from being built.
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", kStoryFont, size);
    if (label == nullptr) label = ZubNode::ZubLabel::createWithSystemFont("", kStoryFont, size);
    label->setColor(color);
    return label;
}

void sharpen(platform::Sprite* sprite) {
    // The filter setting belongs to the texture, not to the sprite. It therefore has to be applied
    // after the picture is set, and again when another picture replaces it. A sprite without a
    // texture is left alone.
    if (sprite->getTexture() != nullptr) sprite->getTexture()->setAliasTexParameters();
}

// A name the decoration table gives for a skeleton file; paths that leave the folder are refused.
bool safeResourceName(const std::string& name) {
    // Refuses two dots anywhere in the name, a backslash, and a leading slash. "town/tree" passes,
    // "../tree" and "/tree" do not. An empty name passes too, and is left to the skeleton lookup.
    return name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           (name.empty() || name.front() != '/');
}

platform::Scale9Sprite* screenCurtain() {
    // Null while there is no HUD; runCurtain then runs its steps without a fade.
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getScreenCurtain() : nullptr;
}

platform::Node* fieldNode() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getField() : nullptr;
}

void layZOrderByDepth(const std::vector<EventCharacter*>& figures) {
    // The lower a figure stands, the higher its order, so nearer figures cover those behind. A
    // height of 621 gives 2000 - 621 = 1379, while 683.1 gives 1316.9, cut to 1316. Positions must
    // be final before this runs.
    for (EventCharacter* figure : figures)
        figure->setLocalZOrder(static_cast<int>(static_cast<float>(kFrontDepth) - figure->getPositionY()));
}

}  // namespace

EventLayer* EventLayer::create() { return initialisedNode(new EventLayer); }

EventLayer::~EventLayer() {
    // The curtain's steps call back into this layer.
    if (runningCurtain != nullptr) {
        // Stopping the sequence keeps its steps from running on a destroyed layer. The reference
        // taken in runCurtain guarantees that the curtain still exists here, even if the HUD has
        // let go of it.
        runningCurtain->stopActionByTag(kCurtainTag);
        runningCurtain->release();
    }
    // The steps that would have switched input back on may just have been stopped, so it is done
    // here.
    setInput(true);
    releaseEvents();
    releaseCharacters();
}

bool EventLayer::init() {
    if (!LayerColor::initWithColor(platform::Color4B(0, 0, 0, 0))) return false;
    setName(kName);
    auto* listener = platform::EventListenerTouchOneByOne::create();
    // Together with onTouchBegan, which claims a touch while the layer is visible, this keeps
    // touches from reaching what lies beneath a scene. While hidden, the layer lets them through.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](platform::Touch* touch, platform::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Has to be known before initUI and initDialog, which both take their layout from it.
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    initUI();
    initDialog();
    setVisible(false);
    return true;
}

// Covers a layer taken off the tree during a curtain, when input is switched off for the whole
// engine.
void EventLayer::onExit() {
    setInput(true);
    LayerColor::onExit();
}

bool EventLayer::onTouchBegan(platform::Touch*, platform::Event*) { return isVisible(); }

void EventLayer::setInput(bool on) {
    // Switching on acts only if this layer did the switching off, so the extra calls in onExit and
    // the destructor do not enable a dispatcher that was disabled elsewhere. It is a flag and not
    // a count: one switch-on undoes several switch-offs.
    if (on && !inputOff) return;
    inputOff = !on;
    platform::Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

void EventLayer::initUI() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    fieldRoot = platform::Node::create();
    fieldRoot->setContentSize(platform::Size(kStageWidth, kStageHeight));
    fieldRoot->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The stage hangs half a screen below the visible bottom edge. On a screen 1280 high its base
    // is at -640, which puts the lower edge of the character area at 808 - 640 = 168.
    fieldRoot->setPosition(0.5f * w, -0.5f * h);
    addChild(fieldRoot, 0);
    // These layers start on the stage's centre line, so a decoration's x counts from the middle
    // and may be negative. Their orders 1, 3 and 4 leave 2 free for the character area, which puts
    // the figures between the back and front decorations.
    const auto objectLayer = [this](int z) {
        platform::Node* layer = platform::Node::create();
        layer->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        layer->setPosition(kStageWidth / 2, 0.0f);
        fieldRoot->addChild(layer, z);
        return layer;
    };
    backObjectLayer = objectLayer(1);
    frontObjectLayer = objectLayer(3);
    topObjectLayer = objectLayer(4);
    characterArea = platform::Node::create();
    characterArea->setContentSize(platform::Size(kCharacterAreaSize, kCharacterAreaSize));
    characterArea->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    characterArea->setPosition(kStageWidth / 2, kCharacterAreaY);
    fieldRoot->addChild(characterArea, 2);

    // One bar hangs from the top edge and one stands on the bottom edge, each 100 high and as wide
    // as the screen.
    for (bool upper : {true, false}) {
        platform::Scale9Sprite* bar = platform::Scale9Sprite::create("zub/white_pixel.png");
        if (bar == nullptr) bar = platform::Scale9Sprite::create();
        bar->setContentSize(platform::Size(w, 100.0f));
        bar->setColor(platform::Color3B::BLACK);
        bar->setAnchorPoint(upper ? platform::Vec2(0.0f, 1.0f) : platform::Vec2(0.0f, 0.0f));
        bar->setPosition(0.0f, upper ? h : 0.0f);
        addChild(bar, kLetterboxZ);
    }
    prevQuestTitle = MainQuestTitle::create();
    currentQuestTitle = MainQuestTitle::create();
    prevQuestTitle->setPosition(0.5f * w, 0.87f * h);
    currentQuestTitle->setPosition(0.5f * w, 0.82f * h);
    for (MainQuestTitle* title : {prevQuestTitle, currentQuestTitle}) {
        title->setVisible(false);
        addChild(title, kLetterboxZ);
    }
    skipButton = ZubNode::ZubSpriteButton::createSprite("res/ui/tutorial/tutorial_skip_0.png",
                                                         [this](ZubNode::ZubButtonItem*) { endedEvent(); });
    skipButton->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // On the devices this check picks out, the button sits 130 below the top edge instead of 20.
    skipButton->setPosition(20.0f, h - (ZubNative::IsDeviceiPhoneX() ? 130.0f : 20.0f));
    addChild(skipButton, kSkipZ);
}

void EventLayer::initDialog() {
    const float w = visibleSize.width;
    dialogLayer = PLayer::create();
    dialogLayer->setContentSize(visibleSize);
    dialogLayer->setPosition(0.0f, 0.0f);
    dialogLayer->setVisible(false);
    addChild(dialogLayer, kLetterboxZ);
    // A fully transparent button as large as the screen, so a tap beside the dialog box advances
    // the text as well.
    ZubNode::ZubSpriteButton* next = ZubNode::ZubSpriteButton::createScale9Sprite(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Next(sender); });
    next->setTextureSize(visibleSize);
    next->setContentSize(visibleSize);
    next->setOpacity(0);
    next->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    next->setPosition(0.0f, 0.0f);
    next->setName("dialogNext");
    dialogLayer->addChild(next);

    dialogBox = platform::Scale9Sprite::create("res/ui/mainquest/mainquest_text_bg_1.png");
    if (dialogBox == nullptr) dialogBox = platform::Scale9Sprite::create();
    dialogBox->setCapInsets(platform::Rect(50, 50, 1, 1));
    dialogBox->setContentSize(platform::Size(kDialogWidth, kDialogHeight));
    dialogBox->setPosition(0.5f * w, 150.0f + 120.0f);
    dialogLayer->addChild(dialogBox);

    dialogTail = fileSprite("res/ui/mainquest/mainquest_text_bg_tail.png");
    dialogTail->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    dialogTail->setPosition(363.0f, 295.0f);
    dialogBox->addChild(dialogTail, 2);
    dialogLabel = storyLabel(26, platform::Color3B(63, 52, 41));
    dialogLabel->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
    dialogLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    dialogLabel->setPosition(25.0f, 285.0f);
    dialogLabel->setMaxLineWidth(676.0f);
    // The link that drives the scene: when a text is complete, the index moves on and the arrow
    // appears. endedEvent takes it out for a moment so that it can stop the text without
    // advancing.
    dialogLabel->onFinish = [this] { finishLabelAction(); };
    dialogBox->addChild(dialogLabel);
    nextArrow = fileSprite("res/ui/mainquest/mainquest_arrow_1.png");
    nextArrow->setPosition(0.9f * kDialogWidth, 0.0f);
    nextArrow->setVisible(false);
    dialogBox->addChild(nextArrow, 3);
    portraitSprite = platform::Sprite::create();
    portraitSprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    portraitSprite->setScaleY(2.0f);
    // Order -1 draws the portrait behind the box. showDialog sets its foot at 200 in a box 300
    // high, so its lowest 100 units are covered.
    dialogBox->addChild(portraitSprite, -1);
    namePlate = fileSprite("res/ui/mainquest/mainquest_text_name_1.png");
    namePlate->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    namePlate->setPosition(0.0f, kDialogHeight);
    dialogBox->addChild(namePlate, 1);
    nameLabel = storyLabel(26, platform::Color3B(247, 245, 235));
    nameLabel->enableOutline(platform::Color4B::BLACK, 1);
    const platform::Size plate = namePlate->getContentSize();
    nameLabel->setPosition(plate.width / 2, plate.height / 2);
    namePlate->addChild(nameLabel);
}

// Gives back the references showLayer took. The list is emptied as well, so a second call, such as
// the destructor's after a finished scene, releases nothing twice.
void EventLayer::releaseEvents() {
    for (InfoMainEvent* row : events) row->release();
    events.clear();
}

void EventLayer::releaseCharacters() {
    for (auto* list : {&leftCharacters, &rightCharacters}) {
        for (EventCharacter* figure : *list) {
            // The list's own reference is dropped last, so the figure stays valid while it is
            // being removed from its parent.
            figure->removeFromParentAndCleanup(true);
            figure->release();
        }
        list->clear();
    }
}

void EventLayer::runCurtain(float fadeIn, const std::function<void()>& covered, float fadeOut,
                            const std::function<void()>& lifted) {
    platform::Scale9Sprite* curtain = screenCurtain();
    if (curtain == nullptr) {
        // Without a HUD there is nothing to fade: the steps run at once.
        covered();
        lifted();
        return;
    }
    // A curtain already under way is replaced, not queued: those of its steps that have not run
    // yet are dropped.
    curtain->stopActionByTag(kCurtainTag);
    // A sequence stopped halfway leaves the curtain partly dark, so the fade starts again from
    // clear.
    curtain->setOpacity(0);
    // Kept while its steps may still call back, so that a layer going first can stop them.
    curtain->retain();
    // The new reference is taken before the old one is given back, since both usually concern the
    // same node. The other order could destroy it in between.
    if (runningCurtain != nullptr) runningCurtain->release();
    runningCurtain = curtain;
    auto* sequence = platform::Sequence::create(platform::Show::create(), platform::FadeIn::create(fadeIn),
                                                platform::CallFunc::create(covered),
                                                platform::FadeOut::create(fadeOut), platform::Hide::create(),
                                                platform::CallFunc::create([this, lifted] {
                                                    if (runningCurtain != nullptr) runningCurtain->release();
                                                    runningCurtain = nullptr;
                                                    // Comes after runningCurtain is cleared, because
                                                    // this step may start another curtain, for instance
                                                    // when startEvent finds no row and ends the scene.
                                                    // Clearing afterwards would lose track of the new
                                                    // one.
                                                    lifted();
                                                }));
    // Must be set before the action starts, as stopping the curtain relies on the tag.
    sequence->setTag(kCurtainTag);
    curtain->runAction(sequence);
}

void EventLayer::showLayer(int type, std::function<void()> ended) {
    const int quest = UserInfo::getInstance().mainQuestIdx;
    const StoryTables& story = GameManager::getInstance().story();
    std::vector<InfoMainEvent*> rows = story.GetMainEvent(quest, type);
    // Leaves before any member is changed, so a request without rows does not disturb a scene
    // already running.
    if (rows.empty()) {
        platform::Log::info("story: quest " + std::to_string(quest) + " has no scene of kind " + std::to_string(type));
        return;
    }
    eventType = type;
    endCallback = std::move(ended);
    mainQuest = story.GetMainQuest(quest);
    // The layer's own references to the rows it plays, let go with the next play; not a request hold.
    for (InfoMainEvent* row : rows) row->retain();
    releaseEvents();
    events = std::move(rows);
    playing = true;
    eventIndex = 0;

    for (MainQuestTitle* title : {prevQuestTitle, currentQuestTitle}) title->hideMainQuestTitle();
    if (mainQuest != nullptr) {
        // Quest 5 shows the title of quest 4 above its own. Quest 0 has no predecessor, so the
        // upper title stays hidden, and startEvent then does not reveal the lower one either.
        if (quest > 0) {
            if (const InfoMainQuest* previous = story.GetMainQuest(quest - 1)) {
                prevQuestTitle->setMainQuestTitle(previous->getTitle(), false);
                prevQuestTitle->showMainQuestTitle();
            }
        }
        // Only filled in here; startEvent shows it when the second row begins.
        currentQuestTitle->setMainQuestTitle(mainQuest->getTitle(), true);
    }
    if (platform::Node* field = fieldNode()) ZubUtils::PauseAll(field);
    // Must come before runCurtain. Without a HUD the steps run inside that call and switch input
    // on again, so switching it off afterwards would leave it off.
    setInput(false);
    runCurtain(
        0.3f, [this] { setEvent(); }, 0.3f,
        [this, quest] {
            relocate(quest);
            setInput(true);
            startEvent();
        });
}

void EventLayer::relocate(int quest) {
    if (quest != kRelocationQuest) return;
    UserInfo& user = UserInfo::getInstance();
    // The old coordinates are saved before they are overwritten. An axis already at its
    // destination keeps its earlier saved value: coming from (12, 20), prevFieldX becomes 12 and
    // prevFieldY is left as it was.
    if (user.fieldX != kRelocationX) user.prevFieldX = user.fieldX;
    if (user.fieldY != kRelocationY) user.prevFieldY = user.fieldY;
    user.prevFieldDungeonIdx = user.fieldDungeonIdx;
    user.fieldDungeonIdx = 0;
    user.fieldX = kRelocationX;
    user.fieldY = kRelocationY;
    user.setPubDungeonFloorNum(0);
    // Redrawn last, from the new position. The stage of the scene was already built from the
    // earlier one in setEvent.
    if (GameScene* scene = GameScene::getInstance()) scene->drawMap();
}

// Runs while the curtain is closed, so the rebuilding is not seen. The order matters: figures must
// exist before they can be placed, and the layer is shown once the stage is complete.
void EventLayer::setEvent() {
    setField();
    setCharacter();
    setCharacterPos();
    if (GameScene* scene = GameScene::getInstance()) scene->drawMap();
    setVisible(true);
}

void EventLayer::setField() {
    for (platform::Node* layer : {backObjectLayer, frontObjectLayer, topObjectLayer}) layer->removeAllChildren();
    // Buildings of an earlier scene stand in the character area, which keeps only figures.
    for (platform::Node* child : std::vector<platform::Node*>(characterArea->getChildren().begin(),
                                                               characterArea->getChildren().end())) {
        // The loop walks a copy of the child list, because removing a child changes the list
        // itself.
        if (dynamic_cast<EventCharacter*>(child) == nullptr) child->removeFromParent();
    }
    const GameScene* scene = GameScene::getInstance();
    const InfoWorldMap* map = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    // Without a map the scene still plays, with figures and dialog on a bare stage.
    if (map == nullptr) return;
    for (const InfoWorldMapObject* row : GameManager::getInstance().world().GetWorldMapObject(map->getObjNum())) {
        const platform::Vec2 at(row->getX(), row->getY());
        const int z = row->getZ();
        if (row->getType() == kSkeletonDecoration) {
            if (!safeResourceName(row->getRes())) {
                platform::Log::warning("story: decoration skeleton name refused: " + row->getRes());
                continue;
            }
            platform::SkeletonData* data = GameManager::GetWorldMapSpineData(row->getRes());
            platform::SkeletonAnimation* skeleton =
                data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
            // A decoration whose skeleton cannot be made is left out, and the rest of the stage is
            // still built.
            if (skeleton == nullptr) continue;
            skeleton->setPosition(at);
            skeleton->setAnimation(kDecorationTrack, row->getObj(), true);
            skeleton->setTag(row->getBuilding());
            // A fixed decoration goes to the top layer whatever its depth. Otherwise depth 1999
            // lands behind the figures and 2000 in front of them.
            platform::Node* parent = row->getFix() != 0 ? topObjectLayer : (z < kFrontDepth ? backObjectLayer : frontObjectLayer);
            parent->addChild(skeleton, z);
        } else if (row->getType() == kSpriteDecoration) {
            platform::Sprite* sprite = platform::Sprite::create();
            const std::string frame = row->getObj() + ".png";
            sprite->setSpriteFrame(frame);
            sharpen(sprite);
            sprite->setScale(3.0f);
            sprite->setPosition(at);
            sprite->setTag(row->getBuilding());
            sprite->setName(row->getObj());
            if (z >= 1) sprite->setVisible(false);
            // Buildings share the figures' parent and order formula, so a figure can pass in front
            // of or behind them. Half the area's width is added because x counts from the centre
            // here: 0 becomes 621. A stage height of 1429 becomes 621 in the area and gets order
            // 1379, as a figure standing there would.
            if (row->getBuilding() >= 1) {
                const float y = row->getY() - kCharacterAreaY;
                sprite->setPosition(row->getX() + kCharacterAreaSize / 2, y);
                characterArea->addChild(sprite, static_cast<int>(static_cast<float>(kFrontDepth) - y));
            } else {
                (z < kFrontDepth ? backObjectLayer : frontObjectLayer)->addChild(sprite, z);
            }
        }
    }
}

EventCharacter* EventLayer::findCharacter(int targetIdx) const {
    // Searches the left side first; null means that nobody stands for this target yet.
    for (const auto* list : {&leftCharacters, &rightCharacters}) {
        for (EventCharacter* figure : *list)
            if (figure->getTargetIdx() == targetIdx) return figure;
    }
    return nullptr;
}

void EventLayer::setCharacter() {
    for (const InfoMainEvent* row : events) {
        const int type = row->getTargetType();
        // Rows of other target types, such as narration, put nobody on the stage.
        if (type != EventCharacter::kHeroTarget && type != EventCharacter::kNpcTarget &&
            type != EventCharacter::kObjectTarget)
            continue;
        // A speaker with several rows gets one figure. Its first row decides its type, its side
        // and its opening state; states 2 and 3 of a row are applied later, while it speaks and
        // after it has spoken.
        if (findCharacter(row->getTargetIdx()) != nullptr) continue;
        EventCharacter* figure = EventCharacter::create();
        figure->setInfo(row->getTargetIdx(), type, row->getObjState(1));
        // `leftCharacters` holds this reference until it is cleared; a list member, not a request hold.
        figure->retain();
        characterArea->addChild(figure, kFigureZ);
        if (type == EventCharacter::kHeroTarget) {
            leftCharacters.push_back(figure);
        } else {
            // Everyone but the heroes stands on the right and is mirrored. The emotion skeleton's
            // own horizontal scale is reversed too, if the figure has one.
            figure->setScaleX(-figure->getScaleX());
            if (figure->emotionSkeleton != nullptr) figure->emotionSkeleton->setScaleX(-figure->emotionSkeleton->getScaleX());
            rightCharacters.push_back(figure);
        }
    }
}

void EventLayer::setCharacterPos() {
    const platform::Size area = characterArea->getContentSize();
    const auto place = [&area](const std::vector<EventCharacter*>& figures, const std::vector<Slots>& table) {
        // The tables end at five figures. A side with more is not placed by this function, and an
        // empty side has no entry, since its index would be -1.
        if (figures.empty() || figures.size() > table.size()) return;
        const Slots& slots = table[figures.size() - 1];
        for (std::size_t i = 0; i < figures.size(); ++i)
            figures[i]->setPosition(slots[i].x * area.width, slots[i].y * area.height);
    };
    place(leftCharacters, leftSlots());
    place(rightCharacters, rightSlots());
    // Needs the heights just set by place.
    layZOrderByDepth(leftCharacters);
    layZOrderByDepth(rightCharacters);
}

void EventLayer::startEvent() {
    // Past the last row there is nothing to show, so the scene ends; this also guards the access
    // below.
    if (eventIndex < 0 || eventIndex >= static_cast<int>(events.size())) {
        endedEvent();
        return;
    }
    const InfoMainEvent* row = events[static_cast<std::size_t>(eventIndex)];
    std::string portrait;
    std::string name;
    const auto asObject = [&] {
        portrait = GameManager::GetMainObjectIconPath(row->getTargetIdx(), row->getIllustration());
        name = row->getName();
    };
    switch (row->getTargetType()) {
        case EventCharacter::kObjectTarget: asObject(); break;
        case EventCharacter::kNpcTarget: {
            const int code = row->getTargetIdx();
            if (const InfoNpc* npc = GameManager::getInstance().world().GetNpcInfo(code)) {
                // Drops everything above the last four digits, then the last two: code 51234 gives
                // 1234, then 12.
                portrait = GameManager::GetNpcIconPath((code % 10000) / 100, npc->getNpcNum());
                name = npc->getNpcName();
            } else {
                platform::Log::warning("story: no NPC record for code " + std::to_string(code));
            }
            break;
        }
        case EventCharacter::kHeroTarget:
            if (const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(row->getTargetIdx())) {
                portrait = GameManager::GetMainObjectIconPath(0, 0);
                name = hero->getName();
            } else {
                // A hero without a character record is shown with the row's own name and picture.
                asObject();
            }
            break;
        default: break;
    }
    // The second row of a new-quest scene reveals the current title beneath the previous one. A
    // scene of one row does not get that far.
    if (eventType == TYPE_NEW_QUEST && eventIndex == 1 && prevQuestTitle->isVisible())
        currentQuestTitle->showMainQuestTitle();
    for (const auto* list : {&leftCharacters, &rightCharacters}) {
        for (EventCharacter* figure : *list) {
            // Stopped on all figures, so an emotion from the row before does not linger on someone
            // who is now silent.
            figure->stopEmotionAni();
            if (!figure->isSame(row->getTargetIdx(), row->getTargetType())) continue;
            if (row->getFeel() != 0) figure->startEmotionAni(row->getFeel());
            figure->setState(row->getObjState(2));
        }
    }
    showDialog(row->getTargetLr(), row->getTargetType(), portrait, name, row->getDesc());
}

void EventLayer::showDialog(int side, int targetType, const std::string& portrait, const std::string& name,
                            const std::string& text) {
    const float plateWidth = namePlate->getContentSize().width;
    // Side 1 puts plate and portrait at the left end, any other value at the right end with
    // portrait and tail mirrored. For a plate 200 wide the portrait's centre is at 100 or at 726 -
    // 100 = 626.
    if (side == 1) {
        namePlate->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        namePlate->setPosition(0.0f, kDialogHeight);
        portraitSprite->setPosition(namePlate->getPositionX() + plateWidth / 2, 200.0f);
        portraitSprite->setScaleX(2.0f);
        dialogTail->setPositionX(0.39f * kDialogWidth);
        dialogTail->setScaleX(1.0f);
    } else {
        namePlate->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        namePlate->setPosition(kDialogWidth, kDialogHeight);
        portraitSprite->setPosition(namePlate->getPositionX() - plateWidth / 2, 200.0f);
        portraitSprite->setScaleX(-2.0f);
        dialogTail->setPositionX(0.58f * kDialogWidth);
        dialogTail->setScaleX(-1.0f);
    }
    // Shown again each time, because a row of type 0 before this one hides all three.
    namePlate->setVisible(true);
    portraitSprite->setVisible(true);
    dialogTail->setVisible(true);
    switch (targetType) {
        case 0:
            namePlate->setVisible(false);
            portraitSprite->setVisible(false);
            dialogTail->setVisible(false);
            break;
        case 1: namePlate->setTexture("res/ui/mainquest/mainquest_text_name_1.png"); break;
        case 2:
        case 4: namePlate->setTexture("res/ui/mainquest/mainquest_text_name_3.png"); break;
        case 3: namePlate->setTexture("res/ui/mainquest/mainquest_text_name_2.png"); break;
        default: break;
    }
    dialogLayer->setVisible(true);
    portraitSprite->setTexture(portrait);
    sharpen(portraitSprite);
    portraitPath = portrait;
    nameLabel->setString(name);
    // Starts the typing. The row counts as shown when the label calls its finish step, not here.
    dialogLabel->setString2(text, kTypingInterval, 0);
    dialogLabel->setVisible(true);
}

void EventLayer::finishLabelAction() {
    // From here until the next row starts, eventIndex names the row to come, and the one on screen
    // is eventIndex - 1.
    ++eventIndex;
    startDialogArrow();
}

void EventLayer::startDialogArrow() {
    // Ends an earlier blink first, so that two loops cannot run against each other.
    nextArrow->stopAllActions();
    nextArrow->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::Show::create(), platform::DelayTime::create(0.5f), platform::Hide::create(),
                                   platform::DelayTime::create(0.5f))));
}

void EventLayer::hideDialogArrow() {
    // The blink must stop before the arrow is hidden, or its next step would show it again.
    nextArrow->stopAllActions();
    nextArrow->setVisible(false);
}

void EventLayer::onClick_Next(platform::Ref*) {
    // Done before stopString, whose finish step starts the arrow; hiding it afterwards would take
    // away the arrow just shown.
    hideDialogArrow();
    // A tap during typing completes the text and goes no further; the next tap moves on. With
    // three rows, the index is 3 after the last text, so the tap that follows ends the scene.
    if (dialogLabel->stopString()) {
        // The typewriter's finish step runs from the label when the text completes.
        return;
    }
    if (eventIndex >= static_cast<int>(events.size())) {
        endedEvent();
        return;
    }
    dialogLabel->setVisible(false);
    setCharacterEndState();
    startEvent();
}

void EventLayer::setCharacterEndState() {
    if (events.empty()) return;
    // The index has already moved on, so the row just spoken is one back: 1 gives 0 and 3 gives 2.
    // The max keeps an index of 0 from giving -1.
    const int previous = std::max(eventIndex, 1) - 1;
    if (previous >= static_cast<int>(events.size())) return;
    const InfoMainEvent* row = events[static_cast<std::size_t>(previous)];
    for (const auto* list : {&leftCharacters, &rightCharacters}) {
        for (EventCharacter* figure : *list) {
            figure->stopEmotionAni();
            if (figure->isSame(row->getTargetIdx(), row->getTargetType())) {
                figure->setState(row->getObjState(3));
                // One figure stands for a target, so the search ends here. Emotions of figures
                // further on are stopped by startEvent, which follows.
                return;
            }
        }
    }
}

void EventLayer::endLayer() {
    if (playing) endedEvent();
}

void EventLayer::endedEvent() {
    if (!playing) return;
    // Cleared first, so that another skip during the closing curtain finds nothing to end and
    // starts no second curtain.
    playing = false;
    releaseEvents();
    eventIndex = 0;
    // Stopped without its finish step, so the next scene starts at its first row.
    const auto finish = std::move(dialogLabel->onFinish);
    dialogLabel->onFinish = nullptr;
    dialogLabel->stopString();
    dialogLabel->onFinish = finish;
    hideDialogArrow();
    dialogLayer->setVisible(false);
    setInput(false);
    runCurtain(
        1.0f, [this] { cleanUp(); }, 1.0f,
        [this] {
            setInput(true);
            hideLayer();
        });
    // The field wakes as the closing curtain begins to fall, without waiting for it to lift.
    if (platform::Node* field = fieldNode()) ZubUtils::ResumeAll(field);
}

void EventLayer::cleanUp() {
    releaseCharacters();
    setVisible(false);
    // Moved out and cleared before the call, so a callback that starts another scene can store its
    // own without it being wiped here.
    std::function<void()> ended = std::move(endCallback);
    endCallback = nullptr;
    // A caller's callback takes the place of the automatic quest step below, which applies to
    // scenes started without one.
    if (ended) {
        ended();
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    if (user.getPrevMainQuestAutoState()) {
        // Reset before the restart, so the remembered state is used once.
        user.setPrevMainQuestAutoState(false);
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->startMainQuestAuto();
    }
}

void EventLayer::hideLayer() { setVisible(false); }
