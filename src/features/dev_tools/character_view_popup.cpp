#include "features/dev_tools/character_view_popup.h"

#include "battle/character.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool characterViewPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(CharacterViewPopup::kName, []() -> platform::Node* { return CharacterViewPopup::create(); });
    return true;
}();

}  // namespace

CharacterViewPopup* CharacterViewPopup::create() { return initSharedPopup(new CharacterViewPopup); }

CharacterViewPopup* CharacterViewPopup::shared() { return hudPrebuiltPopup<CharacterViewPopup>(kName); }

CharacterViewPopup::~CharacterViewPopup() { setBattleCharacters(nullptr, nullptr); }

void CharacterViewPopup::setBattleCharacters(Character* own, Character* opponent) {
    // Taken before the old ones go, so passing the same characters again keeps them.
    if (own != nullptr) own->retain();
    if (opponent != nullptr) opponent->retain();
    if (ownCharacter != nullptr) ownCharacter->release();
    if (opponentCharacter != nullptr) opponentCharacter->release();
    ownCharacter = own;
    opponentCharacter = opponent;
}
