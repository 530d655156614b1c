/*
 * Builds the battle preview of one monster or boss tile and leads on to the event's deck popup.
 * create stores the two borrowed records and the tile's kind, then initUI lays out the whole popup
 * once: title, enemy row, reward row and enter button. The kind decides the icon, the title and
 * which enemy slots of the stage are read. Entering looks up the deck popup through the HUD, and
 * its answer comes back through a callback into deckChanged.
 */
#include "features/event_games/indiana_tile_popup.h"

#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/game_manager.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/event_games/indiana_tile.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kTilePopupScreen = IndianaTilePopup::kName;
// The layout is written as fractions of this size, so changing it moves and resizes the inner
// panels too.
const platform::Size kTilePopupBackground(712.0f, 742.0f);
constexpr int kTilePopupColumns = 5;
// Monster slots count from 1, so a monster tile reads slots 1 to 5; a boss tile reads five slots
// from kFirstBossSlot.
constexpr int kFirstMonsterColumn = 1;
constexpr int kBossBattleType = 4;
constexpr int kMonsterBattleType = 1;
constexpr float kEnemyScale = 0.75f;
constexpr float kRewardScale = 0.6f;

}  // namespace

// The records and the kind are stored before initUI runs, because isBoss, initEnemies and
// initRewards read them without a null check. The popup keeps plain pointers, so the table records
// must outlive it.
IndianaTilePopup* IndianaTilePopup::create(InfoIndianaMain* stage, InfoIndianaRandom* tile) {
    if (stage == nullptr || tile == nullptr) return nullptr;
    auto* popup = new (std::nothrow) IndianaTilePopup;
    if (popup == nullptr) return nullptr;
    popup->stage = stage;
    popup->tile = tile;
    popup->tileType = tile->getTileType();
    // Named after its kind: the HUD finds it, and the deck popup's start hides it, by that name.
    if (initSharedPopup(popup) == nullptr) return nullptr;
    popup->initUI();
    return popup;
}

// Every kind other than kBoss is treated as a monster tile; create does not check the kind.
bool IndianaTilePopup::isBoss() const { return tileType == IndianaTile::kBoss; }

void IndianaTilePopup::initUI() {
    // create has already built the popup, so a later call returns here and does not add a second
    // set of nodes.
    if (background != nullptr) return;
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kTilePopupBackground, kTilePopupScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    close->setName("CLOSE");
    close->setPosition(kTilePopupBackground.width - 30.0f, kTilePopupBackground.height - 30.0f);
    background->addChild(close);

    battleIcon = ui_nodes::sprite(GameManager::GetBattleTypeIconPath(isBoss() ? kBossBattleType : kMonsterBattleType), kTilePopupScreen);
    battleIcon->setName("BATTLE_TYPE");
    battleIcon->setScale(isBoss() ? 1.0f : 2.0f);
    battleIcon->setPosition(kTilePopupBackground.width * 0.1f, kTilePopupBackground.height * 0.9f);
    background->addChild(battleIcon);
    titleLabel = ui_nodes::label(Language::Lang(isBoss() ? "common_3251" : "common_2156"), "fonts/NotoSansCJKkr-Medium.otf",
                                 26.0f, platform::Color3B::WHITE);
    titleLabel->setName("TITLE");
    titleLabel->enableOutline(platform::Color4B::BLACK, 1);
    titleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The title starts 10 units right of the icon's drawn edge, so the icon's scale has to be
    // counted in. An icon 60 wide at scale 2 is centred at 71.2 and ends at 131.2, which puts the
    // title at 141.2.
    titleLabel->setPosition(battleIcon->getPositionX() + battleIcon->getContentSize().width * battleIcon->getScale() * 0.5f + 10.0f,
                            battleIcon->getPositionY());
    background->addChild(titleLabel);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kTilePopupScreen);
    line->setScale(1.2f);
    line->setPosition(kTilePopupBackground.width * 0.5f, kTilePopupBackground.height * 0.85f);
    background->addChild(line);

    initEnemies();
    initRewards();

    enterButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(260.0f, 114.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Enter(sender); });
    if (enterButton != nullptr) {
        enterButton->setName("ENTER");
        // The cast holds because the button was made by TextButton::create just above; the member
        // has the base type.
        static_cast<TextButton*>(enterButton)->setText(Language::Lang("common_1224"), 30.0f);
        enterButton->setPosition(kTilePopupBackground.width * 0.5f, kTilePopupBackground.height * 0.2f);
        background->addChild(enterButton);
    }
}

// Places up to five enemies in one row, each at the position of its slot. On a boss tile the slot
// that matches the current boss index takes its record from the boss table, and the boss may then
// trade places with another cell.
void IndianaTilePopup::initEnemies() {
    const platform::Size panelSize(kTilePopupBackground.width * 0.85f, kTilePopupBackground.height * 0.275f);
    enemyPanel = ui_nodes::panel("res/ui/common/common_text_bg_13.png", panelSize, kTilePopupScreen);
    enemyPanel->setName("ENEMIES");
    enemyPanel->setPosition(kTilePopupBackground.width * 0.5f, kTilePopupBackground.height * 0.7f);
    background->addChild(enemyPanel);
    enemyView = platform::ScrollView::create(panelSize);
    enemyView->setName("ENEMY_VIEW");
    enemyView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    enemyView->setBounceable(false);
    // The row only shows the enemies: it is not dragged.
    enemyView->setTouchEnabled(false);
    enemyPanel->addChild(enemyView);

    const EventBattleTables& tables = GameManager::getInstance().eventBattles();
    const CharacterTables& characters = GameManager::getInstance().characters();
    const int stageIdx = stage->getStageIdx();
    const int firstColumn = isBoss() ? InfoIndianaMain::kFirstBossSlot : kFirstMonsterColumn;
    // Boss indexes are walked one after the other: -1 asks for the first, and a previous result
    // asks for the one after it. Zero or less means there is none.
    int candidate = tables.GetIndianaMainBossIdx(stageIdx, -1);
    // Stays -1 on a monster tile, which keeps the exchange of places further down from running
    // there.
    int bossSlot = -1;
    const float left = panelSize.width * 0.15f;
    for (int column = 0; column < kTilePopupColumns; ++column) {
        // An empty slot is skipped but keeps its gap, because positions come from the column and
        // not from the number of cells placed.
        const int enemyIdx = stage->getMonster(firstColumn + column);
        if (enemyIdx <= 0) continue;
        InfoMonster* record = characters.GetMonsterInfo(enemyIdx);
        if (isBoss() && enemyIdx == candidate) {
            record = characters.GetBossInfo(candidate);
            bossSlot = column;
        }
        // Levels are written before the cell is made, since the cell is created from this record.
        if (record == nullptr) continue;
        // The shared record carries the stage's levels, as the battle sets them before fielding it.
        record->setLevel(stage->getLevel());
        record->setEvolution(stage->getELevel());
        record->setReinforce(stage->getRLevel());
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, record, enemyView, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(kEnemyScale);
        cell->disableGrayShader();
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // The drawn width plus a gap of 20. A cell 100 wide steps by 95, so column 2 sits at 90.78
        // + 190 = 280.78.
        const float step = cell->getContentSize().width * kEnemyScale + 20.0f;
        cell->setPosition(left + step * static_cast<float>(column), panelSize.height * 0.5f);
        cell->redraw(false);
        // The tag remembers the column. Skipped slots make the index in enemyCells differ from it:
        // with slot 0 empty, the cell of column 2 is at index 1.
        cell->setTag(column);
        enemyView->addChild(cell);
        enemyCells.push_back(cell);
        if (candidate <= 0) continue;
        candidate = tables.GetIndianaMainBossIdx(stageIdx, candidate);
        // A boss slot below 1 means either that no boss has been matched or that it already stands
        // in the first column, so nothing has to move.
        if (candidate <= 0 || bossSlot < 1) continue;
        CellUnit* boss = nullptr;
        CellUnit* other = nullptr;
        // Finds the boss's cell by its tag, and the first placed cell that is not the boss.
        for (CellUnit* placed : enemyCells) {
            if (placed->getTag() == bossSlot && boss == nullptr) boss = placed;
            else if (placed->getTag() != bossSlot && other == nullptr) other = placed;
        }
        if (boss == nullptr) continue;
        // A boss standing alone moves to the row's start and leaves no empty space before it.
        if (other == nullptr) {
            boss->setPositionX(left);
        } else {
            // Only the x positions are exchanged. Tags and the order in enemyCells stay, so
            // getEnemyCells still lists the cells by slot.
            const float x = boss->getPositionX();
            boss->setPositionX(other->getPositionX());
            other->setPositionX(x);
        }
    }
}

void IndianaTilePopup::initRewards() {
    const platform::Size panelSize(kTilePopupBackground.width * 0.85f, kTilePopupBackground.height * 0.2f);
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_text_bg_13.png", panelSize, kTilePopupScreen);
    panel->setName("REWARDS");
    panel->setPosition(kTilePopupBackground.width * 0.5f, kTilePopupBackground.height * 0.45f);
    background->addChild(panel);
    const EquipmentTables& equipment = GameManager::getInstance().equipment();
    // The loop counts from 0 but the record's reward getters count from 1, hence the + 1.
    for (int reward = 0; reward < InfoIndianaRandom::kRewards; ++reward) {
        const int index = tile->getRewardIdx(reward + 1);
        // Rewards without an index or without an item record are left out, and their place in the
        // row stays empty.
        if (index <= 0 || equipment.GetItemInfo(index) == nullptr) continue;
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setReward(tile->getRewardType(reward + 1), index, tile->getRewardCount(reward + 1));
        cell->setScale(kRewardScale);
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // A cell 120 wide steps by 72 + 10 = 82, so the third reward is centred at 90.78 + 164 =
        // 254.78.
        const float step = cell->getContentSize().width * kRewardScale + 10.0f;
        cell->setPosition(panelSize.width * 0.15f + step * static_cast<float>(reward), panelSize.height * 0.5f);
        panel->addChild(cell);
        rewardCells.push_back(cell);
    }
}

void IndianaTilePopup::showPopup() { PopupBase::showPopup(); }

void IndianaTilePopup::hidePopup() { PopupBase::hidePopup(); }

void IndianaTilePopup::removePopup() { PopupBase::removePopup(); }

void IndianaTilePopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}

// Leads through the HUD and its deck manager to the event's deck popup. Each link may be missing,
// and getIndiana's result has to be a ContentDeckPopup; otherwise a warning is logged and the
// preview stays open.
void IndianaTilePopup::onClick_Enter(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getIndiana()) : nullptr;
    if (deck == nullptr) {
        platform::Log::warning("tile digging: no deck popup to enter the battle with");
        return;
    }
    // `keep` holds a reference for as long as the callback exists. The deck popup's start hides
    // this preview, and without the reference `this` could be gone by the time the answer arrives.
    deck->showPopup([this, keep = platform::RefPtr<IndianaTilePopup>(this)](bool changed) { onChangeDeck(changed); });
}

void IndianaTilePopup::onChangeDeck(bool changed) { deckChanged = changed; }
