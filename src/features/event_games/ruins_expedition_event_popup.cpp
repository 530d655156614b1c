// The ruins expedition popup's build, its buttons and its closing; the read, the path and the plate
// details are in ruins_expedition_path.cpp.
#include "features/event_games/ruins_expedition_event_popup.h"

#include <new>

#include "data/characters/info_monster.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/world_tables.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/event/event_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

// Sets up the screen's fixed nodes once and turns its buttons into calls on the scene, the HUD and
// the deck popup. initUI leaves the path empty, the arrow and enemy cells hidden and the enter
// button off; the drawing methods fill them through the same member pointers, so initUI has to run
// before any of them. The deck popup reports back through onChangeDeck, and the flag it leaves is
// read in hidePopup, which either takes the player out of the ruins dungeon or applies the changed
// team. A closer registered under the popup's name lets the HUD hide it without that last step.
constexpr const char* kRuinsScreen = "RuinsExpeditionEventPopup";
constexpr const char* kRuinsFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kRuinsBackground(724.0f, 1288.0f);
constexpr float kPathHeight = 785.0f;
constexpr float kInfoWidth = 700.0f;
constexpr float kInfoHeight = 190.0f;
// One above the highest z a plate cell gets on the path (kPlateTopZ, 255), so the arrow is drawn
// over every plate. Change the two together.
constexpr int kArrowZ = 256;
constexpr int kRuinsGuide = 15;
// Used both for the currency icon on the exchange button and for the shop that button opens, so
// the icon matches the shop.
constexpr int kRuinsCoinShop = 9;
constexpr int kRuinsTownField = 2;

void ruinsButtonSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// The field type of the current field map, as the main scene keeps it.
bool inTown() {
    const GameScene* scene = GameScene::getInstance();
    // Without a scene the answer is false, so the enter and exchange buttons then show their toast
    // instead of going on.
    return scene != nullptr && scene->getCurrentFieldType() == kRuinsTownField;
}

// The HUD hides the popup by name when the plate's battle starts: the player stays in the dungeon.
const bool ruinsPopupCloser = [] {
    // The bool exists to run this registration during static initialization, before any popup is
    // made. The name must be the one initUI passes to setName.
    GameSceneUI::SetNamedPopupCloser(RuinsExpeditionEventPopup::kName, [](PopupBase* popup) {
        // The closer gets a plain PopupBase, so the cast picks out this class; any other type, or
        // null, is left alone.
        if (auto* ruins = dynamic_cast<RuinsExpeditionEventPopup*>(popup)) ruins->hidePopup(false);
    });
    return true;
}();

}  // namespace

RuinsExpeditionEventPopup* RuinsExpeditionEventPopup::create(int startPlate) {
    // The start plate is only stored here; showStart uses it once the server's reply has arrived.
    return initSharedPopup(new (std::nothrow) RuinsExpeditionEventPopup(startPlate));
}

void RuinsExpeditionEventPopup::initUI() {
    // The background doubles as the mark that the nodes exist: a second call returns here instead
    // of building them twice.
    if (background != nullptr) return;
    setName(kName);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kRuinsBackground, kRuinsScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_2765"), kRuinsFont, 32.0f, platform::Color3B::WHITE);
    title->setPosition(kRuinsBackground.width * 0.5f, kRuinsBackground.height - 40.0f);
    background->addChild(title);
    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    closeButton->setName("CLOSE");
    closeButton->setPosition(kRuinsBackground.width - 40.0f, kRuinsBackground.height - 40.0f);
    background->addChild(closeButton, 2);

    path = platform::ScrollView::create(platform::Size(kRuinsBackground.width - 20.0f, kPathHeight));
    path->setName("PATH");
    path->setDirection(platform::ScrollView::Direction::VERTICAL);
    // The y is 1288 - 100 - 785 = 403, which leaves the lower part of the background to the info
    // panel and the bottom bar. The x of 10 is half of the 20 taken off the width.
    path->setPosition(10.0f, kRuinsBackground.height - 100.0f - kPathHeight);
    background->addChild(path);
    arrow = ui_nodes::frameSprite("common_arrow_11.png", kRuinsScreen);
    arrow->setName("ARROW");
    arrow->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Hidden until placeArrow finds the cell of the chosen plate.
    arrow->setVisible(false);
    // As a child of the path the arrow scrolls with the plates, and placeArrow can use a cell's
    // position for it without converting.
    path->addChild(arrow, kArrowZ);

    initInfoPanel(background);
    initBottom(background);
}

void RuinsExpeditionEventPopup::initInfoPanel(platform::Scale9Sprite* parent) {
    infoPanel = ui_nodes::panel("res/ui/guild/guildquest_list_bg.png", platform::Size(kInfoWidth, kInfoHeight), kRuinsScreen);
    infoPanel->setName("INFO_BG");
    infoPanel->setPosition(kRuinsBackground.width * 0.5f, 290.0f);
    parent->addChild(infoPanel, 1);
    // Taps on the panel must not reach the path under it.
    auto* cover = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_transparent.png", [](ZubNode::ZubButtonItem*) {});
    cover->setName("INFO_COVER");
    // Stretched to the panel's full 700 by 190 so that no edge of it lets a tap through.
    cover->setTextureSize(platform::Size(kInfoWidth, kInfoHeight));
    cover->setOpacity(0);
    cover->setPosition(kInfoWidth * 0.5f, kInfoHeight * 0.5f);
    infoPanel->addChild(cover);

    plateIcon = ui_nodes::sprite("res/ui/common/common_icon_fightpower_1.png", kRuinsScreen);
    plateIcon->setName("PLATE_ICON");
    plateIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    plateIcon->setScale(1.1f);
    plateIcon->setPosition(20.0f, kInfoHeight * 0.62f);
    // The panel's contents go in at z 1, over the cover, which has the default z.
    infoPanel->addChild(plateIcon, 1);
    kindLabel = ui_nodes::label("", kRuinsFont, 32.0f, platform::Color3B::WHITE);
    kindLabel->setName("KIND");
    kindLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 3);
    kindLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    kindLabel->setPosition(90.0f, kInfoHeight * 0.62f);
    infoPanel->addChild(kindLabel, 1);
    levelLabel = ui_nodes::label("", kRuinsFont, 26.0f, platform::Color3B::WHITE);
    levelLabel->setName("LEVEL");
    levelLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    levelLabel->setMaxScaleWidth(220.0f);
    levelLabel->setPosition(130.0f, kInfoHeight * 0.28f);
    infoPanel->addChild(levelLabel, 1);
    const platform::Size bar(210.0f, 30.0f);
    hpFrame = ui_nodes::panel("res/ui/guild_raid/raid_boss_hp_bg_2.png", bar, kRuinsScreen);
    hpFrame->setName("HP_FRAME");
    hpFrame->setPosition(130.0f, kInfoHeight * 0.28f - 36.0f);
    hpFrame->setVisible(false);
    infoPanel->addChild(hpFrame, 1);
    hpFill = ui_nodes::panel("res/ui/guild_raid/raid_boss_hp_2.png", bar, kRuinsScreen);
    hpFill->setName("HP_FILL");
    // Anchored at its left edge, so the setScaleX that drawBossHp applies empties the bar from the
    // right: a share of 0.5 leaves the left 105 of 210 units.
    hpFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    hpFill->setPosition(0.0f, bar.height * 0.5f);
    hpFrame->addChild(hpFill);
    for (std::size_t i = 0; i < enemyCells.size(); ++i) {
        // autorelease gives up the creating reference, and addChild below takes the one that keeps
        // the cell alive. The array holds plain pointers, valid as long as the panel keeps its
        // children.
        auto* cell = new CellMonster();
        cell->autorelease();
        cell->setName("ENEMY_" + std::to_string(i + 1));
        cell->setScale(0.75f);
        cell->setVisibleLevel(false, false);
        // The three cells stand at x 350, 455 and 560 on the 700 wide panel.
        cell->setPosition(kInfoWidth * (0.5f + 0.15f * static_cast<float>(i)), kInfoHeight * 0.5f);
        cell->setVisible(false);
        infoPanel->addChild(cell, 1);
        enemyCells[i] = cell;
    }
}

void RuinsExpeditionEventPopup::initBottom(platform::Scale9Sprite* parent) {
    const platform::Size barSize(704.0f, 135.0f);
    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", barSize, kRuinsScreen);
    bar->setName("BOTTOM");
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(kRuinsBackground.width * 0.5f, 33.0f);
    parent->addChild(bar, 1);
    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_Info(sender); });
    infoButton->setName("INFO");
    infoButton->setPosition(60.0f, barSize.height * 0.5f);
    bar->addChild(infoButton);
    enterButton = GameButton::create(GameButton::TYPE_TEXT, platform::Size(246.0f, 100.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Enter(sender); });
    enterButton->setName("ENTER");
    enterButton->setText(Language::Lang("common_1224"), 26.0f);
    if (enterButton->label != nullptr) enterButton->label->setMaxScaleWidth(230.0f);
    enterButton->setPosition(barSize.width * 0.35f, barSize.height * 0.5f);
    // drawInfo turns it on when the plate it shows is playable and not yet completed.
    enterButton->setEnabled(false);
    bar->addChild(enterButton);
    exchangeButton = GameButton::create(static_cast<GameButton::Type>(3), platform::Size(246.0f, 100.0f),
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Exchange(sender); });
    exchangeButton->setName("EXCHANGE");
    exchangeButton->setText(Language::Lang("common_2770"), 26.0f);
    // Narrower than the enter button's 230 on a button of the same size, as the currency icon set
    // below shares the space.
    if (exchangeButton->label != nullptr) exchangeButton->label->setMaxScaleWidth(170.0f);
    const int currency = WorldTables::GetTownShopPriceIndex(static_cast<E_NpcShopType>(kRuinsCoinShop));
    exchangeButton->setIcon(ZubUtils::format("res/icon/item/item_%d.png", currency), 1.05f);
    exchangeButton->setPosition(barSize.width * 0.77f, barSize.height * 0.5f);
    bar->addChild(exchangeButton);
}

void RuinsExpeditionEventPopup::onClick_Info(ZubNode::ZubButtonItem*) {
    ruinsButtonSound();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (GuidePopup* guide = GuidePopup::create(kRuinsGuide); guide != nullptr && hud != nullptr) hud->addPopup(guide, true);
}

void RuinsExpeditionEventPopup::onClick_Enter(ZubNode::ZubButtonItem*) {
    ruinsButtonSound();
    // Checked before the deck is looked up: outside the town field the tap ends in a toast and no
    // deck opens.
    if (!inTown()) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_629"));
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    // The lookup goes from HUD to deck manager to popup, and a null at any step, or a popup of
    // another type, ends in the warning below.
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getRuinsExpedition()) : nullptr;
    if (deck == nullptr) {
        platform::Log::warning("ruins expedition: no deck popup; the plate is not entered");
        return;
    }
    // The chosen plate is not passed along; drawInfo has already put its idx in UserInfo. The
    // callback holds a counted reference, so the popup's memory outlives the deck's stay on
    // screen, and stillShown decides whether the popup may still take the result.
    deck->showPopup([self = platform::RefPtr<RuinsExpeditionEventPopup>(this)](bool changed) {
        if (auto* popup = stillShown(self)) popup->onChangeDeck(changed);
    });
}

void RuinsExpeditionEventPopup::onClick_Exchange(ZubNode::ZubButtonItem*) {
    ruinsButtonSound();
    if (!inTown()) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_629"));
        return;
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance())
        hud->showEventCoinShopPopup(static_cast<E_NpcShopType>(kRuinsCoinShop));
}

// hidePopup reads this flag on closing to decide whether the team has to be set again.
void RuinsExpeditionEventPopup::onChangeDeck(bool changed) { deckChanged = changed; }

void RuinsExpeditionEventPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    ruinsButtonSound();
    // No member is used after this call: hidePopup drops its own reference on return, which may
    // have been the last one.
    hidePopup(true);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // An event popup the HUD already has is kept; a new list is opened only when there is none.
    if (hud == nullptr || hud->getEventPopup() != nullptr) return;
    if (EventPopup* list = EventPopup::create()) hud->addPopup(list, true);
}

void RuinsExpeditionEventPopup::hidePopup(bool leave) {
    // The HUD's list may hold the last reference; the flags below are read after the base's hide.
    const platform::RefPtr<RuinsExpeditionEventPopup> held(this);
    PopupBase::hidePopup();
    // The named closer passes false and stops here, so neither the dungeon nor the team is
    // touched. The hidePopup without arguments passes true.
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // Leaving the dungeon comes first and excludes the team step: a changed deck is applied only
    // when the player is not in the ruins dungeon and getChangeCharacter is false.
    if (scene->isDungeonRuinsExpedition()) {
        scene->dungeonRuinsExpeditionOut();
    } else if (deckChanged && !scene->getChangeCharacter()) {
        // Cleared before the call, so a second hide does not set the same team again.
        deckChanged = false;
        scene->setMyTeam();
    }
}
