#include "ui/layer_deck.h"

#include "battle/battle.h"
#include "data/characters/info_unit.h"
#include "data/records/info_equip.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "features/team_editing/deck_view.h"

namespace {

constexpr int kLayerDeckTownField = 2;
constexpr int kLayerDeckFieldTeam = 0;
constexpr int kLayerDeckScorePassMission = 1027;
constexpr int kLayerDeckScorePortrait = 10025;
constexpr int kLayerDeckUnitSlots = 5;

int layerDeckSlotType() {
    const Battle* battle = Battle::getInstance();
    return battle != nullptr ? battle->getSlotType() : kLayerDeckFieldTeam;
}

constexpr int kLayerDeckFirstEquipSlot = 1;
constexpr int kLayerDeckLastEquipSlot = 6;

bool layerDeckHeroCanGrow(const InfoUnit& hero) {
    if (hero.isUpgradeEvolutionEnable() || hero.isUpgradeReinforceEnable() || hero.isHigherEquipExist()) return true;
    for (int slot = kLayerDeckFirstEquipSlot; slot <= kLayerDeckLastEquipSlot; ++slot) {
        const InfoEquip* piece = hero.getEquipment(slot);
        if (piece != nullptr && piece->isTranscendence()) return true;
    }
    return false;
}

}  // namespace

LayerDeck* LayerDeck::create() {
    auto* layer = new LayerDeck;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void LayerDeck::initUI() {
    MenuLayer::initUI();
    deckView = DeckView::create(getContentSize());
    if (!deckView) return;
    deckView->changeDeckCallback = [this](bool changed) { onChangeDeck(changed); };
    deckView->deckChangeMode = false;
    deckView->setGoTownCallback([this] { showMenuLayer(); });
    addChild(deckView);
}

void LayerDeck::onChangeDeck(bool changed) {
    if (deckView != nullptr && deckView->deckChangeMode) deckChanged = changed;
}

void LayerDeck::setDeckChangeMode(bool on) {
    if (deckView) deckView->deckChangeMode = on;
}

void LayerDeck::showMenuLayer() {
    if (deckView != nullptr && deckView->deckChangeMode) deckChanged = false;
    const GameScene* scene = GameScene::getInstance();
    setDeckChangeMode(scene != nullptr && scene->getCurrentFieldType() == kLayerDeckTownField);
    if (deckView) {
        deckView->changeDeckCallback = [this](bool changed) { onChangeDeck(changed); };
        deckView->show(layerDeckSlotType(), true);
    }
    MenuLayer::showMenuLayer();
}

void LayerDeck::hideMenuLayer() {
    if (!isVisible()) return;
    MenuLayer::hideMenuLayer();
    if (deckView) deckView->close();
    GameScene* scene = GameScene::getInstance();
    if (deckChanged) {
        if (deckView != nullptr && deckView->deckChangeMode) deckChanged = false;
        if (scene != nullptr) scene->setMyTeam();
    } else if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->setBattleScore(false);
    }
    if (scene == nullptr) return;
    const int slotType = layerDeckSlotType();
    scene->addUserPassQuestCount(kLayerDeckScorePassMission,
                                 static_cast<int>(UserInfo::getInstance().getBattleScore(slotType)), {});
    scene->checkPortraitCondition(kLayerDeckScorePortrait, 0, 0);
}

void LayerDeck::setLayerUnitAlarms() {
    UserInfo& user = UserInfo::getInstance();
    const DeckInfo* deck = user.getDeckInfo(layerDeckSlotType());
    if (deck == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (int slot = 0; slot < kLayerDeckUnitSlots; ++slot) {
        const InfoUnit* hero = user.getCharacter(deck->getUnit(slot));
        if (hero == nullptr || !layerDeckHeroCanGrow(*hero)) continue;
        if (hud) hud->setBottomAlarm(1, true);
        return;
    }
    if (hud) hud->setBottomAlarm(1, false);
}
