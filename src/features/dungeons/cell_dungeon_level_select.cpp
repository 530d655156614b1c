/*
 * Draws one level of the tower from the player state and the dungeon tables, and handles its taps.
 * create builds the nodes once through initUI; drawInfo then resets every changeable look, picks
 * the locked, highlighted or finished one, and fills in the table data. selectFocus later changes
 * the focus look alone. Taps from both buttons arrive in onClick_Btn, which goes by the button's
 * name, so the name set by drawClearButton decides how the reward is claimed. Choosing a level is
 * reported through the callback, with a flag that tells a tap from a pre-selection.
 */
#include "features/dungeons/cell_dungeon_level_select.h"

#include <new>
#include <string>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "net/messages/packet_manager_timers.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kCellScreenLevelCell = "tower level cell";
constexpr const char* kFontLevelCell = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSoundLevelCell = "sound/ui/ui_button.mp3";
constexpr const char* kPlainBoxLevelCell = "res/ui/infinity/infinity_box_1.png";
constexpr const char* kFocusBoxLevelCell = "res/ui/infinity/infinity_box_2.png";
constexpr const char* kFocusEffectLevelCell = "infinity_tower_fx";
// The next four are setting keys, not amounts; settingLevelCell looks up their values.
constexpr int kFreeClearsLevelCell = 325;
constexpr int kGemClearsLevelCell = 326;
constexpr int kFirstClearGemsLevelCell = 327;
constexpr int kClearGemStepLevelCell = 328;
constexpr int kGemTicketItemLevelCell = DungeonTowerPopup::kTicketItem;
// The stage type of the floors fought against a line-up; every other type shows the boss mode.
constexpr int kFightpowerStageLevelCell = 1;
// Levels below it show grade-1 stars.
constexpr int kFirstGradeTwoLevelLevelCell = 6;
const platform::Color3B kLightLevelCell(247, 245, 235);
const platform::Color3B kDarkBrownLevelCell(94, 72, 50);
const platform::Color3B kOrangeBrownLevelCell(187, 114, 61);
const platform::Color3B kGreenLevelCell(172, 244, 88);
const platform::Color3B kPurpleLevelCell(140, 55, 140);
// Star centres, 42 apart. The loops run to kStars, so this needs at least that many entries.
constexpr float kStarXLevelCell[] = {220.0f, 262.0f, 304.0f, 346.0f, 388.0f};

// Settings come as floats, which is why the clear counts are cast before they are compared.
float settingLevelCell(int key) { return GameManager::GetSettingValue(static_cast<E_SETTING>(key)); }

DungeonTowerPopup* towerPopupLevelCell() { return hudPrebuiltPopup<DungeonTowerPopup>(DungeonTowerPopup::kName); }

// The HUD's popup's cell of a level, found again: an alert keeps its callbacks after they ran.
CellDungeonLeveLSelect* levelCellLevelCell(int level) {
    // Gives null when the popup doesn't exist or none of its cells shows the level, so callers
    // must check.
    DungeonTowerPopup* popup = towerPopupLevelCell();
    if (popup == nullptr) return nullptr;
    for (CellDungeonLeveLSelect* cell : popup->getLevelCells()) {
        if (cell->getLevel() == level) return cell;
    }
    return nullptr;
}

// Claims the reward on the HUD's popup and redraws the level's cell.
void claimLevelCell(int level) {
    // The cell is looked up only after the claim call, so the redraw goes to the one the popup
    // holds at that moment.
    if (DungeonTowerPopup* popup = towerPopupLevelCell()) popup->sendOnceClearReward();
    if (CellDungeonLeveLSelect* cell = levelCellLevelCell(level)) cell->drawInfo();
}

// Returns the label it was given, so that a new label can be wrapped in this call. The shadow
// falls 2 straight down.
ZubNode::ZubLabel* outlinedLevelCell(ZubNode::ZubLabel* label, bool shadow) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    if (shadow) label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return label;
}

}  // namespace

// When init fails, release gives up the reference from new and the caller gets null. On success
// autorelease hands that reference over, so the caller keeps the cell by adding it to a parent.
// The cell has its nodes but no level data yet: drawInfo must follow.
CellDungeonLeveLSelect* CellDungeonLeveLSelect::create(InfoDungeonTowerLevel* level, platform::ScrollView* view,
                                                       SelectCallback callback) {
    auto* cell = new (std::nothrow) CellDungeonLeveLSelect(level, std::move(callback));
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->initUI(view);
    cell->autorelease();
    return cell;
}

// Loads another picture into the same node, so the labels and icons under the box need not be
// built again. The size is set afterwards to stretch either picture over the whole cell. boxImage
// must change along with it, as getBoxImage reports it.
void CellDungeonLeveLSelect::setBox(const char* file) {
    if (box == nullptr) return;
    box->initWithFile(file, platform::Rect::ZERO, platform::Rect::ZERO);
    box->setContentSize(platform::Size(kWidth, kHeight));
    boxImage = file;
}

// Without a record the level is 0, which drawStageInfo takes as nothing to show.
int CellDungeonLeveLSelect::getLevel() const { return levelRecord != nullptr ? levelRecord->getLevel() : 0; }

// Creates the nodes that the drawing methods use, many of them without a null check, so it must
// run before any of those. Texts that depend on the level or the player start empty.
void CellDungeonLeveLSelect::initUI(platform::ScrollView* view) {
    const platform::Size size(kWidth, kHeight);
    setContentSize(size);
    // Shared by the touch area and the clear button; the sender's name tells them apart.
    const auto tapped = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    touchButton = ZubNode::ZubSpriteButton::createScale9Sprite(view, "zub/white_pixel.png", tapped);
    if (touchButton != nullptr) {
        touchButton->setName("SELECT");
        touchButton->setTextureSize(size);
        // Fully transparent: the stretched white pixel is there only to take taps over the whole
        // cell.
        touchButton->setOpacity(0);
        touchButton->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(touchButton);
    }
    box = ui_nodes::panel(kPlainBoxLevelCell, size, kCellScreenLevelCell);
    boxImage = kPlainBoxLevelCell;
    box->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(box);

    portrait = ui_nodes::frameSprite("ui102_s.png", kCellScreenLevelCell);
    portrait->setScale(2.0f);
    portrait->setPosition(95.0f, 97.0f);
    box->addChild(portrait);
    platform::Sprite* bossMark = ui_nodes::sprite("res/ui/common/common_icon_boss.png", kCellScreenLevelCell);
    // The portrait's scale of 2 also applies to its children, so the mark ends up at full size,
    // and its position is doubled too: 26, 75 lies 52, 150 from the portrait's corner.
    bossMark->setScale(0.5f);
    bossMark->setPosition(26.0f, 75.0f);
    portrait->addChild(bossMark);
    for (int i = 0; i < kStars; ++i) {
        platform::Sprite* star = ui_nodes::sprite("res/ui/infinity/infinity_grade_bg.png", kCellScreenLevelCell);
        star->setPosition(kStarXLevelCell[i], 153.0f);
        box->addChild(star);
        stars[static_cast<std::size_t>(i)] = star;
    }
    modeLabel = ui_nodes::label("", kFontLevelCell, 26.0f, platform::Color3B::BLACK);
    // Anchored at its right end, so the text grows to the left from x 670 and longer words never
    // pass the cell's edge.
    modeLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    modeLabel->setMaxScaleWidth(110.0f);
    modeLabel->setPosition(size.width - 30.0f, 153.0f);
    box->addChild(modeLabel);
    // The icon and the floor label get no position here, because theirs depends on the width of
    // the mode text. drawStageInfo sets them.
    modeIcon = ui_nodes::sprite("res/ui/infinity/infinity_mode_icon1.png", kCellScreenLevelCell);
    box->addChild(modeIcon);
    floorLabel = ui_nodes::label("", kFontLevelCell, 26.0f, platform::Color3B::BLACK);
    floorLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    floorLabel->setMaxScaleWidth(70.0f);
    box->addChild(floorLabel);
    title = outlinedLevelCell(ui_nodes::label("", kFontLevelCell, 38.0f, platform::Color3B::WHITE), true);
    title->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    title->setPosition(200.0f, 90.0f);
    box->addChild(title);
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_2155"), kFontLevelCell, 24.0f, kDarkBrownLevelCell);
    caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    caption->setPosition(200.0f, 40.0f);
    box->addChild(caption);
    rangeLabel = ui_nodes::label("", kFontLevelCell, 24.0f, kOrangeBrownLevelCell);
    rangeLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Starts 10 after the caption's end, whose place varies with the language, so the caption must
    // have its text first.
    rangeLabel->setPosition(caption->getPositionX() + caption->getContentSize().width + 10.0f, 40.0f);
    box->addChild(rangeLabel);

    clearButton = TextButton::create(TextButton::TYPE_OUTLINED, platform::Size(170.0f, 86.0f), tapped);
    if (clearButton != nullptr) {
        clearButton->setName("CLEAR");
        clearButton->setScrollView(view);
        clearButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        clearButton->setText(Language::Lang("common_888"), 28.0f);
        if (clearButton->label != nullptr) {
            clearButton->label->setColor(kLightLevelCell);
            outlinedLevelCell(clearButton->label, true);
            clearButton->label->setMaxScaleWidth(150.0f);
        }
        // Shown only beside a gem price; drawClearButton hides it in the other cases.
        clearButton->createIcon(GameManager::GetRewardIconPath(1, 2, false));
        if (clearButton->icon != nullptr) {
            clearButton->icon->setPosition(40.0f, clearButton->getContentSize().height * 0.55f);
        }
        clearButton->setPosition(590.0f, 60.0f);
        box->addChild(clearButton);
    }

    lockOverlay = platform::LayerColor::create(platform::Color4B(0, 0, 0, 200));
    lockOverlay->setContentSize(size);
    // The 10 lifts the overlay above the box's other children only. The effect is a child of the
    // cell at 5, and so draws over the box with everything in it.
    box->addChild(lockOverlay, 10);
    lockIcon = ui_nodes::sprite("res/ui/infinity/infinity_tower_lock.png", kCellScreenLevelCell);
    lockIcon->setScale(1.3f);
    lockIcon->setPosition(size.width / 2.0f, size.height / 2.0f);
    lockOverlay->addChild(lockIcon);
    lockText = outlinedLevelCell(ui_nodes::label(Language::Lang("common_2851"), kFontLevelCell, 30.0f, platform::Color3B::WHITE), false);
    lockText->setMaxLineWidth(size.width * 0.8f);
    // The text shares the icon's spot, since lockCheck shows just one of them.
    lockText->setPosition(size.width / 2.0f, size.height / 2.0f);
    lockOverlay->addChild(lockText);

    effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 2.0f);
    // The effect may be missing, for which the drawing methods check; the cell then works without
    // it.
    if (effect != nullptr) {
        effect->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(effect, 5);
    }
}

void CellDungeonLeveLSelect::showStageInfo(bool show) {
    floorLabel->setVisible(show);
    modeIcon->setVisible(show);
    modeLabel->setVisible(show);
}

// Passes on the cell's own level. An empty callback is allowed and does nothing.
void CellDungeonLeveLSelect::callBackSelectLevel(bool focus) {
    if (selectCallback) selectCallback(getLevel(), focus);
}

void CellDungeonLeveLSelect::highlight() {
    if (effect != nullptr) {
        effect->setVisible(true);
        // addAnimation queues behind what already plays on track 1 instead of replacing it.
        // drawInfo clears the tracks beforehand, so there the effect starts at once.
        effect->addAnimation(1, kFocusEffectLevelCell, true);
    }
    setBox(kFocusBoxLevelCell);
    title->setColor(kGreenLevelCell);
    rangeLabel->setColor(kPurpleLevelCell);
}

// Takes back the focus look, floor information included, but leaves the lock overlay and the clear
// button as drawInfo set them.
void CellDungeonLeveLSelect::plain() {
    setBox(kPlainBoxLevelCell);
    title->setColor(platform::Color3B::WHITE);
    rangeLabel->setColor(kOrangeBrownLevelCell);
    showStageInfo(false);
    if (effect != nullptr) {
        effect->setVisible(false);
        effect->clearTracks();
    }
}

// The floor reached on the current level, with the kind of its fight.
void CellDungeonLeveLSelect::drawStageInfo() {
    const UserInfo& user = UserInfo::getInstance();
    const int level = getLevel();
    const int floor = user.getDungeonTowerFloor();
    if (level == 0 || floor == 0) {
        showStageInfo(false);
        return;
    }
    // A finished level has the floor after its last one stored, so a stored 31 is shown as 30. The
    // stage is looked up by the shown floor for the same reason.
    const int shown = DungeonTowerPopup::levelFinished() ? floor - 1 : floor;
    const InfoDungeonTowerStage* stage = GameManager::getInstance().dungeons().GetDungeonTowerStage(level, shown, true);
    floorLabel->setString(ZubUtils::format(Language::Lang("common_160").c_str(), shown));
    // The tower popup's floor bubble tells the floors apart the same way.
    const bool monsters = stage == nullptr || stage->getType() == kFightpowerStageLevelCell;
    modeIcon->setTexture(monsters ? "res/ui/common/common_icon_fightpower_1.png" : "res/ui/infinity/infinity_mode_icon1.png");
    modeIcon->setScale(monsters ? 2.0f : 1.0f);
    modeLabel->setString(Language::Lang(monsters ? "common_2156" : "common_2157"));
    // The row is laid out from right to left, after text, picture and scale are set, as each of
    // them changes the widths. With the mode text ending at 670 and 100 wide, its left edge is
    // 570; an icon 40 wide is then centred at 540, and the floor text ends at 510. Widths are
    // multiplied by the scale because a long text may be shrunk to fit.
    const float modeLeft = modeLabel->getPositionX() - modeLabel->getContentSize().width * modeLabel->getScaleX();
    const float iconWidth = modeIcon->getContentSize().width * modeIcon->getScaleX();
    modeIcon->setPosition(modeLeft - 10.0f - iconWidth / 2.0f, 150.0f);
    floorLabel->setPosition(modeIcon->getPositionX() - iconWidth / 2.0f - 10.0f, 153.0f);
    showStageInfo(true);
}

// Offers the first way to claim that is still open: free, then ticket, then gems. Text and name
// must change together, as onClick_Btn acts on the name and the player reads the text.
void CellDungeonLeveLSelect::drawClearButton() {
    const UserInfo& user = UserInfo::getInstance();
    if (clearButton == nullptr) return;
    const platform::Size size = clearButton->getContentSize();
    // Icon, label place and enabled state go back to their defaults first, because an earlier
    // drawing may have left the gem layout or a disabled button.
    if (clearButton->icon != nullptr) clearButton->icon->setVisible(false);
    if (clearButton->label != nullptr) clearButton->label->setPosition(size.width * 0.5f, size.height * 0.55f);
    clearButton->setEnabled(true);
    // The count is of clears already used: with a limit of 1, a count of 0 is still free and a
    // count of 1 moves on to the next way.
    if (static_cast<float>(user.getDungeonTowerFreeClear()) < settingLevelCell(kFreeClearsLevelCell)) {
        clearButton->setText(Language::Lang("common_888"), 0.0f);
        clearButton->setName("CLEAR");
    } else if (user.getItemCount(kGemTicketItemLevelCell) != 0) {
        clearButton->setText(Language::Lang("common_2158"), 0.0f);
        clearButton->setName("TICKET_CLEAR");
    } else if (static_cast<float>(user.getDungeonTowerPaidClear()) < settingLevelCell(kGemClearsLevelCell)) {
        // The price rises with each paid clear: with a first price of 100 and a step of 50, two
        // paid clears make the next one 100 + 50 * 2 = 200, shown as "X200".
        const int price = static_cast<int>(settingLevelCell(kFirstClearGemsLevelCell) +
                                           settingLevelCell(kClearGemStepLevelCell) * static_cast<float>(user.getDungeonTowerPaidClear()));
        clearButton->setText(ZubUtils::format("X%d", price), 0.0f);
        clearButton->setName("GEM_CLEAR");
        if (clearButton->icon != nullptr) clearButton->icon->setVisible(true);
        // Moves the text right of centre to make room for the icon.
        if (clearButton->label != nullptr) clearButton->label->setPosition(size.width * 0.6f, size.height * 0.55f);
    } else {
        clearButton->setText(Language::Lang("common_2159"), 0.0f);
        // Nothing is left to claim. The name stays as it was, but a disabled button doesn't act on
        // it.
        clearButton->setEnabled(false);
    }
}

// Only ever adds the lock and never lifts it, so drawInfo must hide the overlay and enable the
// touch area before calling it.
void CellDungeonLeveLSelect::lockCheck() {
    const int level = getLevel();
    const int maxLevel = UserInfo::getInstance().getDungeonTowerMaxLevel();
    if (level <= maxLevel) return;
    if (touchButton != nullptr) touchButton->setEnabled(false);
    lockOverlay->setVisible(true);
    // Only the next level to open gets the text, those beyond it the padlock: with a highest level
    // of 3, level 4 shows the text and level 5 the icon.
    lockText->setVisible(level == maxLevel + 1);
    lockIcon->setVisible(level != maxLevel + 1);
}

// The level's title, range, boss and stars, from its floors in table order.
void CellDungeonLeveLSelect::drawCommon() {
    const int level = getLevel();
    const DungeonTables& tables = GameManager::getInstance().dungeons();
    // The two searches differ. A boss floor must lie above 1, and the highest wins: of bosses on
    // 10 and 20, the one on 20 is kept. An ordinary floor must not lie above the lowest so far,
    // which starts at 1, and the later record wins a tie.
    int highest = 1;
    int lowest = 1;
    const InfoDungeonTowerStage* bossStage = nullptr;
    const InfoDungeonTowerStage* normalStage = nullptr;
    for (const InfoDungeonTowerStage* stage : tables.GetDungeonTowerStage().records()) {
        if (stage->getLevel() != level) continue;
        if (stage->isBossFloor()) {
            if (stage->getFloor() > highest) {
                highest = stage->getFloor();
                bossStage = stage;
            }
        } else if (stage->getFloor() <= lowest) {
            lowest = stage->getFloor();
            normalStage = stage;
        }
    }
    const InfoDungeonTower* monsters = tables.GetDungeonTowerInfo(normalStage != nullptr ? normalStage->getStageIdx() : 0, true);
    const InfoDungeonTowerBoss* boss = tables.GetDungeonTowerBoss(bossStage != nullptr ? bossStage->getStageIdx() : 0, true);
    // Without a boss record the portrait keeps the picture it had.
    if (boss != nullptr) portrait->setSpriteFrame(GameManager::GetCharacterSmallIconPath(boss->getCIdx(), ""));
    title->setString(ZubUtils::format(Language::Lang("common_2160").c_str(), level));
    // Runs from the first unit's level on the ordinary floor to the boss's level, such as "12~15".
    // A missing record shows as 0.
    rangeLabel->setString(ZubUtils::format("%d~%d", monsters != nullptr ? monsters->getUnitLevel(0) : 0,
                                           boss != nullptr ? boss->getCLv() : 0));
    const char* image = level < kFirstGradeTwoLevelLevelCell ? "res/ui/infinity/infinity_grade_1.png" : "res/ui/infinity/infinity_grade_2.png";
    // The stars fill in rounds of five, and a multiple of five shows all of them instead of none.
    // Level 5 has five stars of grade 1; level 6 has one of grade 2, and level 7 two.
    const int filled = level % kStars == 0 ? kStars : level % kStars;
    for (int i = 0; i < kStars; ++i) {
        stars[static_cast<std::size_t>(i)]->setTexture(i < filled ? image : "res/ui/infinity/infinity_grade_bg.png");
    }
}

// Can be called again whenever the player state changes. Everything a former drawing may have
// switched on is put back first, because the branches below only add to the plain look.
void CellDungeonLeveLSelect::drawInfo() {
    if (touchButton != nullptr) touchButton->setEnabled(true);
    if (clearButton != nullptr) clearButton->setVisible(false);
    lockOverlay->setVisible(false);
    showStageInfo(false);
    if (effect != nullptr) {
        effect->setVisible(false);
        effect->clearTracks();
    }
    setBox(kPlainBoxLevelCell);
    title->setColor(platform::Color3B::WHITE);
    rangeLabel->setColor(kOrangeBrownLevelCell);

    const UserInfo& user = UserInfo::getInstance();
    const int level = getLevel();
    const int current = user.getDungeonTowerLevel();
    const int floor = user.getDungeonTowerFloor();
    const int top = GameManager::getInstance().dungeons().GetDungeonTowerMaxFloor();
    // With neither a level nor a floor under way, the highest open level is highlighted and
    // reported as pre-selected; the others only get the lock check.
    if (current == 0 && floor == 0) {
        if (level == user.getDungeonTowerMaxLevel()) {
            highlight();
            callBackSelectLevel(false);
        } else {
            lockCheck();
        }
    } else if (floor > top + 1) {
        // Past the finished floor: nothing of the player's own to show.
    } else if (level != current) {
        lockCheck();
    } else {
        highlight();
        drawStageInfo();
        // One floor past the top means the level is finished: with 30 floors, the stored floor is
        // 31. The clear button then replaces the tap on the cell, so the touch area is turned off.
        if (floor == top + 1 && clearButton != nullptr) {
            drawClearButton();
            clearButton->setVisible(true);
            if (touchButton != nullptr) touchButton->setEnabled(false);
        }
        // False marks this as a pre-selection from drawing, not a tap.
        callBackSelectLevel(false);
    }
    // Needed in every branch, as locked levels show their title, range and stars too.
    drawCommon();
}

// A cell of any other level turns plain, so giving the same level to a group of cells moves the
// focus from one to another.
void CellDungeonLeveLSelect::selectFocus(int level) {
    if (level != getLevel()) {
        plain();
        return;
    }
    setBox(kFocusBoxLevelCell);
    title->setColor(kGreenLevelCell);
    rangeLabel->setColor(kPurpleLevelCell);
    const UserInfo& user = UserInfo::getInstance();
    // The floor belongs to the level under way, so focusing another level hides it.
    if (getLevel() == user.getDungeonTowerLevel() && user.getDungeonTowerLevel() != 0 && user.getDungeonTowerFloor() != 0) {
        drawStageInfo();
    } else {
        showStageInfo(false);
    }
    if (effect != nullptr) {
        effect->setVisible(true);
        effect->addAnimation(1, kFocusEffectLevelCell, true);
    }
}

void CellDungeonLeveLSelect::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSoundLevelCell);
    if (sender == nullptr) return;
    const std::string& name = sender->getName();
    PopupManager* popups = PopupManager::getInstance();
    if (name == "SELECT") {
        // A locked cell ignores the tap apart from the sound. The overlay's visibility serves as
        // the lock state here.
        if (lockOverlay->isVisible()) return;
        // While the current level is finished no level can be focused.
        if (UserInfo::getInstance().getDungeonTowerFloor() == GameManager::getInstance().dungeons().GetDungeonTowerMaxFloor() + 1) {
            popups->showToastPopup(Language::Lang("common_2850"));
            return;
        }
        callBackSelectLevel(true);
    } else if (name == "CLEAR") {
        // The free claim is sent at once, while the ticket and gem claims ask first.
        if (DungeonTowerPopup* popup = towerPopupLevelCell()) popup->sendOnceClearReward();
    } else if (name == "TICKET_CLEAR") {
        popups->showAlertPopup(
            PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_2161"),
            [level = getLevel()] {
                // The cover stays up from the request until the reply, so the ticket can't be used
                // again in between.
                PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
                // A refused ticket is told by the message itself, which hides the cover.
                PacketManager::Timers::sendUseTicket(kGemTicketItemLevelCell, [level](const char*) {
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    // The ticket must leave the local count before the claim, because the redraw
                    // that follows reads that count to choose the next button.
                    UserInfo::getInstance().subItem(kGemTicketItemLevelCell, 1);
                    claimLevelCell(level);
                });
            },
            nullptr);
    } else if (name == "GEM_CLEAR") {
        // No ticket message is needed here, so agreeing leads straight to the claim.
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_2162"),
                               [level = getLevel()] { claimLevelCell(level); }, nullptr);
    }
}
