/*
 * Shows what one hero's artifact gives at levels 10, 20 and 30, one row for each. initUI builds
 * the panel and keeps every row's background and value label in two arrays that share an index.
 * showPopup stores the hero and level and calls drawInfo, which looks up a record for each row,
 * colours the row by whether its level is reached and writes the value. initUI therefore has to
 * run first, as drawInfo only fills widgets that already exist.
 */
#include "features/gifts/artifact_unique_info_popup.h"

#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_artifact.h"
#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kUniqueScreen = "Artifact unique bonus popup";
constexpr float kUniquePanelWidth = 660.0f;
constexpr float kUniquePanelHeight = 950.0f;
constexpr float kUniqueRowHeight = 140.0f;
const platform::Color3B kUniqueReached(182, 215, 168);
const platform::Color3B kUniqueAhead(204, 204, 204);
// This table and kUniqueValueKeys are read with the same index, from 0 to kBonuses - 1. All three
// must keep the same length, or the loops read past an array's end or leave entries out.
constexpr int kUniqueLevelsOf[] = {10, 20, 30};
constexpr const char* kUniqueValueKeys[] = {"common_3033", "common_3034", "common_3035"};

ZubNode::ZubLabel* uniqueBlackLabel(const std::string& text, float size) {
    return ui_nodes::label(text, Language::CommonFont(), size, platform::Color3B::BLACK);
}

}  // namespace

ArtifactUniqueInfoPopup* ArtifactUniqueInfoPopup::create() {
    // The nothrow form yields a null pointer instead of an exception when memory runs out, and
    // that pointer goes to initSharedPopup as it is.
    return initSharedPopup(new (std::nothrow) ArtifactUniqueInfoPopup);
}

ArtifactUniqueInfoPopup::~ArtifactUniqueInfoPopup() = default;

void ArtifactUniqueInfoPopup::hidePopup() { PopupBase::hidePopup(); }

void ArtifactUniqueInfoPopup::removePopup() { PopupBase::removePopup(); }

// Everything is placed in the coordinates of the 660 by 950 panel. The value texts stay empty
// here, since the hero is not known until showPopup.
void ArtifactUniqueInfoPopup::initUI() {
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png",
                                                    platform::Size(kUniquePanelWidth, kUniquePanelHeight), kUniqueScreen);
    panel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(panel);
    const float w = kUniquePanelWidth;
    const float h = kUniquePanelHeight;
    if (auto* close = ZubNode::ZubSpriteButton::createSprite(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); })) {
        close->setName("CLOSE");
        close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        close->setPosition(w - 40.0f, h - 40.0f);
        panel->addChild(close);
    }
    ZubNode::ZubLabel* title = uniqueBlackLabel(Language::Lang("common_3032"), 32.0f);
    title->setMaxScaleWidth(w - 100.0f);
    title->setPosition(w / 2.0f, h - 90.0f);
    panel->addChild(title);
    platform::Sprite* upper = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kUniqueScreen);
    upper->setPosition(w / 2.0f, title->getPositionY() - title->getContentSize().height / 2.0f - 30.0f);
    panel->addChild(upper);
    for (int i = 0; i < kBonuses; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The row starts white and drawInfo replaces the colour, so a white row is one that has
        // not been filled yet.
        platform::LayerColor* row = platform::LayerColor::create(platform::Color4B(255, 255, 255, 255), w - 110.0f, kUniqueRowHeight);
        row->setName("ROW_" + std::to_string(i));
        // A colour layer is placed by its lower left corner, so 70, half the row height, is taken
        // off to centre it. The rows start at 628.25, 438.25 and 248.25, a step of 190 for a
        // height of 140, which leaves gaps of 50.
        row->setPosition(55.0f, (0.735f - 0.2f * static_cast<float>(i)) * h - 70.0f);
        panel->addChild(row);
        rowBackgrounds[at] = row;
        const float rowWidth = row->getContentSize().width;
        ZubNode::ZubLabel* label = uniqueBlackLabel(ZubUtils::format(Language::Lang("common_3030").c_str(), kUniqueLevelsOf[i]), 30.0f);
        label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        label->setMaxScaleWidth(200.0f);
        label->setPosition(rowWidth * 0.05f, kUniqueRowHeight / 2.0f + 3.0f);
        row->addChild(label);
        ZubNode::ZubLabel* value = uniqueBlackLabel("", 30.0f);
        value->setName("VALUE");
        value->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        // The row is 550 wide. The level text ends by 27.5 + 200 = 227.5 and the value, centred at
        // 385, starts at 235 at the earliest, so the two cannot meet.
        value->setMaxScaleWidth(300.0f);
        value->setPosition(rowWidth * 0.7f, kUniqueRowHeight / 2.0f + 3.0f);
        row->addChild(value);
        valueLabels[at] = value;
        // Lines go only between rows, so the last row gets none. The first is at 0.635 * 950 =
        // 603.25, the middle of the gap from 578.25 to 628.25.
        if (i < kBonuses - 1) {
            platform::Sprite* separator = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kUniqueScreen);
            separator->setPosition(w / 2.0f, (0.635f - 0.2f * static_cast<float>(i)) * h);
            panel->addChild(separator);
        }
    }
    if (TextButton* confirm = TextButton::create(TextButton::TYPE_GREEN, platform::Size(240.0f, 100.0f),
                                                 [this](ZubNode::ZubButtonItem* b) { onClick_Btn(b); })) {
        // The same name as the cross in the corner is enough to make this button close the popup,
        // because onClick_Btn goes by name alone.
        confirm->setName("CLOSE");
        confirm->setText(Language::Lang("common_1733"), 0.0f);
        if (confirm->label != nullptr) confirm->label->setMaxScaleWidth(225.0f);
        confirm->setPosition(w / 2.0f, 135.0f);
        panel->addChild(confirm);
        // The lower line is placed from the button's height and so is made only when the button
        // exists.
        platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kUniqueScreen);
        lower->setPosition(w / 2.0f, 135.0f + confirm->getContentSize().height / 2.0f + 30.0f);
        panel->addChild(lower);
    }
}

// Both fields are set before drawInfo because it reads them and takes no arguments. Calling this
// again with another hero or level redraws the same rows.
void ArtifactUniqueInfoPopup::showPopup(int hero, int level) {
    PopupBase::showPopup();
    heroIdx = hero;
    artifactLevel = level;
    drawInfo();
}

void ArtifactUniqueInfoPopup::drawInfo() {
    for (int i = 0; i < kBonuses; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // initUI stores the background and the value label in the same pass, so this one test
        // covers both pointers.
        if (rowBackgrounds[at] == nullptr) continue;
        const InfoCharacterArtifact* record =
            GameManager::getInstance().characters().GetInfoCharacterArtifact(heroIdx, kUniqueLevelsOf[i]);
        // Without a record for this hero and level the row is left as it was: white and without a
        // value on the first draw.
        if (record == nullptr) continue;
        // Reaching the level exactly counts. At level 20 the rows for 10 and 20 are marked as
        // reached and 30 is not, while at 19 only the first is.
        rowBackgrounds[at]->setColor(artifactLevel < kUniqueLevelsOf[i] ? kUniqueAhead : kUniqueReached);
        // The values are numbered from 1 and each row reads its own number from its own level's
        // record: the middle row takes value 2 of the record for level 20.
        valueLabels[at]->setString(
            ZubUtils::format(Language::Lang(kUniqueValueKeys[i]).c_str(), record->getUniqueValue(i + 1)));
    }
}

void ArtifactUniqueInfoPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    // The sound comes before the test, so every button wired to this handler clicks audibly even
    // if its name leads to nothing.
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (sender != nullptr && sender->getName() == "CLOSE") hidePopup();
}
