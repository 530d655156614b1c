/*
 * Builds the popup's widget tree. initUI makes the chip and cost cells, the effect layer and the
 * main panel, then five build steps add the option page, the option list panel, the grade page,
 * the bottom buttons and the result overlay. Widgets whose content depends on the chip or the mode
 * are kept in fields and start empty or hidden, while the nodes inside the result overlay are
 * mostly reached by name. Page and bottom buttons hand their sender to onClick_Btn; the list's and
 * the result's close buttons act through their own lambdas. Several makers can give null, so a
 * field may still be null after initUI.
 */
#include <string>

#include "features/equipment/add_popup_label.h"
#include "features/equipment/data_chip_parts.h"
#include "features/equipment/data_chip_upgrade_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kUpgradeScreen = "data chip upgrade popup";
constexpr const char* kDataChipUpgradeUiUpgradeFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kDataChipUpgradeUiEmptyFrame = "res/ui/usim/usim_icon_bg_rectangle_1.png";
constexpr const char* kDataChipUpgradeUiClick = "sound/ui/ui_button.mp3";
const platform::Color3B kDataChipUpgradeUiLight(247, 245, 235);
const platform::Color3B kBrown(94, 72, 50);
const platform::Color3B kGreen(85, 176, 83);
const platform::Color3B kDataChipUpgradeUiOrangeBrown(187, 114, 61);
const platform::Color3B kAfterGreen(172, 244, 88);
// Size of the grade page, on which its fixed row heights are based. The option page is as wide but
// has its own height, 423.
const platform::Size kPageSize(612.0f, 725.0f);
// The success and failure effects play over the result overlay, which covers the cells (z 5).
constexpr int kEffectZ = 10;
// Works out to 9: above the cells at 5, so the overlay hides them, and below the effect layer at
// 10, so the effect stays in view. Deriving it from kEffectZ keeps that order if the effect layer
// moves.
constexpr int kResultZ = kEffectZ - 1;

// Fixes the font for the popup's labels. The position is in the parent's coordinates and names the
// text's centre unless another anchor is passed. Callers that use the result check it for null
// first.
ZubNode::ZubLabel* upgradeLabel(platform::Node* parent, const std::string& text, float size,
                                const platform::Color3B& color, const platform::Vec2& at,
                                const platform::Vec2& anchor = platform::Vec2::ANCHOR_MIDDLE) {
    return addPopupLabel(parent, text, kDataChipUpgradeUiUpgradeFont, size, color, at, anchor);
}

// The line joins the parent at the default z order, and its centre goes to the given point in the
// parent's coordinates.
platform::Sprite* separator(platform::Node* parent, const char* file, const platform::Vec2& at) {
    platform::Sprite* line = ui_nodes::sprite(file, kUpgradeScreen);
    line->setPosition(at);
    parent->addChild(line);
    return line;
}

}  // namespace

// Horizontal positions are offsets from the middle of the screen, so the row of chip, plus sign
// and cost stays centred at other widths. Heights are fixed and count upward from the bottom: the
// names at 1050 sit 104 below the cell centres at 1154.
void DataChipUpgradePopup::initUI() {
    const platform::Size screen = getContentSize();
    const float middle = screen.width / 2.0f;
    chipCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    chipCell->setPosition(middle - 150.0f, 1154.0f);
    if (chipCell->getButton()) {
        chipCell->getButton()->setTexture(kDataChipUpgradeUiEmptyFrame);
        // The chip cell is for display here, so its button takes no taps. The cost cell's button
        // below is left enabled.
        chipCell->getButton()->setEnabled(false);
    }
    addChild(chipCell, 5);
    plusSign = ui_nodes::sprite("res/ui/unit/unit_equip_plus.png", kUpgradeScreen);
    plusSign->setPosition(middle, 1154.0f);
    addChild(plusSign);
    costCell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
    costCell->setPosition(middle + 150.0f, 1154.0f);
    if (costCell->getButton()) costCell->getButton()->setTexture("res/ui/common/common_icon_bg_8.png");
    addChild(costCell, 5);
    // Starts empty because it depends on the chip shown. The cost name beside it gets its text at
    // once.
    chipName = upgradeLabel(this, "", 24.0f, kDataChipUpgradeUiLight, {middle - 150.0f, 1050.0f});
    if (chipName) chipName->enableOutline(platform::Color4B::BLACK, 1);
    costName = upgradeLabel(this, Language::Lang("common_2227"), 24.0f, kDataChipUpgradeUiLight, {middle + 150.0f, 1050.0f});
    if (costName) costName->enableOutline(platform::Color4B::BLACK, 1);

    effectLayer = platform::Layer::create();
    // isUpgradeEffect treats a visible layer as a playing effect, so the layer has to start
    // hidden.
    effectLayer->setVisible(false);
    addChild(effectLayer, kEffectZ);
    effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_chip.json",
                                                             "res/ui/effect/spine_chip.atlas", 1.0f);
    // The effect layer exists even when the skeleton fails to load, but the effect field is then
    // null and neither listener is set. Code that plays an effect or waits for its completion has
    // to handle that case.
    if (effect) {
        effect->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        // Both listeners hold a plain pointer to the popup. That works because the skeleton sits
        // in the popup's own node tree; the skeleton must not outlive the popup with these
        // listeners still set.
        effect->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            spineEventListener(entry, event);
        });
        effect->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        effectLayer->addChild(effect);
    } else {
        platform::Log::warning("data chip upgrade popup: no effect skeleton; results show without it");
    }

    mainPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_2.png", platform::Size(662.0f, 492.0f),
                                kUpgradeScreen);
    // With the top edge as anchor, the panel hangs from y 926 and a change of height moves its
    // lower edge alone. At 492 high it reaches down to 434, which covers the option page's 423 but
    // not the grade page's 725.
    mainPanel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    mainPanel->setPosition(middle, 926.0f);
    addChild(mainPanel);

    // The option and grade pages become children of mainPanel, so these calls have to come after
    // it is created.
    buildOptionPage();
    buildOptionInfo();
    buildGradePage();
    buildButtons();
    buildResultLayer();
}

void DataChipUpgradePopup::buildOptionPage() {
    optionPage = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png",
                                 platform::Size(612.0f, 423.0f), kUpgradeScreen);
    optionPage->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    mainPanel->addChild(optionPage);
    const platform::Size page = optionPage->getContentSize();
    upgradeLabel(optionPage, Language::Lang("common_1018"), 30.0f, kBrown, {page.width / 2.0f, 380.0f});
    separator(optionPage, "res/ui/common/small_popup/common_spopup_line_1.png", {page.width / 2.0f, 350.0f});
    platform::Scale9Sprite* box =
        ui_nodes::panel("res/ui/usim/usim_text_bg_02.png", platform::Size(560.0f, 65.0f), kUpgradeScreen);
    box->setPosition(page.width / 2.0f, 290.0f);
    optionPage->addChild(box);
    currentOption = upgradeLabel(box, "", 22.0f, kGreen, {20.0f, 32.5f}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // Wraps the text at 520, which leaves 20 free on each side of the 560 wide box. The height of
    // 0 sets no fixed height.
    if (currentOption) currentOption->setDimensions(560.0f - 40.0f, 0.0f);
    optionNote = upgradeLabel(optionPage, "", 30.0f, kBrown, {page.width - 30.0f, 220.0f},
                              platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    // The note ends 30 from the right edge, at 582 on the 612 wide page. Limiting it to 552 keeps
    // the same margin of 30 on the left when a translation is long.
    if (optionNote) optionNote->setMaxScaleWidth(page.width - 60.0f);
    separator(optionPage, "res/ui/common/small_popup/common_spopup_line_2.png", {page.width / 2.0f, 170.0f});
    optionInfoButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(570.0f, 90.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    if (optionInfoButton) {
        // The button shares onClick_Btn with the others, and the name tells it apart from them.
        optionInfoButton->setName("OPTION_INFO");
        optionInfoButton->setText(Language::Lang("common_2228"), 0.0f);
        optionInfoButton->setPosition(page.width / 2.0f, 90.0f);
        optionPage->addChild(optionInfoButton);
    }
}

// Builds the panel that lists the possible options, with a dimming layer behind it. At z 254 and
// 255 the two lie above the cells, the result overlay and the effect layer. Both start hidden and
// have to be shown and hidden together.
void DataChipUpgradePopup::buildOptionInfo() {
    const platform::Size screen = getContentSize();
    dimLayer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180));
    dimLayer->setVisible(false);
    addChild(dimLayer, 254);
    optionInfoPanel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                                      platform::Size(660.0f, 872.0f), kUpgradeScreen);
    optionInfoPanel->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    optionInfoPanel->setVisible(false);
    addChild(optionInfoPanel, 255);
    const platform::Size panel = optionInfoPanel->getContentSize();
    // Swallows the taps around the panel while it shows.
    if (ZubNode::ZubSpriteButton* cover =
            ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png", [](ZubNode::ZubButtonItem*) {})) {
        // The cover is as large as the screen, not the panel. Since the panel is centred on the
        // screen and the cover on the panel, it reaches the screen's edges. At z -1 it lies under
        // the list and the close button, which therefore still get their own touches.
        cover->setTextureSize(screen);
        cover->setOpacity(0);
        cover->setPosition(panel.width / 2.0f, panel.height / 2.0f);
        optionInfoPanel->addChild(cover, -1);
    }
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart(kDataChipUpgradeUiClick);
                // Hides the panel and the dimming layer as a pair; hiding the panel alone would
                // leave the popup darkened.
                optionInfoPanel->setVisible(false);
                dimLayer->setVisible(false);
            })) {
        close->setName("OPTION_INFO_CLOSE");
        close->setPosition(panel.width - 35.0f, panel.height - 37.0f);
        optionInfoPanel->addChild(close, 2);
    }
    optionList = platform::ScrollView::create(platform::Size(550.0f, 655.0f));
    optionList->setDirection(platform::ScrollView::Direction::VERTICAL);
    // Counted from the list's lower left corner: (660 - 550) / 2 = 55 gives equal margins left and
    // right.
    optionList->setPosition((panel.width - 550.0f) / 2.0f, 60.0f);
    optionInfoPanel->addChild(optionList);
    upgradeLabel(optionInfoPanel, Language::Lang("common_2229"), 36.0f, kDataChipUpgradeUiLight,
                 {panel.width / 2.0f, panel.height - 50.0f});
    separator(optionInfoPanel, "res/ui/common/small_popup/common_spopup_line_1.png",
              {panel.width / 2.0f, panel.height - 90.0f});
}

// Builds the preview of the next grade at the top, the three material rows below it and the
// automatic fill button at the bottom. Heights count upward from the page's lower edge, so the
// first slot has the largest y.
void DataChipUpgradePopup::buildGradePage() {
    gradePage = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", kPageSize, kUpgradeScreen);
    gradePage->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    mainPanel->addChild(gradePage);
    nextFrame = ui_nodes::sprite(kDataChipUpgradeUiEmptyFrame, kUpgradeScreen);
    nextFrame->setScale(1.2f);
    nextFrame->setPosition(86.0f, 642.0f);
    gradePage->addChild(nextFrame);
    // The content size does not include the frame's scale of 1.2, and children are placed in that
    // unscaled space. They are scaled with the frame: the arrow's 0.8 shows as 0.8 * 1.2 = 0.96.
    const platform::Size frame = nextFrame->getContentSize();
    nextName = upgradeLabel(nextFrame, "", 20.0f, kDataChipUpgradeUiLight, {frame.width / 2.0f, frame.height / 2.0f});
    upArrow = ui_nodes::sprite("res/ui/common/common_icon_up_1.png", kUpgradeScreen);
    upArrow->setScale(0.8f);
    upArrow->setPosition(frame.width / 5.0f, frame.height / 5.0f);
    nextFrame->addChild(upArrow, 1);
    nextHeading = upgradeLabel(gradePage, Language::Lang("common_2230"), 28.0f, kBrown, {160.0f, 670.0f},
                               platform::Vec2::ANCHOR_MIDDLE_LEFT);
    nextOption =
        upgradeLabel(gradePage, "", 23.0f, kGreen, {160.0f, 618.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // The text starts at 160 and wraps at 612 - 180 = 432, so it ends at 592, 20 short of the
    // page's edge.
    if (nextOption) nextOption->setDimensions(kPageSize.width - 180.0f, 0.0f);
    separator(gradePage, "res/ui/common/small_popup/common_spopup_line_2.png",
              {kPageSize.width / 2.0f, 570.0f});
    upgradeLabel(gradePage, Language::Lang("common_2231"), 30.0f, kBrown, {kPageSize.width / 2.0f, 530.0f});
    // Centre heights of the material rows, 110 apart. There must be one for each of the
    // kMaterialSlots slots.
    const float rows[kMaterialSlots] = {450.0f, 340.0f, 230.0f};
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
            kDataChipUpgradeUiEmptyFrame, [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        // Stored before the null check, so the slot can hold null and getMaterialButton can return
        // it.
        materialButtons[i] = button;
        if (button) {
            // Names count from 1 while slots count from 0: slot 0 is MATERIAL_1 and slot 2 is
            // MATERIAL_3. setMaterial receives this name to choose the slot, so the two have to
            // agree.
            button->setName("MATERIAL_" + std::to_string(slot + 1));
            button->setPosition(85.0f, rows[i]);
            gradePage->addChild(button);
        }
        platform::Scale9Sprite* box =
            ui_nodes::panel("res/ui/usim/usim_text_bg_02.png", platform::Size(443.0f, 96.0f), kUpgradeScreen);
        // Centred at 368 and 443 wide, the box runs from 146.5 to 589.5, to the right of the slot
        // button at 85.
        box->setPosition(368.0f, rows[i]);
        gradePage->addChild(box);
        materialLabels[i] = upgradeLabel(box, Language::Lang("common_1005"), 22.0f, kDataChipUpgradeUiOrangeBrown,
                                         {20.0f, 48.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
        if (materialLabels[i]) materialLabels[i]->setDimensions(443.0f - 40.0f, 0.0f);
    }
    separator(gradePage, "res/ui/common/small_popup/common_spopup_line_2.png",
              {kPageSize.width / 2.0f, 160.0f});
    autoButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(190.0f, 75.0f),
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
    if (autoButton) {
        autoButton->setName("AUTO_GRADE");
        autoButton->setText(Language::Lang("common_1228"), 0.0f);
        // Centred at 612 - 120 = 492 and 190 wide, the button begins at 397. The note to its left
        // starts at 65 and is limited to 312, so it ends by 377 and leaves a gap of 20.
        autoButton->setPosition(kPageSize.width - 120.0f, 100.0f);
        gradePage->addChild(autoButton);
    }
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kUpgradeScreen);
    warning->setPosition(40.0f, 100.0f);
    gradePage->addChild(warning);
    if (ZubNode::ZubLabel* note = upgradeLabel(gradePage, Language::Lang("common_2232"), 19.0f, kDataChipUpgradeUiOrangeBrown,
                                               {65.0f, 100.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT))
        note->setMaxScaleWidth(kPageSize.width - 300.0f);
}

// Makes the hidden rate label and the bottom row. The option and grade buttons share the same
// place at +136, so one of them has to be hidden whenever the other shows.
void DataChipUpgradePopup::buildButtons() {
    const platform::Size screen = getContentSize();
    const float middle = screen.width / 2.0f;
    auto tap = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    rateLabel = upgradeLabel(this, "", 24.0f, kBrown, {middle, 0.0f});
    if (rateLabel) rateLabel->setVisible(false);
    const struct {
        // Address of the popup's field, through which the loop stores the button it makes.
        TextButton** button;
        TextButton::TYPE type;
        const char* name;
        const char* text;
        float x;
    } buttons[] = {{&closeButton, TextButton::TYPE_GREEN, "CLOSE", "common_1507", -136.0f},
                   {&optionButton, TextButton::TYPE_GREEN, "OPTION", "common_2224", 136.0f},
                   {&gradeButton, TextButton::TYPE_GREEN, "GRADE", "common_2233", 136.0f}};
    for (const auto& made : buttons) {
        *made.button = data_chip_parts::namedButton(this, made.type, platform::Size(250.0f, 114.0f),
                                                    made.name, made.text, {middle + made.x, 80.0f}, tap);
        // Keeps a long translation within the 250 wide button. Both the button and its label can
        // be null.
        if (*made.button && (*made.button)->label) (*made.button)->label->setMaxScaleWidth(235.0f);
    }
}

// Builds the overlay that shows a change's outcome: the chip, its grade and name, and the option
// before and after. Apart from the layer and its close button these nodes have no field, so their
// names are what later lookups depend on; renaming one means changing its lookups too.
void DataChipUpgradePopup::buildResultLayer() {
    const platform::Size screen = getContentSize();
    const float middle = screen.width / 2.0f;
    resultLayer = platform::LayerColor::create(platform::Color4B(28, 43, 54, 204));
    resultLayer->setVisible(false);
    addChild(resultLayer, kResultZ);
    const platform::Size layer = resultLayer->getContentSize();
    if (ZubNode::ZubLabel* title = upgradeLabel(resultLayer, Language::Lang("common_2234"), 50.0f, kDataChipUpgradeUiLight,
                                                {middle, layer.height * 0.85f})) {
        title->setName("DATACHIP_TITLE");
        title->setMaxScaleWidth(layer.width - 80.0f);
    }
    platform::Sprite* background = ui_nodes::sprite(kDataChipUpgradeUiEmptyFrame, kUpgradeScreen);
    background->setName("DATACHIP_BG");
    background->setScale(1.7f);
    background->setPosition(middle, layer.height * 0.7f);
    resultLayer->addChild(background);
    const platform::Size frame = background->getContentSize();
    // Created without a texture, as is the passive sprite below, because the picture depends on
    // the resulting chip. Both are children of the background and so grow with its scale of 1.7.
    platform::Sprite* icon = platform::Sprite::create();
    icon->setName("DATACHIP_ICON");
    icon->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    background->addChild(icon);
    platform::Sprite* passive = platform::Sprite::create();
    passive->setName("DATACHIP_PASSIVE");
    passive->setPosition(frame.width / 4.0f, frame.height / 4.0f);
    background->addChild(passive);
    if (ZubNode::ZubLabel* grade = upgradeLabel(resultLayer, "", 40.0f, kDataChipUpgradeUiLight, {middle, 817.0f}))
        grade->setName("DATACHIP_GRADE");
    if (ZubNode::ZubLabel* name = upgradeLabel(resultLayer, "", 30.0f, kDataChipUpgradeUiLight, {middle, 770.0f}))
        name->setName("DATACHIP_NAME");
    const struct {
        const char* box;
        const char* label;
        float y;
        // Fraction of the box's height of 140 at which the text is centred: 0.48 gives 67.2 and
        // 0.5 gives 70.
        float labelHeight;
        platform::Color3B color;
    } boxes[] = {{"BEFORE_BG", "BEFORE_OPTION", 667.0f, 0.48f, kDataChipUpgradeUiLight},
                 {"AFTER_BG", "AFTER_OPTION", 400.0f, 0.5f, kAfterGreen}};
    for (const auto& made : boxes) {
        platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_text_bg_6.png",
                                                      platform::Size(layer.width, 140.0f), kUpgradeScreen);
        box->setName(made.box);
        box->setPosition(middle, made.y);
        resultLayer->addChild(box);
        if (ZubNode::ZubLabel* text =
                upgradeLabel(box, "", 28.0f, made.color, {layer.width / 2.0f, 140.0f * made.labelHeight}))
            text->setName(made.label);
    }
    // Has to follow the loop, which adds the box being looked up. The label is a child of its box,
    // hence the two steps, and it can be null where the box cannot be missing. The text before the
    // change starts empty instead.
    if (auto* after =
            resultLayer->getChildByName("AFTER_BG")->getChildByName<ZubNode::ZubLabel>("AFTER_OPTION"))
        after->setString(Language::Lang("common_2235"));
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/mainquest/mainquest_arrow_1.png", kUpgradeScreen);
    arrow->setName("ARROW");
    // Halfway between the two option boxes, whose centres are at 667 and 400.
    arrow->setPosition(middle, 533.0f);
    resultLayer->addChild(arrow);
    resultClose = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             SoundManager::SoundEffectStart(kDataChipUpgradeUiClick);
                                                             closeResult();
                                                         });
    if (resultClose) {
        resultClose->setName("RESULT_CLOSE");
        // An invisible button as large as the screen, so that a tap nearly anywhere closes the
        // result. At z 5 it lies over the other nodes of the overlay, and its opacity of 0 lets
        // them show through.
        resultClose->setTextureSize(screen);
        resultClose->setOpacity(0);
        resultClose->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Anchored at its bottom edge and raised by 30, so the lowest 30 of the screen lie outside
        // the button.
        resultClose->setPosition(middle, 30.0f);
        resultLayer->addChild(resultClose, 5);
        // The caption is made only along with the close button, so it does not appear without one.
        // Its height follows the screen: 7 percent up from the bottom.
        if (ZubNode::ZubLabel* caption = upgradeLabel(resultLayer, Language::Lang("common_1728"), 45.0f,
                                                      kDataChipUpgradeUiLight, {middle, screen.height * 0.07f})) {
            caption->enableOutline(platform::Color4B::BLACK, 1);
            caption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        }
    }
}
