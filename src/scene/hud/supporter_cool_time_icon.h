#pragma once
#include <functional>

#include "platform/scene/node.h"

namespace platform {
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubSprite;
class ZubSpriteButton;
}  // namespace ZubNode
class Character;

// One supporter on the supporter strip: its face, its supporter skill's cool time as a dark pie
// and a mark while the skill is active. The supporter is borrowed; the strip rebuilds its icons
// whenever the team or the content changes.
class SupporterCoolTimeIcon : public platform::Node {
public:
    using Callback = std::function<void()>;

    // Null when the node cannot be made.
    static SupporterCoolTimeIcon* create(Character* supporter, SupporterCoolTimeIcon* preview, const Callback& onClick);
    // Rebinds the icon to a supporter (or none).
    virtual void initUI(Character* supporter);
    Character* getCharacter() const { return supporter; }
    // Shown and hidden by opacity, so that the strip's layout keeps its place.
    void show();
    void hide();
    bool isShown() const { return shown; }
    void IsActivateSkill(bool active);
    bool isSkillActive() const { return skillActive; }
    // The pie starts again from the supporter's elapsed cool time.
    void startSkill();
    void update(float dt) override;

    const char* getTypeName() const override { return "SupporterCoolTimeIcon"; }

    platform::Sprite* face = nullptr;
    ZubNode::ZubSprite* coolTime = nullptr;
    platform::Sprite* activeMark = nullptr;
    ZubNode::ZubSpriteButton* touch = nullptr;

protected:
    SupporterCoolTimeIcon() = default;
    bool initIcon(const Callback& onClick);

    Character* supporter = nullptr;
    SupporterCoolTimeIcon* preview = nullptr;
    bool shown = true;
    bool skillActive = false;
};

// The single icon the folded strip shows: a supporter icon that is rebound, paused and resumed.
class SupporterCoolTimeIconPreview : public SupporterCoolTimeIcon {
public:
    static SupporterCoolTimeIconPreview* create(const Callback& onClick);
    void pause() override;
    void resume() override;
    bool isPaused() const { return paused; }

    const char* getTypeName() const override { return "SupporterCoolTimeIconPreview"; }

protected:
    SupporterCoolTimeIconPreview() = default;

private:
    bool paused = true;
};
