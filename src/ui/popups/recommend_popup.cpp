/*
 * Turns an index into a recommendation sheet and draws it as rows on a paper panel. Creation
 * builds the popup, initUI makes the fixed nodes and names them, and showPopup calls drawInfo,
 * which finds those nodes by name, sizes the paper to the table's row count and rebuilds the rows.
 * The node names are the link between the two steps, so a name changed in one has to change in the
 * other.
 */
#include "ui/popups/recommend_popup.h"

#include <new>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_recommend.h"
#include "data/game_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr float kRecommendRowHeight = 100.0f;
constexpr float kRecommendBaseHeight = 220.0f;
constexpr int kRecommendHeroes = 1;
constexpr const char* kRecommendRows[RecommendPopup::kMostRows] = {
    "res/ui/arena_battle/arena_battle_stats_gauge_1.png", "res/ui/arena_battle/arena_battle_stats_gauge_4.png",
    "res/ui/arena_battle/arena_battle_stats_gauge_3.png", "res/ui/arena_battle/arena_battle_stats_gauge_2.png",
    "res/ui/arena_battle/arena_battle_stats_gauge_5.png"};
constexpr const char* kRecommendMedals[RecommendPopup::kMostRows] = {
    "res/icon/arena/medal_101.png", "res/icon/arena/medal_102.png", "res/icon/arena/medal_103.png",
    "res/icon/arena/medal_103.png", "res/icon/arena/medal_103.png"};

bool recommendRange(int index, int lowest, int highest) { return index >= lowest && index <= highest; }

// Falls back to an empty sprite when the file gives none, so callers can name and place the result
// without a null check.
platform::Sprite* recommendSprite(const std::string& file) {
    platform::Sprite* sprite = platform::Sprite::create(file);
    return sprite ? sprite : platform::Sprite::create();
}

}  // namespace

RecommendPopup* RecommendPopup::create(int index) {
    auto* popup = new (std::nothrow) RecommendPopup(index);
    if (!popup) return nullptr;
    // Until autorelease is called the popup belongs to this function, so a failed init has to
    // delete it here.
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

RecommendPopup::Sheet RecommendPopup::sheetOf(int index) {
    // The first match wins, and range ends are included. For example, 30215 gives type 1, 33010
    // gives type 3 and 33004 gives type 5, while 33029 matches nothing and returns the default
    // sheet of type 0.
    if (index == 0 || recommendRange(index, 30001, 30215)) return {1, "common_3050", "common_3051"};
    if (index == 33001) return {2, "common_3054", "common_3056"};
    if (index == 33003 || recommendRange(index, 33005, 33028)) return {3, "common_3054", "common_3056"};
    if (index == 33002) return {4, "common_3055", "common_3056"};
    if (index == 33004) return {5, "common_3055", "common_3056"};
    return {};
}

void RecommendPopup::initUI() {
    // The rectangle marks the stretchable middle of the image, which lets drawInfo change the
    // height without distorting the corners.
    paper = platform::Scale9Sprite::create(platform::Rect(325.0f, 200.0f, 10.0f, 10.0f), "res/ui/arena/arena_paper_1.png");
    if (!paper) paper = platform::Scale9Sprite::create();
    paper->setContentSize(platform::Size(kPaperWidth, 520.0f));
    paper->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(paper);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        paper->addChild(close);
    }
    // Labels start empty and unplaced, because their text depends on the sheet and their height on
    // the row count; drawInfo sets both. A label that can't be created is left out.
    const auto addLabel = [this](const char* name, float size) {
        ZubNode::ZubLabel* label = system_popup::createLabel("", size, platform::Color3B(0, 0, 0));
        if (!label) return;
        label->setName(name);
        label->setMaxScaleWidth(kPaperWidth - 80.0f);
        paper->addChild(label);
    };
    addLabel("TITLE", 34.0f);
    platform::Sprite* top = recommendSprite("res/ui/arena/arena_paper_line_1.png");
    top->setName("TOPLINE");
    paper->addChild(top);
    platform::Sprite* bottom = recommendSprite("res/ui/arena/arena_paper_line_2.png");
    bottom->setName("BOTTOMLINE");
    paper->addChild(bottom);
    addLabel("SUBTITLE", 26.0f);
}

void RecommendPopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
}

void RecommendPopup::drawInfo() {
    if (!paper) return;
    const Sheet sheet = sheetOf(index);
    CharacterTables& tables = GameManager::getInstance().characters();
    // Type 0 skips the table, so an unknown index gives an empty sheet of the base height with
    // blank texts.
    const int rows = sheet.type != 0 ? tables.GetCountCharacterRecommend(sheet.type) : 0;
    // The base height covers title, lines and subtitle. Five rows give 100 * 5 + 220 = 720, and no
    // rows give 220.
    const float height = kRecommendRowHeight * static_cast<float>(rows) + kRecommendBaseHeight;
    paper->setContentSize(platform::Size(kPaperWidth, height));
    // Returns the node so the caller can go on to set its text. A missing node gives null, which
    // the dynamic_cast on the labels passes through, so that label is skipped.
    const auto place = [this](const char* name, float x, float y) {
        platform::Node* node = paper->getChildByName(name);
        if (node) node->setPosition(x, y);
        return node;
    };
    place("CLOSE", kPaperWidth - 35.0f, height - 39.0f);
    if (auto* title = dynamic_cast<ZubNode::ZubLabel*>(place("TITLE", kPaperWidth / 2.0f, height - 60.0f)))
        title->setString(sheet.type != 0 ? Language::Lang(sheet.title) : std::string());
    platform::Node* topLine = place("TOPLINE", kPaperWidth / 2.0f, height - 110.0f);
    place("BOTTOMLINE", kPaperWidth / 2.0f, 85.0f);
    if (auto* subtitle = dynamic_cast<ZubNode::ZubLabel*>(place("SUBTITLE", kPaperWidth / 2.0f, 55.0f)))
        subtitle->setString(sheet.type != 0 ? Language::Lang(sheet.subtitle) : std::string());

    // Rows of an earlier draw are removed by name, otherwise a second drawInfo would stack new
    // rows on the old ones.
    for (int k = 0; k < kMostRows; ++k) {
        if (platform::Node* old = paper->getChildByName("ROW_" + std::to_string(k))) old->removeFromParent();
    }
    rowCount = 0;
    // Read after the line has been placed, since the bounding box follows its position.
    const float lineBottom = topLine ? topLine->getBoundingBox().getMinY() : height - 110.0f;
    // The kMostRows limit also keeps k inside the row and medal image arrays, whatever count the
    // table reports.
    for (int k = 0; k < rows && k < kMostRows; ++k) {
        // A rank the table lacks leaves its row out.
        const InfoCharacterRecommend* record = tables.GetInfoCharacterRecommend(k + 1, sheet.type);
        if (!record) continue;
        platform::Scale9Sprite* row = platform::Scale9Sprite::create(kRecommendRows[k]);
        if (!row) row = platform::Scale9Sprite::create();
        row->setName("ROW_" + std::to_string(k));
        const platform::Size size(kPaperWidth - 80.0f, kRecommendRowHeight);
        row->setContentSize(size);
        // The 61 is half a row height plus a gap of 11 below the line. The position follows the
        // rank and not rowCount, so a rank left out leaves a gap: with lineBottom at 600, rank 1
        // is centred at 539 and rank 3 at 339 even if rank 2 is missing.
        row->setPosition(kPaperWidth / 2.0f, lineBottom - 61.0f - kRecommendRowHeight * static_cast<float>(k));
        paper->addChild(row);
        ++rowCount;
        platform::Sprite* mark = nullptr;
        // Type 1 marks its rows with medals by rank; the other types use a class icon, where row 0
        // takes i_class_1.png.
        if (sheet.type == kRecommendHeroes) {
            mark = recommendSprite(kRecommendMedals[k]);
        } else {
            mark = platform::Sprite::create();
            mark->setSpriteFrame("i_class_" + std::to_string(k + 1) + ".png");
            mark->setScale(1.7f);
        }
        mark->setName("MARK");
        mark->setPosition(size.width * 0.11f, size.height * 0.5f);
        row->addChild(mark);
        for (int l = 0; l < kMostRows; ++l) {
            // The record counts its entries from 1. A zero is an unused entry and keeps its place
            // empty, because the x position below comes from l.
            const int shown = record->getIdx(l + 1);
            if (shown == 0) continue;
            platform::Node* entry = nullptr;
            if (sheet.type == kRecommendHeroes) {
                auto* icon = platform::Sprite::create();
                icon->setSpriteFrame(GameManager::GetCharacterSmallIconPath(shown, ""));
                entry = icon;
            } else if (CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr)) {
                cell->setScale(0.5f);
                cell->setReward(reward_kind::kEquipment, shown, 1);
                if (cell->getCountLabel()) cell->getCountLabel()->setVisible(false);
                entry = cell;
            }
            if (!entry) continue;
            entry->setName("ENTRY_" + std::to_string(l));
            // The row is 698 - 80 = 618 wide, so entry 0 sits at about 173 and entry 4 at about
            // 544, both right of the mark at about 68.
            entry->setPosition(size.width * (0.28f + 0.15f * static_cast<float>(l)), size.height * 0.5f);
            row->addChild(entry);
        }
    }
}

void RecommendPopup::hidePopup() { PopupBase::hidePopup(); }

void RecommendPopup::removePopup() { PopupBase::removePopup(); }
