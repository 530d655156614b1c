/*
 * Registers the popup with the HUD, then builds it, fills it and closes it. Control runs from
 * showPopup, which only sends a read, to showRead, which stores the stage and day, and on to
 * drawUI and drawStageList, which draw from those two numbers. The buttons share one handler that
 * tells them apart by node name. The deck popup's answer is kept as a flag until a leaving hide,
 * which then resets the field team. One keyed timer refreshes the time left and has to stop on
 * hide and on destruction.
 */
#include "features/dungeons/gm_raid_popup.h"

#include <algorithm>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "dungeon_entries_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/dungeons/gm_raid_stage_list.h"
#include "features/tutorial/guide_popup.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/info_event.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kScreenGmRaid = "GM raid popup";
constexpr const char* kFontGmRaid = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonSoundGmRaid = "sound/ui/ui_button.mp3";
// One key for the time-left timer, so that drawUI, hidePopup and the destructor act on the same
// schedule.
constexpr const char* kLeftTimeKey = "leftTime";
const platform::Color3B kTitleBrownGmRaid(63, 52, 41);
constexpr int kGmRaidGuide = 10;
constexpr float kBannerTop = 1042.5f;
// Added to a row's width of 68, this gives a pitch of 128 from one stage to the next.
constexpr float kRowGap = 60.0f;
// Five circles have four gaps between them. This caps the front line's length in pitches, and is
// also the last stage at which Join stays enabled.
constexpr int kLastGap = 4;
// Replaces the row's own 0.54 on the day's last reward, which therefore shows larger than the
// others.
constexpr float kLastRewardScale = 0.65f;

// The lambda runs during static initialisation, so the slot and the closer are registered without
// an explicit call; the bool only gives it something to initialise.
const bool gmRaidScreens = [] {
    GameSceneUI::SetPrebuiltFactory(GmRaidPopup::kSlot, []() -> platform::Node* { return GmRaidPopup::create(); });
    // The HUD and the deck popup hide it without leaving the raid.
    GameSceneUI::SetNamedPopupCloser(GmRaidPopup::kName, [](PopupBase* popup) {
        // The cast reaches the overload that takes a flag. Another kind of popup gets its plain
        // hide, and null is ignored.
        if (auto* raid = dynamic_cast<GmRaidPopup*>(popup)) {
            raid->hidePopup(false);
        } else if (popup != nullptr) {
            popup->hidePopup();
        }
    });
    return true;
}();

void hideLoadingGmRaid() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

GmRaidPopup* GmRaidPopup::create() { return initSharedPopup(new GmRaidPopup); }

// The timer's lambda holds a bare `this`, so it must not outlive the popup.
GmRaidPopup::~GmRaidPopup() { unschedule(kLeftTimeKey); }

// Forgets a team edit from an earlier showing and sends the read; drawing waits for the reply.
// Success and failure each lower the cover and end the opening, and a new way out has to do both
// as well.
void GmRaidPopup::showPopup() {
    deckChanged = false;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Shown only by its read: a refused or lost one takes it off the HUD's list again.
    const OpeningRead<GmRaidPopup> opening(this);
    // Both callbacks copy `opening`, because the local is gone by the time a reply arrives.
    PacketManager::Dungeons::readGmRaidInfo(
        [opening](const char* body) {
            hideLoadingGmRaid();
            // The read's player state is stored; a popup taken down meanwhile draws nothing.
            if (GmRaidPopup* self = opening.popup()) self->showRead(body);
            opening.end();
        },
        [opening] {
            hideLoadingGmRaid();
            opening.end();
        });
}

// Calls the base class's show and hide by name: this class's own showPopup would send another
// read, and its own hidePopup would also try to leave the raid.
void GmRaidPopup::showRead(const char* body) {
    // The frame has verified the body against the reply table before handing it on.
    const auto* reply = flatbuffers::GetRoot<proto::proto_readGMRaidReply>(body);
    setCurrentStage(reply->stage());
    setCurrentDay(reply->day());
    PopupBase::showPopup();
    // drawUI makes the popup visible, so drawing after a show that left it hidden would force it
    // onto the screen.
    if (!isVisible()) return;
    if (getCurrentDay() != 0) {
        drawUI(true);
    } else {
        PopupBase::hidePopup();
    }
}

// A plain hide counts as leaving, also for callers that know only PopupBase. Whoever wants the
// popup merely out of sight has to pass false.
void GmRaidPopup::hidePopup() { hidePopup(true); }

void GmRaidPopup::hidePopup(bool leave) {
    // Stopped for both kinds of hide; drawUI starts it again.
    unschedule(kLeftTimeKey);
    PopupBase::hidePopup();
    // Returning here keeps deckChanged, so a team edit made before a temporary hide still counts
    // at a later leaving hide, unless showPopup has cleared it in between.
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    if (scene->isDungeonGMRaid()) scene->dungeonGMRaidOut();
    if (deckChanged) {
        deckChanged = false;
        scene->setMyTeam();
    }
}

void GmRaidPopup::removePopup() { PopupBase::removePopup(); }

// Builds the fixed parts; the rows and the time text come later, from drawUI. The node names set
// here are what onClickButton and drawStageList compare or look up, so a rename has to be made in
// both places.
void GmRaidPopup::initUI() {
    setName(kName);
    const platform::Size screen = getContentSize();
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(704.0f, 1128.0f), kScreenGmRaid);
    panel->setName("PANEL");
    panel->setPosition(screen.width / 2.0f, screen.height / 2.0f - 30.0f);
    addChild(panel, 1);
    const platform::Size size = panel->getContentSize();
    const auto tapped = [this](ZubNode::ZubButtonItem* sender) { onClickButton(sender); };
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_2102"), kFontGmRaid, 32.0f, kTitleBrownGmRaid);
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    panel->addChild(title, 2);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", tapped)) {
        close->setName("CLOSE");
        close->setPosition(size.width - 40.0f, size.height - 40.0f);
        panel->addChild(close, 5);
    }
    platform::Scale9Sprite* timeBox = platform::Scale9Sprite::create(platform::Rect(15.0f, 15.0f, 120.0f, 14.0f),
                                                                     "res/ui/arena_battle/arena_battle_timebg.png");
    // The shared panel maker steps in when the first attempt gives null, since the lines below use
    // the box unchecked.
    if (timeBox == nullptr) timeBox = ui_nodes::panel("res/ui/arena_battle/arena_battle_timebg.png", kScreenGmRaid);
    timeBox->setContentSize(platform::Size(270.0f, 70.0f));
    timeBox->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    timeBox->setPosition(screen.width - 30.0f, 942.5f);
    addChild(timeBox, 2);
    timeLabel = ui_nodes::label("", kFontGmRaid, 18.0f, platform::Color3B::WHITE);
    timeLabel->enableOutline(platform::Color4B::BLACK, 1);
    // The centre of the 270 by 70 box.
    timeLabel->setPosition(135.0f, 35.0f);
    timeBox->addChild(timeLabel);
    ZubNode::ZubSpriteButton* info = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", tapped);
    // The caption is placed from the info button's lower edge, so it is left out when the button
    // could not be made.
    if (info != nullptr) {
        info->setName("INFO");
        info->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        info->setPosition(20.0f, 490.0f);
        panel->addChild(info, 2);
        ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_2109"), kFontGmRaid, 30.0f, platform::Color3B::WHITE);
        caption->enableOutline(platform::Color4B::BLACK, 1);
        caption->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        caption->setPosition(size.width / 2.0f, info->getBoundingBox().getMinY() - 60.0f);
        panel->addChild(caption, 2);
    }
    // A fully transparent layer that holds the lines and the rows. Its size is set in
    // drawStageList, once the number of rows is known.
    stageContainer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0));
    stageView = platform::ScrollView::create(platform::Size(size.width - 40.0f, 225.0f), stageContainer);
    stageView->setName("stageView");
    stageView->setDirection(platform::ScrollView::Direction::HORIZONTAL);
    stageView->setBounceable(false);
    stageView->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    stageView->setPosition(20.0f, 200.0f);
    panel->addChild(stageView, 2);
    // The lines go in at order 0 and the rows at 1, so the circles cover them. drawStageList finds
    // them by these names to give them their length and place.
    for (const auto& [file, name] : {std::pair{"res/ui/dungeon_defense/dungeon_defense_stage_linebg.png", "STAGE_BACK_LINE"},
                                     std::pair{"res/ui/dungeon_defense/dungeon_defense_stage_line.png", "STAGE_FRONT_LINE"}}) {
        platform::Scale9Sprite* line = ui_nodes::panel(file, kScreenGmRaid);
        line->setName(name);
        line->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        stageContainer->addChild(line, 0);
    }
    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(684.0f, 144.0f), kScreenGmRaid);
    bar->setName("BOTTOM");
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(size.width / 2.0f, 34.0f);
    panel->addChild(bar, 2);
    joinButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(256.0f, 108.0f), tapped);
    joinButton->setName("JOIN");
    joinButton->setText(Language::Lang("common_1224"), 30.0f);
    // Keeps a long translation inside the 256-wide button.
    if (joinButton->label != nullptr) joinButton->label->setMaxScaleWidth(235.0f);
    joinButton->setPosition(bar->getContentSize().width * 0.5f, bar->getContentSize().height * 0.47f);
    bar->addChild(joinButton);

    // New parts belong above this line, because a missing event or a packaged banner ends the
    // method early.
    const InfoEvent* event = UserInfo::getInstance().getEvent(kBannerEvent);
    if (event == nullptr) return;
    if (event->url1.empty()) {
        // The packaged banner is centred on the popup, the downloaded one on the panel.
        placeBanner(ZubUtils::format("res/ui/event/%s.png", kBannerKey), screen.width / 2.0f);
        return;
    }
    // This cover stays up until drawCdn lowers it.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The callback's reference keeps the popup alive until the download answers, even if it was
    // closed meanwhile.
    const platform::RefPtr<GmRaidPopup> self(this);
    DataLoadingManager::getInstance()->resourceLoading(kBannerKey, event->url1,
                                                       [self](const std::string& path) { self->drawCdn(path); });
}

// The top-centre anchor keeps x and the top edge fixed while the doubled image grows sideways and
// down. Order 1 puts it beneath the caption, the stage view and the bottom bar.
void GmRaidPopup::placeBanner(const std::string& file, float x) {
    platform::Sprite* banner = ui_nodes::sprite(file, kScreenGmRaid);
    banner->setName("BANNER");
    banner->setScale(2.0f);
    banner->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    banner->setPosition(x, kBannerTop);
    panel->addChild(banner, 1);
}

void GmRaidPopup::drawCdn(const std::string& path) {
    // Comes before the checks, or a failed download would leave the cover up.
    hideLoadingGmRaid();
    // A banner that arrives after the popup left the HUD is dropped.
    if (!hudLists(this) || path.empty() || panel == nullptr) return;
    placeBanner(path, panel->getContentSize().width / 2.0f);
}

void GmRaidPopup::onClickButton(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSoundGmRaid);
    if (sender == nullptr) return;
    const std::string& name = sender->getName();
    if (name == "CLOSE") {
        hidePopup();
    } else if (name == "JOIN") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        // A missing HUD, a missing deck manager and a popup of another type all end as null, so
        // the one check below covers them.
        auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getGMRaid()) : nullptr;
        if (deck == nullptr) {
            platform::Log::info("GM raid popup: no GM raid deck popup to open");
            return;
        }
        // Keeps this popup alive for the deck popup's answer, which is only recorded here; the
        // team is reset later, in hidePopup.
        const platform::RefPtr<GmRaidPopup> self(this);
        deck->showPopup(ContentDeckPopup::DeckChanged([self](bool changed) { self->onChangeDeck(changed); }));
    } else if (name == "INFO") {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        if (GuidePopup* guide = GuidePopup::create(kGmRaidGuide)) hud->addPopup(guide, true);
    }
}

void GmRaidPopup::drawLeftTime() {
    if (timeLabel == nullptr) return;
    // Reads the remaining time afresh at each tick instead of counting down from a stored value.
    timeLabel->setString(Language::Lang("common_2110") +
                         ZubUtils::convertNumberToTime(UserInfo::getInstance().getGMRaidLeftTime(),
                                                       ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES));
}

// With `withStages` false, the timer and the Join button are refreshed and the existing rows stay
// as they are.
void GmRaidPopup::drawUI(bool withStages) {
    setVisible(true);
    // Cancelling first keeps a single timer under the key when an open popup is drawn again.
    unschedule(kLeftTimeKey);
    schedule([this](float) { drawLeftTime(); }, 1.0f, kLeftTimeKey);
    // Stage 5 means the whole day is cleared and nothing is left to join; at stages 0 to 4 the
    // button is left alone.
    if (getCurrentStage() > kLastGap && joinButton != nullptr) joinButton->setEnabled(false);
    if (withStages) drawStageList();
}

void GmRaidPopup::drawStageList() {
    if (stageContainer == nullptr) return;
    // The old rows must leave the container before the list forgets them, or they would stay drawn
    // among the new ones. The two lines are not in this list and survive a redraw.
    for (GmRaidStageList* row : stageRows) row->removeFromParent();
    stageRows.clear();
    const int stage = getCurrentStage();
    float pitch = 0.0f;
    bool nextMarked = false;
    int i = 0;
    for (const InfoGMRaid* raid : GameManager::getInstance().dungeons().GetInfoGMRaid().records()) {
        // The table holds several days' records, and the rows follow its order, so a stage's
        // number is its position among the records of its day.
        if (raid->getDay() != getCurrentDay()) continue;
        GmRaidStageList* row = GmRaidStageList::create(stageView);
        // A row that could not be made takes no number, since `i` grows only at the end of the
        // loop.
        if (row == nullptr) continue;
        StructReward reward;
        reward.type = raid->getReward_type1();
        reward.index = raid->getReward_idx1();
        reward.count = raid->getReward_count1();
        row->setRewardItem(reward);
        stageContainer->addChild(row, 1);
        stageRows.pushBack(row);
        if (i == 0) pitch = row->getContentSize().width + kRowGap;
        row->setName(ZubUtils::format("STAGE_%d", i + 1));
        row->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // At a pitch of 128 the rows start at x 20, 148, 276, 404 and 532. Half of the 250 height
        // as y puts their feet on the container's bottom edge.
        row->setPosition(pitch * static_cast<float>(i) + 20.0f, 125.0f);
        row->setStage(i + 1);
        // Marked by its place in the day, the number it shows.
        if (row->getStage() <= stage) {
            row->setClear();
        } else {
            // Has to precede setClicked, which picks its image by the flag cleared here. With
            // stage 2, rows 1 and 2 are cleared, row 3 gets the next-stage circle, and rows 4 and
            // 5 stay normal.
            row->setNormal();
            if (!nextMarked) row->setClicked();
            nextMarked = true;
        }
        ++i;
    }
    // Without rows there is no last one to enlarge and the pitch is still 0.
    if (stageRows.empty()) return;
    if (GmRaidStageList* last = stageRows.back(); last->getRewardItemBg() != nullptr)
        last->getRewardItemBg()->setScale(kLastRewardScale);
    const auto count = static_cast<float>(stageRows.size());
    // Five rows make the container 640 wide.
    stageContainer->setContentSize(platform::Size(pitch * count, GmRaidStageList::kHeight));
    stageView->setContainerSize(stageContainer->getContentSize());
    // The same fifth of the height at which a row centres its circle: 50 of 250, so the lines pass
    // through the circles.
    const float lineY = stageContainer->getContentSize().height * 0.2f;
    auto* back = dynamic_cast<platform::Scale9Sprite*>(stageContainer->getChildByName("STAGE_BACK_LINE"));
    auto* front = dynamic_cast<platform::Scale9Sprite*>(stageContainer->getChildByName("STAGE_FRONT_LINE"));
    if (back == nullptr || front == nullptr) return;
    const float lineHeight = back->getContentSize().height;
    // One pitch for each gap: 512 for five rows.
    back->setContentSize(platform::Size(pitch * (count - 1.0f), lineHeight));
    back->setPosition(pitch / 2.0f, lineY);
    // Stage 2 gives a length of 256; stage 5 is capped at four pitches, 512, and ends level with
    // the back line. Being 7.5 thinner, it leaves the back line's edges showing.
    front->setContentSize(platform::Size(pitch * static_cast<float>(std::min(stage, kLastGap)), lineHeight - 7.5f));
    front->setPosition(pitch / 2.0f, lineY);
    // The day's five stages fit the view: the row does not scroll.
    stageView->pause();
}
