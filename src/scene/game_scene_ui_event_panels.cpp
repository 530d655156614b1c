// The panels of the event contents that have a build of their own: the pub dungeon, the ancient
// boss, and the timed runs of the mirror map, the creature dungeon, Indiana and the tribe tower.
#include <string>

#include "battle/battle.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/user_info.h"
#include "scene/hud/pub_dungeon_buff_list_popup.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// Builds the heads-up panel of each event run inside the existing dungeonPanel and keeps the
// changeable pieces (labels, bars, button) in members of GameSceneUI, so that they can be updated
// without a search. The pub dungeon and the ancient boss lay out their own nodes, while the four
// timed runs share buildEventTimerPanel and differ in the flags they pass and in what they add
// afterwards. Each builder marks dungeonPanel with tag 1, which getDungeonPetItemIconPosition
// tests. Positions are chained from the chat box, the mini map and the first box placed, so the
// order of the layout steps matters.
constexpr const char* kEventPanelPart = "Event panel";
constexpr const char* kBoxFont = "fonts/font_critical.fnt";
constexpr const char* kBmFont = "fonts/font_bm.fnt";
// Tags for finding the panel's children again. They must stay distinct among the direct children
// of dungeonPanel, since getChildByTag gives back the first match.
constexpr int kStageBoxTag = 4000;
constexpr int kFloorGaugeTag = 4001;
constexpr int kMonsterBoxTag = 5000;
constexpr int kTimerBoxTag = 6001;
constexpr int kBuffButtonTag = 7001;

ZubNode::ZubLabel* styled(const std::string& text, float size) {
    ZubNode::ZubLabel* made = hud_parts::label(text, size);
    made->enableOutline(platform::Color4B::BLACK, 1);
    made->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return made;
}

// The fraction rises as the XY count falls: with a total of 10, a count of 10 reads "1/10" and a
// count of 4 reads "7/10".
std::string mirrorCounts() {
    const UserInfo& user = UserInfo::getInstance();
    const int total = user.getMirrorMapTotalBattleCount();
    return ZubUtils::format("%d/%d", total - user.getMirrorMapBattleXYTotalCount() + 1, total);
}

}  // namespace

void GameSceneUI::createDungeonPubUI() {
    if (dungeonPanel == nullptr) return;
    // A tag other than 0 marks the panel as filled; getDungeonPetItemIconPosition gives up on a
    // panel whose tag is 0.
    dungeonPanel->setTag(1);
    platform::Scale9Sprite* stage = hud_parts::scale9(false, "battle_icon_bg_2.png", kEventPanelPart);
    stage->setContentSize(platform::Size(stage->getContentSize().width + 40.0f, stage->getContentSize().height));
    // Anchored at its top left corner, so the position below is the corner itself: the chat box's
    // left edge, 70 under the top of the mini map.
    stage->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    stage->setPosition(chatBox().getMinX(), miniMapBox().getMaxY() - 70.0f);
    stage->setTag(kStageBoxTag);
    dungeonPanel->addChild(stage, 0);
    panelInfoLabel = hud_parts::bitmapLabel("STAGE", kBoxFont, 26.0f, kEventPanelPart);
    panelInfoLabel->setColor(hud_parts::kGreyBlue);
    panelInfoLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    panelInfoLabel->setPosition(12.0f, 24.0f);
    stage->addChild(panelInfoLabel);
    panelCountLabel = hud_parts::bitmapLabel("STAGE", kBoxFont, 26.0f, kEventPanelPart);
    panelCountLabel->setColor(hud_parts::kYellow);
    panelCountLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    panelCountLabel->setPosition(156.0f, 24.0f);
    stage->addChild(panelCountLabel);
    // Read only after size, anchor and position are set, because the gauge, the timer and the buff
    // button are all placed from this rectangle.
    const platform::Rect stageBox = stage->getBoundingBox();

    platform::Sprite* gauge = hud_parts::fileSprite("res/ui/common/common_gauge_bg_sell_3.png", kEventPanelPart);
    gauge->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The stage box hangs from its top edge, so its middle is half a height below its position: a
    // box 48 high at y 900 puts the gauge at y 876.
    gauge->setPosition(stageBox.getMaxX() + 10.0f, stage->getPositionY() - stageBox.size.height / 2.0f);
    gauge->setTag(kFloorGaugeTag);
    // The scale also shrinks the fill added below, whose offsets are in the gauge's own units: its
    // x of 12 shows as 7.2 on the panel.
    gauge->setScale(0.6f);
    dungeonPanel->addChild(gauge);
    panelBarFill = hud_parts::scale9(true, "res/ui/common/common_gauge_sell_3.png", kEventPanelPart);
    panelBarFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    panelBarFill->setPosition(12.0f, gauge->getContentSize().height * 0.55f);
    // The fill's tag keeps its full width for the floor progress.
    panelBarFill->setTag(static_cast<int>(panelBarFill->getContentSize().width));
    gauge->addChild(panelBarFill);

    ZubNode::ZubLabel* timerTitle = nullptr;
    // addTimerBox hands its title back through the last argument; the title is then held to the
    // width of the box so that a long translation does not run over the edges.
    const platform::Node* timer =
        addTimerBox(true, "res/ui/common/common_id_bg_1.png",
                    platform::Vec2(visibleSize.width / 2.0f, stageBox.getMinY() - 40.0f), "common_2079", &timerTitle);
    if (timerTitle != nullptr) timerTitle->setMaxScaleWidth(timer->getContentSize().width);

    // The callback captures nothing and looks up the battle and the HUD when tapped. Without a
    // battle, or with no buffs gathered, the tap is answered with a toast instead of an empty
    // list.
    ZubNode::ZubSpriteButton* buff =
        ZubNode::ZubSpriteButton::create("res/icon/skill_active/icon_buff.png", [](ZubNode::ZubButtonItem*) {
            Battle* battle = Battle::getInstance();
            if (battle == nullptr || battle->pubDungeonBuffList().empty()) {
                MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_771"));
                return;
            }
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (PubDungeonBuffListPopup* list = PubDungeonBuffListPopup::create(); hud != nullptr && list != nullptr)
                hud->addPopup(list, true);
        });
    if (buff != nullptr) {
        buff->setScale(1.9f);
        buff->setTag(kBuffButtonTag);
        buff->setPosition(visibleSize.width - buff->getContentSize().width / 2.0f - 60.0f, stageBox.getMinY() - 80.0f);
        buff->createIcon("res/ui/common/buff_num.png", false);
        // The counter needs the icon as its parent, so panelValueLabel is assigned only when the
        // icon was made. It sits in the middle of the icon, which itself sits near the button's
        // top right corner.
        if (buff->icon != nullptr) {
            const platform::Size size = buff->getContentSize();
            buff->icon->setPosition(size.width * 0.9f, size.height * 0.9f);
            panelValueLabel = hud_parts::bitmapLabel("0", kBoxFont, 15.0f, kEventPanelPart);
            panelValueLabel->setColor(hud_parts::kYellow);
            const platform::Size iconSize = buff->icon->getContentSize();
            panelValueLabel->setPosition(iconSize.width / 2.0f, iconSize.height / 2.0f);
            buff->icon->addChild(panelValueLabel);
        }
        dungeonPanel->addChild(buff);
    }

    // Decides only the first look of the button. The callback reads the stored setting afresh on
    // each tap, so it does not depend on this value.
    const bool autoMove = UserInfo::getDungeonPubAutoMove();
    const platform::Node* autoPlay = fieldButtons[BTN_AUTO];
    ZubNode::ZubSpriteButton* move = ZubNode::ZubSpriteButton::create(
        autoMove ? "res/ui/common/common_btn_11.png" : "res/ui/common/common_btn_11_off.png",
        [](ZubNode::ZubButtonItem* sender) {
            auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(sender);
            const bool on = !UserInfo::getDungeonPubAutoMove();
            UserInfo::setDungeonPubAutoMove(on);
            if (button != nullptr) {
                button->setTexture(on ? "res/ui/common/common_btn_11.png" : "res/ui/common/common_btn_11_off.png");
                if (button->label != nullptr) button->label->setColor(on ? hud_parts::kYellow : hud_parts::kIvory);
            }
            // Switching off changes just the setting and the button's look; the steps below start
            // the automatic run and belong to switching on.
            if (!on) return;
            if (Battle* battle = Battle::getInstance()) battle->setDungeonPubAuto();
            const GameScene* scene = GameScene::getInstance();
            if (scene != nullptr && scene->isDungeonZuvuvor()) {
                if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawAutoButton();
            } else {
                UserInfo::getInstance().setLocalAutoBattle(true);
            }
        });
    if (move != nullptr) {
        // Follows the auto button's height so that the two match: 80 high there gives 90 here. The
        // fallback of 60 applies when there is no auto button.
        const float height = autoPlay != nullptr ? autoPlay->getContentSize().height + 10.0f : 60.0f;
        move->setTextureSize(platform::Size(170.0f, height));
        // Must come after setTextureSize, since the caption is centred and limited by this size.
        const platform::Size size = move->getContentSize();
        ZubNode::ZubLabel* caption = styled(Language::Lang("str_pirupub_105"), 24.0f);
        caption->setColor(autoMove ? hud_parts::kYellow : hud_parts::kIvory);
        caption->setPosition(size.width / 2.0f, size.height * 0.55f);
        caption->setMaxScaleWidth(0.9f * size.width);
        move->addChild(caption);
        // The callback recolours the caption through this pointer, so without it a tap would
        // change the texture but not the text colour.
        move->label = caption;
        if (autoPlay != nullptr)
            move->setPosition(autoPlay->getPositionX() - size.width / 2.0f, autoPlay->getPositionY() + 90.0f);
        dungeonPanel->addChild(move);
    }
}

// Lays a dark strip under the mini map's position with the boss's health bar and labels, and a
// time box below it. The field's type node, the mini map button and the chat bar are hidden to
// make room, and nothing in this method shows them again.
void GameSceneUI::createDungeonAncientBoss() {
    if (dungeonPanel == nullptr) return;
    dungeonPanel->setTag(1);
    if (fieldLayer != nullptr) {
        if (platform::Node* type = fieldLayer->getChildByName("WORLDMAPTYPE")) type->setVisible(false);
    }
    if (miniMapButton != nullptr) miniMapButton->setVisible(false);
    if (chatBar != nullptr) chatBar->setVisible(false);
    const float panelWidth = dungeonPanel->getContentSize().width;
    // A hidden node keeps its position, so the mini map button can still serve as the reference
    // here.
    const float mapY = miniMapButton != nullptr ? miniMapButton->getPositionY() : 0.0f;
    // The width and the x of 5 belong together and leave an equal margin on both sides: a panel
    // 720 wide gets a strip from 5 to 715.
    platform::LayerColor* strip = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), panelWidth - 10.0f, 130.0f);
    strip->setPosition(5.0f, mapY - 120.0f);
    strip->setTag(kStageBoxTag);
    dungeonPanel->addChild(strip);
    const platform::Size size = strip->getContentSize();
    platform::Scale9Sprite* pattern = hud_parts::scale9(true, "res/ui/common/common_bg_pattern_1.png", kEventPanelPart);
    pattern->setContentSize(size);
    pattern->setPosition(size.width / 2.0f, size.height / 2.0f);
    strip->addChild(pattern);

    panelCountLabel = styled("", 29.0f);
    panelCountLabel->setAlignment(platform::TextHAlignment::CENTER);
    panelCountLabel->setPosition(size.width / 2.0f, size.height - 34.0f);
    panelCountLabel->setMaxScaleWidth(size.width / 2.0f);
    strip->addChild(panelCountLabel);

    platform::Scale9Sprite* bar = hud_parts::scale9(true, "res/ui/guild_raid/raid_boss_hp_bg.png", kEventPanelPart);
    bar->setContentSize(platform::Size(620.0f, 58.0f));
    // With a bottom centre anchor the bar covers y 10 to 68 of the strip's 130, which leaves the
    // upper part for the two labels.
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(size.width / 2.0f, 10.0f);
    strip->addChild(bar);
    panelBar = ZubNode::ZubSprite::create("res/ui/guild_raid/raid_boss_hp_3.png");
    // An empty sprite stands in when the image cannot be loaded, so the calls below and later
    // users of panelBar have an object to work on.
    if (panelBar == nullptr) panelBar = ZubNode::ZubSprite::create();
    panelBar->setScale(1.28f, 0.9f);
    panelBar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    panelBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panelBar->setPosition(bar->getPositionX(), bar->getPositionY() + 3.0f);
    panelBar->setPercentage(100.0f);
    strip->addChild(panelBar);
    const platform::Size barSize = bar->getContentSize();
    panelValueLabel = hud_parts::bitmapLabel("0/0", kBmFont, 22.0f, kEventPanelPart);
    panelValueLabel->setAlignment(platform::TextHAlignment::CENTER);
    panelValueLabel->setPosition(bar->getPositionX(), bar->getPositionY() + barSize.height / 2.0f);
    panelValueLabel->setMaxScaleWidth(0.9f * barSize.width);
    strip->addChild(panelValueLabel);
    // Added after the fill and the value label, so it is drawn over both. It is 650 wide against
    // the bar's 620 and shares its centre, so it reaches 15 past each end.
    platform::Scale9Sprite* frame = hud_parts::scale9(true, "res/ui/guild_raid/raid_boss_hp_frame.png", kEventPanelPart);
    frame->setContentSize(platform::Size(650.0f, 58.0f));
    frame->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    frame->setPosition(bar->getPosition());
    strip->addChild(frame);
    panelInfoLabel = hud_parts::bitmapLabel("Lv.00", kBmFont, 26.0f, kEventPanelPart);
    panelInfoLabel->setAlignment(platform::TextHAlignment::RIGHT, platform::TextVAlignment::BOTTOM);
    panelInfoLabel->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    panelInfoLabel->setMaxScaleWidth(200.0f);
    // The anchor is the label's bottom right corner, so longer text grows to the left. It ends 10
    // inside the bar's right edge and starts at y 72, which is 10 + 58 + 4.
    panelInfoLabel->setPosition(bar->getPositionX() + barSize.width / 2.0f - 10.0f,
                                bar->getPositionY() + barSize.height + 4.0f);
    strip->addChild(panelInfoLabel);

    platform::Scale9Sprite* time = hud_parts::scale9(true, "res/ui/common/common_id_bg_1.png", kEventPanelPart);
    time->setContentSize(platform::Size(240.0f, 85.0f));
    time->setTag(kTimerBoxTag);
    time->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The strip's position is its lower edge and the time box hangs from its top, so this leaves a
    // gap of 20 between them.
    time->setPosition(panelWidth / 2.0f, strip->getPositionY() - 20.0f);
    dungeonPanel->addChild(time);
    panelTimeLabel = hud_parts::bitmapLabel("00:00", kBoxFont, 0.0f, kEventPanelPart);
    panelTimeLabel->setScale(0.4f);
    panelTimeLabel->setPosition(time->getContentSize().width / 2.0f, time->getContentSize().height / 2.0f - 2.5f);
    time->addChild(panelTimeLabel);
}

// Shared base of the four timed runs: a monster counter box with a timer under it. The caller must
// have checked dungeonPanel, which is used here at once. With both flags false the box stays
// visible and the timer stays put; a flag lets the stage's battle type change that.
void GameSceneUI::buildEventTimerPanel(bool zuvuvor, bool tribeTower) {
    dungeonPanel->setTag(1);
    platform::Sprite* box = hud_parts::frameSprite("battle_icon_bg_1.png", kEventPanelPart);
    box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    box->setPosition(chatBox().getMidX(), miniMapBox().getMaxY() - 70.0f);
    box->setTag(kMonsterBoxTag);
    dungeonPanel->addChild(box, 0);
    platform::Sprite* icon = hud_parts::frameSprite("battle_icon_monster.png", kEventPanelPart);
    icon->setPosition(26.0f, 24.0f);
    icon->setTag(1);
    box->addChild(icon);
    panelCountLabel = hud_parts::bitmapLabel("", kBoxFont, 26.0f, kEventPanelPart);
    panelCountLabel->setColor(hud_parts::kIvory);
    panelCountLabel->setPosition(108.0f, 24.0f);
    box->addChild(panelCountLabel);
    ZubNode::ZubLabel* title = nullptr;
    platform::Node* timer = addTimerBox(true, "res/ui/common/common_id_bg_1.png",
                                        platform::Vec2(visibleSize.width / 2.0f, box->getBoundingBox().getMinY() - 40.0f),
                                        "common_2079", &title);
    if (title != nullptr) title->setTag(1);
    // Relies on addTimerBox having just filled panelTimeLabel, so this line cannot move above that
    // call.
    panelTimeLabel->setTag(2);

    // Stays 0 when the stage or floor has no record. That matches neither type tested below, so
    // the monster box is hidden, the timer keeps its place and only a warning is logged.
    int battleType = 0;
    if (zuvuvor) {
        const UserInfo& user = UserInfo::getInstance();
        const int stage = user.getZuvuvorStage();
        const InfoDungeonZuvuvor* record = GameManager::getInstance().dungeons().GetInfoDungeonZuvuvor(
            UserInfo::getZuvuvorChapter(stage), UserInfo::getZuvuvorFloor(stage));
        if (record == nullptr) {
            platform::Log::warning("Event panel: no creature-dungeon stage " + std::to_string(stage));
        } else {
            battleType = record->getBattleType();
        }
    }
    if (tribeTower) {
        if (const InfoTribeTower* floor = UserInfo::getInstance().GetCurrentTribeTower()) {
            battleType = floor->getStageType();
        } else {
            platform::Log::warning("Event panel: no tribe-tower floor for the current run");
        }
    }
    if (zuvuvor || tribeTower) {
        // Only battle type 2 shows the monster box. Type 3 moves the timer under the chat bar
        // instead: with the bar at y 300 the timer goes to 300 - 42.5 - 30 = 227.5.
        box->setVisible(battleType == 2);
        if (battleType == 3 && chatBar != nullptr) timer->setPositionY(chatBar->getPositionY() - 85.0f / 2.0f - 30.0f);
    }
}

// The plain timer panel, plus a button that switches continuous battles on and off when the
// player's run offers them. The button stands beside the timer, so the shared panel has to be
// built first.
void GameSceneUI::createDungeonMirrorMap() {
    if (dungeonPanel == nullptr) return;
    buildEventTimerPanel(false, false);
    const UserInfo& user = UserInfo::getInstance();
    if (!user.getMirrorMapContinuousBattle()) return;
    const platform::Node* timer = dungeonPanel->getChildByTag(kTimerBoxTag);
    mirrorMapAutoButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_MirrorMapAutoBattle(sender); });
    if (mirrorMapAutoButton == nullptr || timer == nullptr) return;
    mirrorMapAutoButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    mirrorMapAutoButton->setTextureSize(platform::Size(180.0f, 100.0f));
    const platform::Rect box = timer->getBoundingBox();
    mirrorMapAutoButton->setPosition(box.getMaxX() + 120.0f, timer->getPositionY() - 43.0f);
    // Taken after setTextureSize, so both captions are centred on the final width of 180 and not
    // on that of the image.
    const float width = mirrorMapAutoButton->getContentSize().width;
    ZubNode::ZubLabel* first = styled(Language::Lang("common_3188"), 22.0f);
    first->setColor(hud_parts::kIvory);
    first->setPosition(width / 2.0f, 74.0f);
    first->setMaxScaleWidth(165.0f);
    mirrorMapAutoButton->addChild(first);
    mirrorMapAutoButton->label = first;
    ZubNode::ZubLabel* second = styled(mirrorCounts(), 34.0f);
    second->setColor(hud_parts::kIvory);
    second->setPosition(width / 2.0f, 39.0f);
    mirrorMapAutoButton->addChild(second);
    // onClick_MirrorMapAutoBattle rewrites the captions through label and label2: the first tells
    // the state, the second the battle counts.
    mirrorMapAutoButton->label2 = second;
    dungeonPanel->addChild(mirrorMapAutoButton);
}

void GameSceneUI::createDungeonZuvuvor() {
    if (dungeonPanel != nullptr) buildEventTimerPanel(true, false);
}

// Passes neither flag, so no stage record is looked up and the monster box stays visible.
void GameSceneUI::createDungeonIndiana() {
    if (dungeonPanel != nullptr) buildEventTimerPanel(false, false);
}

void GameSceneUI::createDungeonTribeTower() {
    if (dungeonPanel != nullptr) buildEventTimerPanel(false, true);
}

// Flips the continuous battle flag and makes the first caption match the new state. The flag
// changes even when the button or its captions are absent, as they only display it.
void GameSceneUI::onClick_MirrorMapAutoBattle(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    UserInfo& user = UserInfo::getInstance();
    ZubNode::ZubLabel* first = mirrorMapAutoButton != nullptr ? mirrorMapAutoButton->label : nullptr;
    if (user.getMirrorMapContinuousBattleOn()) {
        if (first != nullptr) {
            first->setColor(hud_parts::kWarning);
            first->setString(Language::Lang("common_3195"));
        }
        user.setMirrorMapContinuousBattleOn(false);
    } else {
        if (first != nullptr) {
            first->setColor(hud_parts::kIvory);
            first->setString(Language::Lang("common_3188"));
        }
        user.setMirrorMapContinuousBattleOn(true);
    }
    // The counts are read again on each tap, whichever way the flag went.
    if (mirrorMapAutoButton != nullptr && mirrorMapAutoButton->label2 != nullptr)
        mirrorMapAutoButton->label2->setString(mirrorCounts());
}

// Gives a point in world space, or zero when there is no panel, its tag is 0 or it has no child
// tagged 1000. That tag is not kMonsterBoxTag, although the monster box also holds an icon tagged
// 1.
platform::Vec2 GameSceneUI::getDungeonPetItemIconPosition() const {
    if (dungeonPanel == nullptr || dungeonPanel->getTag() == 0) return platform::Vec2::ZERO;
    const platform::Node* box = dungeonPanel->getChildByTag(1000);
    if (box == nullptr) return platform::Vec2::ZERO;
    const platform::Node* icon = box->getChildByTag(1);
    const platform::Vec2 at = dungeonPanel->convertToWorldSpace(box->getPosition());
    // Without an icon the box's own position is the answer. With one, the point moves right by the
    // icon's x and half its width: a box at x 100 with an icon at 26 that is 40 wide gives 146.
    if (icon == nullptr) return at;
    return platform::Vec2(at.x + icon->getPositionX() + icon->getContentSize().width / 2.0f, at.y);
}
