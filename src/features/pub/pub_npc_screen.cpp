/*
 * Builds the common frame of the dealer screens and supplies the small pieces they add to it.
 * build fills the popup and returns pointers to the nodes a screen goes on using; the popup's node
 * tree holds those nodes. The bubble and speech label from that frame are what speak takes to show
 * a line. The remaining functions keep no link to the frame: they make buttons and covers, judge a
 * video's result, supply an empty reply and play event sounds.
 */
#include "features/pub/pub_npc_screen.h"

#include <algorithm>
#include <random>
#include <string>

#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/rewarded_video.h"

namespace pub_npc_screen {

namespace {

constexpr const char* kScreenFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kScreenName = "pub dealer";
const platform::Color3B kScreenYellow(246, 206, 44);
const platform::Color3B kScreenDarkBrown(94, 72, 50);
const platform::Color3B kScreenCream(247, 245, 235);

}  // namespace

Frame build(PopupBase& popup, const char* picture, const char* nameKey, const char* titleKey, float closeHeight,
            const Tap& onClose) {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    const float width = visible.width;
    // The double cast drops the fraction of the top bar's height, so a bar of 90.6 takes 90 units
    // off the screen.
    const float height = visible.height - static_cast<float>(static_cast<int>(GameSceneUI::currentTopBarHeight()));
    popup.setContentSize(platform::Size(width, height));
    Frame frame;
    frame.backdrop = ui_nodes::sprite("res/ui/town/town_back_pub.png", kScreenName);
    frame.backdrop->setScale(2.0f);
    frame.backdrop->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    frame.backdrop->setPosition(width / 2, height);
    popup.addChild(frame.backdrop);
    platform::Sprite* dealer = ui_nodes::sprite(picture, kScreenName);
    dealer->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    dealer->setPosition(4.0f, 0.0f);
    frame.backdrop->addChild(dealer);
    const platform::Size face = dealer->getContentSize();
    frame.bubble = ui_nodes::sprite("res/ui/town/town_text_bg.png", kScreenName);
    frame.bubble->setName("bubble");
    frame.bubble->setScale(0.5f);
    frame.bubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Positions inside the backdrop are in its own unscaled units. The backdrop is drawn at 2.0
    // and the bubble at 0.5 within it, so the bubble appears at its natural size.
    frame.bubble->setPosition(0.7f * face.width + 8.0f, 0.5f * face.height + 8.0f);
    frame.backdrop->addChild(frame.bubble, 1);
    const platform::Size bubble = frame.bubble->getContentSize();
    ZubNode::ZubLabel* name = ui_nodes::outlinedLabel(Language::Lang(nameKey), 26, kScreenYellow);
    name->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    name->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    name->setPosition(40.0f, 0.8f * bubble.height);
    frame.bubble->addChild(name);
    frame.speech = ui_nodes::label("", kScreenFont, 24, kScreenDarkBrown);
    frame.speech->setName("speech");
    frame.speech->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The text starts 40 units from the left, and taking 80 off the width leaves the same margin
    // on the right. The lower bound keeps a narrow bubble from giving a negative width.
    frame.speech->setMaxLineWidth(std::max(0.0f, bubble.width - 80.0f));
    frame.speech->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::CENTER);
    frame.speech->setPosition(40.0f, 0.38f * bubble.height);
    frame.bubble->addChild(frame.speech);

    frame.panel = ui_nodes::panel("res/ui/town/town_bg.png", kScreenName);
    frame.panel->setName("panel");
    // getContentSize leaves the node's scale out, so the factor 2 must match the setScale above.
    // With a height of 1100 and a backdrop 300 high, the backdrop covers 600 and the panel gets
    // the other 500; if the backdrop fills the screen, the panel's height is 0.
    const float backdropHeight = frame.backdrop->getContentSize().height * 2.0f;
    frame.panel->setContentSize(platform::Size(width, std::max(0.0f, height - backdropHeight)));
    frame.panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    frame.panel->setPosition(width / 2, height - backdropHeight);
    popup.addChild(frame.panel);
    const platform::Size panel = frame.panel->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::outlinedLabel(Language::Lang(titleKey), 36, kScreenCream);
    title->setName("title");
    title->setPosition(0.5f * panel.width, 0.96f * panel.height);
    frame.panel->addChild(title);
    frame.close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", onClose);
    frame.close->setName("close");
    frame.close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    frame.close->setPosition(0.94f * panel.width, closeHeight * panel.height);
    frame.panel->addChild(frame.close, 2);
    return frame;
}

ZubNode::ZubSpriteButton* infoButton(const Tap& onTap) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10.png", onTap);
    button->setName("info");
    button->createLabel(Language::Lang("str_pirupub_1"), kScreenFont, 20, platform::Color3B::WHITE);
    if (button->label != nullptr) {
        button->label->enableOutline(platform::Color4B::BLACK, 1);
        button->label->setMaxScaleWidth(button->getContentSize().width * 0.9f);
    }
    return button;
}

// Shows the bubble for one cycle of 0.2 s growing, 5 s standing and 0.2 s shrinking. The bubble
// ends at scale 0 but stays in the tree, so the same node can speak again.
void speak(platform::Sprite* bubble, ZubNode::ZubLabel* speech, const char* keyFormat) {
    if (bubble == nullptr) return;
    // A cycle still running is stopped first; otherwise its final shrink would close the new line
    // early.
    bubble->stopAllActions();
    bubble->setScale(0.0f);
    // The bubble grows to 0.5, the resting scale that build gives it, so the two values belong
    // together.
    bubble->runAction(platform::Sequence::create(platform::EaseBackOut::create(platform::ScaleTo::create(0.2f, 0.5f)),
                                                 platform::DelayTime::create(5.0f),
                                                 platform::ScaleTo::create(0.2f, 0.0f)));
    const int line = std::uniform_int_distribution<int>(1, 4)(platform::Random::engine());
    if (speech != nullptr) speech->setString(Language::Lang(ZubUtils::format(keyFormat, line).c_str()));
}

// The cover is a child of the button and takes its size at this moment, so the button must have
// its final size before the call. `lockAt` is where the lock's right edge lies as a fraction of
// the width: 0.96 on a button 210 wide puts it at 201.6.
platform::LayerColor* lockCover(platform::Node* button, float lockAt, float lockScale) {
    const platform::Size size = button->getContentSize();
    platform::LayerColor* cover = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
    cover->setName("lock");
    cover->setVisible(false);
    button->addChild(cover, 5);
    platform::Sprite* lock = ui_nodes::sprite("res/ui/common/common_icon_lock_1.png", kScreenName);
    lock->setName("lockIcon");
    lock->setScale(lockScale);
    lock->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    lock->setPosition(lockAt * size.width, 0.5f * size.height);
    cover->addChild(lock);
    return cover;
}

bool videoWatched(int result) {
    return rewarded_video::playedThrough(result, rewarded_video::FailedToast::Untouchable);
}

// The buffer is built on the first call and kept in a static string, so the returned pointer stays
// valid for the rest of the run and callers must not free it. Its table has no fields, which makes
// each scalar getter return its schema default.
const char* emptyTable() {
    static const std::string empty = [] {
        flatbuffers::FlatBufferBuilder fbb(16);
        fbb.Finish(flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable())));
        return std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
    }();
    return empty.data();
}

// The name comes from animation data, so one that could leave the sound folder is logged and
// skipped. "coin.mp3" plays "sound/ui/coin.mp3", while an empty name, "a/b.mp3" or one containing
// ".." plays nothing.
void playEventSound(const std::string& file, const char* screen) {
    if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos ||
        file.find('\\') != std::string::npos) {
        platform::Log::warning(std::string(screen) + ": skipped the sound event \"" + file + "\"");
        return;
    }
    SoundManager::SoundEffectStart("sound/ui/" + file);
}

}  // namespace pub_npc_screen
