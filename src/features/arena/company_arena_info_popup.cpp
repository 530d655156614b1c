/*
 * Shows another guild's arena record: emblem, name, points, grade, rank and the heroes of its
 * teams. showPopup does not show at once; it sends a read, and the reply fills `record` and
 * `teams` before the base class shows the popup. initUI draws from those fields as they stand, so
 * they have to be filled before it runs. Tapping a hero sends a second read and opens the unit
 * window with the answer. The popup owns the heroes in `teams` and the one in `detailHero`, and
 * both callbacks hold a reference to the popup while they wait.
 */
#include "features/arena/company_arena_info_popup.h"

#include <algorithm>
#include <utility>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "features/heroes/unit_popup.h"
#include "guild_generated.h"
#include "net/messages/packet_manager_hero.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kInfoFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kInfoPanel(668.0f, 1036.0f);
const platform::Color3B kInfoText(94, 72, 50);
constexpr int kGuildArenaType = 2;
// getContentSize gives the unscaled size, so the layout multiplies by this wherever it needs the
// drawn size.
constexpr float kCellScale = 0.7f;
// How far a cell's centre may sink below the view's lower edge before the cell is hidden.
constexpr float kHalfCell = 67.0f;
constexpr float kCullMargin = 10.0f;

}  // namespace

CompanyArenaInfoPopup* CompanyArenaInfoPopup::create(int guild, int second, int logo0, int logo1, int logo2) {
    // The identifiers and logos are stored after the shared init, so nothing that runs inside that
    // init can rely on them.
    CompanyArenaInfoPopup* popup = initSharedPopup(new CompanyArenaInfoPopup);
    if (popup == nullptr) return nullptr;
    popup->guild = guild;
    popup->second = second;
    popup->logos = {logo0, logo1, logo2};
    return popup;
}

CompanyArenaInfoPopup::~CompanyArenaInfoPopup() {
    // The scroll view is reference counted and may outlive the popup; clearing the delegate keeps
    // it from calling a destroyed object.
    if (listView != nullptr) listView->setDelegate(nullptr);
    // Gives up the heroes the reply callback handed over, then the hero of the last detail read,
    // for which the popup holds its own reference.
    PacketManager::GuildArena::releaseTeams(teams);
    if (detailHero != nullptr) static_cast<platform::Ref*>(detailHero)->release();
}

void CompanyArenaInfoPopup::showPopup() {
    // Raised before the request, and lowered both by the success path and by `unanswered`, so no
    // outcome leaves the cover up.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A record arriving after the popup has gone shows nothing; one that never arrives takes the
    // unshown popup off the HUD.
    const platform::RefPtr<CompanyArenaInfoPopup> self(this);
    // Shared by the refused reply, the popup that has gone and the read that gets no answer. The
    // list check keeps a popup that has already left the HUD from being removed again.
    const auto unanswered = [self] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        if (hudLists(self.get())) self->removePopup();
    };
    PacketManager::GuildArena::readGuildArenaOtherInfo(
        guild, second, [self, unanswered](const char* body, PacketManager::GuildArena::TeamsMap read) {
            // The callback owns the teams it receives, so leaving early means releasing them here;
            // they were not yet moved into the popup.
            if (body == nullptr || !hudLists(self.get())) {
                PacketManager::GuildArena::releaseTeams(read);
                unanswered();
                return;
            }
            // GetRoot copies nothing and points into `body`, so the name and numbers are copied
            // into `record` within the callback. A missing name becomes an empty string.
            const auto* root = flatbuffers::GetRoot<proto::proto_readArenaGuildSlotReply>(body);
            self->record = {root->name() != nullptr ? root->name()->str() : std::string(),
                            {root->record_1(), root->record_2(), root->record_3()},
                            root->grade(),
                            root->rank(),
                            root->point()};
            // Assigning the new map would drop the old pointers without releasing the heroes, so
            // the old teams are released first. This matters when the popup is shown more than
            // once.
            PacketManager::GuildArena::releaseTeams(self->teams);
            self->teams = std::move(read);
            // The qualified call goes to the base class. A plain showPopup() would come back to
            // this override and send the read again.
            self->PopupBase::showPopup();
            PopupManager::getInstance()->hideLoadingPopup(false);
        },
        unanswered);
}

void CompanyArenaInfoPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kInfoPanel, kName);
    background->setContentSize(kInfoPanel);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    const platform::Size panel = background->getContentSize();
    // Depths are measured down from the panel's top edge.
    const auto below = [&panel](float depth) { return panel.height - depth; };

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size closeSize = close->getContentSize();
    // Puts the button's outer edges flush with the panel's top right corner.
    close->setPosition(panel.width - closeSize.width * 0.5f, panel.height - closeSize.height * 0.5f);
    background->addChild(close);
    platform::Sprite* topLine = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kName);
    topLine->setPosition(panel.width * 0.5f, below(136.0f));
    background->addChild(topLine);

    nameLabel = ZubNode::ZubLabel::createWithSystemFont(record.name, "", 32);
    nameLabel->enableOutline(platform::Color4B::BLACK, 2);
    nameLabel->setPosition(panel.width * 0.5f, below(90.0f));
    background->addChild(nameLabel);
    // Measured after the label has its text and position, so the emblem keeps 15 to the left of
    // the name however long the name is.
    const platform::Rect nameBox = nameLabel->getBoundingBox();
    // The three emblem layers lie on the same spot and are told apart by z order, with layer 0 at
    // the bottom. The tag carries the logo number of the layer.
    for (int layer = 0; layer < 3; ++layer) {
        const auto at = static_cast<std::size_t>(layer);
        platform::Sprite* part = platform::Sprite::create();
        part->setTexture(GameManager::GetGuildIconPath(layer, logos[at]));
        part->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        part->setScale(0.7f);
        part->setPosition(nameBox.getMinX() - 15.0f, nameBox.getMidY() - 2.5f);
        part->setTag(logos[at]);
        background->addChild(part, layer + 1);
        emblem[at] = part;
    }

    platform::Sprite* pointBg = ui_nodes::sprite("res/ui/arena/arena_icon_point_bg.png", kName);
    pointBg->setPosition(156.0f, below(320.0f));
    background->addChild(pointBg);
    platform::Sprite* pointIcon = ui_nodes::sprite("res/ui/arena/arena_icon_point_1.png", kName);
    pointIcon->setPosition(114.0f, below(320.0f));
    background->addChild(pointIcon);
    pointsLabel = ui_nodes::outlinedLabel(ZubUtils::format("%u", record.points), 24.0f, platform::Color3B::WHITE);
    pointsLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    pointsLabel->setPosition(174.0f, below(318.0f));
    background->addChild(pointsLabel);

    gradeIcon = platform::Sprite::create();
    gradeIcon->setTexture(GameManager::GetArenaGradeIconPath(record.grade, false, true));
    gradeIcon->setPosition(156.0f, below(230.0f));
    background->addChild(gradeIcon);
    // A grade the data lacks shows an empty name.
    const InfoArena* grade = GameManager::getInstance().rankings().GetArenaInfo(kGuildArenaType, record.grade);
    gradeLabel = ui_nodes::label(grade != nullptr ? grade->getName() : std::string(), kInfoFont, 30, kInfoText);
    gradeLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    gradeLabel->setPosition(284.0f, below(216.0f));
    background->addChild(gradeLabel);

    ZubNode::ZubLabel* rankCaption = ui_nodes::label(Language::Lang("common_1331"), kInfoFont, 24, kInfoText);
    rankCaption->setMaxScaleWidth(150.0f);
    rankCaption->setPosition(234.0f, below(278.0f));
    background->addChild(rankCaption);
    rankLabel = ui_nodes::label(ZubUtils::format(Language::Lang("common_151").c_str(), record.rank), kInfoFont, 24, kInfoText);
    rankLabel->setPosition(420.0f, below(278.0f));
    background->addChild(rankLabel);
    ZubNode::ZubLabel* recordCaption = ui_nodes::label(Language::Lang("common_1328"), kInfoFont, 24, kInfoText);
    recordCaption->setPosition(234.0f, below(316.0f));
    recordCaption->setVisible(false);
    background->addChild(recordCaption);
    recordLabel = ui_nodes::label(ZubUtils::format(Language::Lang("common_148").c_str(), record.counts[0],
                                                   record.counts[1], record.counts[2]),
                                  kInfoFont, 24, kInfoText);
    recordLabel->setPosition(370.0f, below(316.0f));
    recordLabel->setVisible(false);
    background->addChild(recordLabel);

    platform::Sprite* listLine = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kName);
    listLine->setPosition(panel.width * 0.5f, below(382.0f));
    background->addChild(listLine);
    const float lineBottom = listLine->getPositionY() - listLine->getContentSize().height * 0.5f;
    // The view reaches from the line's lower edge down to 64 above the panel's bottom. The clamp
    // keeps the height from going negative should the line's texture be very tall.
    const float viewHeight = std::max(0.0f, lineBottom - 64.0f);
    listView = platform::ScrollView::create(platform::Size(panel.width, viewHeight));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setPosition(0.0f, lineBottom - viewHeight);
    background->addChild(listView);
    // Builds the content and sets the container's size, on which the minimum offset below depends.
    buildTeams(panel.width);
    listView->setDelegate(this);
    listView->setContentOffset(listView->getMinContainerOffset(), false);
    // Called by hand so that the first visibility pass does not depend on whether setting the
    // offset notifies the delegate.
    scrollViewDidScroll(listView);
}

// Works in two passes. The first creates the nodes and notes their depth from the top, as the
// total height is known only after the last team. The second turns depths into positions, because
// y grows upward. Teams and slots count from 1, while the `cells` array counts from 0.
void CompanyArenaInfoPopup::buildTeams(float width) {
    platform::Node* container = listView->getContainer();
    struct Placed {
        platform::Node* node;
        float x;
        float depth;
    };
    std::vector<Placed> placed;
    float titleDepth = 35.0f;
    float lastBottom = 0.0f;
    for (int team = 1; team <= kTeams; ++team) {
        ZubNode::ZubLabel* title =
            ui_nodes::label(ZubUtils::format(Language::Lang("common_1739").c_str(), team), kInfoFont, 26, kInfoText);
        title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        container->addChild(title);
        // A team absent from the reply is still laid out: its slots get cells with a null hero,
        // just like single slots without an entry.
        const auto found = teams.find(team);
        float firstLeft = 0.0f;
        float cellHalf = 0.0f;
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            InfoUnit* hero = nullptr;
            if (found != teams.end()) {
                const auto inSlot = found->second.find(slot);
                if (inSlot != found->second.end()) hero = inSlot->second;
            }
            CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, hero, listView,
                                              [this](CellUnit* tapped) { onClick_Hero(tapped); });
            // A cell that could not be created leaves its place open. The other slots do not
            // shift, as positions come from the slot number.
            if (cell == nullptr) continue;
            cell->setName(ZubUtils::format("hero_%d_%d", team, slot));
            cell->setScale(kCellScale);
            container->addChild(cell);
            // Grouped by team for the visibility pass in scrollViewDidScroll.
            cells[static_cast<std::size_t>(team - 1)].pushBack(cell);
            // Five to a row. Slot 7 lands in column 1 of row 1: with a width of 668 its x is 0.335
            // * 668 = 223.78, and in the first team its depth is 35 + 90 + 150 = 275. The outer
            // columns lie at 0.17 and 0.83 of the width, so the side margins match.
            const int column = (slot - 1) % 5;
            const int row = (slot - 1) / 5;
            const float x = (static_cast<float>(column) * 0.165f + 0.17f) * width;
            const float depth = titleDepth + 90.0f + static_cast<float>(row) * 150.0f;
            cellHalf = cell->getContentSize().height * kCellScale * 0.5f;
            if (slot == 1) firstLeft = x - cell->getContentSize().width * kCellScale * 0.5f;
            placed.push_back({cell, x, depth});
            lastBottom = depth + cellHalf;
        }
        // Placed after the slots because the title lines up with the left edge of the first cell,
        // which is known only by now.
        placed.push_back({title, firstLeft, titleDepth});
        platform::Sprite* line = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kName);
        line->setName(ZubUtils::format("line_%d", team));
        line->setVisible(false);
        container->addChild(line);
        // The invisible line still takes up space. With a last cell ending at depth 300 it goes to
        // 330 and the next team's title to 365.
        const float lineDepth = lastBottom + 30.0f;
        placed.push_back({line, width * 0.5f, lineDepth});
        titleDepth = lineDepth + 35.0f;
    }
    // Leaves 40 below the last cells, enough to hold the final line at 30.
    const float height = lastBottom + 40.0f;
    // In a container 1000 high, a title at depth 35 gets y 965.
    for (const Placed& one : placed) one.node->setPosition(one.x, height - one.depth);
    listView->setContainerSize(platform::Size(width, height));
}

// Hides cells outside the view so that they are not drawn while scrolled away. Calls for another
// view, or for none, are ignored.
void CompanyArenaInfoPopup::scrollViewDidScroll(platform::ScrollView* view) {
    if (view == nullptr || view != listView) return;
    const float offset = listView->getContentOffset().y;
    const float viewHeight = listView->getViewSize().height;
    for (const platform::RefVector<CellUnit>& team : cells) {
        for (CellUnit* cell : team) {
            // Adding the container's offset gives the cell's height within the view. At an offset
            // of -400 a cell at 500 comes to 100 and shows, while one at 300 comes to -100, below
            // -67, and is hidden.
            const float y = offset + cell->getPositionY();
            cell->setVisible(y >= -kHalfCell && y <= viewHeight + cell->getContentSize().height + kCullMargin);
        }
    }
}

void CompanyArenaInfoPopup::onClick_Hero(CellUnit* cell) {
    // A cell without a hero, or with another kind of record, yields null here, so tapping an empty
    // slot does nothing.
    auto* hero = cell != nullptr ? dynamic_cast<InfoUnit*>(cell->getInfo()) : nullptr;
    if (hero == nullptr) return;
    // Keeps the popup alive until the reply has been handled, even if it is closed in the
    // meantime.
    const platform::RefPtr<CompanyArenaInfoPopup> self(this);
    PacketManager::Hero::readUnitDetailInfo(hero->getUserIdxForCvC(), hero->getIdx(),
                                            [self](const std::string& caption, InfoUnit* read) {
                                                // A failed read changes nothing: the hero from the
                                                // previous tap stays stored.
                                                if (read == nullptr) return;
                                                // A hero read after the record closed shows nothing.
                                                if (!hudLists(self.get())) {
                                                    // The reply hands over a reference, which has to be
                                                    // given back when nobody will keep the hero.
                                                    static_cast<platform::Ref*>(read)->release();
                                                    return;
                                                }
                                                // One detail hero is held at a time; the previous
                                                // one is released as the new one takes its place.
                                                if (self->detailHero != nullptr)
                                                    static_cast<platform::Ref*>(self->detailHero)->release();
                                                // Stored before the window is looked up, so the
                                                // reference has an owner even when there is no
                                                // window and the callback returns.
                                                self->detailHero = read;
                                                UnitPopup* window = UnitPopup::getInstance();
                                                if (window == nullptr) return;
                                                window->showMiniPopup(read, true);
                                                // The caption comes with the reply, so it is set and
                                                // made visible once the window shows the hero.
                                                if (ZubNode::ZubLabel* label = window->getCaptionLabel()) {
                                                    label->setString(caption);
                                                    label->setVisible(true);
                                                }
                                            });
}
