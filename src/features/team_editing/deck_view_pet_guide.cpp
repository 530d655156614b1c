/*
 * Builds the pet guide, a popup laid over the whole team editor. A clear layer holds a button as
 * large as the view and, above it, a panel with a title and numbered text lines. The lines come
 * from a local table of translated texts and the phrases to colour in them, and are stacked
 * downwards by their measured height.
 */
#include <vector>

#include "data/dungeons/info_dungeon_defense.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/scene/layer_color.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

const platform::Color3B kPetGuideBrown(187, 114, 61);
const platform::Color3B kPetGuideGreen(85, 176, 83);
const platform::Color3B kPetGuideText(63, 52, 41);

// The key is a language key, translated when the line is drawn, while a PetGuideLine already holds
// its finished text.
struct PetGuideMark {
    const char* key;
    platform::Color3B colour;
};

struct PetGuideLine {
    std::string text;
    std::vector<PetGuideMark> marks;
};

}  // namespace

void DeckView::showPetGuidePopup() {
    platform::LayerColor* guide = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), viewSize.width,
                                                               viewSize.height);
    guide->setName("PetGuide");
    addChild(guide, 999);
    // Any tap on the guide closes it.
    ZubNode::ZubSpriteButton* closer = ZubNode::ZubSpriteButton::createSprite("", [guide](ZubNode::ZubButtonItem*) {
        deck_view_rules::buttonSound();
        // This also removes the button whose callback is running, so nothing that uses the guide
        // may follow it.
        guide->removeFromParent();
    });
    closer->setContentSize(viewSize);
    closer->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    closer->setPosition(viewSize.width * 0.5f, viewSize.height * 0.5f);
    guide->addChild(closer);

    platform::Scale9Sprite* panel =
        deck_view_parts::panel("res/ui/common/common_toast_popup_2.png", platform::Size(620.0f, 590.0f));
    panel->setPosition(viewSize.width * 0.5f, viewSize.height * 0.5f);
    guide->addChild(panel);
    const platform::Size size = panel->getContentSize();
    ZubNode::ZubLabel* title = deck_view_parts::label(Language::Lang("common_1650"), 36, kPetGuideBrown);
    title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    title->setPosition(size.width * 0.5f, size.height - 65.0f);
    panel->addChild(title);

    const std::vector<PetGuideLine> lines{
        {Language::Lang("common_1646"), {{"common_1645", kPetGuideBrown}}},
        {ZubUtils::format(Language::Lang("common_1656").c_str(), InfoDungeonPet::GetX(), InfoDungeonPet::GetY()),
         {{"common_1655", kPetGuideBrown}}},
        {Language::Lang("common_1089"), {{"common_1651", kPetGuideGreen}}},
        {Language::Lang("common_1820"), {}},
        {Language::Lang("common_1654"), {{"common_1653", kPetGuideBrown}, {"common_496", kPetGuideGreen}}},
        {Language::Lang("common_70"), {}},
        {Language::Lang("common_1128"), {}},
        {Language::Lang("common_913"), {}},
        {Language::Lang("common_812"), {}},
    };
    // The first line starts 130 below the panel's top, under the title at 65; in a panel 590 high
    // that is 460.
    float top = size.height - 130.0f;
    int number = 0;
    for (const PetGuideLine& line : lines) {
        ZubNode::ZubLabel* text = deck_view_parts::label(line.text, 24, kPetGuideText);
        // Counts from 1, so the names run from line1 in the order of the table.
        text->setName(ZubUtils::format("line%d", ++number));
        text->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        text->setMaxScaleWidth(size.width - 50.0f);
        text->setPosition(25.0f, top);
        panel->addChild(text);
        for (const PetGuideMark& mark : line.marks)
            ZubUtils::ChangeLabel(text, Language::Lang(mark.key), mark.colour, false, false);
        // Moves down by the height as scaled, plus a gap of 10. A text 30 high at scale 0.8 takes
        // 24 + 10 = 34, so the next line starts at 426 after 460. Measure after the width limit is
        // set, since that may change the scale.
        top -= text->getContentSize().height * text->getScaleY() + 10.0f;
    }
}
