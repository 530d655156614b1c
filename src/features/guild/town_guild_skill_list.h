#pragma once
#include <array>
#include <functional>

#include "platform/scene/node.h"

class InfoGuild;
class InfoGuildSkill;
namespace platform {
class Scale9Sprite;
class SkeletonAnimation;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One guild skill of a guild: icon, name, level, unlock condition, description, its effect now
// and at the next level and, for the master of the player's own guild, the upgrade button priced
// in guild points.
class TownGuildSkillList : public platform::Node {
public:
    static constexpr int kEffectLines = 2;

    // Neither record is owned; the skill may be null (a kind without a table row).
    static TownGuildSkillList* create(InfoGuild* guild, InfoGuildSkill* skill, std::function<void()> changed);

    void initUI();
    void drawInfo();
    void onClick_Upgrade(ZubNode::ZubButtonItem* sender);
    void sendGuildSkillUpgrade();
    void recvGuildSkillUpgrade(int result);

    InfoGuildSkill* getSkill() const { return skill; }
    // The guild's level of this skill, 0 while it has none.
    int getSkillLevel() const;
    platform::Scale9Sprite* getBackground() const { return background; }
    platform::Sprite* getIcon() const { return icon; }
    platform::SkeletonAnimation* getEffect() const { return effect; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getConditionLabel() const { return conditionLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    ZubNode::ZubLabel* getEffectName(int i) const { return effectNames[static_cast<std::size_t>(i)]; }
    ZubNode::ZubLabel* getValueLabel(int i) const { return valueLabels[static_cast<std::size_t>(i)]; }
    platform::Sprite* getArrow(int i) const { return arrows[static_cast<std::size_t>(i)]; }
    ZubNode::ZubLabel* getNextValueLabel(int i) const { return nextValueLabels[static_cast<std::size_t>(i)]; }
    ZubNode::ZubSpriteButton* getUpgradeButton() const { return upgradeButton; }

    const char* getTypeName() const override { return "TownGuildSkillList"; }

protected:
    TownGuildSkillList(InfoGuild* guild, InfoGuildSkill* skill, std::function<void()> changed);

private:
    InfoGuild* guild = nullptr;
    InfoGuildSkill* skill = nullptr;
    std::function<void()> changed;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* icon = nullptr;
    platform::SkeletonAnimation* effect = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* conditionLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    std::array<ZubNode::ZubLabel*, kEffectLines> effectNames{};
    std::array<ZubNode::ZubLabel*, kEffectLines> valueLabels{};
    std::array<platform::Sprite*, kEffectLines> arrows{};
    std::array<ZubNode::ZubLabel*, kEffectLines> nextValueLabels{};
    ZubNode::ZubSpriteButton* upgradeButton = nullptr;
};
