/*
 * Turns the running scene into a short stage name and prints it when it differs from the last one
 * printed. The intro is examined for its entry box, server popup, loading bar and login panel,
 * while another scene is named after its first child's type, or its own when it has no children.
 * Repeated stages print nothing.
 */
#include "stage_printer.h"

#include <functional>

#include "app/account/select_linked_server_popup.h"
#include "app/intro_scene.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/edit_box.h"

namespace {

// Searches depth first and does not descend into a hidden node, so a match means the node and its
// ancestors up to the start are visible.
bool anyShown(const platform::Node* from, const std::function<bool(const platform::Node&)>& match) {
    if (from == nullptr || !from->isVisible()) return false;
    if (match(*from)) return true;
    for (const platform::Node* child : from->getChildren()) {
        if (anyShown(child, match)) return true;
    }
    return false;
}

std::string introStage(const IntroScene& intro) {
    const auto entryShown = [](const platform::Node& node) { return dynamic_cast<const platform::EditBox*>(&node); };
    // The order of the checks sets the priority: an entry box or server popup on show hides the
    // loading and login answers.
    if (anyShown(&intro, entryShown)) return "nickname entry";
    const auto choiceShown = [](const platform::Node& node) {
        return dynamic_cast<const SelectLinkedServerPopup*>(&node) != nullptr;
    };
    if (anyShown(&intro, choiceShown)) return "server choice";
    const platform::Scale9Sprite* bar = intro.getLoadingBar();
    if (bar && bar->isVisible() && intro.getLoadingStepLabel())
        return "loading: " + intro.getLoadingStepLabel()->getString();
    const platform::Scale9Sprite* panel = intro.getLoginPanel();
    if (panel && panel->isVisible()) return "login panel";
    return "title";
}

}  // namespace

std::string StagePrinter::current() {
    const platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return "no scene";
    if (const IntroScene* intro = IntroScene::getInstance()) return "intro: " + introStage(*intro);
    if (scene->getChildrenCount() == 0) return scene->getTypeName();
    const std::string kind = scene->getChildren().at(0)->getTypeName();
    return kind == "GameScene" ? "main scene running" : kind;
}

void StagePrinter::look() {
    const std::string now = current();
    if (now == printed) return;
    printed = now;
    out << "stage: " << now << "\n";
}
