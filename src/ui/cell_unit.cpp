#include "ui/cell_unit.h"

#include <new>
#include <utility>

#include "data/characters/info_character.h"
#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kUnitCellFrame = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kUnitCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kUnitCellSupporterMark = "res/ui/team/team_icon_supporter.png";
constexpr const char* kUnitCellGradePoint = "res/ui/common/common_icon_star_point.png";
constexpr const char* kUnitCellBan = "res/ui/common/common_icon_ban.png";
constexpr const char* kUnitCellAlarmFrame = "i_alarm.png";
constexpr int kUnitCellIconZ = 1;
constexpr int kUnitCellLevelZ = 3;
constexpr int kUnitCellMarkZ = 5;
constexpr int kUnitCellDimZ = 8;
constexpr int kUnitCellAlarmZ = 10;

// A record's icon by its kind: sprite frames for heroes and pets, image files for creatures.
platform::Sprite* unitCellIconOf(const InfoCharacter& shown, bool pet) {
    std::string name;
    bool frame = true;
    if (pet) {
        name = GameManager::GetPetSmallIconPath(shown.getIdx(), shown.getPetEvolutionGrade());
    } else if (shown.isZuvuvor()) {
        name = GameManager::GetMonsterIconPath(shown.getType(), shown.getRid(), true);
        frame = false;
    } else {
        name = GameManager::GetCharacterSmallIconPath(shown.getRid(), shown.getSkinName(false));
    }
    platform::Sprite* sprite = nullptr;
    if (frame && platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr) {
        sprite = platform::Sprite::createWithSpriteFrameName(name);
    } else if (!frame) {
        sprite = platform::Sprite::create(name);
    }
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

}  // namespace

CellUnit* CellUnit::create(Type type, InfoCharacter* record, platform::ScrollView* scrollView,
                           ClickCallback callback) {
    auto* cell = new (std::nothrow) CellUnit;
    if (!cell) return nullptr;
    if (!cell->initCell(type, record, scrollView, std::move(callback))) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

CellUnit::~CellUnit() {
    if (record) static_cast<platform::Ref*>(record)->release();
    if (pet) static_cast<platform::Ref*>(pet)->release();
}

bool CellUnit::initCell(Type typeIn, InfoCharacter* recordIn, platform::ScrollView* scrollView,
                        ClickCallback callback) {
    if (!init()) return false;
    type = typeIn;
    clickCallback = std::move(callback);
    button = ZubNode::ZubSpriteButton::createSprite(scrollView, kUnitCellFrame, [this](ZubNode::ZubButtonItem*) {
        // The callback may redraw or move this cell; keep it alive through the call.
        retain();
        if (clickCallback) clickCallback(this);
        release();
    });
    if (!button) return false;
    const platform::Size size = button->getContentSize();
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    button->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(button);
    setInfo(recordIn);
    redraw(recordIn == nullptr);
    return true;
}

void CellUnit::setInfo(InfoCharacter* recordIn) {
    if (recordIn == record) return;
    if (recordIn) recordIn->retain();
    if (record) static_cast<platform::Ref*>(record)->release();
    record = recordIn;
}

void CellUnit::setInfoPet(InfoPet* petIn) {
    if (petIn == pet) return;
    if (petIn) petIn->retain();
    if (pet) static_cast<platform::Ref*>(pet)->release();
    pet = petIn;
}

InfoCharacter* CellUnit::getShownRecord() const { return petCell ? static_cast<InfoCharacter*>(pet) : record; }

platform::Sprite* CellUnit::markSprite(platform::Sprite*& part, const char* file, int z) {
    if (part) return part;
    part = platform::Sprite::create(file);
    if (!part) part = platform::Sprite::create();
    part->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(part, z);
    return part;
}

void CellUnit::redraw(bool takenIn) {
    if (icon) icon->setVisible(false);
    if (levelLabel) levelLabel->setVisible(false);
    if (banMark) banMark->setVisible(false);
    if (gradePointBadge) gradePointBadge->setVisible(false);
    if (supporterSprite) supporterSprite->setVisible(false);
    const InfoCharacter* shown = getShownRecord();
    taken = takenIn || shown == nullptr || shown->getIdx() == 0;
    if (button) button->setColor(platform::Color3B::WHITE);
    if (taken) return;
    drawRecord(*shown);
}

void CellUnit::drawRecord(const InfoCharacter& shown) {
    if (icon) icon->removeFromParent();
    icon = unitCellIconOf(shown, petCell);
    icon->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(icon, kUnitCellIconZ);
    const int level = petCell ? shown.getEvolution() : shown.getLevel();
    if (!levelLabel) {
        levelLabel = ZubNode::ZubLabel::createWithTTF("", kUnitCellFont, 18);
        if (levelLabel) {
            levelLabel->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
            levelLabel->setPosition(6.0f, 4.0f);
            levelLabel->enableOutline(platform::Color4B::BLACK, 1);
            addChild(levelLabel, kUnitCellLevelZ);
        }
    }
    if (levelLabel) {
        levelLabel->setString(level > 0 ? ZubUtils::format("Lv.%d", level) : std::string());
        levelLabel->setVisible(level > 0);
    }
    // Not owned yet: the icon greys.
    if (level <= 0) icon->setColor(platform::Color3B::GRAY);
    if (supporterMark) markSprite(supporterSprite, kUnitCellSupporterMark, kUnitCellMarkZ)->setVisible(true);
}

void CellUnit::isSupporter(bool on) {
    supporterMark = on;
    if (on && !taken) {
        markSprite(supporterSprite, kUnitCellSupporterMark, kUnitCellMarkZ)->setVisible(true);
    } else if (supporterSprite) {
        supporterSprite->setVisible(false);
    }
}

void CellUnit::setGradePointOnOff(bool on) {
    // Pets and creatures have no grade points.
    const InfoCharacter* shown = getShownRecord();
    const bool shows = on && !petCell && !taken && shown != nullptr && !shown->isZuvuvor();
    if (shows) {
        markSprite(gradePointBadge, kUnitCellGradePoint, kUnitCellMarkZ)->setVisible(true);
    } else if (gradePointBadge) {
        gradePointBadge->setVisible(false);
    }
}

bool CellUnit::isGradePointShown() const { return gradePointBadge != nullptr && gradePointBadge->isVisible(); }

void CellUnit::setVisibleDimmed(bool on) {
    if (!dimLayer) {
        if (!on) return;
        dimLayer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 150), getContentSize().width,
                                                getContentSize().height);
        addChild(dimLayer, kUnitCellDimZ);
        dimLabel = ZubNode::ZubLabel::createWithTTF("", kUnitCellFont, 18);
        if (dimLabel) {
            dimLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
            dimLabel->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
            dimLabel->setMaxScaleWidth(getContentSize().width - 4.0f);
            dimLabel->enableOutline(platform::Color4B::BLACK, 1);
            dimLayer->addChild(dimLabel);
        }
    }
    dimLayer->setVisible(on);
}

void CellUnit::setDimmedText(const std::string& text) {
    if (!dimLayer) {
        // Built hidden: the text may be set before the layer is shown.
        setVisibleDimmed(true);
        dimLayer->setVisible(false);
    }
    if (dimLabel) dimLabel->setString(text);
}

void CellUnit::setVisibleDimmedText(bool on) {
    if (dimLabel) dimLabel->setVisible(on);
}

bool CellUnit::isDimmed() const { return dimLayer != nullptr && dimLayer->isVisible(); }

bool CellUnit::isDimmedTextVisible() const { return isDimmed() && dimLabel != nullptr && dimLabel->isVisible(); }

const std::string& CellUnit::getDimmedText() const {
    static const std::string none;
    return dimLabel != nullptr ? dimLabel->getString() : none;
}

void CellUnit::showBan() {
    markSprite(banMark, kUnitCellBan, kUnitCellMarkZ)->setVisible(true);
    if (button) button->setColor(platform::Color3B::GRAY);
}

void CellUnit::hideBan() {
    if (banMark) banMark->setVisible(false);
    if (button) button->setColor(platform::Color3B::WHITE);
}

bool CellUnit::isBan() const { return banMark != nullptr && banMark->isVisible(); }

void CellUnit::showAlarm(bool on) {
    if (!alarm) {
        if (!on) return;
        if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(kUnitCellAlarmFrame) != nullptr) {
            alarm = platform::Sprite::createWithSpriteFrameName(kUnitCellAlarmFrame);
        }
        if (!alarm) alarm = platform::Sprite::create();
        alarm->setPosition(getContentSize().width - 10.0f, getContentSize().height - 10.0f);
        addChild(alarm, kUnitCellAlarmZ);
    }
    alarm->setVisible(on);
}

bool CellUnit::isAlarm() const { return alarm != nullptr && alarm->isVisible(); }
