/*
 * Turns the result code of a collection into a toast and a plain success flag, with a separate
 * toast for a refused read.
 */
#include "features/event/quest_list_results.h"

#include <string>

#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

struct CollectText {
    // withCode marks a text that is a format taking the code; the others are shown as they stand.
    int code;
    const char* key;
    bool withCode;
};
constexpr CollectText kCollectTexts[] = {{0, "common_1004", true},  {8, "common_1564", false},
                                         {10, "common_1552", false}, {13, "common_1154", false},
                                         {30, "common_1161", false}, {45, "common_1688", false},
                                         {50, "common_2077", true}};

}  // namespace

namespace quest_list_results {

bool collectResult(int result, bool shown) {
    PopupManager* popups = PopupManager::getInstance();
    for (const CollectText& text : kCollectTexts) {
        if (!shown) break;
        if (text.code != result) continue;
        const std::string format = Language::Lang(text.key);
        popups->showToastPopup(text.withCode ? ZubUtils::format(format.c_str(), result) : format);
    }
    // Outside the loop, so the cover is lowered for a hidden list, a success or an unlisted code
    // as well.
    popups->hideLoadingPopup(false);
    return result == kSuccess;
}

void readRefused() {
    PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
}

}  // namespace quest_list_results
