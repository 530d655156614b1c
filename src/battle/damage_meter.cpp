/*
 * Ranks the player's team by damage and draws the result as five rows of gauge, icon and text.
 * initUI builds the widgets once; after that schedulerDraw is the single path that reads the
 * battle, sorts, hands each row to changeData and ends by copying the raw tallies into the user
 * state. Opening, switching mode and resetting all call that same pass, so rows and records move
 * together. The popup behind the statistics button is reached through a file-level callback that
 * other code has to register first.
 */
#include "battle/damage_meter.h"

#include <string>
#include <utility>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kMeterFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kArrowClosed = "battle_damage_btn_arrow_1.png";
constexpr const char* kArrowOpen = "battle_damage_btn_arrow_2.png";
constexpr const char* kModeOff = "battle_damage_btn_off.png";
constexpr const char* kModeOn = "battle_damage_btn_on.png";
constexpr const char* kTotalGauge = "battle_damage_gauge_1.png";
constexpr const char* kDpsGauge = "battle_damage_gauge_2.png";
// Distance between the tops of neighbouring gauges. With the 6-unit margin, row 0 hangs 6 below
// the inner frame's top and row 4 hangs 182 below it.
constexpr float kRowStep = 44.0f;
// On this field type loadIcon takes a monster texture instead of a character sprite frame.
constexpr int kZuvuvorDungeonFieldType = 22;

// Shared by every meter and empty until SetStatisticsOpener runs, so OpenStatistics tests it
// before the call.
DamageMeter::StatisticsOpener statisticsOpener;

// Tries the TTF file first and falls back to a system font of the same size when no label comes
// back.
platform::Label* meterLabel(const std::string& text, float size, const platform::Color3B& color) {
    platform::Label* label = platform::Label::createWithTTF(text, kMeterFont, size);
    if (label == nullptr) label = platform::Label::createWithSystemFont(text, kMeterFont, size);
    label->setColor(color);
    label->enableOutline(platform::Color4B::BLACK, 1);
    return label;
}

// A missing frame is reported and replaced by an empty sprite, so callers can place and parent the
// result without a null check.
platform::Sprite* frameSprite(const std::string& frame) {
    if (platform::Sprite* made = platform::Sprite::createWithSpriteFrameName(frame)) return made;
    platform::reportMissing(platform::ResourceKind::SpriteFrame, frame, "damage meter: no frame \"" + frame + "\"");
    return platform::Sprite::create();
}

// Asks the cache first, so a frame that isn't loaded leaves the sprite's current image in place.
void setFrame(platform::Sprite* sprite, const std::string& frame) {
    if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) sprite->setSpriteFrame(frame);
}

// The first two images are the same frame, so only the disabled state can have its own picture.
// The mode buttons use that picture to mark the active mode.
ZubNode::ZubButtonItem* frameButton(const std::string& normal, const std::string& disabled,
                                    const ZubNode::ZubButtonItem::Listener& listener) {
    ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::createWithSpriteFrame(normal, normal, disabled, listener);
    button->actionColor(0.1f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::GRAY);
    return button;
}

platform::Rect boxOf(const platform::Node* node) { return node->getBoundingBox(); }

// The buttons keep the positions they were given in their parent's space.
ZubNode::ZubButton* buttonHost(ZubNode::ZubButton* host) {
    host->setAnchorPoint(platform::Vec2::ZERO);
    host->setPosition(0.0f, 0.0f);
    return host;
}

}  // namespace

// Replaces whatever opener was set before; an empty function turns the statistics button into a
// logged no-op.
void DamageMeter::SetStatisticsOpener(StatisticsOpener opener) { statisticsOpener = std::move(opener); }

void DamageMeter::ListHooks(HookSlots& into) { addHookSlot(into, "DamageMeter", "statisticsOpener", statisticsOpener); }

DamageMeter* DamageMeter::create() { return initialisedNode(new DamageMeter); }

bool DamageMeter::init() {
    if (!Node::init()) return false;
    initUI();
    // The meter starts in the state hide() leaves: no timer, panel hidden, closed arrow. initUI
    // has to run first because the next lines use panel and viewButton.
    unschedule(kRedrawKey);
    panel->setVisible(false);
    setArrow(false);
    return true;
}

// Build order matters here: the inner frame's box places the buttons, and the view button's box
// then places the reset button and the title.
void DamageMeter::initUI() {
    isDpsMode = 0;
    setAnchorPoint(platform::Vec2::ZERO);
    panel = platform::Scale9Sprite::createWithSpriteFrameName("battle_damage_bg_1.png");
    // An empty panel stands in when the frame is missing, so the nodes below still have a parent.
    if (panel == nullptr) panel = platform::Scale9Sprite::create();
    const platform::Size size = panel->getContentSize();
    setContentSize(size);
    panel->setPosition(size.width / 2, size.height / 2);
    addChild(panel);

    platform::Sprite* frame = frameSprite("battle_damage_bg_2.png");
    frame->setPosition(size.width / 2, size.height / 2);
    panel->addChild(frame);
    const platform::Rect inner = boxOf(frame);

    viewButton = frameButton(kArrowClosed, kArrowClosed, [this](ZubNode::ZubButtonItem* sender) { onClick_View(sender); });
    viewButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    viewButton->setPosition(inner.getMinX(), inner.getMinY() * 0.5f + 2.5f);
    viewButton->setVisible(false);
    // The button hangs on the meter and not on the panel, so closing the panel doesn't touch its
    // visibility.
    addChild(buttonHost(ZubNode::ZubButton::create(viewButton)));

    // Read after the view button has its anchor and position, so that the reset button and the
    // title share its centre line.
    const float arrowMiddle = boxOf(viewButton).getMidY();
    const float top = size.height - 8.5f;
    resetButton = frameButton("battle_damage_btn_reset_1.png", "battle_damage_btn_reset_1.png",
                              [this](ZubNode::ZubButtonItem* sender) { onClick_Init(sender); });
    resetButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    resetButton->setPosition(inner.getMinX(), arrowMiddle);
    totalButton = frameButton(kModeOff, kModeOn, [this](ZubNode::ZubButtonItem*) { selectMode(false); });
    totalButton->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    totalButton->setPosition(inner.getMinX(), top);
    // The active mode's button is the disabled one, and total damage is the starting mode, in step
    // with isDpsMode = 0 above.
    totalButton->setEnabled(false);
    dpsButton = frameButton(kModeOff, kModeOn, [this](ZubNode::ZubButtonItem*) { selectMode(true); });
    dpsButton->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    dpsButton->setPosition(boxOf(totalButton).getMaxX() + 5.0f, top);
    statisticsButton = frameButton("battle_damage_btn_statistics.png", "battle_damage_btn_statistics.png",
                                   [this](ZubNode::ZubButtonItem*) { openStatistics(); });
    statisticsButton->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    statisticsButton->setPosition(inner.getMaxX(), top);
    panel->addChild(buttonHost(ZubNode::ZubButton::create(resetButton, totalButton, dpsButton, statisticsButton)));

    const platform::Color3B light(247, 245, 235);
    // maxWidth caps the text by scaling the whole label: text 110 wide with a cap of 55 gets a
    // scale of 0.5. A cap of 0 means no limit, as for the DPS label.
    const auto modeLabel = [&light](ZubNode::ZubButtonItem* button, const std::string& text, float maxWidth) {
        platform::Label* label = meterLabel(text, 18, light);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
        const platform::Size own = button->getContentSize();
        label->setPosition(own.width / 2, own.height / 2 + 1.5f);
        const float width = label->getContentSize().width;
        if (maxWidth > 0.0f && width > maxWidth) label->setScale(maxWidth / width);
        button->addChild(label);
    };
    modeLabel(totalButton, Language::Lang("common_469"), 55.0f);
    modeLabel(dpsButton, "DPS", 0.0f);

    titleLabel = meterLabel(Language::Lang("common_547"), 20, platform::Color3B(208, 216, 230));
    titleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
    titleLabel->setPosition(size.width / 2, arrowMiddle);
    panel->addChild(titleLabel, 10);

    const float frameHeight = frame->getContentSize().height;
    for (int i = 0; i < kRows; ++i) {
        ZubNode::ZubSprite* gauge = ZubNode::ZubSprite::createWithSpriteFrameName(kTotalGauge);
        if (gauge == nullptr) gauge = ZubNode::ZubSprite::create();
        gauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
        // The midpoint at x 0 and a rate without a vertical part make the bar grow along its width
        // from the left edge.
        gauge->setProgressMid(platform::Vec2(0.0f, 0.5f));
        gauge->setProgressRate(platform::Vec2(1.0f, 0.0f));
        gauge->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        gauge->setPosition(6.0f, frameHeight - 6.0f - kRowStep * static_cast<float>(i));
        // Lower ranks are fainter: row 0 gets 0.8 of 255, which is 204, and row 4 gets 0.4, about
        // 102.
        gauge->setOpacity(static_cast<std::uint8_t>(255.0 * (0.8 - 0.1 * i)));
        frame->addChild(gauge);
        const platform::Rect bar = boxOf(gauge);

        platform::Sprite* icon = frameSprite("ui101_s.png");
        icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        icon->setPosition(bar.getMinX() + 5.0f, bar.getMidY());
        icon->setScale(0.4f);
        // The icon at 5 and the value at 10 are drawn above the gauge they overlap, which has the
        // default order.
        frame->addChild(icon, 5);

        platform::Label* value = meterLabel("", 16, light);
        value->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        value->setPosition(bar.getMaxX() - 7.0f, bar.getMidY());
        frame->addChild(value, 10);
        gauges[static_cast<std::size_t>(i)] = gauge;
        icons[static_cast<std::size_t>(i)] = icon;
        valueLabels[static_cast<std::size_t>(i)] = value;
    }
}

// Called by the timer and directly by show, selectMode and resetAll; the frame time plays no part.
// ids and values are parallel arrays, so after the sort index r in both belongs to the member
// ranked r. Without a battle the ids stay 0 and changeData hides each row.
void DamageMeter::schedulerDraw(float) {
    GameScene* scene = GameScene::getInstance();
    // This exit comes before the redraw count, the rows and the records, so all three stay as they
    // were.
    if (scene != nullptr && scene->isDungeonMonPark()) return;
    ++redraws;
    std::array<int, kRows> ids{};
    std::array<double, kRows> values{};
    if (Battle* battle = Battle::getInstance()) {
        const std::vector<Character*>& team = battle->getMyTeam();
        // Takes members in the team's own order, so one past the fifth has no part in the ranking
        // or the total.
        for (std::size_t k = 0; k < team.size() && k < static_cast<std::size_t>(kRows); ++k) {
            const Character* member = team[k];
            ids[k] = member->getInfo() != nullptr ? member->getInfo()->getIdx() : 0;
            if (isDpsMode == 0) {
                values[k] = member->getSendDamage();
            } else {
                const double time = member->getMeterTime();
                // A member with no meter time yet gets a rate of 0 instead of a division by zero.
                // 12000 damage over a time of 8 gives 1500.
                values[k] = time != 0.0 ? member->getSendDamage() / time : 0.0;
            }
        }
    }
    // Swaps only on a strictly greater later value, so ties keep the team's order.
    for (int pass = 0; pass < kRows - 1; ++pass) {
        // Each pass moves the smallest remaining value to the end, so the next pass can stop one
        // place sooner.
        for (int j = 0; j < kRows - 1 - pass; ++j) {
            const auto a = static_cast<std::size_t>(j);
            if (values[a + 1] > values[a]) {
                std::swap(values[a], values[a + 1]);
                // The id has to travel with its value, or a row would show one hero's damage
                // beside another's icon.
                std::swap(ids[a], ids[a + 1]);
            }
        }
    }
    double total = 0.0;
    for (double value : values) total += value;
    for (int row = 0; row < kRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        float ofTop = 0.0f;
        float ofTotal = 0.0f;
        // The sort has put the largest value first, so with tallies of zero or more a non-zero
        // total also means a non-zero values[0]. Values of 600, 300 and 100 give bars of 100, 50
        // and about 17 percent, and shares of 60, 30 and 10.
        if (total != 0.0) {
            ofTop = static_cast<float>(values[r] / values[0] * 100.0);
            ofTotal = static_cast<float>(values[r] / total * 100.0);
        }
        changeData(row, ids[r], values[r], ofTop, ofTotal);
    }
    saveRecords();
}

// Copies raw tallies, not ranked or per-second values, so the records don't depend on the mode.
// Any of the dungeon types tested below leaves the records untouched.
void DamageMeter::saveRecords() const {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (scene->isDungeonTower() || scene->isDungeonEgg() || scene->isDungeonCarrot() || scene->isDungeonDefense() ||
        scene->isDungeonGuildRaid() || scene->isDungeonContaminatedLab() || scene->isDungeon() ||
        scene->isDungeonPub())
        return;
    const Battle* battle = Battle::getInstance();
    UserInfo& user = UserInfo::getInstance();
    // Slots count from 1 and records from 0. An empty slot gets its record initialised, so a
    // member who left it leaves no numbers behind; without a battle that happens to all five.
    for (int slot = 1; slot <= kRows; ++slot) {
        const Character* member = battle != nullptr ? battle->getMyTeam_Equip(slot) : nullptr;
        if (member == nullptr) {
            user.initMeterData(slot - 1);
            continue;
        }
        // The record is chosen by the member's own equip number: 3 goes to record 2.
        const int record = member->getEquip() - 1;
        user.setMeterIndex(record, member->getInfo() != nullptr ? member->getInfo()->getIdx() : 0);
        user.setMeterRecvHeal(record, member->getRecvHeal());
        user.setMeterSendHeal(record, member->getSendHeal());
        user.setMeterRecvDamage(record, member->getRecvDamage());
        user.setMeterSendDamage(record, member->getSendDamage());
        user.setMeterTime(record, static_cast<float>(member->getMeterTime()));
    }
}

void DamageMeter::changeData(int row, int heroId, double value, float percentOfTop, float percentOfTotal) {
    // The row goes straight into fixed arrays as an index, so one outside 0 to 4 is dropped.
    if (row < 0 || row >= kRows) return;
    const auto r = static_cast<std::size_t>(row);
    // shownHeroIds is left alone here, so the same hero coming back to this row reuses the icon
    // already set.
    if (heroId == 0) {
        gauges[r]->setVisible(false);
        icons[r]->setVisible(false);
        valueLabels[r]->setVisible(false);
        return;
    }
    // The icon is looked up only when the row's hero changes, which spares a lookup on each redraw
    // while the ranking holds. The id is stored whether or not loadIcon finds an image.
    if (static_cast<std::uint32_t>(heroId) != shownHeroIds[r]) {
        shownHeroIds[r] = static_cast<std::uint32_t>(heroId);
        loadIcon(row, heroId);
    }
    std::string number = ZubUtils::doubleToString(value);
    number = ZubUtils::addCommaToString(number, 3);
    gauges[r]->setVisible(true);
    icons[r]->setVisible(true);
    valueLabels[r]->setVisible(true);
    // The text gives the share of the team's total and the bar the share of the leader's value:
    // 300 of a total of 1000, behind a leader with 600, reads 30% on a half-full bar.
    valueLabels[r]->setString(ZubUtils::format("%s (%.0f%%)", number, static_cast<double>(percentOfTotal)));
    gauges[r]->setPercentage(percentOfTop);
}

// Tries the frame for the hero's skin name, then the path built without one. If neither is in the
// cache, the row keeps the image it had.
void DamageMeter::loadIcon(int row, int heroId) {
    const Battle* battle = Battle::getInstance();
    const Character* member = battle != nullptr ? battle->getMyTeam(heroId) : nullptr;
    const InfoCharacter* record = member != nullptr ? member->getInfo() : nullptr;
    if (record == nullptr) return;
    platform::Sprite* icon = icons[static_cast<std::size_t>(row)];
    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kZuvuvorDungeonFieldType) {
        // This path is loaded as a texture and not as a cached frame, so the cache lookups below
        // are skipped.
        icon->setTexture(GameManager::GetMonsterIconPath(record->getType(), record->getRid(), true));
        return;
    }
    const std::string frame = GameManager::GetCharacterSmallIconPath(record->getRid(), record->getSkinName(false));
    const platform::SpriteFrameCache& cache = platform::SpriteFrameCache::getInstance();
    if (cache.getSpriteFrameByName(frame) != nullptr) {
        icon->setSpriteFrame(frame);
        return;
    }
    const std::string plain = GameManager::GetCharacterSmallIconPath(record->getRid(), "");
    if (cache.getSpriteFrameByName(plain) != nullptr) icon->setSpriteFrame(plain);
}

void DamageMeter::setArrow(bool open) {
    viewButton->setTexture(open ? kArrowOpen : kArrowClosed);
    // Kept beside the button because getArrowFrame reports the current image by this name.
    arrowFrame = open ? kArrowOpen : kArrowClosed;
}

bool DamageMeter::isOpen() const { return panel->isVisible(); }

// Draws before the panel appears, since the timer's first call would come only after an interval
// of one second. The key is what lets hide() cancel this timer.
void DamageMeter::show() {
    schedulerDraw(0.0f);
    schedule([this](float dt) { schedulerDraw(dt); }, kRedrawInterval, kRedrawKey);
    panel->setVisible(true);
    setArrow(true);
}

// Also ends the periodic copy into the records, since saveRecords is called only from a redraw.
// The rows keep their last content.
void DamageMeter::hide() {
    unschedule(kRedrawKey);
    panel->setVisible(false);
    setArrow(false);
}

void DamageMeter::toggleShow() {
    if (panel->isVisible())
        hide();
    else
        show();
}

void DamageMeter::onClick_View(platform::Ref*) { toggleShow(); }

void DamageMeter::onClick_Init(platform::Ref*) {
    MessageScreens::call(PacketManager::screens().confirm, Language::Lang("common_693"), Language::Lang("common_2272"),
                         [] {
                             GameScene* scene = GameScene::getInstance();
                             GameSceneUI* hud = scene != nullptr ? scene->getHud() : nullptr;
                             DamageMeter* meter = hud != nullptr ? hud->getDamageMeter() : nullptr;
                             if (meter != nullptr) meter->resetAll();
                         });
}

void DamageMeter::resetAll() {
    UserInfo& user = UserInfo::getInstance();
    for (int record = 0; record < kRows; ++record) user.initMeterData(record);
    // The members must be cleared as well as the records: the redraw at the end copies their
    // tallies, and old ones would go straight back into the records.
    if (Battle* battle = Battle::getInstance()) {
        for (Character* member : battle->getMyTeam()) {
            member->setSendHeal(0);
            member->setRecvHeal(0);
            member->setSendDamage(0);
            member->setRecvDamage(0);
            member->setSendKill(0);
            member->setRecvKill(0);
            // The time goes to 0 along with the damage, so the per-second rate starts afresh and
            // new damage isn't spread over old time.
            member->setMeterTime(0);
        }
    }
    schedulerDraw(0.0f);
}

// Disabling the chosen button and enabling the other means a press can only switch to the mode
// that isn't active.
void DamageMeter::selectMode(bool dps) {
    isDpsMode = dps ? 1 : 0;
    (dps ? dpsButton : totalButton)->setEnabled(false);
    (dps ? totalButton : dpsButton)->setEnabled(true);
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        setFrame(gauges[r], dps ? kDpsGauge : kTotalGauge);
        // Rows are hidden first, so if the redraw stops early no old numbers stay on the new
        // mode's bars. The redraw shows again each row that has a hero.
        gauges[r]->setVisible(false);
        icons[r]->setVisible(false);
        valueLabels[r]->setVisible(false);
    }
    schedulerDraw(0.0f);
}

void DamageMeter::OpenStatistics(std::vector<Character*>& left, std::vector<Character*>& right, int fieldType) {
    if (!statisticsOpener) {
        platform::Log::warning("damage meter: no statistics popup to open");
        return;
    }
    statisticsOpener(left, right, fieldType);
}

void DamageMeter::openStatistics() {
    // Hands over the battle's lists by reference, and the popup sorts them in place. The 1 matches
    // the popup's kWorldField, which gives the left team wide rows and hides the right ones.
    if (Battle* battle = Battle::getInstance()) OpenStatistics(battle->myTeamList(), battle->enemyTeamList(), 1);
}
