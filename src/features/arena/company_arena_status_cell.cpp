/*
 * Builds one guild member's row for the arena status list and, on a press of its button, fetches
 * the member's heroes and shows them. The place and member are stored first, and the layout is
 * drawn from them once. A press empties the hero list and queues up to two reads, each started by
 * the answer to the one before. Heroes collect in the row, which keeps itself alive through the
 * reads, and the last answer opens the hero window if the row is still on screen.
 */
#include "features/arena/company_arena_status_cell.h"

#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/heroes/unit_popup.h"
#include "net/messages/packet_manager_hero.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kStatusRowScreen = "guild arena status row";
constexpr const char* kStatusRowFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kStatusRowText(94, 72, 50);
const platform::Color3B kStatusRowDetail(187, 114, 61);

}  // namespace

// The status popup takes its row pitch from this height: 124 plus its gap of 15 makes 139.
const platform::Size CompanyArenaStatusCell::kSize(612.0f, 124.0f);

// The member must not be null, since initUI reads it at once.
CompanyArenaStatusCell* CompanyArenaStatusCell::create(int place, InfoGuildUser* member) {
    auto* cell = new CompanyArenaStatusCell;
    if (!cell->initWithFile("res/ui/common/common_text_bg_9.png", platform::Rect::ZERO, platform::Rect::ZERO)) {
        delete cell;
        return nullptr;
    }
    // Place, member and size all have to be set before initUI, which reads them to choose and
    // position its nodes.
    cell->place = place;
    cell->member = member;
    cell->setContentSize(kSize);
    cell->initUI();
    // The caller gets no reference of its own, so it must add or retain the row before the
    // autorelease takes effect.
    cell->autorelease();
    return cell;
}

// Layers by z-order: the gold background at 0, portrait, texts and button at 1, the place number
// or crown at 2.
void CompanyArenaStatusCell::initUI() {
    const platform::Size size = getContentSize();
    const float middle = size.height * 0.5f;
    placeLabel = ui_nodes::outlinedLabel(std::to_string(place), 32.0f, platform::Color3B(247, 245, 235));
    placeLabel->setPosition(50.0f, middle);
    addChild(placeLabel, 2);
    // The first place shows a crown in place of its number. The label is only hidden, not left
    // out, because the crown and the portrait take their positions from it.
    if (place == 1) {
        goldBackground = ui_nodes::panel("res/ui/common/common_text_bg_9_gold.png", kSize, kStatusRowScreen);
        goldBackground->setContentSize(kSize);
        goldBackground->setPosition(size.width * 0.5f, middle);
        addChild(goldBackground, 0);
        crown = ui_nodes::sprite("res/ui/common/common_icon_crown.png", kStatusRowScreen);
        crown->setPosition(placeLabel->getPosition());
        addChild(crown, 2);
        placeLabel->setVisible(false);
    }

    platform::Sprite* portrait = platform::Sprite::create();
    const std::string frame = GameManager::getInstance().characters().GetPortraitIconName(member->getEmblem());
    // Without a known portrait the sprite stays empty but still anchors the texts to its right.
    if (!frame.empty()) portrait->setSpriteFrame(frame);
    portrait->setScale(0.8f);
    portrait->setPosition(placeLabel->getPositionX() + 80.0f, middle);
    addChild(portrait, 1);
    // The place is at 50 and the portrait at 130, so the texts start at 180.
    const float textX = portrait->getPositionX() + 50.0f;

    ZubNode::ZubLabel* gradeLabel =
        ui_nodes::label(GameManager::GetGuildGradeName(member->getGuildGrade()), kStatusRowFont, 22, kStatusRowDetail);
    gradeLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    gradeLabel->setMaxScaleWidth(70.0f);
    gradeLabel->setPosition(textX, middle + 20.0f);
    addChild(gradeLabel, 1);
    nameLabel = ZubNode::ZubLabel::createWithSystemFont(member->getName(), "", 26);
    nameLabel->setColor(kStatusRowText);
    nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    nameLabel->setPosition(textX, middle - 12.5f);
    addChild(nameLabel, 1);

    ZubNode::ZubLabel* recordCaption = ui_nodes::label(Language::Lang("common_1328"), kStatusRowFont, 22, kStatusRowDetail);
    recordCaption->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // The caption and the counts below share a left edge at 412, 200 in from the right end of the
    // row.
    recordCaption->setPosition(size.width - 200.0f, gradeLabel->getPositionY());
    addChild(recordCaption, 1);
    // The first, second and third counts are kept in the weekly donation, investment and attendance.
    recordLabel = ui_nodes::label(ZubUtils::format(Language::Lang("common_147").c_str(),
                                                   static_cast<unsigned int>(member->getWeekDonate()),
                                                   static_cast<unsigned int>(member->getWeekInvest()),
                                                   static_cast<unsigned int>(member->getWeekAttend())),
                                  kStatusRowFont, 22, kStatusRowText);
    // Level with the name, as the caption above is level with the grade. A width of 180 from 412
    // ends at 592, 20 short of the row's edge.
    recordLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    recordLabel->setMaxScaleWidth(180.0f);
    recordLabel->setPosition(recordCaption->getPositionX(), nameLabel->getPositionY());
    addChild(recordLabel, 1);

    recordButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_map.png",
                                                    [this](ZubNode::ZubButtonItem* sender) { onClick_Record(sender); });
    recordButton->setName("record");
    recordButton->setScale(0.6f);
    recordButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // Measured after the name has its text. The name is written once in this row, so the button is
    // placed once too.
    const platform::Rect nameBox = nameLabel->getBoundingBox();
    recordButton->setPosition(nameBox.getMaxX() + 10.0f, nameBox.getMidY());
    addChild(recordButton, 1);

    // This slot carries the number of the member's first arena hero, and 0 means none is set.
    if (member->getInvest() == 0) {
        noHeroLabel = ui_nodes::label(Language::Lang("common_25"), kStatusRowFont, 22, kStatusRowDetail);
        noHeroLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        noHeroLabel->setMaxScaleWidth(155.0f);
        // Starts 5 after the grade's measured end, so it moves with the length of the grade's
        // name.
        noHeroLabel->setPosition(gradeLabel->getBoundingBox().getMaxX() + 5.0f, gradeLabel->getPositionY());
        addChild(noHeroLabel, 1);
    }
}

void CompanyArenaStatusCell::onClick_Record(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Gives up the heroes of the previous press, so that the window shows only those read now.
    heroes.clear();
    // The two guild-arena heroes are kept in the invest and weekly contribution slots.
    const int first = member->getInvest();
    const int second = member->getWeekContri();
    // With no hero at all an alert is shown and nothing is read. The return also keeps an empty
    // queue from reaching readHeroes, which takes the front entry unchecked.
    if (first == 0 && second == 0) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                    Language::Lang("common_1692"), nullptr, nullptr);
        return;
    }
    std::vector<std::pair<int, int>> pending;
    // Each number travels with its slot, 1 or 2, so a member with only a second hero still has it
    // marked 2.
    if (first != 0) pending.emplace_back(first, 1);
    if (second != 0) pending.emplace_back(second, 2);
    // Each read raises the loading cover and lowers it on its answer.
    readHeroes(std::move(pending));
}

void CompanyArenaStatusCell::readHeroes(std::vector<std::pair<int, int>> pending) {
    // Number and mark are copied out before the erase, which destroys the entry they come from.
    const int number = pending.front().first;
    const int mark = pending.front().second;
    pending.erase(pending.begin());
    // The answer may arrive after the list has closed. This reference, captured by the callback,
    // keeps the row and its member alive until then.
    const platform::RefPtr<CompanyArenaStatusCell> self(this);
    PacketManager::Hero::readUnitDetailInfo(
        member->getIdx(), number, [self, mark, pending = std::move(pending)](const std::string& caption, InfoUnit* read) {
            // The read record comes with one reference, which this answer owns.
            const platform::RefPtr<platform::Ref> owned(read);
            // The owner above has added a reference, so dropping the one that came with the record
            // leaves the count at 1. In the other order the record could be destroyed before it
            // was owned.
            if (read != nullptr) static_cast<platform::Ref*>(read)->release();
            if (read != nullptr) {
                read->setTempValue(static_cast<float>(mark));
                // The list takes its own reference, so the hero outlives this callback. A failed
                // read adds nothing.
                self->heroes.pushBack(read);
            }
            // The next read starts even when this one brought no hero, so one failure does not
            // lose the other. The queue shrinks by one each time, which ends the chain.
            if (!pending.empty()) {
                self->readHeroes(pending);
                return;
            }
            // A row whose list has closed is off the screen: its reads end without the hero window.
            if (!self->isRunning()) return;
            UnitPopup* window = UnitPopup::getInstance();
            // When no read succeeded there is nothing to show, so no window opens.
            if (window == nullptr || self->heroes.empty()) return;
            // The vector holds plain pointers; the row's own list keeps the heroes alive.
            window->showMiniPopup(std::vector<InfoUnit*>(self->heroes.begin(), self->heroes.end()), true);
            if (ZubNode::ZubLabel* label = window->getCaptionLabel()) {
                // The caption comes from the last answer, since earlier answers have already
                // returned above.
                label->setString(caption);
                label->setVisible(true);
            }
        });
}
