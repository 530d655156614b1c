/*
 * Turns a video's result into a yes or no, choosing the toast on failure; checkWatched adds the
 * portrait check on top of playedThrough.
 */
#include <string>

#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

constexpr int kNoVideoResult = 2;
constexpr int kAdvertWatchedPortrait = 1033;

}  // namespace

namespace rewarded_video {

bool checkWatched(int result, FailedToast failed) {
    if (!playedThrough(result, failed)) return false;
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kAdvertWatchedPortrait, 0, 0);
    return true;
}

bool playedThrough(int result, FailedToast failed) {
    if (result != 0) {
        const bool noVideo = result == kNoVideoResult;
        const std::string text = Language::Lang(noVideo ? "common_393" : "common_942");
        // Plain makes an exception for result 2: there it still holds back touches, while results
        // 1 and 3 give the plain toast. AllPlain gives the plain toast for all three.
        const bool plain = failed == FailedToast::AllPlain || (failed == FailedToast::Plain && !noVideo);
        PopupManager* popups = PopupManager::getInstance();
        if (plain) {
            popups->showToastPopup(text);
        } else {
            popups->showToastUntouchable(text);
        }
        return false;
    }
    return true;
}

}  // namespace rewarded_video
