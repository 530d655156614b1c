/*
 * Covers the scene with a dimmed layer that carries a turning spinner and, on request, a cancel
 * button. One layer serves all requests, so they share its tag, its visibility and its running
 * actions. A show lasts until it is hidden or, with a time given, takes itself down, and hiding
 * also drops the stored cancel callback. The layer has to be built first; without it, showing and
 * hiding return at once.
 */
#include <cstdint>

#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

// The loading layer's tag marks a sticky request, which only a forced hide ends.

namespace {

constexpr int kSpinnerTag = 100;
// Requests answered sooner never show the spinner.
constexpr float kSpinnerDelay = 0.2f;
constexpr std::uint8_t kShownDim = 100;

platform::Node* spinnerOf(PLayerColor* layer) { return layer->getChildByTag(kSpinnerTag); }

}  // namespace

void PopupManager::initLoadingPopup() {
    loadingLayer = system_popup::createLayer(currentScene, kShownDim);
    loadingLayer->setTag(system_popup::kNotSticky);
    const platform::Size& size = loadingLayer->getContentSize();
    const platform::Vec2 centre(size.width * 0.5f, size.height * 0.5f);

    platform::Sprite* spinner = platform::Sprite::create("zub/loading.png");
    // An empty sprite stands in for a missing picture, because showing uses the spinner without a
    // null check.
    if (!spinner) spinner = platform::Sprite::create();
    spinner->setPosition(centre);
    spinner->runAction(platform::RepeatForever::create(platform::RotateBy::create(0.5f, 180.0f)));
    loadingLayer->addChild(spinner, 0, kSpinnerTag);

    loadingCancelButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(200.0f, 100.0f),
                                             [this](ZubNode::ZubButtonItem*) { onLoadingCancel(); });
    loadingCancelButton->setText(Language::Lang("common_1507"), 0.0f);
    loadingCancelButton->setPosition(centre.x, centre.y - 200.0f);
    loadingCancelButton->setVisible(false);
    loadingLayer->addChild(loadingCancelButton);
}

// A sticky request gets opacity 0 and no timer of its own. A plain one hides itself after a
// positive time; with 0 it starts clear and gains its dim and spinner after the short delay.
void PopupManager::showLoadingPopup(bool sticky, float time) {
    if (!loadingLayer) return;
    if (loadingLayer->getTag() == system_popup::kSticky && !sticky) return;
    loadingLayer->setVisible(true);
    loadingLayer->setTag(sticky ? system_popup::kSticky : system_popup::kNotSticky);
    loadingCancelButton->setVisible(false);
    platform::Node* spinner = spinnerOf(loadingLayer);
    if (sticky) {
        loadingLayer->setOpacity(0);
        spinner->setOpacity(0);
        return;
    }
    // Without this, a 5 second show followed by a 10 second one would be hidden by the first
    // timer.
    loadingLayer->stopAllActions();
    if (time > 0.0f) {
        // The hide is not forced, so a sticky request that arrives while the timer runs stays up.
        loadingLayer->runAction(
            platform::Sequence::create(platform::DelayTime::create(time),
                                       platform::CallFunc::create([this] { hideLoadingPopup(false); })));
        return;
    }
    loadingLayer->setOpacity(0);
    spinner->setOpacity(0);
    PLayerColor* layer = loadingLayer;
    loadingLayer->runAction(platform::Sequence::create(platform::DelayTime::create(kSpinnerDelay),
                                                       platform::CallFunc::create([layer, spinner] {
                                                           layer->setOpacity(kShownDim);
                                                           spinner->setOpacity(255);
                                                       })));
}

void PopupManager::showLoadingWithCancelPopup(Callback cancel, bool sticky) {
    if (!loadingLayer) return;
    loadingCancelCallback = std::move(cancel);
    showLoadingPopup(sticky, 0.0f);
    // Has to follow the show, which turns the button off.
    loadingCancelButton->setVisible(true);
}

void PopupManager::onLoadingCancel() {
    loadingCancelButton->setVisible(false);
    // Runs a copy, since the callback may hide the popup and that clears the stored one.
    if (Callback callback = loadingCancelCallback) callback();
}

void PopupManager::hideLoadingPopup(bool force) {
    if (!loadingLayer) return;
    if (loadingLayer->getTag() == system_popup::kSticky && !force) return;
    // A delayed reveal or timer left running would act on the next show.
    loadingLayer->stopAllActions();
    loadingLayer->setVisible(false);
    loadingLayer->setTag(system_popup::kNotSticky);
    // The cancel belongs to the cover that came down; what it would stop is let go with it.
    loadingCancelCallback = nullptr;
}

bool PopupManager::isLoadingPopup() const { return loadingLayer && loadingLayer->isVisible(); }
