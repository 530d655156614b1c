/*
 * Runs the window where the player raises class skills from two lists, the first paid with gold
 * and hero pieces, the second with stars. The class tab, list tab and focused row form the
 * selection: drawTab, drawLabTab, drawList and drawBottom redraw from it, each leading to the
 * next. A level-up goes from the button through a confirmation to a send method, and its reply to
 * a recv method if the lab is still shown, or straight to the player's state if not. Chosen pieces
 * belong to one selection and are dropped when it changes.
 */
#include "features/town/town_class_lab.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/skill_tables.h"
#include "data/skills/struct_job_skill.h"
#include "features/heroes/unit_select_popup.h"
#include "features/town/town_job_skill_list.h"
#include "features/town/town_window_frame.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

constexpr const char* kLabScreen = "TownClassLab";
constexpr const char* kLabFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kLabButtonSound = "sound/ui/ui_button.mp3";
constexpr const char* kLabTitle = "common_994";
constexpr const char* kLabStarFrame = "equip_icon_star_0.png";
// Classes are numbered 1 to 5 while tabs count from 0, hence the `selectedClassTab + 1` wherever a
// class is passed on.
constexpr int kLabClasses = 5;
const platform::Color3B kLabDark(94, 72, 50);
const platform::Color3B kLabLight(247, 245, 235);
const platform::Color3B kLabCaption(187, 114, 61);
const platform::Color3B kLabEnough(172, 244, 88);

void labAlert(const char* key) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang(kLabTitle),
                                                Language::Lang(key), {}, {});
}

// The second callback is empty, so declining changes nothing. `yes` may run much later, so what it
// captures must hold until then.
void labConfirm(const std::string& text, std::function<void()> yes) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang(kLabTitle), text,
                                                std::move(yes), {});
}

std::string labClassName(int classType) { return GameManager::GetCharacterClassName(classType); }

// A level-up's reply as the player and the scene take it, whether or not its lab is still shown:
// the pieces and gold of a first-list level (`paid`), the portraits, the level and the top bar.
void gainLabLevel(int listKind, int jobType, int jobSkill, const PacketManager::TownTrades::JobSkillReply* paid) {
    UserInfo& user = UserInfo::getInstance();
    if (const auto* cards = paid != nullptr ? paid->cards() : nullptr) {
        for (const auto* card : *cards) {
            if (InfoUnit* hero = user.getCharacter(card->hero_index())) hero->setPiece(card->count(), false);
        }
    }
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitConditionAll();
    if (paid != nullptr) user.setGoods(static_cast<int>(E_GOODS::GOLD), paid->gold());
    user.addJobPassiveLevel(listKind, jobType, jobSkill, 1, true);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
}

// A reset's reply as the player takes it, shown or not: the class's star levels and the gems.
void takeLabReset(int jobType) {
    UserInfo& user = UserInfo::getInstance();
    user.resetJobPassiveLevel(jobType);
    user.subGoods(static_cast<int>(E_GOODS::GEM), TownClassLab::kResetGems);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
}

}  // namespace

// If the allocation fails, the nothrow form hands null to initSharedPopup instead of throwing.
TownClassLab* TownClassLab::create() { return initSharedPopup(new (std::nothrow) TownClassLab); }

// Callbacks that outlive the tap capture this counted reference, so the lab's memory stays valid
// until they run. Whether it may still be drawn on is a separate question, which they put to
// stillShown.
platform::RefPtr<TownClassLab> TownClassLab::held() { return platform::RefPtr<TownClassLab>(this); }

// The rows are released to match the retain in drawList.
TownClassLab::~TownClassLab() {
    chosenPieceCells.clear();
    for (TownJobSkillList* row : rows) row->release();
}

// Adds up what the class's second-list skills have cost so far. An entry at level 3 with prices 1,
// 2 and 3 at levels 0, 1 and 2 counts 6; one at level 0 counts nothing.
int TownClassLab::spentStars(int classType) {
    const UserInfo& user = UserInfo::getInstance();
    int spent = 0;
    for (const StructJobSkill& entry : user.getJobPassives(1, true)) {
        if (entry.getJobType() != classType) continue;
        // A level costs its price at the level below it.
        for (int level = 0; level < entry.getLevel(); ++level) spent += entry.getPrice1(level);
    }
    return spent;
}

// Free stars are worked out afresh on each call and not stored: the evolution of every hero of the
// class, less what its skills cost. Heroes at 5 and 3 with 6 spent leave 2. This is why a
// second-list level-up has no balance to subtract; the raised level itself lowers the result.
int TownClassLab::classStars(int classType) {
    int stars = 0;
    for (const InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        if (hero != nullptr && hero->getClassType() == classType) stars += hero->getEvolution();
    }
    return stars - spentStars(classType);
}

std::vector<InfoJobSkill*> TownClassLab::shownRecords() const {
    const SkillTables& skills = GameManager::getInstance().skills();
    return selectedListTab == 0 ? skills.GetJobSkillInfo(selectedClassTab + 1)
                                : skills.GetJobSkillInfo2(selectedClassTab + 1);
}

// The option button turns grey here and is restored in removePopup, not in hidePopup, so it stays
// grey until the popup is really removed.
void TownClassLab::showPopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(true);
    PopupBase::showPopup();
}

void TownClassLab::hidePopup() { PopupBase::hidePopup(); }

void TownClassLab::removePopup() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::removePopup();
}

void TownClassLab::initUI() {
    // The frame is built once; a later call returns here and keeps the nodes and the selection as
    // they are.
    if (background != nullptr) return;
    background = town_window::addFrame(*this, "common_1424", kLabScreen);
    const float W = getContentSize().width;
    const float H = getContentSize().height;

    paper = ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", platform::Size(700.0f, 1072.0f), kLabScreen);
    paper->setName("paper");
    paper->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    paper->setPosition(W / 2.0f, H - 170.0f);
    background->addChild(paper, 1);
    const platform::Size P = paper->getContentSize();
    bottomPaper = ui_nodes::sprite("res/ui/unit/unit_popup_paper_0_bottom.png", kLabScreen);
    bottomPaper->setName("bottom");
    bottomPaper->setContentSize(platform::Size(666.0f, 132.0f));
    bottomPaper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPaper->setPosition(P.width / 2.0f, 25.0f);
    paper->addChild(bottomPaper, 1);
    const platform::Size B = bottomPaper->getContentSize();

    levelUpButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(200.0f, 110.0f),
                                        [this](ZubNode::ZubButtonItem*) { onClickOkayBtn(); });
    levelUpButton->setName("levelUp");
    levelUpButton->setTitleText(Language::Lang("common_311"), 0);
    levelUpButton->setPriceText("0", 0);
    levelUpButton->setPriceIcon(E_GOODS::GOLD);
    levelUpButton->setPosition(B.width - 120.0f, B.height * 0.45f);
    bottomPaper->addChild(levelUpButton, 1);
    // The level-up button is 110 high and centred at 0.45 of the strip, so its lower edge is 132 *
    // 0.45 - 55 = 4.4. The piece slot and its labels line up on that edge.
    const float buttonBottom = B.height * 0.45f - 55.0f;

    pieceSlot = ZubNode::ZubSpriteButton::create("res/ui/equip/equip_icon_bg_rectangle_1.png",
                                                 [this](ZubNode::ZubButtonItem*) { onClickPieceSlot(); });
    pieceSlot->setName("pieceSlot");
    pieceSlot->setScale(0.6f);
    pieceSlot->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    pieceSlot->setPosition(25.0f, buttonBottom);
    bottomPaper->addChild(pieceSlot, 1);
    const platform::Size slotSize = pieceSlot->getContentSize() * 0.6f;
    platform::Sprite* plusMark = ui_nodes::sprite("res/ui/craft/craft_material_plus_2.png", kLabScreen);
    plusMark->setName("plus");
    plusMark->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    plusMark->setPosition(25.0f + slotSize.width - 50.0f, buttonBottom + 20.0f);
    plusMark->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeOut::create(1.5f), platform::FadeIn::create(1.0f))));
    bottomPaper->addChild(plusMark, 2);
    plus = plusMark;
    ZubNode::ZubLabel* need = ui_nodes::label(Language::Lang("common_1677"), kLabFont, 24, kLabCaption);
    need->setName("needCardInfo");
    need->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    need->setPosition(25.0f + slotSize.width + 15.0f, buttonBottom + slotSize.height * 0.75f);
    bottomPaper->addChild(need, 1);
    needCardInfo = need;
    pieceCountLabel = ui_nodes::outlinedLabel("", 26, kLabLight);
    pieceCountLabel->setName("pieceCount");
    pieceCountLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    pieceCountLabel->setPosition(25.0f + slotSize.width + 15.0f, buttonBottom + slotSize.height * 0.3f);
    bottomPaper->addChild(pieceCountLabel, 1);

    // This button plays its sound in the lambda because onClickReset does not, unlike the handlers
    // of the tabs, the slot and the level-up button.
    resetButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_7.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kLabButtonSound);
        onClickReset();
    });
    resetButton->setName("reset");
    resetButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    resetButton->setPosition(25.0f, B.height * 0.45f);
    bottomPaper->addChild(resetButton, 1);
    const platform::Size R = resetButton->getContentSize();
    ZubNode::ZubLabel* resetTitle = ui_nodes::label(Language::Lang("common_1467"), kLabFont, 22, platform::Color3B::WHITE);
    resetTitle->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    resetTitle->setMaxScaleWidth(70.0f);
    resetTitle->setPosition(12.5f, R.height * 0.525f);
    resetButton->addChild(resetTitle, 1);
    ZubNode::ZubLabel* resetPrice = ui_nodes::label(std::to_string(kResetGems), kLabFont, 22, platform::Color3B::WHITE);
    resetPrice->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    resetPrice->setPosition(R.width - 17.5f, R.height * 0.525f);
    resetButton->addChild(resetPrice, 1);
    platform::Sprite* gem = ui_nodes::sprite(GameManager::GetGoodsIconPath(E_GOODS::GEM, false), kLabScreen);
    gem->setScale(0.7f);
    gem->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The gem stands just left of the price, so it needs the price label's measured width: on a
    // button 200 wide with a price 40 wide its right edge is at 200 - 17.5 - 40 + 2.5 = 145.
    gem->setPosition(R.width - 17.5f - resetPrice->getContentSize().width + 2.5f, R.height * 0.525f);
    resetButton->addChild(gem, 1);

    for (int i = 0; i < kLabClasses; ++i) {
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            "res/ui/guild/guild_paper_tap_off.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        tab->setName("class_" + std::to_string(i + 1));
        // The tag is how onClick_Tab learns which class was tapped, so it must match the index in
        // classTabs.
        tab->setTag(i);
        tab->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        tab->setPosition(20.0f + (tab->getContentSize().width + 10.0f) * static_cast<float>(i), P.height - 2.0f);
        paper->addChild(tab, 0);
        platform::Sprite* classIcon = ui_nodes::frameSprite(GameManager::GetCharacterClassIconPath(i + 1), kLabScreen);
        classIcon->setPosition(tab->getContentSize().width / 2.0f, tab->getContentSize().height / 2.0f);
        tab->addChild(classIcon, 1);
        classTabs[i] = tab;
    }
    float listX = 40.0f;
    for (int i = 0; i < 2; ++i) {
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_btn_13_off.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Lab_Tab(sender); });
        tab->setName("list_" + std::to_string(i + 1));
        tab->setTag(i);
        tab->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        tab->setPosition(listX, P.height - 35.0f);
        paper->addChild(tab, 1);
        ZubNode::ZubLabel* label = ui_nodes::label(ZubUtils::format(Language::Lang("common_1036").c_str(), i + 1), kLabFont, 26, kLabDark);
        label->setMaxScaleWidth(90.0f);
        label->setPosition(tab->getContentSize().width / 2.0f, 40.0f);
        tab->addChild(label, 1);
        listTabs[i] = tab;
        listTabLabels[i] = label;
        listX += tab->getContentSize().width + 10.0f;
    }
    const float tabMiddle = P.height - 35.0f - listTabs[0]->getContentSize().height / 2.0f;
    starCaptionLabel = ui_nodes::label("", kLabFont, 22, kLabCaption);
    starCaptionLabel->setName("starCaption");
    starCaptionLabel->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    starCaptionLabel->setPosition(P.width - 40.0f, tabMiddle + 1.5f);
    paper->addChild(starCaptionLabel, 1);
    starAmountLabel = ui_nodes::outlinedLabel("", 22, kLabLight);
    starAmountLabel->setName("starAmount");
    starAmountLabel->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    starAmountLabel->setPosition(P.width - 40.0f, tabMiddle - 1.5f);
    paper->addChild(starAmountLabel, 1);
    starIcon = ui_nodes::frameSprite(kLabStarFrame, kLabScreen);
    starIcon->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    // The amount is still empty here, so this is a provisional place; drawBottom moves the icon
    // once the number has a width.
    starIcon->setPosition(P.width - 40.0f - 10.0f - starAmountLabel->getContentSize().width, tabMiddle - 1.5f);
    paper->addChild(starIcon, 1);
    const float tabsBottom = P.height - 35.0f - listTabs[0]->getContentSize().height;
    platform::Sprite* divider = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kLabScreen);
    divider->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    divider->setPosition(P.width / 2.0f, tabsBottom - 20.0f);
    paper->addChild(divider, 1);
    const float viewBottom = 25.0f + B.height;
    const float viewTop = tabsBottom - 20.0f - divider->getContentSize().height - 20.0f;
    // The list fills what is left between the divider and the bottom strip. On paper 1072 high,
    // with tabs 60 and a divider 4 high, the top is 933 and the bottom 157, leaving 776. The floor
    // at 0 keeps the height from going negative when the art is taller than the space.
    scrollView = platform::ScrollView::create(platform::Size(P.width, std::max(0.0f, viewTop - viewBottom)));
    scrollView->setName("list");
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setPosition(0.0f, viewBottom);
    scrollView->setDelegate(this);
    paper->addChild(scrollView, 1);

    selectedListTab = 0;
    focusedRowIndex = 0;
    // The first draw comes last because it needs the tabs, the labels, the scroll view and the
    // bottom strip to exist.
    drawTab();
}

// A tap on the current tab sounds but changes nothing, so chosen pieces survive it. Another class
// drops them, since they were picked for the old class's skill, and keeps the chosen list tab.
void TownClassLab::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kLabButtonSound);
    if (sender == nullptr || sender->getTag() == selectedClassTab) return;
    selectedClassTab = std::clamp(sender->getTag(), 0, kLabClasses - 1);
    chosenPieceCells.clear();
    drawTab();
}

void TownClassLab::onClick_Lab_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kLabButtonSound);
    if (sender == nullptr || sender->getTag() == selectedListTab) return;
    selectedListTab = std::clamp(sender->getTag(), 0, 1);
    chosenPieceCells.clear();
    drawLabTab();
}

void TownClassLab::drawTab() {
    for (int i = 0; i < kLabClasses; ++i)
        classTabs[i]->setTexture(i == selectedClassTab ? "res/ui/guild/guild_paper_tap_on.png"
                                                       : "res/ui/guild/guild_paper_tap_off.png");
    focusedRowIndex = 0;
    drawLabTab();
}

// The list is drawn before the bottom strip because drawList moves the focus to the first row and
// drawBottom takes its prices from the focused row.
void TownClassLab::drawLabTab() {
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == selectedListTab;
        listTabs[i]->setTexture(chosen ? "res/ui/common/common_btn_13_on.png" : "res/ui/common/common_btn_13_off.png");
        ZubNode::ZubLabel* label = listTabLabels[i];
        label->setColor(chosen ? kLabLight : kLabDark);
        if (chosen) {
            label->enableOutline(platform::Color4B::BLACK, 1);
            label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        } else {
            // An earlier draw may have given this label an outline and shadow, which a change of
            // colour alone would not take off.
            label->disableEffect();
        }
    }
    drawList(true);
    drawBottom();
}

// Rows are kept and reused, so `rows` grows to the longest list shown so far. All are hidden
// first: with 8 rows made and 5 records, rows 5 to 7 stay hidden. The first row takes the focus.
// `toTop` false puts back the offset read before the container was resized.
void TownClassLab::drawList(bool toTop) {
    const platform::Vec2 offset = scrollView->getContentOffset();
    for (TownJobSkillList* row : rows) row->setVisible(false);
    const std::vector<InfoJobSkill*> records = shownRecords();
    platform::Node* container = scrollView->getContainer();
    for (std::size_t i = 0; i < records.size(); ++i) {
        TownJobSkillList* row = nullptr;
        if (i < rows.size()) {
            row = rows[i];
            row->setInfo(records[i]);
        } else {
            // The index is captured by value because the callback runs long after the loop. A
            // reused row keeps its place in `rows`, so its callback needs no change when it gets
            // another record.
            const int index = static_cast<int>(i);
            row = TownJobSkillList::create(scrollView, records[i], [this, index] { onClickRow(index); });
            if (row == nullptr) continue;
            // `rows` holds this reference until it is cleared; a list member, not a request hold.
            row->retain();
            container->addChild(row);
            rows.push_back(row);
        }
        row->setTag(static_cast<int>(i));
        row->setFocus(i == 0);
        row->setVisible(true);
    }
    focusedRowIndex = 0;
    const float pitch = rows.empty() ? 0.0f : rows.front()->getContentSize().height + 15.0f;
    const float width = scrollView->getViewSize().width;
    const float height = pitch * static_cast<float>(records.size());
    container->setContentSize(platform::Size(width, height));
    for (std::size_t i = 0; i < records.size() && i < rows.size(); ++i)
        rows[i]->setPosition(width / 2.0f, height - pitch / 2.0f - pitch * static_cast<float>(i));
    // This has to follow setContentSize, as the least offset, which shows the top of the list,
    // depends on the container's height.
    scrollView->setContentOffset(toTop ? scrollView->getMinContainerOffset() : offset);
}

TownJobSkillList* TownClassLab::getSelectedItem() const {
    // Rows are searched in order, so the lowest focused one wins. That matters because a hidden
    // row beyond a shorter list can keep its old focus, while drawList has focused row 0.
    for (TownJobSkillList* row : rows) {
        if (row->getFocus()) return row;
    }
    return nullptr;
}

InfoJobSkill* TownClassLab::getSelectedInfo() const {
    TownJobSkillList* row = getSelectedItem();
    return row != nullptr ? row->getInfo() : nullptr;
}

// Pieces are dropped because they were counted against the previous skill's price. The list itself
// needs no redraw, just the focus flags and the bottom strip.
void TownClassLab::onClickRow(int index) {
    if (index == focusedRowIndex) return;
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->setFocus(static_cast<int>(i) == index);
    focusedRowIndex = index;
    chosenPieceCells.clear();
    drawBottom();
}

// Redraws the strip from the focused record. Every node that belongs to one list alone is hidden
// and the level-up button disabled first; the branch for the current list then turns on what it
// needs. An early return, with no record or at the top level, thus leaves the button disabled.
void TownClassLab::drawBottom() {
    InfoJobSkill* record = getSelectedInfo();
    UserInfo& user = UserInfo::getInstance();
    const int classType = selectedClassTab + 1;
    int price1 = 0;
    int price2 = 0;
    bool atMax = false;
    if (record != nullptr) {
        price1 = user.getJobPassivePrice1(listKind(), record->getJobType(), record->getJobSkill(), true);
        price2 = user.getJobPassivePrice2(listKind(), record->getJobType(), record->getJobSkill(), true);
        atMax = user.findJobPassive(listKind(), record->getJobType(), record->getJobSkill(), true).getLevel() >=
                record->getMaxLevel();
    }
    // The casts give all entries the type platform::Node*, without which the braced list has no
    // single type to loop over.
    for (platform::Node* node : {static_cast<platform::Node*>(pieceSlot), needCardInfo, plus,
                                 static_cast<platform::Node*>(pieceCountLabel), static_cast<platform::Node*>(resetButton),
                                 static_cast<platform::Node*>(starCaptionLabel), static_cast<platform::Node*>(starAmountLabel),
                                 static_cast<platform::Node*>(starIcon)})
        node->setVisible(false);
    levelUpButton->setEnabled(false);
    if (selectedListTab == 1) {
        resetButton->setVisible(true);
        starCaptionLabel->setVisible(true);
        starAmountLabel->setVisible(true);
        starIcon->setVisible(true);
        starCaptionLabel->setString(ZubUtils::format(Language::Lang("common_188").c_str(), labClassName(classType).c_str()));
        const int stars = classStars(classType);
        starAmountLabel->setString(std::to_string(stars));
        starIcon->setPositionX(starAmountLabel->getPositionX() - starAmountLabel->getContentSize().width - 10.0f);
        // Both lists share one button, so its icon is swapped to the star here and back to gold in
        // the first list's part below.
        if (levelUpButton->icon2 != nullptr) levelUpButton->icon2->setSpriteFrame(kLabStarFrame);
        if (record == nullptr) return;
        if (atMax) {
            levelUpButton->setPriceText("MAX", 0);
            return;
        }
        // The second list asks for at least the price: 7 stars suffice for a price of 6.
        levelUpButton->setEnabled(stars >= price1);
        levelUpButton->setPriceText(std::to_string(price1), 0);
        return;
    }
    pieceSlot->setVisible(true);
    needCardInfo->setVisible(true);
    plus->setVisible(true);
    pieceCountLabel->setVisible(true);
    levelUpButton->setPriceIcon(E_GOODS::GOLD);
    // The class icon that marks picked pieces goes with each redraw of the first list, so whoever
    // wants it shown must add it after drawBottom.
    if (platform::Node* shown = pieceSlot->getChildByName("icon")) shown->removeFromParent();
    if (record == nullptr) return;
    if (atMax) {
        pieceCountLabel->setString("-");
        levelUpButton->setPriceText("MAX", 0);
        pieceSlot->setEnabled(false);
        return;
    }
    int chosen = 0;
    // A chosen cell's tag is the number of pieces taken from that hero, the same number
    // sendUpdateJobSkill sends. Tags 3 and 2 against a price of 5 show "5/5".
    for (CellUnit* cell : chosenPieceCells) chosen += cell->getTag();
    pieceCountLabel->setString(ZubUtils::format("%d/%d", chosen, price2));
    pieceCountLabel->setColor(chosen == price2 ? kLabEnough : kLabLight);
    // The total must match exactly; too many pieces disable the button as too few do. A piece
    // price of 0 is met with nothing chosen.
    levelUpButton->setEnabled(chosen == price2);
    // Undoes the disabling done for a skill at its top level, as the same slot serves all rows.
    pieceSlot->setEnabled(true);
    levelUpButton->setPriceText(std::to_string(price1), 0);
}

void TownClassLab::onClickPieceSlot() {
    SoundManager::SoundEffectStart(kLabButtonSound);
    InfoJobSkill* record = getSelectedInfo();
    UnitSelectPopup* picker = hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName);
    if (record == nullptr || picker == nullptr) return;
    const int classType = selectedClassTab + 1;
    const int price2 = UserInfo::getInstance().getJobPassivePrice2(listKind(), record->getJobType(), record->getJobSkill(), true);
    // The earlier choice is copied before the picker is shown and handed back as its defaults
    // afterwards, so changes to chosenPieceCells in between do not affect it.
    const platform::RefVector<CellUnit> earlier = chosenPieceCells;
    picker->showPieceSelectMultiplePopup(
        [asker = this](const std::vector<CellUnit*>& cells, bool) {
            // The callback holds a bare pointer rather than a counted one, so it must pass through
            // listedAsker and stop on null before the lab is touched.
            TownClassLab* lab = listedAsker(asker);
            if (lab == nullptr) return;
            lab->chosenPieceCells.clear();
            for (CellUnit* cell : cells) lab->chosenPieceCells.pushBack(cell);
            lab->drawBottom();
            // The icon is added after drawBottom, which removes any child of that name; in the
            // other order it would vanish at once.
            platform::Sprite* icon = ui_nodes::frameSprite(GameManager::GetCharacterClassIconPath(lab->selectedClassTab + 1), kLabScreen);
            icon->setName("icon");
            icon->setScale(2.25f);
            const platform::Size slot = lab->pieceSlot->getContentSize();
            icon->setPosition(slot.width / 2.0f, slot.height / 2.0f);
            lab->pieceSlot->addChild(icon, 2);
        },
        classType, nullptr);
    picker->setTitle(Language::Lang("common_1524"));
    picker->setDesc(ZubUtils::format(Language::Lang("common_207").c_str(), labClassName(classType).c_str()));
    picker->setDesc2(ZubUtils::format(Language::Lang("common_32").c_str(), price2));
    picker->setNeedCount(price2);
    std::vector<CellUnit*> defaults(earlier.begin(), earlier.end());
    picker->setDefaultCount(defaults);
}

// Checks the selection, and gold for the first list, before asking. Pieces and stars are not
// checked again here, because drawBottom enables the button only when they fit. The confirmed send
// reads the selection anew.
void TownClassLab::onClickOkayBtn() {
    SoundManager::SoundEffectStart(kLabButtonSound);
    TownJobSkillList* row = getSelectedItem();
    InfoJobSkill* record = row != nullptr ? row->getInfo() : nullptr;
    if (record == nullptr) {
        labAlert("common_924");
        return;
    }
    const float rowHeight = row->getContentSize().height;
    const platform::Vec2 least = scrollView->getMinContainerOffset();
    const platform::Vec2 most = scrollView->getMaxContainerOffset();
    // Brings the row into view, half a row short of its top. With rows 100 high, a least offset of
    // -500 and a most of 0, row 2 gives -350, row 0 is raised from -550 to -500 and row 6 lowered
    // from 50 to 0. The inner max matters for a list shorter than the view, where the least
    // exceeds the most and std::clamp would be undefined.
    const float y = std::clamp(least.y + rowHeight * static_cast<float>(row->getTag()) - rowHeight * 0.5f, least.y,
                               std::max(least.y, most.y));
    scrollView->setContentOffset(platform::Vec2(scrollView->getContentOffset().x, y), false);
    const std::string text = ZubUtils::format(Language::Lang("common_17").c_str(), record->getName().c_str(),
                                              labClassName(selectedClassTab + 1).c_str());
    if (selectedListTab == 1) {
        labConfirm(text, [self = held()] {
            if (TownClassLab* lab = stillShown(self)) lab->sendUpdateJobSkill2();
        });
        return;
    }
    // The second list has returned above, so list 0 is meant. A negative price is floored at 0
    // before the cast, as it would otherwise become a huge unsigned number.
    const std::uint32_t price1 = static_cast<std::uint32_t>(std::max(
        0, UserInfo::getInstance().getJobPassivePrice1(0, record->getJobType(), record->getJobSkill(), true)));
    if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)) < price1) {
        labAlert("common_920");
        return;
    }
    labConfirm(text, [self = held()] {
        if (TownClassLab* lab = stillShown(self)) lab->sendUpdateJobSkill();
    });
}

void TownClassLab::sendUpdateJobSkill() {
    InfoJobSkill* record = getSelectedInfo();
    if (record == nullptr) return;
    // Pieces go out as pairs of hero index and count, with the count floored at 0 before the cast.
    // A cell without a hero is left out.
    PacketManager::TownTrades::SpentPieces pieces;
    for (CellUnit* cell : chosenPieceCells) {
        if (cell->getInfo() == nullptr) continue;
        pieces.emplace_back(static_cast<std::uint32_t>(cell->getInfo()->getIdx()), static_cast<std::uint32_t>(std::max(0, cell->getTag())));
    }
    // The list kind is read before the request leaves, so a reply that finds the lab closed can be
    // booked without asking for a selection.
    const int kind = record->getListKind();
    PacketManager::TownTrades::updateJobSkill(record->getJobType(), record->getJobSkill(), pieces,
                                              [self = held(), kind](const PacketManager::TownTrades::JobSkillReply* reply) {
                                                  // A null reply changes nothing: level, gold and
                                                  // chosen pieces stay, and the player can try again.
                                                  if (reply == nullptr) return;
                                                  if (TownClassLab* lab = stillShown(self)) {
                                                      lab->recvUpdateJobSkill(reply);
                                                      return;
                                                  }
                                                  gainLabLevel(kind, reply->job_type(), reply->job_skill(), reply);
                                              });
}

// The player's state is updated first because the row and the strip are redrawn from it. Clearing
// the chosen pieces before drawBottom makes the count start from 0 against the next level's price.
void TownClassLab::recvUpdateJobSkill(const PacketManager::TownTrades::JobSkillReply* reply) {
    gainLabLevel(listKind(), reply->job_type(), reply->job_skill(), reply);
    if (TownJobSkillList* row = getSelectedItem()) {
        row->showLevelupEff();
        row->drawInfo();
    }
    chosenPieceCells.clear();
    drawBottom();
}

void TownClassLab::sendUpdateJobSkill2() {
    InfoJobSkill* record = getSelectedInfo();
    if (record == nullptr) return;
    const int kind = record->getListKind();
    PacketManager::TownTrades::updateJobSkill2(record->getJobType(), record->getJobSkill(),
                                               [self = held(), kind](const PacketManager::TownTrades::JobSkill2Reply* reply) {
                                                   if (reply == nullptr) return;
                                                   if (TownClassLab* lab = stillShown(self)) {
                                                       lab->recvUpdateJobSkill2(reply);
                                                       return;
                                                   }
                                                   // Null stands for no payment in pieces or gold: the
                                                   // stars follow from the raised level.
                                                   gainLabLevel(kind, reply->job_type(), reply->job_skill(), nullptr);
                                               });
}

void TownClassLab::recvUpdateJobSkill2(const PacketManager::TownTrades::JobSkill2Reply* reply) {
    gainLabLevel(listKind(), reply->job_type(), reply->job_skill(), nullptr);
    if (TownJobSkillList* row = getSelectedItem()) {
        row->showLevelupEff();
        row->drawInfo();
    }
    chosenPieceCells.clear();
    drawBottom();
}

// The checks sit inside the confirmation, so they judge the stars and gems held when yes is
// tapped. Nothing spent is tested first, so a player without gems gets that message when there is
// nothing to reset. Neither check needs the lab to be open.
void TownClassLab::onClickReset() {
    const int classType = selectedClassTab + 1;
    labConfirm(ZubUtils::format(Language::Lang("common_46").c_str(), labClassName(classType).c_str()), [self = held(), classType] {
        if (spentStars(classType) == 0) {
            labAlert("common_1142");
            return;
        }
        if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) < static_cast<std::uint32_t>(kResetGems)) {
            labAlert("common_922");
            return;
        }
        if (TownClassLab* lab = stillShown(self)) lab->sendResetJobSkill2();
    });
}

void TownClassLab::sendResetJobSkill2() {
    const int classType = selectedClassTab + 1;
    // The class is captured for the case where the lab has closed by the time of the reply and
    // takeLabReset has to be told which class to clear.
    PacketManager::TownTrades::initJobSkill2(classType, [self = held(), classType](const PacketManager::TownTrades::ResetReply* reply) {
        if (reply == nullptr) return;
        if (TownClassLab* lab = stillShown(self)) {
            lab->recvResetJobSkill2(reply);
            return;
        }
        takeLabReset(classType);
    });
}

void TownClassLab::recvResetJobSkill2(const PacketManager::TownTrades::ResetReply*) {
    const int classType = selectedClassTab + 1;
    // The focused record is read before the rows are bound again below, while it still tells which
    // class was shown.
    InfoJobSkill* focused = getSelectedInfo();
    takeLabReset(focused != nullptr ? focused->getJobType() : classType);
    const std::vector<InfoJobSkill*> records = GameManager::getInstance().skills().GetJobSkillInfo2(classType);
    // Setting each record again makes the rows take up the cleared levels, so takeLabReset has to
    // come before it. The list keeps its focus though it scrolls to the top.
    for (std::size_t i = 0; i < records.size() && i < rows.size(); ++i) rows[i]->setInfo(records[i]);
    scrollView->setContentOffset(scrollView->getMinContainerOffset());
    labAlert("common_921");
    drawBottom();
}

// Hides rows that have scrolled well out of view. The row's place in the view is the offset plus
// its y: at an offset of -400 a row at 200 lands at -200 and is hidden, one at 300 lands at -100
// and stays. With a view 700 and rows 100 high, the upper limit is 810.
void TownClassLab::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    // Counting no further than the shown records keeps spare rows of a longer list from being
    // turned visible again by a scroll.
    const std::size_t shown = std::min(rows.size(), shownRecords().size());
    const float offset = view->getContentOffset().y;
    const float viewHeight = view->getViewSize().height;
    for (std::size_t i = 0; i < shown; ++i) {
        const float y = offset + rows[i]->getPositionY();
        rows[i]->setVisible(!(y < -146.0f || y > viewHeight + rows[i]->getContentSize().height + 10.0f));
    }
}
