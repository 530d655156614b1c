/*
 * Turns a failure code into a report: the first known entry with that code and a non-null key
 * wins, otherwise the code itself is formatted into a toast.
 */
#include "net/messages/frame/result_texts.h"

#include "toolkit/language.h"

ResultTexts::Report ResultTexts::reportOf(std::span<const ResultText> known, std::int32_t code,
                                          const char* unknownKey) {
    for (const ResultText& entry : known) {
        if (entry.code != code || entry.key == nullptr) continue;
        Report report{entry.report, {}, Language::Lang(entry.key)};
        if (entry.report == ResultReport::Alert && entry.titleKey != nullptr)
            report.title = Language::Lang(entry.titleKey);
        return report;
    }
    return {ResultReport::Toast, {}, codeText(code, unknownKey)};
}
