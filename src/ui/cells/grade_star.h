#pragma once
#include <array>
#include <cstdint>

#include "data/e_equip_core.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// The row of grade stars under an equipment or hero icon: up to five stars and, for equipment
// of a core kind, a sixth hole. All six sprites are cached sprite frames.
class GradeStar : public platform::Node {
public:
    enum GRADESTAR_TYPE : std::int32_t {
        GRADESTAR_EQUIP = 0,
        GRADESTAR_RELIC = 1,
        // And every type above: the hero rows.
        GRADESTAR_HERO = 2,
    };

    static constexpr int kStars = 5;

    static GradeStar* create();

    bool init() override;
    // The five stars and the hidden hole; rows built by their owner call it after init.
    void initUI();

    // Redraws: hero rows from type 2 on, equipment rows below.
    void setGrade(int grade, EQUIP_CORE core);
    void drawStar();
    void drawEquipStar();
    void setShaderGray();
    void removeShader();

    // Setting does not redraw.
    virtual GRADESTAR_TYPE getStarType() const { return starType; }
    virtual void setStarType(GRADESTAR_TYPE type) { starType = type; }

    int getGrade() const { return grade; }
    EQUIP_CORE getCore() const { return core; }
    platform::Sprite* getStar(int i) const { return stars[static_cast<std::size_t>(i)]; }
    platform::Sprite* getHole() const { return hole; }

    const char* getTypeName() const override { return "GradeStar"; }

protected:
    GradeStar() = default;

private:
    void hideAll();

    int grade = 0;
    EQUIP_CORE core = EQUIP_CORE::NONE;
    GRADESTAR_TYPE starType = GRADESTAR_EQUIP;
    std::array<platform::Sprite*, kStars> stars{};
    platform::Sprite* hole = nullptr;
};
