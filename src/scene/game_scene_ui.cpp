/*
 * Builds the HUD layer and keeps the current one reachable through a single pointer. Classes from
 * other layers are not named here: they register factories by slot name or menu type, and init
 * turns those factories into hidden popups, effects and tabs. Registration therefore has to come
 * before init, except for popups that openNewPopup makes later from the same factories. A slot
 * without a working factory stays empty, so code that asks for its node must expect null.
 */
#include "scene/game_scene_ui.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "battle/event_layer.h"
#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "platform/actions/action.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/field/game_noti.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/die_popup.h"
#include "scene/hud/mini_map_tile.h"
#include "scene/hud/minimap_item.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "scene/hud/top_event_button.h"
#include "scene/hud/town_quick_button.h"
#include "scene/hud_hook_lists.h"
#include "scene/initialised_node.h"
#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"

namespace {

// Set by the constructor and cleared by the destructor; null while no HUD exists.
GameSceneUI* currentHud = nullptr;

// Children with a higher value are drawn over those with a lower one, so the dim background at 500
// covers even the tutorial at 200.
constexpr int kBannerZ = 10;
constexpr int kGuideArrowZ = 11;
constexpr int kFieldBannerZ = 40;
constexpr int kPrebuiltZ = 100;
constexpr int kNoticeZ = 101;
constexpr int kTutorialZ = 200;
constexpr int kEffectZ = 300;
constexpr int kMailFlyZ = 400;
constexpr int kDimZ = 500;
constexpr float kFieldBannerHeight = 0.65f;

// Gives each class's create the same function type, returning the base node, so that they all fit
// in one map.
template <class Made>
platform::Node* makeSceneNode() {
    return Made::create();
}

// The slots whose classes live in the scene layer build themselves; the others wait for their
// layer's registration.
std::map<std::string, GameSceneUI::PrebuiltFactory>& prebuiltFactories() {
    // Built on first use, so a registration that runs during static initialisation of another
    // source file still finds a ready map.
    static std::map<std::string, GameSceneUI::PrebuiltFactory> factories = {
        {"ContentDeckManager", &makeSceneNode<ContentDeckManager>},
        {"DiePopup", &makeSceneNode<DiePopup>},
        {"FieldNoti", &makeSceneNode<FieldNoti>},
        {"GameEffect", &makeSceneNode<GameEffect>},
        {"UpgradeEffect", &makeSceneNode<UpgradeEffect>},
        {"SummonUnitEffect", &makeSceneNode<SummonUnitEffect>},
        {"EventLayer", &makeSceneNode<EventLayer>},
        {"TutorialLayer", &makeSceneNode<TutorialLayer>},
    };
    return factories;
}

constexpr int kTabZ = 20;
constexpr int kTabCount = 5;

// Indexed directly by menu type, 1 to 5, which is why there is one element more than there are
// tabs; element 0 stays unused.
std::array<GameSceneUI::MenuLayerFactory, kTabCount + 1>& tabFactories() {
    static std::array<GameSceneUI::MenuLayerFactory, kTabCount + 1> factories{};
    return factories;
}

GameSceneUI::MenuLayerFactory& layerPopupFactory() {
    static GameSceneUI::MenuLayerFactory factory = nullptr;
    return factory;
}

}  // namespace

// A type outside 1 to 5 is ignored and gives nullptr, the same answer as for a tab that had no
// factory yet.
GameSceneUI::MenuLayerFactory GameSceneUI::SetMenuLayerFactory(E_MENU type, MenuLayerFactory factory) {
    const int index = static_cast<int>(type);
    if (index < 1 || index > kTabCount) return nullptr;
    return std::exchange(tabFactories()[static_cast<std::size_t>(index)], factory);
}

GameSceneUI::MenuLayerFactory GameSceneUI::SetLayerPopupFactory(MenuLayerFactory factory) {
    return std::exchange(layerPopupFactory(), factory);
}

void hud_hooks::listBuild(HookSlots& into) {
    for (int tab = 1; tab <= kTabCount; ++tab) {
        const std::string entry = "menuLayerFactory." + std::to_string(tab);
        addHookSlot(into, "GameSceneUI", entry.c_str(), tabFactories()[static_cast<std::size_t>(tab)]);
    }
    addHookSlot(into, "GameSceneUI", "layerPopupFactory", layerPopupFactory());
}

GameSceneUI* GameSceneUI::create() { return initialisedNode(new GameSceneUI); }

GameSceneUI* GameSceneUI::getInstance() { return currentHud; }

// The fraction is cut off, not rounded: a bar 85.7 high counts as 85. Without a bar the height is
// 0.
float GameSceneUI::topBarHeight() const {
    return topBar != nullptr ? std::trunc(topBar->getContentSize().height) : 0.0f;
}

float GameSceneUI::bottomBarHeight() const {
    return bottomBar != nullptr ? std::trunc(bottomBar->getContentSize().height) : 0.0f;
}

float GameSceneUI::currentTopBarHeight() { return currentHud != nullptr ? currentHud->topBarHeight() : 0.0f; }

// The pointer is set before init runs, so code called while the HUD is being built can already
// reach it.
GameSceneUI::GameSceneUI() { currentHud = this; }

// Gives up the references held on these nodes. A field button may be null and is tested; a minimap
// tile is not, so null must never be put in that list.
GameSceneUI::~GameSceneUI() {
    for (MiniMapTile* tile : miniMapTiles) tile->release();
    for (ZubNode::ZubButtonItem* button : fieldButtons) {
        if (button != nullptr) button->release();
    }
    if (autoSpin != nullptr) autoSpin->release();
    // A newer HUD may already have taken the slot.
    if (currentHud == this) currentHud = nullptr;
}

// An empty factory removes the slot, including one of the built-in ones. The former factory is
// returned, so passing it back restores the earlier state. A HUD that is already built keeps the
// nodes it has.
GameSceneUI::PrebuiltFactory GameSceneUI::SetPrebuiltFactory(const std::string& slot, PrebuiltFactory factory) {
    auto& factories = prebuiltFactories();
    const auto found = factories.find(slot);
    const PrebuiltFactory before = found != factories.end() ? found->second : nullptr;
    if (factory) {
        factories[slot] = factory;
    } else if (found != factories.end()) {
        factories.erase(found);
    }
    return before;
}

// The order matters: nodes are added to the HUD in this sequence, and among equal z orders the
// later one is drawn on top. A slot marked true must produce a PopupBase and enters the popup
// list; the others are plain nodes.
const std::vector<GameSceneUI::PrebuiltSlot>& GameSceneUI::prebuiltSlots() {
    static const std::vector<PrebuiltSlot> slots = {
        {"ChattingPopup", kPrebuiltZ, true},
        {"DungeonTowerPopup", kPrebuiltZ, true},
        {"UnitPopup", kPrebuiltZ, true},
        {"PetPopup", kPrebuiltZ, true},
        {"TownMultiShopPopup", kPrebuiltZ, true},
        {"TownCostumePopup", kPrebuiltZ, true},
        {"TownGuildShopPopup", kPrebuiltZ, true},
        {"TownQuestPopup", kPrebuiltZ, true},
        {"TownShopPopup", kPrebuiltZ, true},
        {"TownArenaPopup", kPrebuiltZ, true},
        {"TownGuildPopup", kPrebuiltZ, true},
        {"DungeonJoinPopup", kPrebuiltZ, true},
        {"DungeonEggPopup", kPrebuiltZ, true},
        {"DungeonCarrotPopup", kPrebuiltZ, true},
        {"DungeonDefensePopup", kPrebuiltZ, true},
        {"GiftPopup", kPrebuiltZ, true},
        {"WorldMapPopup", kPrebuiltZ, true},
        {"EquipPopup", kPrebuiltZ, true},
        {"UnitSelectPopup", kPrebuiltZ, true},
        {"ResourceSelectPopup", kPrebuiltZ, true},
        {"ContentDeckManager", kPrebuiltZ, false},
        {"DeckListPopup", kPrebuiltZ, true},
        {"UnitDeckPopup", kPrebuiltZ, true},
        {"EventCoinShopPopup", kPrebuiltZ, true},
        {"EquipUpgradePopup", kPrebuiltZ, true},
        {"UnitEvolutionPopup", kPrebuiltZ, true},
        {"PetEvolutionPopup", kPrebuiltZ, true},
        {"inventoryFilterPopup", kDefaultZ, true},
        {"storageFilterPopup", kDefaultZ, true},
        {"storageListFilterPopup", kDefaultZ, true},
        {"deckUnitFilterPopup", kDefaultZ, true},
        {"deckSupporterFilterPopup", kDefaultZ, true},
        {"deckCreatureFilterPopup", kDefaultZ, true},
        {"spareFilterPopup", kDefaultZ, true},
        {"inventoryListFilterPopup", kDefaultZ, true},
        {"transcendenceFilterPopup", kDefaultZ, true},
        {"TodoListPopup", kDefaultZ, true},
        {"CharacterViewPopup", kPrebuiltZ, true},
        {"EquipmentTranscendencePopup", kPrebuiltZ, true},
        {"OfflineRewardPopup", kPrebuiltZ, true},
        {"OfflineRewardInfoPopup", kPrebuiltZ, true},
        {"OfflineHuntRewardInfoPopup", kPrebuiltZ, true},
        {"OfflineHuntUpdatePopup", kPrebuiltZ, true},
        {"AutoConversionPopup", kPrebuiltZ, true},
        {"ResourcePopup", kPrebuiltZ, true},
        {"BoxOpenPopup", kPrebuiltZ, true},
        {"RewardPopup", kPrebuiltZ, true},
        {"DiePopup", kPrebuiltZ, false},
        {"FieldNoti", kFieldBannerZ, false},
        {"GameEffect", kPrebuiltZ, false},
        {"UpgradeEffect", kEffectZ, false},
        {"SummonUnitEffect", kEffectZ, false},
        {"EventLayer", kEffectZ, false},
        {"TutorialLayer", kTutorialZ, false},
        {"DataChipPopup", kPrebuiltZ, true},
        {"DataChipUpgradePopup", kPrebuiltZ, true},
        {"DataChipListPopup", kPrebuiltZ, true},
        {"LackOfMaterialListPopup", kPrebuiltZ, true},
        {"LackOfMaterialsPopup", kPrebuiltZ, true},
        {"LackOfCorePopup", kPrebuiltZ, true},
        {"LackOfGoldPopup", kPrebuiltZ, true},
        {"LackOfRelicPopup", kPrebuiltZ, true},
        {"LackOfTreeDecorationEventPopup", kPrebuiltZ, true},
        {"ArtifactPopup", kPrebuiltZ, true},
        {"WebViewNoticePopup", kNoticeZ, true},
    };
    return slots;
}

// Gives null for an unknown name and also for a known slot whose node could not be made.
platform::Node* GameSceneUI::getPrebuilt(const std::string& slot) const {
    for (const auto& [name, node] : prebuilt) {
        if (name == slot) return node.get();
    }
    return nullptr;
}

PopupBase* GameSceneUI::getWebViewNoticePopup() const {
    return dynamic_cast<PopupBase*>(getPrebuilt("WebViewNoticePopup"));
}

// Stops before building anything if the base layer fails. The visible size is stored first because
// the steps below place and size their nodes by it, and the per-frame update is scheduled last,
// once all parts are built.
bool GameSceneUI::init() {
    if (!Layer::init()) return false;
    visibleSize = platform::Director::getInstance()->getVisibleSize();
    for (std::vector<CHATMSG>& room : chatMessages) room.clear();
    // Refreshes the to-do states the top bar's red dot reads.
    UserInfo::getInstance().isTodoComplete();
    initUI();
    initTopUI();
    initBottomUI();
    initExtraWorkUI();
    initFieldUI();
    initEtcUI();
    initMenuLayer();
    drawTopInfo();
    drawBottomUI();
    drawAutoButton();
    drawTopAlarm();
    checkContentLocks();
    scheduleUpdate();
    return true;
}

void GameSceneUI::update(float dt) { updateHud(dt); }

void GameSceneUI::initUI() {
    const platform::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    dimBackground = platform::Scale9Sprite::create("res/ui/common/common_bg_1.png");
    // A missing image is replaced by an empty sprite, so the pointer can be used below without a
    // test.
    if (dimBackground == nullptr) dimBackground = platform::Scale9Sprite::create();
    dimBackground->setContentSize(visibleSize);
    dimBackground->setPosition(centre);
    dimBackground->setColor(platform::Color3B::BLACK);
    dimBackground->setVisible(false);
    addChild(dimBackground, kDimZ);

    // Centred and as large as the visible area, so its own origin falls on the area's lower left
    // corner. On a 1280 by 720 area, the mail sprite at (640, 360) inside it is therefore also in
    // the middle of the screen.
    mailFlyRoot = platform::Node::create();
    mailFlyRoot->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    mailFlyRoot->setContentSize(visibleSize);
    mailFlyRoot->setPosition(centre);
    addChild(mailFlyRoot, kMailFlyZ);
    mailFlySprite = platform::Sprite::createWithSpriteFrameName("common_top_menu_mail.png");
    if (mailFlySprite == nullptr) mailFlySprite = platform::Sprite::create();
    mailFlySprite->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // The content size is doubled instead of the scale: a frame of 40 by 30 becomes 80 by 60 and
    // the node's scale stays as it was.
    mailFlySprite->setContentSize(mailFlySprite->getContentSize() * 2.0f);
    mailFlySprite->setPosition(centre);
    mailFlySprite->setVisible(false);
    mailFlyRoot->addChild(mailFlySprite);

    initJoystick();

    tutorialArrow = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/tutorial.json",
                                                                    "res/ui/effect/tutorial.atlas");
    // The arrow has no replacement: if the skeleton can't be loaded the pointer stays null, and
    // code that shows the arrow has to test it.
    if (tutorialArrow) {
        tutorialArrow->setPosition(0.0f, 0.0f);
        tutorialArrow->setVisible(false);
        tutorialArrow->setAnimation(1, "tutorial_arrow", true);
        addChild(tutorialArrow, kGuideArrowZ);
    }
}

void GameSceneUI::initEtcUI() {
    gameNoti = GameNoti::create();
    if (gameNoti == nullptr) return;
    gameNoti->setVisible(false);
    gameNoti->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(gameNoti, kBannerZ);
}

// Returns null in three cases. A slot nobody registered is passed over silently, as its layer may
// simply be absent; a factory that returns null or a listed slot that yields no popup is logged.
platform::Node* GameSceneUI::makePrebuilt(const PrebuiltSlot& slot) {
    const auto& factories = prebuiltFactories();
    const auto found = factories.find(slot.name);
    if (found == factories.end()) return nullptr;
    platform::Node* node = found->second();
    if (node == nullptr) {
        platform::Log::warning(std::string("HUD: ") + slot.name + " could not be made; its slot stays empty");
        return nullptr;
    }
    // This check is what allows initMenuLayer to use a static_cast for listed slots.
    if (slot.listed && dynamic_cast<PopupBase*>(node) == nullptr) {
        platform::Log::warning(std::string("HUD: ") + slot.name + " is no popup; its slot stays empty");
        return nullptr;
    }
    return node;
}

// Fills the typed members by slot name, so renaming a slot in the table means renaming it here
// too. Other names change nothing. A node of another class leaves its member null.
void GameSceneUI::keepScenePrebuilt(const std::string& slot, platform::Node* node) {
    if (slot == "DiePopup") diePopup = dynamic_cast<DiePopup*>(node);
    if (slot == "FieldNoti") fieldNoti = dynamic_cast<FieldNoti*>(node);
    if (slot == "GameEffect") gameEffect = dynamic_cast<GameEffect*>(node);
    if (slot == "UpgradeEffect") upgradeEffect = dynamic_cast<UpgradeEffect*>(node);
    if (slot == "SummonUnitEffect") summonUnitEffect = dynamic_cast<SummonUnitEffect*>(node);
    if (slot == "EventLayer") eventLayer = dynamic_cast<EventLayer*>(node);
    if (slot == "TutorialLayer") tutorialLayer = dynamic_cast<TutorialLayer*>(node);
    if (slot == "ContentDeckManager") contentDeckManager = dynamic_cast<ContentDeckManager*>(node);
}

// Makes the prebuilt nodes, then the tabs, then the layer popup, all hidden except the deck
// manager. Whatever can't be made is skipped and the rest is still built.
void GameSceneUI::initMenuLayer() {
    for (const PrebuiltSlot& slot : prebuiltSlots()) {
        platform::Node* node = makePrebuilt(slot);
        if (node == nullptr) continue;
        const std::string name = slot.name;
        // The deck manager shows nothing itself and stays visible.
        if (name != "ContentDeckManager") node->setVisible(false);
        // The banner sits at 65 percent of the height: 468 on an area 720 high.
        if (name == "FieldNoti") node->setPosition(visibleSize.width * 0.5f, visibleSize.height * kFieldBannerHeight);
        if (slot.zOrder == kDefaultZ) {
            addChild(node);
        } else {
            addChild(node, slot.zOrder);
        }
        // Inserting at the front reverses the table's order, so the last listed slot comes first
        // in the popup list.
        if (slot.listed) popupList.insert(0, static_cast<PopupBase*>(node));
        // Holds a reference of its own besides the parent's, so the node and the typed pointers to
        // it stay valid even if it is removed from the HUD.
        prebuilt.emplace_back(name, platform::RefPtr<platform::Node>(node));
        keepScenePrebuilt(name, node);
    }
    // A type without a tab leaves no gap in the list: if type 2 is missing, type 3 stands at index
    // 1. Find a tab by the type set on it, not by its position.
    for (int type = 1; type <= kTabCount; ++type) {
        const MenuLayerFactory factory = tabFactories()[static_cast<std::size_t>(type)];
        MenuLayer* tab = factory ? factory() : nullptr;
        if (tab == nullptr) {
            // Only a factory that was registered and failed is worth a warning; an unregistered
            // type is skipped silently.
            if (factory) platform::Log::warning("HUD: the tab of menu type " + std::to_string(type) + " could not be made");
            continue;
        }
        tab->setVisible(false);
        tab->setMenuType(static_cast<E_MENU>(type));
        addChild(tab, kTabZ);
        menuLayers.pushBack(tab);
    }
    if (MenuLayer* layer = layerPopupFactory() ? layerPopupFactory()() : nullptr) {
        layer->setVisible(false);
        addChild(layer, kTabZ);
        layerPopups.pushBack(layer);
    }
}

// Joins the end of the popup list, while the prebuilt popups are inserted at its front. Null is
// ignored.
void GameSceneUI::addMenuPopup(PopupBase* popup) {
    if (!popup) return;
    popup->setVisible(false);
    addChild(popup, PopupBase::kHiddenZOrder);
    popupList.pushBack(popup);
}

// An index outside the list gives null: with 3 packages, 0 to 2 are valid while -1 and 3 are not.
InfoNewTimingPackage* GameSceneUI::getTimingPackage(int index) const {
    if (index < 0 || index >= static_cast<int>(timingPackages.size())) return nullptr;
    return timingPackages.at(static_cast<std::size_t>(index));
}


// Makes a fresh popup on each call from the same factories as the prebuilt ones, but doesn't store
// it in their list, so getPrebuilt still returns the one built by init. The slot is marked as
// listed, which makes makePrebuilt reject a node that is no popup.
bool GameSceneUI::openNewPopup(const std::string& name) {
    platform::Node* node = makePrebuilt({name.c_str(), kDefaultZ, true});
    auto* popup = dynamic_cast<PopupBase*>(node);
    if (popup == nullptr) {
        platform::Log::info("HUD: no popup " + name + " to open");
        return false;
    }
    addPopup(popup, true);
    return true;
}
