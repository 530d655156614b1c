/*
 * Builds the cells of the missing-material popups, each naming one way to get a material with a
 * button that goes there. The base class lays out the icon, title, description and button; a
 * derived init calls it first and then replaces the contents. A tap runs the derived gotoCallback:
 * some open a second popup and pass leaveCallback on to it, others run the callback, hide their
 * popup and open or walk to the source. Several screens of other features are reached through one
 * shared set of target functions, installed by SetTargets.
 */
#include "features/crafting/cell_need_material.h"

#include <utility>

#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/making_list_model.h"
#include "features/inventory/layer_inven.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/town/town.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popup_text.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kScreen = "CellNeedMaterial";
const platform::Color3B kTitleColour(94, 72, 50);
const platform::Color3B kTextColour(187, 114, 61);
constexpr int kWalkDirection = 4;
constexpr int kTownFieldType = 2;
constexpr int kTownListType = 1;
constexpr int kQuestShopCategory = 1;
constexpr int kFreeGoldShopTab = 4;
// The icon file and the title key of CellNeedMaterial_EquipmentBox carry this number too, so all
// three change together; the relic box below does the same with its own.
constexpr int kEquipmentBoxItem = 31002;
constexpr int kRelicBoxItem = 31101;
constexpr int kMakingItemView = 0;

// Content locks of the go actions.
constexpr int kLockDungeon = 3;
constexpr int kLockNormalQuest = 4;
constexpr int kLockTower = 5;
constexpr int kLockDefense = 10;
constexpr int kLockFreeGold = 46;
constexpr int kLockIntegrateShop = 49;
constexpr int kLockMultiShop = 54;

void logEvent(const char* name) { ZubAnalyticsManager::LogEvent(name, "", 1, false); }

// A closed lock shows its toast; the caller then stops with the listing popup still open.
bool lockOpen(int lock) {
    if (ContentLocks::CheckContentLockIdx(lock)) return true;
    PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(lock));
    return false;
}

void hideHudPopup(const char* slot) {
    // When no such popup is found nothing happens, so a cell may hide popups it was not opened
    // from.
    if (auto* popup = hudPrebuiltPopup<PopupBase>(slot)) popup->hidePopup();
}

// The HUD's plain popups of the layers above, shown as they are.
void showHudPopup(const char* slot) {
    if (auto* popup = hudPrebuiltPopup<PopupBase>(slot)) {
        popup->showPopup();
    } else {
        platform::Log::warning(ZubUtils::format("missing material: no %s on the HUD", slot));
    }
}

void closeMenu() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hideMenuLayer();
}

// The bottom-menu button of a tab, run as a tap would after the open tab closed.
void openBottomTab(E_MENU menu) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    hud->hideMenuLayer();
    hud->onClick_BottomMenu(hud->getBottomMenuButton(static_cast<int>(menu)));
}

void fieldMoveTo(int x, int y) {
    if (GameScene* scene = GameScene::getInstance()) scene->fieldMove(x, y, kWalkDirection, {});
}

template <class Fn, class... Args>
void callTarget(const Fn& fn, const char* name, Args&&... args) {
    // An empty std::function throws when called, so a target nobody installed ends in a log line
    // naming it instead.
    if (fn) {
        fn(std::forward<Args>(args)...);
    } else {
        platform::Log::warning(ZubUtils::format("missing material: nothing opens %s", name));
    }
}

}  // namespace

// Replaces the whole set at once: a member left empty in the argument clears an earlier target.
void CellNeedMaterial::SetTargets(Targets set) { targets() = std::move(set); }

void CellNeedMaterial::ListHooks(HookSlots& into) {
    Targets& held = targets();
    // The slots are passed by reference to the members of the one static set, so they must not be
    // turned into copies.
    const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "CellNeedMaterial", entry, slot); };
    add("dungeonJoin", held.dungeonJoin);
    add("dungeonTower", held.dungeonTower);
    add("multiShop", held.multiShop);
    add("integrateShop", held.integrateShop);
    add("townList", held.townList);
    add("eventList", held.eventList);
    add("shopTab", held.shopTab);
    // Relies on every target being a std::function of the same size. Adding an eighth member stops
    // the build here until it is listed above and the 7 is raised.
    static_assert(sizeof(Targets) == 7 * sizeof(std::function<void()>), "a target is missing above");
}

CellNeedMaterial::Targets& CellNeedMaterial::targets() {
    // Created on the first call, so it can be filled before any cell exists; all cells share it.
    static Targets held;
    return held;
}

CellNeedMaterial* CellNeedMaterial::create() { return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial); }

// Lays the cell out from the top: icon, title and button share the upper part, then come the
// divider and the description. Derived classes need this done before they touch icon, title or
// goButton, which is why their init methods stop when it fails.
bool CellNeedMaterial::init() {
    if (!platform::Node::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(kWidth, kHeight), kScreen);
    background->setContentSize(platform::Size(kWidth, kHeight));
    // The top edge is the anchor, so at y 0 the panel hangs below the cell's own origin.
    background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    background->setPosition(kWidth / 2.0f, 0.0f);
    addChild(background);

    // A first image that most derived classes replace in init; CellNeedMaterial_Core and
    // CellNeedMaterial_EquipmentType keep it until their equipment is set.
    icon = ui_nodes::sprite("res/icon/equip/equip_10001.png", kScreen);
    icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    icon->setPosition(10.0f, kHeight * 0.7f);
    if (icon->getTexture() != nullptr) icon->getTexture()->setAliasTexParameters();
    background->addChild(icon);

    title = popup_text::label("", 28.0f, kTitleColour);
    title->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    title->setMaxScaleWidth(210.0f);
    background->addChild(title);
    // Comes before the button is made, because the button takes its height from the title's
    // position.
    titleToIconEdge(0.0f);

    // The lambda leads to onClick_GoTo and from there to the derived gotoCallback, so one button
    // serves every kind of cell.
    goButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(150.0f, 70.0f),
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_GoTo(sender); });
    if (goButton != nullptr) {
        goButton->setName("GO");
        goButton->setText(Language::Lang("common_696"), 22.0f);
        goButton->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        goButton->setPosition(500.0f, title->getPositionY());
        background->addChild(goButton);
    }

    divider = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_2.png", kScreen);
    divider->setContentSize(platform::Size(kWidth - 40.0f, divider->getContentSize().height));
    divider->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    divider->setPosition(kWidth / 2.0f, kHeight * 0.4f);
    background->addChild(divider);

    description = popup_text::label("", 24.0f, kTextColour);
    description->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    description->setMaxScaleWidth(kWidth - 40.0f);
    description->setPosition(20.0f, divider->getPositionY() - 30.0f);
    background->addChild(description);
    return true;
}

void CellNeedMaterial::onClick_GoTo(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    gotoCallback();
}

// Swaps the picture and its placement. Sprite frames and files are loaded by different calls, so
// frame must match what the name refers to. The title does not follow by itself: call
// titleToIconEdge afterwards if it should start at the new edge.
void CellNeedMaterial::setIconImage(const std::string& file, bool frame, bool nearest, float scale, float x) {
    if (frame) {
        icon->setSpriteFrame(file);
    } else {
        icon->setTexture(file);
    }
    // Set after the image, because the filter belongs to the texture and not to the sprite.
    if (nearest && icon->getTexture() != nullptr) icon->getTexture()->setAliasTexParameters();
    icon->setScale(scale);
    icon->setPositionX(x);
}

void CellNeedMaterial::setTexts(const std::string& titleKey, const std::string& descriptionKey) {
    title->setString(Language::Lang(titleKey.c_str()));
    description->setString(Language::Lang(descriptionKey.c_str()));
}

void CellNeedMaterial::setButtonText(const std::string& key) {
    if (goButton != nullptr) goButton->setText(Language::Lang(key.c_str()), 22.0f);
}

void CellNeedMaterial::titleToIconEdge(float gap) {
    // The bounding box includes position and scale, and the icon is anchored at its left edge. An
    // icon 50 wide at x 10 with scale 1.2 ends at 70, so a gap of 10 starts the title at 80.
    const platform::Rect box = icon->getBoundingBox();
    title->setPosition(box.getMaxX() + gap, icon->getPositionY());
}

void CellNeedMaterial::runLeave() const {
    if (leaveCallback) leaveCallback();
}

namespace need_material {

// Sends the player to the highest-level field in state 2 and returns false, without moving, when
// none qualifies. Of equal levels the first record wins: 12, 30, 30 gives the second record. Since
// bestLevel starts at 0, a field of level 0 is never chosen.
bool walkToBestClearedField() {
    InfoWorldMap* best = nullptr;
    int bestLevel = 0;
    for (InfoWorldMap* field : GameManager::getInstance().world().GetWorldMapInfo().records()) {
        if (field == nullptr || field->getState() != 2) continue;
        if (field->getLevel() > bestLevel) {
            best = field;
            bestLevel = field->getLevel();
        }
    }
    if (best == nullptr) return false;
    fieldMoveTo(best->getX(), best->getY());
    return true;
}

// Opens the crafting tab's item view and scrolls to one item. Each stage depends on the one
// before: the tab is drawn before LayerMaking is fetched from the HUD, and the item view is
// selected before its rows are read. An item that is not listed leaves the view open without
// scrolling.
void openItemBoxView(int itemIdx) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    hud->currentMenu = static_cast<int>(E_MENU::CRAFTING);
    hud->drawMenuLayer();
    hud->drawBottomUI();
    LayerMaking* crafting = LayerMaking::fromHud();
    if (crafting == nullptr) return;
    crafting->selectView(kMakingItemView);
    LayerMakingItem* view = crafting->getItemView();
    if (view == nullptr) return;
    // A copy of the bound rows, so that the scroll cannot rebind what is being walked.
    platform::RefVector<MakingListModel> rows;
    // Bounded by both numbers, as the row list and the shown count need not agree: 20 rows with 12
    // shown copies 12.
    for (std::size_t i = 0; i < view->getShownCount() && i < view->getRows().size(); ++i) {
        rows.pushBack(view->getRows().at(i));
    }
    for (MakingListModel* row : rows) {
        if (row->getItem() != nullptr && row->getItem()->getIdx() == itemIdx) {
            view->moveItemScrollView(row);
            break;
        }
    }
}

}  // namespace need_material

// --- The second-level openers ---

CellNeedMaterial_Core* CellNeedMaterial_Core::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_Core);
}

bool CellNeedMaterial_Core::init() {
    if (!CellNeedMaterial::init()) return false;
    // Passing the current file back keeps the picture and changes only scale and position.
    setIconImage(icon->getFileName(), false, false, 1.26f, 10.0f);
    setTexts("common_2737", "common_2738");
    setButtonText("common_829");
    titleToIconEdge(0.0f);
    return true;
}

// The flag also steers gotoCallback, so set it before the player can tap. The title is moved again
// because the new picture may have another width.
void CellNeedMaterial_Core::setEquipment(bool relicFlag, int resourceIdx) {
    relic = relicFlag;
    setIconImage(GameManager::GetEquipIconPath(resourceIdx), false, false, 1.26f, 10.0f);
    titleToIconEdge(0.0f);
}

// Goes one level deeper instead of to a source. leaveCallback is handed to the next popup and not
// run here; the cells that go to a source run it themselves through runLeave.
void CellNeedMaterial_Core::gotoCallback() {
    logEvent(relic ? "m_mlack_core2" : "m_mlack_core1");
    // Both first-level popups are hidden, whichever one holds the cell.
    hideHudPopup("LackOfMaterialListPopup");
    hideHudPopup("LackOfMaterialsPopup");
    // The casts give both branches the common base type that the conditional needs.
    auto* next = relic ? static_cast<LackOfPopupBase*>(hudPrebuiltPopup<LackOfRelicPopup>("LackOfRelicPopup"))
                       : static_cast<LackOfPopupBase*>(hudPrebuiltPopup<LackOfCorePopup>("LackOfCorePopup"));
    if (next != nullptr) next->showPopup(leaveCallback);
}

CellNeedMaterial_EquipmentType* CellNeedMaterial_EquipmentType::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_EquipmentType);
}

bool CellNeedMaterial_EquipmentType::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage(icon->getFileName(), false, false, 1.26f, 10.0f);
    setTexts("common_3024", "common_3025");
    setButtonText("common_829");
    titleToIconEdge(0.0f);
    return true;
}

void CellNeedMaterial_EquipmentType::setEquipmentType(int type) {
    makingType = type;
    // A crafting type names an equipment slot; the two group types show their group's first slot.
    int slot = type;
    // 102 shows slot 1 and 103 shows slot 6; any other type, say 4, is its own slot.
    if (type == 102) {
        slot = 1;
    } else if (type == 103) {
        slot = 6;
    }
    setIconImage(GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(slot)), false, false, 1.26f, 10.0f);
    titleToIconEdge(0.0f);
}

void CellNeedMaterial_EquipmentType::gotoCallback() {
    hideHudPopup("LackOfMaterialsPopup");
    // Types 13 and 14 lead to the relic popup and everything else, including the groups 102 and
    // 103, to the core popup.
    const bool relicType = makingType == 13 || makingType == 14;
    auto* next = relicType ? static_cast<LackOfPopupBase*>(hudPrebuiltPopup<LackOfRelicPopup>("LackOfRelicPopup"))
                           : static_cast<LackOfPopupBase*>(hudPrebuiltPopup<LackOfCorePopup>("LackOfCorePopup"));
    if (next != nullptr) next->showPopup(leaveCallback);
}

CellNeedMaterial_Gold* CellNeedMaterial_Gold::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_Gold);
}

bool CellNeedMaterial_Gold::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/icon/shop/shop_1002.png", false, false, 1.26f, 10.0f);
    setTexts("common_2741", "common_2742");
    setButtonText("common_829");
    titleToIconEdge(0.0f);
    return true;
}

void CellNeedMaterial_Gold::gotoCallback() {
    hideHudPopup("LackOfMaterialListPopup");
    hideHudPopup("LackOfMaterialsPopup");
    if (auto* gold = hudPrebuiltPopup<LackOfGoldPopup>("LackOfGoldPopup")) gold->showPopup(relic, leaveCallback);
    logEvent(relic ? "m_mlack_gold2" : "m_mlack_gold1");
}

// --- The parts cell: the inventory's conversion ---

CellNeedMaterial_Parts* CellNeedMaterial_Parts::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_Parts);
}

bool CellNeedMaterial_Parts::init() {
    if (!CellNeedMaterial::init()) return false;
    setTexts("common_2739", "common_2740");
    // Gives a picture and a title position from the start; a later setIcon(true) switches both the
    // picture and the convert mode that gotoCallback asks for.
    setIcon(false);
    return true;
}

void CellNeedMaterial_Parts::setIcon(bool relicFlag) {
    relic = relicFlag;
    setIconImage(relic ? "res/icon/item/item_502.png" : "res/icon/item/item_501.png", false, false, 1.2f, 10.0f);
    titleToIconEdge(0.0f);
}

void CellNeedMaterial_Parts::gotoCallback() {
    runLeave();
    closeMenu();
    hideHudPopup("LackOfMaterialListPopup");
    // The inventory tab must be opened first, as its layer is then looked up and switched to
    // convert mode. If the lookup or the cast gives null, only that switch is left out.
    openBottomTab(E_MENU::INVENTORY);
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* inventory =
        hud != nullptr ? dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY))) : nullptr;
    if (inventory != nullptr) {
        inventory->showEquipmentConvertMode(relic ? LayerInven::CONVERT_RELIC : LayerInven::CONVERT_PARTS);
    }
    logEvent(relic ? "m_mlack_part2" : "m_mlack_part1");
}

// --- Core sources ---

CellNeedMaterial_Dungeon* CellNeedMaterial_Dungeon::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_Dungeon);
}

bool CellNeedMaterial_Dungeon::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("dungeon.png", true, true, 1.6f, 20.0f);
    setTexts("common_1184", "common_2743");
    return true;
}

void CellNeedMaterial_Dungeon::gotoCallback() {
    // The tap is logged before the lock check, so locked taps count as well. Everything that
    // closes something comes after the check, which keeps the player where they were when the
    // dungeon is locked.
    logEvent("m_jlack_dungeon");
    if (!lockOpen(kLockDungeon)) return;
    runLeave();
    closeMenu();
    hideHudPopup("LackOfCorePopup");
    callTarget(targets().dungeonJoin, "the dungeon entry", 0, false);
    GameScene* scene = GameScene::getInstance();
    // The walk needs a current dungeon for its coordinates; without one only the entry target has
    // run.
    if (scene != nullptr && scene->getCurrentDungeon() != nullptr) {
        InfoDungeon* dungeon = scene->getCurrentDungeon();
        fieldMoveTo(dungeon->getX(), dungeon->getY());
    }
}

CellNeedMaterial_IntergrateShop* CellNeedMaterial_IntergrateShop::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_IntergrateShop);
}

bool CellNeedMaterial_IntergrateShop::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/ui/town/town_icon_shop_2.png", false, true, 1.2f, 20.0f);
    setTexts("common_1597", "common_2744");
    return true;
}

void CellNeedMaterial_IntergrateShop::gotoCallback() {
    logEvent("m_jlack_shop");
    if (!lockOpen(kLockIntegrateShop)) return;
    // Same order as in CellNeedMaterial_Dungeon: leave, close, then the target. Calling the target
    // earlier would let closeMenu run after the shop was asked for.
    runLeave();
    closeMenu();
    hideHudPopup("LackOfCorePopup");
    callTarget(targets().integrateShop, "the integrated shop", kQuestShopCategory);
}

CellNeedMaterial_MultiShop* CellNeedMaterial_MultiShop::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_MultiShop);
}

bool CellNeedMaterial_MultiShop::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/ui/town/town_icon_shop_1.png", false, false, 1.0f, 20.0f);
    setTexts("common_561", "common_2745");
    titleToIconEdge(10.0f);
    return true;
}

void CellNeedMaterial_MultiShop::gotoCallback() {
    logEvent("m_jlack_dragon");
    if (!lockOpen(kLockMultiShop)) return;
    runLeave();
    closeMenu();
    hideHudPopup("LackOfCorePopup");
    callTarget(targets().multiShop, "the shopping street");
}

CellNeedMaterial_EquipmentBox* CellNeedMaterial_EquipmentBox::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_EquipmentBox);
}

bool CellNeedMaterial_EquipmentBox::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/icon/item/item_31002.png", false, true, 1.1f, 20.0f);
    setTexts("str_itemname31002", "common_2746");
    titleToIconEdge(10.0f);
    return true;
}

void CellNeedMaterial_EquipmentBox::gotoCallback() {
    logEvent("m_jlack_equipchest");
    // No closeMenu here, because openItemBoxView turns the HUD to the crafting tab itself.
    runLeave();
    hideHudPopup("LackOfCorePopup");
    need_material::openItemBoxView(kEquipmentBoxItem);
}

// --- Gold sources ---

CellNeedMaterial_FieldHunting* CellNeedMaterial_FieldHunting::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_FieldHunting);
}

bool CellNeedMaterial_FieldHunting::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/ui/town/town_icon_airship.png", false, true, 1.1f, 20.0f);
    setTexts("common_2749", "common_2750");
    return true;
}

void CellNeedMaterial_FieldHunting::gotoCallback() {
    logEvent(relic ? "m_glack_field2" : "m_glack_field1");
    runLeave();
    closeMenu();
    hideHudPopup("LackOfGoldPopup");
    // The result is ignored, so with no field in state 2 the popup closes and the player stays
    // put.
    need_material::walkToBestClearedField();
}

CellNeedMaterial_NormalQuest* CellNeedMaterial_NormalQuest::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_NormalQuest);
}

bool CellNeedMaterial_NormalQuest::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/icon/quest/mQuest_item_2.png", false, true, 1.1f, 10.0f);
    setTexts("common_1186", "common_2751");
    return true;
}

void CellNeedMaterial_NormalQuest::gotoCallback() {
    if (!lockOpen(kLockNormalQuest)) return;
    runLeave();
    closeMenu();
    hideHudPopup("LackOfGoldPopup");
    // 0 stands for being outside a town; the index is read only when the field type is a town and
    // the town object exists.
    int currentTown = 0;
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->getCurrentFieldType() == kTownFieldType && scene->getTown() != nullptr) {
        currentTown = scene->getTown()->getTownIdx();
    }
    // onPickTown goes along without a cell bound to it and takes what it needs from the town
    // index, so picking a town does not depend on this cell.
    callTarget(targets().townList, "the town list", kTownListType, &CellNeedMaterial_NormalQuest::onPickTown,
               currentTown);
}

void CellNeedMaterial_NormalQuest::onPickTown(int townIdx) {
    InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // An index without a record, or a missing HUD, ends in a log line; the gold popup has already
    // been hidden by then.
    if (town == nullptr || hud == nullptr) {
        platform::Log::warning(ZubUtils::format("missing material: no town %d for its quest board", townIdx));
        return;
    }
    hud->showLastQuestNpcPopup(town);
}

CellNeedMaterial_GenomeTower* CellNeedMaterial_GenomeTower::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_GenomeTower);
}

bool CellNeedMaterial_GenomeTower::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("tower.png", true, true, 1.3f, 20.0f);
    setTexts("str_name_infinity_tower", "common_2752");
    return true;
}

void CellNeedMaterial_GenomeTower::gotoCallback() {
    if (!lockOpen(kLockTower)) return;
    runLeave();
    closeMenu();
    hideHudPopup("LackOfGoldPopup");
    // The entry opens before the walk starts. The coordinates come from static getters, so unlike
    // in CellNeedMaterial_Dungeon no current dungeon is required.
    callTarget(targets().dungeonTower, "the tower entry", true);
    fieldMoveTo(InfoDungeonTower::GetX(), InfoDungeonTower::GetY());
}

CellNeedMaterial_FreeGold* CellNeedMaterial_FreeGold::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_FreeGold);
}

bool CellNeedMaterial_FreeGold::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/ui/common/common_ad_icon.png", false, true, 1.9f, 20.0f);
    setTexts("common_2753", "common_2754");
    return true;
}

void CellNeedMaterial_FreeGold::gotoCallback() {
    if (!lockOpen(kLockFreeGold)) return;
    runLeave();
    closeMenu();
    hideHudPopup("LackOfGoldPopup");
    // The bottom button opens the shop before the target picks the tab inside it.
    openBottomTab(E_MENU::SHOP);
    callTarget(targets().shopTab, "the shop tab", kFreeGoldShopTab);
}

// --- Relic sources ---

CellNeedMaterial_DefenseDungeon* CellNeedMaterial_DefenseDungeon::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_DefenseDungeon);
}

bool CellNeedMaterial_DefenseDungeon::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("defense.png", true, true, 1.6f, 20.0f);
    setTexts("common_1102", "common_2758");
    titleToIconEdge(20.0f);
    return true;
}

void CellNeedMaterial_DefenseDungeon::gotoCallback() {
    if (!lockOpen(kLockDefense)) return;
    runLeave();
    closeMenu();
    hideHudPopup("LackOfRelicPopup");
    // This popup is looked up on the HUD and needs no target; when it is missing showHudPopup logs
    // that and the walk still starts.
    showHudPopup("DungeonDefensePopup");
    fieldMoveTo(InfoDungeonDefense::GetX(), InfoDungeonDefense::GetY());
}

CellNeedMaterial_RelicBox* CellNeedMaterial_RelicBox::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_RelicBox);
}

bool CellNeedMaterial_RelicBox::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("res/icon/item/item_31101.png", false, true, 1.1f, 20.0f);
    setTexts("str_itemname31101", "common_2759");
    titleToIconEdge(10.0f);
    return true;
}

void CellNeedMaterial_RelicBox::gotoCallback() {
    runLeave();
    hideHudPopup("LackOfRelicPopup");
    need_material::openItemBoxView(kRelicBoxItem);
}

CellNeedMaterial_EventPopup* CellNeedMaterial_EventPopup::create(int category) {
    auto* cell = new (std::nothrow) CellNeedMaterial_EventPopup;
    // The category is stored on the bare cell, ahead of makeNeedMaterialCell; the null test covers
    // a failed nothrow allocation.
    if (cell != nullptr) cell->eventCategory = category;
    return makeNeedMaterialCell(cell);
}

bool CellNeedMaterial_EventPopup::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("common_event.png", true, true, 1.1f, 20.0f);
    setTexts("common_2795", "common_2798");
    titleToIconEdge(10.0f);
    return true;
}

void CellNeedMaterial_EventPopup::gotoCallback() {
    runLeave();
    hideHudPopup("LackOfRelicPopup");
    callTarget(targets().eventList, "the event list", eventCategory);
}

CellNeedMaterial_TodoListPopup* CellNeedMaterial_TodoListPopup::create() {
    return makeNeedMaterialCell(new (std::nothrow) CellNeedMaterial_TodoListPopup);
}

bool CellNeedMaterial_TodoListPopup::init() {
    if (!CellNeedMaterial::init()) return false;
    setIconImage("common_todo.png", true, true, 1.1f, 20.0f);
    setTexts("common_1054", "common_2799");
    titleToIconEdge(10.0f);
    return true;
}

void CellNeedMaterial_TodoListPopup::gotoCallback() {
    runLeave();
    hideHudPopup("LackOfTreeDecorationEventPopup");
    GameScene* scene = GameScene::getInstance();
    // Inside a dungeon the to-do list stays closed and a toast answers instead. runLeave and the
    // hide have run already, so the listing is gone in both cases.
    if (scene != nullptr && (scene->isDungeon() || scene->isDungeonPub())) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2669"));
        return;
    }
    showHudPopup("TodoListPopup");
}
