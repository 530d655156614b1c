/*
 * Shows what an evolution gave a pet in two blocks, one for the skill level cap and one for the
 * active skill. initUI builds the fixed parts and leaves two value labels empty; showPopup with a
 * pet then opens the popup and has drawUI fill them. The popup registers its own factory at load
 * time, so the HUD can build it by name.
 */
#include "features/pets/pet_evolution_popup.h"

#include <string>

#include "data/characters/info_pet.h"
#include "data/skills/info_skill.h"
#include "features/equipment/add_popup_label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kResultScreen = "pet evolution result";
constexpr const char* kResultFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kResultWidth = 660.0f;
constexpr float kResultHeight = 700.0f;
const platform::Color3B kResultPaper{94, 72, 50};
const platform::Color3B kResultCaption{187, 114, 61};

// Exists for its side effect: initialising it registers the factory under kName before the HUD
// asks for it.
const bool petEvolutionPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(PetEvolutionPopup::kName, []() -> platform::Node* { return PetEvolutionPopup::create(); });
    return true;
}();

}  // namespace

PetEvolutionPopup* PetEvolutionPopup::create() { return initSharedPopup(new PetEvolutionPopup); }

// Places everything in the panel's own 660 by 700 space. The two blocks repeat at a distance of
// 120: icons at 510 and 390, captions at 530 and 410, values at 492 and 372, dividers at 458 and
// 338. Moving a block means shifting all four by the same amount.
void PetEvolutionPopup::initUI() {
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                    platform::Size(kResultWidth, kResultHeight), kResultScreen);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);
    if (ZubNode::ZubSpriteButton* confirm = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        confirm->setName("CONFIRM");
        confirm->setTextureSize(platform::Size(230.0f, 84.0f));
        confirm->setPosition(kResultWidth * 0.5f, 128.0f);
        confirm->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        const platform::Size size = confirm->getContentSize();
        ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_1733"), kResultFont, 32.0f, platform::Color3B(247, 245, 235));
        text->enableOutline(platform::Color4B(60, 130, 95, 255), 1);
        text->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
        // Slightly above the middle: in a button 84 high the text sits at 48.3 instead of 42.
        text->setPosition(size.width * 0.5f, size.height * 0.575f);
        confirm->addChild(text);
        panel->addChild(confirm);
    }
    addPopupLabel(panel, Language::Lang("common_1532"), kResultFont, 36.0f, kResultPaper,
                  platform::Vec2(kResultWidth * 0.5f, 620.0f), platform::Vec2(0.5f, 0.5f));
    platform::Sprite* top = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kResultScreen);
    top->setPosition(kResultWidth * 0.5f, 576.0f);
    top->setScaleX(1.1f);
    panel->addChild(top);
    for (float y : {458.0f, 338.0f}) {
        platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kResultScreen);
        line->setPosition(kResultWidth * 0.5f, y);
        panel->addChild(line);
    }
    const char* icons[] = {"res/ui/common/common_icon_unlock_1.png", "res/ui/common/common_icon_up_1.png"};
    const float iconY[] = {510.0f, 390.0f};
    // Picture and height are paired by index, so both arrays need an entry for each block.
    for (int i = 0; i < 2; ++i) {
        platform::Sprite* icon = ui_nodes::sprite(icons[i], kResultScreen);
        icon->setPosition(96.0f, iconY[i]);
        panel->addChild(icon);
    }
    const platform::Vec2 left(0.0f, 0.5f);
    addPopupLabel(panel, Language::Lang("common_1636"), kResultFont, 28.0f, kResultCaption, platform::Vec2(156.0f, 530.0f), left);
    addPopupLabel(panel, Language::Lang("common_1019"), kResultFont, 28.0f, kResultCaption, platform::Vec2(156.0f, 410.0f), left);
    capValue = addPopupLabel(panel, "", kResultFont, 24.0f, kResultPaper, platform::Vec2(156.0f, 492.0f), left);
    levelValue = addPopupLabel(panel, "", kResultFont, 24.0f, kResultPaper, platform::Vec2(156.0f, 372.0f), left);
}

// Keeps only a plain pointer for getPet and doesn't own the pet. The labels are filled from the
// argument, after the base class has opened the popup.
void PetEvolutionPopup::showPopup(InfoPet* evolved) {
    pet = evolved;
    PopupBase::showPopup();
    drawUI(evolved);
}

void PetEvolutionPopup::drawUI(InfoPet* evolved) {
    // Both value labels are assigned together at the end of initUI, so testing the first is enough
    // to tell whether the popup has been built.
    if (evolved == nullptr || capValue == nullptr) return;
    capValue->setString(ZubUtils::format(Language::Lang("common_1486").c_str(), evolved->getMaxPetSkillLevel()));
    // A pet without a skill in slot 1 gets an empty name, and the line is still written.
    const InfoSkill* active = evolved->getInfoSkill(1);
    const std::string name = active != nullptr ? active->getName() : std::string();
    // The number next to the skill name is the pet's evolution count, not a value read from the
    // skill. The translated format must take the name first and the number second.
    levelValue->setString(ZubUtils::format(Language::Lang("common_216").c_str(), name, evolved->getEvolution()));
}
