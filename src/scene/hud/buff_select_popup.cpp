/*
 * Offers up to three random buffs that the run does not have yet and hands the player's pick to a
 * callback. showPopup() stores the callback and calls drawUI(), which filters the lab's table,
 * shuffles the rest, fills the buttons and preselects the first offer. A tap on a buff goes
 * through onClick_Btn() to highlight(), which updates choice; SELECT calls hidePopup(), which
 * passes choice on. Each button carries its buff as user object, and that is where highlight()
 * reads it. The static helpers for text, icons, band and button serve other popups as well.
 */
#include "scene/hud/buff_select_popup.h"

#include <algorithm>
#include <utility>

#include "battle/battle.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_buttons.h"
#include "scene/hud/hud_parts.h"
#include "toolkit/language.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kBuffSelectPopupPart = "BuffSelectPopup";
constexpr const char* kEmptySlot = "res/icon/skill_passive/m_skill_passive_empty.png";
constexpr const char* kHighlight = "res/ui/common/buff_frame_light.png";
constexpr platform::Color3B kTitleColour{246, 206, 44};
constexpr platform::Color3B kBuffSelectPopupTextColour{247, 245, 235};
// Applied to the tier frame and the highlight alike, which keeps the two lined up over the icon.
const platform::Vec2 kFrameOffset(5.0f, -6.0f);

ZubNode::ZubLabel* outlined(const std::string& text, float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* made = hud_parts::label(text, size);
    made->setColor(colour);
    made->enableOutline(platform::Color4B::BLACK, 2);
    return made;
}

void setSpriteFile(platform::Sprite* sprite, const std::string& file) {
    if (sprite != nullptr) sprite->setTexture(file);
}

}  // namespace

// The value is a fraction, so 0.125 is multiplied to 12.5 and printed as "12.50%"; the doubled
// percent sign in the format prints a single one.
std::string BuffSelectPopup::buffText(int buffIdx, float value) {
    return GameManager::GetCharacterEffectName(buffIdx) + ZubUtils::format("%.2f%%", static_cast<double>(value) * 100.0);
}

// The result points to a string literal, so it stays valid for the whole run and needs no copy.
const char* BuffSelectPopup::tierFrame(int tier) {
    switch (tier) {
        case 2: return "res/ui/common/buff_frame_blue.png";
        case 3: return "res/ui/common/buff_frame_purple.png";
        default: return "res/ui/common/buff_frame_green.png";
    }
}

// The effect kind is the file number: kind 7 gives buff_7.png.
std::string BuffSelectPopup::buffIcon(int buffIdx) {
    return ZubUtils::format("res/icon/skill_active/buff_%d.png", buffIdx);
}

bool BuffSelectPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

// The children are placed in fractions of the band's size, so the band has to be made first.
void BuffSelectPopup::initUI() {
    background = addBand(this, kBandHeight);
    const float w = background->getContentSize().width;
    const float h = background->getContentSize().height;

    ZubNode::ZubLabel* title = outlined(Language::Lang("common_2825"), 35.0f, kTitleColour);
    title->setPosition(0.5f * w, 0.8f * h);
    title->setMaxScaleWidth(w - 40.0f);
    background->addChild(title);

    buttons.clear();
    for (int i = 0; i < kOffers; ++i) {
        ZubNode::ZubSpriteButton* button =
            ZubNode::ZubSpriteButton::createSprite(kEmptySlot, [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); });
        if (button == nullptr) continue;
        // onClick_Btn() tells the buttons apart by this name, so it must stay the same in both
        // places.
        button->setName("SKILL");
        button->setTag(i);
        button->setScale(2.0f);
        button->setTouchEnabled(true, true);
        // The three buttons stand at 0.2, 0.5 and 0.8 of the band's width.
        button->setPosition(w * (0.2f + 0.3f * static_cast<float>(i)), 0.5f * h);
        // Two pictures lie over the button: icon is the tier frame and always shows, while icon2
        // is the glow that highlight() turns on for the chosen buff alone.
        button->createIcon(tierFrame(1), false);
        button->createIcon2(kHighlight, false);
        const platform::Size size = button->getContentSize();
        const platform::Vec2 at = platform::Vec2(size.width / 2.0f, size.height / 2.0f) + kFrameOffset;
        if (button->icon != nullptr) {
            button->icon->setScale(0.93f);
            button->icon->setPosition(at);
        }
        if (button->icon2 != nullptr) {
            button->icon2->setPosition(at);
            button->icon2->setVisible(false);
        }
        background->addChild(button);
        buttons.push_back(button);
    }

    description = outlined("", 32.0f, kBuffSelectPopupTextColour);
    description->setPosition(0.5f * w, 0.2f * h);
    description->setMaxScaleWidth(w - 40.0f);
    background->addChild(description);

    const auto clicked = [this](ZubNode::ZubButtonItem* sender) { onClick_Btn(sender); };
    const platform::Size selectSize(236.0f, 100.0f);
    // The negative height puts the button 100 units below the band's lower edge, though it remains
    // the band's child and is shown and hidden with it.
    const platform::Vec2 selectAt(0.5f * w, -100.0f);
    // SELECT is the shared green text button.
    if (!hud_buttons::canMake()) {
        // The plain button comes back already named, labelled and attached to the band, so the
        // steps below must not run for it a second time.
        platform::Log::warning(std::string(kBuffSelectPopupPart) + ": no text button maker; SELECT takes the plain look");
        selectButton = addSelectButton(background, selectSize, selectAt, 215.0f, clicked);
        return;
    }
    selectButton = hud_buttons::make(hud_buttons::Kind::GreenText, selectSize, clicked);
    if (selectButton == nullptr) return;
    // This name routes the tap in onClick_Btn() to hidePopup(); under another name the button
    // would do nothing.
    selectButton->setName("SELECT");
    selectButton->setPosition(selectAt);
    if (selectButton->label != nullptr) {
        selectButton->label->setString(Language::Lang("common_867"));
        selectButton->label->setMaxScaleWidth(215.0f);
    }
    background->addChild(selectButton);
}

// The popup becomes the band's parent, and the caller gets the pointer only to add children. The
// width is read from the popup at this moment, so a later change of its size does not reach the
// band.
platform::Scale9Sprite* BuffSelectPopup::addBand(PopupBase* popup, float height) {
    const platform::Size screen = popup->getContentSize();
    platform::Scale9Sprite* band = hud_parts::scale9(true, "res/ui/common/common_text_bg_6.png", kBuffSelectPopupPart);
    band->setContentSize(platform::Size(screen.width, height));
    band->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    band->setPosition(screen.width * 0.5f, screen.height * 0.55f);
    popup->addChild(band);
    return band;
}

// Adds the finished button to the parent itself, so the caller only keeps the pointer, which is
// null when the button could not be made. textWidth limits the label and is separate from the
// button's own size.
ZubNode::ZubSpriteButton* BuffSelectPopup::addSelectButton(platform::Node* parent, const platform::Size& size,
                                                           const platform::Vec2& at, float textWidth,
                                                           const std::function<void(ZubNode::ZubButtonItem*)>& onClick) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png", onClick);
    if (button == nullptr) return nullptr;
    button->setName("SELECT");
    button->setTextureSize(size);
    button->setPosition(at);
    button->createLabel(Language::Lang("common_867"), hud_parts::kFont, 30.0f, platform::Color3B::WHITE);
    if (button->label != nullptr) {
        button->label->enableOutline(platform::Color4B::BLACK, 1);
        button->label->setMaxScaleWidth(textWidth);
    }
    parent->addChild(button);
    return button;
}

void BuffSelectPopup::showPopup(Chosen callback) {
    PopupBase::showPopup();
    if (background != nullptr) ZubAction::ShowPopup(background, true);
    // Replaces whatever callback was stored before; one that had not run yet is dropped without
    // being called.
    chosen = std::move(callback);
    drawUI();
}

ZubNode::ZubSpriteButton* BuffSelectPopup::getBuffButton(int i) const {
    return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(i)] : nullptr;
}

void BuffSelectPopup::drawUI() {
    const Battle* battle = Battle::getInstance();
    std::vector<InfoContaminatedLabBuff*> candidates;
    for (InfoContaminatedLabBuff* buff : GameManager::getInstance().dungeons().GetInfoContaminatedLabBuff().records()) {
        // Records with effect kind 0 are never offered.
        if (buff == nullptr || buff->getBuffIdx() == 0) continue;
        // Compares kind and tier, not the record's address: owning kind 5 at tier 1 still leaves
        // kind 5 at tier 2 open. Without a battle nothing counts as taken.
        const bool taken = battle != nullptr &&
                           std::any_of(battle->buffSelectBuffs.begin(), battle->buffSelectBuffs.end(),
                                       [buff](const InfoContaminatedLabBuff* had) {
                                           return had != nullptr && had->getBuffIdx() == buff->getBuffIdx() &&
                                                  had->getBuffSequence() == buff->getBuffSequence();
                                       });
        if (!taken) candidates.push_back(buff);
    }
    // Shuffling the whole pool and taking its front gives a random pick in which no record comes
    // up twice.
    std::shuffle(candidates.begin(), candidates.end(), platform::Random::engine());
    // Limits the copy to what exists: five candidates give three offers, two give two and none
    // gives an empty list. The explicit type is needed because kOffers is an int and std::ssize
    // returns a wider signed type.
    offers.assign(candidates.begin(), candidates.begin() + std::min<std::ptrdiff_t>(kOffers, std::ssize(candidates)));
    // Forgets the pick of an earlier showing, so an empty offer hands on null instead of an old
    // buff.
    choice = nullptr;
    // A short pool offers what it has; the other slots keep the empty image.
    if (offers.size() < static_cast<std::size_t>(kOffers))
        platform::Log::info(std::string(kBuffSelectPopupPart) + ": only " + std::to_string(offers.size()) + " buffs left to offer");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ZubNode::ZubSpriteButton* button = buttons[i];
        InfoContaminatedLabBuff* buff = i < offers.size() ? offers[i] : nullptr;
        button->setTexture(buff != nullptr ? buffIcon(buff->getBuffIdx()) : std::string(kEmptySlot));
        setSpriteFile(button->icon, tierFrame(buff != nullptr ? buff->getBuffSequence() : 1));
        // Also set when buff is null, which clears the buff of the previous offer; highlight()
        // then treats the slot as empty.
        button->setUserObject(buff);
        // Every glow goes off here because highlight() is not called when there is nothing to
        // offer.
        if (button->icon2 != nullptr) button->icon2->setVisible(false);
    }
    if (description != nullptr) description->setString("");
    // Preselecting the first offer means SELECT has a buff to hand on even if the player taps no
    // icon.
    if (!offers.empty()) highlight(0);
}

// The cast yields null for an empty slot as well as for an object of another type. In either case
// the earlier choice, glow and description stay as they were.
void BuffSelectPopup::highlight(int tag) {
    ZubNode::ZubSpriteButton* button = getBuffButton(tag);
    auto* buff = button != nullptr ? dynamic_cast<InfoContaminatedLabBuff*>(button->getUserObject()) : nullptr;
    // An empty slot offers nothing to take.
    if (buff == nullptr) return;
    choice = buff;
    // Goes through all buttons, so the glow leaves the old choice in the same pass that lights the
    // new one.
    for (ZubNode::ZubSpriteButton* each : buttons) {
        if (each->icon2 != nullptr) each->icon2->setVisible(each->getTag() == tag);
    }
    if (description != nullptr) description->setString(buffText(buff->getBuffIdx(), buff->getBuffVal()));
}

void BuffSelectPopup::onClick_Btn(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    if (sender->getName() == "SELECT") {
        // Only closes the popup; the choice is handed on inside hidePopup(), so closing it by
        // another route delivers it as well.
        hidePopup();
    } else if (sender->getName() == "SKILL") {
        highlight(sender->getTag());
    }
}

void BuffSelectPopup::hidePopup() {
    // Taken out first: the battle's callback may start the next wave, which opens a new popup.
    if (Chosen handOn = std::move(chosen)) {
        chosen = nullptr;
        // choice is null when nothing was offered, so the callback has to accept null. It runs
        // before the base class hides the popup.
        handOn(choice);
    }
    PopupBase::hidePopup();
}
