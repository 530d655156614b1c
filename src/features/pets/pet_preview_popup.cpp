/*
 * Builds a popup that shows one pet in each of its looks, side by side in a sideways scrolling
 * list. showPopup takes the pet, and initUI lays everything out on one panel: a notice below it, a
 * title with the pet's name, the list, and a close and a confirm button that both remove the
 * popup. The looks are created first and placed in a second pass, because the list's size depends
 * on their width. getLook then hands out the finished cells by grade.
 */
#include "features/pets/pet_preview_popup.h"

#include "data/characters/info_pet.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_costume_list.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kPreviewScreen = "pet look preview";
constexpr const char* kPreviewFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kPreviewWidth = 704.0f;
constexpr float kPreviewHeight = 968.0f;
constexpr float kListHeight = 630.0f;
const platform::Color3B kPreviewTitle{63, 52, 41};
const platform::Color3B kPreviewLight{247, 245, 235};

}  // namespace

PetPreviewPopup* PetPreviewPopup::create() { return initialisedNode(new PetPreviewPopup); }

void PetPreviewPopup::showPopup(InfoPet* shown) {
    // The pet is stored before the base class takes over, so whatever that call sets off already
    // finds it. initUI reads it for the title and the looks, and nothing in this class redraws
    // them for a later pet.
    pet = shown;
    PopupBase::showPopup();
}

CellCostumeList* PetPreviewPopup::getLook(int grade) const {
    // Grades count from 1 and the array from 0, so grade 3 reads slot 2, while grades 0 and 4 give
    // null. A valid grade also gives null while its cell has not been created.
    return grade >= 1 && grade <= kLooks ? looks.at(static_cast<std::size_t>(grade - 1)) : nullptr;
}

void PetPreviewPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kPreviewWidth, kPreviewHeight), kPreviewScreen);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(panel);

    ZubNode::ZubLabel* notice = ui_nodes::label(Language::Lang("common_1657"), kPreviewFont, 24.0f, kPreviewLight);
    notice->enableOutline(platform::Color4B::BLACK, 1);
    notice->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The top edge sits 5 under the panel's bottom edge, so the notice hangs outside the panel.
    notice->setPosition(kPreviewWidth * 0.5f, -5.0f);
    panel->addChild(notice);
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kPreviewScreen);
    warning->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // As a child of the notice, the icon is placed in the notice's own coordinates: it ends 10 to
    // the left of the text at half its height, and follows the text's length in any language.
    warning->setPosition(-10.0f, notice->getContentSize().height * 0.5f);
    notice->addChild(warning);

    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { removePopup(); })) {
        close->setName("CLOSE");
        close->setPosition(kPreviewWidth - 40.0f, kPreviewHeight - 40.0f);
        panel->addChild(close);
    }
    // Without a pet the title is still formatted, with an empty name.
    const std::string name = pet != nullptr ? pet->getName() : std::string();
    ZubNode::ZubLabel* title = ui_nodes::label(ZubUtils::format(Language::Lang("common_193").c_str(), name), kPreviewFont,
                                               32.0f, kPreviewTitle);
    title->setPosition(kPreviewWidth * 0.5f, kPreviewHeight - 40.0f);
    panel->addChild(title);
    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(680.0f, 146.0f), kPreviewScreen);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(kPreviewWidth * 0.5f, 35.0f);
    panel->addChild(bottom);

    // Keeps the width of the last look created and stands for all of them, so the row relies on
    // the cells being equally wide.
    float rowWidth = 0.0f;
    for (int grade = 1; grade <= kLooks; ++grade) {
        CellCostumeList* look = CellCostumeList::create(nullptr);
        if (look == nullptr) continue;
        // The looks do not depend on the pet's own evolution: a pet not owned yet shows all three.
        look->redrawPet(pet, grade);
        looks[static_cast<std::size_t>(grade - 1)] = look;
        rowWidth = look->getContentSize().width;
    }
    // The 120 covers the two gaps of 40 between three looks and leaves 40 after the last. With
    // cells 300 wide the container is 1020, and the last look runs from 680 to 980.
    listContainer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), rowWidth * kLooks + 120.0f, kListHeight);
    scrollView = platform::ScrollView::create(platform::Size(kPreviewWidth - 50.0f, kListHeight), listContainer);
    if (scrollView != nullptr) {
        scrollView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
        scrollView->setPosition(25.0f, 205.0f);
        scrollView->setContentOffset(platform::Vec2(0.0f, 0.0f));
        panel->addChild(scrollView);
    }
    for (int grade = 1; grade <= kLooks; ++grade) {
        CellCostumeList* look = looks[static_cast<std::size_t>(grade - 1)];
        // A look that could not be created leaves its place empty; the others keep the position of
        // their grade.
        if (look == nullptr) continue;
        look->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        look->setPosition((rowWidth + 40.0f) * static_cast<float>(grade - 1), kListHeight * 0.5f);
        listContainer->addChild(look);
    }

    if (TextButton* confirm = TextButton::create(TextButton::TYPE_GREEN, platform::Size(300.0f, 90.0f),
                                                 [this](ZubNode::ZubButtonItem*) { removePopup(); })) {
        confirm->setName("CONFIRM");
        confirm->setPosition(kPreviewWidth * 0.5f, 100.0f);
        confirm->setText(Language::Lang("common_1733"), 0.0f);
        panel->addChild(confirm);
    }
}
