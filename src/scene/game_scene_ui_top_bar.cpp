// The top bar: account box, currencies, the option panel and the four top buttons.
#include <array>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "attendance_generated.h"
#include "battle/damage_meter.h"
#include "build_settings.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_portrait.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/top_event_button.h"
#include "scene/hud/cell_portrait.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/menu/menu_layer.h"
#include "scene/popup_base.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kTopBarZ = 30;
constexpr float kTopBarHeight = 70.0f;
constexpr float kNotchedTopBarHeight = 160.0f;
constexpr float kPanelWidth = 200.0f;
// These tags are set on the boxes and the option button, but onClick_TopMenu tells its senders
// apart by pointer, so changing a tag does not redirect a tap.
constexpr int kAccountBoxTag = 4;
constexpr int kGoldBoxTag = 5;
constexpr int kCrystalBoxTag = 6;
constexpr int kOptionButtonTag = 7;
// The calendar asked for from the top menu stands at this depth once shown.
constexpr int kMenuAttendZOrder = 201;
constexpr int kBoxIconTag = 8;
constexpr float kBoxGap = 28.5f;
constexpr float kAccountBoxWidth = 190.0f;
constexpr float kGoldBoxWidth = 202.4f;
constexpr float kCrystalBoxWidth = 158.4f;
constexpr float kPortraitWidth = 54.0f;
constexpr float kLevelKerning = -4.0f;
constexpr float kPanelClose = 0.1f;
constexpr float kButtonPop = 0.15f;
// The experience percentage shows only above this.
constexpr float kPercentShownAbove = 90.0f;
// Each lock number goes to ContentLocks::CheckContentLockIdx; for all but the shop lock, the same
// number also picks the toast text through lockToast.
constexpr int kShopLock = 42;
constexpr int kMailboxLock = 65;
constexpr int kGuildLock = 29;
constexpr int kEventsLock = 27;
constexpr int kTodoLock = 28;
constexpr int kAttendLock = 30;
constexpr int kGoldGoods = 1;
constexpr int kCrystalGoods = 2;

const platform::Color3B kWarmWhite(247, 245, 235);
const platform::Color3B kDarkGrey(85, 81, 75);
constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kNotoFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kBitmapFont = "fonts/font_bm.fnt";

struct TopButtonEntry {
    const char* frame;
    const char* titleKey;
};
// The row order is the button index: entry i gives the frame and title of the button built on pass
// i of initTopButtons, whose list of names runs in the same order. Reorder both together.
constexpr std::array<TopButtonEntry, GameSceneUI::kTopButtonCount> kTopButtons = {{
    {"common_event.png", "common_1149"},
    {"common_todo.png", "common_1054"},
    {"common_guild.png", "common_1736"},
    {"common_mailbox.png", "common_861"},
}};

void toast(const std::string& text) { MessageScreens::call(PacketManager::screens().toast, text); }

void lockToast(int lock) { toast(ContentLocks::GetContentLockMsgIdx(lock)); }

// A box of the button container: its background stretched to the width, its own height kept.
ZubNode::ZubButtonItem* makeTopBox(const char* frame, float width, int tag, const ZubNode::ZubButtonItem::Listener& onClick) {
    ZubNode::ZubButtonItem* box = ZubNode::ZubButtonItem::createWithScale9Frame(frame, onClick);
    if (box == nullptr) return nullptr;
    box->setTextureSize(platform::Size(width, box->getContentSize().height));
    box->setTag(tag);
    return box;
}

// The label starts out empty; drawTopInfo writes the text later. A null result means the font gave
// no label, and callers then skip that label alone.
platform::Label* makeBitmapLabel(const char* font, float size, const platform::Color3B& colour) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithBMFont("", font);
    if (label == nullptr) return nullptr;
    label->setBMFontFilePath(font, platform::Vec2::ZERO, size);
    label->setColor(colour);
    label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    return label;
}

// The result is in the coordinates of the node's parent. It suits labels added to the bar because
// the container holding the boxes sits at the bar's origin with its anchor at zero.
platform::Vec2 centreOf(const platform::Node* node) {
    const platform::Rect box = node->getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

// The red dot of a top button is its first icon.
platform::Sprite* redDotOf(ZubNode::ZubButtonItem* button) { return button != nullptr ? button->icon : nullptr; }

// Scans the three daily quest types and stops at the first quest whose count reaches the goal of
// its current level. This is not a pure read: a level below 1 is written back to the quest as 1.
bool anyDailyQuestDone() {
    QuestTables& quests = GameManager::getInstance().quests();
    for (int type = 0; type <= 2; ++type) {
        for (InfoQuestDaily* quest :
             quests.GetQuestDaily(static_cast<E_Event_Type>(0), static_cast<TODO_QUEST_DAILY_TYPE>(type))) {
            if (quest == nullptr) continue;
            if (quest->getLevel() < 1) quest->setLevel(1);
            const auto& levels = quest->getLevels();
            const auto step = static_cast<std::size_t>(quest->getLevel());
            // Levels count from 1 and the list from 0, so level 2 is checked against levels[1].
            // With three levels, a quest at level 4 is past its last goal and is skipped, which
            // also covers an empty list.
            if (step > levels.size()) continue;
            if (quest->getCount() >= levels[step - 1].questCount) return true;
        }
    }
    return false;
}

// The attendance read has verified the reply; its remaining seconds start the popup's countdown.
void openAttendPopupFor(const char* reply) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // A null reply counts as zero seconds left. GetRoot does no checking of its own, so a reply
    // must have been verified before it arrives here.
    const int rest =
        reply != nullptr ? flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_readAttendanceInfoReply>(reply)->rest_time() : 0;
    if (PopupBase* popup = scene->showAttendPopup(false, rest)) popup->setLocalZOrder(kMenuAttendZOrder);
}

}  // namespace

// An index outside the table falls back to the event frame, so the caller receives a frame name
// whatever number it passes.
std::string GameSceneUI::getTopButtonFrame(int button) {
    if (button < 0 || button >= kTopButtonCount) return "common_event.png";
    return kTopButtons[static_cast<std::size_t>(button)].frame;
}

// Titles are looked up by key at the time of the call; an index outside the table gives the plain
// word Default without a language lookup.
std::string GameSceneUI::getTopButtonTitle(int button) {
    if (button < 0 || button >= kTopButtonCount) return "Default";
    return Language::Lang(kTopButtons[static_cast<std::size_t>(button)].titleKey);
}

// The bound is the real length of the list and not kTopButtonCount, so asking before
// initTopButtons has filled it gives null instead of reading past the end. The alarm setters and
// the tap handler rely on that.
ZubNode::ZubButtonItem* GameSceneUI::getTopButton(int button) const {
    return button >= 0 && button < static_cast<int>(topButtons.size()) ? topButtons[static_cast<std::size_t>(button)] : nullptr;
}

platform::Label* GameSceneUI::getTopButtonLabel(int button) const {
    return button >= 0 && button < static_cast<int>(topButtonLabels.size())
               ? topButtonLabels[static_cast<std::size_t>(button)]
               : nullptr;
}

// Builds the bar from the outside in: background, option panel, boxes, then labels. The order
// matters because the labels take their places from boxes that are already positioned, and the
// level label needs the portrait cell. visibleSize must be set beforehand. Texts stay empty until
// drawTopInfo runs.
void GameSceneUI::initTopUI() {
    const auto onClick = [this](ZubNode::ZubButtonItem* sender) { onClick_TopMenu(sender); };
    const float height = ZubNative::IsDeviceiPhoneX() ? kNotchedTopBarHeight : kTopBarHeight;
    platform::Scale9Sprite* bar = platform::Scale9Sprite::createWithSpriteFrameName("common_top_bg.png");
    // A missing frame is replaced by an empty sprite, because the code below uses the bar without
    // testing it for null.
    if (bar == nullptr) bar = platform::Scale9Sprite::create();
    bar->setContentSize(platform::Size(visibleSize.width, height));
    // With the anchor at the top left and y at the screen's top, the bar hangs down from the edge;
    // a taller bar grows downwards.
    bar->setAnchorPoint({0.0f, 1.0f});
    bar->setPosition(0.0f, visibleSize.height);
    addChild(bar, kTopBarZ);
    topBar = bar;

    topOptionPanel = platform::Scale9Sprite::createWithSpriteFrameName("common_top_menu_bg.png", platform::Rect(40, 40, 10, 10));
    if (topOptionPanel == nullptr) topOptionPanel = platform::Scale9Sprite::create();
    topOptionPanel->setContentSize(platform::Size(kPanelWidth, topOptionPanel->getContentSize().height));
    // Anchored by its top right corner at the bar's lower edge, the panel hangs below the bar, 2
    // percent of the bar's width in from the right. It also grows and shrinks around that corner
    // when showTopMenu and closeTopOptionPanel scale it.
    topOptionPanel->setAnchorPoint({1.0f, 1.0f});
    topOptionPanel->setPosition(0.98f * bar->getContentSize().width, 0.0f);
    topOptionPanel->setVisible(false);
    bar->addChild(topOptionPanel);
    const float panelHeight = topOptionPanel->getContentSize().height;
    const std::array<const char*, 2> panelFrames = {"common_top_menu_option.png", "common_top_menu_dailycheck.png"};
    const std::array<const char*, 2> panelNames = {"OPTION", "ATTEND"};
    const std::array<float, 2> panelX = {145.0f, 65.0f};
    for (std::size_t i = 0; i < 2; ++i) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createWithSpriteFrame(
            panelFrames[i], [this](ZubNode::ZubButtonItem* sender) { onClick_TopOptionMenu(sender); });
        if (button == nullptr) continue;
        button->setName(panelNames[i]);
        button->setPosition(panelX[i], 0.45f * panelHeight);
        const platform::Size size = button->getContentSize();
        // The content size is enlarged before the dot is placed, so the dot's fractions refer to
        // the larger area. A 40 by 40 button becomes 60 by 80, and its dot lands at 46.8, 52.
        button->setContentSize(platform::Size(1.5f * size.width, 2.0f * size.height));
        button->createIcon2("common_alarm.png", true);
        if (button->icon2 != nullptr) {
            button->icon2->setPosition(0.78f * button->getContentSize().width, 0.65f * button->getContentSize().height);
            button->icon2->setVisible(false);
        }
        button->setTouchEnabled(true, true);
        topOptionPanel->addChild(button);
        // The slot is fixed by index, so a button that could not be made does not move the other
        // one. showTopMenu and setAttendAlarm count on slot 0 being OPTION and slot 1 being
        // ATTEND.
        topOptionButtons[i] = button;
    }

    ZubNode::ZubButton* container = ZubNode::ZubButton::create();
    container->setAnchorPoint({0.0f, 0.0f});
    container->setPosition(0.0f, 0.0f);
    container->setTag(3);
    bar->addChild(container);
    ZubNode::ZubButtonItem* account = makeTopBox("common_top_gauge_bg.png", kAccountBoxWidth, kAccountBoxTag, onClick);
    ZubNode::ZubButtonItem* gold = makeTopBox("common_top_gauge_bg.png", kGoldBoxWidth, kGoldBoxTag, onClick);
    ZubNode::ZubButtonItem* crystal = makeTopBox("common_top_gauge_bg.png", kCrystalBoxWidth, kCrystalBoxTag, onClick);
    // Account, gold and crystal keep fixed slots, null included, and onClick_TopMenu compares its
    // sender with these slots. A changed order would swap what the boxes do.
    topBoxes = {account, gold, crystal};
    float x = 52.5f;
    const float y = 36.0f;
    for (ZubNode::ZubButtonItem* box : topBoxes) {
        if (box == nullptr) continue;
        box->setAnchorPoint({0.0f, 0.5f});
        box->setPosition(x, y);
        container->addChild(box);
        // Each box starts where the previous one ends plus the gap. At the set widths the account
        // box runs from 52.5 to 242.5, gold starts at 271 and crystal at 501.9. A box that was not
        // made takes no room, and the next one moves up.
        x = box->getBoundingBox().getMaxX() + kBoxGap;
    }
    optionButton = ZubNode::ZubButtonItem::createWithSpriteFrame("common_top_option.png", onClick);
    if (optionButton != nullptr) {
        optionButton->setTag(kOptionButtonTag);
        optionButton->setName("TOP_OPTION");
        optionButton->setAnchorPoint({0.5f, 0.5f});
        optionButton->setPosition(bar->getContentSize().width - 40.0f, y);
        optionButton->createIcon2("common_alarm.png", true);
        if (optionButton->icon2 != nullptr) {
            const platform::Size size = optionButton->getContentSize();
            optionButton->icon2->setPosition(0.85f * size.width, 0.8f * size.height);
            // Hidden until setAttendAlarm turns it on together with the dot of the ATTEND button.
            optionButton->icon2->setVisible(false);
        }
        container->addChild(optionButton);
    }

    if (account != nullptr) {
        const platform::Size box = account->getContentSize();
        expGauge = ZubNode::ZubSprite::createWithSpriteFrameName("common_top_gauge.png");
        if (expGauge == nullptr) expGauge = ZubNode::ZubSprite::create();
        expGauge->setProgressType(1);
        expGauge->setPosition(8.0f, 24.0f);
        expGauge->setAnchorPoint({0.0f, 0.5f});
        account->addChild(expGauge);

        portraitCell = CellPortrait::create();
        if (portraitCell != nullptr) {
            const float width = portraitCell->getContentSize().width;
            // Scales the cell to 54 units wide whatever its art measures, so a cell 108 wide gets
            // a scale of 0.5. The test avoids dividing by zero when the cell has no size.
            if (width > 0) portraitCell->setScale(kPortraitWidth / width);
            portraitCell->getAlarm()->setScale(2.0f);
            portraitCell->getAlarm()->setPosition(portraitCell->getAlarm()->getPosition() + platform::Vec2(10, 10));
            portraitCell->setPosition(10.0f, 0.54f * box.height);
            portraitCell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
            portraitCell->setTag(kBoxIconTag);
            account->addChild(portraitCell);
        }
        expPercentBox = platform::Sprite::createWithSpriteFrameName("common_top_account_percent.png");
        if (expPercentBox == nullptr) expPercentBox = platform::Sprite::create();
        expPercentBox->setPosition(box.width + 25.0f, 4.0f);
        expPercentBox->setAnchorPoint({1.0f, 0.5f});
        account->addChild(expPercentBox);
    }
    // Starts at 1 because slot 0, the account box, carries the portrait cell under the same tag
    // instead of an icon. The tag repeats from box to box, so a search by tag has to start from
    // one box.
    for (std::size_t i = 1; i < topBoxes.size(); ++i) {
        ZubNode::ZubButtonItem* box = topBoxes[i];
        if (box == nullptr) continue;
        platform::Sprite* icon =
            platform::Sprite::createWithSpriteFrameName(i == 1 ? "common_gold.png" : "common_crystal.png");
        if (icon == nullptr) continue;
        icon->setPosition(10.0f, 0.54f * box->getContentSize().height);
        icon->setTag(kBoxIconTag);
        box->addChild(icon);
    }

    // The left test must stay first: without a portrait cell the label is not created, and so
    // cannot be left without a parent. As a child of the cell, the label also shrinks with the
    // portrait's scale.
    if (portraitCell != nullptr && (levelLabel = makeBitmapLabel("fonts/LVFont.fnt", 40.0f, kWarmWhite)) != nullptr) {
        levelLabel->setPosition(0.5f * portraitCell->getContentSize().width, 0.0f);
        // The level digits of this font stand close together.
        levelLabel->setAdditionalKerning(kLevelKerning);
        portraitCell->addChild(levelLabel);
    }
    if (account != nullptr && (expLabel = makeBitmapLabel(kBitmapFont, 20.0f, kWarmWhite)) != nullptr) {
        // This label and the two currency labels are children of the bar, not of their boxes, so
        // they do not follow a box that is moved later.
        expLabel->setPosition(centreOf(account) + platform::Vec2(0, 2));
        bar->addChild(expLabel);
    }
    if (expPercentBox != nullptr) {
        expPercentLabel = ZubNode::ZubLabel::createWithTTF("", kNotoFont, 14.0f);
        if (expPercentLabel != nullptr) {
            const platform::Size size = expPercentBox->getContentSize();
            expPercentLabel->setPosition(size.width / 2, size.height / 2 - 1.5f);
            expPercentLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            expPercentLabel->setColor(kDarkGrey);
            expPercentBox->addChild(expPercentLabel);
        }
    }
    if (gold != nullptr && (goldLabel = makeBitmapLabel(kBitmapFont, 20.0f, kWarmWhite)) != nullptr) {
        goldLabel->setPosition(centreOf(gold) + platform::Vec2(14, 2));
        bar->addChild(goldLabel);
    }
    if (crystal != nullptr && (crystalLabel = makeBitmapLabel(kBitmapFont, 20.0f, kWarmWhite)) != nullptr) {
        crystalLabel->setPosition(centreOf(crystal) + platform::Vec2(14, 2));
        bar->addChild(crystalLabel);
    }

    // The portrait's touch area opens the portrait choice.
    ZubNode::ZubSpriteButton* portraitArea = ZubNode::ZubSpriteButton::createWithScale9Frame(
        "ui0.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(kButtonSound);
            pushScreen("PortraitPopup");
        });
    if (portraitArea != nullptr) {
        portraitArea->setName("PORTRAIT_TOUCH");
        portraitArea->setTextureSize(platform::Size(150.0f, static_cast<float>(static_cast<int>(height))));
        // Fully transparent, so the area takes taps while the portrait stays visible.
        portraitArea->setOpacity(0);
        portraitArea->setAnchorPoint({0.5f, 0.0f});
        if (levelLabel != nullptr) portraitArea->setPosition(levelLabel->getPosition());
        portraitArea->setTouchEnabled(true, true);
        bar->addChild(portraitArea);
    }
}

// Rebuilds both lists from empty and needs topButtonStrip to exist; without it the lists stay
// empty and getTopButton gives null for every index. Each pass places a button, measures it, and
// uses that box for both its title and the next button's position.
void GameSceneUI::initTopButtons() {
    topButtons.clear();
    topButtonLabels.clear();
    if (topButtonStrip == nullptr) return;
    const float stripHeight = topButtonStrip->getContentSize().height;
    float x = 35.0f;
    // Named for the scenarios, which tap them.
    const std::array<const char*, kTopButtonCount> names = {"TOP_EVENT", "TOP_TODO", "TOP_GUILD", "TOP_MAILBOX"};
    for (int i = 0; i < kTopButtonCount; ++i) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::createWithSpriteFrame(
            getTopButtonFrame(i), [this](ZubNode::ZubButtonItem* sender) { onClick_TopMenu(sender); });
        if (button == nullptr) continue;
        button->setName(names[static_cast<std::size_t>(i)]);
        button->createIcon("common_alarm.png", true);
        if (button->icon != nullptr) {
            button->icon->setAnchorPoint({1.0f, 1.0f});
            // The dot is a child of the button, so its corner is given in the button's unscaled
            // size; the 0.7 scale set below shrinks both together.
            button->icon->setPosition(button->getContentSize().width, button->getContentSize().height);
            button->icon->setVisible(false);
        }
        button->setScale(0.7f);
        button->setTouchEnabled(true, true);
        button->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        button->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::GRAY);
        button->setPosition(x, 0.5f * stripHeight + 9.5f);
        topButtonStrip->addChild(button);
        topButtons.push_back(button);
        // Measured after scaling, anchoring and placing, so the box is what appears in the strip.
        // A button 100 wide covers 70, running from 35 to 105, and the next one starts at 155.
        const platform::Rect box = button->getBoundingBox();
        x = box.getMaxX() + 50.0f;

        ZubNode::ZubLabel* title = ZubNode::ZubLabel::createWithTTF("", kNotoFont, 18.0f);
        if (title != nullptr) {
            title->setAlignment(platform::TextHAlignment::CENTER);
            title->enableOutline(platform::Color4B::BLACK, 1);
            title->enableShadow(platform::Color4B::BLACK, platform::Size(0, -1));
            title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            // Wraps the title at the scaled width of its button, so long translations break into
            // lines rather than run into the neighbouring title.
            title->setMaxLineWidth(box.size.width);
            title->setString(getTopButtonTitle(i));
            title->setLineSpacing(-5.0f);
            title->setPosition(box.getMidX(), box.getMinY() - 6.5f);
            title->setColor(kWarmWhite);
            topButtonStrip->addChild(title);
        }
        // Pushed even when null, so that a label keeps the same index as its button.
        topButtonLabels.push_back(title);
    }
}

// Copies the user's goods, portrait, level and experience into the bar's widgets. It can be called
// at any time: each widget is tested before use, and the draw counter goes up even when nothing is
// drawn.
void GameSceneUI::drawTopInfo() {
    ++topInfoDraws;
    // The gold label stands for the whole bar here: if it was not made, none of the other widgets
    // is refreshed either.
    if (goldLabel == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    std::string gold = std::to_string(user.getGoods(kGoldGoods));
    std::string crystal = std::to_string(user.getGoods(kCrystalGoods));
    goldLabel->setString(ZubUtils::addCommaToString(gold, 3, ','));
    if (crystalLabel != nullptr) crystalLabel->setString(ZubUtils::addCommaToString(crystal, 3, ','));
    if (portraitCell != nullptr) {
        // Cleared first and lit again below if any portrait in the table is marked new, not just
        // the one being worn.
        portraitCell->showAlarm(false);
        CharacterTables& characters = GameManager::getInstance().characters();
        portraitCell->drawUI(characters.GetPortrait(user.getPortraitIdx()));
        const InfoPortrait* fresh =
            characters.GetPortrait().find([](const InfoPortrait& portrait) { return portrait.getIsNew(); });
        if (fresh != nullptr) portraitCell->showAlarm(true);
    }
    if (levelLabel != nullptr) levelLabel->setString(std::to_string(user.getAccountLevel()));
    if (expLabel != nullptr) {
        std::string have = std::to_string(user.getAccountExp());
        std::string need = std::to_string(user.getExpNeed());
        const std::string haveShort = ZubUtils::convertNumberToShort(have);
        const std::string needShort = ZubUtils::convertNumberToShort(need);
        expLabel->setString(ZubUtils::format("%s/%s", haveShort.c_str(), needShort.c_str()));
    }
    const float percent = user.getExpPercent();
    if (expPercentBox != nullptr) {
        // The comparison is strict: exactly 90 hides the box, while 95.5 shows it with the text
        // 95.50%. The gauge below gets the percentage in either case.
        expPercentBox->setVisible(percent > kPercentShownAbove);
        if (percent > kPercentShownAbove && expPercentLabel != nullptr)
            expPercentLabel->setString(ZubUtils::format("%.2f%%", static_cast<double>(percent)));
    }
    if (expGauge != nullptr) expGauge->setPercentage(percent);
}

// Recomputes the dots of the mailbox, guild and to-do buttons from the user's data and lets the
// event buttons check their own. The TOP_EVENT dot is not touched, so it keeps what setEventAlarm
// last gave it.
void GameSceneUI::drawTopAlarm() {
    UserInfo& user = UserInfo::getInstance();
    const bool gifts = !user.getGifts().empty() || user.getExistGift() != 0;
    // Makes the alarm stick: once the gift list has been seen filled, the flag keeps the dot lit
    // on later passes even if the list is empty by then, until the flag is reset elsewhere.
    if (gifts) user.setExistGift(1);
    if (platform::Sprite* dot = redDotOf(getTopButton(TOP_MAILBOX))) dot->setVisible(gifts);
    if (platform::Sprite* dot = redDotOf(getTopButton(TOP_GUILD))) {
        const InfoGuild* guild = user.getGuildInfo();
        dot->setVisible(guild != nullptr && (guild->getAlarmInfo() || guild->getAlarmRaid() || guild->getStanbyMember()));
    }
    if (extraWorkLayer != nullptr && extraWorkLayer->isVisible()) drawExtraWorkStage();
    // The quests are scanned only when the button has a dot to set, so the level correction in
    // anyDailyQuestDone depends on that too.
    if (platform::Sprite* dot = redDotOf(getTopButton(TOP_TODO))) dot->setVisible(anyDailyQuestDone());
    for (TopEventButton* button : passEventButtons) button->checkAlarm();
    for (TopEventButton* button : offerEventButtons) button->checkAlarm();
}

// Does nothing when the panel is absent or already hidden, so callers need not check first. The
// panel still counts as visible during the 0.1 second shrink, so a tap on the option button in
// that time restarts the closing instead of opening it again.
void GameSceneUI::closeTopOptionPanel() {
    if (topOptionPanel == nullptr || !topOptionPanel->isVisible()) return;
    // Also cancels an opening still under way. If its callback has not run yet, the two buttons
    // stay hidden until the next showTopMenu.
    topOptionPanel->stopAllActions();
    topOptionPanel->runAction(platform::Sequence::create(
        platform::EaseBackOut::create(platform::ScaleTo::create(kPanelClose, 0.0f)), platform::Hide::create()));
}

void GameSceneUI::hideTopMenu() { closeTopOptionPanel(); }

// Opens the panel in stages: the panel grows for 0.1 seconds, OPTION pops from 0.10 to 0.25, and
// ATTEND waits out that time and pops from 0.25 to 0.40.
void GameSceneUI::showTopMenu() {
    if (topOptionPanel == nullptr) return;
    // Both buttons go back to zero size and hidden, with old actions stopped; otherwise a second
    // opening would show them at full size while the panel is still growing.
    for (ZubNode::ZubButtonItem* button : topOptionButtons) {
        if (button == nullptr) continue;
        button->stopAllActions();
        button->setScale(0.0f);
        button->setVisible(false);
    }
    topOptionPanel->stopAllActions();
    ZubNode::ZubButtonItem* option = topOptionButtons[0];
    ZubNode::ZubButtonItem* attend = topOptionButtons[1];
    // The zero-length scale comes before Show so that the panel does not flash at its old size.
    // The callback holds plain pointers to the buttons, which are children of the panel that runs
    // it.
    topOptionPanel->runAction(platform::Sequence::create(
        platform::ScaleTo::create(0.0f, 0.0f), platform::Show::create(),
        platform::EaseBackIn::create(platform::ScaleTo::create(kPanelClose, 1.0f)),
        platform::CallFunc::create([option, attend] {
            if (option != nullptr)
                option->runAction(platform::Sequence::create(platform::Show::create(),
                                                             platform::ScaleTo::create(kButtonPop, 1.0f)));
            if (attend != nullptr)
                attend->runAction(platform::Sequence::create(platform::DelayTime::create(kButtonPop),
                                                             platform::Show::create(),
                                                             platform::ScaleTo::create(kButtonPop, 1.0f)));
        })));
}

// Shared handler of the three boxes, the option button and the four top buttons, told apart by
// comparing pointers.
void GameSceneUI::onClick_TopMenu(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    // This test also protects the comparisons below: a null sender would match the slot of a box
    // or button that was never made.
    if (sender == nullptr) return;
    if (sender == topBoxes[0]) {
        // The account box reacts only in builds with developer tools and while the stats display
        // is on; otherwise the tap just plays its sound.
        if (BuildSettings::kDeveloperTools && platform::Director::getInstance()->isDisplayStats())
            pushScreen("ReviewPopup");
        return;
    }
    if (sender == topBoxes[1]) return;
    if (sender == topBoxes[2]) {
        // A locked shop returns without a toast, unlike the four top buttons below.
        if (!ContentLocks::CheckContentLockIdx(kShopLock)) return;
        currentMenu = static_cast<int>(E_MENU::SHOP);
        drawMenuLayer();
        drawBottomUI();
        // The tab is chosen last, after drawMenuLayer has run, and is skipped if there is no shop
        // layer.
        if (MenuLayer* shop = getMenuLayer(static_cast<int>(E_MENU::SHOP))) shop->selectTab(0);
        return;
    }
    if (sender == optionButton) {
        if (topOptionPanel != nullptr && topOptionPanel->isVisible()) {
            closeTopOptionPanel();
        } else {
            showTopMenu();
        }
        return;
    }
    if (sender == getTopButton(TOP_MAILBOX)) {
        if (!ContentLocks::CheckContentLockIdx(kMailboxLock)) return lockToast(kMailboxLock);
        // The gift and to-do popups are fetched ready-made and shown, while the guild and event
        // screens are pushed by name. The cast gives null when the popup is absent or of another
        // type, and the tap then does nothing more.
        if (auto* gifts = dynamic_cast<PopupBase*>(getPrebuilt("GiftPopup"))) gifts->showPopup();
    } else if (sender == getTopButton(TOP_GUILD)) {
        if (!ContentLocks::CheckContentLockIdx(kGuildLock)) return lockToast(kGuildLock);
        pushScreen("TownGuildSelectPopup");
    } else if (sender == getTopButton(TOP_EVENT)) {
        if (!ContentLocks::CheckContentLockIdx(kEventsLock)) return lockToast(kEventsLock);
        pushScreen("EventPopup");
    } else if (sender == getTopButton(TOP_TODO)) {
        if (!ContentLocks::CheckContentLockIdx(kTodoLock)) return lockToast(kTodoLock);
        const GameScene* scene = GameScene::getInstance();
        // The lock is tested first, so a player in a dungeon who has not unlocked the list sees
        // the lock message and not this one.
        if (scene != nullptr && (scene->isDungeon() || scene->isDungeonPub())) return toast(Language::Lang("common_2669"));
        if (auto* todo = dynamic_cast<PopupBase*>(getPrebuilt("TodoListPopup"))) todo->showPopup();
    }
}

// Works by the names that initTopUI gave the two buttons, so a renamed button would do nothing but
// close the panel.
void GameSceneUI::onClick_TopOptionMenu(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kButtonSound);
    const std::string name = sender != nullptr ? sender->getName() : std::string();
    if (name == "OPTION") {
        pushScreen("OptionPopup");
    } else if (name == "ATTEND") {
        // Leaves early, so after the lock toast the panel stays open; the other paths reach the
        // close at the end.
        if (!ContentLocks::CheckContentLockIdx(kAttendLock)) return lockToast(kAttendLock);
        GameScene* scene = GameScene::getInstance();
        // At most one of the two reads is sent, and the newbie one wins if both flags are set. The
        // popup check below runs in either case, as long as there is a scene.
        if (scene != nullptr && scene->getNewBee()) {
            PacketManager::Attendance::readNewbeeAttend(false, {});
        } else if (scene != nullptr && scene->getReturnUser()) {
            PacketManager::Attendance::readReturnAttend(false, {});
        }
        if (scene != nullptr) scene->checkAttendPopup(&openAttendPopupFor);
    }
    closeTopOptionPanel();
}

// Shows or hides the button strip and the quest boxes together. The damage meter is hidden in both
// directions, so showing the buttons does not bring it back.
void GameSceneUI::showTopButtons(bool show) {
    topButtonsShown = show;
    if (damageMeter != nullptr) damageMeter->hide();
    for (QuestProgressNew* box : {getMainQuestBox(), getNormalQuestBox()}) {
        // A box without a quest keeps its present visibility, so turning the buttons on does not
        // reveal an empty box.
        if (box != nullptr && box->holdsQuest()) box->setVisible(show);
    }
    if (topButtonStrip != nullptr) topButtonStrip->setVisible(show);
    checkEventButton();
}

// Lights two dots at once because ATTEND sits inside a panel that is usually folded away; the dot
// on the option button leads the player to it.
void GameSceneUI::setAttendAlarm(bool on) {
    for (ZubNode::ZubButtonItem* button : {optionButton, topOptionButtons[1]}) {
        if (button != nullptr && button->icon2 != nullptr) button->icon2->setVisible(on);
    }
}

// Reads the state back from the ATTEND dot alone, and gives false if that button or its dot was
// not made.
bool GameSceneUI::getAttendAlarm() const {
    const ZubNode::ZubButtonItem* attend = topOptionButtons[1];
    return attend != nullptr && attend->icon2 != nullptr && attend->icon2->isVisible();
}

void GameSceneUI::setMailAlarm(bool on) {
    // Turning the alarm on also sets the user's gift flag, so the next drawTopAlarm keeps the dot
    // lit. Turning it off leaves the flag alone, and drawTopAlarm will light the dot again while
    // the flag is set.
    if (on) UserInfo::getInstance().setExistGift(1);
    mailAlarm = on;
    if (platform::Sprite* dot = redDotOf(getTopButton(TOP_MAILBOX))) dot->setVisible(on);
}

void GameSceneUI::setEventAlarm(bool on) {
    eventAlarm = on;
    if (platform::Sprite* dot = redDotOf(getTopButton(TOP_EVENT))) dot->setVisible(on);
}

void GameSceneUI::setOptionButtonGrey(bool grey) {
    // White is the neutral tint and gives the sprite its own colours back.
    if (optionButton != nullptr) optionButton->setColor(grey ? platform::Color3B::GRAY : platform::Color3B::WHITE);
}
