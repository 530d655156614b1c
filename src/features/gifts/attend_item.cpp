/*
 * Draws the box of one attendance day and, on a tap, shows what the day gives. create loads the
 * picture and has initUI build the icon, check mark and texts from the record. redraw then
 * switches the finished box between its looks and can be called again at any time after that. The
 * box keeps only a pointer to the record and reads it again at every tap, so the record has to
 * live as long as the box.
 */
#include "features/gifts/attend_item.h"

#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/events/info_attend.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "features/gifts/reward_icon.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit_parts.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr const char* kBoxScreen = "AttendItem";
constexpr const char* kBoxOpenBox = "res/ui/daily_reward/daily_reward_bg_1.png";
constexpr const char* kBoxTakenBox = "res/ui/daily_reward/daily_reward_bg_2.png";
const platform::Color3B kBoxLightText(247, 245, 235);
const platform::Color3B kBoxTakenText(169, 178, 193);
const platform::Color4B kBoxBlack(0, 0, 0, 255);
// Marks the stamp animation, so that redraw can stop just that action on the check mark.
constexpr int kBoxStampTag = 1;

// Buff items whose toast tells the count itself rather than hours.
bool boxCountsItself(int item) { return item == 1102 || item == 1109; }

}  // namespace

// Returns null when memory or the picture is lacking. A null record is accepted and gives a box
// for day 0 with a count of 0 whose tap only plays the sound.
AttendItem* AttendItem::create(InfoAttend* record) {
    auto* item = new (std::nothrow) AttendItem;
    if (item == nullptr) return nullptr;
    if (!item->initWithFile(kBoxOpenBox)) {
        platform::Log::warning(ZubUtils::format("attendance: no picture %s for a day's box", kBoxOpenBox));
        // The object is not in the autorelease pool yet, so it has to be deleted by hand. After
        // autorelease a delete would free it twice.
        delete item;
        return nullptr;
    }
    // From here the pool owns the box, so the caller has to add it to a parent or retain it before
    // the pool is emptied.
    item->autorelease();
    item->initUI(record);
    return item;
}

int AttendItem::getDay() const { return record != nullptr ? record->getDay() : 0; }

void AttendItem::initUI(InfoAttend* shown) {
    record = shown;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Passes the box's opacity on to its children, so fading the box fades the icon and texts as
    // well.
    setCascadeOpacityEnabled(true);
    const platform::Size size = getContentSize();
    // An invisible button stretched over the whole box takes the taps. Its order of 1000 keeps it
    // above the icon, the check mark at 2 and the texts at 3.
    touchArea = ZubNode::ZubSpriteButton::create("zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) { onClick_Btn(); });
    if (touchArea != nullptr) {
        touchArea->setName("touch");
        touchArea->setTextureSize(size);
        touchArea->setOpacity(0);
        touchArea->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(touchArea, 1000);
    }
    // A missing record falls back to kind 0 and index 0, so that an icon is still made: the lines
    // below and redraw use rewardIcon without a test.
    const int kind = record != nullptr ? record->getRewardType() : 0;
    const int index = record != nullptr ? record->getRewardIdx() : 0;
    rewardIcon = gift_icons::rewardIcon(kind, index, kBoxScreen);
    rewardIcon->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(rewardIcon);
    checkMark = ui_nodes::sprite("res/ui/unit/unit_equip_item_check.png", kBoxScreen);
    checkMark->setPosition(size.width / 2.0f, size.height * 0.55f);
    checkMark->setVisible(false);
    addChild(checkMark, 2);
    dayLabel = ui_nodes::label(ZubUtils::format(Language::Lang("common_152").c_str(), getDay()), Language::CommonFont(),
                               24.0f, kBoxLightText);
    dayLabel->setPosition(size.width / 2.0f, 168.0f);
    addChild(dayLabel, 3);
    countLabel = ui_nodes::label(ZubUtils::format("%d", record != nullptr ? record->getRewardCount() : 0),
                                 Language::CommonFont(), 22.0f, kBoxLightText);
    countLabel->setPosition(size.width / 2.0f, 30.0f);
    addChild(countLabel, 3);
    // Heroes alone have a grade to show, and only while the user's grade point setting is on. It
    // is read once, so changing the setting does not alter a box already built.
    if (kind == static_cast<int>(E_REWARDTYPE::HERO) && UserInfo::getGradePoint()) addGradePoint(index);
}

// Puts the grade flag, the grade number and the class icon on the reward icon rather than on the
// box, so they keep their place if the icon is moved or scaled. rewardIcon must already exist.
void AttendItem::addGradePoint(int hero) {
    const InfoUnit* unit = GameManager::getInstance().characters().GetCharacterInfo(hero);
    // An unknown hero is logged and the box stays usable, just without these marks.
    if (unit == nullptr) {
        platform::Log::warning(ZubUtils::format("attendance: no hero %d for the grade point of a day's box", hero));
        return;
    }
    const platform::Size iconSize = rewardIcon->getContentSize();
    gradeNode = platform::Node::create();
    gradeNode->setScale(0.6f);
    gradeNode->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // This is the icon's upper left corner. The node's scale of 0.6 also applies to its children,
    // so the flag's 1.4 comes out as 0.84 of the icon's scale.
    gradeNode->setPosition(0.0f, iconSize.height);
    rewardIcon->addChild(gradeNode, 3);
    const float point = unit->getGradePoint();
    // The flag is picked from the exact grade while the text is rounded to one decimal: 4.96 reads
    // 5.0, yet the flag goes by 4.96.
    gradeFlag = ui_nodes::sprite(unit_cell_parts::gradeFlagOf(point), kBoxScreen);
    gradeFlag->setScale(1.4f);
    gradeNode->addChild(gradeFlag);
    gradeLabel = ui_nodes::label(ZubUtils::format("%.1f", static_cast<double>(point)), Language::CommonFont(), 26.0f,
                                 platform::Color3B(255, 255, 255));
    gradeLabel->enableShadow(kBoxBlack, platform::Size(0.0f, -2.0f));
    gradeLabel->enableOutline(kBoxBlack, 1);
    gradeNode->addChild(gradeLabel);
    classIcon = ui_nodes::frameSprite(GameManager::GetCharacterClassIconPath(unit->getClassType()), kBoxScreen);
    classIcon->setScale(0.5f);
    classIcon->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    classIcon->setPosition(4.0f, 8.0f);
    rewardIcon->addChild(classIcon, 2);
}

// Sets every part that depends on the look, whatever the look before, so the calls may come in any
// order. It needs initUI to have run, as checkMark is used without a test.
void AttendItem::redraw(int shownLook) {
    look = shownLook;
    const bool taken = look == kLookTaken || look == kLookStamping;
    setTexture(taken ? kBoxTakenBox : kBoxOpenBox);
    for (ZubNode::ZubLabel* label : {dayLabel, countLabel})
        if (label != nullptr) label->setColor(taken ? kBoxTakenText : kBoxLightText);
    // Both branches are needed: a box that goes back from taken to open must lose the grey again.
    if (taken) {
        ZubShader::CreateGray(rewardIcon);
    } else {
        ZubShader::RemoveShader(rewardIcon);
    }
    // A stamp still running from an earlier call would show the check mark after its delay, even
    // on a box that has since been set to open. It is stopped before the new look is applied.
    checkMark->stopActionByTag(kBoxStampTag);
    if (look == kLookTaken) {
        checkMark->setVisible(true);
        checkMark->setScale(1.0f);
    } else if (look == kLookStamping) {
        // The mark waits hidden at 2.5 times its size, appears after 0.25 seconds and shrinks to
        // 1.0 in another 0.5. It ends after 0.75 seconds in the same state as the taken look.
        checkMark->setVisible(false);
        checkMark->setScale(2.5f);
        platform::Action* stamp = platform::Sequence::create(
            platform::DelayTime::create(0.25f), platform::Show::create(),
            platform::EaseOut::create(platform::ScaleTo::create(0.5f, 1.0f), 0.5f));
        stamp->setTag(kBoxStampTag);
        checkMark->runAction(stamp);
    } else {
        checkMark->setVisible(false);
    }
}

// Chooses the popup or toast by the kind of reward, whether or not the day has been taken: look is
// not consulted.
void AttendItem::onClick_Btn() {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (record == nullptr) return;
    const int kind = record->getRewardType();
    const int index = record->getRewardIdx();
    const int count = record->getRewardCount();
    GameManager& data = GameManager::getInstance();
    switch (kind) {
        case static_cast<int>(E_REWARDTYPE::NONE):
            return;
        case static_cast<int>(E_REWARDTYPE::ITEM_ICON): {
            const InfoItem* item = data.equipment().GetItemInfo(index);
            // An item missing from the tables still gets its toast, with an empty name.
            const std::string name = item != nullptr ? item->getName() : std::string();
            PopupManager::getInstance()->showToastPopup(
                boxCountsItself(index) ? ZubUtils::format(Language::Lang("common_2703").c_str(), count, name.c_str())
                                    : ZubUtils::format(Language::Lang("common_2702").c_str(), count / 3600, name.c_str()));
            return;
        }
        case static_cast<int>(E_REWARDTYPE::EQUIPMENT): {
            GameSceneUI* hud = GameSceneUI::getInstance();
            InfoEquip* equip = data.equipment().GetEquip(index);
            // The popup needs both a scene to be added to and the equipment itself. Testing before
            // create avoids making a popup that nobody would own.
            if (hud == nullptr || equip == nullptr) {
                platform::Log::warning(ZubUtils::format("attendance: no equipment %d to show", index));
                return;
            }
            MiniEquipPopup* popup = MiniEquipPopup::create();
            if (popup == nullptr) return;
            // This popup is made anew for each tap and handed to the scene before it is filled,
            // unlike the shared ones used for data chips and resources.
            hud->addPopup(popup, true);
            popup->showPopup(equip, nullptr, MiniEquipPopup::VIEW_PREVIEW);
            return;
        }
        case static_cast<int>(E_REWARDTYPE::DATA_CHIP):
            if (DataChipPopup* popup = DataChipPopup::shared())
                popup->showPopup(data.equipment().GetInfoEquipDataChip(index), true);
            return;
        // Every kind without a case of its own ends here, heroes included, so a new kind of reward
        // opens the resource popup until it gets its own case.
        default:
            if (ResourcePopup* popup = ResourcePopup::shared()) {
                StructReward reward;
                reward.type = kind;
                reward.index = index;
                reward.count = count;
                popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
            }
            return;
    }
}
