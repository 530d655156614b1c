// The content panel that the field's mode builds in dungeonPanel: the building blocks and the
// panels built inline, then the first draw.
#include <string>

#include "battle/battle.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "state/user_info.h"
#include "scene/hud/buff_select_list_popup.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPanelPart = "Content panel";
constexpr const char* kBoxFont = "fonts/font_critical.fnt";
constexpr float kBoxFontSize = 26.0f;
// Must equal the resting scale that drawPulse restores in the panel draws, or a label would jump
// in size when its pulse ends.
constexpr float kPanelTimeScale = 0.4f;
// The box tags have to differ from one another because all the boxes are children of the same
// panel.
constexpr int kItemBoxTag = 1000;
constexpr int kKillBoxTag = 2000;
constexpr int kTimeBoxTag = 3000;
constexpr int kWaveBoxTag = 4000;
constexpr int kMonsterBoxTag = 5000;
constexpr int kGaugeBackTag = 6000;
constexpr int kTimerBoxTag = 6001;
constexpr int kBuffButtonTag = 7001;
constexpr int kLabClipTag = 4;
constexpr float kRowDrop = 70.0f;
constexpr const char* kGaugeParticles = "res/ui/effect/ui_particle_gauge.plist";

ZubNode::ZubLabel* titleLabel(const std::string& text) {
    ZubNode::ZubLabel* title = hud_parts::label(text, 20.0f);
    title->setColor(hud_parts::kLilac);
    title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    title->enableOutline(platform::Color4B::BLACK, 1);
    return title;
}

// Every icon sits at the same spot in its box, under tag 1. addWaveBox gives its caption that tag
// too, so a box has one or the other.
void addBoxIcon(platform::Node* box, platform::Sprite* icon, float scale) {
    icon->setPosition(26.0f, 24.0f);
    icon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    icon->setScale(scale);
    icon->setTag(1);
    box->addChild(icon);
}

}  // namespace

// Falls back to a default rectangle, so the builders can work out positions without testing for
// the bar themselves.
platform::Rect GameSceneUI::chatBox() const {
    return chatBar != nullptr ? chatBar->getBoundingBox() : platform::Rect();
}

platform::Rect GameSceneUI::miniMapBox() const {
    return miniMapButton != nullptr ? miniMapButton->getBoundingBox() : platform::Rect();
}

// Builds a box with an empty label and stores that label in the caller's slot, which is how the
// draws find it later. The panel owns the box and the box owns the label. dungeonPanel must not be
// null; setDungeonUI checks that before it calls a builder.
platform::Sprite* GameSceneUI::addCounterBox(const char* frame, BoxPlace place, int tag, ZubNode::ZubLabel** value) {
    platform::Sprite* box = hud_parts::frameSprite(frame, kPanelPart);
    const platform::Rect chat = chatBox();
    // All three places share one top edge, 70 below the top of the minimap button.
    const float top = miniMapBox().getMaxY() - kRowDrop;
    switch (place) {
        case BoxPlace::LEFT:
            // The anchor follows the place: a left box grows to the right from its edge, a right
            // box to the left, so frames of different widths keep their outer edge.
            box->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
            box->setPosition(chat.getMinX(), top);
            break;
        case BoxPlace::MIDDLE:
            box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
            box->setPosition(chat.getMidX() + 55.0f, top);
            break;
        case BoxPlace::RIGHT:
            box->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
            box->setPosition(chat.getMaxX() + 110.0f, top);
            break;
    }
    box->setTag(tag);
    dungeonPanel->addChild(box, 0);
    ZubNode::ZubLabel* label = hud_parts::bitmapLabel("", kBoxFont, kBoxFontSize, kPanelPart);
    label->setPosition(108.0f, 24.0f);
    label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    box->addChild(label);
    // Set before returning, since addWaveBox and addMonsterBox restyle the label through the same
    // pointer.
    if (value != nullptr) *value = label;
    return box;
}

platform::Sprite* GameSceneUI::addWaveBox(BoxPlace place, int tag, ZubNode::ZubLabel** value) {
    platform::Sprite* box = addCounterBox("battle_icon_bg_2.png", place, tag, value);
    ZubNode::ZubLabel* caption = hud_parts::bitmapLabel("WAVE", kBoxFont, kBoxFontSize, kPanelPart);
    caption->setColor(hud_parts::kGreyBlue);
    caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    caption->setPosition(12.0f, 24.0f);
    caption->setTag(1);
    box->addChild(caption);
    // Moves the number from 108 to 128 to leave room for the caption, which starts at 12 and runs
    // to the right.
    if (value != nullptr && *value != nullptr) {
        (*value)->setPosition(128.0f, 24.0f);
        (*value)->setColor(hud_parts::kYellow);
    }
    return box;
}

platform::Sprite* GameSceneUI::addMonsterBox(int tag, ZubNode::ZubLabel** value) {
    platform::Sprite* box = addCounterBox("battle_icon_bg_1.png", BoxPlace::MIDDLE, tag, value);
    addBoxIcon(box, hud_parts::frameSprite("battle_icon_monster.png", kPanelPart), 1.0f);
    if (value != nullptr && *value != nullptr) (*value)->setColor(hud_parts::kIvory);
    return box;
}

// Always points panelTimeLabel at its own clock, so a panel that calls this should not fill that
// slot another way. The heading goes back through title, for panels that change its text later.
platform::Node* GameSceneUI::addTimerBox(bool fromFile, const char* image, const platform::Vec2& at,
                                         const char* titleKey, ZubNode::ZubLabel** title) {
    platform::Scale9Sprite* box = hud_parts::scale9(fromFile, image, kPanelPart);
    box->setContentSize(platform::Size(240.0f, 85.0f));
    box->setTag(kTimerBoxTag);
    box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    box->setPosition(at);
    dungeonPanel->addChild(box);
    const platform::Size size = box->getContentSize();
    ZubNode::ZubLabel* heading = titleLabel(titleKey != nullptr ? Language::Lang(titleKey) : "");
    heading->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Centred on the box's upper edge, so that half of the heading stands above the frame.
    heading->setPosition(size.width / 2.0f, size.height);
    box->addChild(heading);
    if (title != nullptr) *title = heading;
    panelTimeLabel = hud_parts::bitmapLabel("00:00", kBoxFont, 0.0f, kPanelPart);
    panelTimeLabel->setScale(kPanelTimeScale);
    panelTimeLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    panelTimeLabel->setPosition(size.width / 2.0f, size.height / 2.0f - 2.5f);
    box->addChild(panelTimeLabel);
    return box;
}

// Tears down the old panel, builds the one for the scene's mode and fills it once. It can be
// called again at any time, because everything built before is dropped first.
void GameSceneUI::setDungeonUI() {
    if (fieldLayer != nullptr) {
        if (platform::Node* type = fieldLayer->getChildByName("WORLDMAPTYPE")) type->setVisible(true);
    }
    if (miniMapButton != nullptr) miniMapButton->setVisible(true);
    if (chatBar != nullptr) chatBar->setVisible(true);
    // The slots are plain pointers to children of the panel. They are nulled before
    // removeAllChildren so that no draw can reach a label that has been destroyed, and before the
    // early return so that this holds without a panel too.
    panelTimeLabel = panelValueLabel = panelCountLabel = panelInfoLabel = panelCaptionLabel = nullptr;
    panelBar = nullptr;
    panelBarMarker = nullptr;
    panelBarFill = nullptr;
    panelBarFlash = nullptr;
    labEffect = nullptr;
    mirrorMapAutoButton = nullptr;
    if (dungeonPanel == nullptr) return;
    dungeonPanel->removeAllChildren();
    // Zero tells panelReady that nothing is built. A mode that matches no branch below leaves it
    // so, and the guarded draws stay idle.
    dungeonPanel->setTag(0);

    const GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) {
        // The first matching mode wins. Guild raids share the pet panel, which then shows just its
        // time box.
        if (scene->isDungeonEgg() || scene->isDungeonCarrot() || scene->isDungeonGuildRaid()) {
            buildPetPanel();
        } else if (scene->isDungeonDefense()) {
            buildDefensePanel();
        } else if (scene->isDungeonContaminatedLab()) {
            buildLabPanel();
        } else if (scene->isDungeonGMRaid() || scene->isDungeonMinimap() || scene->isDungeonRuinsExpedition()) {
            // These modes need a clock and nothing else, so they get the bare timer box, placed by
            // the minimap's lower edge.
            dungeonPanel->setTag(1);
            addTimerBox(false, "battle_icon_bg_2.png",
                        platform::Vec2(visibleSize.width / 2.0f, miniMapBox().getMinY() + 17.5f), "common_2079",
                        nullptr);
        } else if (scene->isDungeonTower()) {
            buildTowerPanel();
        } else if (scene->isDungeonBuffSelect()) {
            buildWaveEventPanel(true);
        } else if (scene->isDungeonHalloween()) {
            buildWaveEventPanel(false);
        } else if (scene->isDungeonPub()) {
            createDungeonPubUI();
        } else if (scene->isDungeonAncientBoss()) {
            createDungeonAncientBoss();
        } else if (scene->isDungeonMirrorMap()) {
            createDungeonMirrorMap();
        } else if (scene->isDungeonZuvuvor()) {
            createDungeonZuvuvor();
        } else if (scene->isDungeonIndiana()) {
            createDungeonIndiana();
        } else if (scene->isDungeonTribeTower()) {
            createDungeonTribeTower();
        }
    }
    // Runs for every mode, and without a scene as well, so the cover disappears again when the
    // tribe tower is left.
    if (bottomBarCover != nullptr) bottomBarCover->setVisible(scene != nullptr && scene->isDungeonTribeTower());
    // Comes last because the draws need the tag and the slots that the builders have just set.
    firstPanelDraw();
}

void GameSceneUI::buildPetPanel() {
    dungeonPanel->setTag(1);
    const GameScene* scene = GameScene::getInstance();
    const Battle* battle = Battle::getInstance();
    platform::Sprite* timeBox = addCounterBox("battle_icon_bg_1.png", BoxPlace::LEFT, kTimeBoxTag, &panelTimeLabel);
    addBoxIcon(timeBox, hud_parts::frameSprite("battle_icon_time.png", kPanelPart), 1.0f);
    platform::Sprite* itemBox = addCounterBox("battle_icon_bg_1.png", BoxPlace::MIDDLE, kItemBoxTag, &panelValueLabel);
    platform::Sprite* killBox = addCounterBox("battle_icon_bg_1.png", BoxPlace::RIGHT, kKillBoxTag, &panelCountLabel);
    panelCountLabel->setColor(hud_parts::kLightGreen);
    // Eggs show the icons of the battle's pet, with index 0 when there is no battle. The other
    // branch serves carrots and also guild raids, whose two boxes are hidden right after.
    if (scene->isDungeonEgg()) {
        const int pet = battle != nullptr ? static_cast<int>(battle->petDungeonIndex) : 0;
        addBoxIcon(itemBox, hud_parts::frameSprite(GameManager::GetPetIconPath(pet, 1), kPanelPart), 0.6f);
        addBoxIcon(killBox, hud_parts::fileSprite(GameManager::GetPetEggIconPath(pet), kPanelPart), 0.6f);
    } else {
        const auto item = GameManager::GetSettingInt(E_SETTING::LEVELUP_POTION_PET);
        addBoxIcon(itemBox, hud_parts::fileSprite(GameManager::GetItemIconPath(item, false), kPanelPart), 0.6f);
        addBoxIcon(killBox, hud_parts::frameSprite("battle_icon_carrot.png", kPanelPart), 1.0f);
    }
    // The boxes are hidden and not left out, so their slots stay valid and the item and kill draws
    // can go on writing to them.
    if ((scene->getDamageTestField() && scene->getDamageTestFieldHideTop()) || scene->isDungeonGuildRaid()) {
        itemBox->setVisible(false);
        killBox->setVisible(false);
    }
}

// The wave number takes the time slot, as this panel has no clock; drawDungeonDefWave relies on
// that.
void GameSceneUI::buildDefensePanel() {
    dungeonPanel->setTag(1);
    addWaveBox(BoxPlace::LEFT, kWaveBoxTag, &panelTimeLabel);
    addMonsterBox(kMonsterBoxTag, &panelCountLabel);
}

// Stacks the gauge on one background: bar, clipped particles, flash and scale numbers. The boss
// button, the timer and the buff effect follow. drawDungeonContLabGauge later moves the marker,
// the fill and the flash together.
void GameSceneUI::buildLabPanel() {
    dungeonPanel->setTag(1);
    platform::Sprite* back = hud_parts::frameSprite("common_purple_gauge_bg_0.png", kPanelPart);
    back->setTag(kGaugeBackTag);
    back->setAnchorPoint(platform::Vec2::ZERO);
    back->setPosition(chatBox().getMinX(), miniMapBox().getMinY() + 17.5f);
    dungeonPanel->addChild(back);
    const platform::Size backSize = back->getContentSize();
    // Shared by the bar, the fill and the flash, which are all anchored at their left middle, so
    // they start at the same point and cover one another.
    const platform::Vec2 barAt(7.5f, backSize.height / 2.0f);

    panelBar = ZubNode::ZubSprite::createWithSpriteFrameName("common_purple_gauge_0.png");
    // An empty sprite stands in for a missing frame, so the rest of the builder can use panelBar
    // without null tests.
    if (panelBar == nullptr) panelBar = ZubNode::ZubSprite::create();
    panelBar->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    panelBar->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    panelBar->setPosition(barAt);
    back->addChild(panelBar);

    panelBarMarker = hud_parts::frameSprite("common_purple_gauge_line_1.png", kPanelPart);
    panelBarMarker->setVisible(false);
    // As a child of the bar the marker uses the bar's own coordinates, so the draw can set the
    // filled width directly as its x.
    panelBar->addChild(panelBarMarker);
    const platform::Size line = panelBarMarker->getContentSize();
    platform::Sprite* arrow = hud_parts::frameSprite("common_purple_gauge_arrow.png", kPanelPart);
    arrow->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    arrow->setPosition(line.width / 2.0f, line.height - 2.5f);
    panelBarMarker->addChild(arrow);
    // The arrow rises 7.5 in half a second and sinks back in the next, above the marker that
    // carries it.
    arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveTo::create(0.5f, platform::Vec2(line.width / 2.0f, line.height + 5.0f)),
        platform::MoveTo::create(0.5f, platform::Vec2(line.width / 2.0f, line.height - 2.5f)))));

    // The fill is never drawn as a picture of its own. It is the stencil of the clipping node,
    // which lets the particles show just inside the filled part.
    panelBarFill = hud_parts::scale9(false, "common_purple_gauge_0.png", kPanelPart);
    panelBarFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    panelBarFill->setPosition(barAt);
    platform::ClippingNode* clip = platform::ClippingNode::create(panelBarFill);
    clip->setTag(kLabClipTag);
    clip->setContentSize(panelBarFill->getContentSize());
    back->addChild(clip);
    // Without the particle file the gauge still works; a warning goes to the log and the clip
    // stays empty.
    if (platform::FileUtils::getInstance().isFileExist(kGaugeParticles)) {
        if (platform::ParticleSystem* sparks = platform::ParticleSystem::create(kGaugeParticles)) {
            const platform::Size fill = panelBarFill->getContentSize();
            sparks->setPosition(fill.width / 2.0f - 70.0f, fill.height / 2.0f + 7.5f);
            clip->addChild(sparks);
        }
    } else {
        platform::Log::warning(std::string(kPanelPart) + ": no particles \"" + kGaugeParticles + "\"");
    }

    const platform::Size barSize = panelBar->getContentSize();
    panelBarFlash = platform::LayerColor::create(platform::Color4B::WHITE, barSize.width, barSize.height);
    // A colour layer ignores its anchor when it is positioned unless told otherwise; without this
    // line the flash would sit half its height too high.
    panelBarFlash->setIgnoreAnchorPointForPosition(false);
    panelBarFlash->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    panelBarFlash->setPosition(barAt);
    panelBarFlash->setVisible(false);
    panelBarFlash->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeIn::create(0.5f), platform::FadeOut::create(0.5f))));
    back->addChild(panelBarFlash);

    // Numbers 20 to 100 stand at each fifth of the background. For a width of 500 the marks are at
    // 100, 200, 300 and 400. The fifth step gets no mark, and its number moves from 500 to 480 to
    // stay over the gauge.
    for (int i = 1; i <= 5; ++i) {
        const float x = backSize.width * 0.2f * static_cast<float>(i);
        if (i < 5) {
            platform::Sprite* mark = hud_parts::frameSprite("common_purple_gauge_line_0.png", kPanelPart);
            mark->setPosition(x, backSize.height / 2.0f);
            back->addChild(mark);
        }
        ZubNode::ZubLabel* number = hud_parts::bitmapLabel(std::to_string(20 * i), kBoxFont, 0.0f, kPanelPart);
        number->setScale(0.2f);
        number->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        number->setPosition(i == 5 ? x - 20.0f : x, backSize.height - 1.25f);
        back->addChild(number);
    }

    const std::string bossImage = ZubUtils::format("res/icon/monster_boss/b%d_ui.png",
                                                   UserInfo::getInstance().getContaminatedLabBoss());
    // The picture is chosen when the panel is built, but the boss id is read again on each click,
    // so the popup follows the user's current state. If the popup cannot be opened, the id is
    // logged.
    if (ZubNode::ZubSpriteButton* boss = ZubNode::ZubSpriteButton::create(bossImage, [](ZubNode::ZubButtonItem*) {
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr) return;
            const int bossId = UserInfo::getInstance().getContaminatedLabBoss();
            if (hud->pushScreen("MonsterPopup", bossId, true) == nullptr)
                platform::Log::info("Content panel: no record of lab boss " + std::to_string(bossId));
        })) {
        boss->setScale(0.6f);
        boss->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        // Anchored at its upper right corner, so the button hangs 5 below the background, flush
        // with its right edge.
        boss->setPosition(backSize.width, -5.0f);
        back->addChild(boss);
        platform::Sprite* mark = hud_parts::fileSprite("res/ui/common/common_icon_boss.png", kPanelPart);
        mark->setScale(0.8f);
        mark->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        mark->setPosition(boss->getContentSize().width / 2.0f, -1.5f);
        boss->addChild(mark);
    }

    // The heading becomes panelInfoLabel, where drawDungeonContLabStage writes the stage over this
    // first text.
    platform::Node* timer = addTimerBox(false, "battle_icon_bg_2.png",
                                        platform::Vec2(visibleSize.width / 2.0f, back->getBoundingBox().getMinY() - 40.0f),
                                        "common_253", &panelInfoLabel);
    panelCaptionLabel = hud_parts::label(Language::Lang("common_471"), 20.0f);
    panelCaptionLabel->setColor(hud_parts::kSand);
    panelCaptionLabel->enableOutline(platform::Color4B::BLACK, 1);
    panelCaptionLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panelCaptionLabel->setPosition(timer->getContentSize().width / 2.0f, -5.0f);
    timer->addChild(panelCaptionLabel);

    // The effect is optional: without the data labEffect stays null from the reset in
    // setDungeonUI.
    if (platform::SkeletonData* effects = GameManager::GetUIEffectSpineData()) {
        labEffect = platform::SkeletonAnimation::createWithData(effects);
        if (labEffect != nullptr) {
            // The listener captures this local copy, not the member, which setDungeonUI sets to
            // null on a rebuild.
            platform::SkeletonAnimation* effect = labEffect;
            effect->setCompleteListener([effect](platform::TrackEntry* entry) {
                // Hides the effect once this one animation has run through; the end of any other
                // leaves it visible.
                if (entry != nullptr && entry->getAnimation().name == "all_buff_1") effect->setVisible(false);
            });
            effect->setEventListener([this](platform::TrackEntry*, const platform::SkeletonEvent& event) {
                onLabEffectEvent(event.name);
            });
            effect->setVisible(false);
            dungeonPanel->addChild(effect);
        }
    }
}

void GameSceneUI::buildTowerPanel() {
    dungeonPanel->setTag(1);
    platform::Scale9Sprite* box = hud_parts::scale9(false, "battle_icon_bg_2.png", kPanelPart);
    box->setContentSize(platform::Size(165.0f, 50.0f));
    box->setTag(kTimerBoxTag);
    box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    const platform::Rect map = miniMapBox();
    // The box is anchored at its middle, so half its width is added: 82.5 of the 165. Its left
    // edge then lies 17 to the right of the minimap button.
    box->setPosition(map.getMaxX() + box->getContentSize().width / 2.0f + 17.0f,
                     map.getMinY() + map.size.height / 2.0f + 10.0f);
    dungeonPanel->addChild(box);
    const platform::Size size = box->getContentSize();
    platform::Sprite* clock = hud_parts::frameSprite("battle_icon_time.png", kPanelPart);
    clock->setScale(0.8f);
    // The bounding box includes the 0.8 scale set above, so this is the width as drawn; the
    // content size would leave too wide a gap before the time.
    const float clockWidth = clock->getBoundingBox().size.width;
    clock->setPosition(clockWidth / 2.0f + 5.0f, size.height / 2.0f);
    box->addChild(clock);
    panelTimeLabel = hud_parts::bitmapLabel("00:00", kBoxFont, 0.0f, kPanelPart);
    panelTimeLabel->setScale(kPanelTimeScale);
    panelTimeLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    panelTimeLabel->setPosition(clock->getPositionX() + clockWidth / 2.0f + 10.0f, size.height / 2.0f + 1.5f);
    box->addChild(panelTimeLabel);
}

// Shared by the buff-select and Halloween modes, which differ here in the buff button alone. The
// wave count uses panelInfoLabel and the clock comes from addTimerBox.
void GameSceneUI::buildWaveEventPanel(bool withBuffButton) {
    dungeonPanel->setTag(1);
    platform::Sprite* wave = addWaveBox(BoxPlace::LEFT, kWaveBoxTag, &panelInfoLabel);
    addMonsterBox(kMonsterBoxTag, &panelCountLabel);
    // Measured once the wave box is placed; the timer and the buff button hang below it by 40 and
    // 80.
    const float waveBottom = wave->getBoundingBox().getMinY();
    addTimerBox(true, "res/ui/common/common_id_bg_1.png", platform::Vec2(visibleSize.width / 2.0f, waveBottom - 40.0f),
                nullptr, &panelCaptionLabel);
    // First text until drawDungeonBuffSelectTime writes the wave number. The first Halloween draw
    // does not call that, so there this text stays until the time is drawn.
    panelCaptionLabel->setString("Wave");
    if (!withBuffButton) return;
    ZubNode::ZubSpriteButton* buff =
        ZubNode::ZubSpriteButton::create("res/icon/skill_active/icon_buff.png", [](ZubNode::ZubButtonItem*) {
            // The battle is looked up at each click, so the list follows the buffs held at that
            // moment. With none, or no battle, a toast appears instead of an empty popup.
            const Battle* battle = Battle::getInstance();
            if (battle == nullptr || battle->buffSelectBuffs.empty()) {
                MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_771"));
                return;
            }
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (BuffSelectListPopup* list = BuffSelectListPopup::create(); hud != nullptr && list != nullptr)
                hud->addPopup(list, true);
        });
    if (buff == nullptr) return;
    buff->setScale(1.9f);
    buff->setTag(kBuffButtonTag);
    buff->setPosition(visibleSize.width - buff->getContentSize().width / 2.0f - 60.0f, waveBottom - 80.0f);
    dungeonPanel->addChild(buff);
}

// Replaces the builders' first texts with real values, without waiting for the battle layer. Ruins
// expedition, Zuvuvor, Indiana and tribe tower have no branch here and keep what they were built
// with until their own draw runs.
void GameSceneUI::firstPanelDraw() {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (scene->isDungeonEgg() || scene->isDungeonCarrot()) {
        drawDungeonPetTime();
        drawDungeonPetItem();
        drawDungeonPetKill();
    } else if (scene->isDungeonDefense()) {
        drawDungeonDefMons();
        drawDungeonDefWave();
    } else if (scene->isDungeonGuildRaid()) {
        drawDungeonGuildRaidTime();
    } else if (scene->isDungeonContaminatedLab()) {
        drawDungeonContLabGauge();
        drawDungeonContLabTime();
        // No time is known yet, so the caption starts from zero.
        drawDungeonContLabStage(0.0f);
    } else if (scene->isDungeonTower()) {
        drawDungeonTowerTime();
    } else if (scene->isDungeonGMRaid()) {
        drawDungeonGMRaidTime();
    } else if (scene->isDungeonBuffSelect()) {
        drawDungeonBuffSelectTime();
        drawDungeonBuffSelectWaveInfo();
    } else if (scene->isDungeonHalloween()) {
        drawDungeonHalloweenWaveInfo();
    } else if (scene->isDungeonPub()) {
        drawDungeonPubInfo();
        drawDungeonPubTime();
    } else if (scene->isDungeonAncientBoss()) {
        // The name and level come first, then the health and time; both do nothing while the enemy
        // team is still empty.
        drawDungeonAncientBossInfo();
        drawDungeonAncientBossUpdateInfo();
    } else if (scene->isDungeonMirrorMap()) {
        drawDungeonMirrorMapInfo();
    } else if (scene->isDungeonMinimap()) {
        drawDungeonMinimapTime();
    }
}
