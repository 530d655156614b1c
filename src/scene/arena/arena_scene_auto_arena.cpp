// The arena's auto-arena button with the run's progress, the speed button that cycles the game
// speed of the whole scene, and the black overlay shown while the next opponent is fetched.
#include <string>

#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kPressTime = 0.05f;
constexpr float kPressedScale = 0.9f;
constexpr float kButtonsY = 260.0f;
constexpr float kAutoX = 110.0f;
constexpr float kSpeedRightGap = 80.0f;
// Heights inside the buttons, which are both 100 tall: the title is centred at 74, above the value
// at 39.
constexpr float kTitleY = 74.0f;
constexpr float kValueY = 39.0f;
constexpr float kTitleSize = 22.0f;
constexpr float kValueSize = 34.0f;
constexpr float kAutoTitleWidth = 165.0f;
const platform::Color3B kWhite(255, 255, 255);

// Keeps the shown text and the applied scale together, so the button cannot name one speed while
// the scene runs at another.
struct SpeedStep {
    const char* label;
    float timeScale;
};

// Stored speeds 1 to 3; every other value runs as the fastest.
SpeedStep speedOf(int stored) {
    switch (stored) {
        case 1: return {"x0.5", 0.5f};
        case 2: return {"x1", 1.0f};
        case 3: return {"x2", 2.0f};
        // Takes in 4, which onClick_Speed stores after 3, as well as values outside the cycle such
        // as 0.
        default: return {"x3", 3.0f};
    }
}

ZubNode::ZubLabel* buttonLabel(ZubNode::ZubSpriteButton* button, const std::string& text, float size, float y) {
    auto* label = ZubNode::ZubLabel::createWithTTF(text, arena_look::kFont, size);
    if (label == nullptr) return nullptr;
    label->setColor(kWhite);
    label->enableOutline(arena_look::kOutline, 1);
    label->enableShadow(arena_look::kOutline, platform::Size(0.0f, -2.0f));
    label->setColor(arena_look::kTextColour);
    label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Centred by the button's present width, so the button needs its final size first; arenaButton
    // sets it before any label is made.
    label->setPosition(button->getContentSize().width / 2.0f, y);
    button->addChild(label, 1);
    return label;
}

ZubNode::ZubSpriteButton* arenaButton(const std::string& image, const platform::Size& size,
                                      const ZubNode::ZubButtonItem::Listener& touched) {
    // The same picture is passed twice, so a press shows through the shrink to 0.9 set below.
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createScale9Sprite(image, image, touched);
    if (button == nullptr) return nullptr;
    button->actionScale(kPressTime, 1.0f, kPressedScale, 1.0f);
    button->setTextureSize(size);
    return button;
}

bool newArena() { return UserInfo::getInstance().getArenaSelectType() == arena_look::kNewArena; }

}  // namespace

// Builds both buttons and the overlay but does not apply the stored state. The "200" and "x2"
// texts stand only until drawArenaButton writes the real progress and speed, and the time scale is
// left alone here.
void ArenaScene::initAutoArenaUI() {
    UserInfo& user = UserInfo::getInstance();
    autoArenaButton = arenaButton("res/ui/common/common_btn_2.png", platform::Size(180.0f, 100.0f),
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_AutoArena(sender); });
    if (autoArenaButton != nullptr) {
        autoArenaButton->setPosition(kAutoX, kButtonsY);
        autoArenaButton->label = buttonLabel(autoArenaButton, "", kTitleSize, kTitleY);
        autoArenaButton->label2 = buttonLabel(autoArenaButton, "200", kValueSize, kValueY);
        if (autoArenaButton->label != nullptr) {
            // 165 of the button's 180 units, which leaves 7.5 on either side of the centred title.
            autoArenaButton->label->setMaxScaleWidth(kAutoTitleWidth);
            autoArenaButton->label->setString(Language::Lang(newArena() ? "common_3188" : "common_1040"));
        }
        // Visibility is decided once, here. drawArenaButton never changes it, so a player who
        // switches the run off still has the button to switch it on again.
        autoArenaButton->setVisible(user.getArenaAutoEnable());
        addChild(autoArenaButton, 1);
    }
    speedButton = arenaButton("res/ui/common/common_btn_1.png", platform::Size(120.0f, 100.0f),
                              [this](ZubNode::ZubButtonItem* sender) { onClick_Speed(sender); });
    if (speedButton != nullptr) {
        // Measured from the right edge, so on a screen 720 wide the button sits at x = 640.
        speedButton->setPosition(visibleSize.width - kSpeedRightGap, kButtonsY);
        speedButton->label = buttonLabel(speedButton, "SPEED", kTitleSize, kTitleY);
        speedButton->label2 = buttonLabel(speedButton, "x2", kValueSize, kValueY);
        addChild(speedButton, 1);
    }
    autoArenaOverlay = platform::Sprite::create("zub/white_pixel.png");
    if (autoArenaOverlay == nullptr) autoArenaOverlay = platform::Sprite::create();
    const platform::Size pixel = autoArenaOverlay->getContentSize();
    autoArenaOverlay->setScaleX(pixel.width > 0.0f ? visibleSize.width / pixel.width : visibleSize.width);
    autoArenaOverlay->setScaleY(pixel.height > 0.0f ? visibleSize.height / pixel.height : visibleSize.height);
    autoArenaOverlay->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    autoArenaOverlay->setPosition(0.0f, 0.0f);
    autoArenaOverlay->setColor(platform::Color3B(0, 0, 0));
    autoArenaOverlay->setVisible(false);
    // At z-order 2 the overlay covers both buttons, which sit at 1, whenever it is shown.
    addChild(autoArenaOverlay, 2);
}

void ArenaScene::onClick_AutoArena(platform::Node*) {
    SoundManager::SoundEffectStart(arena_look::kButtonSound);
    UserInfo& user = UserInfo::getInstance();
    // The switch is kept in UserInfo rather than in the scene, so the next arena scene reads the
    // same choice.
    user.setArenaAutoEnable(!user.getArenaAutoEnable());
    drawArenaButton();
}

void ArenaScene::onClick_Speed(platform::Node*) {
    SoundManager::SoundEffectStart(arena_look::kButtonSound);
    UserInfo& user = UserInfo::getInstance();
    const int stored = user.getArenaSpeed();
    // Stored values run 1, 2, 3, 4 and back to 1, shown as x0.5, x1, x2 and x3. Since 4 fails the
    // range test it wraps to 1, and so does any value outside the cycle.
    user.setArenaSpeed(stored >= 1 && stored <= 3 ? stored + 1 : 1);
    drawArenaButton();
}

void ArenaScene::drawArenaButton() {
    UserInfo& user = UserInfo::getInstance();
    if (autoArenaButton != nullptr) {
        const bool on = user.getArenaAutoEnable();
        if (ZubNode::ZubLabel* title = autoArenaButton->label) {
            // Colour and caption both follow the switch: the normal text colour while the run is
            // on, the enemy colour while it is off. The new arena has its own pair of captions.
            title->setColor(on ? arena_look::kTextColour : arena_look::kEnemyColour);
            const char* key = on ? (newArena() ? "common_3195" : "common_1041") : (newArena() ? "common_3188" : "common_1040");
            title->setString(Language::Lang(key));
        }
        if (ZubNode::ZubLabel* count = autoArenaButton->label2)
            count->setString(ZubUtils::format("%d/%d", user.getArenaAutoCur(), user.getArenaAutoMax()));
    }
    const SpeedStep speed = speedOf(user.getArenaSpeed());
    if (speedButton != nullptr && speedButton->label2 != nullptr) speedButton->label2->setString(speed.label);
    // Applied even when a button is missing, because the speed must not depend on the display. At
    // x2 a scheduled second passes in half a real one; the scene's destructor puts the scale back
    // to 1.
    platform::Director::getInstance()->getScheduler()->setTimeScale(speed.timeScale);
}
