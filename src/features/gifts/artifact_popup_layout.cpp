// The artifact upgrade's widgets, built on its first show.
#include <string>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "features/gifts/artifact_popup.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

// Screen name handed to the node makers along with each picture path, so that every picture of
// this popup is asked for under one label.
constexpr const char* kArtifactScreen = "Artifact popup";
const platform::Color3B kArtifactLight(247, 245, 235);
const platform::Color3B kArtifactDark(94, 72, 50);
const platform::Color3B kArtifactHeading(187, 114, 61);
const platform::Color3B kArtifactWarning(255, 106, 73);
const platform::Color3B kUniqueTitle(85, 176, 83);
const platform::Color3B kDoneColour(172, 244, 88);
const platform::Color4B kArtifactBlack(0, 0, 0, 255);
// The background's size is fixed, and the header, materials and paper are laid out from these two
// numbers in the background's own coordinates, with 0, 0 at the bottom left. Only the background's
// place and the result layer use visibleSize.
constexpr float kBackgroundWidth = 724.0f;
constexpr float kBackgroundHeight = 1334.0f;
constexpr float kStatPanelHeight = 310.0f;
constexpr float kResultPanelHeight = 320.0f;
constexpr const char* kEffectJson = "res/ui/effect/halidom_upgrade.json";
constexpr const char* kEffectAtlas = "res/ui/effect/halidom_upgrade.atlas";
constexpr const char* kArtifactPlus = "res/ui/common/common_plus.png";

// Every text of this popup goes through here, directly or by artifactOutlined, so the font is
// chosen in one place.
ZubNode::ZubLabel* artifactText(const std::string& text, float size, const platform::Color3B& color) {
    return ui_nodes::label(text, Language::CommonFont(), size, color);
}

ZubNode::ZubLabel* artifactOutlined(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* label = artifactText(text, size, color);
    label->enableOutline(kArtifactBlack, 1);
    return label;
}

void artifactPressEffect(ZubNode::ZubSpriteButton* button) { button->actionScale(0.05f, 1.0f, 0.9f, 1.0f); }

}  // namespace

// The order of the four builders matters. The background must exist first, as three of them add to
// it. buildMaterials gives a parent to the upper effect made by buildHeader, buildStatPanel looks
// for the header's divider among the background's children, and buildResultPanel takes its panel
// width from statPanel.
void ArtifactPopup::initUI() {
    setName(kName);
    background = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png",
                                 platform::Size(kBackgroundWidth, kBackgroundHeight), kArtifactScreen);
    background->setName("BG");
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background);
    buildHeader();
    buildMaterials();
    buildStatPanel();
    buildResultPanel();
}

// Makes the artifact picture with its icon and level text as children of one button, so that
// moving or scaling the button carries all three. The header and the result layer each hold one.
// The button has no click handler here.
ArtifactPopup::ArtifactFace ArtifactPopup::makeFace(platform::Node* parent, const platform::Vec2& at, float scale) {
    ArtifactFace made;
    made.button = ZubNode::ZubSpriteButton::createSprite(GameManager::GetArtifactBgPath(0), nullptr);
    // Without a button nothing is added to the parent and the icon and level are not made, so
    // users of a face have to test its button first.
    if (made.button == nullptr) return made;
    made.button->setName("ARTIFACT");
    made.button->setScale(scale);
    made.button->setPosition(at);
    parent->addChild(made.button);
    // The content size leaves out the button's own scale, which is right for placing children:
    // they live in the button's unscaled coordinates.
    const platform::Size size = made.button->getContentSize();
    made.icon = ui_nodes::sprite(GameManager::GetArtifactIconPath(heroIdx, 0), kArtifactScreen);
    made.icon->setScale(1.2f);
    made.icon->setPosition(size.width / 2.0f, size.height / 2.0f);
    made.button->addChild(made.icon);
    made.level = artifactText("", 25.0f, platform::Color3B::WHITE);
    made.level->enableOutline(kArtifactBlack, 2);
    made.level->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    // Anchored at its left edge, the level text starts 30 units in and grows to the right,
    // whatever its number of digits.
    made.level->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    made.level->setPosition(30.0f, size.height * 0.72f);
    made.button->addChild(made.level);
    return made;
}

// Fills the upper part of the background from the top down. Nodes added later are drawn over
// earlier ones, so the backdrop, the lower effect, the face and the name are added in that order.
void ArtifactPopup::buildHeader() {
    const float w = kBackgroundWidth;
    const float h = kBackgroundHeight;
    if (auto* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); })) {
        close->setName("CLOSE");
        close->setPosition(w - 40.0f, h - 40.0f);
        artifactPressEffect(close);
        background->addChild(close);
    }
    titleLabel = artifactOutlined("", 40.0f, kArtifactLight);
    titleLabel->enableShadow(kArtifactBlack, platform::Size(0.0f, -2.0f));
    // The limit is 724 - 180 = 544, so a centred title spans at most 90 to 634 and stays left of
    // the close button, whose centre is at 684.
    titleLabel->setMaxScaleWidth(w - 180.0f);
    titleLabel->setPosition(w / 2.0f, h - 40.0f);
    titleLabel->setName("TITLE");
    background->addChild(titleLabel);

    platform::Sprite* backdrop = ui_nodes::sprite("res/ui/artifact/halidom_bg.png", kArtifactScreen);
    backdrop->setScale(2.0f);
    backdrop->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    backdrop->setPosition(w / 2.0f, h - 96.0f);
    background->addChild(backdrop);
    // The backdrop hangs by its top edge at 1334 - 96 = 1238. Its content height is unscaled, so
    // the factor 2.0 here must match the setScale above. A picture 200 high would end at 1238 -
    // 400 = 838. The effects and the divider are placed on this line.
    const float backdropBottom = h - 96.0f - backdrop->getContentSize().height * 2.0f;
    // Both effects come from the same skeleton files, start hidden and share one position. The
    // early return hands back the null pointer itself rather than nullptr, because both returns of
    // the lambda must have the same type.
    const auto effect = [&](const char* name) {
        platform::SkeletonAnimation* made = platform::SkeletonAnimation::createWithJsonFile(kEffectJson, kEffectAtlas, 2.0f);
        if (made == nullptr) return made;
        made->setName(name);
        made->setVisible(false);
        made->setPosition(w / 2.0f, backdropBottom);
        return made;
    };
    lowerEffect = effect("EFFECT_DOWN");
    // A skeleton that could not be made leaves the pointer null and the popup goes on without it.
    // Then no event from it reaches spineEventListener either, so nothing essential may hang on
    // those events alone.
    if (lowerEffect != nullptr) {
        lowerEffect->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            spineEventListener(entry, event);
        });
        background->addChild(lowerEffect);
    }
    // The face goes on after the lower effect and therefore in front of it. Its centre is at 1334
    // * 0.73 + 11, about 985, and the name below it at about 840.
    face = makeFace(background, platform::Vec2(w / 2.0f, h * 0.73f + 11.0f), 1.4f);
    nameLabel = artifactOutlined("", 34.0f, kArtifactLight);
    nameLabel->setMaxScaleWidth(w - 360.0f);
    nameLabel->setPosition(w / 2.0f, h * 0.63f);
    nameLabel->setName("NAME");
    background->addChild(nameLabel);
    // The upper effect gets no parent yet. Added here, it would lie behind the material slots,
    // which do not exist at this point, so buildMaterials adds it after them.
    upperEffect = effect("EFFECT_UP");

    // buildStatPanel finds this divider by its type, as a Scale9Sprite directly on the background,
    // and counts on its height of 28 and its top anchor. A change to any of these has to be made
    // there too.
    platform::Scale9Sprite* divider =
        ui_nodes::panel("res/ui/event/event_line.png", platform::Size(w - 20.0f, 28.0f), kArtifactScreen);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(w / 2.0f, backdropBottom);
    background->addChild(divider);
}

// Lays the two item cells and the piece slot in one row at height 738.7, centred at 0.3, 0.5 and
// 0.7 of the width, which is 217, 362 and 507. All three start hidden.
void ArtifactPopup::buildMaterials() {
    const float w = kBackgroundWidth;
    const float y = kBackgroundHeight * 0.55f + 5.0f;
    // Only index 0 is told apart from the rest. A third entry in itemSlots would get the name
    // ITEM_2 and the second cell's place, so the name and position choices must grow along with
    // the array.
    for (std::size_t k = 0; k < itemSlots.size(); ++k) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
        // A cell that cannot be made is skipped, and neither itemSlots nor itemNames is set for
        // that index. The two arrays are filled together, so a test of the slot also covers its
        // name.
        if (cell == nullptr) continue;
        cell->setName(k == 0 ? "ITEM_1" : "ITEM_2");
        cell->setScale(0.8f);
        cell->setVisible(false);
        cell->setPosition(w * (k == 0 ? 0.3f : 0.5f), y);
        background->addChild(cell);
        ZubNode::ZubLabel* name = artifactOutlined("", 28.0f, kArtifactLight);
        name->setMaxScaleWidth(210.0f);
        name->setName("NAME");
        name->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // The cell's children are placed from its middle, so minus half the height is its lower
        // edge. The cell is scaled by 0.8, and 15 / 0.8 = 18.75 in its coordinates comes out as a
        // gap of 15 on the background.
        name->setPosition(0.0f, -cell->getContentSize().height / 2.0f - 15.0f / 0.8f);
        cell->addChild(name);
        itemSlots[k] = cell;
        itemNames[k] = name;
    }
    pieceSlot = ZubNode::ZubSpriteButton::createSprite("res/ui/equip/equip_icon_bg_rectangle_1.png",
                                                       [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); });
    // The icon and label are only made together with the slot, so pieceSlot is the one pointer to
    // test before using any of the three. Unlike the cells, this button places children from its
    // lower left corner, hence the halved width for the middle.
    if (pieceSlot != nullptr) {
        pieceSlot->setName("MATERIAL_CARD");
        pieceSlot->setScale(0.8f);
        pieceSlot->setVisible(false);
        pieceSlot->setPosition(w * 0.7f, y);
        background->addChild(pieceSlot);
        const platform::Size size = pieceSlot->getContentSize();
        pieceIcon = ui_nodes::sprite(kArtifactPlus, kArtifactScreen);
        pieceIcon->setName("ICON");
        pieceIcon->setScale(2.0f);
        pieceIcon->setPosition(size.width / 2.0f, size.height / 2.0f);
        pieceSlot->addChild(pieceIcon);
        pieceLabel = artifactOutlined(Language::Lang("common_1533"), 28.0f, kArtifactWarning);
        pieceLabel->setName("NAME");
        pieceLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        pieceLabel->setPosition(size.width / 2.0f, -15.0f);
        pieceSlot->addChild(pieceLabel);
    }
    // Added after the face and the slots, the effect plays in front of them. The paper of
    // buildStatPanel comes later still and is drawn over it.
    if (upperEffect != nullptr) background->addChild(upperEffect);
}

// Makes line i of a stat table in one of two layouts: the plain one for statPanel, or the outlined
// one with an extra increase label for the result layer. The values start empty and the returned
// pointers are the way to fill them.
ArtifactPopup::Row ArtifactPopup::makeRow(platform::Node* panel, int i, bool result) {
    const platform::Size size = panel->getContentSize();
    // Rows go downwards by a share of the panel's height. On the 310 high stat panel row 0 is at
    // 204.6 and each next one 34.1 lower, which leaves the top for the heading and button. On the
    // 320 high result panel row 0 is at 265.6 and the step is 44.8.
    const float y = size.height * (result ? 0.83f - 0.14f * static_cast<float>(i) : 0.66f - 0.11f * static_cast<float>(i));
    std::string title;
    // Row 0 has its own text and rows 1 to 4 take the stat name of the same number. Any row past 4
    // starts with an empty title that has to be set later.
    if (i == 0) title = Language::Lang("common_313");
    if (i >= 1 && i <= 4) title = GameManager::GetCharacterStatName(i);
    const float fontSize = result ? 28.0f : 26.0f;
    const platform::Color3B valueColor = result ? kArtifactLight : kArtifactDark;
    // The last row stands out by its title colour in both layouts. It is found by kRows - 1, so
    // adding a row moves the special treatment to the new last one.
    const platform::Color3B titleColor = i == kRows - 1 ? (result ? kDoneColour : kUniqueTitle) : (result ? kArtifactLight : kArtifactHeading);
    const auto value = [&](float share, const char* name) {
        ZubNode::ZubLabel* label = result ? artifactOutlined("", fontSize, valueColor) : artifactText("", fontSize, valueColor);
        label->setPosition(size.width * share, y);
        label->setName(name);
        panel->addChild(label);
        return label;
    };
    Row row;
    row.title = result ? artifactOutlined(title, fontSize, titleColor) : artifactText(title, fontSize, titleColor);
    row.title->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    row.title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // On the 624 wide stat panel a title starts at 62 and ends by 222 at the latest, clear of the
    // current value centred at 312.
    row.title->setMaxScaleWidth(result ? 150.0f : 160.0f);
    row.title->setPosition(size.width * (result ? 0.15f : 0.1f), y);
    row.title->setName("ROW_TITLE");
    panel->addChild(row.title);
    row.current = value(result ? 0.43f : 0.5f, "ROW_CURRENT");
    row.arrow = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kArtifactScreen);
    row.arrow->setPosition(size.width * (result ? 0.55f : 0.65f), y);
    row.arrow->setName("ROW_ARROW");
    panel->addChild(row.arrow);
    row.next = value(result ? 0.67f : 0.8f, "ROW_NEXT");
    // The last row's value may be far longer than a number. Centred at 0.8 * 624 = 499 on the stat
    // panel, a width of 250 just reaches the panel's right edge.
    if (i == kRows - 1) row.next->setMaxScaleWidth(250.0f);
    // Rows of the stat panel leave this block out and their increase label is not set, so code
    // shared by both tables must not write to it there.
    if (result) {
        row.increase = artifactOutlined("", fontSize, kDoneColour);
        row.increase->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        row.increase->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        row.increase->setPosition(size.width * 0.78f, y);
        row.increase->setName("ROW_INCREASE");
        panel->addChild(row.increase);
    }
    return row;
}

// Builds the lower half: a paper from just under the divider down to 40 units above the
// background's foot, and on it the stat table, the hint and the two main buttons.
void ArtifactPopup::buildStatPanel() {
    const float w = kBackgroundWidth;
    const platform::Node* divider = nullptr;
    // The last match wins. A Scale9Sprite put straight on the background after the divider, but
    // before this call, would be taken for it and shift the whole paper.
    for (const platform::Node* child : background->getChildren()) {
        if (dynamic_cast<const platform::Scale9Sprite*>(child) != nullptr) divider = child;
    }
    // The divider's position is its top edge, so taking off its height of 28 gives the lower one.
    // If no divider is found, the middle of the background, 667, stands in.
    const float dividerBottom = divider != nullptr ? divider->getPositionY() - 28.0f : kBackgroundHeight / 2.0f;
    const float paperTop = dividerBottom + 5.0f;
    // The paper hangs by its top edge, so a height of paperTop - 40 always puts its foot at 40.
    // With a divider ending at 810 the top is 815 and the height 775.
    platform::Scale9Sprite* paper = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png",
                                                    platform::Size(w - 40.0f, paperTop - 40.0f), kArtifactScreen);
    paper->setName("PAPER");
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    paper->setPosition(w / 2.0f, paperTop);
    background->addChild(paper);
    const platform::Size paperSize = paper->getContentSize();

    statPanel = ui_nodes::panel("res/ui/unit/unit_popup_paper_2.png", kArtifactScreen);
    // The insets mark the middle patch that stretches when the panel is resized, so the corners of
    // the picture keep their shape. They are in the picture's own units and have to be chosen anew
    // if the picture changes.
    statPanel->setCapInsets(platform::Rect(256.0f, 100.0f, 50.0f, 50.0f));
    statPanel->setContentSize(platform::Size(paperSize.width - 60.0f, kStatPanelHeight));
    statPanel->setName("STAT_PANEL");
    statPanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    statPanel->setPosition(paperSize.width / 2.0f, paperSize.height - 27.0f);
    paper->addChild(statPanel);
    const platform::Size panelSize = statPanel->getContentSize();
    ZubNode::ZubLabel* panelTitle = artifactText(Language::Lang("common_2863"), 32.0f, kArtifactDark);
    panelTitle->setMaxScaleWidth(240.0f);
    panelTitle->setPosition(panelSize.width / 2.0f, panelSize.height - 33.0f);
    statPanel->addChild(panelTitle);
    if (TextButton* unique = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(170.0f, 60.0f),
                                                [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); })) {
        unique->setName("UNIQUE_INFO");
        unique->setText(Language::Lang("common_3031"), 0.0f);
        if (unique->label != nullptr) unique->label->setMaxScaleWidth(150.0f);
        unique->setPosition(panelSize.width * 0.85f, panelSize.height - 37.0f);
        statPanel->addChild(unique);
    }
    for (int i = 0; i < kRows; ++i) rows[static_cast<std::size_t>(i)] = makeRow(statPanel, i, false);

    // The hint starts empty. It sits 29 below the stat panel: on a paper 775 high the panel's top
    // is at 748, its foot at 438 and the hint at 409.
    hintLabel = artifactText("", 27.0f, platform::Color3B(255, 0, 0));
    hintLabel->setName("HINT");
    hintLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    hintLabel->setMaxScaleWidth(paperSize.width - 80.0f);
    hintLabel->setPosition(paperSize.width / 2.0f, statPanel->getPositionY() - kStatPanelHeight - 29.0f);
    paper->addChild(hintLabel);

    if (TextButton* close = TextButton::create(TextButton::TYPE_GREEN, platform::Size(240.0f, 110.0f),
                                               [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); })) {
        // This button has the same name as the cross in the header and calls the same onClick_Btn,
        // so a handler that goes by name treats both alike.
        close->setName("CLOSE");
        close->setText(Language::Lang("common_1507"), 0.0f);
        if (close->label != nullptr) close->label->setMaxScaleWidth(225.0f);
        close->setPosition(paperSize.width * 0.27f, 82.0f);
        paper->addChild(close);
    }
    upgradeButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(240.0f, 110.0f),
                                        [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); });
    // The pointer is kept for later use and can be null, so code that changes the price or state
    // of the button has to test it.
    if (upgradeButton != nullptr) {
        upgradeButton->setName("UPGRADE");
        upgradeButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        upgradeButton->setTitleText(Language::Lang("common_1967"), 0.0f);
        if (upgradeButton->label != nullptr) upgradeButton->label->setMaxScaleWidth(225.0f);
        upgradeButton->setPriceIcon(E_GOODS::GOLD);
        upgradeButton->setPosition(paperSize.width * 0.73f, 82.0f);
        paper->addChild(upgradeButton);
    }
}

// Builds the layer that covers the whole visible area once an upgrade is done. It is a child of
// the popup, not of the background, and its order of 10 puts it over everything there. It starts
// hidden.
void ArtifactPopup::buildResultPanel() {
    const platform::Size size = visibleSize;
    // An alpha of 204 out of 255 makes the layer 80 percent opaque, so the popup still shows
    // faintly through it.
    resultPanel = platform::LayerColor::create(platform::Color4B(28, 43, 54, 204), size.width, size.height);
    resultPanel->setName("RESULT");
    resultPanel->setVisible(false);
    addChild(resultPanel, 10);

    const platform::Vec2 top(size.width / 2.0f, size.height * 0.7f);
    platform::Sprite* backdrop = ui_nodes::sprite("res/ui/usim/usim_icon_bg_rectangle_1.png", kArtifactScreen);
    backdrop->setScale(1.7f);
    backdrop->setPosition(top);
    resultPanel->addChild(backdrop);
    ZubNode::ZubLabel* headline = artifactOutlined(Language::Lang("common_2864"), 40.0f, kArtifactLight);
    headline->setMaxScaleWidth(backdrop->getContentSize().width - 80.0f);
    headline->setPosition(backdrop->getContentSize().width / 2.0f, backdrop->getContentSize().height / 2.0f);
    backdrop->addChild(headline);
    platform::Sprite* base = ui_nodes::sprite(GameManager::GetArtifactBgPath(0), kArtifactScreen);
    base->setScale(1.7f);
    base->setPosition(top);
    resultPanel->addChild(base);
    // The face is a child of base and placed in its coordinates. Its scale of 1.0 is multiplied by
    // base's 1.7, so it is shown larger than the 1.4 of the header.
    resultFace = makeFace(base, platform::Vec2(base->getContentSize().width / 2.0f, base->getContentSize().height / 2.0f),
                          1.0f);

    resultLevel = artifactOutlined("", 40.0f, kArtifactLight);
    resultLevel->setName("RESULT_LEVEL");
    resultLevel->setPosition(size.width / 2.0f, size.height / 2.0f);
    resultPanel->addChild(resultLevel);
    resultName = artifactOutlined("", 40.0f, kArtifactLight);
    resultName->setName("RESULT_NAME");
    resultName->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The layout is a chain: the name hangs below the level and the stat panel is placed from the
    // name, so moving resultLevel moves all three.
    resultName->setPosition(size.width / 2.0f, resultLevel->getPositionY() - resultLevel->getContentSize().height / 2.0f - 50.0f);
    resultPanel->addChild(resultName);

    // The result table is as wide as the stat table. The fallback gives the same number by another
    // way: 724 - 100 = 624, and 724 - 40 - 60 = 624.
    const float panelWidth = statPanel != nullptr ? statPanel->getContentSize().width : kBackgroundWidth - 100.0f;
    resultStatPanel = ui_nodes::panel("res/ui/common/common_text_bg_6.png",
                                      platform::Size(panelWidth, kResultPanelHeight), kArtifactScreen);
    resultStatPanel->setName("RESULT_STAT_PANEL");
    // The panel is placed by its middle and is 320 high, so its top is 250 - 160 = 90 below the
    // top of the name.
    resultStatPanel->setPosition(size.width / 2.0f, resultName->getPositionY() - 250.0f);
    resultPanel->addChild(resultStatPanel);
    for (int i = 0; i < kRows; ++i) resultRows[static_cast<std::size_t>(i)] = makeRow(resultStatPanel, i, true);

    // One pixel stretched to the visible size makes nearly the whole layer a close button. It is
    // added last and so lies over the other widgets of the layer.
    if (auto* close = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png",
                                                             [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); })) {
        close->setName("RESULT_CLOSE");
        close->setContentSize(size);
        // The button passes its opacity to its children: only the image goes, the tap text stays.
        if (close->sprite != nullptr) close->sprite->setOpacity(0);
        close->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        close->setPosition(size.width / 2.0f, 30.0f);
        ZubNode::ZubLabel* tapLabel = artifactOutlined(Language::Lang("common_1728"), 45.0f, kArtifactLight);
        tapLabel->enableShadow(kArtifactBlack, platform::Size(0.0f, -2.0f));
        tapLabel->setPosition(size.width / 2.0f, size.height * 0.07f);
        close->addChild(tapLabel);
        resultPanel->addChild(close);
    }
}
