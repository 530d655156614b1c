/*
 * Runs one row of the item crafting list: it draws the recipe, decides whether it can be made, and
 * takes a buy tap through the request and back. setDataItem stores the recipe and its product and
 * ends in drawInfo, which a successful reply also calls on the view's rows, since one make changes
 * holdings that they share. onClick_Buy refuses with an alert, opens a popup, or goes on to
 * sendMake, whose reply arrives in createUserItemCallback. Holdings are read from UserInfo at the
 * moment of use, so what a row shows is only as fresh as its last drawInfo.
 */
#include "features/crafting/making_list_model.h"

#include <algorithm>
#include <iterator>
#include <new>

#include <flatbuffers/flatbuffers.h>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/summon/info_summon.h"
#include "data/summon/summon_tables.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/making_material_popup.h"
#include "features/crafting/making_material_select_popup.h"
#include "features/crafting/making_nodes.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/price_button.h"

namespace {

// Item box rows whose materials are a surprise, drawn as question marks.
constexpr int kHiddenMaterialsTwo = 313;
constexpr int kHiddenMaterialsOne = 315;
// The crafting row whose price button never shows a red dot.
constexpr int kNoAlarmItem = 1002;
constexpr int kSummonTicketType = 4;
// Tickets with this index or a higher one show no ribbon, even when they have summon data.
constexpr int kNoSummonRibbonFrom = 31001;
constexpr int kSummonRibbonValue = 5;
constexpr int kItemBoxMaking = 1;
// Making types from first to last, both included, open MakingMaterialPopup on a buy tap. For the
// last one, makeable also looks through the product's whole recipe list.
constexpr int kPaidWithPopupFirst = 2;
constexpr int kPaidWithPopupLast = 3;
// The one result in a reply that counts as a successful make.
constexpr int kMadeResult = 127;
constexpr int kPortraitMadeTotal = 1024;
constexpr int kPortraitMadeItem = 1023;
// The materials the shop's item pack sells, its advert timer and where the pack sits.
constexpr int kItemPackTimer = 25;
constexpr int kShopMenu = 5;
// The shop's sub-tab that sells the item packs.
constexpr int kItemPackShopTab = 4;
constexpr int kItemPackMaterials[] = {101, 102, 103, 1001};

std::uint32_t rowGoods(int priceType) { return UserInfo::getInstance().getGoods(priceType); }

void showHiddenMaterial(CellItem* cell, int itemIdx, const char* question) {
    if (cell == nullptr) return;
    // The real item is set first and its icon replaced last, so that the question mark is what
    // remains. Touch and count are switched off because either could give the material away.
    cell->setInfo(UserInfo::getInstance().getItem(itemIdx), 0);
    if (cell->getButton() != nullptr) cell->getButton()->setTouchEnabled(false, false);
    if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(false);
    if (cell->getIcon() != nullptr) cell->getIcon()->setTexture(question);
}

}  // namespace

void MakingListModel::setDataItem(InfoMaking* row, InfoItem* madeItem) {
    making = row;
    item = madeItem;
    // A null recipe leaves the old icon and texts standing, because drawInfo returns at once
    // without one.
    if (icon != nullptr && making != nullptr) {
        icon->setTexture(GameManager::GetItemIconPath(making->getResultIdx(), false));
        if (platform::Texture2D* texture = icon->getTexture()) {
            platform::Texture2D::TexParams params;
            // These parameters belong to the texture and not to this sprite, so they also apply
            // wherever else the same texture object is drawn.
            params.minFilter = platform::Texture2D::Filter::NEAREST;
            params.magFilter = platform::Texture2D::Filter::NEAREST;
            params.wrapS = platform::Texture2D::Wrap::CLAMP_TO_EDGE;
            params.wrapT = platform::Texture2D::Wrap::CLAMP_TO_EDGE;
            texture->setTexParameters(params);
        }
    }
    drawInfo();
}

// Reaches only the buttons and cells that exist at the time of the call, so it has to come after
// they are built.
void MakingListModel::setScrollView(platform::ScrollView* view) {
    if (priceButton != nullptr) priceButton->setScrollView(view);
    if (boxButton != nullptr) boxButton->setScrollView(view);
    for (CellItem* cell : materialCells) {
        if (cell != nullptr && cell->getButton() != nullptr) cell->getButton()->setScrollView(view);
    }
}

int MakingListModel::getPriceType() const { return making != nullptr ? making->getPriceType() : 0; }

int MakingListModel::getPrice() const { return making != nullptr ? making->getPrice() : 0; }

bool MakingListModel::canPay() const {
    // Without a recipe both price and type are 0 and this comes out true, so callers check the
    // recipe first.
    return rowGoods(getPriceType()) >= static_cast<std::uint32_t>(getPrice());
}

// Reports the red dot as the last drawInfo left it and works nothing out anew.
bool MakingListModel::isAlarmShown() const {
    return priceButton != nullptr && priceButton->icon != nullptr && priceButton->icon->isVisible();
}

void MakingListModel::drawMaterials() {
    const int made = making->getResultIdx();
    if (made == kHiddenMaterialsTwo || made == kHiddenMaterialsOne) {
        // Row 313 fills the first two cells and row 315 only the first; the cells after them are
        // left as they are.
        showHiddenMaterial(materialCells[0], making->getMaterialIdx(1),
                           made == kHiddenMaterialsTwo ? "res/ui/artifact/halidom_question_1.png"
                                                       : "res/ui/artifact/halidom_question.png");
        if (made == kHiddenMaterialsTwo)
            showHiddenMaterial(materialCells[1], making->getMaterialIdx(1), "res/ui/artifact/halidom_question.png");
        return;
    }
    for (int k = 0; k < kMaterialCells; ++k) {
        CellItem* cell = materialCells[static_cast<std::size_t>(k)];
        if (cell == nullptr) continue;
        // Cells count from 0 and recipe materials from 1, so cell 0 shows material 1. Type 0 marks
        // an unused slot, whose cell is cleared.
        if (making->getMaterialType(k + 1) == 0) {
            cell->initInfo();
        } else {
            cell->setInfo(UserInfo::getInstance().getItem(making->getMaterialIdx(k + 1)), making->getMaterialCount(k + 1));
        }
    }
}

void MakingListModel::drawDescription() {
    // Hidden before anything else, so that a ribbon from an earlier product cannot stay on a row
    // that now shows something else.
    if (summonRibbon != nullptr) summonRibbon->setVisible(false);
    if (item == nullptr) return;
    if (infoMark != nullptr) infoMark->setVisible(true);
    if (descLabel != nullptr) {
        descLabel->setString(GameManager::GetRewardDesc(reward_kind::kItem, item->getIdx()));
        // Hangs the description 2.5 below the name's lower edge, so the name must already hold its
        // new text: an edge at 60 puts the description at 57.5.
        if (nameLabel != nullptr) descLabel->setPositionY(nameLabel->getBoundingBox().getMinY() - 2.5f);
    }
    if (item->getType() == kSummonTicketType) {
        if (countLabel != nullptr) countLabel->setVisible(false);
        if (const InfoSummon* summon = GameManager::getInstance().summons().GetSummonInfo(item->getIdx())) {
            if (summonRibbon != nullptr) {
                if (auto* left = dynamic_cast<ZubNode::ZubLabel*>(summonRibbon->getChildByName("LEFT_CNT"))) {
                    // The ribbon shows the total: a count of 10 with a value of 3 reads as 30.
                    left->setString(ZubUtils::format(Language::Lang("common_1489").c_str(),
                                                     summon->getCount() * summon->getValue(kSummonRibbonValue)));
                }
                summonRibbon->setVisible(true);
            }
        }
        // Runs after the ribbon was shown above and overrides it: 31000 keeps its ribbon, 31001
        // loses it.
        if (item->getIdx() >= kNoSummonRibbonFrom && summonRibbon != nullptr) summonRibbon->setVisible(false);
        return;
    }
    if (countLabel == nullptr) return;
    // The count is shown from 2 upward; a row that makes a single item has no count text.
    if (making->getCount() >= 2) {
        countLabel->setPosition(boxButton->getContentSize().width / 2, 40);
        countLabel->setString(ZubUtils::format(Language::Lang("common_125").c_str(), making->getCount()));
        countLabel->setVisible(true);
    } else {
        countLabel->setVisible(false);
    }
}

// Judges materials alone. drawInfo combines the answer with canPay before it enables the button.
bool MakingListModel::makeable() const {
    UserInfo& user = UserInfo::getInstance();
    // Here the product has alternative recipes, and one whose first material is on hand is enough.
    // Entries with material index 0 are skipped, and an empty list means it cannot be made.
    if (making->getMakingType() == kPaidWithPopupLast) {
        for (const InfoMaking* recipe : GameManager::getInstance().equipment().GetMakingItemList(making->getResultIdx())) {
            if (recipe->getMaterialIdx(1) != 0 &&
                user.getItemCount(recipe->getMaterialIdx(1)) >= static_cast<std::uint32_t>(recipe->getMaterialCount(1)))
                return true;
        }
        return false;
    }
    for (int k = 1; k <= kMaterialCells; ++k) {
        // An unused slot is skipped and the later ones are still checked, whereas onClick_Buy
        // stops at the first unused slot.
        if (making->getMaterialType(k) == 0) continue;
        // A material the item table lacks is passed over here; buying counts it as none held.
        const InfoItem* material = user.getItem(making->getMaterialIdx(k));
        if (material != nullptr && material->getCount() < static_cast<std::uint32_t>(making->getMaterialCount(k)))
            return false;
    }
    // A recipe without any materials ends up here too and counts as makeable.
    return true;
}

void MakingListModel::drawInfo() {
    if (making == nullptr) return;
    drawMaterials();
    if (priceButton != nullptr) {
        priceButton->setTextureSize(platform::Size(184.0f, 108.0f));
        if (background != nullptr) priceButton->setPosition(604, background->getContentSize().height - 102);
    }
    if (nameLabel != nullptr) {
        std::string name = item != nullptr ? item->getName() : std::string();
        // Line breaks in the product's name are removed so that it stays on one line in the row.
        ZubUtils::ReplaceString(name, "\n", "");
        nameLabel->setString(name);
    }
    if (priceButton != nullptr) {
        priceButton->setPriceIcon(static_cast<E_GOODS>(getPriceType()));
        priceButton->setPriceText(ZubUtils::format("%d", getPrice()), 0.0f);
    }
    // Has to follow the name text, since the description is placed by the name's bounding box.
    drawDescription();
    bool make = makeable();
    // Kept apart from make because the price colour depends on goods alone: a row short of
    // materials but with enough goods has a disabled button and a normal price colour.
    const bool paid = canPay();
    if (!paid) make = false;
    if (priceButton != nullptr) {
        if (priceButton->label2 != nullptr)
            priceButton->label2->setColor(paid ? making_nodes::kLightText : making_nodes::kShortageRed);
        priceButton->setEnabled(make);
        // Row 1002 can still be bought when makeable; it just shows no dot.
        if (priceButton->icon != nullptr) priceButton->icon->setVisible(make && making->getResultIdx() != kNoAlarmItem);
    }
}

void MakingListModel::onClick_BoxInfo(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (item == nullptr) return;
    if (ResourcePopup* popup = hudPopupOf<ResourcePopup>()) {
        popup->showPopup(item, false);
    } else {
        platform::Log::warning("item box: no item information popup in the HUD");
    }
}

void MakingListModel::onClick_Buy(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (making == nullptr) return;
    PopupManager& popups = *PopupManager::getInstance();
    // Checked again on the tap, because the goods may have changed since drawInfo last enabled the
    // button.
    if (!canPay()) {
        popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang("common_420"),
                              nullptr, nullptr);
        return;
    }
    const int kind = making->getMakingType();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // These types leave the choice of materials to the popup, so no material check happens here.
    if (kind >= kPaidWithPopupFirst && kind <= kPaidWithPopupLast) {
        MakingMaterialPopup* popup = MakingMaterialPopup::create();
        if (popup == nullptr || hud == nullptr) return;
        hud->addPopup(popup, true);
        popup->showPopup(making->getResultIdx());
        return;
    }
    bool singleMake = false;
    UserInfo& user = UserInfo::getInstance();
    for (int k = 1; k <= kMaterialCells; ++k) {
        // Materials are taken to fill the slots from the front, so the first unused slot ends the
        // check.
        if (making->getMaterialType(k) == 0) break;
        // Signed: a count past the signed range is read as plenty by nothing here.
        const auto owned = static_cast<std::int64_t>(user.getItemCount(making->getMaterialIdx(k)));
        const std::int64_t needed = making->getMaterialCount(k);
        if (owned < needed) {
            popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                  Language::Lang("common_1305"), nullptr, nullptr);
            return;
        }
        // Enough for one make but not for two means there is no count to choose. With 5 needed, 9
        // owned forces a single make, while 10 leaves the choice open. One such material is enough
        // to decide it.
        if (owned < needed * 2) singleMake = true;
    }
    const bool withMaterial = making->getMaterialType(1) != 0;
    // Widened to 64 bits before it is doubled below: a price of 2000000000 times 2 no longer fits
    // a signed 32-bit int.
    const auto price = static_cast<std::uint64_t>(static_cast<std::uint32_t>(getPrice()));
    // A row without materials has nothing to choose a count by: it makes one, as a single make does.
    if (withMaterial && !singleMake && rowGoods(getPriceType()) >= price * 2 && hud != nullptr) {
        auto* popup = new (std::nothrow) MakingMaterialSelectPopup;
        if (popup == nullptr) return;
        if (!popup->init()) {
            // Deleting by hand is right only up to this point; after autorelease the reference
            // count decides when the popup goes.
            delete popup;
            return;
        }
        popup->autorelease();
        hud->addPopup(popup, true);
        // The chooser's answer holds the row for as long as the chooser stands.
        popup->showPopup(
            MakingMaterialSelectPopup::TYPE_MAIN_ITEM, static_cast<unsigned>(making->getResultIdx()),
            [this, keep = platform::RefPtr<MakingListModel>(this)](int materialIdx, int spent, int count) {
                // An answer with no material or nothing spent sends no request. The amount spent
                // serves only for this test; the request carries the count and the chosen
                // material.
                if (materialIdx != 0 && spent != 0) sendMake(count, materialIdx);
            });
        return;
    }
    // Reached for single makes, for rows without materials and when there is no HUD. Material
    // index 0 stands for no choice made.
    sendMake(1, 0);
}

void MakingListModel::sendMake(int count, int materialIdx) {
    // The row may leave the list before the reply; the request keeps it.
    PacketManager::Crafting::createUserItem(making->getResultIdx(), kItemBoxMaking, count, materialIdx,
                                            [self = platform::RefPtr<MakingListModel>(this)](
                                                const char* reply) { self->createUserItemCallback(reply); });
}

void MakingListModel::createUserItemCallback(const char* reply) {
    if (reply == nullptr) return;
    // Read by field position: 0 the result, 2 the count made.
    const auto* root = flatbuffers::GetRoot<flatbuffers::Table>(reply);
    // FlatBuffers offsets start at 4 and go up by 2 per field, so field 0 is read at 4 and field 2
    // at 8. A reply that lacks the result, or holds another value than 127, changes nothing on
    // screen.
    if (!root->CheckField(4) || root->GetField<std::int32_t>(4, 0) != kMadeResult) return;
    if (LayerMaking* crafting = LayerMaking::fromHud()) {
        if (LayerMakingItem* view = crafting->getItemView()) {
            // Loops over a copy, so a change to the view's own list during the redraws cannot
            // upset the iteration.
            const platform::RefVector<MakingListModel> rows = view->getRows();
            for (MakingListModel* row : rows) row->drawInfo();
        }
    }
    if (makeEffect != nullptr) {
        // Started without looping, which is what lets spineCompleteListener hide the effect when
        // it ends.
        makeEffect->setAnimation(1, "make_effect", false);
        makeEffect->setVisible(true);
    }
    // Falls back to 0 when the reply leaves the count out.
    const int made = root->GetField<std::int32_t>(8, 0);
    const int itemIdx = making != nullptr ? making->getResultIdx() : 0;
    if (GameScene* scene = GameScene::getInstance()) {
        // One make is reported under both conditions, with the same item and count.
        scene->checkPortraitCondition(kPortraitMadeTotal, itemIdx, made);
        scene->checkPortraitCondition(kPortraitMadeItem, itemIdx, made);
    }
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_1370"), false);
}

void MakingListModel::spineCompleteListener(platform::TrackEntry* entry) {
    // A looping track reports completion after each round, so only a track that plays once may
    // hide the effect.
    if (entry != nullptr && !entry->getLoop() && makeEffect != nullptr) makeEffect->setVisible(false);
}

void MakingListModel::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // The event's string is a path below sound/ui/, so "a/b" plays "sound/ui/a/b".
    if (event.name == "sound") SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue));
}

void MakingListModel::onClick_AdsButton() {
    if (making == nullptr) return;
    int shortMaterial = 0;
    // Searches from the last cell to the first, so the last short material wins: with cells 0 and
    // 2 short, material 3 is taken. When none is short the index stays 0, which is not in the
    // pack's list, and the tap ends below.
    for (int k = kMaterialCells - 1; k >= 0; --k) {
        CellItem* cell = materialCells[static_cast<std::size_t>(k)];
        if (cell != nullptr && !cell->isEnough()) {
            shortMaterial = making->getMaterialIdx(k + 1);
            break;
        }
    }
    const bool packed = std::find(std::begin(kItemPackMaterials), std::end(kItemPackMaterials), shortMaterial) !=
                        std::end(kItemPackMaterials);
    // Goes on only for a material the pack sells and once the timer has run out; otherwise the tap
    // has no visible effect.
    if (!packed || UserInfo::getInstance().getCoolTime(kItemPackTimer) > 0) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    MenuLayer* shop = hud != nullptr ? hud->getMenuLayer(kShopMenu) : nullptr;
    if (shop == nullptr) {
        platform::Log::warning("item box: no shop tab to open the item pack in");
        return;
    }
    // The menu is shown first and the sub-tab picked afterwards, so the pack's tab is the one left
    // selected.
    shop->showMenuLayer();
    shop->selectTab(kItemPackShopTab);
}
