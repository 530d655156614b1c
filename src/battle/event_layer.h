#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/layer_color.h"

namespace platform {
class Event;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode
class EventCharacter;
class InfoMainEvent;
class InfoMainQuest;
class MainQuestTitle;
class PLayer;

// The story layer of the HUD: a main-quest scene played over the paused field. The field of the
// current world-map area is the stage, the rows' speakers stand on it, and a dialog box types one
// row after another; a tap advances, the skip button ends the scene. Input is off during the
// curtains and always comes back on when the layer ends or leaves the tree.
class EventLayer : public platform::LayerColor {
public:
    static constexpr const char* kName = "EventLayer";
    // Scene kinds: the scene of a quest just become current, the talk scene of the current quest.
    enum TYPE : int { TYPE_NEW_QUEST = 0, TYPE_TALK = 1 };
    static constexpr float kCharacterAreaSize = 1242.0f;
    static constexpr float kDialogWidth = 726.0f;
    static constexpr float kDialogHeight = 300.0f;
    static constexpr float kTypingInterval = 0.05f;
    // The quest whose scenes put the player back on the world map.
    static constexpr int kRelocationQuest = 3;
    static constexpr int kRelocationX = 30;
    static constexpr int kRelocationY = 20;

    static EventLayer* create();
    ~EventLayer() override;
    bool init() override;
    void onExit() override;
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;

    // Starts the scene of that kind of the current main quest; a kind without rows shows nothing
    // and never runs `ended`.
    virtual void showLayer(int type, std::function<void()> ended);
    // The skip: ends a running scene as the skip button does; nothing when none runs.
    virtual void endLayer();
    bool isPlaying() const { return playing; }
    int getShownType() const { return eventType; }

    void setEvent();
    void setField();
    void setCharacter();
    void setCharacterPos();
    void startEvent();
    void showDialog(int side, int targetType, const std::string& portrait, const std::string& name,
                    const std::string& text);
    void finishLabelAction();
    void onClick_Next(platform::Ref* sender);
    void setCharacterEndState();
    void startDialogArrow();
    void hideDialogArrow();
    void endedEvent();
    void hideLayer();

    const char* getTypeName() const override { return "EventLayer"; }

    int eventIndex = 0;
    std::vector<InfoMainEvent*> events;
    InfoMainQuest* mainQuest = nullptr;
    std::function<void()> endCallback;
    platform::Size visibleSize;
    platform::Node* fieldRoot = nullptr;
    platform::Node* backObjectLayer = nullptr;
    platform::Node* frontObjectLayer = nullptr;
    platform::Node* topObjectLayer = nullptr;
    platform::Node* characterArea = nullptr;
    std::vector<EventCharacter*> leftCharacters;
    std::vector<EventCharacter*> rightCharacters;
    PLayer* dialogLayer = nullptr;
    platform::Scale9Sprite* dialogBox = nullptr;
    ZubNode::ZubLabel* dialogLabel = nullptr;
    platform::Sprite* dialogTail = nullptr;
    platform::Sprite* portraitSprite = nullptr;
    platform::Sprite* namePlate = nullptr;
    platform::Sprite* nextArrow = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    MainQuestTitle* prevQuestTitle = nullptr;
    MainQuestTitle* currentQuestTitle = nullptr;
    ZubNode::ZubSpriteButton* skipButton = nullptr;
    int eventType = TYPE_NEW_QUEST;
    // The portrait file of the row shown; empty for narration.
    std::string portraitPath;

protected:
    EventLayer() = default;

private:
    void initUI();
    void initDialog();
    void releaseEvents();
    void releaseCharacters();
    // The figure standing for that target, in either list; the type is not compared.
    EventCharacter* findCharacter(int targetIdx) const;
    // The quest is the one the scene started with, whatever the player holds when the curtain lifts.
    void relocate(int quest);
    void cleanUp();
    // The engine's whole event dispatch; the layer remembers that it switched it off.
    void setInput(bool on);
    void runCurtain(float fadeIn, const std::function<void()>& covered, float fadeOut,
                    const std::function<void()>& lifted);

    bool playing = false;
    // Retained while a curtain sequence of this layer runs.
    platform::Node* runningCurtain = nullptr;
    bool inputOff = false;
};
