/*
 * Builds and redraws one row of a job-skill list inside a scroll view. create stores the record
 * and tap callback, then initUI makes the widgets once and ends with drawInfo, which fills them.
 * Later changes go through setInfo or drawInfo and reuse the same widgets. drawInfo joins two
 * sources: the record for texts, values and the maximum level, and UserInfo for the player's
 * current level. showLevelupEff is separate from drawing: it plays a sound and an animation with
 * the tutorial layer up until the animation completes.
 */
#include "features/town/town_job_skill_list.h"

#include <new>
#include <string>

#include "data/game_manager.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/struct_job_skill.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kRowScreen = "TownJobSkillList";
constexpr const char* kRowFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kRowDark(94, 72, 50);
const platform::Color3B kRowCaption(187, 114, 61);
const platform::Color3B kRowLight(247, 245, 235);
const platform::Color3B kRowGold(246, 206, 44);

}  // namespace

// Returns null when allocation or init fails. Otherwise the row is autoreleased, so the caller has
// to attach or retain it. The record is kept as a plain pointer and read on each redraw, so it
// must stay alive until the row goes or setInfo replaces it.
TownJobSkillList* TownJobSkillList::create(platform::ScrollView* scrollView, InfoJobSkill* record, TapCallback onTap) {
    auto* row = new (std::nothrow) TownJobSkillList;
    if (row == nullptr) return nullptr;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    // These fields are set before initUI because it passes scrollView to the button, and its
    // closing drawInfo call reads info.
    row->scrollView = scrollView;
    row->info = record;
    row->tapCallback = std::move(onTap);
    row->initUI();
    return row;
}

void TownJobSkillList::initUI() {
    button = ZubNode::ZubSpriteButton::create(scrollView, "res/ui/guild/guilde_list_bg_1.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        if (tapCallback) tapCallback();
    });
    button->setName("row");
    button->setTextureSize(platform::Size(644.0f, 292.0f));
    const platform::Size size = button->getContentSize();
    setContentSize(size);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(button);

    const platform::Vec2 iconAt(65.0f, size.height - 65.0f);
    icon = ui_nodes::sprite("", kRowScreen);
    icon->setName("icon");
    icon->setScale(1.45f);
    icon->setPosition(iconAt);
    button->addChild(icon, 1);
    platform::Scale9Sprite* frame = ui_nodes::panel("res/ui/common/common_icon_skill_select.png", size, kRowScreen);
    frame->setName("focus");
    frame->setPosition(size.width / 2.0f, size.height / 2.0f);
    // One pulse lasts 1.25 seconds, shrinking to 97.5% and growing back. The action is started
    // once here; setFocus only switches the frame's visibility.
    frame->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::ScaleTo::create(0.75f, 0.975f), platform::ScaleTo::create(0.5f, 1.0f))));
    frame->setVisible(false);
    button->addChild(frame, 3);
    focusFrame = frame;
    effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 1.0f);
    // A failed load leaves effect null. The row still works, and showLevelupEff then drops the
    // tutorial layer at once.
    if (effect != nullptr) {
        effect->setName("levelUpEffect");
        effect->setPosition(iconAt);
        button->addChild(effect, 2);
    }
    nameLabel = ui_nodes::label("", kRowFont, 26, kRowDark);
    nameLabel->setName("name");
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setMaxScaleWidth(size.width - 160.0f);
    nameLabel->setPosition(iconAt.x + 70.0f, iconAt.y - 20.0f);
    button->addChild(nameLabel, 1);
    levelLabel = ui_nodes::outlinedLabel("", 24, kRowLight);
    levelLabel->setName("level");
    levelLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    levelLabel->setPosition(iconAt.x + 70.0f, iconAt.y + 20.0f);
    button->addChild(levelLabel, 1);
    platform::LayerColor* divider =
        platform::LayerColor::create(platform::Color4B(218, 207, 185, 255), size.width * 0.95f, 1.25f);
    divider->setPosition(size.width * 0.025f, size.height * 0.55f);
    button->addChild(divider, 1);
    descLabel = ui_nodes::label("", kRowFont, 20, kRowDark);
    descLabel->setName("desc");
    descLabel->setBBCode(true);
    descLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    descLabel->setMaxLineWidth(size.width * 0.93f);
    descLabel->setPosition(size.width * 0.03f, size.height * 0.55f - 15.0f);
    button->addChild(descLabel, 1);
    // Both effect lines are made up front, since a skill may need one or two. Their parts all
    // start at the same x; drawInfo spreads them out once the text widths are known.
    for (int i = 0; i < 2; ++i) {
        const float y = 65.0f - static_cast<float>(i) * (descLabel->getContentSize().height + 5.0f);
        effectNames[i] = ui_nodes::label("", kRowFont, 20, kRowCaption);
        valueLabels[i] = ui_nodes::label("", kRowFont, 20, kRowDark);
        nextValueLabels[i] = ui_nodes::label("", kRowFont, 20, kRowDark);
        arrows[i] = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kRowScreen);
        effectNames[i]->setName("effect" + std::to_string(i));
        valueLabels[i]->setName("value" + std::to_string(i));
        nextValueLabels[i]->setName("next" + std::to_string(i));
        arrows[i]->setName("arrow" + std::to_string(i));
        for (ZubNode::ZubLabel* label : {effectNames[i], valueLabels[i], nextValueLabels[i]}) {
            label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            label->setPosition(size.width * 0.03f, y);
            button->addChild(label, 1);
        }
        arrows[i]->setPosition(size.width * 0.03f, y);
        button->addChild(arrows[i], 1);
    }
    drawInfo();
}

// Null is accepted: drawInfo then hides the effect lines and leaves the icon, name, level and
// description as they were.
void TownJobSkillList::setInfo(InfoJobSkill* record) {
    info = record;
    drawInfo();
}

void TownJobSkillList::setFocus(bool focus) {
    isFocus = focus;
    if (focusFrame != nullptr) focusFrame->setVisible(focus);
}

void TownJobSkillList::drawInfo() {
    // Hiding both lines first matters on a redraw: a skill with one line would otherwise keep the
    // second line of the skill shown before, and a skill at level 0 would keep an old arrow.
    for (int i = 0; i < 2; ++i) {
        effectNames[i]->setVisible(false);
        valueLabels[i]->setVisible(false);
        nextValueLabels[i]->setVisible(false);
        arrows[i]->setVisible(false);
    }
    if (info == nullptr) return;
    const StructJobSkill entry =
        UserInfo::getInstance().findJobPassive(info->getListKind(), info->getJobType(), info->getJobSkill(), true);
    const int level = entry.getLevel();
    icon->setTexture(GameManager::GetCharacterPassiveIconPath(info->getJobSkill()));
    nameLabel->setString(info->getName());
    const bool atMax = level == info->getMaxLevel();
    if (atMax) {
        levelLabel->setString("LV. MAX");
        levelLabel->setColor(kRowGold);
    } else {
        levelLabel->setString(ZubUtils::format("LV. %d", level));
        levelLabel->setColor(kRowLight);
    }
    // Record values are fractions shown as percentages: a value of 0.05 with a step of 0.01 gives
    // v = 5 and next = 6, printed as 5.00% and 6.00%.
    const double v = static_cast<double>(info->getValue(level)) * 100.0;
    const double f = static_cast<double>(GameManager::GetPassiveAddValue(info->getJobSkill()));
    const double next = v + static_cast<double>(info->getValueAdd()) * 100.0;
    // A second line is used only when the added figure is not zero. With v = 5 and f = 2 the
    // product is 10, so there are two lines and the description receives both 5 and 10; with f = 0
    // it receives 5 alone.
    const int lines = v * f == 0.0 ? 1 : 2;
    std::string desc = lines == 1 ? ZubUtils::format(info->getDesc().c_str(), v)
                                  : ZubUtils::format(info->getDesc().c_str(), v, v * f);
    // A description may also name the added figure by its token.
    ZubUtils::ReplaceString(desc, "{value_add}", ZubUtils::format("%.2f", v * f).c_str());
    descLabel->setString(desc);
    for (int i = 0; i < lines; ++i) {
        effectNames[i]->setString(GameManager::GetCharacterPassiveName(info->getJobSkill(), i == 1));
        effectNames[i]->setVisible(true);
        valueLabels[i]->setString(ZubUtils::format("%.2f%%", v));
        // Placement runs left to right from measured widths, so each text must be set before the
        // next position is worked out. A caption at x 20 and 100 wide puts the value at 135; if
        // that is 60 wide, the arrow lands at 220, and a 20 wide arrow puts the next value at 245.
        valueLabels[i]->setPositionX(effectNames[i]->getPositionX() + effectNames[i]->getContentSize().width + 15.0f);
        valueLabels[i]->setVisible(true);
        if (level <= 0) continue;
        const float valueRight = valueLabels[i]->getPositionX() + valueLabels[i]->getContentSize().width;
        arrows[i]->setPositionX(valueRight + 25.0f);
        nextValueLabels[i]->setString(ZubUtils::format("%.2f%%", next));
        nextValueLabels[i]->setPositionX(arrows[i]->getPositionX() + arrows[i]->getContentSize().width / 2.0f + 15.0f);
        arrows[i]->setVisible(!atMax && level < info->getMaxLevel());
        nextValueLabels[i]->setVisible(!atMax && level < info->getMaxLevel());
    }
}

void TownJobSkillList::showLevelupEff() {
    SoundManager::SoundEffectStart("sound/ui/item_collect.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial != nullptr) tutorial->showJustBlackWithClipping(this, true);
    if (effect == nullptr) {
        if (tutorial != nullptr) tutorial->setVisible(false);
        return;
    }
    // The listener captures nothing and finds the layer again when it fires, so it does not depend
    // on the row still existing by then.
    effect->setCompleteListener([](platform::TrackEntry*) {
        GameSceneUI* shown = GameSceneUI::getInstance();
        if (TutorialLayer* layer = shown != nullptr ? shown->getTutorialLayer() : nullptr) layer->setVisible(false);
    });
    // If the animation can't start, its completion would never be reported, so the tutorial layer
    // is hidden here instead of staying up.
    if (effect->setAnimation(1, "guild_skill_up", false) == nullptr && tutorial != nullptr) tutorial->setVisible(false);
}
