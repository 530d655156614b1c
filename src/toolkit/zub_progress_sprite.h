#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/triangle_mesh.h"
#include "platform/scene/sprite.h"

namespace ZubNode {

// A sprite that draws only part of its image, 0 to 100 percent: a bar growing from a chosen
// point, or a pie filling clockwise from twelve o'clock in eight triangles. The percentage can
// also run towards a target over a duration.
class ZubSprite : public platform::Sprite {
public:
    enum Type : int {
        TYPE_OFF = 0,  // drawn as a plain sprite
        TYPE_BAR = 1,  // 4 vertices, 6 indices
        TYPE_PIE = 2,  // 10 vertices, 24 indices
    };

    // Null when the image, the frame or the initialisation fails. The type starts off.
    static ZubSprite* create();
    static ZubSprite* create(const std::string& fileName);
    static ZubSprite* createWithSpriteFrameName(const std::string& name);

    // Builds the mesh of the type. Going back to off keeps the last mesh drawn until the frame
    // changes.
    void setProgressType(int type);
    int getProgressType() const { return progressType; }

    // Clamped to 0..100; ignored while off.
    void setPercentage(float value);
    // Runs at a constant rate and ends at the target or when the time is up, whichever comes
    // first. The target is not clamped; the shown value is. A zero duration sets at once.
    void setPercentage(float target, float duration);
    float getPercentage() const { return percentage; }
    bool isAnimating() const { return animating; }

    // Both take effect at the next recomputation. Mid is the normalised point the bar grows
    // from; rate is how far it spreads at 100 % per axis, 0 leaving that axis whole.
    void setProgressRate(const platform::Vec2& rate) { progressRate = rate; }
    void setProgressMid(const platform::Vec2& mid) { progressMid = mid; }

    // Recomputes the mesh from the percentage.
    void changeData();

    void update(float dt) override;
    // The mesh is rebuilt for the new frame with the current type.
    void setSpriteFrame(const std::string& name) override;
    void setSpriteFrame(platform::SpriteFrame* frame) override;

    const char* getTypeName() const override { return "ZubSprite"; }

    // The bar grows from the opposite side; the pie fills counter-clockwise.
    bool progressReverse = false;

protected:
    ZubSprite() = default;

private:
    static ZubSprite* finish(ZubSprite* created, bool ok);
    void buildBar(float p, const platform::Vec2& bottomLeft, const platform::Vec2& topRight);
    void buildPie(const platform::Vec2& bottomLeft, const platform::Vec2& topRight);
    void showMesh(std::size_t indexCount);

    platform::Vec2 progressMid{0.0f, 0.0f};
    platform::Vec2 progressRate{1.0f, 0.0f};
    Type progressType = TYPE_OFF;
    float percentage = 0.0f;

    bool animating = false;
    float animDuration = 0.0f;
    float animRemaining = 0.0f;
    float animTarget = 0.0f;
    float animTotal = 0.0f;
    bool animIncreasing = false;

    std::vector<platform::MeshVertex> meshVertices;
    std::vector<std::uint16_t> meshIndices;
};

}  // namespace ZubNode
