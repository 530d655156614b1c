/*
 * Shows a menu of six operations for one piece and passes a press on to what carries it out. The
 * row index ties everything together: the text table, the enable and alarm arrays and the switch
 * in onClick_Row use the same order, so a row can only be moved in all of them at once. initUI
 * builds the rows and ends with drawButtons, which sets their state from the piece and can be run
 * again through redrawOpenMenu. Four rows go to the shared EquipPopup; the other two check the
 * piece and open a popup of their own.
 */
#include "features/equipment/equip_transform_list_popup.h"

#include <new>
#include <string>

#include "data/records/info_equip.h"
#include "features/equipment/equip_decomposition_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_transfer_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kMenuScreen = "equipment operation menu";
constexpr const char* kMenuFont = "fonts/NotoSansCJKkr-Medium.otf";

// The fixed part of a row: language keys for the button and the description, and the button's
// look. The keys are resolved when initUI builds the row.
struct MenuRow {
    const char* buttonKey;
    const char* descriptionKey;
    TextButton::TYPE look;
};
constexpr MenuRow kMenuRows[EquipTransformListPopup::kRows] = {
    {"common_311", "common_325", TextButton::TYPE_GREEN},   {"common_329", "common_283", TextButton::TYPE_GREEN},
    {"common_563", "common_565", TextButton::TYPE_GREEN},   {"common_779", "common_780", TextButton::TYPE_GREEN},
    {"common_796", "common_282", TextButton::TYPE_PURPLE}, {"common_1014", "common_234", TextButton::TYPE_HIGHLIGHT}};

constexpr int kTransferRow = 1;
// Grade and level limits used by drawButtons. All of them are inclusive.
constexpr int kFirstOperationGrade = 6;
constexpr int kLastDecompositionGrade = 10;
constexpr int kFirstTransferLevel = 5;
constexpr int kLastAlarmReinforce = 6;

// The refusal texts of rows 1 and 4: locked, worn, stored.
struct Refusals {
    const char* locked;
    const char* worn;
    const char* stored;
};
constexpr Refusals kTransferRefusals{"common_1238", "common_1296", "common_1446"};
constexpr Refusals kDecompositionRefusals{"common_1239", "common_1297", "common_1447"};

}  // namespace

// The piece is stored after initSharedPopup returns, so it is not yet available inside that call.
// The result is null when the allocation or setup failed.
EquipTransformListPopup* EquipTransformListPopup::create(InfoEquip* equip) {
    EquipTransformListPopup* popup = initSharedPopup(new (std::nothrow) EquipTransformListPopup);
    if (popup) popup->equip = equip;
    return popup;
}

void EquipTransformListPopup::initUI() {
    // The name has to match the key redrawOpenMenu uses to ask the HUD for an open menu.
    setName(kName);
    const platform::Size size = getContentSize();
    panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(660.0f, 800.0f),
                            kMenuScreen);
    panel->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(panel);
    const platform::Size panelSize = panel->getContentSize();

    scrollView = platform::ScrollView::create(platform::Size(panelSize.width - 104.0f, panelSize.height - 115.0f));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    scrollView->setPosition(panelSize.width / 2.0f, panelSize.height - 60.0f);
    panel->addChild(scrollView);
    // Sized to hold the six rows: the first starts at 670 and each next one 110 lower, so the last
    // starts at 120 and ends at 16. A seventh row would need a taller container.
    container = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), 559.0f, 680.0f);
    scrollView->setContainerSize(container->getContentSize());
    scrollView->getContainer()->addChild(container);
    const platform::Size box = container->getContentSize();

    for (int j = 0; j < kRows; ++j) {
        const auto at = static_cast<std::size_t>(j);
        platform::Scale9Sprite* row =
            ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(554.0f, 104.0f), kMenuScreen);
        row->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        // Rows are 104 high at a step of 110, which leaves 6 between them. The shift of -2.5 sets
        // the centre at 277, so a 554 wide row starts exactly at the container's left edge.
        row->setPosition(box.width / 2.0f - 2.5f, box.height - 10.0f - 110.0f * static_cast<float>(j));
        container->addChild(row);
        ZubNode::ZubLabel* description =
            ui_nodes::label(Language::Lang(kMenuRows[at].descriptionKey), kMenuFont, 24.0f, platform::Color3B(94, 72, 50));
        description->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        description->setPosition(30.0f, 52.0f);
        description->setMaxLineWidth(350.0f);
        row->addChild(description);
        descriptions[at] = description;

        // The index is captured by value, because the loop variable is gone by the time the button
        // is pressed.
        TextButton* button = TextButton::create(kMenuRows[at].look, platform::Size(140.0f, 80.0f),
                                                [this, j](ZubNode::ZubButtonItem*) { onClick_Row(j); });
        button->setName("ROW_" + std::to_string(j));
        button->setTextSize(24.0f);
        if (button->label) button->label->setMaxScaleWidth(125.0f);
        button->setText(Language::Lang(kMenuRows[at].buttonKey), 0.0f);
        // Every row gets the alarm mark, hidden at first and moved to the button's upper right;
        // drawButtons decides where it shows.
        button->createIcon2("res/ui/common/common_alarm.png");
        if (button->icon2) {
            button->icon2->setPosition(button->icon2->getPosition() + platform::Vec2(63.0f, 32.0f));
            button->icon2->setVisible(false);
        }
        button->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        button->setPosition(554.0f - 10.0f, 52.0f);
        row->addChild(button);
        rowButtons[at] = button;
    }
    scrollView->setContentOffset(scrollView->getMaxContainerOffset());

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        });
    close->setName("CLOSE");
    close->setPosition(panelSize.width - 30.0f, panelSize.height - 30.0f);
    panel->addChild(close);
    closeButton = close;
    // Has to come last, since it works on the buttons and descriptions stored by the loop above.
    drawButtons();
}

void EquipTransformListPopup::showPopup() { PopupBase::showPopup(); }
void EquipTransformListPopup::hidePopup() { PopupBase::hidePopup(); }
void EquipTransformListPopup::removePopup() { PopupBase::removePopup(); }

// Derives all row states from the piece in one pass, so it can be repeated after the piece
// changes. Before initUI has filled the rows, or without a piece, it returns at once.
void EquipTransformListPopup::drawButtons() {
    if (!equip || !rowButtons[0]) return;
    const InfoEquip& piece = *equip.get();
    const int grade = piece.getGrade();
    const bool relic = piece.isRelic();
    // Listed in row order. A relic is barred from rows 0 to 3, while rows 4 and 5 look only at the
    // grade and its maximum. For the transfer row, a grade 6 piece at level 4 is refused and at
    // level 5 allowed; for decomposition, grade 10 still passes and 11 doesn't.
    const bool enabled[kRows] = {
        !piece.isReinforceMax() && !relic && grade >= kFirstOperationGrade,
        grade >= kFirstOperationGrade && piece.getReinforceLevel() >= kFirstTransferLevel && !relic,
        !piece.isRareMax() && !relic,
        piece.isAddOption() && !relic,
        grade >= kFirstOperationGrade && grade <= kLastDecompositionGrade,
        grade >= kFirstOperationGrade && !piece.isGradeMax()};
    for (std::size_t row = 0; row < rowButtons.size(); ++row) rowButtons[row]->setEnabled(enabled[row]);
    // Swaps in a different description when row 2 is disabled at rare level 4, up to grade 12. A
    // grade 13 piece keeps the text from the table.
    if (!enabled[2] && piece.getRareLevel() == 4 && grade <= 12)
        descriptions[2]->setString(Language::Lang("common_3264"));

    // Marks are possible on rows 0, 2 and 5 only. Row 0 loses its mark above level 6 even if the
    // piece can still be reinforced.
    const bool alarms[kRows] = {piece.isReinforceEnabled() && piece.getReinforceLevel() <= kLastAlarmReinforce, false,
                                piece.isRareEnabled(), false, false, piece.isTranscendence()};
    for (std::size_t row = 0; row < rowButtons.size(); ++row) {
        if (rowButtons[row]->icon2) rowButtons[row]->icon2->setVisible(alarms[row]);
    }
}

// Lets other popups refresh the menu without holding a pointer to it. The cast gives null both
// when no popup is found and when the one found has another type, and then nothing happens.
void EquipTransformListPopup::redrawOpenMenu() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!hud) return;
    if (auto* menu = dynamic_cast<EquipTransformListPopup*>(hud->getPopup(kName))) menu->drawButtons();
}

// Reads the piece without a null test, so the caller has to make sure equip is set. Any row other
// than the transfer row gets the decomposition texts.
bool EquipTransformListPopup::freeToChange(int row) const {
    const Refusals& texts = row == kTransferRow ? kTransferRefusals : kDecompositionRefusals;
    // The first match wins, so a piece that is both locked and worn reports the lock. A wearer of
    // 0 or below counts as not worn.
    const char* refusal = equip->getLock()            ? texts.locked
                          : equip->getWearer() >= 1   ? texts.worn
                          : equip->getStorage()       ? texts.stored
                                                      : nullptr;
    if (!refusal) return true;
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(refusal), {}, {});
    return false;
}

// Plays the sound, runs the row's operation and then closes the menu whatever the outcome, even
// when freeToChange has refused and shown its alert. Rows 0, 2, 3 and 5 do nothing but close the
// menu if no EquipPopup is there.
void EquipTransformListPopup::onClick_Row(int row) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    EquipPopup* detail = EquipPopup::shared();
    switch (row) {
        case 0:
            if (detail) detail->onClick_Reinforce(nullptr);
            break;
        case 2:
            if (detail) detail->onClick_Rare(nullptr);
            break;
        case 3:
            if (detail) detail->onClick_Option(nullptr);
            break;
        case 5:
            if (detail) detail->onClick_Grade(nullptr);
            break;
        // Reached by rows 1 and 4, the two that need the piece to be unlocked, unworn and not
        // stored.
        default:
            if (equip && freeToChange(row)) {
                GameSceneUI* hud = GameSceneUI::getInstance();
                // The casts give both branches the common type the conditional operator needs. The
                // new popup takes the piece before hidePopup runs below, so it doesn't depend on
                // this menu staying open.
                PopupBase* opened = row == kTransferRow ? static_cast<PopupBase*>(EquipTransferPopup::create(equip.get()))
                                                        : static_cast<PopupBase*>(EquipDecompositionPopup::create(equip.get()));
                if (hud && opened) hud->addPopup(opened, true);
            }
            break;
    }
    hidePopup();
}
