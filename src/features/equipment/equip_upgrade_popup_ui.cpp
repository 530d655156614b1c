/*
 * Builds the popup's whole node tree and keeps bare pointers to the nodes that other methods
 * update. initUI makes the main panel first, because the upgrade page, holy water strip, option
 * page and buttons all hang on it, and the option list comes last as a separate panel over
 * everything. Many labels start empty, and the alternative buttons share places, so the tree is a
 * frame to be filled and switched rather than a finished screen. Clicks and skeleton events come
 * back through lambdas that capture this without a reference, so the nodes must not outlive the
 * popup.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/skills/info_character_passive.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/equipment/equip_upgrade_texts.h"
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
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kUpgradeScreen = "equipment upgrade popup";
constexpr const char* kUpgradeFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kUpgradeButton(250.0f, 114.0f);
const platform::Size kUpgradeSmallButton(140.0f, 114.0f);
constexpr float kUpgradeButtonFromMiddle = 136.0f;
constexpr float kUpgradeButtonAbove = 80.0f;
constexpr float kOptionRowTop = 160.0f;
constexpr float kOptionRowStep = 70.0f;
const platform::Size kOptionRowSize(616.0f, 66.0f);
// How long a pressed button takes to show its press.
constexpr float kPressSeconds = 0.1f;

// The label comes back already added to its parent, so callers must not add it again. It starts
// empty and keeps its default anchor; callers that want left or right alignment set the anchor
// afterwards.
ZubNode::ZubLabel* upgradeLabel(platform::Node* parent, float size, const platform::Vec2& at) {
    ZubNode::ZubLabel* label = ui_nodes::label("", kUpgradeFont, size, upgrade_texts::kLight);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

// The popup's content size must be set before this runs, since the panels are centred from it. The
// build steps use members made by earlier ones, so their order cannot be changed freely.
void EquipUpgradePopup::initUI() {
    const platform::Size size = getContentSize();
    mainPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_2.png", platform::Size(662.0f, 672.0f),
                                kUpgradeScreen);
    mainPanel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    mainPanel->setPosition(size.width / 2.0f, 926.0f);
    addChild(mainPanel);

    // The piece's cell at 5 lies over the material cell at 4, and the effect layer at 10 covers
    // both. A click on the piece's cell opens the small equipment view; the material cell is made
    // without a callback.
    equipCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [this](CellItem*) { openMiniEquip(); });
    addChild(equipCell, 5);
    materialCell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
    addChild(materialCell, 4);
    if (platform::Sprite* back = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kUpgradeScreen)) {
        back->setPosition(materialCell->getContentSize().width / 2.0f, materialCell->getContentSize().height / 2.0f);
        // The negative order puts this picture behind the cell's own content.
        materialCell->addChild(back, -1);
    }
    plusSign = ui_nodes::sprite("res/ui/unit/unit_equip_plus.png", kUpgradeScreen);
    addChild(plusSign);
    equipNameLabel = upgradeLabel(this, 24.0f, platform::Vec2::ZERO);
    equipNameLabel->setMaxScaleWidth(270.0f);
    materialNameLabel = upgradeLabel(this, 24.0f, platform::Vec2::ZERO);
    materialNameLabel->setMaxScaleWidth(270.0f);

    // The layer is made even if the skeleton does not load, because it is also the parent of
    // effectText. Its tag is what spineEventListener reads as the reinforce code.
    effectLayer = platform::Layer::create();
    effectLayer->setVisible(false);
    addChild(effectLayer, 10);
    effect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_reinforce.json",
                                                             "res/ui/effect/spine_reinforce.atlas", 1.0f);
    if (effect) {
        // Both listeners forward to members, so the rest of the popup is driven by the skeleton's
        // timing. If the skeleton is missing, effect stays null and neither listener will be
        // called from here.
        effect->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        effect->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            spineEventListener(entry, event);
        });
        effectLayer->addChild(effect);
    } else {
        platform::Log::warning("equipment upgrade popup: no effect skeleton; results show without it");
    }
    effectText = upgradeLabel(effectLayer, 24.0f, platform::Vec2::ZERO);
    effectText->enableOutline(platform::Color4B::BLACK, 2);
    effectText->enableShadow();
    // The text has its own switch besides the layer's: it shows only while both it and effectLayer
    // are visible.
    effectText->setVisible(false);

    buildUpgradePage();
    buildHolyWater();
    buildOptionPage();
    buildButtons();
    buildOptionInfo();
    // Set last, so a true value means that every build step above has run.
    built = true;
}

void EquipUpgradePopup::buildUpgradePage() {
    upgradePage = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(618.0f, 468.0f),
                                  kUpgradeScreen);
    upgradePage->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    // The page gets an anchor here but no position, unlike the holy water strip, which is placed
    // for good when it is built.
    mainPanel->addChild(upgradePage);
    titleLabel = upgradeLabel(upgradePage, 36.0f, platform::Vec2(309.0f, 430.0f));
    chanceLabel = upgradeLabel(upgradePage, 24.0f, platform::Vec2(309.0f, 380.0f));
    for (std::size_t row = 0; row < rowNames.size(); ++row) {
        // Rows run downwards in steps of 56: row 0 sits at 320, row 1 at 264, row 2 at 208. A row
        // reads from left to right as name, present value, arrow and next value, and the four
        // arrays share one index.
        const float y = 320.0f - 56.0f * static_cast<float>(row);
        rowNames[row] = upgradeLabel(upgradePage, 24.0f, platform::Vec2(40.0f, y));
        rowNames[row]->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        rowValues[row] = upgradeLabel(upgradePage, 24.0f, platform::Vec2(330.0f, y));
        rowArrows[row] = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kUpgradeScreen);
        rowArrows[row]->setPosition(420.0f, y);
        upgradePage->addChild(rowArrows[row]);
        rowNexts[row] = upgradeLabel(upgradePage, 24.0f, platform::Vec2(520.0f, y));
        rowNexts[row]->setColor(upgrade_texts::kOptionGreen);
    }
    // The text starts at 70, to the right of the icon centred at 50. With a width limit of 505 it
    // ends at 575 at the latest, inside the 618-wide page.
    warningLabel = upgradeLabel(upgradePage, 18.0f, platform::Vec2(70.0f, 60.0f));
    warningLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    warningLabel->setMaxScaleWidth(505.0f);
    platform::Sprite* warningIcon = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kUpgradeScreen);
    warningIcon->setPosition(50.0f, 60.0f);
    upgradePage->addChild(warningIcon);
}

void EquipUpgradePopup::buildHolyWater() {
    holyWaterPanel = ui_nodes::panel("res/ui/unit/unit_equip_item_bg.png", platform::Size(618.0f, 120.0f),
                                     kUpgradeScreen);
    holyWaterPanel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    // 331 is half of the main panel's 662, so the 618-wide strip leaves 22 on each side. The
    // anchor is at the bottom, so its lower edge stays at 170, above the button row placed at 80.
    holyWaterPanel->setPosition(331.0f, 170.0f);
    mainPanel->addChild(holyWaterPanel);
    holyWaterCell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
    holyWaterCell->setScale(0.5f);
    holyWaterCell->setPosition(40.0f, 60.0f);
    holyWaterPanel->addChild(holyWaterCell);
    holyWaterName = upgradeLabel(holyWaterPanel, 28.0f, platform::Vec2(90.0f, 80.0f));
    holyWaterName->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    holyWaterName->setMaxScaleWidth(380.0f);
    holyWaterNote = upgradeLabel(holyWaterPanel, 20.0f, platform::Vec2(90.0f, 40.0f));
    holyWaterNote->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    holyWaterNote->setMaxScaleWidth(390.0f);
    holyWaterCheck = ZubNode::ZubSpriteButton::create(
        "res/ui/unit/unit_equip_item_check_bg.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_HolyWaterCheck(sender); });
    holyWaterCheck->setName("HOLY_WATER");
    holyWaterCheck->createIcon("res/ui/unit/unit_equip_item_check.png");
    holyWaterCheck->setPosition(560.0f, 60.0f);
    holyWaterPanel->addChild(holyWaterCheck);
    // Read after createIcon, the call that gives the button its picture; before it there would be
    // no mark to take.
    holyWaterMark = holyWaterCheck->icon;
    if (!holyWaterMark) {
        // The choice lives on the mark; without its picture an empty one keeps it.
        holyWaterMark = platform::Sprite::create();
        holyWaterCheck->addChild(holyWaterMark);
    }
    // Holy water starts unticked, and the player has to choose it through onClick_HolyWaterCheck.
    holyWaterMark->setVisible(false);
}

// The page is 676 wide and 500 high, and the fixed numbers below rest on that: 338 is its middle
// and 500 its top edge. A change of size has to be carried through to them.
void EquipUpgradePopup::buildOptionPage() {
    optionPage = ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", platform::Size(676.0f, 500.0f),
                                 kUpgradeScreen);
    optionPage->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    mainPanel->addChild(optionPage);
    ZubNode::ZubLabel* title = upgradeLabel(optionPage, 36.0f, platform::Vec2(338.0f, 460.0f));
    title->setString(Language::Lang("common_1252"));
    optionNote = upgradeLabel(optionPage, 20.0f, platform::Vec2(70.0f, 40.0f));
    optionNote->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    optionNote->setMaxScaleWidth(500.0f);
    platform::Sprite* warningIcon = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kUpgradeScreen);
    warningIcon->setPosition(50.0f, 40.0f);
    optionPage->addChild(warningIcon);

    ZubNode::ZubButton* rows = ZubNode::ZubButton::create();
    // With anchor and position both at zero the holder's origin is the page's origin, so the rows
    // below can be placed in page coordinates.
    rows->setAnchorPoint(platform::Vec2::ZERO);
    rows->setPosition(platform::Vec2::ZERO);
    optionPage->addChild(rows);
    for (std::size_t row = 0; row < optionRows.size(); ++row) {
        auto* item = ZubNode::ZubButtonItem::create(
            "res/ui/common/common_text_bg_9.png", "res/ui/common/common_text_bg_10.png",
            "res/ui/common/common_text_bg_10.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_OptionSelect(sender); });
        item->setContentSize(kOptionRowSize);
        item->actionColor(kPressSeconds, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::WHITE);
        // Names count from 1 while the arrays count from 0, so the item in optionRows[0] is called
        // "OPTION_1".
        item->setName("OPTION_" + std::to_string(row + 1));
        // Row 0 sits at 500 - 160 = 340, row 1 at 270 and row 2 at 200. The rows are 66 high with
        // a step of 70, which leaves 4 between neighbours.
        item->setPosition(338.0f, 500.0f - kOptionRowTop - kOptionRowStep * static_cast<float>(row));
        rows->addChild(item);
        optionRows[row] = item;
        optionRowLabels[row] = ui_nodes::label("", kUpgradeFont, 22.0f, platform::Color3B::WHITE);
        // Half of the row's 616 by 66, that is 308 and 33. The label is a child of the row, so it
        // moves and hides with it.
        optionRowLabels[row]->setPosition(kOptionRowSize.width / 2.0f, kOptionRowSize.height / 2.0f);
        item->addChild(optionRowLabels[row]);
    }
    optionTextBack = ui_nodes::sprite("res/ui/unit/unit_equip_text_bg2.png", kUpgradeScreen);
    // The picture and the label of the selected option share the point 338, 80. The label is added
    // after the picture, so it is drawn on top of it.
    optionTextBack->setPosition(338.0f, 80.0f);
    optionPage->addChild(optionTextBack);
    selectedOptionLabel = upgradeLabel(optionPage, 22.0f, platform::Vec2(338.0f, 80.0f));
    selectedOptionLabel->enableOutline(platform::Color4B::BLACK, 2);
    selectedOptionLabel->enableShadow();
    selectedOptionLabel->setMaxScaleWidth(570.0f);
    selectedOptionLabel->setTag(-1);
    optionInfoButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem* sender) { onClick_OptionChangeInfo(sender); });
    optionInfoButton->actionScale(kPressSeconds, 1.0f, 0.9f, 1.0f);
    optionInfoButton->setName("viewSystemBtn");
    // Anchored by its top right corner, so placing it at 676, 500 fits it into the page's top
    // right corner whatever the picture's size.
    optionInfoButton->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    optionInfoButton->setPosition(676.0f, 500.0f);
    optionPage->addChild(optionInfoButton);
}

void EquipUpgradePopup::buildButtons() {
    // Makes a text button, adds it to the main panel and returns it. The click handler is passed
    // as a member function pointer, which lets the buttons differ in their arguments alone; the
    // pointer is copied into the click lambda because that lambda runs long after this one has
    // returned.
    const auto textButton = [this](TextButton::TYPE type, const platform::Size& size, const char* name,
                                   const char* key, void (EquipUpgradePopup::*handler)(platform::Ref*)) {
        TextButton* button = TextButton::create(type, size, [this, handler](ZubNode::ZubButtonItem* sender) {
            (this->*handler)(sender);
        });
        button->setName(name);
        button->setText(Language::Lang(key), 0.0f);
        mainPanel->addChild(button);
        return button;
    };
    // Built outside the helper because it is a PriceButton, with an icon for the gold price and a
    // title instead of a plain text.
    reinforceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, kUpgradeButton,
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Reinforce(sender); });
    reinforceButton->setName("REINFORCE");
    reinforceButton->setPriceIcon(E_GOODS::GOLD);
    reinforceButton->setTitleText(Language::Lang("common_311"), 0.0f);
    mainPanel->addChild(reinforceButton);
    rareButton = textButton(TextButton::TYPE_GREEN, kUpgradeButton, "RARE", "common_564", &EquipUpgradePopup::onClick_Rare);
    optionChangeButton = textButton(TextButton::TYPE_GREEN, kUpgradeButton, "OPTION", "common_778",
                                    &EquipUpgradePopup::onClick_OptionChange);
    keepButton = textButton(TextButton::TYPE_GREEN, kUpgradeSmallButton, "KEEP", "common_733",
                            &EquipUpgradePopup::onClick_OptionConfirm);
    cancelButton = textButton(TextButton::TYPE_GREEN, kUpgradeSmallButton, "CANCEL", "common_729",
                              &EquipUpgradePopup::onClick_OptionCancel);
    retryButton = textButton(TextButton::TYPE_PURPLE, kUpgradeButton, "RETRY", "common_484",
                             &EquipUpgradePopup::onClick_OptionRetry);
    closeButton = textButton(TextButton::TYPE_PURPLE, kUpgradeButton, "CLOSE", "common_1507",
                             &EquipUpgradePopup::onClick_Close);
    // These three start hidden because they overlap the places of the other buttons. The remaining
    // buttons are left visible here, although three of them share one place.
    for (TextButton* hidden : {keepButton, cancelButton, retryButton}) hidden->setVisible(false);
}

// Needs buildButtons to have run. It only sets anchors and positions; which buttons show is
// decided elsewhere.
void EquipUpgradePopup::placeButtons() {
    const platform::Size panel = mainPanel->getContentSize();
    const float middle = panel.width / 2.0f;
    // Reinforce, rare and option change get the same point, so just one of them should be visible
    // at a time. On a 662-wide panel it lies at 331 + 136 = 467. The vector names the common base
    // type because the buttons are of different classes, which a plain braced list could not
    // deduce.
    for (platform::Node* shared : std::vector<platform::Node*>{reinforceButton, rareButton, optionChangeButton})
        shared->setPosition(middle + kUpgradeButtonFromMiddle, kUpgradeButtonAbove);
    // The mirror image of the shared place: 331 - 136 = 195.
    closeButton->setPosition(middle - kUpgradeButtonFromMiddle, kUpgradeButtonAbove);
    keepButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    keepButton->setPosition(panel.width - 40.0f, kUpgradeButtonAbove);
    cancelButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    // Keep has to be placed first, since this reads its position and width. With keep's right edge
    // at 662 - 40 = 622 and a width of 140, cancel's right edge falls at 622 - 140 - 15 = 467.
    cancelButton->setPosition(keepButton->getPositionX() - keepButton->getContentSize().width - 15.0f,
                              kUpgradeButtonAbove);
    retryButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    retryButton->setPosition(40.0f, kUpgradeButtonAbove);
}

// Builds the option list hidden. The dimming layer and the panel are separate children of the
// popup, so whoever shows or hides one must do the same to the other.
void EquipUpgradePopup::buildOptionInfo() {
    const platform::Size size = getContentSize();
    dimLayer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180));
    dimLayer->setVisible(false);
    // 254 keeps the dimming above the cells and the effect, and just below the panel at 255.
    addChild(dimLayer, 254);
    optionInfoPanel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(660.0f, 872.0f),
                                      kUpgradeScreen);
    optionInfoPanel->setPosition(size.width / 2.0f, size.height / 2.0f);
    optionInfoPanel->setVisible(false);
    addChild(optionInfoPanel, 255);
    const platform::Size panel = optionInfoPanel->getContentSize();
    // Takes every touch while the panel shows, so that none reaches the option rows beneath.
    if (ZubNode::ZubSpriteButton* cover =
            ZubNode::ZubSpriteButton::createScale9Sprite("zub/white_pixel.png", [](ZubNode::ZubButtonItem*) {})) {
        cover->setName("INFO_COVER");
        // Takes the popup's size, not the panel's. The panel is centred in the popup and the cover
        // in the panel, so it also takes touches beside the panel.
        cover->setTextureSize(size);
        cover->setOpacity(0);
        cover->setPosition(panel.width / 2.0f, panel.height / 2.0f);
        // The order of -1 keeps the cover beneath the list and the close button, so those two
        // still get their touches.
        optionInfoPanel->addChild(cover, -1);
    }
    ZubNode::ZubLabel* title = upgradeLabel(optionInfoPanel, 36.0f, platform::Vec2(panel.width / 2.0f, panel.height - 60.0f));
    title->setString(Language::Lang("common_777"));
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            // Closing hides the nodes and destroys nothing, so the next opening shows the same
            // list again.
            dimLayer->setVisible(false);
            optionInfoPanel->setVisible(false);
        });
    close->setName("INFO_CLOSE");
    close->setPosition(panel.width - 30.0f, panel.height - 30.0f);
    optionInfoPanel->addChild(close);

    // The options are read once, while the popup is built; a later change to the tables does not
    // reach this list.
    const std::vector<InfoCharacterPassive*> options = GameManager::getInstance().equipment().GetAvailableEquipOption();
    constexpr float kInfoRow = 106.0f;
    const platform::Size list(550.0f, 655.0f);
    platform::ScrollView* scroll = platform::ScrollView::create(list);
    scroll->setDirection(platform::ScrollView::Direction::VERTICAL);
    scroll->setPosition((panel.width - list.width) / 2.0f, 80.0f);
    optionInfoPanel->addChild(scroll);
    // The container is at least as high as the view. Five options need 530, so 655 is used; ten
    // need 1060. Without the minimum a short list would not start at the top of the view.
    const float height = std::max(list.height, kInfoRow * static_cast<float>(options.size()));
    scroll->setContainerSize(platform::Size(list.width, height));
    platform::Node* container = scroll->getContainer();
    for (std::size_t n = 0; n < options.size(); ++n) {
        const InfoCharacterPassive* option = options[n];
        // Heights count from the container's bottom, so rows are measured down from its top, with
        // the half step giving each row's middle. With ten options, row 0 sits at 1060 - 53 = 1007
        // and row 9 at 53.
        const float y = height - kInfoRow * (static_cast<float>(n) + 0.5f);
        ZubNode::ZubLabel* text = upgradeLabel(container, 22.0f, platform::Vec2(10.0f, y));
        text->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        text->setString(Language::Lang(option->getInfo().c_str()));
        // A 330-wide box whose lines sit at 0.8 of the font's own line height.
        text->setDimensions(330.0f, 0.0f);
        text->setLineSpacing(-0.2f * text->getLineHeight());
        ZubNode::ZubLabel* range = upgradeLabel(container, 24.0f, platform::Vec2(list.width - 10.0f, y));
        range->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        // The limits are stored as fractions and shown as percentages: 0.05 and 0.125 become
        // "5.00~12.50%".
        range->setString(ZubUtils::format("%.2f~%.2f%%", static_cast<double>(option->getMin()) * 100.0,
                                          static_cast<double>(option->getMax()) * 100.0));
        if (platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kUpgradeScreen)) {
            line->setName("INFO_LINE");
            // Half a row below the row's middle, which is the border with the next row; in the
            // list of ten the first line lies at 1007 - 53 = 954.
            line->setPosition(list.width / 2.0f, y - kInfoRow / 2.0f);
            container->addChild(line);
        }
    }
    // Row 0 lies at the container's high end, so the minimum offset is what opens the list on its
    // first option. This has to follow setContainerSize, as the minimum depends on the container's
    // height.
    scroll->setContentOffset(scroll->getMinContainerOffset());
}
