// The artifact upgrade's openings, buttons, hero-piece picking, request, effect and reply.
#include "features/gifts/artifact_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_character_artifact.h"
#include "data/game_manager.h"
#include "equipment_generated.h"
#include "features/gifts/artifact_unique_info_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/heroes/unit_select_popup.h"
#include "net/messages/packet_manager_growth.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Runs one hero's artifact upgrade from opening to result and registers the popup's factory under
// its name during static initialisation. showPopup stores the hero, level and mode that the
// drawing methods read, so those fields must be set before any draw. Picked hero pieces travel
// from the unit picker through onCardsSelected into selectedCards, which owns one reference per
// cell, and sendUpgrade turns them into the request. A successful reply stores the new level,
// starts the effect, and the effect's "scaleup" event leads to onScaleUp, which redraws everything
// and lifts the loading cover.
const bool artifactPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(ArtifactPopup::kName, []() -> platform::Node* { return ArtifactPopup::create(); });
    return true;
}();

constexpr int kArtifactTutorialIdx = 20;
constexpr int kArtifactContentTutorial = 67;
// The one reply result treated as success; sendUpgrade's callback drops any other value without
// touching the popup or the auras.
constexpr std::int32_t kArtifactDone = 127;
constexpr int kArtifactEffectTrack = 1;
constexpr int kArtifactPieceIcon = 12;
constexpr int kArtifactAnyClass = 0;
// Class types above this are treated as no class filter when the picker opens.
constexpr int kArtifactLastClass = 5;

// The effect's colour grows with the materials the reached level asks for.
const char* artifactEffectColour(const InfoCharacterArtifact* reached) {
    // Counts which of materials 2 to 4 the record names: two give RED, three give Dark_RED, and
    // none, one or a null record give yellow. showEffect appends "_down" and "_up", so these
    // strings must match the skeletons' animation names.
    int materials = 0;
    if (reached != nullptr) {
        for (int m = 2; m <= 4; ++m) materials += reached->getMIdx(m) != 0 ? 1 : 0;
    }
    if (materials == 2) return "RED";
    if (materials == 3) return "Dark_RED";
    return "yellow";
}

// Every member of the player's field team showing the hero takes the aura of its artifact level.
void artifactAura(int hero, int level) {
    // The popup also works outside a battle, and then there is no field team to update.
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    for (Character* member : battle->getMyTeam()) {
        if (member != nullptr && member->getInfo() != nullptr && member->getInfo()->getIdx() == hero)
            member->setCharacterAura(level);
    }
}

}  // namespace

ArtifactPopup* ArtifactPopup::create() { return initSharedPopup(new (std::nothrow) ArtifactPopup); }

// Gives back the references onCardsSelected took, in case the popup is destroyed with pieces still
// picked.
ArtifactPopup::~ArtifactPopup() { releaseSelection(); }

void ArtifactPopup::hidePopup() { PopupBase::hidePopup(); }

void ArtifactPopup::removePopup() { PopupBase::removePopup(); }

void ArtifactPopup::showPopup(int hero, int level, bool viewOnly) {
    PopupBase::showPopup();
    heroIdx = hero;
    artifactLevel = level;
    isViewOnly = viewOnly;
    // The popup is reused between openings, so pieces picked for the previous hero must go before
    // the new one is drawn.
    releaseSelection();
    // The tutorial starts on openings that allow an upgrade, and on each of them until its content
    // is recorded as complete.
    if (!isViewOnly && !UserInfo::getInstance().isCompleteTutorial(kArtifactContentTutorial)) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr)
            tutorial->startTutorial(kArtifactTutorialIdx);
    }
    drawInfo();
    drawMaterialInfo();
}

void ArtifactPopup::releaseSelection() {
    // Each release pairs with the retain in onCardsSelected, and the list is cleared at once so
    // that no released pointer stays in it. An empty list is fine.
    for (CellUnit* cell : selectedCards) cell->release();
    selectedCards.clear();
}

void ArtifactPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender == nullptr) return;
    // Buttons are told apart by name, so the names given in the layout must match these strings;
    // an unknown name only plays the click sound.
    const std::string& name = sender->getName();
    if (name == "UPGRADE") {
        sendUpgrade();
    } else if (name == "CLOSE") {
        hidePopup();
    } else if (name == "RESULT_CLOSE") {
        if (resultPanel != nullptr) resultPanel->setVisible(false);
    } else if (name == "MATERIAL_CARD") {
        showCardSelect();
    } else if (name == "UNIQUE_INFO") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // Without a HUD nothing is created, so the null test on the popup below also covers the
        // HUD pointer used after it.
        ArtifactUniqueInfoPopup* unique = hud != nullptr ? ArtifactUniqueInfoPopup::create() : nullptr;
        if (unique == nullptr) return;
        hud->addPopup(unique, true);
        unique->showPopup(heroIdx, artifactLevel);
    }
}

void ArtifactPopup::showCardSelect() {
    releaseSelection();
    const InfoCharacterArtifact* next =
        GameManager::getInstance().characters().GetInfoCharacterArtifact(heroIdx, artifactLevel + 1);
    UnitSelectPopup* picker = hudPopupOf<UnitSelectPopup>();
    if (next == nullptr || picker == nullptr) {
        platform::Log::warning("artifact popup: no hero-piece material to pick for hero " + std::to_string(heroIdx));
        return;
    }
    // Class types 1 to 5 pass through as the filter; anything outside falls back to 0, any class.
    // For example 3 stays 3, while 7 and -2 both become 0.
    const int classType = next->getMType(3) <= kArtifactLastClass ? std::max(next->getMType(3), kArtifactAnyClass) : kArtifactAnyClass;
    const int needed = next->getMCount(3);
    picker->showPieceSelectMultiplePopup(
        [this](const std::vector<CellUnit*>& cells, bool) {
            // The picker may answer after this popup has gone, so the raw pointer goes through
            // listedAsker first and a null result drops the picks.
            if (ArtifactPopup* popup = listedAsker(this)) popup->onCardsSelected(cells);
        },
        classType, nullptr);
    picker->setTitle(Language::Lang("common_1524"));
    const std::string className = classType == kArtifactAnyClass ? std::string() : GameManager::GetCharacterClassName(classType);
    picker->setDesc(ZubUtils::format(Language::Lang("common_207").c_str(), className));
    picker->setDesc2(ZubUtils::format(Language::Lang("common_32").c_str(), needed));
    picker->setNeedCount(needed);
    picker->setDefaultCount(selectedCards);
}

void ArtifactPopup::onCardsSelected(const std::vector<CellUnit*>& cells) {
    // The old picks are released before the new ones are read, so the argument must not be
    // selectedCards itself: it would be emptied before the loop.
    releaseSelection();
    for (CellUnit* cell : cells) {
        if (cell == nullptr) continue;
        // `selectedCards` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        selectedCards.push_back(cell);
    }
    if (pieceIcon != nullptr) {
        if (selectedCards.empty()) {
            pulsePlus();
        } else {
            // The plus sign's endless pulse must stop first, or it would go on changing the scale
            // set on the next line.
            pieceIcon->stopAllActions();
            pieceIcon->setScale(2.0f);
            pieceIcon->setSpriteFrame(GameManager::GetRewardIconPath(kArtifactPieceIcon, 0, false));
        }
    }
    // The new picks change the piece total, so the label colours and the upgrade button's state
    // are worked out again.
    checkMaterial();
}

void ArtifactPopup::sendUpgrade() {
    std::vector<PacketManager::Growth::ArtifactMaterial> materials;
    for (const CellUnit* cell : selectedCards) {
        const InfoCharacter* hero = cell->getInfo();
        // A cell's tag is the number of pieces picked from that hero, the same number
        // checkMaterial adds up. Cells without a hero record are left out of the request.
        if (hero != nullptr) materials.push_back({hero->getIdx(), cell->getTag()});
    }
    // The frame raises the loading cover for the request and lowers it on every outcome.
    const int upgraded = heroIdx;
    // The reference keeps the popup object alive until the callback is done, even if it is closed
    // meanwhile; being alive does not mean being shown, hence stillShown below.
    const platform::RefPtr<ArtifactPopup> asker(this);
    PacketManager::Growth::updateArtifactReinforce(heroIdx, materials, [upgraded, asker](const char* body) {
        // The message layer has verified the reply and applied the player's side of a success.
        const auto* reply =
            body != nullptr ? flatbuffers::GetRoot<proto::proto_reinforceHeroArtifactReply>(body) : nullptr;
        if (reply == nullptr || reply->result() != kArtifactDone) return;
        const int level = std::max(0, reply->artifact_level());
        // The field's heroes wear the new aura even when the popup closed meanwhile.
        artifactAura(upgraded, level);
        // Only the popup that asked plays it, never a new HUD's popup of the same name.
        ArtifactPopup* popup = stillShown(asker);
        // The popup may have been reopened for another hero while the request ran, so the hero is
        // compared before the level is applied.
        if (popup != nullptr && popup->isVisible() && popup->getHeroIdx() == upgraded) popup->onUpgradeReply(level);
    });
}

void ArtifactPopup::onUpgradeReply(int reached) {
    // The level must be stored before showEffect, which picks its colour from the reached level's
    // record, and before the result panel, which compares this level with the one below.
    artifactLevel = reached;
    releaseSelection();
    showEffect();
    if (UnitPopup* window = hudPopupOf<UnitPopup>(); window != nullptr && window->isVisible()) {
        window->redrawTopInfo(false);
        window->redrawGrowTab();
        window->redrawSkillTab();
    }
}

void ArtifactPopup::showEffect() {
    // This cover stays up until onScaleUp's finish step lowers it, so each path from here has to
    // end there.
    PopupManager::getInstance()->showLoadingPopup(true, 0.0f);
    const std::string colour =
        artifactEffectColour(GameManager::getInstance().characters().GetInfoCharacterArtifact(heroIdx, artifactLevel));
    if (lowerEffect == nullptr || upperEffect == nullptr) {
        // Without the effect there is no event to wait for.
        onScaleUp();
        return;
    }
    lowerEffect->setAnimation(kArtifactEffectTrack, colour + "_down", false);
    upperEffect->setAnimation(kArtifactEffectTrack, colour + "_up", false);
    lowerEffect->setVisible(true);
    upperEffect->setVisible(true);
}

void ArtifactPopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // Other skeleton events are ignored; this one marks the moment when the old face may give way
    // to the new.
    if (event.name == "scaleup") onScaleUp();
}

void ArtifactPopup::onScaleUp() {
    // Shared by the animated and the immediate path. It redraws with the new level, opens the
    // result panel, hides the effect and lowers the cover raised in showEffect.
    const auto finish = [this] {
        drawInfo();
        drawResultInfo();
        drawMaterialInfo();
        if (lowerEffect != nullptr) lowerEffect->setVisible(false);
        if (upperEffect != nullptr) upperEffect->setVisible(false);
        PopupManager::getInstance()->hideLoadingPopup(true);
    };
    if (face.button == nullptr) {
        finish();
        return;
    }
    // The frame shows the level 0 background during the bounce; drawInfo in the finish step puts
    // the reached level's background back.
    face.button->setTexture(GameManager::GetArtifactBgPath(0));
    // The bounce is relative to the current scale: from 1.0 it grows to 1.25 in 0.3 s, returns to
    // 1.0 in 0.1 s, and then the finish step runs.
    const float scale = face.button->getScale();
    face.button->runAction(platform::Sequence::create(platform::ScaleTo::create(0.3f, scale + 0.25f),
                                                      platform::ScaleTo::create(0.1f, scale),
                                                      platform::CallFunc::create(finish)));
}
