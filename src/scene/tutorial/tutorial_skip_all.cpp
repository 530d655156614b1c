// The skip-all run of the builds with the developer tools: one step a call, each step's last
// reply calling again, so the server ends up where the first tutorials would leave it and hears
// every progress key.
#include <utility>

#include "build_settings.h"
#include "scene/game_scene.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"

namespace {

constexpr int kSkipAllDone = 100;

}  // namespace

TutorialLayer::SkipAllStep& TutorialLayer::skipAllStep() {
    static SkipAllStep hook;
    return hook;
}

void TutorialLayer::SetSkipAllStep(SkipAllStep hook) { skipAllStep() = std::move(hook); }

void TutorialLayer::skipAll() {
    if (!BuildSettings::kDeveloperTools) return;
    const int count = ++skipAllCount;
    if (count >= kProgressKeyCount) {
        sendTutorialIndex(getKeyNumber(progressKeys[kProgressKeyCount - 1]));
        UserInfo::getInstance().tutorialStep = kSkipAllDone;
        const GameScene::SystemPopups& system = GameScene::systemPopups();
        if (system.hideLoadingPopup) system.hideLoadingPopup(false);
        return;
    }
    // The key at the count, counted from 0: the first report is "key_2".
    sendTutorialIndex(getKeyNumber(progressKeys[static_cast<std::size_t>(count)]));
    if (skipAllStep()) {
        skipAllStep()(*this, count);
    } else {
        skipAll();
    }
}
