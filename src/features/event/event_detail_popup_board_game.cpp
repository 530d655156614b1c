// The board game mode of the event detail screen: a ring of 40 slots, two dice the server throws,
// the piece walking slot by slot, free moves, free throws and series of throws.
#include <flatbuffers/flatbuffers.h>

#include "data/characters/character_tables.h"
#include "data/characters/combat_actor.h"
#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_marble.h"
#include "data/game_manager.h"
#include "event_board_game_generated.h"
#include "features/event/event_detail_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/packet_manager_event_games.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/count_box.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using BoardMoveReply = proto::proto_executeZubBoardGameReply;
using BoardEntries = flatbuffers::Vector<const proto::proto_boardGameEntry*>;

constexpr const char* kBoardScreen = "event board game";
constexpr const char* kBoardFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kBoardButtonSound = "sound/ui/ui_button.mp3";
constexpr int kBoardDiceItem = 415;
constexpr int kBoardItemReward = 3;
constexpr int kBoardGoodsReward = 1;
// Dice items one throw uses up: 7 held dice pay for 3 throws. It is also the price on the throw
// button.
constexpr int kBoardThrowCost = 2;
// Group used to build the board before the server has been asked. afterMarbleRead then gives the
// tiles the records of the group in the reply.
constexpr int kBoardGroup = 1;
constexpr int kBoardStartSlot = 1;
// Kinds of slot, compared with getSlotType and MarbleSlotType. While the piece stands on this one,
// throws are refused and a tap on a tile chooses where to go.
constexpr int kBoardFreeMoveKind = 2;
constexpr int kBoardInsuranceKind = 3;
constexpr int kBoardPotKind = 4;
constexpr int kBoardStartKind = 6;
constexpr int kBoardPieceCharacter = 101;
constexpr int kBoardTrack = 1;
constexpr int kBoardGuideType = 5;
constexpr int kBoardPortraitTrigger = 1037;
constexpr int kBoardPassMission = 1025;
// A move counts as made with this result and a destination on the board; the two results below
// merely select a more exact failure text.
constexpr std::int32_t kBoardMoveOk = 127;
constexpr std::int32_t kBoardNoDice = 6;
constexpr std::int32_t kBoardSlotRefused = 53;
// Time for one slot of the walk, so 12 steps take 3 seconds.
constexpr float kBoardStepSeconds = 0.25f;
// The free throw title is more than text: onClick_EventMarbleThrow compares the button's label
// with it to learn whether the next throw is free.
constexpr const char* kBoardFreeThrowTitle = "common_1681";
constexpr const char* kBoardThrowTitle = "common_266";
const platform::Color3B kBoardText(94, 72, 50);
const platform::Color3B kBoardCaption(187, 114, 61);
const platform::Color3B kBoardCounterValue(172, 244, 88);
const platform::Color3B kBoardPrompt(247, 245, 235);
const platform::Color3B kBoardStepColour(59, 90, 129);
// Compared for exact equality with the piece's position during a walk, to notice that it is
// leaving the start slot.
const platform::Vec2 kBoardStartPosition(298.0f, 31.0f);

// Reply handlers ask this before drawing, since the player may have closed the board or opened
// another one while a request was under way.
bool boardStillShown(const EventDetailPopup* popup) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr && hud->getEventDetailPopup() == popup;
}

InfoEventMarble* boardRecord(int group, int slot) {
    return GameManager::getInstance().events().GetEventMarble(group, slot);
}

InfoEventMarble* recordOf(const platform::Node* button) {
    // Null for a missing button as well as for a tile whose slot has no record, so callers need
    // just one check.
    return button != nullptr ? dynamic_cast<InfoEventMarble*>(button->getUserObject()) : nullptr;
}

// Entries of a verified reply applied to the player: charged ones taken off (never below 0).
void takeCharged(const BoardEntries* charged, unsigned int& insurance) {
    // An absent list in the reply reads as null and means nothing was charged.
    if (charged == nullptr) return;
    UserInfo& info = UserInfo::getInstance();
    for (const proto::proto_boardGameEntry* entry : *charged) {
        if (entry->type() == kBoardItemReward) {
            info.subItem(entry->index(), entry->count());
        } else if (entry->type() == kBoardGoodsReward) {
            info.subGoods(entry->index(), entry->count());
            // Remembers the amount for the result text of the insurance slot in
            // showMarbleSlotInfo. With several goods charges the last one stays.
            insurance = entry->count();
        }
    }
}

void addGained(const BoardEntries* gained, bool listed) {
    if (gained == nullptr) return;
    GameScene* scene = GameScene::getInstance();
    // The reward list is filled for a series of throws, where one popup sums up the gains at the
    // end. Single throws and free moves pass false.
    RewardPopup* rewards = listed ? RewardPopup::shared() : nullptr;
    for (const proto::proto_boardGameEntry* entry : *gained) {
        // The reply counts in unsigned 32 bits and the game in int, so 3000000000 is cut to
        // 2147483647 instead of turning negative.
        const int count = static_cast<int>(std::min<std::uint32_t>(entry->count(), 0x7fffffff));
        if (scene != nullptr) scene->addReward(entry->type(), entry->index(), count);
        if (rewards != nullptr && count > 0) rewards->addReward(entry->type(), entry->index(), count, false);
    }
}

// The player's part of a successful throw or free move: the charges, the gains, and the dice
// items held as the server counts them after both (set last, so that dice the charges or gains
// list are not counted twice). Applied whether or not the board is still shown.
void applyMove(const BoardMoveReply& reply, unsigned int& insurance, bool listed) {
    takeCharged(reply.charged(), insurance);
    addGained(reply.gained(), listed);
    addGained(reply.bonus(), listed);
    if (GameScene* scene = GameScene::getInstance()) scene->setReward(kBoardItemReward, kBoardDiceItem, reply.dice_items());
}

// A throw the server made counts for the player's portraits and pass missions, shown or not.
void countThrow() {
    // Called once for a throw that succeeded; a free move does not count.
    if (GameScene* scene = GameScene::getInstance()) {
        scene->checkPortraitCondition(kBoardPortraitTrigger, 1, 0);
        scene->addUserPassQuestCount(kBoardPassMission, 1, {});
    }
}

bool destinationOnBoard(const BoardMoveReply& reply) {
    // Both ends belong to the board, so 1 and 40 are accepted. Both move handlers check this
    // before they apply or animate anything, which keeps the walk and MarbleSlotIndex within the
    // slots.
    return reply.destination() >= 1 && reply.destination() <= EventDetailPopup::kMarbleSlots;
}

platform::RepeatForever* repeatPair(platform::FiniteTimeAction* first, platform::FiniteTimeAction* second) {
    return platform::RepeatForever::create(platform::Sequence::create(first, second));
}

// Pauses a hidden icon, so that the endless pulse or fade it was given at creation runs just while
// it can be seen. Null is accepted because a tile may lack the icon.
void showRunning(platform::Node* icon, bool shown) {
    if (icon == nullptr) return;
    icon->setVisible(shown);
    if (shown) {
        icon->resume();
    } else {
        icon->pause();
    }
}

const InfoCharacter* pieceCharacter() { return GameManager::getInstance().characters().GetCharacterInfo(kBoardPieceCharacter); }

void playPiece(platform::SkeletonAnimation* piece, CombatActor::State state) {
    const std::string animation = GameManager::GetSpineAnimationName(state, pieceCharacter());
    // If the state has no animation name the piece keeps playing what it played before.
    if (piece != nullptr && !animation.empty()) piece->setAnimation(kBoardTrack, animation, true);
}

}  // namespace


// Returns the first tile whose current record has this kind. The records change with the group in
// afterMarbleRead, so the result holds for the group set last.
ZubNode::ZubSpriteButton* EventDetailPopup::getMarbleSlot(int kind) const {
    for (ZubNode::ZubSpriteButton* button : marbleSlotButtons) {
        const InfoEventMarble* record = recordOf(button);
        if (record != nullptr && record->getSlotType() == kind) return button;
    }
    return nullptr;
}

ZubNode::ZubSpriteButton* EventDetailPopup::getMarbleSlotButton(int slot) const {
    // Slots count from 1 and the vector from 0, so slot 40 is read at index 39. Anything outside
    // gives null.
    if (slot < 1 || static_cast<std::size_t>(slot) > marbleSlotButtons.size()) return nullptr;
    return marbleSlotButtons.at(static_cast<std::size_t>(slot - 1));
}

CellItem* EventDetailPopup::getMarbleSlotInfoReward(int number) const {
    return number >= 1 && number <= 3 ? marbleSlotInfoRewards[static_cast<std::size_t>(number - 1)] : nullptr;
}

// Builds the board once, with hidden parts and the records of group 1. Position, highlights,
// counter and button state come with afterMarbleRead, so drawEventMarble has to follow before the
// board is of use.
void EventDetailPopup::createEventMarble() {
    marbleThrowCount = 0;
    banner->setVisible(false);
    timeBox->setVisible(false);
    textBox->setVisible(false);
    background->setContentSize(platform::Size(724.0f, 1014.0f));
    const platform::Size frame = background->getContentSize();
    // Title and close button are placed again because the popup was just given a new size for this
    // mode.
    titleLabel->setPosition(frame.width * 0.5f, frame.height - 40.0f);
    const platform::Size closeSize = closeButton->getContentSize();
    closeButton->setPosition(frame.width - closeSize.width * 0.5f, frame.height - closeSize.height * 0.5f);

    marbleBoardBackground = ui_nodes::panel("res/ui/event/event_list_bg_2.png", platform::Size(700.0f, 734.0f), kBoardScreen);
    marbleBoardBackground->setName("marbleBoardBackground");
    marbleBoardBackground->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    marbleBoardBackground->setPosition(frame.width * 0.5f, frame.height - 94.0f);
    background->addChild(marbleBoardBackground);
    const platform::Size boardBack = marbleBoardBackground->getContentSize();

    marbleBoard = ui_nodes::sprite("res/ui/event/game_board_dice.png", kBoardScreen);
    marbleBoard->setName("marbleBoard");
    marbleBoard->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    marbleBoard->setPosition(boardBack.width * 0.5f, 48.0f);
    marbleBoard->setScale(2.0f);
    ui_nodes::nearestClamped(marbleBoard);
    marbleBoardBackground->addChild(marbleBoard);

    marbleSlotButtons.clear();
    // A slot the table lacks keeps the start slot's tile and no record; its taps show nothing.
    const std::string fallbackTile = "res/ui/event/dice_edge_1.png";
    for (int slot = 1; slot <= kMarbleSlots; ++slot) {
        InfoEventMarble* record = boardRecord(kBoardGroup, slot);
        const std::string tile = record != nullptr ? getMarbleSlotPath(record) : fallbackTile;
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createSprite(
            tile, [this](ZubNode::ZubButtonItem* sender) { onClick_EventMarbleTile(sender); });
        if (button == nullptr) continue;
        button->setName(ZubUtils::format("slot_%d", slot));
        button->setPosition(getMarbleSlotPosition(slot));
        // The tag keeps the slot number apart from the record, so afterMarbleRead can look the
        // slot up again in another group even if this one had no record.
        button->setTag(slot);
        // Taps and getMarbleSlot read the slot's kind and number from this object, so it has to be
        // replaced whenever the group changes.
        button->setUserObject(record);
        button->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::WHITE);
        if (button->sprite != nullptr) ui_nodes::nearestClamped(button->sprite);
        // Tiles get their pot icon in advance, hidden and paused, because it depends on the group
        // which slot is the pot. afterMarbleRead picks the tile through getMarbleSlot.
        button->createIcon("res/ui/event/dice_money.png", false);
        if (platform::Sprite* pot = button->icon) {
            pot->setName("pot");
            pot->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            pot->setPosition(10.0f, 8.0f);
            pot->setScale(0.5f);
            // Squashes and stretches in turn around the icon's scale of 0.5, one round in 0.75
            // seconds.
            pot->runAction(repeatPair(platform::ScaleTo::create(0.5f, 0.525f, 0.475f),
                                      platform::ScaleTo::create(0.25f, 0.475f, 0.525f)));
            showRunning(pot, false);
        }
        button->createIcon2(record != nullptr ? getMarbleSlotSelectPath(record) : std::string(), false);
        if (platform::Sprite* highlight = button->icon2) {
            highlight->setName("highlight");
            highlight->runAction(repeatPair(platform::FadeTo::create(0.5f, 125), platform::FadeTo::create(0.5f, 255)));
            showRunning(highlight, false);
        }
        marbleBoard->addChild(button, getMarbleSlotZOrder(slot));
        marbleSlotButtons.pushBack(button);
    }

    const platform::Size boardSize = marbleBoard->getContentSize();
    const InfoCharacter* character = pieceCharacter();
    platform::SkeletonData* pieceData = character != nullptr ? GameManager::GetCharacterSpineData(character) : nullptr;
    marblePiece = pieceData != nullptr ? platform::SkeletonAnimation::createWithData(pieceData) : nullptr;
    // Later methods use marblePiece without a check, so it must not be null even when the
    // character's skeleton cannot be loaded. The empty skeleton still takes tags, positions and
    // actions, and the walk goes on as usual.
    if (marblePiece == nullptr) {
        platform::Log::warning("board game: no skeleton of character 101; an empty piece stands in");
        marblePiece = platform::SkeletonAnimation::createWithData(platform::SkeletonData::createWithJson("{}", ""));
    }
    marblePiece->setName("marblePiece");
    if (character != nullptr) marblePiece->setSkin(character->getSkinName(false));
    marblePiece->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    marblePiece->setPosition(boardSize.width * 0.5f, boardSize.height * 0.5f);
    // Hidden until a read tells which slot it stands on.
    marblePiece->setVisible(false);
    marbleBoard->addChild(marblePiece, 100);
    if (platform::SkeletonData* emotionData = GameManager::GetEmotionSpineData())
        marbleEmotion = platform::SkeletonAnimation::createWithData(emotionData);
    if (marbleEmotion != nullptr) {
        marbleEmotion->setName("marbleEmotion");
        marbleEmotion->setPosition(0.0f, 40.0f);
        marbleEmotion->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        marbleEmotion->setScale(0.5f);
        marbleEmotion->setVisible(false);
        marbleEmotion->setCompleteListener([this](platform::TrackEntry* entry) {
            // playMarbleEmotion queues the same animation three times. This fires after each run,
            // and just the last one has no next entry, so the emotion vanishes after the third.
            if (entry != nullptr && entry->getNext() == nullptr) marbleEmotion->setVisible(false);
        });
        // As a child of the piece the emotion moves along with it, and is also mirrored with it;
        // startMarbleMoveAnimation makes up for that.
        marblePiece->addChild(marbleEmotion, 101);
    }

    for (int die = 1; die <= 2; ++die) {
        platform::SkeletonAnimation* dice = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/board_game.json", "res/ui/effect/board_game.atlas", 1.0f);
        if (dice == nullptr) continue;
        dice->setName(ZubUtils::format("marbleDice%d", die));
        dice->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        dice->setPosition(boardBack.width * 0.5f, boardBack.height * 0.5f);
        dice->setVisible(false);
        // A negative tag means no throw yet. afterMarbleThrow stores the thrown value here, and
        // afterMarbleRead plays an emotion when the first die's tag is above 0, so opening the
        // board plays none.
        dice->setTag(-die);
        const bool first = die == 1;
        // Both dice report their sounds, and the flag lets the handler show the step count for the
        // first die alone.
        dice->setEventListener([this, first](platform::TrackEntry*, const platform::SkeletonEvent& event) {
            onMarbleDiceEvent(event, first);
        });
        if (first) {
            dice->setScaleX(1.0f);
            // Set on the first die alone. With a listener on both, the end of one throw would be
            // handled twice and the walk started twice.
            dice->setCompleteListener([this](platform::TrackEntry* entry) { onMarbleDiceComplete(entry); });
            marbleDice1 = dice;
        } else {
            // The second die plays the same skeleton mirrored, so the two do not lie on top of
            // each other in the same pose.
            dice->setScaleX(-1.0f);
            marbleDice2 = dice;
        }
        marbleBoardBackground->addChild(dice);
    }

    marbleStepLabel = ui_nodes::label("", kBoardFont, 67, kBoardStepColour);
    marbleStepLabel->setName("marbleStep");
    marbleStepLabel->setPosition(frame.width * 0.5f, 560.0f);
    marbleStepLabel->setVisible(false);
    marbleBoardBackground->addChild(marbleStepLabel);
    marbleSelectLabel = ui_nodes::label(Language::Lang("common_1078"), kBoardFont, 28, kBoardPrompt);
    marbleSelectLabel->setName("marbleSelect");
    marbleSelectLabel->enableOutline(platform::Color4B::BLACK, 1);
    marbleSelectLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    marbleSelectLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    // Same place as the step label. The prompt waits for a free move to be chosen and the step
    // label counts during a walk, and startMarbleMoveAnimation hides the prompt when a step
    // begins.
    marbleSelectLabel->setPosition(frame.width * 0.5f, 560.0f);
    marbleSelectLabel->setVisible(false);
    marbleBoardBackground->addChild(marbleSelectLabel);

    marbleCounterBox = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(370.0f, 140.0f), kBoardScreen);
    marbleCounterBox->setName("marbleCounter");
    marbleCounterBox->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    marbleCounterBox->setPosition(boardBack.width * 0.5f, 172.0f);
    marbleCounterBox->setVisible(false);
    marbleBoardBackground->addChild(marbleCounterBox);
    ZubNode::ZubLabel* counterCaption = ui_nodes::label(Language::Lang("common_1584"), kBoardFont, 26, kBoardText);
    counterCaption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    counterCaption->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    counterCaption->setMaxLineWidth(220.0f);
    counterCaption->setPosition(20.0f, 80.0f);
    marbleCounterBox->addChild(counterCaption);
    ZubNode::ZubLabel* counterNote = ui_nodes::label(Language::Lang("common_30"), kBoardFont, 22, kBoardCaption);
    counterNote->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    counterNote->setPosition(185.0f, 20.0f);
    marbleCounterBox->addChild(counterNote);
    marbleCounterLabel = ui_nodes::label("", kBoardFont, 34, kBoardCounterValue);
    marbleCounterLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    marbleCounterLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    marbleCounterLabel->enableOutline(platform::Color4B::BLACK, 1);
    marbleCounterLabel->setMaxScaleWidth(110.0f);
    marbleCounterLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    marbleCounterLabel->setPosition(240.0f, 80.0f);
    marbleCounterBox->addChild(marbleCounterLabel);

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(700.0f, 134.0f), kBoardScreen);
    bar->setName("marbleBar");
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(frame.width * 0.5f, 34.0f);
    background->addChild(bar);
    const float barMiddle = bar->getContentSize().height * 0.5f - 6.0f;
    marbleDiceCountBox = CountBox::create(CountBox::TYPE_EVENT, platform::Size(180.0f, 46.0f), 24);
    if (marbleDiceCountBox != nullptr) {
        marbleDiceCountBox->setName("marbleDiceCount");
        marbleDiceCountBox->setData(kBoardItemReward, kBoardDiceItem);
        marbleDiceCountBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        marbleDiceCountBox->setPosition(30.0f, barMiddle);
        bar->addChild(marbleDiceCountBox);
    }
    marbleThrowButton = PriceButton::create(PriceButton::TYPE_PLAIN_GREEN, platform::Size(310.0f, 92.0f),
                                            [this](ZubNode::ZubButtonItem* sender) { onClick_EventMarbleThrow(sender); });
    if (marbleThrowButton != nullptr) {
        marbleThrowButton->setName("marbleThrow");
        marbleThrowButton->setPosition(518.0f, barMiddle);
        marbleThrowButton->setPriceData(kBoardItemReward, kBoardDiceItem, kBoardThrowCost);
        marbleThrowButton->setPriceIconScale(0.8f);
        marbleThrowButton->setTitleText(Language::Lang(kBoardThrowTitle), 28.0f);
        marbleThrowButton->setPriceTextSize(28.0f);
        if (marbleThrowButton->label != nullptr) marbleThrowButton->label->setMaxScaleWidth(140.0f);
        bar->addChild(marbleThrowButton);
    }
    ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(kBoardButtonSound);
            GameSceneUI* hud = GameSceneUI::getInstance();
            GuidePopup* guide = hud != nullptr ? GuidePopup::create(kBoardGuideType) : nullptr;
            if (guide != nullptr) hud->addPopup(guide, true);
        });
    if (info != nullptr) {
        info->setName("marbleInfo");
        const platform::Size infoSize = info->getContentSize();
        info->setTextureSize(platform::Size(infoSize.width * 1.5f, infoSize.height * 1.5f));
        info->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        // Without a count box the right edge is taken as 210, which is its x of 30 plus its width
        // of 180, so the info button stays in place.
        const float right = marbleDiceCountBox != nullptr ? marbleDiceCountBox->getBoundingBox().getMaxX() : 210.0f;
        info->setPosition(right + 34.0f, barMiddle);
        bar->addChild(info);
    }
    buildMarbleSlotInfo();
}

// Builds the hidden overlay that showMarbleSlotInfo fills. It is used for a tapped tile as well as
// for the slot the piece lands on.
void EventDetailPopup::buildMarbleSlotInfo() {
    marbleSlotInfo = platform::Node::create();
    marbleSlotInfo->setName("marbleSlotInfo");
    marbleSlotInfo->setContentSize(visibleSize);
    marbleSlotInfo->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    marbleSlotInfo->setPosition(0.0f, 0.0f);
    marbleSlotInfo->setVisible(false);
    // Added to the popup itself and not to the board, as it has to cover the whole visible area
    // and lie above the panels.
    addChild(marbleSlotInfo, 200);
    const platform::Size full = visibleSize;
    ZubNode::ZubSpriteButton* dim = ZubNode::ZubSpriteButton::create(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem*) { hideMarbleSlotInfo(); });
    if (dim != nullptr) {
        dim->setName("dim");
        dim->setTextureSize(full);
        dim->setColor(platform::Color3B::BLACK);
        dim->setOpacity(200);
        dim->setPosition(full.width * 0.5f, full.height * 0.5f);
        marbleSlotInfo->addChild(dim);
    }
    marbleSlotInfoPanel = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(620.0f, 380.0f), kBoardScreen);
    marbleSlotInfoPanel->setPosition(full.width * 0.5f, full.height * 0.5f);
    marbleSlotInfo->addChild(marbleSlotInfoPanel);
    const platform::Size panel = marbleSlotInfoPanel->getContentSize();
    marbleSlotInfoImage = platform::Sprite::create();
    marbleSlotInfoImage->setPosition(panel.width * 0.5f, 256.0f);
    marbleSlotInfoPanel->addChild(marbleSlotInfoImage);
    for (std::size_t k = 0; k < marbleSlotInfoRewards.size(); ++k) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (cell == nullptr) continue;
        // The cells start on the same centre spot. showMarbleSlotInfo moves them apart when two
        // rewards are shown together.
        cell->setPosition(panel.width * 0.5f, 256.0f);
        cell->setScale(0.6f);
        cell->setVisible(false);
        marbleSlotInfoPanel->addChild(cell);
        marbleSlotInfoRewards[k] = cell;
    }
    const auto infoLabel = [&](float y) {
        ZubNode::ZubLabel* made = ui_nodes::label("", kBoardFont, 28, kBoardText);
        // Anchored at the top, so y is the upper edge of the text: the name begins at 156 and the
        // description at 112.
        made->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        made->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        made->setMaxScaleWidth(panel.width - 50.0f);
        made->setPosition(panel.width * 0.5f, y);
        marbleSlotInfoPanel->addChild(made);
        return made;
    };
    marbleSlotInfoName = infoLabel(156.0f);
    marbleSlotInfoName->setName("name");
    marbleSlotInfoDesc = infoLabel(112.0f);
    marbleSlotInfoDesc->setName("desc");
}

// Reads the board from the server and redraws it when the reply comes. It serves the first
// display, the end of a walk and recovery after a failed move. done is handed on to
// afterMarbleRead, which calls it after a successful read.
void EventDetailPopup::drawEventMarble(MarbleDone done) {
    // No piece means createEventMarble has not run, so there is nothing to draw on.
    if (marblePiece == nullptr) return;
    // 0 stands for a resting piece. The first step of the next walk sees it, starts the walking
    // animation and sets 1.
    marblePiece->setTag(0);
    playPiece(marblePiece, CombatActor::State::IDLE);
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Holds the popup until the reply is handled, even if the player closes the board meanwhile.
    const platform::RefPtr<EventDetailPopup> held(this);
    PacketManager::EventGames::readEventMarble(
        [held, done = std::move(done)](const char* reply) { held->afterMarbleRead(reply, done); });
}

void EventDetailPopup::afterMarbleRead(const char* reply, const MarbleDone& done) {
    // Comes before the check below, so the loading popup also goes away when the board was closed
    // during the read.
    PopupManager::getInstance()->hideLoadingPopup(false);
    // A board the HUD no longer shows takes nothing: the read changes no player state.
    if (!boardStillShown(this)) return;
    if (reply == nullptr) {
        platform::Log::warning("board game: the board read failed; the board stays as it was");
        // Unlocks taps so the player can go on. done is not called, so a running series stops
        // here.
        MarbleAnimationEnable = false;
        return;
    }
    const auto& state = *flatbuffers::GetRoot<proto::proto_readZubBoardGameInfoReply>(reply);
    // Set while a throw or walk is running, when it blocks taps on the button and the tiles. A
    // completed read ends that state, unless a free throw sets it again below.
    MarbleAnimationEnable = false;
    MarbleSlotGroup = state.group();
    MarbleSlotIndex = state.slot();
    MarbleCalculateGold = state.pot();
    marbleCounter = state.counter();
    const bool freeMove = state.free_move();
    // A free move has to be chosen by hand, so throws left over from a series are dropped.
    if (freeMove) marbleThrowCount = 0;

    // Gives each tile the record of the group the server named, which may differ from the group it
    // was built with. The kind of the slot under the piece is taken along in the same pass.
    for (ZubNode::ZubSpriteButton* button : marbleSlotButtons) {
        InfoEventMarble* record = boardRecord(MarbleSlotGroup, button->getTag());
        button->setUserObject(record);
        // Without a record the tile keeps its last picture, loses its highlight, and its taps do
        // nothing.
        if (record == nullptr) {
            showRunning(button->icon2, false);
            continue;
        }
        button->setTexture(getMarbleSlotPath(record));
        if (button->icon2 != nullptr) button->icon2->setTexture(getMarbleSlotSelectPath(record));
        // During a free move the tiles light up as possible targets, except the free move slot,
        // which onClick_EventMarbleTile refuses too.
        showRunning(button->icon2, freeMove && record->getSlotType() != kBoardFreeMoveKind);
        if (record->getSlotIdx() == MarbleSlotIndex) MarbleSlotType = record->getSlotType();
    }

    marbleSelectLabel->setVisible(freeMove);
    marblePiece->setVisible(true);
    marblePiece->setPosition(getMarbleSlotPosition());
    if (marbleDiceCountBox != nullptr) marbleDiceCountBox->drawCount();
    if (ZubNode::ZubSpriteButton* potSlot = getMarbleSlot(kBoardPotKind)) showRunning(potSlot->icon, MarbleCalculateGold != 0);

    if (marbleThrowButton != nullptr) {
        if (state.free_throw()) {
            // Taps stay blocked while the first die plays the "text_again" animation;
            // onMarbleDiceComplete lifts the block when it ends.
            MarbleAnimationEnable = true;
            if (marbleDice1 != nullptr) {
                marbleDice1->setVisible(true);
                marbleDice1->setAnimation(kBoardTrack, "text_again", false);
            }
            marbleThrowButton->setFreeButton(true);
            marbleThrowButton->setTitleText(Language::Lang(kBoardFreeThrowTitle), 0.0f);
            marbleThrowButton->setEnabled(true);
        } else {
            marbleThrowButton->setFreeButton(false);
            marbleThrowButton->setTitleText(Language::Lang(kBoardThrowTitle), 0.0f);
            // A throw costs two dice items, so a single one left is not enough and the button
            // stays off.
            marbleThrowButton->setEnabled(marbleDiceCountBox != nullptr && marbleDiceCountBox->getCount() > 1);
        }
    }

    if (marbleCounter != 0) {
        marbleCounterBox->setVisible(true);
        marbleCounterLabel->setString(ZubUtils::format(Language::Lang("common_165").c_str(), marbleCounter));
    } else {
        marbleCounterBox->setVisible(false);
    }
    // Needs the slot kind set in the loop above. The tag is above 0 once a throw has been made on
    // this board.
    if (marbleDice1 != nullptr && marbleDice1->getTag() > 0) playMarbleEmotion(MarbleSlotType, marbleCounter);
    // Last on purpose: in a series this may send the next throw, which needs the new slot kind and
    // blocks taps again. Called earlier, the lines above would still be changing the button under
    // it.
    if (done) done();
}

void EventDetailPopup::playMarbleEmotion(int kind, int counter) {
    if (marbleEmotion == nullptr) return;
    const std::string emotion = getMarbleSlotEmotion(kind, counter);
    // A slot without an emotion also hides one that is still playing from the slot before.
    if (emotion.empty()) {
        marbleEmotion->setVisible(false);
        return;
    }
    marbleEmotion->setVisible(true);
    // The first call replaces whatever is playing and the next two queue behind it, which makes
    // three runs before the listener hides the node.
    marbleEmotion->setAnimation(kBoardTrack, emotion, false);
    marbleEmotion->addAnimation(kBoardTrack, emotion, false, 0.0f);
    marbleEmotion->addAnimation(kBoardTrack, emotion, false, 0.0f);
}

void EventDetailPopup::onClick_EventMarbleThrow(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kBoardButtonSound);
    // Taps during a throw or a walk are dropped, after the click sound.
    if (MarbleAnimationEnable) return;
    PopupManager* popups = PopupManager::getInstance();
    // The free move must be used first, by tapping a tile, so no throw is sent and a toast says
    // so.
    if (MarbleSlotType == kBoardFreeMoveKind) {
        popups->showToastPopup(Language::Lang("common_1126"));
        return;
    }
    // Whole throws the held dice pay for: 7 dice give 3, a single die gives 0.
    const int affordable = static_cast<int>(UserInfo::getInstance().getItemCount(kBoardDiceItem) / kBoardThrowCost);
    // Whether the throw is free is read from the button's title, as set in afterMarbleRead.
    // Another title text for a free throw would break this test.
    const bool free = marbleThrowButton != nullptr && marbleThrowButton->label != nullptr &&
                      marbleThrowButton->label->getString() == Language::Lang(kBoardFreeThrowTitle);
    // With a free throw or just one affordable throw there is nothing to choose, so it is sent at
    // once without the count popup.
    if (free || affordable == 1) {
        sendMarble({}, false);
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const platform::RefPtr<EventDetailPopup> held(this);
    CountPopup* chooser = CountPopup::create([held](int count) {
        EventDetailPopup* popup = held.get();
        // Zero throws chosen sends none.
        if (count < 1 || !boardStillShown(popup)) return;
        // The full number is stored here and sendMarble takes one off per request: 3 becomes 2
        // with the first throw.
        popup->marbleThrowCount = count;
        // Emptied before the first throw, so that the summary lists the gains of this series and
        // none from earlier.
        if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
        // Runs when continueMarbleSeries has no throws left. A series that stops on a free move
        // slot ends with a toast and without this popup.
        const MarbleDone summary = [count] {
            if (count <= 1) return;
            if (RewardPopup* rewards = RewardPopup::shared())
                rewards->showPopup(Language::Lang("common_2392"), "", static_cast<RewardPopup::E_REWARDPOPUP_TYPE>(0), kBoardText);
        };
        popup->sendMarble(summary, count > 1);
    });
    if (chooser == nullptr) return;
    hud->addPopup(chooser, true);
    if (chooser->okButton != nullptr && chooser->okButton->label != nullptr)
        chooser->okButton->label->setString(Language::Lang("common_1733"));
    chooser->getTitleLabel()->setString(Language::Lang("common_2393"));
    chooser->setNameText(Language::Lang("common_2394"), 230.0f);
    chooser->setIcon(GameManager::GetItemIconPath(kBoardDiceItem, false), 0.7f);
    chooser->setSliderMaximum(affordable);
    // Starts at zero, so confirming without moving the slider throws nothing.
    chooser->setSliderValue(0);
    chooser->drawSliderCount();
    chooser->drawExtraCount();
}

void EventDetailPopup::sendMarble(MarbleDone done, bool series) {
    // Counted down at sending and not at the reply, so during a reply marbleThrowCount is the
    // number of throws still to be sent.
    --marbleThrowCount;
    // Blocks taps until the board has been read again; each path of afterMarbleThrow on a shown
    // board leads to such a read, directly or after the animation.
    MarbleAnimationEnable = true;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<EventDetailPopup> held(this);
    PacketManager::EventGames::updateEventMarble([held, done = std::move(done), series](const char* reply) {
        held->afterMarbleThrow(reply, done, series);
    });
}

// Picks a text for the refusal and then reads the board again, which puts the piece where the
// server has it and unblocks taps. A result of 0 comes from a reply whose destination lay off the
// board and gets the general text.
void EventDetailPopup::failMarbleMove(int result, bool freeMove) {
    PopupManager* popups = PopupManager::getInstance();
    if (result == kBoardNoDice) {
        popups->showToastPopup(Language::Lang("common_988"));
    } else if (freeMove && result == kBoardSlotRefused) {
        popups->showToastPopup(Language::Lang("common_1047"));
    } else {
        popups->showToastPopup(Language::Lang("common_1154"));
    }
    drawEventMarble();
}

// Reply handler for a throw. A single throw starts the dice, whose end starts the walk; a throw of
// a series skips both and goes straight to the next read.
void EventDetailPopup::afterMarbleThrow(const char* reply, const MarbleDone& done, bool series) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    const BoardMoveReply* move = reply != nullptr ? flatbuffers::GetRoot<BoardMoveReply>(reply) : nullptr;
    // A missing reply, a refusal and a destination off the board all count as not moved, and none
    // of them changes what the player owns.
    const bool moved = move != nullptr && move->result() == kBoardMoveOk && destinationOnBoard(*move);
    const bool shown = boardStillShown(this);
    // A board closed meanwhile still gets the player's part; nothing of it is drawn.
    if (!shown) {
        if (moved) {
            applyMove(*move, MarbleInsuranceGold, false);
            countThrow();
        }
        return;
    }
    if (reply == nullptr) {
        // The transport told the player it gave up; the board is read again and takes taps.
        drawEventMarble();
        return;
    }
    if (!moved) {
        failMarbleMove(move->result() != kBoardMoveOk ? move->result() : 0, false);
        return;
    }
    if (marbleDice1 != nullptr && marbleDice2 != nullptr) {
        marbleDice1->setVisible(true);
        marbleDice2->setVisible(true);
        // The thrown values are kept as tags. Being above 0, they also tell afterMarbleRead that a
        // throw was made and the emotion may play.
        marbleDice1->setTag(move->dice1());
        marbleDice2->setTag(move->dice2());
    }
    // Applied before any animation, so closing the board during the dice or the walk loses
    // nothing. The gains are listed for the summary just in a series.
    applyMove(*move, MarbleInsuranceGold, series);
    // Needed in a series too: it moves MarbleSlotIndex to the destination, which the slot info and
    // the next path start from.
    readyMarbleMoveAnimation(0, move->destination());
    if (series) {
        PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
        // With an empty path startMarbleMoveAnimation takes its arrival branch at once, without a
        // walk, and passes the callback on to the board read. That read then continues the series.
        marbleMovePath.clear();
        const platform::RefPtr<EventDetailPopup> held(this);
        startMarbleMoveAnimation([held, done, series] { held->continueMarbleSeries(done, series); });
        // The arrival branch has just opened the slot info; in a series it would cover the board
        // after each throw.
        hideMarbleSlotInfo();
    } else if (marbleDice1 != nullptr && marbleDice2 != nullptr) {
        const auto diceAnimation = [](int value) {
            // A value of 5 plays dice_5. Anything outside 1 to 6 plays dice_1, so the animation
            // name is always one of six.
            return ZubUtils::format("dice_%d", value >= 1 && value <= 6 ? value : 1);
        };
        // The walk is not started here: onMarbleDiceComplete does so when the first die has
        // finished.
        marbleDice1->setAnimation(kBoardTrack, diceAnimation(move->dice1()), false);
        marbleDice2->setAnimation(kBoardTrack, diceAnimation(move->dice2()), false);
    }
    countThrow();
}

// Called after the board read that follows a throw of a series, so slot kind and remaining count
// are current.
void EventDetailPopup::continueMarbleSeries(const MarbleDone& done, bool series) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    // Stops the series, as the player now has to pick a tile. The callback is left out, so no
    // summary appears.
    if (MarbleSlotType == kBoardFreeMoveKind) {
        popups->showToastPopup(Language::Lang("common_1126"));
        return;
    }
    // For a series of 3 the count is 2 after the first throw, 1 after the second and 0 after the
    // third, which is when done runs. The toast names the throws left before the next one is sent.
    if (marbleThrowCount > 0) {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_2395").c_str(), marbleThrowCount));
        sendMarble(done, series);
        return;
    }
    if (done) done();
}

// Fills marbleMovePath with the slot positions from the next slot to the destination and moves
// MarbleSlotIndex there at once, ahead of the piece on screen. The first parameter is not used.
void EventDetailPopup::readyMarbleMoveAnimation(int, int destination) {
    marbleMovePath.clear();
    int steps = destination - MarbleSlotIndex;
    // The ring wraps: from slot 38 to slot 3 is -35, plus 40 makes 5 steps, over 39, 40, 1, 2 and
    // 3. The same slot as destination gives no steps and an empty path.
    if (steps < 0) steps += kMarbleSlots;
    // Bounded: a destination on the board is at most 39 steps away.
    for (int step = 0; step < steps && step < kMarbleSlots; ++step) {
        MarbleSlotIndex = MarbleSlotIndex >= kMarbleSlots ? 1 : MarbleSlotIndex + 1;
        // Put in at the front so that the next step sits at the back, where
        // startMarbleMoveAnimation takes it off with pop_back.
        marbleMovePath.insert(marbleMovePath.begin(), getMarbleSlotPosition(MarbleSlotIndex));
    }
}

// Walks one slot per call and calls itself at the end of each step until the path is empty. Those
// calls pass no callback, so done takes effect just when the path is already empty on entry, as in
// a series.
void EventDetailPopup::startMarbleMoveAnimation(MarbleDone done) {
    // Arrival. The board is read again and the info of the slot opens without waiting for the
    // reply, so it shows the pot amount stored by an earlier read.
    if (marbleMovePath.empty()) {
        drawEventMarble(std::move(done));
        showMarbleSlotInfo(true, MarbleSlotIndex);
        marbleStepLabel->setVisible(false);
        return;
    }
    if (marbleEmotion != nullptr) marbleEmotion->setVisible(false);
    marbleSelectLabel->setVisible(false);
    const platform::Vec2 next = marbleMovePath.back();
    marbleMovePath.pop_back();
    const platform::Vec2 at = marblePiece->getPosition();
    // Faces left when the next slot is further left. On a straight upward or downward step the
    // side decides: from x 298 on it faces left, otherwise right.
    const bool faceLeft = at.x > next.x || (at.x == next.x && at.x >= 298.0f);
    marblePiece->setScaleX(faceLeft ? -1.0f : 1.0f);
    // The piece's mirroring also applies to its child, so the emotion is flipped a second time and
    // appears the right way round, at its scale of 0.5.
    if (marbleEmotion != nullptr) marbleEmotion->setScaleX(faceLeft ? -0.5f : 0.5f);
    // The tag is 0 on the first step and 1 afterwards. So the toast appears when the piece passes
    // through the start slot, and not when the walk began there. Stopping on it brings none
    // either, as the path is then empty.
    if (marblePiece->getTag() != 0) {
        if (at == kBoardStartPosition) {
            if (const InfoEventMarble* start = boardRecord(MarbleSlotGroup, kBoardStartSlot)) {
                PopupManager::getInstance()->showToastPopup(
                    ZubUtils::format(Language::Lang("str_mableevent_slottype6_2").c_str(), start->getRewardCount(1)));
            }
        }
    } else {
        // Marks the walk as begun, so the walking animation is started once and not restarted at
        // each slot.
        marblePiece->setTag(1);
        playPiece(marblePiece, CombatActor::State::MOVE);
    }
    marblePiece->stopAllActions();
    marblePiece->runAction(platform::Sequence::create(platform::MoveTo::create(kBoardStepSeconds, next),
                                                      platform::CallFunc::create([this] { startMarbleMoveAnimation(); })));
    // The step under way is already off the path, so a walk of 5 shows 4, 3, 2, 1 and 0.
    marbleStepLabel->setString(ZubUtils::format("%d", static_cast<int>(marbleMovePath.size())));
    // Out of the way during the walk; afterMarbleRead shows it again if the counter is not 0.
    marbleCounterBox->setVisible(false);
}

void EventDetailPopup::onMarbleDiceEvent(const platform::SkeletonEvent& event, bool first) {
    if (event.name == "sound") {
        // The animation names its own sound file, and either die may send it.
        SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
    } else if (first && event.name == "hit" && !marbleMovePath.empty()) {
        marbleStepLabel->setVisible(true);
        marbleStepLabel->setString(ZubUtils::format("%d", static_cast<int>(marbleMovePath.size())));
    }
}

// Registered on the first die, so marbleDice1 is there whenever this runs. It ends both the free
// throw notice and a real throw, told apart by the animation's name.
void EventDetailPopup::onMarbleDiceComplete(platform::TrackEntry* entry) {
    marbleDice1->setVisible(false);
    if (marbleDice2 != nullptr) marbleDice2->setVisible(false);
    // The notice for a free throw moves nothing; it just gives the taps back that afterMarbleRead
    // had blocked.
    if (entry != nullptr && entry->getAnimationName() == "text_again") {
        MarbleAnimationEnable = false;
        return;
    }
    // A throw that ends on the slot it began on has no path, so the board is simply read again.
    if (marbleMovePath.empty()) {
        drawEventMarble();
    } else {
        startMarbleMoveAnimation();
    }
}

// A tap shows the slot's info in normal play and asks for confirmation of the target during a free
// move.
void EventDetailPopup::onClick_EventMarbleTile(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kBoardButtonSound);
    if (MarbleAnimationEnable) return;
    const InfoEventMarble* record = recordOf(sender);
    if (record == nullptr) return;
    if (MarbleSlotType != kBoardFreeMoveKind) {
        showMarbleSlotInfo(false, record->getSlotIdx());
        return;
    }
    if (record->getSlotType() == kBoardFreeMoveKind) return;
    // Copied as a number, since the tile's record may be replaced before the player answers the
    // alert.
    const int slot = record->getSlotIdx();
    const platform::RefPtr<EventDetailPopup> held(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1048"), Language::Lang("common_878"),
        [held, slot] {
            // Checked again because the answer can come after the board was closed; then no move
            // is sent.
            if (!boardStillShown(held.get())) return;
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            PacketManager::EventGames::vacationEventMarble(
                slot, [held](const char* reply) { held->afterMarbleFreeMove(reply); });
        },
        {});
}

// Reply handler for a chosen target. It follows afterMarbleThrow but plays no dice, starts the
// walk at once and counts nothing for portraits or missions.
void EventDetailPopup::afterMarbleFreeMove(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    const BoardMoveReply* move = reply != nullptr ? flatbuffers::GetRoot<BoardMoveReply>(reply) : nullptr;
    const bool moved = move != nullptr && move->result() == kBoardMoveOk && destinationOnBoard(*move);
    if (!boardStillShown(this)) {
        // The server has made the move, so gains and charges apply even though the board is gone.
        if (moved) applyMove(*move, MarbleInsuranceGold, false);
        return;
    }
    if (reply == nullptr) {
        drawEventMarble();
        return;
    }
    if (!moved) {
        failMarbleMove(move->result() != kBoardMoveOk ? move->result() : 0, true);
        return;
    }
    // The targets go dark before the walk. The read at its end sets the highlights anew.
    for (ZubNode::ZubSpriteButton* button : marbleSlotButtons) showRunning(button->icon2, false);
    readyMarbleMoveAnimation(0, move->destination());
    // Blocks taps for the length of the walk, until the read at arrival releases them.
    MarbleAnimationEnable = true;
    startMarbleMoveAnimation();
    applyMove(*move, MarbleInsuranceGold, false);
}

// Fills the overlay for one slot of the current group. isResult tells a landing from a tap and
// changes the description and, for the insurance slot, the number in it.
void EventDetailPopup::showMarbleSlotInfo(bool isResult, int slot) {
    const InfoEventMarble* record = boardRecord(MarbleSlotGroup, slot);
    if (record == nullptr || marbleSlotInfo == nullptr) return;
    marbleSlotInfo->setVisible(true);
    marbleSlotInfoImage->setVisible(false);
    for (CellItem* cell : marbleSlotInfoRewards) {
        // Cells left over from the slot shown before are hidden, since a slot may have fewer
        // rewards.
        if (cell != nullptr) cell->setVisible(false);
    }
    const int kind = getMarbleSlotKind(record);
    const platform::Size panel = marbleSlotInfoPanel->getContentSize();
    // These kinds list their rewards in cells. The others show the enlarged picture of their tile.
    if (kind == 0 || kind == 5 || kind == kBoardStartKind) {
        std::vector<CellItem*> shown;
        for (int number = 1; number <= InfoEventMarble::kRewards; ++number) {
            CellItem* cell = getMarbleSlotInfoReward(number);
            // A reward type of 0 marks an empty entry; it is left out, and the cells that remain
            // are placed by how many there are.
            if (cell == nullptr || record->getRewardType(number) == 0) continue;
            StructReward reward;
            reward.type = record->getRewardType(number);
            reward.index = record->getRewardIdx(number);
            reward.count = record->getRewardCount(number);
            cell->setReward(reward, true);
            cell->setVisible(true);
            shown.push_back(cell);
        }
        if (shown.size() == 1) shown[0]->setPosition(panel.width * 0.5f, 256.0f);
        if (shown.size() == 2) {
            // On the panel of width 620 the two cells are centred at 242 and 378.
            shown[0]->setPosition(panel.width * 0.5f - 68.0f, 256.0f);
            shown[1]->setPosition(panel.width * 0.5f + 68.0f, 256.0f);
        }
    } else {
        marbleSlotInfoImage->setTexture(getMarbleSlotPath(record));
        marbleSlotInfoImage->setScale(2.0f);
        ui_nodes::nearestClamped(marbleSlotInfoImage);
        marbleSlotInfoImage->setVisible(true);
    }
    marbleSlotInfoName->setString(getMarbleSlotName(kind));
    // The number for the description is by default the first reward's count. The pot shows the
    // amount from the last board read, and the insurance slot shows the goods charge remembered by
    // takeCharged, though just as the result of a landing.
    long long number = record->getRewardCount(1);
    if (kind == kBoardPotKind) number = MarbleCalculateGold;
    if (kind == kBoardInsuranceKind && isResult) number = MarbleInsuranceGold;
    marbleSlotInfoDesc->setString(ZubUtils::format(getMarbleSlotDesc(kind, isResult).c_str(), number));
}

void EventDetailPopup::hideMarbleSlotInfo() {
    if (marbleSlotInfo != nullptr) marbleSlotInfo->setVisible(false);
}
