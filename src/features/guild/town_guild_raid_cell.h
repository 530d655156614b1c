/*
 * Declares the node for one tile of the raid board. Besides its sprites, it keeps plain display
 * values for health and entry condition, which the board reads back to fill its detail panel. The
 * board therefore calls drawCell with the level first and reads the values afterwards. Taps leave
 * through the stored callback, and the board decides which tile is selected.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/node.h"

class InfoGuildRaidBoss;
namespace platform {
class SkeletonAnimation;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode

// One tile of the guild raid board: its boss, entry condition, health bar and fight marker. The
// tile number is the node's tag.
class TownGuildRaidCell : public platform::Node {
public:
    using ClickCallback = std::function<void(TownGuildRaidCell*)>;
    static constexpr float kSide = 152.0f;

    static TownGuildRaidCell* create();
    bool init() override;
    // Does nothing per frame; timers and repeated reads are driven by the board's own update.
    void update(float) override {}

    virtual std::int64_t getCurHP() const { return curHp; }
    virtual void setCurHP(std::int64_t value) { curHp = value; }
    virtual std::int64_t getMaxHP() const { return maxHp; }
    virtual void setMaxHP(std::int64_t value) { maxHp = value; }
    // The board hands this unchanged to its bar's setPercentage, where 100 is a full bar, so it is
    // a percentage and not a fraction.
    virtual float getPerHP() const { return perHp; }
    virtual void setPerHP(float value) { perHp = value; }
    // When false, the board hides its condition icon and reads neither the path nor the ban flag;
    // the condition text is still shown.
    virtual bool getConditionVisible() const { return conditionVisible; }
    virtual void setConditionVisible(bool value) { conditionVisible = value; }
    virtual const std::string& getConditionPath() const { return conditionPath; }
    virtual void setConditionPath(const std::string& value) { conditionPath = value; }
    virtual const std::string& getConditionText() const { return conditionText; }
    virtual void setConditionText(const std::string& value) { conditionText = value; }
    virtual bool getConditionBan() const { return conditionBan; }
    virtual void setConditionBan(bool value) { conditionBan = value; }

    // Draws the tile's boss of `level`; 0 takes the battle layer's current raid level.
    void drawCell(int level);
    void onClick_Cell(ZubNode::ZubButtonItem* sender);
    InfoGuildRaidBoss* getBossInfo() const;

    // Replaces any earlier callback. The tile passes itself as a raw pointer.
    void setClickCallback(ClickCallback callback) { clicked = std::move(callback); }
    bool isSelected() const { return selected; }
    // Changes this tile alone. Keeping at most one tile selected is the board's job, which sets
    // the flag on all its tiles in one loop.
    void setSelected(bool on);
    int getLevel() const { return level; }
    int getTile() const { return getTag(); }

    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    platform::Sprite* getConditionIcon() const { return conditionIcon; }
    platform::Sprite* getBanMark() const { return banMark; }
    platform::Sprite* getBarBackground() const { return barBackground; }
    ZubNode::ZubSprite* getBar() const { return bar; }
    platform::Sprite* getFightMarker() const { return fightMarker; }
    // The animation the skeleton loops now.
    const std::string& getLoopedAnimation() const { return looped; }

    const char* getTypeName() const override { return "TownGuildRaidCell"; }

protected:
    TownGuildRaidCell() = default;

private:
    void loop(const std::string& animation);

    ClickCallback clicked;
    // The part pointers start null, so their getters can return null until the parts are built.
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::Sprite* conditionIcon = nullptr;
    platform::Sprite* banMark = nullptr;
    platform::Sprite* barBackground = nullptr;
    ZubNode::ZubSprite* bar = nullptr;
    platform::Sprite* fightMarker = nullptr;
    std::string looped;
    bool selected = false;
    int level = 0;
    std::int64_t curHp = 0;
    std::int64_t maxHp = 0;
    float perHp = 0.0f;
    bool conditionVisible = false;
    std::string conditionPath;
    std::string conditionText;
    bool conditionBan = false;
};
