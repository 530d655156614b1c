/*
 * Draws one entry of the guild menu, which leads to the guild window, the raid or the arena
 * depending on its type. The nodes are built once without regard to the type; after that the type
 * has to be set before the first draw, since it picks the texts, picture, alarm, lock and timer.
 * Drawing reads the player's current guild record afresh, so redrawing is enough to pick up a
 * change. A tap opens the target, and for the guild and the raid also clears the alarm flag and
 * redraws.
 */
#include "features/guild/town_guild_select_cell.h"

#include <new>
#include <string>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "features/guild/town_guild_select_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

using namespace guild_look;

constexpr const char* kCellScreen = "TownGuildSelectPopup";
constexpr int kGuildNpcType = 9;
// The guild arena's wait is the player's resource time of this kind.
constexpr int kArenaCoolTimeType = 5;
constexpr float kCellTextWidth = 380.0f;
const platform::Color3B kCellDisabled(50, 50, 50);
const platform::Color3B kCellRed(255, 106, 73);
const platform::Color3B kCellYellow(246, 206, 44);

// What differs between the types in looks. The strings are language keys, not finished texts, and
// lockTitle is null for the guild entry, which has no locked state.
struct CellLook {
    int iconVariant;
    const char* title;
    const char* lockTitle;
};

CellLook lookOf(TownGuildSelectCell::Type type) {
    switch (type) {
        case TownGuildSelectCell::TYPE_RAID:
            return {2, "common_1748", "common_1749"};
        case TownGuildSelectCell::TYPE_ARENA:
            return {3, "common_1738", "common_1742"};
        default:
            return {1, "common_1737", nullptr};
    }
}

// Dereferences the player's guild record directly, so the record has to exist before a cell is
// drawn or tapped. A player without a guild is recognised by an index below 1, not by a null
// record.
InfoGuild& cellGuild() { return *UserInfo::getInstance().getGuildInfo(); }

void shadowedCellText(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    label->enableOutline(platform::Color4B::BLACK, 1);
}

}  // namespace

// Returns null when allocation or init fails, and the half-built cell is deleted in the second
// case. A successful cell is autoreleased, so the caller has to add it to a parent or retain it
// soon.
TownGuildSelectCell* TownGuildSelectCell::create() {
    auto* cell = new (std::nothrow) TownGuildSelectCell;
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool TownGuildSelectCell::init() {
    if (!platform::Node::init()) return false;
    elapsed = 0.0f;
    button = ZubNode::ZubSpriteButton::create("res/ui/town/town_npc_back_paper.png",
                                              [this](ZubNode::ZubButtonItem* sender) { onClick_Cell(sender); });
    // The last colour is the dark tint for the disabled button, which drawInfo switches on for a
    // player without a guild.
    button->actionColor(0.0f, platform::Color3B::WHITE, platform::Color3B::WHITE, kCellDisabled);
    const platform::Size size = button->getContentSize();
    setContentSize(size);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(button);

    icon = platform::Sprite::create();
    icon->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    icon->setPosition(2.0f, 10.0f);
    icon->setScale(2.0f);
    button->addChild(icon);

    alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kCellScreen);
    alarm->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    alarm->setPosition(size.width, size.height);
    alarm->setVisible(false);
    // Three layers lie in the cell: the button at 0, the lock panel at 1 and the alarm at 2, so
    // the alarm stays visible over a locked entry.
    addChild(alarm, 2);

    titleLabel = ui_nodes::label("", kFont, 40.0f, platform::Color3B::WHITE);
    shadowedCellText(titleLabel);
    titleLabel->setPosition(size.width * 0.7f, size.height * 0.82f);
    titleLabel->setMaxScaleWidth(kCellTextWidth);
    button->addChild(titleLabel);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kCellScreen);
    divider->setScale(0.55f);
    divider->setPosition(titleLabel->getPositionX(), titleLabel->getPositionY() - 40.0f);
    button->addChild(divider);
    subLabel = ui_nodes::label(Language::Lang("common_880"), kFont, 22.0f, kCaptionText);
    subLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    subLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    // The column hangs from the title: the divider sits 40 units below it and this text another 20
    // below that. Its top anchor makes extra lines run downwards, away from the divider.
    subLabel->setPosition(titleLabel->getPositionX(), divider->getPositionY() - 20.0f);
    subLabel->setMaxScaleWidth(kCellTextWidth);
    button->addChild(subLabel);

    timeBox = ui_nodes::panel("res/ui/arena/arena_icon_bg.png", platform::Size(340.0f, 40.0f), kCellScreen);
    timeBox->setPosition(titleLabel->getPositionX(), 50.0f);
    timeBox->setVisible(false);
    button->addChild(timeBox);
    timeLabel = ui_nodes::label("", kFont, 24.0f, kLightText);
    shadowedCellText(timeLabel);
    timeLabel->setPosition(170.0f, 20.0f);
    timeLabel->setMaxScaleWidth(340.0f - 15.0f);
    timeBox->addChild(timeLabel);

    lockPanel = platform::Node::create();
    lockPanel->setContentSize(size);
    lockPanel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    lockPanel->setPosition(size.width / 2.0f, size.height / 2.0f);
    lockPanel->setVisible(false);
    addChild(lockPanel, 1);
    // Both lock labels start with the bare language key as their text. drawInfo puts in the
    // translations in the same pass that shows the panel, and it finds the labels by the names
    // "title" and "sub", so these have to match there.
    ZubNode::ZubLabel* lockTitle = ui_nodes::label("common_1749", kFont, 52.0f, kLightText);
    lockTitle->setName("title");
    lockTitle->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    lockTitle->setPosition(size.width / 2.0f, size.height * 0.6f);
    lockTitle->setMaxScaleWidth(size.width - 60.0f);
    lockPanel->addChild(lockTitle);
    ZubNode::ZubLabel* lockSub = ui_nodes::label("common_33", kFont, 28.0f, kCellYellow);
    lockSub->setName("sub");
    lockSub->setPosition(size.width / 2.0f, size.height * 0.4f);
    lockSub->setMaxScaleWidth(size.width - 60.0f);
    lockPanel->addChild(lockSub);
    return true;
}

// Needs to be called before drawCell. The raid entry alone asks for frame updates; the arena's
// timer is refreshed only when the cell is redrawn.
void TownGuildSelectCell::setSelectType(Type type) {
    selectType = type;
    if (type == TYPE_RAID) scheduleUpdate();
}

void TownGuildSelectCell::setScrollView(platform::ScrollView* view) { button->setScrollView(view); }

void TownGuildSelectCell::drawCell() {
    drawInfo();
    drawTime();
}

void TownGuildSelectCell::drawInfo() {
    const CellLook look = lookOf(selectType);
    InfoGuild& guild = cellGuild();
    if (icon != nullptr) {
        icon->setTexture(GameManager::GetTownNpcIconPath(kGuildNpcType, look.iconVariant, 0));
        ui_nodes::nearestClamped(icon);
    }
    titleLabel->setString(Language::Lang(look.title));
    switch (selectType) {
        // Returns before the lock code, so this entry stays open to players without a guild. It
        // also keeps the null lockTitle away from Language::Lang.
        case TYPE_GUILD:
            subLabel->setString(Language::Lang("common_1796"));
            alarm->setVisible(guild.getAlarmInfo() || guild.getStanbyMember());
            return;
        case TYPE_RAID:
            subLabel->setString(Language::Lang(guild.isRaidPhase() ? "common_1394" : "common_595"));
            alarm->setVisible(guild.getAlarmRaid());
            break;
        case TYPE_ARENA:
            subLabel->setString(Language::Lang("common_1022"));
            break;
    }
    // An index of 0 shows the lock panel and disables the button, while 1 or more does the
    // reverse. Both are set on each draw, so joining or leaving a guild takes effect with the next
    // one.
    const bool inGuild = guild.getIdx() >= 1;
    lockPanel->setVisible(!inGuild);
    button->setEnabled(inGuild);
    if (!inGuild) {
        lockPanel->getChildByName<ZubNode::ZubLabel>("title")->setString(Language::Lang(look.lockTitle));
        lockPanel->getChildByName<ZubNode::ZubLabel>("sub")->setString(Language::Lang("common_33"));
    }
}

void TownGuildSelectCell::drawTime() {
    // Hidden first, so the early returns below leave no old time on screen: the guild entry has no
    // timer, and the raid has one only during its raid phase.
    timeBox->setVisible(false);
    int seconds = 0;
    if (selectType == TYPE_RAID) {
        if (!cellGuild().isRaidPhase()) return;
        seconds = cellGuild().getRaidCoolTime();
    } else if (selectType == TYPE_ARENA) {
        seconds = UserInfo::getInstance().getCoolTime(kArenaCoolTimeType);
    } else {
        return;
    }
    const std::string time =
        ZubUtils::convertNumberToTime(static_cast<double>(seconds), ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES);
    timeLabel->setString(ZubUtils::format(Language::Lang("common_458").c_str(), time.c_str()));
    // Exactly kUrgentSeconds left still gives the light colour; the red one starts a second below
    // that.
    timeLabel->setColor(seconds < kUrgentSeconds ? kCellRed : kLightText);
    timeBox->setVisible(true);
}

void TownGuildSelectCell::update(float dt) {
    // The stored seconds change only with the next raid read; this only redraws them.
    elapsed += dt;
    // The rest beyond one second is dropped, not carried over. With frames of 0.4 seconds the sum
    // runs 0.4, 0.8, 1.2 and then restarts at 0, so redraws come slightly less often than once a
    // second.
    if (elapsed <= 1.0f) return;
    elapsed = 0.0f;
    drawTime();
}

void TownGuildSelectCell::onClick_Cell(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    InfoGuild& guild = cellGuild();
    switch (selectType) {
        case TYPE_GUILD:
            if (TownGuildPopup* window = TownGuildPopup::shared()) window->showPopup();
            guild.setAlarmInfo(false);
            break;
        case TYPE_RAID:
            // Leaves before the alarm is cleared, so it stays lit when the raid screen could not
            // be opened.
            if (hud == nullptr || guild.getIdx() < 1) return;
            hud->pushScreen(TownGuildSelectPopup::kRaidScreen);
            guild.setAlarmRaid(false);
            break;
        case TYPE_ARENA:
            if (hud != nullptr) hud->openNewPopup(TownGuildSelectPopup::kArenaScreen);
            // The arena entry has no alarm flag to clear, so it skips the redraw below.
            return;
    }
    // Takes the cleared alarm off the cell at once. On the guild entry it can stay lit, because
    // drawInfo also shows it while getStanbyMember is true.
    drawCell();
}
