#include "features/arena/town_arena_matching_popup.h"

#include <random>

#include "platform/core/random.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr int kMatchingWaitTag = 0x4d41;

}  // namespace

TownArenaMatchingPopup* TownArenaMatchingPopup::create() { return initSharedPopup(new TownArenaMatchingPopup); }

void TownArenaMatchingPopup::initUI() {
    platform::Sprite* panel = platform::Sprite::create("res/ui/arena/arena_matching_bg.png");
    if (panel == nullptr) return;
    panel->setName("matchingPanel");
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
}

void TownArenaMatchingPopup::showPopup() {
    PopupBase::showPopup();
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    // Strictly under a second more, so the whole wait stays under two.
    wait = kBaseWait + fraction(platform::Random::engine()) * 0.999f;
    stopActionByTag(kMatchingWaitTag);
    platform::Action* timer = platform::Sequence::create(platform::DelayTime::create(wait),
                                                         platform::CallFunc::create([this] { finishWait(); }));
    timer->setTag(kMatchingWaitTag);
    runAction(timer);
}

void TownArenaMatchingPopup::finishWait() {
    // The callback runs once per show; it may open the arena scene or show an alert.
    const Callback callback = getEventCallback();
    setEventCallback(nullptr);
    if (callback) callback();
    hidePopup();
}
