/*
 * Lets the player pick one reward from a list and passes the chosen cell to a callback. Three
 * entry methods select the source of the list and lead into show, which resets the state and calls
 * redrawUI; that in turn reads listEntries, fills a pool of reusable cells and arranges them as a
 * grid. Taps either select a cell or open its details, depending on infoMode, and redrawButton
 * keeps the buttons and cell marks in step with that mode. The confirm button runs the callback
 * and then hides the popup.
 */
#include "ui/popups/resource_select_popup.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_equipment.h"
#include "data/pub/pub_tables.h"
#include "data/records/info_equip.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/feature_screens.h"
#include "ui/hud_shared_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

// The initialiser runs during static initialisation and registers the factory under the popup's
// name. The constant exists for that effect; its value carries no information.
const bool resourceSelectPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(ResourceSelectPopup::kName, []() -> platform::Node* { return ResourceSelectPopup::create(); });
    return true;
}();

constexpr const char* kSelectSound = "sound/ui/ui_button.mp3";
const platform::Size kSelectBackground(704.0f, 950.0f);
const platform::Size kSelectButton(252.0f, 84.0f);
// Used both to scale the cells and to compute the grid spacing, which must agree or cells would
// overlap or drift apart.
constexpr float kSelectCellScale = 0.7f;

// Creates an empty label, places it and adds it to the parent. Returns null if no label could be
// made, so users of the result test it.
ZubNode::ZubLabel* selectLabel(platform::Node* parent, float size, const platform::Color3B& colour, float x, float y) {
    ZubNode::ZubLabel* label = system_popup::createLabel("", size, colour);
    if (!label) return nullptr;
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// A picture that cannot be loaded is replaced by an empty sprite, so that layout code can still
// read a size and add children.
platform::Sprite* selectSprite(const char* file) {
    platform::Sprite* sprite = platform::Sprite::create(file);
    return sprite ? sprite : platform::Sprite::create();
}

void selectLabelText(ZubNode::ZubLabel* label, const std::string& text, const platform::Color3B& colour, bool shown) {
    if (!label) return;
    label->setString(text);
    label->setColor(colour);
    label->setVisible(shown);
}

}  // namespace

// The non-throwing form of new passes null on to initSharedPopup when memory runs out.
ResourceSelectPopup* ResourceSelectPopup::create() { return initSharedPopup(new (std::nothrow) ResourceSelectPopup); }

ResourceSelectPopup* ResourceSelectPopup::shared() { return hudSharedPopup<ResourceSelectPopup>(); }

// Balances the retain made for each cell in redrawUI.
ResourceSelectPopup::~ResourceSelectPopup() {
    for (CellItem* cell : cells) cell->release();
}

// Builds the fixed parts once. The cells are not made here but on demand in redrawUI, once the
// number of entries is known.
void ResourceSelectPopup::initUI() {
    const platform::Size screen = getContentSize();
    background = platform::Scale9Sprite::create("res/ui/common/popup/common_popup_bg_1.png");
    // The rest of the layout hangs on the background, so a missing picture is replaced by an empty
    // one.
    if (!background) background = platform::Scale9Sprite::create();
    background->setContentSize(kSelectBackground);
    background->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(background);
    const float width = kSelectBackground.width;
    const float height = kSelectBackground.height;
    titleLabel = selectLabel(background, 32.0f, platform::Color3B(63, 52, 41), width / 2.0f, height - 40.0f);
    if (titleLabel) titleLabel->setString(Language::Lang("common_867"));
    line = selectSprite("res/ui/unit/unit_popup_line_1.png");
    // With the anchor on the lower edge, the height of the line is also the upper limit of the
    // scroll area.
    line->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    line->setPosition(width / 2.0f, height - 190.0f);
    background->addChild(line);
    textLabel = selectLabel(background, 28.0f, platform::Color3B(247, 245, 235), width / 2.0f, height - 190.0f + 65.0f);
    subTextLabel = selectLabel(background, 22.0f, platform::Color3B(169, 178, 193), width / 2.0f, height - 190.0f + 25.0f);
    for (ZubNode::ZubLabel* label : {textLabel, subTextLabel}) {
        if (!label) continue;
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        // Long translations are limited to the popup width less 60.
        label->setMaxScaleWidth(width - 60.0f);
    }
    if (textLabel) textLabel->setString(Language::Lang("common_880"));
    if (subTextLabel) subTextLabel->setString(Language::Lang("common_881"));
    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    if (closeButton) {
        closeButton->setName("CLOSE");
        closeButton->setPosition(width - 40.0f, height - 40.0f);
        background->addChild(closeButton);
    }
    bottomBar = selectSprite("res/ui/common/popup/common_popup_bottom_1.png");
    bottomBar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomBar->setPosition(width / 2.0f, 35.0f);
    background->addChild(bottomBar);
    // The button positions below are fractions of this size, so they adapt to the picture of the
    // bar.
    const platform::Size bar = bottomBar->getContentSize();
    // Creates a button on the bottom bar, with at as its horizontal place from 0 to 1. The tap
    // handler copies this and the member pointer, since it runs long after the local variables of
    // initUI are gone.
    const auto makeButton = [&](TextButton::TYPE type, float at, const char* key, const char* name,
                                void (ResourceSelectPopup::*handler)(ZubNode::ZubButtonItem*)) {
        TextButton* button =
            TextButton::create(type, kSelectButton, [this, handler](ZubNode::ZubButtonItem* sender) { (this->*handler)(sender); });
        if (!button) return button;
        button->setName(name);
        button->setText(Language::Lang(key), 0.0f);
        button->setPosition(bar.width * at, bar.height * 0.45f);
        bottomBar->addChild(button);
        return button;
    };
    infoButton = makeButton(TextButton::TYPE_PURPLE, 0.23f, "common_885", "INFO", &ResourceSelectPopup::onClick_Info);
    // The back button uses the same handler as the info button, because both only flip infoMode.
    // Just one of the two is visible at a time.
    backButton = makeButton(TextButton::TYPE_GREEN, 0.5f, "common_1507", "BACK", &ResourceSelectPopup::onClick_Info);
    confirmButton = makeButton(TextButton::TYPE_GREEN, 0.77f, "common_869", "CONFIRM", &ResourceSelectPopup::onClick_Ok);
    // The scroll area fills the space between the top of the bar and the line. With a bar 110 high
    // it starts at 145 and is 950 - 190 - 145 = 615 high. The lower bound of 0 covers a bar that
    // leaves no room.
    const float barTop = 35.0f + bar.height;
    scrollView = platform::ScrollView::create(platform::Size(width - 40.0f, std::max(0.0f, height - 190.0f - barTop)));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setPosition(20.0f, barTop);
    background->addChild(scrollView);
}

void ResourceSelectPopup::showSummonPopup(int summon, ChoiceCallback callback) {
    // The index has to be stored before show, which reads it through listEntries.
    summonIdx = summon;
    show(LIST_SUMMON, std::move(callback));
}

void ResourceSelectPopup::showMinimapRewardPopup(ChoiceCallback callback) { show(LIST_MINIMAP, std::move(callback)); }

void ResourceSelectPopup::showPubEquipmentPopup(ChoiceCallback callback) {
    show(LIST_PUB_EQUIPMENT, std::move(callback));
}

// Common path of the three entry methods. The popup is reused, so whatever an earlier use changed
// is set again here before the list is drawn.
void ResourceSelectPopup::show(int kind, ChoiceCallback callback) {
    PopupBase::showPopup();
    // Without a background initUI has not built the tree, and the nodes used below would not
    // exist.
    if (!background) return;
    listKind = kind;
    infoMode = false;
    // Drops the earlier choice, so the confirm button starts disabled until a cell is tapped.
    selected = nullptr;
    bottomBar->setVisible(true);
    // The limits are read from the nodes themselves, so the scroll area follows their present
    // positions.
    const float lineBottom = line->getPositionY();
    const float barTop = bottomBar->getPositionY() + bottomBar->getContentSize().height;
    scrollView->setViewSize(platform::Size(background->getContentSize().width - 40.0f, std::max(0.0f, lineBottom - barTop)));
    scrollView->setPositionY(barTop);
    if (titleLabel) titleLabel->setString(Language::Lang("common_979"));
    if (textLabel) {
        textLabel->setString(Language::Lang("common_1819"));
        textLabel->setPositionY(lineBottom + 65.0f);
    }
    // The second line of text is visible for the pub list alone; the other lists set it but keep
    // it hidden.
    if (kind == LIST_PUB_EQUIPMENT) {
        selectLabelText(subTextLabel, Language::Lang("str_pirupub_106"), platform::Color3B(247, 245, 235), true);
    } else {
        selectLabelText(subTextLabel, Language::Lang("common_1680"), platform::Color3B(169, 178, 193), false);
    }
    // Replaces the callback of an earlier use, so an old receiver is not called for the new list.
    choiceCallback = std::move(callback);
    redrawUI();
}

// Converts the rows of the current source into one common form. An unknown listKind gives an empty
// list, which redrawUI can handle.
std::vector<StructReward> ResourceSelectPopup::listEntries() const {
    std::vector<StructReward> entries;
    GameManager& data = GameManager::getInstance();
    // source and number record which box or table row an entry came from, so that this can be read
    // back from the chosen cell's reward. Sources without such a value pass 0.
    const auto entryOf = [](int type, int index, int count, int grade, int source, int number) {
        StructReward entry;
        entry.type = type;
        entry.index = index;
        entry.count = count;
        entry.grade = grade;
        entry.boxIndex = source;
        entry.boxNum = number;
        return entry;
    };
    if (listKind == LIST_SUMMON) {
        // One grade is looked up for the whole box and given to every row.
        const int grade = GameManager::GetEquipSelectBoxEquipGrade(summonIdx, 0);
        for (const InfoSummonProbability* row : data.summons().GetSummonProbabilityInfo(summonIdx))
            entries.push_back(entryOf(row->getIType(), row->getIIdx(), row->getICount(), grade, summonIdx, row->getNum()));
    } else if (listKind == LIST_MINIMAP) {
        for (const InfoEventTileMapReward* row : data.events().GetInfoEventTileMapReward().records()) {
            // Rows of another type are left out of the list.
            if (row->getType() != 0) continue;
            entries.push_back(entryOf(row->getRewardType(), row->getRewardIdx(), row->getRewardCount(), 0, row->getIdx(), 0));
        }
    } else if (listKind == LIST_PUB_EQUIPMENT) {
        for (const InfoPubEquipment* row : data.pub().GetInfoPubEquipment().records()) {
            const InfoEquip* equip = data.equipment().GetEquip(row->getRewardIdx());
            // The grade comes from the equipment record, so a row without one cannot be listed.
            if (!equip) continue;
            entries.push_back(
                entryOf(row->getRewardType(), row->getRewardIdx(), row->getRewardCount(), equip->getGrade(), 0, 0));
        }
    }
    return entries;
}

// Brings the cells in line with the current entries. The pool grows when needed and never shrinks:
// after a list of 12, a list of 5 reuses the first five cells and leaves seven hidden.
void ResourceSelectPopup::redrawUI() {
    if (!scrollView) return;
    const std::vector<StructReward> entries = listEntries();
    // All cells are hidden and deselected first, so that surplus cells and old selection marks do
    // not show through.
    for (CellItem* cell : cells) {
        cell->setVisible(false);
        cell->setSelect(false);
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Entries are taken in order and at most one cell is added per step, so cells[k] exists
        // after this block.
        if (k >= cells.size()) {
            // The mode is tested when the tap happens, not when the cell is made, so switching
            // modes needs no new cells.
            CellItem* made = CellItem::create(CellItem::CELLITEM_REWARD, scrollView, [this](CellItem* cell) {
                infoMode ? onClick_CellInfo(cell) : onClick_CellSelect(cell);
            });
            if (!made) return;
            made->setScale(kSelectCellScale);
            // `cells` holds this reference until it is cleared; a list member, not a request hold.
            made->retain();
            scrollView->getContainer()->addChild(made);
            cells.push_back(made);
        }
        CellItem* cell = cells[k];
        cell->setVisible(true);
        // The reward must be set before getInfoEquip is read below, as the equipment belongs to
        // the reward shown.
        cell->setReward(entries[k], true);
        cell->showSelect(true, false);
        // The grade shown is replaced by the one looked up for the entry's box, with the present
        // grade passed in as the second argument.
        if (InfoEquip* equip = cell->getInfoEquip())
            equip->setGrade(GameManager::GetEquipSelectBoxEquipGrade(entries[k].boxIndex, equip->getGrade()));
    }
    // With nothing listed there is no cell to measure the grid by.
    if (!entries.empty()) {
        // The box of the button is measured inside the cell and does not include the cell's scale,
        // hence the factor. A button 150 wide gives a pitch of 150 * 0.7 + 10 = 115.
        const platform::Rect box = cells.front()->getButton()->getBoundingBox();
        const float pitchWidth = box.size.width * kSelectCellScale + 10.0f;
        const float pitchHeight = box.size.height * kSelectCellScale + 10.0f;
        // Rounds up to whole rows: if kColumns were 5, 10 entries would need 9 / 5 + 1 = 2 rows
        // and 11 entries 3. The subtraction is on an unsigned size and relies on the check for an
        // empty list.
        const int rows = static_cast<int>((entries.size() - 1) / kColumns + 1);
        const platform::Size view = scrollView->getViewSize();
        // The container is at least as high as the view, so a short list still starts at the top.
        const float height = std::max(static_cast<float>(static_cast<int>(pitchHeight * static_cast<float>(rows))), view.height);
        scrollView->setContainerSize(platform::Size(view.width, height));
        // Scrolls to the first row. Heights grow upwards, so a container of 900 in a view of 600
        // needs an offset of -300 to bring its top into sight.
        scrollView->setContentOffset(platform::Vec2(0.0f, view.height - height));
        // The first column lies two pitches left of the middle, which puts the third column
        // exactly on it.
        const float left = static_cast<float>(static_cast<int>(view.width * 0.5f - 2.0f * pitchWidth));
        // Half a pitch plus a margin of 14 below the top gives the centre of the first row; later
        // rows are subtracted from it.
        const float top = static_cast<float>(static_cast<int>(height - pitchHeight * 0.5f - 14.0f));
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const auto column = static_cast<float>(k % kColumns);
            const auto row = static_cast<float>(k / kColumns);
            cells[k]->setPosition(pitchWidth * column + left, top - pitchHeight * row);
        }
    }
    // Runs even for an empty list, so the buttons match the freshly reset mode and selection.
    redrawButton();
}

// Shows the state held in infoMode and selected. It changes neither, so it can be called after any
// change to them.
void ResourceSelectPopup::redrawButton() {
    if (!bottomBar || !bottomBar->isVisible()) return;
    if (confirmButton) {
        confirmButton->setVisible(!infoMode);
        // Confirming is possible only while a cell is selected, which matches the test in
        // onClick_Ok.
        confirmButton->setEnabled(selected != nullptr);
    }
    if (infoButton) infoButton->setVisible(!infoMode);
    if (backButton) backButton->setVisible(infoMode);
    for (CellItem* cell : cells) {
        // Cells carry either the info icon or the selection frame, to show what a tap will do.
        // Hidden cells from the pool are updated too, which does no harm because redrawUI sets
        // them again before use.
        cell->showInfoIcon(infoMode);
        cell->showSelect(!infoMode, false);
    }
}

void ResourceSelectPopup::onClick_Info(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kSelectSound);
    // The selection is kept while details are viewed, so returning from info mode leaves the
    // earlier choice in place.
    infoMode = !infoMode;
    redrawButton();
}

void ResourceSelectPopup::onClick_CellSelect(CellItem* cell) {
    SoundManager::SoundEffectStart(kSelectSound);
    if (!cell) return;
    // Clearing the old cell before marking the new one keeps a single selection. Tapping the
    // selected cell again clears and sets it, so it stays selected.
    if (selected) selected->setSelect(false);
    cell->setSelect(true);
    selected = cell;
    redrawButton();
}

void ResourceSelectPopup::onClick_Ok(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kSelectSound);
    // Guards the callback against a null cell, in addition to the disabled button.
    if (!selected) return;
    // The callback reads the cell before the hide.
    if (choiceCallback) choiceCallback(selected);
    hidePopup();
}

void ResourceSelectPopup::onClick_CellInfo(CellItem* cell) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!cell || !hud) return;
    // Equipment has a preview screen of its own; other rewards open in a new ResourcePopup on top
    // of this one.
    if (cell->getRewardType() == reward_kind::kEquipment) {
        feature_screens::previewEquip(cell->getInfoEquip(), true);
        return;
    }
    ResourcePopup* popup = ResourcePopup::create();
    if (!popup) return;
    // The popup is attached to the interface before it is shown with the reward of the cell. This
    // popup stays open beneath it, with its mode and selection unchanged.
    hud->addPopup(popup, true);
    popup->showPopup(cell->getReward(), static_cast<CellItem::E_CELLITEMTYPE>(0), false);
}

void ResourceSelectPopup::hidePopup() { PopupBase::hidePopup(); }

void ResourceSelectPopup::removePopup() { PopupBase::removePopup(); }
