/*
 * Tests one check against the running scene or the host state and, when it fails, words what was
 * found instead. The check's kind decides the source: SceneQuery answers for texts and nodes,
 * StateKeys for state values. The reason for a failure comes from the same sources, through
 * shownTexts and nodeState. Nothing is kept between calls, so an answer holds only for the moment
 * it was asked.
 */
#include "scenario_checks.h"

#include <optional>
#include <vector>

#include "quoted_text.h"
#include "scene_query.h"
#include "state_keys.h"
#include "toolkit/zub_utils.h"

namespace {

using CheckKind = ScenarioCheck::Kind;

// A message lists this many texts at most.
constexpr std::size_t kListedTexts = 12;

}  // namespace

ScenarioChecks::Result ScenarioChecks::test(const ScenarioCheck& check, const HostState& host) {
    switch (check.kind) {
        case CheckKind::Text:
            if (SceneQuery::findText(check.subject) != nullptr) return {true, {}};
            // Asked only after the search failed: a key without a translation gets its own reason,
            // as the list of shown texts would not point to the language row.
            if (SceneQuery::isUntranslatedKey(check.subject))
                return {false, "no language row for " + check.subject};
            return {false, shownTexts()};
        case CheckKind::Visible:
        case CheckKind::Hidden: {
            const platform::Node* node = SceneQuery::find(check.subject);
            const bool shown = node != nullptr && SceneQuery::shown(*node);
            // A missing node counts as not shown, so Hidden holds for it and Visible fails.
            if (shown == (check.kind == CheckKind::Visible)) return {true, {}};
            return {false, nodeState(check.subject)};
        }
        case CheckKind::State: {
            const std::optional<std::string> value = StateKeys::read(check.subject, host);
            // The comparison is between strings, so "1" does not match "1.0".
            if (value && *value == check.value) return {true, {}};
            return {false, value ? check.subject + " is " + *value : "no state key " + check.subject};
        }
    }
    return {false, "an unknown check"};
}

std::string ScenarioChecks::describe(const ScenarioCheck& check) {
    switch (check.kind) {
        case CheckKind::Text:
            return ZubUtils::format("text %s shown", quotedText(check.subject));
        case CheckKind::Visible:
            return check.subject + " shown";
        case CheckKind::Hidden:
            return check.subject + " hidden or gone";
        case CheckKind::State:
            return check.subject + " is " + check.value;
    }
    return "an unknown check";
}

std::string ScenarioChecks::shownTexts() {
    const std::vector<std::string> texts = SceneQuery::shownTexts();
    if (texts.empty()) return "no text on screen";
    std::string out = "texts on screen:";
    for (std::size_t i = 0; i < texts.size() && i < kListedTexts; ++i) {
        out += i == 0 ? " " : ", ";
        out += quotedText(texts[i]);
    }
    // With 15 texts the first 12 are listed and " and 3 more" follows.
    if (texts.size() > kListedTexts) out += " and " + std::to_string(texts.size() - kListedTexts) + " more";
    return out;
}

std::string ScenarioChecks::nodeState(const std::string& path) {
    const platform::Node* node = SceneQuery::find(path);
    if (node == nullptr) return "no node at " + path;
    return path + (SceneQuery::shown(*node) ? " is shown" : " is there but hidden");
}
