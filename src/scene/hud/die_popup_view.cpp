/*
 * Builds the full defeat popup and registers it as the HUD's "DiePopup". initUI creates the panel,
 * the shortcut cells and the buttons once; drawUI then lays them out again and chooses what is
 * enabled, going by the buff's cool time, the main quest and the content locks. While updates run,
 * the advert button is refreshed about once a second. The revive and give-up buttons call the
 * stored callbacks, whereas a shortcut opens a menu through goTo, hides the popup and reports the
 * give-up as made by shortcut. The openers and parts are hooks that other layers fill in.
 */
#include "scene/hud/die_popup_view.h"

#include <string>
#include <utility>

#include "battle/battle.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/world/info_dungeon.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_buttons.h"
#include "scene/initialised_node.h"
#include "scene/menu/e_menu.h"
#include "scene/popup_base.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/contents_timer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kDieFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kDieScreen = "defeat popup";
const platform::Color3B kDieTitleColour(125, 108, 82);
constexpr float kDieShortPanel = 975.0f;
constexpr float kDieTallPanel = 1100.0f;
constexpr float kDieRowStep = 135.0f;
constexpr int kDiePowerBuffTimer = 11;
constexpr int kDieReviveTimer = 31;
constexpr int kDieTimingTrigger = 6;
constexpr int kDieLevelUpTutorial = 1003;
constexpr int kDieBlindAlpha = 180;

struct DieCellRow {
    const char* name;
    const char* icon;
    bool spriteFrame;
    int lock;  // 0: none
};
// Indexed by DiePopupCell::TYPE, so the rows must keep the order of that enum. The name is a
// language key, and the lock is an id for the guide's content lock table. The lock of row 2 has to
// agree with kDieCellMakingLock in the cell's file, as both drive the same button.
constexpr DieCellRow kDieCellRows[DiePopupCell::kTypes] = {
    {"str_itemname2001", "res/ui/common/disabled_buff.png", false, 46},
    {"common_2435", "common_bottom_icon_1.png", true, 0},
    {"common_2436", "common_bottom_icon_2.png", true, 16},
    {"common_2437", "common_bottom_icon_5.png", true, 44},
    {"common_2438", "res/icon/item/item_30005.png", false, 45},
};

DiePopupView::ShopTabOpener dieShopTabOpener = nullptr;
DiePopupView::EquipmentCraftingOpener dieEquipmentCraftingOpener = nullptr;

// A static inside the function is built on first use, so SetParts and ListHooks work even when
// called while other files' statics are still being initialised.
DiePopupView::Parts& dieParts() {
    static DiePopupView::Parts parts;
    return parts;
}

// A shared button's main text; the price button's title.
void setDieButtonText(ZubNode::ZubSpriteButton* button, const std::string& text) {
    if (button != nullptr && button->label != nullptr) button->label->setString(text);
}

// The price button's price.
void setDieButtonPrice(ZubNode::ZubSpriteButton* button, const std::string& price) {
    if (button != nullptr && button->label2 != nullptr) button->label2->setString(price);
}

bool dieLockOpen(int lock) {
    return ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

float dieSetting(E_SETTING setting) { return GameManager::GetSettingValue(setting); }

platform::Node* makeDiePopupView() { return DiePopupView::create(); }

// The HUD's defeat popup is this full one.
const bool diePopupViewInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("DiePopup", &makeDiePopupView);
    return true;
}();

}  // namespace

DiePopupView* DiePopupView::create() { return initialisedNode(new DiePopupView); }

// Gives back the reference that initUI took on each cell. Empty entries are skipped, which covers
// a popup whose init stopped before the cells were made.
DiePopupView::~DiePopupView() {
    for (DiePopupCell*& cell : cells) {
        if (cell != nullptr) cell->release();
        cell = nullptr;
    }
}

// Hands back the opener that was set before, so a caller can put it back later.
DiePopupView::ShopTabOpener DiePopupView::SetShopTabOpener(ShopTabOpener opener) {
    return std::exchange(dieShopTabOpener, opener);
}

DiePopupView::EquipmentCraftingOpener DiePopupView::SetEquipmentCraftingOpener(EquipmentCraftingOpener opener) {
    return std::exchange(dieEquipmentCraftingOpener, opener);
}

// Replaces the whole set, so a part left empty in the argument clears the one set earlier.
void DiePopupView::SetParts(Parts parts) { dieParts() = std::move(parts); }

void DiePopupView::ListHooks(HookSlots& into) {
    addHookSlot(into, "DiePopupView", "shopTabOpener", dieShopTabOpener);
    addHookSlot(into, "DiePopupView", "equipmentCraftingOpener", dieEquipmentCraftingOpener);
    Parts& parts = dieParts();
    addHookSlot(into, "DiePopupView", "parts.showLoading", parts.showLoading);
    addHookSlot(into, "DiePopupView", "parts.playVideo", parts.playVideo);
    addHookSlot(into, "DiePopupView", "parts.checkWatched", parts.checkWatched);
    addHookSlot(into, "DiePopupView", "parts.allowTeamChange", parts.allowTeamChange);
    // Parts must be exactly as large as four functions: adding a fifth stops the build here until
    // the list above and this count are extended.
    static_assert(sizeof(Parts) == 4 * sizeof(std::function<void()>), "a part is missing above");
}

const DiePopupView::Parts& DiePopupView::parts() { return dieParts(); }

// Does nothing while no opener is set, so goTo still switches to the shop menu but leaves the tab
// alone.
void DiePopupView::openShopTab(int tab) {
    if (dieShopTabOpener != nullptr) dieShopTabOpener(tab);
}

// Null when there is no HUD or when its slot holds another kind of DiePopup, such as the plain
// base; callers must check.
DiePopupView* DiePopupView::fromHud() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<DiePopupView*>(hud->getDiePopup()) : nullptr;
}

// The base goes first because initUI reads the layer's size and then replaces the hand holder the
// base created.
bool DiePopupView::init() {
    if (!DiePopup::init()) return false;
    initUI();
    return true;
}

void DiePopupView::initUI() {
    const platform::Size layer = getContentSize();
    background = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kDieScreen);
    background->setContentSize(platform::Size(background->getContentSize().width, kDieShortPanel));
    background->setPosition(layer.width * 0.5f, layer.height * 0.45f);
    background->setTag(100);
    addChild(background);
    // setFirstShowView adds the hand to the background, and hidePopup looks for it in the holder.
    // Both must be the same node, or the hand would outlive the popup's closing.
    setHandHolder(background);

    titleLabel = ui_nodes::label(Language::Lang("common_1624"), kDieFont, 40.0f, kDieTitleColour);
    background->addChild(titleLabel);
    line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kDieScreen);
    line->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background->addChild(line);
    subTitleLabel = ui_nodes::label(Language::Lang("common_2434"), kDieFont, 26.0f, kDieTitleColour);
    background->addChild(subTitleLabel);
    placeHeader();

    const platform::Size panel = background->getContentSize();
    const float subBottom = subTitleLabel->getBoundingBox().getMinY();
    for (int n = 0; n < DiePopupCell::kTypes; ++n) {
        DiePopupCell* cell = DiePopupCell::create();
        const DieCellRow& row = kDieCellRows[n];
        cell->setData(static_cast<DiePopupCell::TYPE>(n), Language::Lang(row.name), row.icon, row.spriteFrame);
        // The first row lies 135 - 50 = 85 below the subtitle and each further one 135 lower,
        // which leaves a gap of 27 between rows 108 high. drawUI places the rows again for the
        // current panel height.
        cell->setPosition(panel.width * 0.5f, subBottom - kDieRowStep * static_cast<float>(n + 1) + 50.0f);
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cells[static_cast<std::size_t>(n)] = cell;
        // The base hides through this list: a cell missing from it would keep its "blind" cover
        // after hidePopup.
        getGuideCells().push_back(cell);
        background->addChild(cell);
    }

    // All three buttons share one handler, which tells them apart by the tags set below.
    const auto clicked = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    priceButton = hud_buttons::make(hud_buttons::Kind::GemPrice, buttonSize, clicked);
    textButton = hud_buttons::make(hud_buttons::Kind::GreenText, buttonSize, clicked);
    adsButton = hud_buttons::make(hud_buttons::Kind::WideAdvert, buttonSize, clicked);
    ZubNode::ZubButton* buttons = ZubNode::ZubButton::create();
    buttons->setPosition(0.0f, 0.0f);
    background->addChild(buttons);
    if (priceButton != nullptr) {
        priceButton->setTag(kPriceTag);
        priceButton->setPosition(panel.width * 0.5f, 120.0f);
        setDieButtonText(priceButton, Language::Lang("common_1400"));
        setDieButtonPrice(priceButton, ZubUtils::format("%d", static_cast<int>(dieSetting(E_SETTING::HERO_REVIVE_GEM))));
        buttons->addChild(priceButton);
    }
    if (textButton != nullptr) {
        textButton->setTag(kTextTag);
        textButton->setPosition(panel.width * 0.2f, 120.0f);
        if (textButton->label != nullptr) textButton->label->setMaxScaleWidth(210.0f);
        buttons->addChild(textButton);
    }
    if (adsButton != nullptr) {
        adsButton->setTag(kAdsTag);
        adsButton->setPosition(panel.width * 0.8f, 120.0f);
        setDieButtonText(adsButton, Language::Lang("common_1400"));
        if (adsButton->label != nullptr) adsButton->label->setMaxScaleWidth(buttonSize.width * 0.8f);
        buttons->addChild(adsButton);
    }
    if (priceButton != nullptr) {
        platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kDieScreen);
        lower->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // The line is measured from the top of the price button, so that button has to be placed
        // before this.
        lower->setPosition(panel.width * 0.5f, priceButton->getBoundingBox().getMaxY() + 20.0f);
        background->addChild(lower);
    }
    // A small control in the corner that redraws the popup.
    testButton = hud_buttons::make(hud_buttons::Kind::GreenText, platform::Size(100.0f, 30.0f),
                                   [this](ZubNode::ZubButtonItem*) { drawUI(); });
    if (testButton != nullptr) {
        setDieButtonText(testButton, "테스트");
        testButton->setPosition(0.0f, 0.0f);
        addChild(testButton);
    }
}

// Each element is placed from the bounds of the one above it, so the order title, line, subtitle
// matters. The title's height is a share of the panel, 887.25 on the short one and 1001 on the
// tall one, so this has to run again after every change of the panel's height.
void DiePopupView::placeHeader() {
    const platform::Size panel = background->getContentSize();
    titleLabel->setPosition(panel.width * 0.5f, panel.height * 0.91f);
    line->setPosition(panel.width * 0.5f, titleLabel->getBoundingBox().getMinY() - 20.0f);
    subTitleLabel->setPosition(panel.width * 0.5f, line->getBoundingBox().getMinY() - 30.0f);
    subTitleLabel->setMaxScaleWidth(panel.width - 90.0f);
}

// Kinds outside 0 to 4 give null instead of reading past the array.
DiePopupCell* DiePopupView::getCell(int type) const {
    if (type < 0 || type >= DiePopupCell::kTypes) return nullptr;
    return cells[static_cast<std::size_t>(type)];
}

// Repeats the base's steps instead of calling it, adding the sound, the opening animation and the
// timer. The callbacks are stored before drawUI, as in the base.
void DiePopupView::showPopup(ReviveCallback revive, GiveUpCallback giveUp) {
    SoundManager::SoundEffectStart("sound/ui/ui_failed.mp3");
    ZubAction::ShowPopup(background, false);
    reviveCallback = std::move(revive);
    giveUpCallback = std::move(giveUp);
    setVisible(true);
    secondTime = 0.0f;
    // Unscheduling first keeps a second showPopup without a hide between from scheduling the
    // update twice.
    unscheduleUpdate();
    scheduleUpdate();
    drawUI();
}

// Can be run again at any time while the popup exists: it hides the cells, sizes the panel, places
// the rows and buttons, refreshes the texts and then picks one of three views. Covers and the hand
// from an earlier draw are not added twice.
void DiePopupView::drawUI() {
    for (DiePopupCell* cell : cells) cell->setVisible(false);
    const platform::Size layer = getContentSize();
    // The buff row is offered only when less than one second of its timer is left; it also makes
    // the panel 125 taller.
    const bool buffOffered = UserInfo::getInstance().getCoolTime(kDiePowerBuffTimer) < 1;
    background->setContentSize(
        platform::Size(background->getContentSize().width, buffOffered ? kDieTallPanel : kDieShortPanel));
    background->setPosition(layer.width * 0.5f, layer.height * (buffOffered ? 0.5f : 0.45f));
    // The header has to follow the new panel height before the rows are measured from the
    // subtitle's lower edge.
    placeHeader();
    const platform::Size panel = background->getContentSize();
    const float subBottom = subTitleLabel->getBoundingBox().getMinY();
    float t = kDieRowStep;
    // The offset starts at 135 whichever kind comes first, so no gap is left for a missing buff
    // row. With the buff, five rows run from 85 to 625 below the subtitle; without it, the hero
    // row moves up to 85 and the last one ends at 490.
    for (int n = buffOffered ? 0 : 1; n < DiePopupCell::kTypes; ++n, t += kDieRowStep) {
        DiePopupCell* cell = cells[static_cast<std::size_t>(n)];
        cell->setPosition(panel.width * 0.5f, subBottom - t + 50.0f);
        cell->setVisible(true);
    }

    const float xs[] = {0.5f, 0.2f, 0.8f};
    ZubNode::ZubSpriteButton* buttons[] = {priceButton, textButton, adsButton};
    for (int n = 0; n < 3; ++n) {
        if (buttons[n] == nullptr) continue;
        buttons[n]->setTextureSize(buttonSize);
        // Only x is set again; y stays at the 120 above the panel's bottom given in initUI, which
        // does not depend on the panel's height.
        buttons[n]->setPositionX(panel.width * xs[n]);
    }
    if (priceButton != nullptr) priceButton->setVisible(true);
    drawAds();

    GameScene* scene = GameScene::getInstance();
    // Both dungeon kinds share one caption for the give-up button; without a scene the field
    // caption is used.
    const bool inDungeon = scene != nullptr && (scene->isDungeon() || scene->isDungeonZuvuvor());
    if (textButton != nullptr) {
        setDieButtonText(textButton, Language::Lang(inDungeon ? "common_1202" : "common_628"));
        if (ZubNode::ZubLabel* label = textButton->label) {
            label->setMaxScaleWidth(textButton->getContentSize().width - 10.0f);
            label->setPositionX(textButton->getContentSize().width * 0.5f);
        }
    }
    if (priceButton != nullptr) {
        // The price follows the setting, which a table update may change after the build.
        setDieButtonText(priceButton, Language::Lang("common_1400"));
        setDieButtonPrice(priceButton, ZubUtils::format("%d", static_cast<int>(dieSetting(E_SETTING::HERO_REVIVE_GEM))));
        const float width = priceButton->getContentSize().width;
        if (ZubNode::ZubLabel* label = priceButton->label) {
            label->setMaxScaleWidth(width - 10.0f);
            label->setPositionX(width * 0.5f);
        }
        if (ZubNode::ZubLabel* price = priceButton->label2) price->setPositionX(width * 0.55f);
    }

    const int quest = UserInfo::getInstance().mainQuestIdx;
    // The earliest quests are tested before the setting, so they win even if it is lower. With a
    // setting of 10, for example, quest 2 covers all shortcuts, quests 3 to 10 look for a hero to
    // level up, and quest 11 gets the normal view.
    if (quest <= 2) {
        if (priceButton != nullptr) priceButton->setEnabled(false);
        if (textButton != nullptr) textButton->setEnabled(true);
        if (adsButton != nullptr) adsButton->setEnabled(false);
        for (DiePopupCell* cell : cells) setBlind(cell);
        if (platform::Node* notice = cells[DiePopupCell::TYPE_MAKING]->getLockNotice()) notice->setVisible(false);
    } else if (quest > static_cast<int>(dieSetting(E_SETTING::DIE_TUTO))) {
        setNormalView();
    } else {
        Battle* battle = Battle::getInstance();
        const int slotType = battle != nullptr ? battle->getSlotType() : 0;
        bool levelUp = false;
        // One equipped unit that can level up is enough, and the search stops there. Empty slots
        // are skipped, and without a battle the team of slot type 0 is examined.
        for (int slot = 0; slot < 5 && !levelUp; ++slot) {
            const InfoUnit* hero = UserInfo::getInstance().getEquipUnit(slotType, slot);
            levelUp = hero != nullptr && hero->isUpgradeLevelEnable();
        }
        levelUp ? setFirstShowView() : setNormalView();
    }
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kDieTimingTrigger), nullptr);
}

// The button is disabled on every call, but the cover is added only if none is there, so repeated
// draws do not darken the cell further. hidePopup finds the cover by the same name.
void DiePopupView::setBlind(DiePopupCell* cell) {
    if (cell == nullptr) return;
    if (ZubNode::ZubSpriteButton* button = cell->getButton()) button->setEnabled(false);
    if (cell->getChildByName("blind") != nullptr) return;
    const platform::Size size = cell->getContentSize();
    platform::LayerColor* blind =
        platform::LayerColor::create(platform::Color4B(0, 0, 0, kDieBlindAlpha), size.width, size.height);
    blind->setName("blind");
    // The cell's origin is its centre while the cover grows from its lower left corner, so a 542 x
    // 108 cell needs the cover at -271, -54.
    blind->setPosition(-size.width * 0.5f, -size.height * 0.5f);
    cell->addChild(blind);
}

// Leaves the hero row as the only usable shortcut and points the hand at it. The hand doubles as a
// flag: checkLevelUpTutorial starts the tutorial only if it finds it.
void DiePopupView::setFirstShowView() {
    if (priceButton != nullptr) priceButton->setEnabled(false);
    if (textButton != nullptr) textButton->setEnabled(false);
    for (int n : {0, 2, 3, 4}) setBlind(cells[static_cast<std::size_t>(n)]);
    // The notice reaches above its row, so the cover alone would not hide it.
    if (platform::Node* notice = cells[DiePopupCell::TYPE_MAKING]->getLockNotice()) notice->setVisible(false);
    DiePopupCell* hero = cells[DiePopupCell::TYPE_HERO];
    // Enabled explicitly, since an earlier draw at a lower quest may have disabled it through
    // setBlind.
    if (ZubNode::ZubSpriteButton* button = hero->getButton()) button->setEnabled(true);
    // A redraw finds the hand already there and must not stack a second one.
    if (background->getChildByName("hand") != nullptr) return;
    platform::SkeletonAnimation* hand =
        platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/tutorial.json", "res/ui/effect/tutorial.atlas", 1.0f);
    if (hand == nullptr) return;
    hand->setName("hand");
    hand->setAnimation(0, "tutorial_hand", true);
    hand->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    const float buttonWidth = hero->getButton() != nullptr ? hero->getButton()->getContentSize().width : 0.0f;
    // This repeats the cell's own button placement, measured from the cell's centre: with a 152
    // wide button the offset is 271 - 10 - 76 = 185, the same point as 456 in the row. A change to
    // the margin in setData has to be made here too.
    hand->setPosition(hero->getPositionX() + hero->getContentSize().width * 0.5f - 10.0f - buttonWidth * 0.5f,
                      hero->getPositionY());
    background->addChild(hand);
}

// Enables the buttons by their locks alone. The hero row has no lock and is always enabled; the
// making row also shows or hides its notice.
void DiePopupView::setNormalView() {
    if (priceButton != nullptr) priceButton->setEnabled(true);
    if (textButton != nullptr) textButton->setEnabled(true);
    if (ZubNode::ZubSpriteButton* button = cells[DiePopupCell::TYPE_HERO]->getButton()) button->setEnabled(true);
    DiePopupCell* making = cells[DiePopupCell::TYPE_MAKING];
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(kDieCellRows[2].lock);
    // A missing row means open, the same rule the cell applied when it was built.
    const bool makingOpen = lock == nullptr || ContentLocks::CheckContentLock(lock);
    if (ZubNode::ZubSpriteButton* button = making->getButton()) button->setEnabled(makingOpen);
    if (platform::Node* notice = making->getLockNotice()) notice->setVisible(!makingOpen);
    for (int n : {0, 3, 4}) {
        DiePopupCell* cell = cells[static_cast<std::size_t>(n)];
        if (ZubNode::ZubSpriteButton* button = cell->getButton()) button->setEnabled(dieLockOpen(kDieCellRows[n].lock));
    }
}

// Shows the state of the free revive: ready, or disabled with the time left. If it is unavailable
// but no time is running, the button is disabled and keeps its last text. Both drawUI and update
// come through here, so the countdown moves without a full redraw.
void DiePopupView::drawAds() {
    if (adsButton == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    const bool available =
        user.isAvailableCoolTime(kDieReviveTimer, static_cast<int>(dieSetting(E_SETTING::AD_FREE_REVIVE)));
    if (GameScene::isAdvertPassActive()) hud_buttons::showAdvertFree(adsButton);
    const platform::Size size = adsButton->getContentSize();
    if (adsButton->label != nullptr) adsButton->label->setPosition(size.width * 0.5f, size.height * 0.3f);
    if (adsButton->icon != nullptr) adsButton->icon->setPosition(size.width * 0.5f, size.height * 0.8f);
    adsButton->setEnabled(available);
    if (available) {
        setDieButtonText(adsButton, Language::Lang("common_1400"));
    } else if (user.getTimer(kDieReviveTimer) != nullptr && user.getCoolTime(kDieReviveTimer) >= 1) {
        adsButton->setEnabled(false);
        setDieButtonText(adsButton, ZubUtils::convertNumberToTime(user.getCoolTime(kDieReviveTimer), ZubUtils::FORM_HH_MM_SS));
    }
}

void DiePopupView::update(float dt) {
    // The redraw comes on the call after the sum has passed one second, and that call's dt starts
    // the next sum. With steps of 0.4 the sum goes 0.4, 0.8, 1.2, the fourth call redraws, and
    // from then on every third one does.
    if (secondTime > 1.0f) {
        drawAds();
        secondTime = dt;
        return;
    }
    secondTime += dt;
}

// The popup is hidden before the callback runs, so whatever the callback shows is not covered by
// it. The true marks the exit as a shortcut.
void DiePopupView::hidePopupByQuickBtn() {
    hidePopup();
    if (giveUpCallback) giveUpCallback(true);
}

// Must run before hidePopup, which removes the hand that this method takes as the sign of the
// guided view.
void DiePopupView::checkLevelUpTutorial() {
    if (background->getChildByName("hand") == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr) tutorial->startTutorial(kDieLevelUpTutorial);
}

void DiePopupView::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    GameScene* scene = GameScene::getInstance();
    UserInfo& user = UserInfo::getInstance();
    // The event carries the field position, or the dungeon's own coordinates when the party is in
    // one: x 3 and y 7 give "m_diePosition_3_7".
    int x = user.fieldX;
    int y = user.fieldY;
    if (scene != nullptr && scene->isDungeon()) {
        if (const InfoDungeon* dungeon = scene->getCurrentDungeon()) {
            x = dungeon->getX();
            y = dungeon->getY();
        }
    }
    ZubAnalyticsManager::LogEvent(ZubUtils::format("m_diePosition_%d_%d", x, y).c_str(), std::vector<std::string>{},
                                  std::vector<std::string>{}, false);
    // Anything but the price or text tag counts as the advert button. The popup is not hidden
    // here; the price and text branches leave that to the callbacks.
    const int tag = sender != nullptr ? sender->getTag() : 0;
    if (tag == kPriceTag) {
        if (reviveCallback) reviveCallback();
    } else if (tag == kTextTag) {
        if (giveUpCallback) giveUpCallback(false);
    } else {
        sendAdsTimeCheck();
    }
}

// Without a HUD nothing happens and the popup stays open. Otherwise the order is fixed: close the
// HUD's other popups, open the menu, start the tutorial if the hand is there, and only then hide
// this popup, which takes the hand away.
void DiePopupView::goTo(int type) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    hud->hidePopup();
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && (scene->isDungeon() || scene->isDungeonZuvuvor())) hud->endedMainQuestAuto();
    const auto openMenu = [hud](E_MENU menu) {
        // Set before the two redraws, so that anything they run sees the new menu.
        hud->currentMenu = static_cast<int>(menu);
        hud->drawMenuLayer();
        hud->drawBottomUI();
    };
    switch (type) {
        case DiePopupCell::TYPE_HERO:
            openMenu(E_MENU::HEROES);
            // Team changes are released only outside the dungeon kinds, and only when the part has
            // been set.
            if (!hud->isKindOfDungeon(true) && dieParts().allowTeamChange) dieParts().allowTeamChange();
            checkLevelUpTutorial();
            break;
        case DiePopupCell::TYPE_MAKING:
            openMenu(E_MENU::CRAFTING);
            if (dieEquipmentCraftingOpener != nullptr) dieEquipmentCraftingOpener();
            break;
        // Shop and package open the same menu and differ only in the tab.
        case DiePopupCell::TYPE_SHOP:
            openMenu(E_MENU::SHOP);
            openShopTab(2);
            break;
        case DiePopupCell::TYPE_PACKAGE:
            openMenu(E_MENU::SHOP);
            openShopTab(3);
            break;
        // The buff row does not come this way, as its click calls sendAdsBuff. A kind without a
        // case opens no menu but still hides the popup and gives up below.
        default:
            break;
    }
    hidePopupByQuickBtn();
}
