/*
 * Builds one row of the tower list and keeps it in step with the choice held in UserInfo. initUI
 * settles what depends on the record and on today: the icon, the title and the lock. drawInfo
 * refreshes what changes with play: the cleared floor, the box picture and the highlight. A tap
 * writes the tribe and the day to UserInfo and then asks the popup to redraw its menu, so the row
 * never marks itself as chosen.
 */
#include "features/dungeons/cell_tribe_tower_menu.h"

#include <string>

#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_tribe_tower_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kScreenTribeMenu = "tribe tower list";
constexpr const char* kFontTribeMenu = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPlainBoxTribeMenu = "res/ui/infinity/infinity_box_1.png";
constexpr const char* kChosenBoxTribeMenu = "res/ui/infinity/infinity_box_2.png";
constexpr int kEveryDayTribeMenu = 7;

ZubNode::ZubLabel* whiteLabelTribeMenu(const std::string& text, float size) {
    ZubNode::ZubLabel* made = ui_nodes::label(text, kFontTribeMenu, size, platform::Color3B::WHITE);
    made->enableOutline(platform::Color4B::BLACK, 2);
    // Anchored at the left middle, so texts of different lengths start at the same x.
    made->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    return made;
}

std::string clearTextTribeMenu(const std::string& floor) {
    return ZubUtils::format("%s : %s", Language::Lang("seed_clear").c_str(), floor.c_str());
}

}  // namespace

CellTribeTowerMenu* CellTribeTowerMenu::create(const platform::Size& size, platform::ScrollView* view, InfoTribeTower* record) {
    auto* cell = new CellTribeTowerMenu;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    // The record and the size have to be set before initUI, which reads both to fill and place the
    // parts.
    cell->record = record;
    cell->setContentSize(size);
    cell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    cell->initUI(view);
    cell->autorelease();
    return cell;
}

platform::Scale9Sprite* CellTribeTowerMenu::getBox() const {
    return boxButton != nullptr ? boxButton->scale9Sprite : nullptr;
}

void CellTribeTowerMenu::initUI(platform::ScrollView* view) {
    const platform::Size size = getContentSize();
    boxButton = ZubNode::ZubSpriteButton::createScale9Sprite(view, kPlainBoxTribeMenu, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        onClickCell();
    });
    if (boxButton == nullptr) return;
    boxButton->setName("BOX");
    boxButton->setTextureSize(size);
    boxButton->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(boxButton);
    // Without a record the cell is still built, with tribe 0 and day 0, and the lock stays over
    // it.
    const int tribe = record != nullptr ? record->getEnterTribe() : 0;

    platform::Sprite* frame = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kScreenTribeMenu);
    frame->setPosition(size.width * 0.15f, size.height * 0.5f);
    boxButton->addChild(frame);
    platform::Sprite* icon = ui_nodes::sprite(GameManager::GetCharacterTribeRewardIconPath(tribe), kScreenTribeMenu);
    icon->setScale(2.0f);
    // The icon is a child of the frame, so its place is given in the frame's own coordinates.
    icon->setPosition(frame->getContentSize().width / 2.0f, frame->getContentSize().height / 2.0f);
    frame->addChild(icon);
    const std::string tribeName = GameManager::GetCharactetTribeName(tribe);
    // The text starts 20 to the right of the frame, whose position must already be set. With a
    // cell 600 wide and a frame 100 wide, the frame is centred at 90, ends at 140 and the text
    // begins at 160.
    const float textX = frame->getBoundingBox().getMaxX() + 20.0f;
    // The translated text is itself the format string, so a translation may hold one %s for the
    // tribe's name and no other conversion.
    title = whiteLabelTribeMenu(ZubUtils::format(Language::Lang("enter_tribe").c_str(), tribeName.c_str()), 30.0f);
    title->setPosition(textX, size.height * 0.8f);
    boxButton->addChild(title);
    clearLabel = whiteLabelTribeMenu(clearTextTribeMenu("-"), 30.0f);
    clearLabel->setPosition(textX, size.height * 0.25f);
    boxButton->addChild(clearLabel);

    lockOverlay = ui_nodes::panel("res/ui/common/common_btn_textbg_1_off.png", size, kScreenTribeMenu);
    lockOverlay->setName("LOCK");
    lockOverlay->setOpacity(225);
    lockOverlay->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Order 2 puts the lock above the highlight at 1 and the box below both. It is a child of the
    // cell, not of the button, so changes to the box leave it alone.
    addChild(lockOverlay, 2);
    platform::Sprite* lock = ui_nodes::sprite("res/ui/infinity/infinity_tower_lock.png", kScreenTribeMenu);
    lock->setScale(1.2f);
    lock->setPosition(size.width * 0.15f, size.height * 0.5f);
    lockOverlay->addChild(lock);
    const int day = record != nullptr ? record->getEnterDay() : 0;
    // The day becomes part of the text key: day 3 looks up "tribe_open3".
    ZubNode::ZubLabel* opens = ui_nodes::label(
        ZubUtils::format("%s %s", tribeName.c_str(), Language::Lang(ZubUtils::format("tribe_open%d", day).c_str()).c_str()),
        kFontTribeMenu, 32.0f, platform::Color3B::WHITE);
    opens->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    opens->setPosition(size.width * 0.3f, size.height * 0.5f);
    lockOverlay->addChild(opens);
    // Decided once, while the cell is being built; drawInfo does not look at the day's opening
    // again.
    lockOverlay->setVisible(record == nullptr || !DungeonTribeTowerPopup::openToday(*record));

    highlight = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 1.0f);
    // The effect may fail to load, and the row then works without it; drawInfo tests the pointer
    // for the same reason.
    if (highlight != nullptr) {
        highlight->setScale(1.85f, 2.0f);
        highlight->setPosition(size.width / 2.0f, size.height / 2.0f);
        highlight->setVisible(false);
        addChild(highlight, 1);
    }
}

void CellTribeTowerMenu::drawInfo() {
    if (record == nullptr || boxButton == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const int cleared = user.getTribeTowerMaxFloor(record->getEnterTribe());
    // A highest floor of 0 means nothing is cleared yet and is shown as a dash.
    clearLabel->setString(clearTextTribeMenu(cleared == 0 ? std::string("-") : ZubUtils::format("%d", cleared)));
    // Tracks are cleared on each redraw, so a row no longer chosen stops animating and a chosen
    // one starts its effect afresh.
    if (highlight != nullptr) highlight->clearTracks();
    // The tribe alone is not enough, since the day must match too, unless the record's day is 7.
    // With tribe 2 and day 3 stored, the records of tribe 2 for day 3 and day 7 are chosen, and
    // one for day 5 is not.
    const bool chosen = record->getEnterTribe() == user.getSelectedTribeTower() &&
                        (record->getEnterDay() == kEveryDayTribeMenu || record->getEnterDay() == user.getTribeTowerDay());
    boxButton->setTexture(chosen ? kChosenBoxTribeMenu : kPlainBoxTribeMenu);
    // The size is applied again after the picture changes, so the box fills the cell with either
    // picture.
    boxButton->setTextureSize(getContentSize());
    if (highlight == nullptr) return;
    if (chosen) highlight->setAnimation(1, "infinity_tower_fx", true);
    highlight->setVisible(chosen);
}

void CellTribeTowerMenu::onClickCell() {
    // The visible overlay is what refuses the choice of a closed tower; hiding it would make the
    // row selectable.
    if (record == nullptr || (lockOverlay != nullptr && lockOverlay->isVisible())) return;
    UserInfo& user = UserInfo::getInstance();
    // Both halves of the choice are stored before the popup is told, because drawInfo compares the
    // tribe and the day together.
    user.setSelectedTribeTower(record->getEnterTribe());
    user.setTribeTowerDay(record->getEnterDay());
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* popup = hud != nullptr ? dynamic_cast<DungeonTribeTowerPopup*>(hud->getPopup(DungeonTribeTowerPopup::kName)) : nullptr;
    if (popup != nullptr) popup->drawSelectMenu(false);
}
