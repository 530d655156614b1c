// The dialog box: a navigator's line typed out under a name plate and portrait.
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "data/guide/info_tutorial.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

// Played each time a line opens, by showDialog and showDialogWithoutTouch alike.
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kBoxImage = "res/ui/mainquest/mainquest_text_bg_1.png";
constexpr const char* kTailImage = "res/ui/mainquest/mainquest_text_bg_tail.png";
constexpr const char* kArrowImage = "res/ui/mainquest/mainquest_arrow_1.png";
constexpr const char* kNamePlateImage = "res/ui/mainquest/mainquest_text_name_1.png";
constexpr float kBoxWidth = 726.0f;
constexpr float kBoxHeight = 250.0f;
constexpr float kTextSize = 26.0f;
constexpr float kTextInset = 40.0f;
// One character every 15 ms, and never more than one a frame.
constexpr float kTypingInterval = 0.015f;
constexpr float kBlinkHalf = 0.5f;

// A font file that gives no label is replaced by a system-font label of the same size, so a
// missing font changes the look of the text and not the structure of the box.
ZubNode::ZubLabel* makeLabel(float size) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", TutorialLayer::kFont, size);
    if (label == nullptr) label = ZubNode::ZubLabel::createWithSystemFont("", "", size);
    return label;
}

// An image that cannot be loaded becomes an empty sprite, so initDialog can place it and hang
// children on it without null checks.
platform::Sprite* makeSprite(const char* file) {
    platform::Sprite* sprite = platform::Sprite::create(file);
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

}  // namespace

// Called once from init, after `screen` is set, because the backdrop is scaled from it. Every part
// hangs below dialogBox, directly or through the name plate, so hiding the box hides the whole
// dialog.
void TutorialLayer::initDialog() {
    dialogBox = platform::Scale9Sprite::create(platform::Rect(50, 50, 1, 1), kBoxImage);
    if (dialogBox == nullptr) dialogBox = platform::Scale9Sprite::create();
    dialogBox->setName("dialogBox");
    dialogBox->setContentSize(platform::Size(kBoxWidth, kBoxHeight));
    dialogBox->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    dialogBox->setVisible(false);
    addChild(dialogBox);

    dialogBackdrop = makeSprite(TutorialLayer::kWhitePixel);
    // The sheet is twice the screen in both directions because it is centred on the box's lower
    // left corner, not on the screen. On a screen 1280 wide that corner lies at 640 - 363 = 277,
    // so the sheet runs from -1003 to 1557 and still covers both edges. An empty fallback sprite
    // has no size, and the check keeps it out of the division.
    const platform::Size pixel = dialogBackdrop->getContentSize();
    if (pixel.width > 0 && pixel.height > 0)
        dialogBackdrop->setScale(screen.width * 2 / pixel.width, screen.height * 2 / pixel.height);
    dialogBackdrop->setColor(platform::Color3B::BLACK);
    dialogBackdrop->setOpacity(100);
    dialogBackdrop->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    dialogBox->addChild(dialogBackdrop, -1);

    platform::Sprite* tail = makeSprite(kTailImage);
    tail->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The tail's foot sits at 250 - 5 = 245, so it overlaps the box's top edge by 5.
    tail->setPosition(kBoxWidth * 0.5f, kBoxHeight - 5);
    dialogBox->addChild(tail, 2);

    dialogText = makeLabel(kTextSize);
    dialogText->setName("dialogText");
    dialogText->setColor(platform::Color3B(63, 52, 41));
    dialogText->setOpacity(255);
    dialogText->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    dialogText->setPosition(kTextInset, kBoxHeight - kTextInset);
    // Lines wrap at 726 - 80 = 646, which leaves the same inset of 40 on the right as on the left.
    dialogText->setMaxLineWidth(kBoxWidth - 2 * kTextInset);
    dialogBox->addChild(dialogText);

    dialogArrow = makeSprite(kArrowImage);
    dialogArrow->setName("dialogArrow");
    dialogArrow->setPosition(kBoxWidth * 0.9f, 0.0f);
    dialogArrow->setVisible(false);
    // The blink runs from creation on and changes only the opacity: half a second lit, half a
    // second dark. Whether the arrow is shown at all is a separate flag, and onClick_Next relies
    // on that flag, so the blink must not touch visibility.
    dialogArrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::FadeIn::create(0.0f), platform::DelayTime::create(kBlinkHalf), platform::FadeOut::create(0.0f),
        platform::DelayTime::create(kBlinkHalf), nullptr)));
    dialogBox->addChild(dialogArrow, 3);

    platform::Sprite* namePlate = makeSprite(kNamePlateImage);
    namePlate->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    namePlate->setPosition(0.0f, kBoxHeight);
    dialogBox->addChild(namePlate, 1);

    portrait = platform::Sprite::create();
    portrait->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    GameManager::SetScaleAndTexParams(portrait, 2.0f);
    // Centred over the name plate, which therefore has to be placed first. The foot is at 250 -
    // 100 = 150, so the lowest 100 units stand behind the box.
    portrait->setPosition(namePlate->getPositionX() + namePlate->getContentSize().width * 0.5f, kBoxHeight - 100);
    // Shares z order -1 with the backdrop but is added later, so it draws over the dark sheet and
    // still under the box.
    dialogBox->addChild(portrait, -1);

    speakerName = makeLabel(kTextSize);
    speakerName->setName("speakerName");
    speakerName->setColor(platform::Color3B(247, 245, 235));
    speakerName->enableOutline(platform::Color4B::BLACK, 1);
    speakerName->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    speakerName->setPosition(namePlate->getContentSize().width / 2, namePlate->getContentSize().height / 2);
    namePlate->addChild(speakerName);
}

// Chosen anew for every line, since TutorialIndex can change while the layer stays up: leaveOffice
// goes from the office straight to tutorial 1000.
void TutorialLayer::showSpeaker() {
    const bool office = TutorialIndex == TutorialLayer::kOfficeTutorial;
    speakerName->setString(Language::Lang(office ? "str_name_tutorial_navigation1" : "str_name_tutorial_navigation2"));
    portrait->setTexture(office ? "res/ui/tutorial/tutorial_npc_1.png" : "res/ui/tutorial/tutorial_npc_2.png");
}

// The callback is only stored here; onClick_Next runs it when the player moves on. drawTutorial
// passes an empty one for plain dialog rows.
void TutorialLayer::showDialog(std::function<void()> callback) {
    SoundManager::SoundEffectStart(kButtonSound);
    stepCallback = std::move(callback);
    showNextButton();
    dialogBox->setVisible(true);
    // A hidden arrow means the line is still being typed. In that state a press on a dialog step
    // completes the line instead of moving on.
    dialogArrow->setVisible(false);
    dialogBackdrop->setVisible(true);
    showSpeaker();
    // Set before the typing starts, so the end of this line cannot be missed or go to an older
    // handler.
    dialogText->onFinish = [this] { dialogTextCallback(); };
    // The row's text is a language key. At 15 ms a character, a line of 40 characters needs at
    // least 0.6 seconds.
    dialogText->setString2(currentRow != nullptr ? Language::Lang(currentRow->getText().c_str()) : std::string(),
                           kTypingInterval, 0);
}

// Showing the arrow is what turns the next press from finishing the line into leaving the step.
void TutorialLayer::dialogTextCallback() {
    dialogArrow->setVisible(true);
    showNextButton();
}

void TutorialLayer::showDialogWithoutTouch(const std::string& key) {
    SoundManager::SoundEffectStart(kButtonSound);
    dialogBox->setVisible(true);
    dialogArrow->setVisible(false);
    dialogBackdrop->setVisible(false);
    showSpeaker();
    // Drops the handler of an earlier showDialog; otherwise the end of this line would show the
    // arrow and raise the next button.
    dialogText->onFinish = nullptr;
    dialogText->setString2(Language::Lang(key.c_str()), kTypingInterval, 0);
}
