#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class Character;

// One supporter on the supporter strip: its small portrait in a frame tinted by hero class, a dark
// ring that shrinks while its support skill cools down, and an effect that plays when the skill
// fires. The supporter is borrowed; the strip rebuilds its icons when the team or content changes.
class SupporterCoolTimeIcon : public platform::Node {
public:
    using Callback = std::function<void()>;
    static constexpr float kScale = 0.7f;
    static constexpr std::uint8_t kRingOpacity = 150;

    // Null when the node cannot be made.
    static SupporterCoolTimeIcon* create(Character* supporter, SupporterCoolTimeIcon* preview, const Callback& onClick);
    ~SupporterCoolTimeIcon() override;

    // Takes over a supporter: its portrait, frame colour and support skill.
    virtual void initUI(Character* supporter);
    Character* getCharacter() const { return supporter; }
    // Shown and hidden by opacity, so that the strip keeps its layout and the tracking goes on.
    void show();
    void hide();
    bool isShown() const { return shown; }
    void IsActivateSkill(bool active);
    bool isSkillActive() const { return running; }
    bool isReady() const { return ready; }
    // The pop and the effect of the support skill firing; once while it plays.
    virtual void startSkill();
    virtual void endSkill();
    // Watches another skill of the same supporter.
    void changeSkill(int skill);
    void setFrameColor();
    void onClick(ZubNode::ZubButtonItem* sender);
    void update(float dt) override;

    int getSkill() const { return skill; }
    const std::string& getEffectName() const { return effectName; }
    SupporterCoolTimeIcon* getPreview() const { return preview; }

    const char* getTypeName() const override { return "SupporterCoolTimeIcon"; }

    ZubNode::ZubSpriteButton* face = nullptr;
    ZubNode::ZubSprite* coolTime = nullptr;
    platform::Sprite* frame = nullptr;
    platform::SkeletonAnimation* effect = nullptr;

protected:
    SupporterCoolTimeIcon() = default;
    bool initIcon(const Callback& callback);
    // The cool-time display; true once the cool time has completed in this call.
    bool trackCoolTime();
    void playActivation(bool stopFirst);

    Character* supporter = nullptr;
    SupporterCoolTimeIcon* preview = nullptr;
    Callback clickCallback;
    std::string effectName;
    int skill = 0;
    bool shown = true;
    bool running = false;
    bool ready = false;
};

// The single icon the folded strip shows: it takes over the supporter whose cool time completes
// next, and is paused and resumed by the strip.
class SupporterCoolTimeIconPreview : public SupporterCoolTimeIcon {
public:
    static SupporterCoolTimeIconPreview* create(const Callback& onClick);
    void update(float dt) override;
    void startSkill() override;
    void endSkill() override;
    void pause() override;
    void resume() override;
    bool isPaused() const { return paused; }

    const char* getTypeName() const override { return "SupporterCoolTimeIconPreview"; }

protected:
    SupporterCoolTimeIconPreview() = default;

private:
    bool paused = true;
};
