// The mirror map's bottom panel and the selected tile's detail panel: monsters, rewards, the enter
// and key-opening buttons, opening a tile with keys, the entry popup, and closing.
#include <algorithm>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event_games/event_reward_popups.h"
#include "features/event_games/mirror_map_levels.h"
#include "features/event_games/mirror_map_popup.h"
#include "features/event_games/mirror_map_tile.h"
#include "features/monsters/monster_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kDetailScreen = "MirrorMapPopup";
constexpr const char* kDetailFont = mirror_map::kFont;
// Picks this event's row in the event list when hidePopup refreshes its red dot.
constexpr int kDetailMirrorEvent = 59;
constexpr int kDetailMirrorGuide = 22;
// The result code that recvTileOpen takes as a successful opening; a reply with another value
// changes nothing on the board.
constexpr std::int32_t kDetailOpened = 127;
constexpr float kDetailPanelWidth = 640.0f;
// Folded, the panel has room for the title and the reward row only. The row spans 16 to 146 and
// the separator sits at 260 - 82 = 178. The monster strip would reach from 166 to 316, past the
// top edge, so it is shown only at the unfolded height, where the separator moves up to 358.
constexpr float kDetailFoldedHeight = 260.0f;
constexpr float kDetailUnfoldedHeight = 440.0f;
constexpr float kDetailBottomPanelHeight = 170.0f;
// Monster slots 1 to 5 of a record hold normal monsters, and the slots after them hold bosses. The
// two kinds are looked up through different table calls, so this boundary has to match the
// record's layout.
constexpr int kDetailNormalMonsters = 5;
// Cell i is centred at 80 + 110 * i. The eighth lands at 850, beyond the 580 wide strip, which is
// why the strip scrolls.
constexpr float kDetailMonsterStep = 110.0f;
constexpr float kDetailMonsterStart = 80.0f;
const platform::Size kDetailEntryButton(230.0f, 108.0f);
const platform::Size kDetailExchangeButton(180.0f, 78.0f);
const platform::Size kDetailContinuousButton(160.0f, 80.0f);
const platform::Size kDetailRewardRow(580.0f, 130.0f);
const platform::Size kDetailMonsterStrip(580.0f, 150.0f);
const platform::Color3B kDetailAlertRed(255, 0, 0);

void buttonSoundDetail() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

}  // namespace

// Builds the strip under the board: key count, entry buttons and exchange button. The background
// must exist first, since its size sets the layout. Draw order 30 puts this strip over the detail
// panel, which is added at 25.
void MirrorMapPopup::initBottomPanel() {
    const platform::Size area = background->getContentSize();
    bottomPanel = platform::Node::create();
    bottomPanel->setName("BOTTOM");
    bottomPanel->setContentSize(platform::Size(area.width, kDetailBottomPanelHeight));
    background->addChild(bottomPanel, 30);

    platform::Scale9Sprite* keyBox = ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(170.0f, 60.0f), kDetailScreen);
    keyBox->setName("KEY_BOX");
    keyBox->setPosition(110.0f, kDetailBottomPanelHeight * 0.5f);
    platform::Sprite* key = ui_nodes::sprite("res/ui/event/mirrormap_key.png", kDetailScreen);
    key->setPosition(30.0f, 30.0f);
    keyBox->addChild(key);
    keyLabel = ui_nodes::label("0", kDetailFont, 28.0f, kKeyColour);
    keyLabel->setName("KEY_COUNT");
    keyLabel->setPosition(105.0f, 30.0f);
    keyBox->addChild(keyLabel);
    bottomPanel->addChild(keyBox);

    // Both entry buttons share this spot, so only one may be visible at a time. They start hidden,
    // and showSelectTileInfo picks one for the tile shown.
    const platform::Vec2 entryAt(area.width * 0.55f, kDetailBottomPanelHeight * 0.5f);
    // One handler serves both buttons. onClick_EnterBtn ignores the sender and decides from the
    // mode and the tile's state, so swapping the visible button needs no rewiring.
    auto enter = [this](ZubNode::ZubButtonItem* sender) { onClick_EnterBtn(sender); };
    enterButton = TextButton::create(TextButton::TYPE_GREEN, kDetailEntryButton, enter);
    enterButton->setName("ENTER");
    enterButton->setText(Language::Lang("common_1224"), 0.0f);
    enterButton->setPosition(entryAt);
    enterButton->setVisible(false);
    bottomPanel->addChild(enterButton);
    keyOpenButton = GameButton::create(GameButton::TYPE_PRICE, kDetailEntryButton, enter);
    keyOpenButton->setName("KEY_OPEN");
    keyOpenButton->setText(Language::Lang("common_1236"), 0.0f);
    keyOpenButton->setIcon("res/ui/event/mirrormap_key.png", -1.0f);
    keyOpenButton->setPriceText(1u, 0.0f);
    keyOpenButton->setPosition(entryAt);
    keyOpenButton->setVisible(false);
    bottomPanel->addChild(keyOpenButton);

    exchangeShopButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_ExchangeShop(sender); });
    exchangeShopButton->setName("EXCHANGE_SHOP");
    exchangeShopButton->setTextureSize(kDetailExchangeButton);
    exchangeShopButton->createLabel(Language::Lang("common_2770"), kDetailFont, 24.0f, platform::Color3B::WHITE);
    exchangeShopButton->createIcon("res/ui/event/mirrormap_check.png", false);
    if (exchangeShopButton->icon != nullptr) exchangeShopButton->icon->setPosition(28.0f, kDetailExchangeButton.height * 0.5f);
    exchangeShopButton->createIcon2("res/ui/common/common_alarm.png");
    // The alarm badge sits 10 units in from the top right corner, at (170, 68) on the 180 by 78
    // button, and starts hidden.
    if (exchangeShopButton->icon2 != nullptr) {
        exchangeShopButton->icon2->setPosition(kDetailExchangeButton.width - 10.0f, kDetailExchangeButton.height - 10.0f);
        exchangeShopButton->icon2->setVisible(false);
    }
    exchangeShopButton->setPosition(area.width - 110.0f, kDetailBottomPanelHeight * 0.5f);
    bottomPanel->addChild(exchangeShopButton);
}

// Creates the detail panel's nodes once and leaves them empty and hidden; showSelectTileInfo fills
// them for each tile. The nodes are reused rather than rebuilt, so whatever one tile sets must be
// reset for the next.
void MirrorMapPopup::initDetailPanel() {
    const platform::Size area = background->getContentSize();
    detailPanel = ui_nodes::panel("res/ui/worldmap/worldmap_tile_text_bg.png", platform::Size(kDetailPanelWidth, kDetailFoldedHeight), kDetailScreen);
    detailPanel->setName("DETAIL");
    // With the anchor on the bottom edge, a change of height grows the panel upward and its foot
    // stays 6 units above the bottom panel.
    detailPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    detailPanel->setPosition(area.width * 0.5f, kDetailBottomPanelHeight + 6.0f);
    detailPanel->setVisible(false);
    background->addChild(detailPanel, 25);

    // Taps on the panel stay off the board.
    panelCatcher = ZubNode::ZubSpriteButton::create("res/ui/worldmap/worldmap_tile_text_bg.png", [](ZubNode::ZubButtonItem*) {});
    panelCatcher->setName("PANEL_CATCHER");
    // Drawn fully transparent, so it only takes touches. It is added without a draw order while
    // the panel's other children use 1, which keeps the fold and continuous buttons above it and
    // tappable.
    panelCatcher->setOpacity(0);
    detailPanel->addChild(panelCatcher);
    detailTitleLabel = ui_nodes::label("", kDetailFont, 28.0f, platform::Color3B::WHITE);
    detailTitleLabel->setName("DETAIL_TITLE");
    detailPanel->addChild(detailTitleLabel, 1);
    foldButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_unfold_1.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_InfoFoldBtn(sender); });
    foldButton->setName("FOLD");
    detailPanel->addChild(foldButton, 1);
    difficultyIcon = ui_nodes::sprite(mirror_map::levelOf(level).icon, kDetailScreen);
    difficultyIcon->setName("DIFFICULTY");
    difficultyIcon->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    difficultyIcon->setScale(2.0f);
    detailPanel->addChild(difficultyIcon, 1);
    separator = ui_nodes::sprite("res/ui/worldmap/worldmap_tile_text_bg_line.png", kDetailScreen);
    // Stretches the line to 588 units whatever the image's width: an image 294 wide gets a scale
    // of 2. The width test avoids a division by zero.
    separator->setScaleX(separator->getContentSize().width > 0.0f ? 588.0f / separator->getContentSize().width : 1.0f);
    detailPanel->addChild(separator, 1);

    // A child of the panel although layoutDetailPanel places it above the top edge, so it moves
    // with the panel's height and hides together with it.
    continuousButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_11_off.png", "res/ui/common/common_btn_11.png", "res/ui/common/common_btn_11_off.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_ContinuousBattle(sender); });
    continuousButton->setName("CONTINUOUS");
    continuousButton->setTextureSize(kDetailContinuousButton);
    continuousButton->createLabel(Language::Lang("common_3195"), kDetailFont, 22.0f, platform::Color3B::WHITE);
    if (continuousButton->label != nullptr) continuousButton->label->setBBCode(true);
    detailPanel->addChild(continuousButton, 1);

    rewardRow = ui_nodes::panel("res/ui/common/common_toast_popup_2_textbg1.png", kDetailRewardRow, kDetailScreen);
    rewardRow->setName("REWARDS");
    rewardRow->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    rewardRow->setPosition(kDetailPanelWidth * 0.5f, 16.0f);
    detailPanel->addChild(rewardRow, 1);
    for (std::size_t k = 0; k < rewardCells.size(); ++k) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        // A cell that could not be created leaves its slot null, so code walking rewardCells has
        // to test each entry, as setRewardInfo does.
        if (cell == nullptr) continue;
        cell->setScale(0.6f);
        const float width = cell->getContentSize().width;
        // The step is 0.7 of the unscaled width while the cell is drawn at 0.6, leaving a gap of a
        // tenth. For a width of 100 the centres are 80, 150 and 220.
        cell->setPosition(80.0f + 0.7f * width * static_cast<float>(k), kDetailRewardRow.height * 0.5f);
        cell->setVisible(false);
        rewardRow->addChild(cell);
        rewardCells[k] = cell;
    }

    monsterStrip = ui_nodes::panel("res/ui/common/common_toast_popup_2_textbg1.png", kDetailMonsterStrip, kDetailScreen);
    monsterStrip->setName("MONSTERS");
    monsterStrip->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    monsterStrip->setPosition(kDetailPanelWidth * 0.5f, 16.0f + kDetailRewardRow.height + 20.0f);
    detailPanel->addChild(monsterStrip, 1);
    monsterView = platform::ScrollView::create(kDetailMonsterStrip);
    monsterView->setName("MONSTER_VIEW");
    monsterView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    monsterView->setBounceable(false);
    monsterStrip->addChild(monsterView);
    // A fixed pool of eight cells, hidden until setMonsterInfo fills them from the left.
    // monsterCells keeps them in the same order as their positions.
    for (int i = 0; i < kMonsterCells; ++i) {
        auto* cell = new CellMonster(monsterView);
        // Gives up the reference made by new; from then on the cell lives through its parent view
        // and monsterCells, so it must be added to them right away.
        cell->autorelease();
        cell->setScale(0.7f);
        cell->setPosition(kDetailMonsterStart + kDetailMonsterStep * static_cast<float>(i), kDetailMonsterStrip.height * 0.5f);
        cell->setVisible(false);
        cell->callback = [this](CellMonster* tapped) { selectMonster(tapped); };
        monsterView->addChild(cell);
        monsterCells.pushBack(cell);
    }
    // Has to stay last: the layout dereferences the title, fold button, separator, icon, catcher
    // and monster strip created above.
    layoutDetailPanel(kDetailFoldedHeight);
}

// The one place that positions what hangs from the panel's top edge. At height 260 the title is at
// 214 and the continuous button at 320; at 440 they are at 394 and 500. The catcher is resized
// too, otherwise the part added by unfolding would let taps through to the board. The reward row
// is fixed to the bottom and needs no update.
void MirrorMapPopup::layoutDetailPanel(float height) {
    detailPanel->setContentSize(platform::Size(kDetailPanelWidth, height));
    detailTitleLabel->setPosition(kDetailPanelWidth * 0.5f, height - 46.0f);
    foldButton->setPosition(kDetailPanelWidth * 0.92f, height - 46.0f);
    separator->setPosition(kDetailPanelWidth * 0.5f, height - 82.0f);
    difficultyIcon->setPosition(20.0f, height - 20.0f);
    continuousButton->setPosition(kDetailPanelWidth - kDetailContinuousButton.width * 0.5f, height + 60.0f);
    panelCatcher->setTextureSize(platform::Size(kDetailPanelWidth, height));
    panelCatcher->setPosition(kDetailPanelWidth * 0.5f, height * 0.5f);
    monsterStrip->setPosition(kDetailPanelWidth * 0.5f, 16.0f + kDetailRewardRow.height + 20.0f);
}

// Redraws the whole panel for a record at the current level: monsters, rewards, entry button,
// selection frame and fold state. It is also the redraw after folding, so it must give the same
// result when repeated for the same tile. A null record leaves the panel as it was.
void MirrorMapPopup::showSelectTileInfo(InfoMirrorMap* record) {
    if (record == nullptr) return;
    detailPanel->setVisible(true);
    setMonsterInfo(record);
    setRewardInfo(record);
    // Both buttons go back to hidden and enabled first, because the branches below only switch on
    // what they need. Without this, the disabled state of a cleared tile would carry over to the
    // next one.
    enterButton->setVisible(false);
    enterButton->setEnabled(true);
    keyOpenButton->setVisible(false);
    keyOpenButton->setEnabled(true);
    const bool cleared = record->getCleared(level);
    const bool opened = record->getOpened(level);
    const UserInfo& user = UserInfo::getInstance();
    if (!user.getMirrorMapContinuousBattle()) {
        // Normal mode, cleared tested before opened: a cleared tile shows a disabled enter button
        // with its own caption, an opened one can be entered, and a closed one offers the key
        // button. That button stays enabled even without a cleared neighbour, since
        // onClick_EnterBtn answers that case with a toast.
        if (cleared) {
            enterButton->setVisible(true);
            enterButton->setEnabled(false);
            enterButton->setText(Language::Lang("common_1065"), 0.0f);
        } else if (opened) {
            enterButton->setVisible(true);
            enterButton->setText(Language::Lang("common_1224"), 0.0f);
        } else {
            keyOpenButton->setVisible(true);
        }
    } else {
        enterButton->setText(Language::Lang("common_1224"), 0.0f);
        // In continuous mode the button acts on the route, not on the tile shown. With at least
        // one tile in the route a button is usable, and the shown tile's opened state only decides
        // which of the two. With an empty route the matching button appears disabled.
        if (user.getMirrorMapBattleXYTotalCount() > 0) {
            (opened ? static_cast<platform::Node*>(enterButton) : keyOpenButton)->setVisible(true);
        } else if (cleared || opened) {
            enterButton->setVisible(true);
            enterButton->setEnabled(false);
            enterButton->setText(Language::Lang("common_1065"), 0.0f);
        } else {
            keyOpenButton->setVisible(true);
            keyOpenButton->setEnabled(false);
        }
    }
    // A record without a tile on the board leaves the selection frame where it was.
    if (const MirrorMapTile* tile = tileOf(record)) {
        selectionFrame->setPosition(tile->getPosition());
        selectionFrame->setVisible(true);
    }
    foldButton->setTexture(infoUnfolded ? "res/ui/common/common_btn_fold_1.png" : "res/ui/common/common_btn_unfold_1.png");
    monsterStrip->setVisible(infoUnfolded);
    layoutDetailPanel(infoUnfolded ? kDetailUnfoldedHeight : kDetailFoldedHeight);
    // The record's name is a language key, and the position is shown 1-based as stored, for
    // example "[20,20]".
    detailTitleLabel->setString(
        ZubUtils::format("%s [%d,%d]", Language::Lang(record->getName().c_str()).c_str(), record->getX(), record->getY()));
    foldButton->setVisible(true);
}

// Fills the cell pool with the record's distinct monsters, normal ones first and then bosses.
// Slots 7, 7, 0, 9, 7 give two cells, for 7 and 9. Duplicates are removed within each list only,
// because the same number in the other list goes through a different lookup.
void MirrorMapPopup::setMonsterInfo(InfoMirrorMap* record) {
    for (CellMonster* cell : monsterCells) cell->setVisible(false);
    std::vector<int> normal;
    std::vector<int> bosses;
    for (int n = 1; n <= InfoMirrorMap::kMonsters; ++n) {
        const int monster = record->getMonster(n);
        std::vector<int>& list = n <= kDetailNormalMonsters ? normal : bosses;
        if (monster != 0 && std::find(list.begin(), list.end(), monster) == list.end()) list.push_back(monster);
    }
    const CharacterTables& characters = GameManager::getInstance().characters();
    std::size_t filled = 0;
    auto fill = [&](InfoMonster* monster) {
        // An id the tables don't know is skipped without using up a cell, so no gap appears.
        // Monsters beyond the eighth are dropped.
        if (monster == nullptr || filled >= monsterCells.size()) return;
        // The level depends on the shown map level, so it is set before the cell is drawn.
        monster->setLevel(record->getLevel(level));
        CellMonster* cell = monsterCells.at(filled++);
        cell->info = monster;
        cell->drawInfo();
        cell->setVisibleLevel(true, false);
        cell->setVisibleMonType(false);
        cell->setVisible(true);
    };
    for (int id : normal) fill(characters.GetMonsterInfo(id));
    for (int id : bosses) fill(characters.GetBossInfo(id));
    // The container is never narrower than the view. Three monsters need 3 * 110 + 80 = 410 and
    // get 580; eight need 960 and scroll.
    const float width = std::max(kDetailMonsterStep * static_cast<float>(filled) + kDetailMonsterStart, monsterView->getViewSize().width);
    monsterView->setContainerSize(platform::Size(width, kDetailMonsterStrip.height));
    // Returns to the start, so a scroll position left from a longer list doesn't hide the new
    // tile's first monsters.
    monsterView->setContentOffset(platform::Vec2::ZERO);
}

void MirrorMapPopup::setRewardInfo(InfoMirrorMap* record) {
    for (std::size_t k = 0; k < rewardCells.size(); ++k) {
        CellItem* cell = rewardCells[k];
        if (cell == nullptr) continue;
        cell->setVisible(false);
        // Drops of all levels lie in one 1-based list, kDropsPerLevel entries to a level. Level
        // value 0 reads entries 1, 2 and 3; level value 1 starts at kDropsPerLevel + 1.
        const int entry = InfoMirrorMap::kDropsPerLevel * level + static_cast<int>(k) + 1;
        const int type = record->getDropType(entry);
        const int index = record->getDropIdx(entry);
        // An empty entry leaves its own cell hidden; later rewards keep their places instead of
        // moving up.
        if (type == 0 || index == 0) continue;
        cell->setReward(type, index, record->getDropCount(entry));
        cell->setVisible(true);
    }
}

void MirrorMapPopup::onClick_InfoFoldBtn(ZubNode::ZubButtonItem*) {
    buttonSoundDetail();
    // Flipped before the redraw, which reads the flag for the texture, the strip and the height.
    // The flag belongs to the popup, so the next selected tile opens in the same fold state.
    infoUnfolded = !infoUnfolded;
    showSelectTileInfo(selectedTile);
}

void MirrorMapPopup::selectMonster(CellMonster* cell) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || cell == nullptr || cell->info == nullptr) return;
    if (MonsterPopup* popup = MonsterPopup::create(nullptr, cell->info, true, 0)) hud->addPopup(popup, true);
}

// Opens the entry popup shared by normal and continuous mode. The callback holds a counted
// reference, so this popup's memory stays valid until the callback is released, and stillShown
// filters out an answer that comes after the map has gone.
void MirrorMapPopup::openDeckPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // The cast gives null both for a missing popup and for one of another type, so one test covers
    // both.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getMirrorMap()) : nullptr;
    if (deck == nullptr) {
        platform::Log::warning("mirror map: no entry popup to open");
        return;
    }
    deck->showPopup([self = platform::RefPtr<MirrorMapPopup>(this)](bool changed) {
        if (MirrorMapPopup* map = stillShown(self)) map->onChangeDeck(changed);
    });
}

// Handles both entry buttons. Continuous mode starts from the first tile of the route; normal mode
// enters an opened tile, offers to open one beside a cleared tile, and refuses the others with a
// toast.
void MirrorMapPopup::onClick_EnterBtn(ZubNode::ZubButtonItem*) {
    buttonSoundDetail();
    UserInfo& user = UserInfo::getInstance();
    user.setMirrorMapBattleLevel(level);
    GameScene* scene = GameScene::getInstance();
    if (user.getMirrorMapContinuousBattle()) {
        const std::vector<platform::Vec2>& route = user.getMirrorMapBattleXY();
        if (route.empty()) return;
        // Route positions are stored as float vectors holding 1-based board coordinates, which is
        // what getTile expects.
        const MirrorMapTile* first = getTile(static_cast<int>(route.front().x), static_cast<int>(route.front().y));
        if (first == nullptr) return;
        // The run starts at the route's first tile, so the selection is replaced even if another
        // tile was tapped last.
        selectedTile = first->getRecord();
        user.setMirrorMapTotalBattleCount(user.getMirrorMapBattleXYTotalCount());
        // The scene gets the tile only when it is already opened at this level; the entry popup is
        // opened in either case.
        if (selectedTile->getOpened(level) && scene != nullptr) scene->setMirrorMap(level, selectedTile);
        openDeckPopup();
        return;
    }
    if (selectedTile == nullptr) return;
    PopupManager* popups = PopupManager::getInstance();
    if (selectedTile->getOpened(level)) {
        // The scene must know the level and tile before the entry popup opens for them.
        if (scene != nullptr) scene->setMirrorMap(level, selectedTile);
        openDeckPopup();
    } else if (selectedTile->getBesideCleared(level)) {
        // With keys in hand the player confirms first, and only the confirmation sends the request
        // through showTileOpenPopup. Without keys a one-button alert ends the attempt.
        if (user.getMirrorMapKeyCount() != 0) {
            popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_3164"),
                                   Language::Lang("common_3165"), kDetailAlertRed,
                                   [self = platform::RefPtr<MirrorMapPopup>(this)] { if (MirrorMapPopup* map = stillShown(self)) map->showTileOpenPopup(); }, {});
        } else {
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_3166"),
                                   Language::Lang("common_3167"), kDetailAlertRed, {}, {});
        }
    } else {
        popups->showToastPopup(Language::Lang("common_3168"));
    }
}

// Sends the opening request for the selected tile. The loading popup goes up first, and each way
// out takes it down: recvTileOpen when the map is still shown, the else branch when it is not, and
// the last callback for a request that gets no reply.
void MirrorMapPopup::showTileOpenPopup() {
    if (selectedTile == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::EventDungeons::openMirrorTile(
        level, selectedTile->getX(), selectedTile->getY(),
        [self = platform::RefPtr<MirrorMapPopup>(this)](const char* reply) {
            if (MirrorMapPopup* map = stillShown(self)) map->recvTileOpen(reply);
            else PopupManager::getInstance()->hideLoadingPopup(false);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void MirrorMapPopup::recvTileOpen(const char* reply) {
    // Comes before the checks, so that none of the early returns leaves the loading popup covering
    // the screen.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (reply == nullptr || selectedTile == nullptr) return;
    // The message verified the reply before handing it on.
    const auto* answer = flatbuffers::GetRoot<proto::proto_updateMirrorEventTileInfoReply>(reply);
    if (answer->result() != kDetailOpened) return;
    // The level is taken from the reply, not from the tab shown, and is range-checked before the
    // cast to the enum.
    const int opened = answer->level();
    if (opened < 0 || opened >= kMirrorLevels) {
        platform::Log::info(ZubUtils::format("mirror map: the opening's level %d is no level", opened));
        return;
    }
    // The board is patched in place for this one tile: the lock goes, the flag that offered the
    // opening is cleared, and the enter button takes the key button's place without a full redraw.
    if (MirrorMapTile* tile = tileOf(selectedTile)) tile->setVisibleLock(false);
    selectedTile->setBesideCleared(static_cast<MIRROR_LEVEL>(opened), false);
    keyOpenButton->setVisible(false);
    enterButton->setVisible(true);
    enterButton->setEnabled(true);
    enterButton->setText(Language::Lang("common_1224"), 0.0f);
    keyLabel->setString(ZubUtils::toString(UserInfo::getInstance().getMirrorMapKeyCount()));
    // A continuous run goes straight on to the entry popup. In normal mode the player stays on the
    // board and presses the enter button that has just appeared.
    if (UserInfo::getInstance().getMirrorMapContinuousBattle()) {
        if (GameScene* scene = GameScene::getInstance()) scene->setMirrorMap(level, selectedTile);
        openDeckPopup();
    }
}

// Only remembers the answer; the team is rebuilt in hidePopup. Each answer replaces the one
// before, so a later false cancels an earlier true.
void MirrorMapPopup::onChangeDeck(bool changed) { deckChanged = changed; }

void MirrorMapPopup::onClick_ExchangeShop(ZubNode::ZubButtonItem*) {
    buttonSoundDetail();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (MirrorMapRewardPopup* rewards = MirrorMapRewardPopup::create()) hud->addPopup(rewards, true);
}

void MirrorMapPopup::onClick_Info(ZubNode::ZubButtonItem*) {
    buttonSoundDetail();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (GuidePopup* guide = GuidePopup::create(kDetailMirrorGuide)) hud->addPopup(guide, true);
}

void MirrorMapPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    buttonSoundDetail();
    // Hiding comes first because it refreshes the event list's red dots; the list is then shown
    // already up to date.
    hidePopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr) list->setVisible(true);
}

void MirrorMapPopup::hidePopup(bool) {
    GameScene* scene = GameScene::getInstance();
    // The flag is cleared only when the team is really rebuilt. While the scene reports a
    // character change, the rebuild is skipped and the flag stays set for a later hide.
    if (deckChanged && scene != nullptr && !scene->getChangeCharacter()) {
        deckChanged = false;
        scene->setMyTeam();
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (EventPopup* list = hud != nullptr ? hud->getEventPopup() : nullptr) {
        // The row can be absent from the list, in which case the tabs keep their state. The row's
        // own dot is set before the tabs are redrawn.
        if (EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kDetailMirrorEvent))) {
            if (platform::Sprite* alarm = row->getAlarmIcon()) alarm->setVisible(UserInfo::getInstance().canGetMirrorMapReward());
            list->drawAlarmOnTabs();
        }
    }
    // The base class hides the popup last, after the members and the event list have been dealt
    // with.
    PopupBase::hidePopup();
}
