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
    PopupManager* popups = PopupManager::getInstance();
    if (result == kNoVideoResult) {
        popups->showToastUntouchable(Language::Lang("common_393"));
        return false;
    }
    if (result != 0) {
        if (failed == FailedToast::Plain) {
            popups->showToastPopup(Language::Lang("common_942"));
        } else {
            popups->showToastUntouchable(Language::Lang("common_942"));
        }
        return false;
    }
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kAdvertWatchedPortrait, 0, 0);
    return true;
}

}  // namespace rewarded_video
