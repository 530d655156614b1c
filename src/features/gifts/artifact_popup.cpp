#include "features/gifts/artifact_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool artifactPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(ArtifactPopup::kName, []() -> platform::Node* { return ArtifactPopup::create(); });
    return true;
}();

}  // namespace

ArtifactPopup* ArtifactPopup::create() { return initSharedPopup(new ArtifactPopup); }

void ArtifactPopup::showPopup(int hero, int level, bool miniForm) {
    heroIdx = hero;
    artifactLevel = level;
    mini = miniForm;
    PopupBase::showPopup();
}
