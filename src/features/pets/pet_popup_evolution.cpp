/*
 * Builds the evolution page of the pet window, fills it from the shown pet, and carries an
 * evolution request from the button press to the stored result. initEvolutionTab creates the nodes
 * once with placeholder texts, and redrawEvolutionTab then sets them for each pet, with one branch
 * for a pet at the top evolution and one for the rest. A press goes through onClick_Evolution,
 * which raises evolutionSent and sends the pet's index. Both outcomes of the request end in
 * recvEvolution, which lowers the flag, writes the new values into the pet and UserInfo, and then
 * refreshes the HUD, the battle and the scene.
 */
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_pet.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_max_level.h"
#include "features/equipment/add_popup_label.h"
#include "features/pets/pet_popup.h"
#include "net/messages/packet_manager_pet.h"
#include "net/sound_manager.h"
#include "pet_generated.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEvolutionScreen = "pet evolution tab";
constexpr const char* kEvolutionFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kEvolved = 127;
const platform::Color3B kPaperText{94, 72, 50};
const platform::Color3B kCaption{187, 114, 61};
const platform::Color3B kLight{247, 245, 235};
// Price colour while the player holds less gold than the evolution costs.
const platform::Color3B kShort{255, 106, 73};
const platform::Color3B kGain{85, 176, 83};

// Evolutions at or above this setting are drawn as finished, with no next step looked up.
int maxEvolution() { return GameManager::GetSettingInt(E_SETTING::PET_MAX_GRADE); }

// Highest pet level allowed at that evolution, or 0 when the table has no row for it.
int levelCapAt(int evolution) {
    const InfoDataUnitMaxLevel* cap = GameManager::getInstance().growth().GetDataPetLevelMax(evolution, true);
    return cap != nullptr ? cap->getMaxLevel() : 0;
}

// The known refusals keep their texts; any other code, or none, is the common one with the code.
std::string evolutionRefusal(int code) {
    switch (code) {
        case 12:
            return Language::Lang("common_1484");
        case 5:
            return Language::Lang("common_1378");
        case 1:
            return Language::Lang("common_1931");
        default:
            // The translated text itself is the format string, so common_1004 must take exactly
            // one int in every language.
            return ZubUtils::format(Language::Lang("common_1004").c_str(), code);
    }
}

ZubNode::ZubLabel* label(platform::Node* parent, const std::string& text, float size, const platform::Color3B& color,
                         const platform::Vec2& at, const platform::Vec2& anchor) {
    return addPopupLabel(parent, text, kEvolutionFont, size, color, at, anchor);
}

// Pet cards are frames of the pet sheets; each new frame keeps the sharp doubled look.
void showCard(platform::Sprite* card, int petIdx, int grade) {
    card->setSpriteFrame(GameManager::GetPetIconPath(petIdx, grade));
    GameManager::SetScaleAndTexParams(card, 2.0f);
}

// "%d (+%d)" with the gain in green.
void drawGain(ZubNode::ZubLabel* target, int value, int gain) {
    // The value already includes the gain: a pet at evolution 2 is drawn with value 3 and gain 1,
    // giving "3 (+1)". The whole text is set in the paper colour first, then ChangeLabel recolours
    // the bracketed part, so that part must be formatted exactly as it is in the full string.
    if (target == nullptr) return;
    target->setString(ZubUtils::format("%d (+%d)", value, gain));
    target->setColor(kPaperText);
    ZubUtils::ChangeLabel(target, ZubUtils::format("(+%d)", gain), kGain, false, true);
}

}  // namespace

// Creates the nodes and leaves their pet-dependent content to redrawEvolutionTab. Without page 0
// nothing is built and evolutionButton stays null, which the redraw takes as its sign to do
// nothing.
void PetPopup::initEvolutionTab() {
    platform::Node* page = getPage(0);
    if (page == nullptr) return;
    const float width = page->getContentSize().width;
    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", platform::Size(672.0f, 610.0f), kEvolutionScreen);
    paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    paper->setPosition(width * 0.5f, 0.0f);
    page->addChild(paper);
    // The two cards stand 170 to either side of the page's middle: on a page 640 wide, at 150 and
    // 490. The first direction animation plays between them and the second over the right card.
    // Each redraw places card 0 again, while card 1 keeps this x.
    const float cardX[] = {width * 0.5f - 170.0f, width * 0.5f + 170.0f};
    const float directionX[] = {width * 0.5f, width * 0.5f + 170.0f};
    for (std::size_t i = 0; i < 2; ++i) {
        evolutionDirections[i] = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/direction.json",
                                                                                 "res/ui/effect/direction.atlas", 1.0f);
        // A skeleton that failed to load leaves its entry null, and the redraw checks for that
        // before each animation call.
        if (evolutionDirections[i] != nullptr) {
            evolutionDirections[i]->setPosition(directionX[i], 460.0f);
            page->addChild(evolutionDirections[i], 2);
        }
        evolutionCards[i] = platform::Sprite::create();
        evolutionCards[i]->setPosition(cardX[i], 460.0f);
        GameManager::SetScaleAndTexParams(evolutionCards[i], 2.0f);
        page->addChild(evolutionCards[i]);
        evolutionStars[i] = GradeStar::create();
        if (evolutionStars[i] != nullptr) {
            evolutionStars[i]->setStarType(static_cast<GradeStar::GRADESTAR_TYPE>(3));
            evolutionStars[i]->setScale(0.8f);
            evolutionStars[i]->setPosition(cardX[i], evolutionCards[i]->getBoundingBox().getMinY() + 18.0f);
            page->addChild(evolutionStars[i], 1);
        }
    }

    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(640.0f, 132.0f), kEvolutionScreen);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(paper->getContentSize().width * 0.5f, 22.5f);
    paper->addChild(bottom);
    pieceCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (pieceCell != nullptr) {
        pieceCell->setPosition(54.0f, 56.0f);
        pieceCell->setScale(0.6f);
        bottom->addChild(pieceCell);
    }
    platform::Sprite* gaugeBg = ui_nodes::sprite("res/ui/common/common_gauge_bg_3.png", kEvolutionScreen);
    gaugeBg->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBg->setPosition(113.0f, 35.0f);
    bottom->addChild(gaugeBg);
    evolutionGaugeBg = gaugeBg;
    const platform::Size gaugeSize = gaugeBg->getContentSize();
    evolutionGauge = ZubNode::ZubSprite::create("res/ui/common/common_gauge_5.png");
    if (evolutionGauge != nullptr) {
        evolutionGauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
        // Starting at the left edge and changing along x alone, the bar grows from left to right
        // at full height.
        evolutionGauge->setProgressMid(platform::Vec2(0.0f, 0.5f));
        evolutionGauge->setProgressRate(platform::Vec2(1.0f, 0.0f));
        evolutionGauge->setPercentage(0.0f);
        evolutionGauge->setPosition(gaugeSize.width * 0.5f, gaugeSize.height * 0.5f);
        gaugeBg->addChild(evolutionGauge);
    }
    evolutionGaugeTitle = ui_nodes::label(Language::Lang("common_1435"), kEvolutionFont, 20.0f, kPaperText);
    evolutionGaugeTitle->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    evolutionGaugeTitle->setMaxScaleWidth(280.0f);
    // In the gauge's own coordinates, so the factor 1.55 lifts the title above the bar: for a
    // gauge 30 high it is centred at 46.5, which is 16.5 over the top edge.
    evolutionGaugeTitle->setPosition(0.0f, gaugeSize.height * 1.55f);
    gaugeBg->addChild(evolutionGaugeTitle);
    evolutionGaugeCount = label(gaugeBg, "", 20.0f, kLight, platform::Vec2(gaugeSize.width * 0.5f, gaugeSize.height * 0.55f),
                                platform::Vec2(0.5f, 0.5f));
    evolutionGaugeCount->enableOutline(platform::Color4B::BLACK, 1);
    // The callback holds a bare this because the button hangs under this popup's own page. The
    // network callbacks in onClick_Evolution can outlast the window and hold a reference instead.
    evolutionButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(200.0f, 110.0f),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Evolution(sender); });
    if (evolutionButton != nullptr) {
        evolutionButton->setPosition(522.5f, bottom->getContentSize().height * 0.48f);
        evolutionButton->setTitleText(Language::Lang("common_1430"), 0.0f);
        evolutionButton->setPriceText("0", 0.0f);
        evolutionButton->setPriceIcon(E_GOODS::GOLD);
        bottom->addChild(evolutionButton);
        const platform::Size size = evolutionButton->getContentSize();
        // Created together with the button and as its child, so wherever evolutionButton is known
        // to exist the alarm exists too. Its position is the button's top right corner in the
        // button's coordinates.
        evolutionAlarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kEvolutionScreen);
        evolutionAlarm->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        evolutionAlarm->setPosition(size.width, size.height);
        evolutionAlarm->setVisible(false);
        evolutionButton->addChild(evolutionAlarm, 1);
    }

    platform::Sprite* text = ui_nodes::sprite("res/ui/unit/unit_popup_paper_textbg_2.png", kEvolutionScreen);
    text->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Stacked on the bottom strip: that starts at 22.5 and is 132 high, so its top is at 154.5 and
    // this box begins at 184.5. Changing the strip's height moves the box with it.
    text->setPosition(paper->getContentSize().width * 0.5f, bottom->getBoundingBox().getMaxY() + 30.0f);
    paper->addChild(text);
    const platform::Size textSize = text->getContentSize();
    ZubNode::ZubLabel* levelCaption = label(text, Language::Lang("common_1020"), 18.0f, kCaption,
                                            platform::Vec2(22.5f, textSize.height * 0.25f), platform::Vec2(0.0f, 0.5f));
    // Recolours the part of the caption that matches the second text, so the wording of
    // common_1019 has to occur inside common_1020. The pair common_1636 and common_1637 below
    // depends on each other in the same way.
    ZubUtils::ChangeLabel(levelCaption, Language::Lang("common_1019"), kPaperText, false, false);
    ZubNode::ZubLabel* capCaption = label(text, Language::Lang("common_1637"), 18.0f, kCaption,
                                          platform::Vec2(22.5f, textSize.height * 0.75f + 2.5f), platform::Vec2(0.0f, 0.5f));
    ZubUtils::ChangeLabel(capCaption, Language::Lang("common_1636"), kPaperText, false, false);
    // Anchored at the right edge, so the value grows to the left when drawGain appends its
    // bracket. The "2" here and the "20" below are placeholders until the first redraw.
    evolutionLevelLabel = label(text, "2", 24.0f, kPaperText, platform::Vec2(textSize.width - 30.0f, textSize.height * 0.25f),
                                platform::Vec2(1.0f, 0.5f));
    levelCapLabel = label(text, "20", 24.0f, kPaperText,
                          platform::Vec2(textSize.width - 30.0f, textSize.height * 0.75f + 2.5f), platform::Vec2(1.0f, 0.5f));
}

// The same nodes serve every pet the arrows bring up, so whatever one branch hides, moves or
// recolours the other has to restore. A property changed in just one of them would carry over to
// the next pet.
void PetPopup::redrawEvolutionTab() {
    if (shownPet == nullptr || evolutionButton == nullptr) return;
    const float width = getPage(0)->getContentSize().width;
    const int evolution = shownPet->getEvolution();
    // Reset before the branches, since a pet shown earlier may have left the price in the
    // short-of-gold colour and the MAX branch does not set it.
    if (evolutionButton->label2 != nullptr) evolutionButton->label2->setColor(kLight);
    if (pieceCell != nullptr) {
        pieceCell->setInfo(shownPet, 0);
        // The gauge already shows the piece count as held and needed.
        if (pieceCell->getCountLabel() != nullptr) pieceCell->getCountLabel()->setVisible(false);
    }
    // Returns before any next-evolution cost, card or level cap is asked for. Using >= also covers
    // a pet whose evolution is above the setting.
    if (evolution >= maxEvolution()) {
        showCard(evolutionCards[0], shownPet->getIdx(), shownPet->getPetEvolutionGrade());
        evolutionCards[0]->setPositionX(width * 0.5f);
        evolutionCards[1]->setVisible(false);
        for (GradeStar* stars : evolutionStars)
            if (stars != nullptr) stars->setVisible(false);
        if (evolutionGauge != nullptr) evolutionGauge->setPercentage(100.0f);
        evolutionGaugeCount->setString("MAX");
        evolutionButton->setEnabled(false);
        evolutionAlarm->setVisible(false);
        if (evolutionButton->icon2 != nullptr) evolutionButton->icon2->setVisible(false);
        evolutionButton->setTitleText(Language::Lang("common_1430"), 0.0f);
        evolutionButton->setPriceText("MAX", 0.0f);
        // With the icon hidden the text sits in the middle; the normal branch shifts it to 0.55 to
        // leave room for the icon. On a button 200 wide that is 100 against 110.
        if (evolutionButton->label2 != nullptr) evolutionButton->label2->setPositionX(evolutionButton->getContentSize().width * 0.5f);
        for (ZubNode::ZubLabel* value : {evolutionLevelLabel, levelCapLabel}) {
            value->setString("MAX");
            value->setColor(kPaperText);
        }
        if (evolutionDirections[0] != nullptr) evolutionDirections[0]->setAnimation(0, "evolution_max", true);
        if (evolutionDirections[1] != nullptr) evolutionDirections[1]->setVisible(false);
        return;
    }
    if (evolutionDirections[0] != nullptr) evolutionDirections[0]->setAnimation(0, "evolution_pet", true);
    if (evolutionDirections[1] != nullptr) {
        evolutionDirections[1]->setAnimation(0, "evolution_pet_card", true);
        evolutionDirections[1]->setVisible(true);
    }
    // Undoes the hiding done by the MAX branch when the window moves from a finished pet to one
    // that can still evolve.
    for (std::size_t i = 0; i < 2; ++i) {
        evolutionCards[i]->setVisible(true);
        if (evolutionStars[i] != nullptr) evolutionStars[i]->setVisible(true);
    }
    evolutionCards[0]->setPositionX(width * 0.5f - 160.0f);
    // The picture changes every five evolutions through integer division. At evolution 2 both
    // cards show grade 1; at evolution 4 the left one shows 4 / 5 + 1 = 1 and the right one 5 / 5
    // + 1 = 2.
    showCard(evolutionCards[0], shownPet->getIdx(), evolution / 5 + 1);
    showCard(evolutionCards[1], shownPet->getIdx(), (evolution + 1) / 5 + 1);
    if (evolutionStars[0] != nullptr) evolutionStars[0]->setGrade(evolution, EQUIP_CORE::NONE);
    if (evolutionStars[1] != nullptr) evolutionStars[1]->setGrade(evolution + 1, EQUIP_CORE::NONE);
    if (evolutionGauge != nullptr) evolutionGauge->setPercentage(shownPet->getUpgradeEvolutionNeedPiecePercent());
    const int gold = shownPet->getUpgradeEvolutionNeedGold();
    evolutionGaugeCount->setString(ZubUtils::format("%d/%d", shownPet->getPiece(), shownPet->getUpgradeEvolutionNeedPiece()));
    evolutionButton->setTitleText(Language::Lang("common_1430"), 0.0f);
    if (evolutionButton->icon2 != nullptr) evolutionButton->icon2->setVisible(true);
    evolutionButton->setPriceText(ZubUtils::format("%d", gold), 0.0f);
    if (evolutionButton->label2 != nullptr) evolutionButton->label2->setPositionX(evolutionButton->getContentSize().width * 0.55f);
    if (shownPet->isUpgradeEvolutionEnable()) {
        if (evolutionButton->label2 != nullptr) evolutionButton->label2->setColor(kLight);
        evolutionAlarm->setVisible(true);
        evolutionButton->setEnabled(true);
    } else {
        evolutionAlarm->setVisible(false);
        evolutionButton->setEnabled(false);
        // The button can be disabled for lack of pieces as well, so gold is compared separately
        // and the price changes colour just when gold is short. The cost is clamped at 0 before
        // the cast, because a negative one would wrap to a huge unsigned number and make any
        // balance look too small.
        const bool goldShort = UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)) <
                               static_cast<std::uint32_t>(std::max(gold, 0));
        if (goldShort && evolutionButton->label2 != nullptr) evolutionButton->label2->setColor(kShort);
    }
    drawGain(evolutionLevelLabel, evolution + 1, 1);
    // With caps of 20 now and 30 after evolving, the label reads "30 (+10)".
    const int capNext = levelCapAt(evolution + 1);
    drawGain(levelCapLabel, capNext, capNext - levelCapAt(evolution));
}

void PetPopup::onClick_Evolution(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    // The button stays enabled while the request is out, and the cover only fades in later.
    if (shownPet == nullptr || evolutionSent) return;
    // Raised before the request goes out, so a second press stops at the check above.
    // recvEvolution lowers it for every outcome.
    evolutionSent = true;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Both callbacks copy this reference, which keeps the popup alive until the request ends even
    // if the window is removed in the meantime.
    const platform::RefPtr<PetPopup> self(this);
    // Taken now, because the arrows can put another pet into shownPet before the reply comes.
    const int petIdx = shownPet->getIdx();
    // The second callback handles a request that brought no reply and passes null, so the flag and
    // the loading cover are cleared on that path too.
    PacketManager::Pet::updatePetGrade(
        petIdx, [self, petIdx](const char* reply) { self->recvEvolution(petIdx, reply); },
        [self, petIdx] { self->recvEvolution(petIdx, nullptr); });
}

void PetPopup::recvEvolution(int petIdx, const char* reply) {
    evolutionSent = false;
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    // No reply at all: the transport has said why. The frame verified what did arrive.
    if (reply == nullptr) return;
    // GetRoot copies nothing: result reads straight out of reply, so the buffer has to stay valid
    // until the last field has been read below.
    const auto* result = flatbuffers::GetRoot<proto::proto_updateUserPetGradeResult>(reply);
    if (result->result() != kEvolved) {
        popups->showToastPopup(evolutionRefusal(result->result()));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // The reply names no pet of its own: the one sent evolved.
    InfoPet* pet = user.getPet(petIdx);
    if (pet == nullptr) {
        platform::Log::warning("pet evolution: the reply's pet is not the player's");
        return;
    }
    SoundManager::SoundEffectStart("sound/ui/ui_levelup2.mp3");
    // Evolution, pieces and gold arrive as resulting totals and replace the local values. Nothing
    // is added or subtracted here, so the client cannot drift from what the server counted.
    const int evolution = result->evolution();
    pet->setEvolution(evolution);
    pet->setPiece(static_cast<int>(result->pieces()), false);
    // Evolutions 1, 4 and 7 open skills 2, 3 and 4.
    if (evolution == 1) pet->setPetSkillLevel(2, 1);
    // These tests compare with the exact evolution just reached, so a skill is set to level 1 at
    // its opening step and left alone afterwards. With >= here, evolution 5 would throw a skill 3
    // already raised to level 6 back to 1.
    if (evolution == 4) pet->setPetSkillLevel(3, 1);
    if (evolution == 7) pet->setPetSkillLevel(4, 1);
    user.setGoods(static_cast<int>(E_GOODS::GOLD), static_cast<std::uint32_t>(std::max(result->gold(), 0)));
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Comes after the setters, so the effect and the top bar draw from the updated pet and gold.
    if (hud != nullptr) {
        if (UpgradeEffect* effect = hud->getUpgradeEffect()) effect->showPetEvolution(pet);
        hud->drawTopInfo();
    }
    // A battle may be running behind the window. Every fielded pet is refreshed, not just the
    // evolved one, and empty team slots are skipped.
    if (Battle* battle = Battle::getInstance()) {
        for (Character* fieldPet : battle->myPetTeamList())
            if (fieldPet != nullptr) fieldPet->setSaveData();
    }
    // Left until last, when the pet, the goods and the fielded pets already hold their new values.
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitConditionAll();
}
