/*
 * Shows a hero's rating board, with the average stars and the players' comments, and the form for
 * writing one's own. The board builds its frame first and then asks the server; recvUnitRating
 * fills the stars and the comment rows and remembers the player's own text. The form starts from
 * that text and, after a successful send, calls back to load the board again. Replies come later
 * than the request, so callbacks hold a RefPtr to their row, board or form, and the board also
 * checks that the HUD still lists it before it touches its parts.
 */
#include "features/heroes/unit_rating_popup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "hero_comment_generated.h"
#include "hero_generated.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_hero_comment.h"
#include "platform/core/ref_ptr.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

using platform::Vec2;
namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

constexpr const char* kRatingStarOff = "res/ui/common/common_icon_star_0_off.png";
constexpr const char* kRatingStarOn = "res/ui/common/common_icon_star_0_on.png";
constexpr const char* kRatingPlainBack = "res/ui/common/common_text_bg_9.png";
constexpr const char* kRatingBestBack = "res/ui/common/common_text_bg_9_green.png";
constexpr int kRatingStarFill = 255;
// The tag of the board's sort label is one of these two values and so records which order the
// label names.
constexpr int kRatingSortServer = 1;
constexpr int kRatingSortLikes = 2;
constexpr int kRatingLockedTribe = 11;
constexpr int kRatingWriteLevel = 200;
// A stamp of the form YYYY-MM-DD HH:MM:SS would lose its seconds, as the part up to the minutes is
// 16 characters long.
constexpr std::size_t kRatingDateCharacters = 16;
constexpr std::size_t kRatingTextLines = 3;
constexpr float kRatingListGap = 12.5f;
// The comment box's middle above the writing area's bottom.
constexpr float kRatingBoxMiddle = 90.0f;

void ratingAlert(const std::string& text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), text,
                                                nullptr, nullptr);
}

std::string ratingCodeText(int code) { return ZubUtils::format(Language::Lang("common_1004").c_str(), code); }

// A star: the unlit picture with the lit one over it, filled by a percentage.
ZubNode::ZubSprite* ratingStar(platform::Node* parent, float scale, const Vec2& anchor, const Vec2& position) {
    platform::Sprite* off = hero_window::sprite(kRatingStarOff);
    off->setScale(scale);
    off->setAnchorPoint(anchor);
    off->setPosition(position);
    parent->addChild(off);
    ZubNode::ZubSprite* on = ZubNode::ZubSprite::create(kRatingStarOn);
    // An empty sprite stands in for a missing picture, so that the calls below and later
    // setPercentage calls have a node to work on.
    if (on == nullptr) on = ZubNode::ZubSprite::create();
    on->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    on->setPercentage(0);
    on->setTag(kRatingStarFill);
    // The lit picture is a child of the unlit one and takes over its scale and place, so it is
    // centred in the parent's unscaled size.
    on->setPosition(off->getContentSize().width / 2, off->getContentSize().height / 2);
    off->addChild(on);
    // Callers keep the lit picture, whose percentage they change, and reach the unlit one through
    // getParent() when they need the star's size.
    return on;
}

// Plain text of other players: their markup is not the game's.
ZubNode::ZubLabel* ratingPlainLabel(const std::string& text, float size) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithSystemFont(text, "", size);
    if (label == nullptr) label = hero_window::label(text, size, hero_window::kNormalColor);
    label->setBBCode(false);
    return label;
}

// A locked hero shows an average of 5.0 whatever the server sent and accepts no comments. A hero
// without a table record counts as not locked.
bool ratingLocked(int heroIndex) {
    const InfoUnit* record = GameManager::getInstance().characters().GetCharacterInfo(heroIndex);
    return record != nullptr && record->getTribe() == kRatingLockedTribe &&
           GameManager::GetSettingInt(E_SETTING::GPA_LIMIT_TIME) == 1;
}

// The first characters of a UTF-8 text, never a byte of a character cut in two.
std::string ratingFirstCharacters(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // In UTF-8 each byte after a character's first has the top bits 10, so only first bytes
        // are counted. With count 2 the text "aéb" is cut when the third first byte is met, at
        // offset 3, which keeps "aé" with both bytes of the é.
        const bool lead = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (lead && seen++ == count) return text.substr(0, at);
    }
    return text;
}

// Moves down 5 and back, for ever.
void ratingBob(platform::Node* node) {
    // The two moves cancel out, so the node does not drift however often the round of 0.75 seconds
    // repeats.
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveBy::create(0.5f, Vec2(0, -5)), platform::MoveBy::create(0.25f, Vec2(0, 5)))));
}

}  // namespace

// --- One comment ---

UnitRatingList* UnitRatingList::create() {
    auto* node = new UnitRatingList;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    // The creator gives up its own reference here, so the caller must add the row to a parent or a
    // list to keep it.
    node->autorelease();
    return node;
}

bool UnitRatingList::init() {
    if (!Node::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    background = hero_window::scale9(kRatingPlainBack);
    background->setContentSize(getContentSize());
    background->setAnchorPoint(Vec2(0, 0));
    addChild(background);

    // The placeholder text matters for the layout: its height decides where the stars go, and the
    // like box and the comment text hang on the stars' position.
    nameLabel = ratingPlainLabel(Language::Lang("common_1129"), 24);
    nameLabel->setAnchorPoint(Vec2(0, 1));
    nameLabel->setPosition(20, kHeight - 20);
    addChild(nameLabel);
    const float starsTop = nameLabel->getPositionY() - nameLabel->getContentSize().height - 7.5f;
    float x = 20;
    for (std::size_t k = 0; k < stars.size(); ++k) {
        stars[k] = ratingStar(this, 0.5f, Vec2(0, 1), Vec2(x, starsTop));
        // The content size ignores the scale, hence the factor 0.5. Stars 40 wide would start at
        // 20, 41.75, 63.5 and so on.
        x += stars[k]->getParent()->getContentSize().width * 0.5f + 1.75f;
    }
    platform::Scale9Sprite* likeBox = hero_window::scale9("res/ui/common/common_text_bg_13.png");
    likeBox->setContentSize(platform::Size(120, 34));
    likeBox->setAnchorPoint(Vec2(1, 1));
    likeBox->setPosition(kWidth - 30, starsTop);
    addChild(likeBox);
    likeLabel = hero_window::label("0", 22, platform::Color3B::WHITE);
    likeLabel->enableOutline(platform::Color4B::BLACK, 1);
    likeLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
    likeLabel->setPosition(50, 17);
    likeBox->addChild(likeLabel);
    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    menu->setPosition(0, 0);
    likeBox->addChild(menu);
    ZubNode::ZubSpriteButton* like = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_icon_like_0.png", [this](ZubNode::ZubButtonItem*) { onClick_Like(); });
    like->setName("like");
    like->setScale(0.9f);
    like->setAnchorPoint(Vec2(1, 0.5f));
    like->setPosition(120, 17);
    menu->addChild(like);

    dateLabel = ratingPlainLabel("", 16);
    dateLabel->setAnchorPoint(Vec2(1, 1));
    dateLabel->setPosition(kWidth - 30, kHeight - 20);
    addChild(dateLabel);
    textLabel = ratingPlainLabel(Language::Lang("common_466"), 20);
    textLabel->setAnchorPoint(Vec2(0, 1));
    textLabel->setPosition(20, starsTop - stars[0]->getParent()->getContentSize().height * 0.5f - 15);
    addChild(textLabel);
    // Measured while the label still holds its placeholder, this serves setData as the height of
    // one line, so that placeholder has to fit on a single line.
    lineHeight = textLabel->getContentSize().height;
    return true;
}

void UnitRatingList::setData(int hero, const proto::proto_heroComment* comment) {
    heroIndex = hero;
    // Without a comment only the hero index changes; the texts, likes and stars stay as they were.
    if (comment == nullptr) return;
    likeCount = comment->like_count();
    commentIndex = comment->comment_id();
    // A string field left out of a FlatBuffers table reads as null, so each text is checked before
    // str() and falls back to an empty one.
    nameLabel->setString(comment->nickname() != nullptr ? comment->nickname()->str() : std::string());
    likeLabel->setString(std::to_string(likeCount));
    const std::string written = comment->written() != nullptr ? comment->written()->str() : std::string();
    dateLabel->setString(ratingFirstCharacters(written, kRatingDateCharacters));
    textLabel->setString(comment->text() != nullptr ? comment->text()->str() : std::string());
    textLabel->setDimensions(background->getContentSize().width - 40, 0);
    if (lineHeight > 0 && textLabel->getContentSize().height > lineHeight * kRatingTextLines)
        textLabel->setDimensions(background->getContentSize().width - 40, lineHeight * kRatingTextLines);
    // A star is either full or empty here, and a started one counts as full: a rating of 3 lights
    // three stars, 3.5 lights four.
    for (std::size_t k = 0; k < stars.size(); ++k)
        stars[k]->setPercentage(comment->rating() > static_cast<float>(k) ? 100.0f : 0.0f);
}

void UnitRatingList::setBest() {
    // Clearing first makes a repeated call harmless; a reused row would otherwise collect a second
    // mark.
    deleteBest();
    platform::Sprite* best = hero_window::sprite("res/ui/event/event_text_best.png");
    best->setName("best");
    best->setAnchorPoint(Vec2(0, 0.5f));
    // The mark stands right after the name, so setData must have set the name before this is
    // called.
    best->setPosition(nameLabel->getPositionX() + nameLabel->getContentSize().width + 15,
                      nameLabel->getPositionY() - nameLabel->getContentSize().height / 2);
    ratingBob(best);
    background->addChild(best);
    background->getSprite()->setTexture(kRatingBestBack);
    // The size is given again after the picture is swapped, so that the new background covers the
    // whole row; deleteBest does the same.
    background->setContentSize(getContentSize());
}

void UnitRatingList::deleteBest() {
    // Rows without a mark may be passed too: nothing is found, and the plain background is simply
    // set again.
    if (platform::Node* best = background->getChildByName("best")) best->removeFromParent();
    background->getSprite()->setTexture(kRatingPlainBack);
    background->setContentSize(getContentSize());
}

void UnitRatingList::onClick_Like() {
    hero_window::playButtonSound();
    // The reply may come when the list no longer holds this row, so the callback keeps a reference
    // to it until it has run.
    PacketManager::HeroComment::updateCommentLike(
        heroIndex, commentIndex, [this, keep = platform::RefPtr<UnitRatingList>(this)](const char* reply) {
            const auto* result = reply != nullptr
                                     ? flatbuffers::GetRoot<proto::proto_updateCommentLikeResult>(reply)
                                     : nullptr;
            if (result != nullptr) {
                // Code 0 shows an alert and leaves the number alone, and kDone takes the server's
                // count. Any other code lowers the shown count by one but not below zero: 7
                // becomes 6, 0 stays 0. A null reply changes nothing.
                if (result->result() == 0) {
                    ratingAlert(ratingCodeText(0));
                } else {
                    // Any refusal but 0 means the like was counted before.
                    likeCount = result->result() == PacketManager::HeroComment::kDone
                                    ? result->like_count()
                                    : std::max(likeCount - 1, 0);
                    likeLabel->setString(std::to_string(likeCount));
                }
            }
        });
}

// --- The board ---

UnitRatingPopup* UnitRatingPopup::create(int heroIndex) {
    UnitRatingPopup* popup = initSharedPopup(new UnitRatingPopup);
    // initUI builds the icon and the name from heroIndex and sends the request with it, so it must
    // not run before this line.
    if (popup != nullptr) popup->heroIndex = heroIndex;
    return popup;
}

void UnitRatingPopup::initUI() {
    // This is the player's own copy of the hero and may be null. The icon is then looked up by
    // heroIndex and the name in the title is empty.
    const InfoUnit* hero = UserInfo::getInstance().getCharacter(heroIndex);
    background = hero_window::scale9("res/ui/common/small_popup/common_spopup_bg_2.png");
    background->setContentSize(platform::Size(728, 1276));
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    const platform::Size size = background->getContentSize();

    ZubNode::ZubButton* menu = hero_window::addCloseButton(background, 2, [this] { hidePopup(); });

    platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(
        GameManager::GetCharacterIconPath(hero != nullptr ? hero->getRid() : heroIndex, ""));
    if (icon == nullptr) icon = platform::Sprite::create();
    icon->setScale(2.0f);
    icon->setAnchorPoint(Vec2(0, 1));
    icon->setPosition(80, size.height - 80);
    background->addChild(icon);
    // Doubled because the content size leaves out the scale of 2. An icon 100 wide ends at 80 +
    // 200 = 280, so the name and the stars begin at 310.
    const float iconRight = icon->getPositionX() + icon->getContentSize().width * 2;
    const float iconBottom = icon->getPositionY() - icon->getContentSize().height * 2;

    ZubNode::ZubLabel* name = hero_window::label(
        ZubUtils::format(Language::Lang("common_194").c_str(), hero != nullptr ? hero->getName() : std::string()), 32,
        hero_window::kNormalColor);
    name->setAnchorPoint(Vec2(0, 1));
    name->setMaxScaleWidth(430);
    name->setPosition(iconRight + 30, icon->getPositionY());
    background->addChild(name);
    float x = iconRight + 30;
    for (std::size_t k = 0; k < stars.size(); ++k) {
        stars[k] = ratingStar(background, 0.6f, Vec2(0, 0), Vec2(x, iconBottom + 7.5f));
        x += stars[k]->getParent()->getContentSize().width * 0.6f + 3.5f;
    }
    averageLabel = hero_window::label("0.0", 30, platform::Color3B::WHITE);
    averageLabel->enableOutline(platform::Color4B::BLACK, 1);
    averageLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
    averageLabel->setAnchorPoint(Vec2(0, 0));
    averageLabel->setPosition(iconRight + 30, iconBottom + 7.5f + stars[0]->getParent()->getContentSize().height * 0.6f + 2.5f);
    background->addChild(averageLabel);

    ZubNode::ZubSpriteButton* sortBar = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_text_bg_4.png", [this](ZubNode::ZubButtonItem*) { onClick_Sort(); });
    sortBar->setName("sort");
    // The bar is at least 50 high even when its picture is lower; the list below is measured from
    // its bottom edge.
    sortBar->setTextureSize(platform::Size(632, std::max(sortBar->getContentSize().height, 50.0f)));
    sortBar->setAnchorPoint(Vec2(0.5f, 1));
    sortBar->setPosition(size.width / 2, iconBottom - 20);
    menu->addChild(sortBar);
    const platform::Size barSize = sortBar->getContentSize();
    platform::Sprite* arrow = hero_window::sprite("res/ui/common/common_arrow_7.png");
    arrow->setRotation(90);
    arrow->setPosition(barSize.width - 30, barSize.height / 2);
    sortBar->addChild(arrow);
    sortLabel = hero_window::label(Language::Lang("common_452"), 22, hero_window::kNormalColor);
    sortLabel->setTag(kRatingSortServer);
    sortLabel->setAnchorPoint(Vec2(1, 0.5f));
    sortLabel->setPosition(barSize.width - 60, barSize.height / 2);
    sortBar->addChild(sortLabel);
    ZubNode::ZubLabel* sortCaption = hero_window::label(Language::Lang("common_1352"), 22, hero_window::kCaptionColor);
    sortCaption->setAnchorPoint(Vec2(0, 0.5f));
    sortCaption->setPosition(20, barSize.height / 2);
    sortBar->addChild(sortCaption);

    platform::Scale9Sprite* bottom = hero_window::scale9("res/ui/unit/unit_popup_paper_0_bottom.png");
    bottom->setContentSize(platform::Size(656, 132));
    bottom->setAnchorPoint(Vec2(0.5f, 0));
    bottom->setPosition(size.width / 2, 60);
    background->addChild(bottom);
    TextButton* write = TextButton::create(TextButton::TYPE_GREEN, platform::Size(150, 76), [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        onClick_Write();
    });
    if (write != nullptr) {
        write->setName("write");
        write->setText(Language::Lang("common_1661"), 0);
        if (write->label != nullptr) write->label->setMaxScaleWidth(135);
        // The button's middle is set 20 plus half its width inside the paper's right edge, and at
        // half the paper's height: on the board 728 wide that is x 597, y 126.
        write->setPosition(size.width / 2 + 656 / 2 - 20 - 75, 60 + 66);
        menu->addChild(write);
    }
    ZubNode::ZubLabel* writeCaption = hero_window::label(Language::Lang("common_1662"), 22, hero_window::kNormalColor);
    writeCaption->setAnchorPoint(Vec2(0, 0.5f));
    writeCaption->setPosition(20, 66);
    bottom->addChild(writeCaption);

    const float listBottom = 60 + 132;
    const float listTop = sortBar->getPositionY() - barSize.height;
    // The list fills the space between the paper's top edge and the sort bar. The lower bound of 0
    // keeps the height from going negative when a tall icon pushes the bar down.
    scrollView = platform::ScrollView::create(platform::Size(635, std::max(listTop - listBottom, 0.0f)));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setDelegate(this);
    scrollView->setPosition((size.width - 635) / 2, listBottom);
    background->addChild(scrollView);
    // Comes last because the reply writes to the average label, the stars and the scroll view made
    // above.
    loadUnitRating();
}

void UnitRatingPopup::showPopup() { PopupBase::showPopup(); }

void UnitRatingPopup::removePopup() {
    // Undoes the setDelegate(this) of initUI before the board goes, so that a late scroll event is
    // not sent to it.
    if (scrollView != nullptr) scrollView->setDelegate(nullptr);
    PopupBase::removePopup();
}

void UnitRatingPopup::loadUnitRating() {
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Runs when the board is built and again from the writing form after a comment was sent. The
    // reference held by the callback keeps the board alive until the reply is handled.
    PacketManager::HeroComment::readHeroComment(
        heroIndex,
        [this, keep = platform::RefPtr<UnitRatingPopup>(this)](const char* reply) { recvUnitRating(reply); });
}

void UnitRatingPopup::recvUnitRating(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // A read answered after the board closed finds its parts gone with it.
    if (reply == nullptr || !hudLists(this)) return;
    const auto* result = flatbuffers::GetRoot<proto::proto_readHeroCommentResult>(reply);
    if (result->result() != PacketManager::HeroComment::kDone) return ratingAlert(ratingCodeText(result->result()));
    // Kept for onClick_Write, which puts it into the form as the starting text; it is empty when
    // the player has written nothing.
    myComment = result->own() != nullptr && result->own()->text() != nullptr ? result->own()->text()->str() : std::string();
    float average = result->average();
    if (ratingLocked(heroIndex)) average = 5.0f;
    averageLabel->setString(ZubUtils::format("%.1f", average));
    const float whole = std::floor(average);
    for (std::size_t k = 0; k < stars.size(); ++k) {
        const auto at = static_cast<float>(k);
        // For an average of 3.7 the first three stars are full, the fourth is filled to about 70
        // percent and the last stays empty. For 5.0 no star index equals the whole part, so all
        // are full.
        stars[k]->setPercentage(at < whole ? 100.0f : at == whole ? (average - whole) * 100.0f : 0.0f);
    }

    for (std::size_t i = 0; i < listNodes.size(); ++i) listNodes.at(i)->setVisible(false);
    const auto* comments = result->comments();
    const std::size_t n = comments != nullptr ? comments->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The reply is read from its end: with four comments row 0 takes entry 3 and row 3 takes
        // entry 0.
        const proto::proto_heroComment* comment = comments->Get(static_cast<flatbuffers::uoffset_t>(n - 1 - i));
        // Rows made for an earlier reply are filled anew, and a row is created only when the list
        // is too short.
        if (i >= listNodes.size()) {
            UnitRatingList* made = UnitRatingList::create();
            if (made == nullptr) break;
            // The container draws the row, while listNodes keeps it in order and within reach of
            // the sorting and scrolling code, so a new row has to go into both.
            scrollView->getContainer()->addChild(made);
            listNodes.pushBack(made);
        }
        UnitRatingList* node = listNodes.at(i);
        node->setData(heroIndex, comment);
        node->setVisible(true);
        // The first two rows, which are the last two entries of the reply, carry the mark. The
        // others are cleared explicitly, since a reused row may still have it.
        if (i < 2) {
            node->setBest();
        } else {
            node->deleteBest();
        }
    }
    setListPosition();
}

void UnitRatingPopup::setListPosition() {
    if (scrollView == nullptr) return;
    const float step = listNodes.empty() ? 0.0f : listNodes.at(0)->getContentSize().height + kRatingListGap;
    const float width = scrollView->getViewSize().width;
    // With rows 187.5 high the step is 200. Three rows then need a container of 620, and their
    // middles lie at 510, 310 and 110, counted from the bottom.
    const float height = step * static_cast<float>(listNodes.size()) + 20;
    scrollView->setContainerSize(platform::Size(width, height));
    for (std::size_t i = 0; i < listNodes.size(); ++i)
        listNodes.at(i)->setPosition(width / 2, height - step / 2 - step * static_cast<float>(i) - 10);
    // The y axis points up, so the smallest offset shows the top of the list. It depends on the
    // container's size and must be read after that was set.
    scrollView->setContentOffset(Vec2(0, scrollView->getMinContainerOffset().y));
}

void UnitRatingPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr) return;
    const float offset = view->getContentOffset().y;
    const float limit = view->getViewSize().height;
    for (std::size_t i = 0; i < listNodes.size(); ++i) {
        UnitRatingList* node = listNodes.at(i);
        // The row's middle measured from the bottom of the view. With an offset of -300 a row at
        // 510 comes out at 210 and is shown, while one at 110 comes out at -190 and is hidden, so
        // rows far outside the view are not drawn.
        const float y = offset + node->getPositionY();
        node->setVisible(y >= -87 && y <= limit + node->getContentSize().height + 20);
    }
}

void UnitRatingPopup::onClick_Sort() {
    hero_window::playButtonSound();
    if (sortLabel->getTag() == kRatingSortServer) {
        sortLabel->setString(Language::Lang("common_1390"));
        sortLabel->setTag(kRatingSortLikes);
    } else {
        sortLabel->setString(Language::Lang("common_452"));
        sortLabel->setTag(kRatingSortServer);
    }
    // An empty savedOrder means that no sorting has happened yet. The first tap keeps the present
    // order there and sorts; after that the two lists only trade places on each tap, without
    // sorting again.
    if (savedOrder.empty()) {
        savedOrder = listNodes;
        // The sorting works on plain pointers, which is fine because listNodes and savedOrder hold
        // the rows meanwhile.
        std::vector<UnitRatingList*> order;
        for (std::size_t i = 0; i < listNodes.size(); ++i) order.push_back(listNodes.at(i));
        // The two best stay on top; the rest go by likes.
        const auto rest = order.size() >= 2 ? order.begin() + 2 : order.begin();
        // Likes of 3, 1, 5 and 9 become 3, 1, 9, 5. Rows with equal likes may come out in either
        // order, as std::sort does not keep it. With fewer than two rows the range holds at most
        // one, and nothing moves.
        std::sort(rest, order.end(), [](const UnitRatingList* a, const UnitRatingList* b) { return a->likeCount > b->likeCount; });
        platform::RefVector<UnitRatingList> sorted;
        for (UnitRatingList* node : order) sorted.pushBack(node);
        listNodes.swap(sorted);
    } else {
        listNodes.swap(savedOrder);
    }
    setListPosition();
}

void UnitRatingPopup::onClick_Write() {
    if (ratingLocked(heroIndex)) return hero_window::toast(Language::Lang("common_2764"));
    const InfoUnit* hero = UserInfo::getInstance().getCharacter(heroIndex);
    // The player must own the hero at level 200 or more; at 199 the alert appears instead of the
    // form.
    if (hero == nullptr || hero->getLevel() < kRatingWriteLevel) {
        return ratingAlert(ZubUtils::format(Language::Lang("common_209").c_str(),
                                            hero != nullptr ? hero->getName() : std::string()));
    }
    // The form may outlive a closed board; it keeps the board until it goes.
    const platform::RefPtr<UnitRatingPopup> board(this);
    // The reload after sending fetches the average, the list and the player's own text together,
    // so the next opening of the form starts from what the server has stored.
    UnitRatingWritePopup* form = UnitRatingWritePopup::create(heroIndex, myComment, [board] { board->loadUnitRating(); });
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (form != nullptr && hud != nullptr) hud->addPopup(form, true);
}

void UnitRatingPopup::hidePopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Held by both callbacks, so that a read without an answer frees it too; without the fresh
    // grades the board still closes.
    const platform::RefPtr<UnitRatingPopup> self(this);
    // Used for both the answer and the failure, so the loading popup disappears either way.
    const auto close = [self] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        // The board may have been taken off the HUD during the wait, hence the check. The call
        // names PopupBase on purpose: a plain hidePopup() would run this override again and start
        // another read instead of closing.
        if (hudLists(self.get())) self->PopupBase::hidePopup();
    };
    PacketManager::Hero::readHeroStarAll([close](const char*) { close(); }, close);
}

// --- The writing form ---

UnitRatingWritePopup* UnitRatingWritePopup::create(int heroIndex, std::string myComment,
                                                   std::function<void()> doneCallback) {
    UnitRatingWritePopup* popup = initSharedPopup(new UnitRatingWritePopup);
    if (popup == nullptr) return nullptr;
    popup->heroIndex = heroIndex;
    // initUI copies this text into the edit box, so, like heroIndex on the board, it has to be set
    // before the form is built.
    popup->myComment = std::move(myComment);
    popup->doneCallback = std::move(doneCallback);
    return popup;
}

void UnitRatingWritePopup::initUI() {
    background = hero_window::scale9("res/ui/common/small_popup/common_spopup_bg_2.png");
    background->setContentSize(platform::Size(background->getContentSize().width, 800));
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);
    const platform::Size size = background->getContentSize();

    ZubNode::ZubButton* menu = hero_window::addCloseButton(background, 2, [this] { hidePopup(); });
    platform::Sprite* topLine = hero_window::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
    topLine->setPosition(size.width / 2, size.height - 136);
    background->addChild(topLine);
    ZubNode::ZubLabel* title = hero_window::label(Language::Lang("common_1663"), 36, hero_window::kNormalColor);
    title->setMaxScaleWidth(size.width - 70);
    title->setPosition(size.width / 2, size.height - 86);
    background->addChild(title);
    platform::Scale9Sprite* line = hero_window::scale9("res/ui/common/small_popup/common_spopup_line_2.png");
    line->setContentSize(platform::Size(size.width - 120, line->getContentSize().height));
    line->setPosition(size.width / 2, 190);
    background->addChild(line);

    TextButton* cancel = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230, 84), [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        hidePopup();
    });
    TextButton* submit = TextButton::create(TextButton::TYPE_GREEN, platform::Size(230, 84), [this](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        onClick_Submit();
    });
    // The buttons are added only as a pair; if either could not be made, neither is shown and the
    // close button remains.
    if (cancel != nullptr && submit != nullptr) {
        cancel->setText(Language::Lang("common_1507"), 32);
        cancel->setName("cancel");
        cancel->setPosition(size.width / 2 - 125, 75);
        submit->setText(Language::Lang("common_1733"), 32);
        submit->setName("submit");
        submit->setPosition(size.width / 2 + 125, 75);
        menu->addChild(cancel);
        menu->addChild(submit);
    }

    platform::Scale9Sprite* area = hero_window::scale9("res/ui/common/common_text_bg_9.png");
    area->setContentSize(platform::Size(520, 400));
    area->setPosition(size.width / 2, size.height / 2);
    background->addChild(area);
    const platform::Size areaSize = area->getContentSize();
    editBox = platform::EditBox::create(platform::Size(areaSize.width * 0.9f, 140), "res/ui/guild/tr_1px.png");
    if (editBox != nullptr) {
        // The box is 140 high around a middle of 90, so it covers the writing area from 20 to 160
        // and leaves the space above it to the stars.
        editBox->setPosition(areaSize.width / 2, kRatingBoxMiddle);
        editBox->setFontSize(24);
        editBox->setInputMode(platform::EditBox::InputMode::ANY);
        editBox->setInputFlag(platform::EditBox::InputFlag::SENSITIVE);
        editBox->setReturnType(platform::EditBox::KeyboardReturnType::DEFAULT);
        editBox->setPlaceHolder(Language::Lang("common_1538"));
        editBox->setPlaceholderFontSize(24);
        editBox->setMaxLength(kMaxCharacters);
        // The earlier comment is the starting text, so the player edits it rather than beginning
        // anew.
        editBox->setText(myComment);
        area->addChild(editBox);
    }
    ZubNode::ZubButton* starMenu = ZubNode::ZubButton::create();
    starMenu->setPosition(0, 0);
    area->addChild(starMenu);
    const float boxTop = kRatingBoxMiddle + 140 / 2;
    // Halfway between the box's top at 160 and the area's top at 400, less 10: the stars stand on
    // 270.
    const float starsBottom = (boxTop + areaSize.height) / 2 - 10;
    for (int k = 0; k < static_cast<int>(stars.size()); ++k) {
        // The unlit picture is itself the button, and k is captured by value so that each button
        // reports its own position to onClick_Star.
        ZubNode::ZubSpriteButton* touch = ZubNode::ZubSpriteButton::createSprite(
            kRatingStarOff, [this, k](ZubNode::ZubButtonItem*) { onClick_Star(k); });
        touch->setName("star" + std::to_string(k));
        touch->setAnchorPoint(Vec2(0.5f, 0));
        // Position 2 falls on the middle of the area, 260, with its neighbours 70 apart: positions
        // 0 to 4 give 120, 190, 260, 330 and 400.
        touch->setPosition(areaSize.width / 2 + 70 * static_cast<float>(k - 2), starsBottom);
        starMenu->addChild(touch);
        ZubNode::ZubSprite* on = ZubNode::ZubSprite::create(kRatingStarOn);
        if (on == nullptr) on = ZubNode::ZubSprite::create();
        on->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
        on->setPercentage(0);
        on->setTag(kRatingStarFill);
        on->setPosition(touch->getContentSize().width / 2, touch->getContentSize().height / 2);
        touch->addChild(on);
        stars[static_cast<std::size_t>(k)] = on;
    }
}

void UnitRatingWritePopup::onClick_Star(int star) {
    hero_window::playButtonSound();
    // Positions count from 0 and ratings from 1: a tap on position 2 stores 3.0 and lights
    // positions 0 to 2. A lower star tapped later puts out those above it.
    rating = static_cast<float>(star + 1);
    for (int k = 0; k < static_cast<int>(stars.size()); ++k)
        stars[static_cast<std::size_t>(k)]->setPercentage(k <= star ? 100.0f : 0.0f);
}

void UnitRatingWritePopup::onClick_Submit() {
    // Empty text is dropped without a message. This test also covers send(), which uses editBox
    // without looking at it again and is reached only through the confirmation below.
    if (editBox == nullptr || editBox->getText().empty()) return;
    // The alert's callback holds the form, so the answer still finds it if the form was closed in
    // the meantime.
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_418"),
        [this, keep = platform::RefPtr<UnitRatingWritePopup>(this)] { send(); }, {});
}

void UnitRatingWritePopup::send() {
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    PacketManager::HeroComment::updateHeroComment(
        heroIndex, editBox->getText(), rating,
        [this, keep = platform::RefPtr<UnitRatingWritePopup>(this)](const char* reply) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            // Without a reply only the loading popup goes away. The form then stays open with its
            // text, as it does after a refusal, and the player can submit again.
            if (reply != nullptr) {
                const int code = flatbuffers::GetRoot<proto::proto_costumeWearResult>(reply)->result();
                if (code == PacketManager::HeroComment::kDone) {
                    hero_window::toast(Language::Lang("common_1664"));
                    // The board starts loading again before the form hides. The callback is tested
                    // first because calling an empty std::function throws.
                    if (doneCallback) doneCallback();
                    hidePopup();
                } else {
                    ratingAlert(ratingCodeText(code));
                }
            }
        });
}

void UnitRatingWritePopup::showPopup() { PopupBase::showPopup(); }
void UnitRatingWritePopup::hidePopup() { PopupBase::hidePopup(); }
void UnitRatingWritePopup::removePopup() { PopupBase::removePopup(); }
