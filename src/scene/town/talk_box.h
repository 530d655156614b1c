#pragma once
#include "platform/scene/node.h"

namespace platform {
class Scale9Sprite;
}

// A speech bubble over a character, with a button the player taps to go on. Kind 2 is the
// tutorial's bubble. Hidden until drawn.
class TalkBox : public platform::Node {
public:
    static TalkBox* create(int kind);
    bool init(int kind);

    // Shows the bubble.
    void drawUI();
    void hide();
    // The figure the bubble speaks for, set before it is drawn. Not owned: the bubble is the
    // figure's child, so it never outlives it.
    void setOwner(platform::Node* speaker) { owner = speaker; }
    platform::Node* getOwner() const { return owner; }
    platform::Node* getButton() const { return button; }
    bool isButtonTouchable() const { return buttonTouchable; }
    void setButtonTouchable(bool touchable) { buttonTouchable = touchable; }
    int getKind() const { return kind; }

    const char* getTypeName() const override { return "TalkBox"; }

protected:
    TalkBox() = default;

private:
    int kind = 0;
    platform::Scale9Sprite* bubble = nullptr;
    platform::Node* button = nullptr;
    platform::Node* owner = nullptr;
    bool buttonTouchable = false;
    // --- The press (talk_box_click.cpp): a field object's box on the pet-dungeon entrance field
    // opens the damage test field, through the opener its screen registered.
public:
    static constexpr int kFieldObjectKind = 1;
    static constexpr int kTestFieldEntranceType = 10;
    using TestFieldOpener = void (*)();
    static TestFieldOpener SetTestFieldOpener(TestFieldOpener opener);
    void onClick();
    // --- end of the press
};
