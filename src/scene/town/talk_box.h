#pragma once
#include "toolkit/hook_slots.h"
#include "toolkit/node_forwards.h"
#include <string>

#include "platform/scene/node.h"

// A speech bubble over a character, with a button the player taps to go on. Kind 2 is the
// tutorial's bubble. Hidden until drawn.
class TalkBox : public platform::Node {
public:
    static TalkBox* create(int kind);
    bool init(int kind);

    // Chooses the icon and the grey lock from the owner and shows the box: a town NPC's facility
    // kind, a field object's main-quest state, the office's quest mark.
    void drawUI();
    void hide();
    // The figure the bubble speaks for, set before it is drawn. Not owned: the bubble is the
    // figure's child, so it never outlives it.
    void setOwner(platform::Node* speaker) { owner = speaker; }
    platform::Node* getOwner() const { return owner; }
    // The transparent tap area over the bubble.
    platform::Node* getButton() const;
    bool isButtonTouchable() const { return buttonTouchable; }
    void setButtonTouchable(bool touchable) { buttonTouchable = touchable; }
    int getKind() const { return kind; }

    // The icon animations by kind; any other kind has the empty name.
    static std::string getSpineIconName(int iconKind);
    // The animation the icon plays; empty before the first drawing that chose one.
    const std::string& getIconName() const { return iconName; }
    bool isGreyed() const { return greyed; }
    platform::Node* getIcon() const { return icon; }
    platform::Sprite* getLockMark() const { return lockMark; }
    // The red dot at the icon's top-right corner, made on first use; the owner decides it.
    void showAlarm();
    void hideAlarm();
    bool isVisibleAlarm() const;

    const char* getTypeName() const override { return "TalkBox"; }

protected:
    TalkBox() = default;

private:
    int kind = 0;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Node* owner = nullptr;
    bool buttonTouchable = false;
    platform::Node* icon = nullptr;
    platform::Sprite* lockMark = nullptr;
    platform::Sprite* alarm = nullptr;
    std::string iconName;
    bool greyed = false;
    // --- The drawing (talk_box_draw.cpp).
    void playIcon(const std::string& name);
    void greyOut();
    void drawTownNpc();
    void drawMainObject();
    void drawPubNpc();
    // --- The press (talk_box_click.cpp): the tap goes to the owner of the box's kind. A field
    // object's box on the pet-dungeon entrance field opens the damage test field, through the
    // opener its screen registered; elsewhere it counts, tells or hands in the main quest that
    // names the object.
public:
    static constexpr int kTownNpcKind = 0;
    static constexpr int kFieldObjectKind = 1;
    static constexpr int kOfficeNpcKind = 2;
    static constexpr int kPubNpcKind = 3;
    static constexpr int kTestFieldEntranceType = 10;
    using TestFieldOpener = void (*)();
    static TestFieldOpener SetTestFieldOpener(TestFieldOpener opener);
    static void ListHooks(HookSlots& into);
    void onClick();
    // Touch-down on the tap area: the joystick is put away so the press does not also walk.
    void cbButton();
    // --- end of the press
};
