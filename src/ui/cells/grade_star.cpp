/*
 * Turns a grade into a row made of five reused star sprites and one hole sprite, changing frames,
 * positions and visibility instead of creating nodes on each draw. setGrade stores the grade and
 * core, then starType picks drawStar or drawEquipStar, so the type has to be set before the grade.
 * Both draws split the grade into a tier, which picks the star picture, and a number of lit stars
 * within that tier.
 */
#include "ui/cells/grade_star.h"

#include <new>

#include "platform/scene/sprite.h"
#include "scene/initialised_node.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kGradeStarZOrder = 6;
constexpr float kSixSlotScale = 0.85f;
constexpr float kEquipRowHeight = 28.0f;

// Where slot i of a row of `slots` sits from the middle, in spacings.
float gradeStarSlotOffset(int slots, int i) {
    // Six slots sit 0.8 of a spacing apart to suit their smaller stars, so they span the same -2
    // to 2 as five full ones. Other rows are spread evenly: three slots give -1, 0 and 1.
    if (slots == 6) {
        static constexpr float kSix[] = {-2.0f, -1.2f, -0.4f, 0.4f, 1.2f, 2.0f};
        return kSix[i];
    }
    return static_cast<float>(i) - static_cast<float>(slots - 1) * 0.5f;
}

}  // namespace

GradeStar* GradeStar::create() { return initialisedNode(new (std::nothrow) GradeStar); }

bool GradeStar::init() {
    if (!Node::init()) return false;
    initUI();
    return true;
}

void GradeStar::initUI() {
    // The hole is made last, so a set hole means the whole row exists and a repeated call adds
    // nothing.
    if (hole) return;
    for (platform::Sprite*& star : stars) {
        star = platform::Sprite::createWithSpriteFrameName("equip_icon_star_0.png");
        if (!star) star = platform::Sprite::create();
        addChild(star, kGradeStarZOrder);
    }
    hole = platform::Sprite::createWithSpriteFrameName("equip_icon_star_hole_1.png");
    if (!hole) hole = platform::Sprite::create();
    hole->setVisible(false);
    hole->setScale(kSixSlotScale);
    addChild(hole, kGradeStarZOrder);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    setContentSize(stars[0]->getContentSize());
}

void GradeStar::setGrade(int gradeIn, EQUIP_CORE coreIn) {
    grade = gradeIn;
    core = coreIn;
    // Reads the field and not the virtual getter, so overriding getStarType does not change which
    // row is drawn.
    if (starType > GRADESTAR_RELIC) {
        drawStar();
    } else {
        drawEquipStar();
    }
}

void GradeStar::hideAll() {
    for (platform::Sprite* star : stars) star->setVisible(false);
    hole->setVisible(false);
}

void GradeStar::drawStar() {
    if (!hole) return;
    if (grade == 0) {
        hideAll();
        return;
    }
    // Five grades to a tier, capped at 4: grade 7 gives tier 1 with 2 lit, grade 20 tier 3 with 5
    // lit. Past 25 the row stays at tier 4 with all five lit.
    const int tier = grade - 1 > 19 ? 4 : (grade - 1) / 5;
    const std::string frame = ZubUtils::format("equip_icon_star_%d.png", tier);
    const int lit = (grade > 25 || grade % 5 == 0) ? 5 : grade % 5;
    for (platform::Sprite* star : stars) star->setSpriteFrame(frame);
    const float spacing = stars[0]->getContentSize().width;
    setContentSize(platform::Size(spacing * static_cast<float>(lit), stars[0]->getContentSize().height));
    const platform::Size& size = getContentSize();
    for (int i = 0; i < kStars; ++i) {
        platform::Sprite* star = stars[static_cast<std::size_t>(i)];
        star->setVisible(i < lit);
        if (i < lit)
            star->setPosition(size.width * 0.5f + gradeStarSlotOffset(lit, i) * spacing, size.height * 0.5f);
    }
}

void GradeStar::drawEquipStar() {
    if (!hole) return;
    if (grade == 0) {
        hideAll();
        return;
    }
    // Tier 0 covers grades 1 to 5, tier 1 grades 6 to 10 and tier 2 everything above, with wider
    // spacing. From 15 up the row counts as full.
    const int tier = grade - 1 > 9 ? 2 : (grade - 1) / 5;
    const float spacing = tier == 2 ? 38.0f : 30.0f;
    const bool full = grade > 14 || (grade > 4 && grade % 5 == 0);
    const int lit = full ? 5 : grade % 5;

    bool withHole = false;
    bool empties = false;
    int slots = lit;
    switch (core) {
        case EQUIP_CORE::HIGH_MATERIAL:
            // The sixth slot appears only with four or five stars lit. Grade 3 shows three lit and
            // one empty in 4 slots; grade 4 shows four lit, one empty and the hole in 6.
            withHole = full || lit == 4;
            empties = !withHole;
            slots = withHole ? 6 : lit + 1;
            break;
        case EQUIP_CORE::MATERIAL:
            // One empty slot follows the lit stars until the tier is full: grade 7 gives two lit
            // and one empty.
            empties = !full;
            slots = full ? 5 : grade % 5 + 1;
            break;
        case EQUIP_CORE::NONE:
            // Up to grade 5 only the lit stars show, from 6 to 10 five stars and the hole, and
            // above 10 five slots without a hole.
            if (grade <= 10) {
                withHole = grade > 5;
                slots = withHole ? 6 : lit;
            } else {
                empties = true;
                slots = 5;
            }
            break;
        default:
            break;
    }

    setContentSize(platform::Size(spacing * static_cast<float>(slots), kEquipRowHeight));
    const platform::Size& size = getContentSize();
    hole->setVisible(withHole);
    if (withHole) {
        hole->setSpriteFrame(grade < 6 ? "equip_icon_star_hole_1.png" : "equip_icon_star_hole_2.png");
        // Offset 2.0 is the last entry of the six-slot table, which the loop over the five stars
        // never reaches.
        hole->setPosition(size.width * 0.5f + 2.0f * spacing, size.height * 0.5f);
    }
    const std::string litFrame = ZubUtils::format("equip_icon_star_%d.png", tier);
    const std::string emptyFrame = ZubUtils::format("equip_icon_star_hole_%d.png", tier);
    const float scale = slots == 6 ? kSixSlotScale : 1.0f;
    for (int i = 0; i < kStars; ++i) {
        platform::Sprite* star = stars[static_cast<std::size_t>(i)];
        if (i < lit) {
            star->setSpriteFrame(litFrame);
            star->setVisible(true);
        } else {
            star->setSpriteFrame(emptyFrame);
            star->setVisible(withHole || (empties && i < slots));
        }
        star->setScale(scale);
        star->setPosition(size.width * 0.5f + gradeStarSlotOffset(slots, i) * spacing, size.height * 0.5f);
    }
}

void GradeStar::setShaderGray() {
    for (platform::Sprite* star : stars) ZubShader::CreateGray(star);
    if (hole) ZubShader::CreateGray(hole);
}

void GradeStar::removeShader() {
    for (platform::Sprite* star : stars) ZubShader::RemoveShader(star);
    if (hole) ZubShader::RemoveShader(hole);
}
