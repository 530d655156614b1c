/*
 * Hosts the deck view in a menu layer while knowing it only through the Editor hooks. SetEditor
 * has to run before a layer's initUI, which makes the view once; without it deckView stays null
 * and the layer opens empty. Showing the layer sets the view's change mode by the current field,
 * and the view reports edits back through onChangeDeck. Those edits collect in deckChanged, which
 * hideMenuLayer reads to decide whether the scene must take over the new team.
 */
#include "ui/layer_deck.h"

#include <utility>

#include "battle/battle.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

constexpr int kLayerDeckTownField = 2;
constexpr int kLayerDeckFieldTeam = 0;
constexpr int kLayerDeckScorePassMission = 1027;
constexpr int kLayerDeckScorePortrait = 10025;
constexpr int kLayerDeckUnitSlots = 5;

// Showing, scoring and alarms all ask here, so they mean the same deck. Without a battle it is the
// field team's.
int layerDeckSlotType() {
    const Battle* battle = Battle::getInstance();
    return battle != nullptr ? battle->getSlotType() : kLayerDeckFieldTeam;
}

constexpr int kLayerDeckFirstEquipSlot = 1;
constexpr int kLayerDeckLastEquipSlot = 6;

// One possible improvement is enough. The equipment slots run from 1 to 6 inclusive, and an empty
// slot is skipped.
bool layerDeckHeroCanGrow(const InfoUnit& hero) {
    if (hero.isUpgradeEvolutionEnable() || hero.isUpgradeReinforceEnable() || hero.isHigherEquipExist()) return true;
    for (int slot = kLayerDeckFirstEquipSlot; slot <= kLayerDeckLastEquipSlot; ++slot) {
        const InfoEquip* piece = hero.getEquipment(slot);
        if (piece != nullptr && piece->isTranscendence()) return true;
    }
    return false;
}

LayerDeck::Editor& editorHooks() {
    // Created on first use, so SetEditor also works when called from another file's static
    // initialiser.
    static LayerDeck::Editor editor;
    return editor;
}

}  // namespace

void LayerDeck::SetEditor(Editor editor) { editorHooks() = std::move(editor); }

void LayerDeck::ListHooks(HookSlots& into) {
    Editor& editor = editorHooks();
    addHookSlot(into, "LayerDeck", "make", editor.make);
    addHookSlot(into, "LayerDeck", "isChangeMode", editor.isChangeMode);
    addHookSlot(into, "LayerDeck", "setChangeMode", editor.setChangeMode);
    addHookSlot(into, "LayerDeck", "setChangeCallback", editor.setChangeCallback);
    addHookSlot(into, "LayerDeck", "show", editor.show);
    addHookSlot(into, "LayerDeck", "close", editor.close);
    // Editor may hold nothing but std::function members. Adding a seventh stops the build here
    // until it is listed above and the count is raised.
    static_assert(sizeof(Editor) == 6 * sizeof(std::function<void()>), "a hook is missing above");
}

LayerDeck* LayerDeck::create() { return initialisedNode(new LayerDeck); }

void LayerDeck::initUI() {
    MenuLayer::initUI();
    const Editor& editor = editorHooks();
    deckView = editor.make ? editor.make(*this, getContentSize()) : nullptr;
    if (!deckView) return;
    watchChanges();
    if (editor.setChangeMode) editor.setChangeMode(*deckView, false);
}

bool LayerDeck::isChangeMode() const {
    const Editor& editor = editorHooks();
    return deckView != nullptr && editor.isChangeMode && editor.isChangeMode(*deckView);
}

void LayerDeck::watchChanges() {
    const Editor& editor = editorHooks();
    // The callback captures this, so the view must not call it after the layer is gone.
    if (deckView != nullptr && editor.setChangeCallback)
        editor.setChangeCallback(*deckView, [this](bool changed) { onChangeDeck(changed); });
}

void LayerDeck::onChangeDeck(bool changed) {
    // Reports outside change mode are ignored, as the deck is then only being looked at.
    if (isChangeMode()) deckChanged = changed;
}

void LayerDeck::setDeckChangeMode(bool on) {
    const Editor& editor = editorHooks();
    if (deckView != nullptr && editor.setChangeMode) editor.setChangeMode(*deckView, on);
}

void LayerDeck::showMenuLayer() {
    // Drops a mark left from an earlier showing; this asks about the mode the view still has,
    // before the next step sets it anew.
    if (isChangeMode()) deckChanged = false;
    const GameScene* scene = GameScene::getInstance();
    // The deck can be changed only in the town field; without a scene the mode is off.
    setDeckChangeMode(scene != nullptr && scene->getCurrentFieldType() == kLayerDeckTownField);
    if (deckView) {
        watchChanges();
        const Editor& editor = editorHooks();
        if (editor.show) editor.show(*deckView, layerDeckSlotType(), true);
    }
    MenuLayer::showMenuLayer();
}

void LayerDeck::hideMenuLayer() {
    // A second hide stops here, so the mission count and portrait check below do not run again.
    if (!isVisible()) return;
    MenuLayer::hideMenuLayer();
    const Editor& editor = editorHooks();
    if (deckView != nullptr && editor.close) editor.close(*deckView);
    GameScene* scene = GameScene::getInstance();
    // Read after the view has closed, so a change it reports while closing still counts.
    if (deckChanged) {
        if (isChangeMode()) deckChanged = false;
        if (scene != nullptr) scene->setMyTeam();
    } else if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->setBattleScore(false);
    }
    if (scene == nullptr) return;
    const int slotType = layerDeckSlotType();
    // Comes after setMyTeam and runs whether or not the deck changed.
    scene->addUserPassQuestCount(kLayerDeckScorePassMission,
                                 static_cast<int>(UserInfo::getInstance().getBattleScore(slotType)), {});
    scene->checkPortraitCondition(kLayerDeckScorePortrait, 0, 0);
}

void LayerDeck::setLayerUnitAlarms() {
    UserInfo& user = UserInfo::getInstance();
    const DeckInfo* deck = user.getDeckInfo(layerDeckSlotType());
    // Without a deck the alarm keeps its last state.
    if (deck == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (int slot = 0; slot < kLayerDeckUnitSlots; ++slot) {
        const InfoUnit* hero = user.getCharacter(deck->getUnit(slot));
        // An empty slot gives no hero and is passed over; the first hero who can grow lights the
        // alarm and ends the search.
        if (hero == nullptr || !layerDeckHeroCanGrow(*hero)) continue;
        if (hud) hud->setBottomAlarm(1, true);
        return;
    }
    if (hud) hud->setBottomAlarm(1, false);
}
