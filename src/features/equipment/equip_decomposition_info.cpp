/*
 * Builds and shows the help sheet that explains what each grade yields. The sheet is built on the
 * first request and afterwards only shown and hidden, with infoPanel as the shared handle. Its
 * texts come from a fixed table in this code, not from the grade records that fill the popup's
 * yield cells, so a change in yields has to be made in both places.
 */
#include <string>

#include "features/equipment/equip_decomposition_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kDecompInfoScreen = "equipment decomposition info";
constexpr const char* kDecompInfoFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kDecompInfoText(94, 72, 50);
const platform::Color3B kDecompInfoTitle(187, 114, 61);
constexpr int kDecompInfoFirstGrade = 6;
constexpr int kDecompInfoLastGrade = 10;

// What each grade yields, as the client explains it: the format and its fixed numbers.
struct DecompGradeText {
    const char* key;
    // Only the first count entries are used; the remaining ones are zero from the initializer.
    int values[5];
    int count;
};
// Row 0 belongs to kDecompInfoFirstGrade, so grade 8 reads row 2. The table needs one row for each
// grade up to kDecompInfoLastGrade, because buildInfoPanel indexes it without a check.
constexpr DecompGradeText kDecompGradeTexts[] = {{"common_5", {2, 5, 3}, 3},
                                                 {"common_5", {4, 5, 8}, 3},
                                                 {"common_3", {6, 6, 1, 8}, 4},
                                                 {"common_3", {9, 6, 4, 8}, 4},
                                                 {"common_4", {14, 9, 1, 4, 8}, 5}};

// The number of arguments must match the placeholders in the language text. Rows that share a key
// therefore need the same count, as both common_5 rows do with 3.
std::string decompGradeText(const DecompGradeText& text) {
    const std::string format = Language::Lang(text.key);
    const int* v = text.values;
    switch (text.count) {
        case 3: return ZubUtils::format(format.c_str(), v[0], v[1], v[2]);
        case 4: return ZubUtils::format(format.c_str(), v[0], v[1], v[2], v[3]);
        default: return ZubUtils::format(format.c_str(), v[0], v[1], v[2], v[3], v[4]);
    }
}

ZubNode::ZubLabel* decompInfoLabel(platform::Node* parent, const std::string& text, float size, float x, float y,
                                   const platform::Vec2& anchor = platform::Vec2::ANCHOR_MIDDLE_LEFT) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kDecompInfoFont, size, kDecompInfoText);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

// The second test is needed because buildInfoPanel leaves infoPanel unset when its button cannot
// be created.
void EquipDecompositionPopup::showEquipDecomInfo() {
    if (!infoPanel) buildInfoPanel();
    if (infoPanel) infoPanel->setVisible(true);
}

void EquipDecompositionPopup::buildInfoPanel() {
    const platform::Size size = getContentSize();
    // The panel's root is one button as large as the popup, so a tap on it closes the help.
    // Opacity 0 hides its white texture.
    ZubNode::ZubSpriteButton* closer = ZubNode::ZubSpriteButton::createScale9Sprite(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            if (infoPanel) infoPanel->setVisible(false);
        });
    if (!closer) return;
    closer->setName("INFO_PANEL");
    closer->setTextureSize(size);
    closer->setOpacity(0);
    closer->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Order 99 puts the help above the effect layer, which is added at 10.
    addChild(closer, 99);
    infoPanel = closer;
    platform::Scale9Sprite* sheet =
        ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(620.0f, 1170.0f), kDecompInfoScreen);
    sheet->setPosition(size.width / 2.0f, size.height / 2.0f);
    closer->addChild(sheet);
    const float w = sheet->getContentSize().width;
    const float h = sheet->getContentSize().height;
    // Left margin of 5 percent, which is 31 on a sheet 620 wide.
    const float x = w * 0.05f;
    ZubNode::ZubLabel* title = decompInfoLabel(sheet, Language::Lang("common_1256"), 34.0f, w / 2.0f, h - 56.0f,
                                               platform::Vec2::ANCHOR_MIDDLE);
    title->setColor(kDecompInfoTitle);
    ZubNode::ZubLabel* intro = decompInfoLabel(sheet, Language::Lang("common_99"), 19.0f, x, h - 200.0f);
    intro->setMaxLineWidth(560.0f);
    // Lines 40 apart: the spacing adds what the font's own line height lacks.
    intro->setLineSpacing(40.0f - intro->getLineHeight());
    decompInfoLabel(sheet, Language::Lang("common_235"), 24.0f, x, h - 358.0f);
    for (int grade = kDecompInfoFirstGrade; grade <= kDecompInfoLastGrade; ++grade) {
        const int i = grade - kDecompInfoFirstGrade;
        // Blocks are 130 apart. On a sheet 1170 high the grade 6 heading sits at 730 and the grade
        // 10 heading at 210, each with its text starting 20 lower.
        const float headingY = h - 440.0f - 130.0f * static_cast<float>(i);
        ZubNode::ZubLabel* heading = decompInfoLabel(
            sheet, ZubUtils::format(Language::Lang("common_141").c_str(), grade), 24.0f, x, headingY);
        // Stars begin 20 after the measured heading, so a longer translation pushes them right.
        // Grade 6 gets one star and grade 10 five.
        float starX = x + heading->getContentSize().width + 20.0f;
        for (int star = 0; star <= i; ++star) {
            platform::Sprite* mark = ui_nodes::sprite("res/ui/equip/equip_icon_star_1.png", kDecompInfoScreen);
            mark->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
            mark->setPosition(starX, headingY);
            sheet->addChild(mark);
            starX += mark->getContentSize().width;
        }
        ZubNode::ZubLabel* yields =
            decompInfoLabel(sheet, decompGradeText(kDecompGradeTexts[i]), 22.0f, x,
                            h - 460.0f - 130.0f * static_cast<float>(i), platform::Vec2::ANCHOR_TOP_LEFT);
        // Wrapping at 90 percent leaves the same 5 percent margin on the right as on the left.
        yields->setMaxLineWidth(w * 0.9f);
    }
}
