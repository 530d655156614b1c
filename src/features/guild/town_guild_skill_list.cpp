/*
 * Shows one guild skill as a row and lets the guild's master raise it. The row keeps no level of
 * its own: drawInfo reads level, price and values from the guild and skill records each time, so
 * it can be called again after any change. A tap on the button is checked against the current
 * records and sent; on success the reply handler charges the points, raises the level in the local
 * guild record, and then redraws the row and the guild window. The request holds a reference to
 * the row, so a reply may arrive after its popup has gone.
 */
#include "features/guild/town_guild_skill_list.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_popup_look.h"
#include "net/messages/packet_manager_guild_member.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using namespace guild_look;

constexpr const char* kSkillRowScreen = "TownGuildSkillList";
const platform::Color3B kSkillDivider(218, 207, 185);
const platform::Color3B kSkillMaxText(246, 206, 44);
constexpr int kSkillRowEffectTrack = 1;

// The description's "{value_add}" stands for the additional effect, written as the value lines are.
std::string skillRowDescription(std::string text, double additional) {
    static const std::string kPlaceholder = "{value_add}";
    const std::string written = ZubUtils::format("%.2f", additional);
    // The search resumes behind the inserted number, so replaced text is not scanned again. An
    // additional effect of 7.5 is written as 7.50 at each occurrence.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + written.size()))
        text.replace(at, kPlaceholder.size(), written);
    return text;
}

// Index 0 is no guild: a player without one is master of nothing, whatever record the row shows.
bool skillRowOwnGuild(const InfoGuild* guild) {
    const InfoGuild* own = UserInfo::getInstance().getGuildInfo();
    return guild != nullptr && own != nullptr && own->getIdx() != 0 && guild->getIdx() == own->getIdx();
}

// Looks the HUD up afresh, because it also runs later, when the upgrade effect ends; by then the
// HUD or its tutorial layer may be gone.
void skillRowHideDimming() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (TutorialLayer* layer = hud != nullptr ? hud->getTutorialLayer() : nullptr) layer->setVisible(false);
}

}  // namespace

// Inside the initialisers the names in parentheses are the parameters, so std::move empties the
// argument and not the member.
TownGuildSkillList::TownGuildSkillList(InfoGuild* guild, InfoGuildSkill* skill, std::function<void()> changed)
    : guild(guild), skill(skill), changed(std::move(changed)) {}

TownGuildSkillList* TownGuildSkillList::create(InfoGuild* guild, InfoGuildSkill* skill, std::function<void()> changed) {
    auto* row = new (std::nothrow) TownGuildSkillList(guild, skill, std::move(changed));
    if (row == nullptr) return nullptr;
    if (!row->init()) {
        // The row is not yet in the autorelease pool here, so it is deleted directly. Once
        // autoreleased, it lives on only if someone retains it, normally by adding it to a parent.
        delete row;
        return nullptr;
    }
    row->autorelease();
    row->initUI();
    return row;
}

int TownGuildSkillList::getSkillLevel() const {
    // The level comes from the guild's record of this skill, not from the skill's own table row. A
    // missing guild or skill counts as level 0.
    return guild != nullptr && skill != nullptr ? guild->findGuildPassive(skill->getSkill()).getLevel() : 0;
}

void TownGuildSkillList::initUI() {
    background = ui_nodes::panel("res/ui/guild/guilde_list_bg_1.png", kSkillRowScreen);
    // The width comes from the art, while the height is fixed at 292. That puts the icon's centre
    // at 227 and the divider, at 0.55 of the height, at 160.6.
    background->setContentSize(platform::Size(background->getContentSize().width, 292.0f));
    const platform::Size size = background->getContentSize();
    setContentSize(size);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(background);
    // Shared by the icon and the upgrade effect, so the effect plays right over the icon; its z
    // order of 2 puts it in front.
    const platform::Vec2 iconAt(65.0f, size.height - 65.0f);
    icon = ui_nodes::sprite("", kSkillRowScreen);
    icon->setName("icon");
    icon->setScale(1.45f);
    icon->setPosition(iconAt);
    addChild(icon, 1);
    effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 1.0f);
    if (effect != nullptr) {
        effect->setName("upgradeEffect");
        effect->setPosition(iconAt);
        addChild(effect, 2);
    }
    nameLabel = ui_nodes::label("", kFont, 20.0f, kDarkText);
    nameLabel->setName("name");
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    nameLabel->setMaxScaleWidth(320.0f);
    nameLabel->setPosition(iconAt.x + 70.0f, iconAt.y - 20.0f);
    addChild(nameLabel, 1);
    levelLabel = ui_nodes::outlinedLabel("", 24.0f, kLightText);
    levelLabel->setName("level");
    levelLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    levelLabel->setMaxScaleWidth(70.0f);
    levelLabel->setPosition(iconAt.x + 70.0f, iconAt.y + 20.0f);
    addChild(levelLabel, 1);
    conditionLabel = ui_nodes::label("", kFont, 20.0f, kCaptionText);
    conditionLabel->setName("condition");
    conditionLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    conditionLabel->setMaxScaleWidth(260.0f);
    // Gets no position here: drawInfo places it behind the level text, whose width changes with
    // the level.
    conditionLabel->setVisible(false);
    addChild(conditionLabel, 1);
    const float lineY = size.height * 0.55f;
    platform::LayerColor* divider = platform::LayerColor::create(platform::Color4B(kSkillDivider.r, kSkillDivider.g, kSkillDivider.b, 255),
                                                                 size.width * 0.95f, 1.25f);
    divider->setPosition(size.width * 0.025f, lineY);
    addChild(divider, 1);
    descLabel = ui_nodes::label("", kFont, 20.0f, kDarkText);
    descLabel->setName("desc");
    descLabel->setBBCode(true);
    descLabel->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    descLabel->setMaxLineWidth(std::min(size.width * 0.93f, 600.0f));
    descLabel->setPosition(size.width * 0.03f, lineY - 15.0f);
    addChild(descLabel, 1);
    upgradeButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                     "res/ui/common/common_btn_1_off.png",
                                                     [this](ZubNode::ZubButtonItem* sender) { onClick_Upgrade(sender); });
    upgradeButton->setName("upgrade");
    upgradeButton->setTextureSize(platform::Size(140.0f, 80.0f));
    upgradeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    upgradeButton->setPosition(size.width * 0.85f, iconAt.y);
    upgradeButton->createIcon(GameManager::GetRewardIconPath(guild_look::kGuildGoodsKind, guild_look::kGuildPointsIndex, true), false);
    upgradeButton->createLabel("", kFont, 22.0f, platform::Color3B::WHITE);
    const platform::Size buttonSize = upgradeButton->getContentSize();
    // The icon and the label can be null, here and in drawInfo, so both are checked before use.
    if (upgradeButton->icon != nullptr) {
        upgradeButton->icon->setScale(0.8f);
        upgradeButton->icon->setPosition(buttonSize.width * 0.2f, buttonSize.height * 0.55f);
    }
    if (upgradeButton->label != nullptr) {
        upgradeButton->label->enableOutline(platform::Color4B::BLACK, 1);
        upgradeButton->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    }
    addChild(upgradeButton, 1);
    // The lines are made once and then shown or hidden by drawInfo. It fills up to two of them, so
    // kEffectLines must be at least 2.
    for (std::size_t i = 0; i < kEffectLines; ++i) {
        effectNames[i] = ui_nodes::label("", kFont, 20.0f, kCaptionText);
        valueLabels[i] = ui_nodes::label("", kFont, 20.0f, kDarkText);
        nextValueLabels[i] = ui_nodes::label("", kFont, 20.0f, kDarkText);
        arrows[i] = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kSkillRowScreen);
        effectNames[i]->setName("effect" + std::to_string(i));
        valueLabels[i]->setName("value" + std::to_string(i));
        nextValueLabels[i]->setName("next" + std::to_string(i));
        arrows[i]->setName("arrow" + std::to_string(i));
        const float y = 35.0f - static_cast<float>(i) * (effectNames[i]->getContentSize().height + 5.0f);
        for (ZubNode::ZubLabel* label : {effectNames[i], valueLabels[i], nextValueLabels[i]}) {
            label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            // All parts of a line start at the same x. drawInfo spreads them out once their texts,
            // and so their widths, are known.
            label->setPosition(descLabel->getPositionX(), y);
            addChild(label, 1);
        }
        arrows[i]->setPosition(descLabel->getPositionX(), y);
        addChild(arrows[i], 1);
    }
    // Must come last, since drawInfo uses most of the nodes made above without null checks.
    drawInfo();
}

void TownGuildSkillList::drawInfo() {
    // Everything optional is hidden first, and the code below shows only what applies. The early
    // returns and the skipped steps rely on this to leave nothing over from an earlier draw.
    for (std::size_t i = 0; i < kEffectLines; ++i) {
        effectNames[i]->setVisible(false);
        valueLabels[i]->setVisible(false);
        arrows[i]->setVisible(false);
        nextValueLabels[i]->setVisible(false);
    }
    upgradeButton->setVisible(false);
    if (skill == nullptr || guild == nullptr) return;
    const int kind = skill->getSkill();
    const int level = getSkillLevel();
    const int price = skill->getPrice(level);
    icon->setTexture(GameManager::GetCharacterPassiveIconPath(kind));
    nameLabel->setString(skill->getName());
    levelLabel->setString(ZubUtils::format("LV. %d", level));
    conditionLabel->setString(ZubUtils::format(Language::Lang("common_34").c_str(), skill->getCondition()));
    // The width is multiplied by the scale because the level label is shrunk to at most 70. A text
    // 100 wide is drawn at scale 0.7, so the condition starts 70 + 15 = 85 right of the level's
    // left edge.
    conditionLabel->setPosition(levelLabel->getPositionX() + levelLabel->getContentSize().width * levelLabel->getScaleX() + 15.0f,
                                levelLabel->getPositionY() - 2.0f);
    // The required guild level itself is enough: with a condition of 5, level 4 is locked and
    // level 5 is open.
    const bool locked = guild->getLevel() < skill->getCondition();
    conditionLabel->setVisible(locked);
    // Values are stored as fractions and shown as percentages: 0.05 becomes 5.00. The additional
    // effect is a share of that, so a factor of 0.5 gives 2.50.
    const double v = static_cast<double>(skill->getValue(level)) * 100.0;
    const double a = v * static_cast<double>(GameManager::GetPassiveAddValue(kind));
    const std::string desc = skillRowDescription(skill->getDesc(), a);
    // A skill whose additional effect is zero gets one line, and its description is formatted with
    // one value only.
    const std::size_t lines = a != 0.0 ? 2 : 1;
    // The description itself is the format string, taking the value first and the additional
    // effect second. Its conversions must therefore match the arguments passed, and a text used
    // with one value may ask for one only.
    descLabel->setString(lines == 2 ? ZubUtils::format(desc.c_str(), v, a) : ZubUtils::format(desc.c_str(), v));
    const bool atMax = level >= skill->getMaxLevel();
    // The next level is taken as one fixed step above the current value: 5.00 with a step of 0.01
    // is shown as 6.00.
    const double next = v + static_cast<double>(skill->getDataValueAdd()) * 100.0;
    for (std::size_t i = 0; i < lines; ++i) {
        effectNames[i]->setString(GameManager::GetCharacterPassiveName(kind, i == 1));
        effectNames[i]->setVisible(true);
        valueLabels[i]->setString(ZubUtils::format("%.2f%%", v));
        // Each part is placed from the measured end of the one before, so its text must be set
        // first. A name at 20 and 100 wide puts the value at 135; a value 50 wide puts the arrow
        // at 210; an arrow 30 wide puts the next value at 240.
        valueLabels[i]->setPositionX(effectNames[i]->getPositionX() + effectNames[i]->getContentSize().width + 15.0f);
        valueLabels[i]->setVisible(true);
        // A skill not yet learned shows its value alone; the arrow and the next value stay hidden
        // from the start of the draw.
        if (level < 1) continue;
        arrows[i]->setPositionX(valueLabels[i]->getPositionX() + valueLabels[i]->getContentSize().width + 25.0f);
        nextValueLabels[i]->setString(ZubUtils::format("%.2f%%", next));
        nextValueLabels[i]->setPositionX(arrows[i]->getPositionX() + arrows[i]->getContentSize().width / 2.0f + 15.0f);
        arrows[i]->setVisible(!atMax);
        nextValueLabels[i]->setVisible(!atMax);
    }
    // Grade 0 is the master. Other members, and viewers of another guild, get the information
    // without the button, which was hidden above.
    if (!skillRowOwnGuild(guild) || guild->getGuildMyGrade() != 0) return;
    upgradeButton->setVisible(true);
    const platform::Size buttonSize = upgradeButton->getContentSize();
    ZubNode::ZubLabel* caption = upgradeButton->label;
    // The icon, colour, font size and position are set again on each draw, because the
    // maximum-level branch below changes them on the same nodes.
    if (upgradeButton->icon != nullptr) upgradeButton->icon->setVisible(true);
    if (caption != nullptr) {
        caption->setString(std::to_string(price));
        caption->setColor(platform::Color3B::WHITE);
        caption->setTTFFontSize(22.0f);
        caption->setPosition(buttonSize.width * 0.6f, buttonSize.height * 0.55f);
    }
    // The lock is tested first, so a locked skill keeps showing its price on a disabled button,
    // whatever its level.
    if (locked) {
        upgradeButton->setEnabled(false);
    } else if (!atMax) {
        // Points equal to the price are enough: 500 points can pay a price of 500.
        upgradeButton->setEnabled(guild->getPoint() >= price);
    } else {
        if (caption != nullptr) {
            caption->setString("MAX");
            caption->setColor(kSkillMaxText);
            caption->setTTFFontSize(30.0f);
            caption->setPosition(buttonSize.width * 0.5f, buttonSize.height * 0.55f);
        }
        if (upgradeButton->icon != nullptr) upgradeButton->icon->setVisible(false);
        upgradeButton->setEnabled(false);
    }
}

void TownGuildSkillList::onClick_Upgrade(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (skill == nullptr || guild == nullptr) return;
    // Level and points are read again at the tap, since they may have changed since the row was
    // last drawn.
    const int level = getSkillLevel();
    if (guild->getPoint() < skill->getPrice(level)) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1765"));
    } else if (level < skill->getMaxLevel()) {
        sendGuildSkillUpgrade();
    } else {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_1487"));
    }
}

void TownGuildSkillList::sendGuildSkillUpgrade() {
    if (skill == nullptr || guild == nullptr) return;
    // Held by the reply callback, so the row still exists when the answer comes, even if it has
    // been removed from its popup.
    const platform::RefPtr<TownGuildSkillList> self(this);
    PacketManager::GuildMember::updateGuildSkill(static_cast<std::uint32_t>(guild->getIdx()),
                                                 static_cast<std::uint32_t>(skill->getSkill()),
                                                 [self](int result) { self->recvGuildSkillUpgrade(result); });
}

void TownGuildSkillList::recvGuildSkillUpgrade(int result) {
    // A refusal was shown as the guild result toast; the guild stays as it was.
    if (result != 0 || skill == nullptr || guild == nullptr) return;
    // Read before the level is raised, because the price depends on it. With 1000 points and a
    // price of 300 at level 3, the guild keeps 700 and goes to level 4; raising first would charge
    // level 4's price.
    const int level = getSkillLevel();
    guild->setPoint(guild->getPoint() - skill->getPrice(level));
    guild->addGuildPassiveLevel(skill->getSkill(), 1);
    // A row whose popup has gone only keeps the guild's new state.
    if (getParent() != nullptr) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
        // Darkens the screen around this row. Each path below has to end in skillRowHideDimming,
        // or the layer would stay up.
        if (tutorial != nullptr) tutorial->showJustBlackWithClipping(background, true);
        if (effect != nullptr) {
            // Set before the animation starts. The listener captures nothing, so it does not
            // depend on the row.
            effect->setCompleteListener([](platform::TrackEntry*) { skillRowHideDimming(); });
            // A null track entry means the animation did not start and will not report its end, so
            // the dimming is removed at once.
            if (effect->setAnimation(kSkillRowEffectTrack, "guild_skill_up", false) == nullptr) skillRowHideDimming();
        } else {
            skillRowHideDimming();
        }
        SoundManager::SoundEffectStart("sound/ui/item_collect.mp3");
        // Runs after the points and level were changed, so the row shows the new state before the
        // owner's callback is told.
        drawInfo();
        if (changed) changed();
    }
    // Outside the parent check: an open guild window must show the new points and level even when
    // this row is no longer in a popup.
    TownGuildPopup* window = TownGuildPopup::shared();
    if (window != nullptr && window->isVisible()) window->drawTap();
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitConditionAll();
}
