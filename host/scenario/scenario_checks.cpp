#include "scenario_checks.h"

#include <optional>
#include <vector>

#include "scene_query.h"
#include "state_keys.h"

namespace {

using Kind = ScenarioCheck::Kind;

// A message lists this many texts at most.
constexpr std::size_t kListedTexts = 12;

}  // namespace

ScenarioChecks::Result ScenarioChecks::test(const ScenarioCheck& check) {
    switch (check.kind) {
        case Kind::Text:
            if (SceneQuery::findText(check.subject) != nullptr) return {true, {}};
            return {false, shownTexts()};
        case Kind::Visible:
        case Kind::Hidden: {
            const platform::Node* node = SceneQuery::find(check.subject);
            const bool shown = node != nullptr && SceneQuery::shown(*node);
            if (shown == (check.kind == Kind::Visible)) return {true, {}};
            return {false, nodeState(check.subject)};
        }
        case Kind::State: {
            const std::optional<std::string> value = StateKeys::read(check.subject);
            if (value && *value == check.value) return {true, {}};
            return {false, value ? check.subject + " is " + *value : "no state key " + check.subject};
        }
    }
    return {false, "an unknown check"};
}

std::string ScenarioChecks::describe(const ScenarioCheck& check) {
    switch (check.kind) {
        case Kind::Text:
            return "text \"" + check.subject + "\" shown";
        case Kind::Visible:
            return check.subject + " shown";
        case Kind::Hidden:
            return check.subject + " hidden or gone";
        case Kind::State:
            return check.subject + " is " + check.value;
    }
    return "an unknown check";
}

std::string ScenarioChecks::shownTexts() {
    const std::vector<std::string> texts = SceneQuery::shownTexts();
    if (texts.empty()) return "no text on screen";
    std::string out = "texts on screen:";
    for (std::size_t i = 0; i < texts.size() && i < kListedTexts; ++i) {
        out += (i == 0 ? " \"" : ", \"") + texts[i] + "\"";
    }
    if (texts.size() > kListedTexts) out += " and " + std::to_string(texts.size() - kListedTexts) + " more";
    return out;
}

std::string ScenarioChecks::nodeState(const std::string& path) {
    const platform::Node* node = SceneQuery::find(path);
    if (node == nullptr) return "no node at " + path;
    return path + (SceneQuery::shown(*node) ? " is shown" : " is there but hidden");
}
