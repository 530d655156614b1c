#include "ui/cell_costume_list.h"

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/input/touch.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kScreen = "CellCostumeList";
constexpr int kOptionLines = 3;
const platform::Color3B kNameColour(247, 245, 235);
const platform::Color3B kTitleColour(94, 72, 50);
const platform::Color3B kOptionColour(187, 114, 61);

ZubNode::ZubLabel* cardLabel(const std::string& name, const std::string& text, float size,
                             const platform::Color3B& colour, float maxWidth) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, Language::CommonFont(), size, colour);
    label->setName(name);
    label->setMaxScaleWidth(maxWidth);
    return label;
}

std::string optionName(int n) { return ZubUtils::format("_option_name_%d", n); }
std::string optionValue(int n) { return ZubUtils::format("_option_value_%d", n); }

}  // namespace

CellCostumeList* CellCostumeList::create(InfoCostume* costume) {
    auto* card = new CellCostumeList;
    if (!card->init() || !card->initUI()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    card->redraw(costume);
    return card;
}

bool CellCostumeList::initUI() {
    platform::Sprite* background = ui_nodes::sprite("res/ui/costume/costume_bg_1.png", kScreen);
    const platform::Size size = background->getContentSize();
    const float w = size.width;
    const float h = size.height;
    setContentSize(size);
    background->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    background->setPosition(w / 2.0f, h / 2.0f);
    addChild(background);

    platform::Sprite* plinth = ui_nodes::sprite("res/ui/costume/costume_bottom_1.png", kScreen);
    plinth->setPosition(0.5f * w, 0.5f * h - 10.0f);
    plinth->setScale(0.65f);
    addChild(plinth);

    ZubNode::ZubLabel* name = cardLabel("_name", "", 32.0f, kNameColour, w - 40.0f);
    name->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    name->enableOutline(platform::Color4B::BLACK, 1);
    name->setPosition(0.5f * w, h - 45.0f);
    addChild(name);

    platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_quest_complete.png", kScreen);
    check->setName("_check");
    check->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    check->setPosition(w - 20.0f, h - 90.0f);
    check->setScale(0.8f);
    check->setVisible(false);
    addChild(check);

    ZubNode::ZubLabel* title = cardLabel("option_title", Language::Lang("common_1541"), 22.0f, kTitleColour, w - 60.0f);
    title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    title->setPosition(0.5f * w, 0.5f * h - 90.0f);
    addChild(title);

    for (int n = 1; n <= kOptionLines; ++n) {
        const float y = h / 3.0f - 45.0f - 35.0f * static_cast<float>(n - 1);
        ZubNode::ZubLabel* optionLabel = cardLabel(optionName(n), "", 22.0f, kOptionColour, 220.0f);
        optionLabel->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        optionLabel->setPosition(45.0f, y);
        addChild(optionLabel);
        ZubNode::ZubLabel* valueLabel = cardLabel(optionValue(n), "", 22.0f, kTitleColour, 100.0f);
        valueLabel->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        valueLabel->setPosition(w - 45.0f, y);
        addChild(valueLabel);
    }

    ZubNode::ZubLabel* none = cardLabel("_option_none", Language::Lang("common_474"), 26.0f, kOptionColour, w - 60.0f);
    none->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    none->setPosition(0.5f * w, h / 3.0f - 65.0f);
    addChild(none);
    return true;
}

platform::SkeletonAnimation* CellCostumeList::placeFigure(platform::SkeletonAnimation* made,
                                                          const std::string& animation) {
    if (figure != nullptr) figure->removeFromParent();
    figure = made;
    if (figure == nullptr) return nullptr;
    const platform::Size size = getContentSize();
    figure->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    figure->setPosition(0.5f * size.width, 0.5f * size.height + 20.0f);
    figure->setAnimation(1, animation, true);
    figure->setScale(4.0f);
    return figure;
}

void CellCostumeList::showOptionLines(bool shown) {
    for (int n = 1; n <= kOptionLines; ++n) {
        getChildByName(optionName(n))->setVisible(shown);
        getChildByName(optionValue(n))->setVisible(shown);
    }
}

void CellCostumeList::redraw(InfoCostume* shown) {
    costume = shown;
    if (costume == nullptr) return;
    platform::SkeletonData* data = GameManager::GetCostumeSpineData(costume);
    platform::SkeletonAnimation* made = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (made == nullptr) platform::Log::warning(std::string(kScreen) + ": no figure of hero " + std::to_string(costume->getCharacterId()));
    placeFigure(made, "idle");

    auto* name = getChildByName<ZubNode::ZubLabel>("_name");
    const bool ownLook = costume->getIdx() != 0;
    if (figure != nullptr) figure->setSkin(ownLook ? costume->getRidx() : "basic");
    name->setString(ownLook ? costume->getName() : costume->getNameKey());

    auto* title = getChildByName<ZubNode::ZubLabel>("option_title");
    if (const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(costume->getCharacterId())) {
        title->setString(ZubUtils::format(Language::Lang("common_210").c_str(), hero->getName()));
    } else {
        platform::Log::warning(std::string(kScreen) + ": no hero " + std::to_string(costume->getCharacterId()) +
                               " to title the options");
    }

    getChildByName("_option_none")->setVisible(!ownLook);
    showOptionLines(ownLook);
    if (ownLook) {
        for (int n = 1; n <= InfoCostume::kBonuses; ++n) {
            const int kind = costume->getPassive(n);
            auto* optionLabel = getChildByName<ZubNode::ZubLabel>(optionName(n));
            auto* valueLabel = getChildByName<ZubNode::ZubLabel>(optionValue(n));
            optionLabel->setVisible(kind != 0);
            valueLabel->setVisible(kind != 0);
            if (kind == 0) continue;
            optionLabel->setString(GameManager::GetCharacterPassiveName(kind, false));
            valueLabel->setString(ZubUtils::format("+%.2f%%", costume->getValue(n) * 100.0f));
        }
    }
    if (figure != nullptr) addChild(figure);
}

void CellCostumeList::redrawDefault(InfoUnit* hero) {
    if (hero == nullptr) return;
    defaultLook = new InfoCostume;
    defaultLook->release();
    defaultLook->setIdx(0);
    defaultLook->setCharacterId(hero->getRid());
    defaultLook->setNameKey(ZubUtils::format("%s", hero->getName()));
    redraw(defaultLook.get());
}

void CellCostumeList::redrawPet(InfoPet* pet, int level) {
    if (pet == nullptr) return;
    platform::SkeletonData* data = GameManager::GetCharacterSpineData(pet);
    platform::SkeletonAnimation* made = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (made == nullptr) platform::Log::warning(std::string(kScreen) + ": no figure of pet " + std::to_string(pet->getIdx()));
    if (placeFigure(made, ZubUtils::format("idle%d", level)) != nullptr) addChild(figure);

    getChildByName<ZubNode::ZubLabel>("_name")->setString(
        ZubUtils::format(Language::Lang("common_176").c_str(), pet->getName(), level));
    getChildByName<ZubNode::ZubLabel>("option_title")->setString(Language::Lang("common_1066"));
    auto* none = getChildByName<ZubNode::ZubLabel>("_option_none");
    none->setString(level <= 1 ? Language::Lang("common_1031")
                               : ZubUtils::format(Language::Lang("common_143").c_str(), 5 * level - 5));
}

void CellCostumeList::showCheck(bool shown) { getChildByName("_check")->setVisible(shown); }

void CellCostumeList::setOnClickListener(const ClickCallback& callback) {
    clickCallback = callback;
    if (getTouchListener() == nullptr) registerTouchListener(false);
}

bool CellCostumeList::touched(const platform::Touch* touch) const {
    const platform::Size size = getContentSize();
    return platform::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool CellCostumeList::onTouchBegan(platform::Touch* touch, platform::Event*) {
    return clickCallback && isVisibleInTree() && touched(touch);
}

void CellCostumeList::onTouchEnded(platform::Touch* touch, platform::Event*) {
    if (clickCallback && touched(touch)) clickCallback(this);
}
