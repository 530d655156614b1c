/*
 * Shows the locally saved clear time of each lab stage, with their sum in a header above a
 * scrolling list. initUI does all the work: it reads the stage count from the settings, adds up
 * the times, and then places each part from the lower edge of the one above it, so the order of
 * the steps matters. The times are read while the popup is being built, and a time saved later
 * does not change the labels already made.
 */
#include "features/dungeons/lab_time_list_popup.h"

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kTimeListScreen = "lab time list popup";
// Container height set aside per stage. It exceeds the real distance between rows, 100 of height
// plus a 7.5 gap, and the surplus makes up for the margin above the first row.
constexpr float kLabTimeRowStep = 114.0f;

// Registers the factory during static initialisation; the bool exists only to run the lambda.
const bool labTimeListScreen = [] {
    GameSceneUI::SetPrebuiltFactory(LabTimeListPopup::kName, []() -> platform::Node* { return LabTimeListPopup::create(); });
    return true;
}();

// Stage 3 is read from the key "lab_3_stage". A stage without a saved time gives 0, which adds
// nothing to the total and marks it as unset in the list.
double labStageSeconds(int stage) { return ZubUtils::UserDefaultDouble(ZubUtils::format("lab_%d_stage", stage), 0.0, false); }


}  // namespace

LabTimeListPopup* LabTimeListPopup::create() { return initSharedPopup(new LabTimeListPopup); }

void LabTimeListPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* background = parts::background(*this, "res/ui/common/small_popup/common_spopup_bg_2.png",
                                                           platform::Size(660.0f, 872.0f), kTimeListScreen);
    const platform::Size bg = background->getContentSize();
    ZubNode::ZubSpriteButton* close = parts::closeButton([this] { hidePopup(); });
    close->setName("CLOSE");
    close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    close->setPosition(bg.width - close->getContentSize().width / 2.0f, bg.height - close->getContentSize().height / 2.0f);
    background->addChild(close);

    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kTimeListScreen);
    divider->setPosition(bg.width / 2.0f, bg.height - 136.0f);
    background->addChild(divider);
    ZubNode::ZubLabel* title = parts::label(Language::Lang("common_487"), 36.0f, parts::kDarkBrown, false, false);
    title->setPosition(334.0f, bg.height - 90.0f);
    background->addChild(title);

    const int stages = GameManager::GetSettingInt(E_SETTING::LAB_MAX_STAGE);
    double total = 0.0;
    for (int n = 1; n <= stages; ++n) total += labStageSeconds(n);

    platform::Scale9Sprite* header = ui_nodes::panel("res/ui/guild/guild_tap_bg_1.png", kTimeListScreen);
    const platform::Size bar = header->getContentSize();
    header->setContentSize(platform::Size(bar.width * 0.9f, bar.height));
    header->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    header->setPosition(bg.width / 2.0f, parts::bottomOf(divider) - 20.0f);
    background->addChild(header);
    // Read after the resize above, because the caption and the total are placed by the narrowed
    // width.
    const platform::Size headerSize = header->getContentSize();
    ZubNode::ZubLabel* caption = parts::label(Language::Lang("common_472"), 20.0f, parts::kGold, true, true);
    caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    caption->setPosition(30.0f, headerSize.height / 2.0f);
    header->addChild(caption);
    totalLabel = parts::label(ZubUtils::convertNumberToTime(total, ZubUtils::FORM_STOPWATCH), 20.0f, parts::kLight, true, true);
    totalLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    totalLabel->setPosition(headerSize.width - 20.0f, headerSize.height / 2.0f);
    header->addChild(totalLabel);

    // The view stands 60 above the background's bottom and is 60 shorter than the header's lower
    // edge is high, so its top meets the header exactly.
    scrollView = platform::ScrollView::create(platform::Size(bg.width, parts::bottomOf(header) - 60.0f));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setPosition(0.0f, 60.0f);
    background->addChild(scrollView);
    // A count of zero or less gives an empty container, and the loop below then makes no rows. Ten
    // stages give a height of 1140.
    const float height = static_cast<float>(stages > 0 ? stages : 0) * kLabTimeRowStep;
    scrollView->setContainerSize(platform::Size(bg.width, height));
    platform::Node* container = scrollView->getContainer();
    for (int n = 1; n <= stages; ++n) {
        platform::Scale9Sprite* row = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(556.0f, 100.0f), kTimeListScreen);
        row->setName(ZubUtils::format("%d_bg", n));
        row->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        // Each row finds its predecessor by name, so the "%d_bg" pattern has to match the one set
        // above. A failed lookup would put the row in the first row's place.
        const platform::Node* above = n == 1 ? nullptr : container->getChildByName(ZubUtils::format("%d_bg", n - 1));
        // Rows are anchored at their top edge. With ten stages the first top is at 1105, the
        // second at 997.5, and the last row ends at 37.5, still inside the container.
        row->setPosition(bg.width / 2.0f, above == nullptr ? height - 35.0f : parts::bottomOf(above) - 7.5f);
        scrollView->addChild(row);
        const platform::Size size = row->getContentSize();
        // The translated text is itself the format string, so in every language it has to take
        // exactly one integer.
        ZubNode::ZubLabel* name = parts::label(ZubUtils::format(Language::Lang("common_127").c_str(), n), 28.0f,
                                               parts::kOrangeBrown, false, false);
        name->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        name->setPosition(40.0f, size.height / 2.0f);
        row->addChild(name);
        const double seconds = labStageSeconds(n);
        // A saved time is drawn in green; a stage without one shows a zero stopwatch in the light
        // colour.
        ZubNode::ZubLabel* value = parts::label(ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_STOPWATCH), 28.0f,
                                                seconds != 0.0 ? parts::kGreen : parts::kLight, true, true);
        value->setName("value");
        value->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        value->setPosition(size.width - 40.0f, size.height / 2.0f);
        row->addChild(value);
    }
    // The container's origin is at its bottom, so the minimum offset shows the first stage. It
    // depends on the container size, which therefore has to be set earlier.
    scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
}
