// The guest book's upper panel: the chosen guest large, its status and the text of its quest.
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/world_tables.h"
#include "features/pub/town_pub_guest_popup.h"
#include "features/world_map/world_map_lab_time_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

// Starting size of each description; setDesc restores it on entry, because a long text may have
// left the label smaller for the guest shown before.
constexpr float kDescSize = 24.0f;
// The shrinking stops here, however long the text.
constexpr float kDescFloor = 12.0f;
constexpr std::size_t kDescLines = 3;
const platform::Color3B kStatusTop(255, 106, 73);
const platform::Color3B kStatusText(247, 245, 235);

// A main quest that is not in the table gives chapter 0, so the caller still gets a formatted
// text.
int chapterOf(int mainQuest) {
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(mainQuest);
    return quest != nullptr ? quest->getChapterIdx() : 0;
}

// The translated text is itself the format pattern, so each language must keep the placeholders'
// types and order: one integer here, a string followed by an integer in the overload below.
std::string formatted(const char* key, int value) { return ZubUtils::format(Language::Lang(key).c_str(), value); }

std::string formatted(const char* key, const std::string& text, int count) {
    return ZubUtils::format(Language::Lang(key).c_str(), text.c_str(), count);
}

// The text of a guest quest, by its type.
std::string questText(const InfoPubGuestQuest& quest) {
    const int typeIdx = quest.getTypeIdx();
    const int count = quest.getCount();
    switch (quest.getType()) {
        case 1:
            return formatted("str_pirupub_49", chapterOf(typeIdx));
        case 2:
        case 3:
        case 4:
        case 5: {
            static constexpr const char* kFieldKeys[] = {"str_pirupub_50", "str_pirupub_51", "str_pirupub_52", "str_pirupub_53"};
            const std::string field = GameManager::getInstance().world().GetWorldMapFieldName(1, typeIdx);
            // Types 2 to 5 map to entries 0 to 3, so type 4 reads "str_pirupub_52". A new case in
            // this group needs its own key in the array, in type order.
            return formatted(kFieldKeys[quest.getType() - 2], field, count);
        }
        case 6: {
            const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(typeIdx);
            return formatted("str_pirupub_54", hero != nullptr ? hero->getName() : std::string(), count);
        }
        case 7:
            // The key is computed from the type index: 1 gives "str_pirupub_74", 2 gives
            // "str_pirupub_75". The temporary key string lives until the whole call ends, so
            // passing its c_str() is valid.
            return formatted(ZubUtils::format("str_pirupub_%d", typeIdx + 73).c_str(), count);
        default:
            return {};
    }
}

// Covers the types whose index names a world map field, as that index becomes quickTarget; keep
// the range in step with the field cases in questText.
bool offersQuick(const InfoPubGuestQuest& quest) { return quest.getType() >= 2 && quest.getType() <= 5; }

}  // namespace

void TownPubGuestPopup::setCellInfo(InfoPubGuest* guest, bool levelUp) {
    if (guest == nullptr || upperPanel == nullptr) return;
    figure = pub_guest_look::drawFigure(upperPanel, figure, *guest);
    if (figure != nullptr) {
        figure->setAnchorPoint(platform::Vec2::ZERO);
        // Raised by half the pedestal's height: a pedestal at y 100 and 60 high puts the figure at
        // 130.
        figure->setPosition(pedestal->getPositionX(), pedestal->getPositionY() + pedestal->getContentSize().height * 0.5f);
    }
    nameLabel->setString(Language::Lang(guest->getNpcName().c_str()));
    const int level = pub_guest_look::level(*guest);
    pub_guest_look::drawHearts(hearts, level);
    if (level >= pub_guest_look::kTopLevel) {
        statusLabel->setString("MAX");
        statusLabel->setColor(kStatusTop);
    } else {
        statusLabel->setColor(kStatusText);
        if (level >= 1) {
            statusLabel->setString(Language::Lang("str_pirupub_43"));
        } else {
            // Reached at level 0, where a guest still locked and one merely not yet raised get
            // different texts.
            statusLabel->setString(Language::Lang(pub_guest_look::isLocked(*guest) ? "str_pirupub_73" : "str_pirupub_44"));
        }
    }
    setDesc(guest);
    if (levelUp && levelUpEffect != nullptr) {
        levelUpEffect->setVisible(true);
        // The last argument turns looping off, so the effect plays once per level-up.
        levelUpEffect->setAnimation(1, "animation", false);
    }
}

// Everything is reset before the first return, so no exit can leave the previous guest's text or
// quick button behind. A guest at the top level or unlisted keeps the blank text.
void TownPubGuestPopup::setDesc(InfoPubGuest* guest) {
    descLabel->setTTFFontSize(kDescSize);
    quickTarget = -1;
    quickButton->setVisible(false);
    descLabel->setString("");
    if (guest == nullptr) return;
    const int level = pub_guest_look::level(*guest);
    if (level >= pub_guest_look::kTopLevel || pub_guest_look::isUnlisted(*guest)) return;
    if (pub_guest_look::isLocked(*guest)) {
        // The result of listQuest is dereferenced at once, so isLocked may hold only for guests
        // that have such a quest.
        descLabel->setString(formatted("str_pirupub_71", chapterOf(pub_guest_look::listQuest(*guest)->getTypeIdx())));
        return;
    }
    if (const InfoPubGuestQuest* quest = pub_guest_look::nextQuest(*guest)) {
        if (offersQuick(*quest)) {
            quickTarget = quest->getTypeIdx();
            quickButton->setVisible(true);
        }
        descLabel->setString(questText(*quest));
    }
    // The line count is read again after each resize. A text that fits in three lines at 21 stops
    // there after three steps; one that never fits ends at 12 after twelve.
    for (float size = kDescSize; descLabel->getStringNumLines() > kDescLines && size > kDescFloor;) {
        size -= 1.0f;
        descLabel->setTTFFontSize(size);
    }
}

void TownPubGuestPopup::onClick_QuickBtn(ZubNode::ZubButtonItem* /*button*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr || quickTarget < 0) return;
    if (WorldMapLabTimePopup* records = WorldMapLabTimePopup::create(false, quickTarget)) hud->addPopup(records, true);
}
