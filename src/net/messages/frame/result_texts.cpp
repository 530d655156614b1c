#include "net/messages/frame/result_texts.h"

#include "data/language.h"
#include "toolkit/popup_manager.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kUnknownCode = "common_1004";

}  // namespace

ResultTexts::Report ResultTexts::reportOf(std::span<const ResultText> known, std::int32_t code) {
    for (const ResultText& entry : known) {
        if (entry.code != code || entry.key == nullptr) continue;
        Report report{entry.report, {}, Language::Lang(entry.key)};
        if (entry.report == ResultReport::Alert && entry.titleKey != nullptr)
            report.title = Language::Lang(entry.titleKey);
        return report;
    }
    return {ResultReport::Toast, {}, ZubUtils::format(Language::Lang(kUnknownCode).c_str(), code)};
}

void ResultTexts::show(const Report& report) {
    PopupManager& popups = *PopupManager::getInstance();
    if (report.report == ResultReport::Alert) {
        popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, report.title, report.text, {}, {});
    } else {
        popups.showToastPopup(report.text);
    }
}
