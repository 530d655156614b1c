/*
 * Shows both teams' battle tallies in a popup with one tab per kind of tally, and registers itself
 * as the statistics screen of the field meter and of the arena. Both forms of showPopup store
 * pointers to the caller's lists and then press the first tab in code. onClick_tab does the main
 * work: it sorts the lists, finds the common scale, fills the rows and sizes the scroll view. The
 * lists are sorted in place and not copied, so they must stay alive while the popup uses them, and
 * the caller sees the new order. The rows are built once and reused for each tab.
 */
#include "battle/damage_meter_popup.h"

#include "scene/arena/arena_scene.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/damage_meter.h"
#include "battle/damage_meter_item.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPopupScreen = "DamageMeterPopup";
constexpr float kDividerY = 798.0f;
constexpr float kHeaderY = 842.0f;
constexpr float kRowX = 78.0f;
// These numbers arrive as showPopup's type and choose the header text, the wide layout and the
// raid rules.
constexpr int kTowerField = 7;
constexpr int kEggField = 11;
constexpr int kCarrotField = 12;
constexpr int kDefenseField = 13;
constexpr int kLabField = 16;
constexpr int kGuildRaidField = 102;
constexpr int kWorldField = 1;
const platform::Color3B kTabOn(247, 245, 235);
const platform::Color3B kTabOff(169, 178, 193);

using Sort = bool (*)(const Character*, const Character*);

// The order has to agree with the tally the same meter reads in tallyOf, because scaleOf takes
// each sorted list's first member as its best.
Sort sortOf(int meter) {
    switch (meter) {
        case DamageMeterItem::RECV_DAMAGE: return &Character::sortRecvDamage;
        case DamageMeterItem::SEND_HEAL: return &Character::sortSendHeal;
        case DamageMeterItem::RECV_HEAL: return &Character::sortRecvHeal;
        default: return &Character::sortSendDamage;
    }
}

// In these two fields the right team is left out of the scale, and the content height is fixed.
bool isRaid(int fieldType) { return fieldType == kLabField || fieldType == kGuildRaidField; }

// The meter's statistics button opens a fresh popup on the HUD.
const bool damageMeterPopupInstalled = [] {
    // Runs while this file's globals are initialised, so the opener is registered without a call
    // from elsewhere. The bool is there only to give the lambda something to initialise.
    DamageMeter::SetStatisticsOpener([](std::vector<Character*>& left, std::vector<Character*>& right, int fieldType) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        DamageMeterPopup* popup = DamageMeterPopup::create();
        if (hud == nullptr || popup == nullptr) return;
        hud->addPopup(popup, true);
        popup->showPopup(left, right, fieldType);
    });
    return true;
}();

// The arena's statistics button: one popup over the arena scene, reused for every press.
const bool arenaStatisticsInstalled = [] {
    ArenaScene::SetStatisticsOpener([](ArenaScene& scene, std::vector<Character*>& mine,
                                       std::vector<Character*>& theirs, int myGrade, int theirGrade,
                                       const std::string& myName, const std::string& theirName) {
        if (scene.damageMeterPopup == nullptr) {
            DamageMeterPopup* popup = DamageMeterPopup::create();
            if (popup == nullptr) return;
            popup->setPosition(0.0f, 0.0f);
            scene.addChild(popup, 5);
            scene.damageMeterPopup = popup;
        }
        scene.damageMeterPopup->showPopup(mine, theirs, myGrade, theirGrade, myName, theirName);
    });
    return true;
}();

}  // namespace

DamageMeterPopup* DamageMeterPopup::create() { return initialisedNode(new DamageMeterPopup); }

// Gives back the reference initUI took on each row. A row still held by the scroll view lives on
// until that lets go of it too.
DamageMeterPopup::~DamageMeterPopup() {
    for (auto* list : {&leftItems, &rightItems}) {
        for (DamageMeterItem* item : *list) item->release();
        list->clear();
    }
}

void DamageMeterPopup::initUI() {
    setName(kPopupScreen);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kWidth, kHeight),
                                 kPopupScreen);
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    const float w = kWidth;
    const float h = kHeight;
    titleLabel = ui_nodes::label(Language::Lang("common_972"), kPopupFont, 32, platform::Color3B(63, 52, 41));
    titleLabel->setPosition(w / 2, h - 40.0f);
    background->addChild(titleLabel);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    close->setPosition(w - 40.0f, h - 40.0f);
    background->addChild(close);

    // Tab k gets tag k + 1, and onClick_tab turns that back into meter type k, so these keys have
    // to follow the order of MeterType: sent damage, received damage, sent heal, received heal.
    const char* tabKeys[kTabs] = {"common_377", "common_703", "common_1511", "common_702"};
    const float tabX[kTabs] = {w / 2 - 255.0f, w / 2 - 85.0f, w / 2 + 85.0f, w / 2 + 255.0f};
    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    // With anchor and position at zero the menu shares the background's origin, so the tabs can be
    // placed in the background's coordinates.
    menu->setAnchorPoint(platform::Vec2::ZERO);
    menu->setPosition(0.0f, 0.0f);
    background->addChild(menu, 1);
    for (int k = 0; k < kTabs; ++k) {
        ZubNode::ZubButtonItem* tab = ZubNode::ZubButtonItem::create(
            "res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png", "res/ui/common/common_tap_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_tab(sender); });
        tab->setTextureSize(platform::Size(170.0f, tab->getContentSize().height));
        tab->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        tab->setPosition(tabX[k], h - 90.0f);
        tab->setTag(k + 1);
        tab->createLabel(Language::Lang(tabKeys[k]), kPopupFont, 24, platform::Color3B::WHITE);
        // Caps the text at 160 inside a tab 170 wide, which leaves 5 on each side.
        if (tab->label != nullptr) tab->label->setMaxScaleWidth(160.0f);
        menu->addChild(tab);
        tabButtons[static_cast<std::size_t>(k)] = tab;
    }
    platform::Scale9Sprite* divider = ui_nodes::panel("res/ui/arena_battle/arena_battle_stats_line_1.png", kPopupScreen);
    divider->setContentSize(platform::Size(664.0f, divider->getContentSize().height));
    divider->setPosition(w / 2, kDividerY);
    background->addChild(divider);
    // The list runs from 40 above the background's bottom to the divider's lower edge. A divider 2
    // units tall, centred at 798, has that edge at 797 and gives a height of 757.
    const float viewHeight = divider->getBoundingBox().getMinY() - 40.0f;
    scrollView = platform::ScrollView::create(platform::Size(w, viewHeight));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    scrollView->setPosition(w / 2, 40.0f);
    background->addChild(scrollView);

    const std::string grade = GameManager::GetArenaGradeIconPath(1, true, false);
    // With no path an empty sprite is used, so both icons exist for setGradeIcon and for the loop
    // that hides them.
    leftGradeIcon = grade.empty() ? platform::Sprite::create() : ui_nodes::sprite(grade, kPopupScreen);
    leftGradeIcon->setPosition(w / 2 - 92.0f, kHeaderY);
    background->addChild(leftGradeIcon);
    rightGradeIcon = grade.empty() ? platform::Sprite::create() : ui_nodes::sprite(grade, kPopupScreen);
    rightGradeIcon->setPosition(w / 2 + 92.0f, kHeaderY);
    background->addChild(rightGradeIcon);
    leftNameLabel = ui_nodes::label("", kPopupFont, 24, platform::Color3B(102, 243, 246));
    leftNameLabel->enableOutline(platform::Color4B::BLACK, 1);
    leftNameLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    leftNameLabel->setPosition(w / 2 - 142.0f, kHeaderY);
    background->addChild(leftNameLabel);
    rightNameLabel = ui_nodes::label("", kPopupFont, 24, platform::Color3B(255, 106, 73));
    rightNameLabel->enableOutline(platform::Color4B::BLACK, 1);
    rightNameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    rightNameLabel->setPosition(w / 2 + 142.0f, kHeaderY);
    background->addChild(rightNameLabel);
    centerLabel = ui_nodes::label("VS", kPopupFont, 50, platform::Color3B::WHITE);
    centerLabel->enableOutline(platform::Color4B::BLACK, 1);
    centerLabel->setPosition(w / 2, kHeaderY);
    background->addChild(centerLabel);

    for (DamageMeterItem::Type type : {DamageMeterItem::LEFT, DamageMeterItem::RIGHT}) {
        for (int i = 0; i < kRows; ++i) {
            DamageMeterItem* item = DamageMeterItem::create(type);
            // A row that can't be made is skipped, so a side's list may be shorter than kRows.
            // onClick_tab therefore checks each index against the list's size.
            if (item == nullptr) continue;
            // Its side's item list holds this reference until cleared; a list member, not a request hold.
            item->retain();
            // Only x is fixed here; y depends on the content height, which is worked out on each
            // tab press.
            item->setPositionX(type == DamageMeterItem::LEFT ? kRowX : w - kRowX);
            scrollView->getContainer()->addChild(item);
            (type == DamageMeterItem::LEFT ? leftItems : rightItems).push_back(item);
        }
    }
}

void DamageMeterPopup::showFrame(const char* titleKey) {
    PopupBase::showPopup();
    ZubAction::ShowPopup(background, true);
    titleLabel->setString(Language::Lang(titleKey));
}

// The size goes through the TTF configuration first, and is applied as a system font size when the
// label doesn't accept that.
void DamageMeterPopup::setCenterText(const std::string& text, float size, bool shadow) {
    centerLabel->setString(text);
    platform::TTFConfig config = centerLabel->getTTFConfig();
    config.fontSize = size;
    if (!centerLabel->setTTFConfig(config)) centerLabel->setSystemFontSize(size);
    // The shadow is switched off explicitly, because the label is reused and one from an earlier
    // call would otherwise stay.
    if (shadow)
        centerLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
    else
        centerLabel->disableEffect(platform::Label::Effect::SHADOW);
}

// The field form: the type picks the header text and is kept for the layout, and the grade icons
// and names are hidden.
void DamageMeterPopup::showPopup(std::vector<Character*>& left, std::vector<Character*>& right, int type) {
    fieldType = type;
    showFrame("common_1341");
    switch (type) {
        case kTowerField:
            setCenterText(ZubUtils::format(Language::Lang("common_344").c_str(),
                                           UserInfo::getInstance().getDungeonTowerFloor() - 1),
                          30, true);
            break;
        case kEggField: setCenterText(Language::Lang("common_1647"), 30, true); break;
        case kCarrotField: setCenterText(Language::Lang("common_494"), 30, true); break;
        case kDefenseField: {
            const Battle* battle = Battle::getInstance();
            // Without a battle the header still gets a number, 0.
            const int defense = battle != nullptr ? static_cast<int>(battle->getDefenseIndex()) : 0;
            setCenterText(ZubUtils::format(Language::Lang("common_899").c_str(), defense), 30, true);
            break;
        }
        case kWorldField:
        case kLabField:
        // All three are wide layouts without right-hand rows, so no VS stands between two sides.
        case kGuildRaidField: setCenterText("", 30, true); break;
        default: setCenterText("VS", 50, false); break;
    }
    // Both pointers must be set before the tab press below, which returns early while either is
    // null.
    leftTeam = &left;
    rightTeam = &right;
    for (platform::Node* node : {static_cast<platform::Node*>(leftGradeIcon), static_cast<platform::Node*>(rightGradeIcon),
                                 static_cast<platform::Node*>(leftNameLabel), static_cast<platform::Node*>(rightNameLabel)})
        node->setVisible(false);
    // An opening starts on sent damage and takes the same path as a tap, click sound included.
    onClick_tab(tabButtons[0]);
}

// Looks the grade up for the arena type the user has selected. A grade without a record falls back
// to icon 1, and an empty path leaves the current image.
void DamageMeterPopup::setGradeIcon(platform::Sprite* icon, int grade) {
    const InfoArena* record =
        GameManager::getInstance().rankings().GetArenaInfo(UserInfo::getInstance().getArenaSelectType(), grade);
    const int tier = record != nullptr ? record->getIcon() : 1;
    const std::string path = GameManager::GetArenaGradeIconPath(tier, true, false);
    if (!path.empty()) icon->setTexture(path);
}

// The arena form leaves fieldType as it is, so the layout follows the value already held, and it
// doesn't show again the icons and names that the field form hides. That works because the two
// openers above use separate popups, each with one form.
void DamageMeterPopup::showPopup(std::vector<Character*>& left, std::vector<Character*>& right, int leftGrade,
                                 int rightGrade, const std::string& leftName, const std::string& rightName) {
    showFrame("common_972");
    leftTeam = &left;
    rightTeam = &right;
    setGradeIcon(leftGradeIcon, leftGrade);
    setGradeIcon(rightGradeIcon, rightGrade);
    leftNameLabel->setString(leftName);
    rightNameLabel->setString(rightName);
    onClick_tab(tabButtons[0]);
}

bool DamageMeterPopup::isWide(int type) {
    return type == kWorldField || type == kEggField || type == kCarrotField || type == kDefenseField || isRaid(type);
}

// Needs both lists already sorted for this meter, best first. Leaders with 800 on the left and
// 1200 on the right give 1200, so the left leader's bar fills to two thirds; in a raid field the
// right side is ignored and the scale is 800. The casts drop fractions, and two empty teams give
// 0.
int DamageMeterPopup::scaleOf(const std::vector<Character*>& left, const std::vector<Character*>& right, int meter,
                              int type) {
    const auto m = static_cast<DamageMeterItem::MeterType>(meter);
    int scale = left.empty() ? 0 : static_cast<int>(DamageMeterItem::tallyOf(left.front(), m));
    if (!isRaid(type) && !right.empty()) {
        const double best = DamageMeterItem::tallyOf(right.front(), m);
        if (best > scale) scale = static_cast<int>(best);
    }
    return scale;
}

void DamageMeterPopup::onClick_tab(platform::Ref* sender) {
    auto* pressed = dynamic_cast<ZubNode::ZubButtonItem*>(sender);
    // Covers a sender that isn't a tab button, and a press before showPopup has supplied the
    // lists.
    if (pressed == nullptr || leftTeam == nullptr || rightTeam == nullptr) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const int tag = pressed->getTag();
    // The tag becomes the meter type below, so one outside 1 to kTabs is refused.
    if (tag < 1 || tag > kTabs) return;
    for (ZubNode::ZubButtonItem* tab : tabButtons) {
        const bool on = tab == pressed;
        // The chosen tab is disabled, which gives it the "on" image and keeps a second press from
        // repeating the work.
        tab->setEnabled(!on);
        if (tab->label != nullptr) tab->label->setColor(on ? kTabOn : kTabOff);
    }
    const int meter = tag - 1;
    // Sorting has to come first: scaleOf reads the front of each list, and row i shows member i.
    std::sort(leftTeam->begin(), leftTeam->end(), sortOf(meter));
    std::sort(rightTeam->begin(), rightTeam->end(), sortOf(meter));
    const int scale = scaleOf(*leftTeam, *rightTeam, meter, fieldType);
    const bool wide = isWide(fieldType);
    const auto m = static_cast<DamageMeterItem::MeterType>(meter);
    const std::size_t leftCount = leftTeam->size();
    const std::size_t rightCount = rightTeam->size();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRows); ++i) {
        DamageMeterItem* leftRow = i < leftItems.size() ? leftItems[i] : nullptr;
        DamageMeterItem* rightRow = i < rightItems.size() ? rightItems[i] : nullptr;
        if (leftRow != nullptr) {
            if (i < leftCount) {
                leftRow->setVisible(true);
                leftRow->drawUI((*leftTeam)[i], m, scale, wide);
            } else {
                // A row past the team's end is drawn empty here; the placing loop below decides
                // whether it keeps its place.
                leftRow->setNoneItem();
            }
        }
        if (rightRow != nullptr) {
            if (wide) {
                // Wide rows take the space of both sides, so the right team isn't drawn even when
                // it has members.
                rightRow->setVisible(false);
            } else if (i < rightCount) {
                rightRow->setVisible(true);
                rightRow->drawUI((*rightTeam)[i], m, scale, false);
            } else {
                rightRow->setNoneItem();
            }
        }
    }
    // Outside raids the larger team sets the height: teams of 5 and 3 give five row heights plus
    // 40.
    contentHeight = isRaid(fieldType) ? 750.0f
                                      : static_cast<float>(std::max(leftCount, rightCount)) * kRowHeight + 40.0f;
    scrollView->setContainerSize(platform::Size(kWidth, contentHeight));
    // The offset is read after the new size is set, because the minimum offset depends on the
    // container's size.
    scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRows); ++i) {
        // Rows are placed downwards from the content's top: row 0 lies one row height plus 10
        // below it, and each later row one row height lower.
        const float y = contentHeight - 10.0f - kRowHeight * static_cast<float>(i + 1);
        const auto place = [i, y](DamageMeterItem* row, std::size_t count) {
            if (row == nullptr) return;
            // The first five rows keep their place even without a member, so a team of 3 leaves
            // rows 3 and 4 as empty ones; from the sixth on, a row without a member is hidden.
            // This step only moves or hides rows, so right rows hidden for a wide layout stay
            // hidden.
            if (i < 5 || i < count)
                row->setPositionY(y);
            else
                row->setVisible(false);
        };
        place(i < leftItems.size() ? leftItems[i] : nullptr, leftCount);
        place(i < rightItems.size() ? rightItems[i] : nullptr, rightCount);
    }
}

void DamageMeterPopup::hidePopup() { PopupBase::hidePopup(); }

void DamageMeterPopup::removePopup() { PopupBase::removePopup(); }
