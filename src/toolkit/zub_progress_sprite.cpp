/*
 * Draws a sprite as a progress display, either a bar that grows along one or both axes or a pie
 * that fills around the centre. setProgressType picks the shape and lays out its vertices and
 * indices; after that, a change of percentage or sprite frame leads to changeData, which rebuilds
 * positions and texture coordinates and passes the mesh on through showMesh. A timed change is
 * spread over frames by update. New percentages are clamped to 0 to 100 when stored.
 */
#include "toolkit/zub_progress_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/color.h"

namespace ZubNode {
namespace {

using platform::MeshVertex;
using platform::Vec2;
using platform::Vec3;

// Each pie triangle covers an eighth of the circle.
constexpr float kPieSlice = 12.5f;
constexpr int kPieSlices = 8;

// Two triangles over the corners lower left, upper left, upper right and lower right, the order in
// which buildBar writes them.
constexpr std::uint16_t kBarIndices[] = {0, 1, 2, 0, 2, 3};
// A fan around the centre, vertex 1 and vertex 9 both at twelve o'clock.
constexpr std::uint16_t kPieIndices[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5,
                                         0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};

float clampPercentage(float value) { return std::clamp(value, 0.0f, 100.0f); }

}  // namespace

ZubSprite* ZubSprite::finish(ZubSprite* sprite, bool ok) {
    if (!ok) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

ZubSprite* ZubSprite::create() {
    auto* sprite = new ZubSprite;
    return finish(sprite, sprite->init());
}

ZubSprite* ZubSprite::create(const std::string& fileName) {
    auto* sprite = new ZubSprite;
    return finish(sprite, sprite->initWithFile(fileName));
}

ZubSprite* ZubSprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = new ZubSprite;
    return finish(sprite, sprite->initWithSpriteFrameName(name));
}

void ZubSprite::setProgressType(int type) {
    progressType = static_cast<Type>(type);
    if (progressType == TYPE_BAR) {
        meshVertices.assign(4, MeshVertex{});
        meshIndices.assign(std::begin(kBarIndices), std::end(kBarIndices));
    } else if (progressType == TYPE_PIE) {
        meshVertices.assign(10, MeshVertex{});
        meshIndices.assign(std::begin(kPieIndices), std::end(kPieIndices));
    } else {
        return;
    }
    // The node's own colour, not the displayed one: a cascading parent does not tint the mesh.
    platform::Color4B color(getColor(), getOpacity());
    // assign has just reset the vertices, and the build methods write no colour, so it is filled
    // in here.
    for (MeshVertex& vertex : meshVertices) vertex.color = color;
    changeData();
}

void ZubSprite::setPercentage(float value) {
    // With TYPE_OFF the value is dropped, not stored, so the type has to be set first.
    if (progressType == TYPE_OFF || value == percentage) return;
    percentage = clampPercentage(value);
    changeData();
}

void ZubSprite::setPercentage(float target, float duration) {
    if (duration == 0.0f) {
        setPercentage(target);
        return;
    }
    animDuration = duration;
    animRemaining = duration;
    animTarget = target;
    // Going from 20 to 80 in 2 seconds, animTotal is 60 and a frame of 0.5 seconds moves the value
    // by 15.
    animTotal = std::fabs(target - percentage);
    animIncreasing = percentage < target;
    animating = true;
    scheduleUpdate();
}

void ZubSprite::update(float dt) {
    if (!animating) return;
    float value;
    animRemaining -= dt;
    bool done = animRemaining <= 0.0f;
    if (done) {
        value = animTarget;
    } else {
        float step = dt / animDuration * animTotal;
        value = animIncreasing ? percentage + step : percentage - step;
        // Steps add up with rounding, so passing the target counts as arriving and the value is
        // set to it exactly.
        done = animIncreasing ? value > animTarget : value < animTarget;
        if (done) value = animTarget;
    }
    if (done) {
        animating = false;
        unscheduleUpdate();
    }
    if (progressType == TYPE_OFF || value == percentage) return;
    percentage = clampPercentage(value);
    changeData();
}

void ZubSprite::setSpriteFrame(const std::string& name) {
    Sprite::setSpriteFrame(name);
    // The new frame may bring other texture coordinates and another size, so the mesh is built
    // again.
    setProgressType(progressType);
}

void ZubSprite::setSpriteFrame(platform::SpriteFrame* frame) {
    Sprite::setSpriteFrame(frame);
    setProgressType(progressType);
}

void ZubSprite::changeData() {
    const Vec2& bottomLeft = getQuad().bl.texCoord;
    const Vec2& topRight = getQuad().tr.texCoord;
    if (progressType == TYPE_BAR) {
        buildBar(percentage / 100.0f, bottomLeft, topRight);
    } else if (progressType == TYPE_PIE) {
        buildPie(bottomLeft, topRight);
    }
}

void ZubSprite::buildBar(float p, const Vec2& bottomLeft, const Vec2& topRight) {
    const float u0 = bottomLeft.x, vb = bottomLeft.y;
    const float u1 = topRight.x, vt = topRight.y;
    const float du = u1 - u0;
    const float dv = vb - vt;

    // The texture rectangle's place in the content: trimmed frames sit inside it.
    const Vec2& offset = getOffsetPosition();
    const float w = getTextureRect().size.width;
    const float h = getTextureRect().size.height;
    const float x1 = offset.x + w;
    const float y1 = offset.y + h;

    float xL = offset.x, xR = x1, yB = offset.y, yT = y1;
    float uL = u0, uR = u1, vB = vb, vT = vt;

    // Grows both ways from the point that progressMid gives as a fraction. With no offset, a width
    // of 200, a rate of 1 and p = 0.25, a middle of 0 covers 0 to 50 and a middle of 0.5 covers 75
    // to 125. Reversing turns a middle of 0 into 1 and covers 150 to 200. A rate of 0 leaves the
    // axis at full size.
    if (const float rx = progressRate.x; rx != 0.0f) {
        const float mx = progressReverse ? 1.0f - progressMid.x : progressMid.x;
        const float cx = x1 * mx;
        const float cu = u0 + du * mx;
        xL = cx - rx * p * cx;
        xR = cx + rx * p * (x1 - cx);
        uL = cu - rx * p * du * mx;
        uR = cu + rx * p * du * (1.0f - mx);
    }
    if (const float ry = progressRate.y; ry != 0.0f) {
        const float my = progressReverse ? 1.0f - progressMid.y : progressMid.y;
        const float cy = y1 * my;
        yB = cy - ry * p * cy;
        yT = cy + ry * p * (y1 - cy);
        // An empty rectangle has no rows to pick from.
        if (h != 0.0f) {
            // v goes from vb to vt as y rises: at a quarter of the height it is vb less a quarter
            // of dv.
            vB = vb - dv * yB / h;
            vT = vb - dv * yT / h;
        }
    }

    meshVertices[0].position = Vec3(xL, yB, 0.0f);
    meshVertices[1].position = Vec3(xL, yT, 0.0f);
    meshVertices[2].position = Vec3(xR, yT, 0.0f);
    meshVertices[3].position = Vec3(xR, yB, 0.0f);
    meshVertices[0].texCoord = Vec2(uL, vB);
    meshVertices[1].texCoord = Vec2(uL, vT);
    meshVertices[2].texCoord = Vec2(uR, vT);
    meshVertices[3].texCoord = Vec2(uR, vB);
    showMesh(meshIndices.size());
}

void ZubSprite::buildPie(const Vec2& bottomLeft, const Vec2& topRight) {
    const float u0 = bottomLeft.x, vb = bottomLeft.y;
    const float u1 = topRight.x, vt = topRight.y;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const float z = getPositionZ();
    const float cu = u0 + (u1 - u0) / 2.0f;
    const float cv = vt + (vb - vt) / 2.0f;

    // Mirrored, the same fan runs counter-clockwise.
    const bool mirrored = progressReverse && progressRate.x > 0.0f;
    // The positions are flipped and the u values swapped, which cancel out: the picture stays as
    // it is and only the direction of the fill turns.
    const float uLeft = mirrored ? u1 : u0;
    const float uRight = mirrored ? u0 : u1;
    auto at = [&](std::size_t index, float x, float y, float u, float v) {
        meshVertices[index].position = Vec3(mirrored ? w - x : x, y, z);
        meshVertices[index].texCoord = Vec2(u, v);
    };
    // All ten points are written anew each time, because the last build may have moved one of
    // them.
    at(0, w / 2.0f, h / 2.0f, cu, cv);
    at(1, w / 2.0f, h, cu, vt);
    at(2, w, h, uRight, vt);
    at(3, w, h / 2.0f, uRight, cv);
    at(4, w, 0.0f, uRight, vb);
    at(5, w / 2.0f, 0.0f, cu, vb);
    at(6, 0.0f, 0.0f, uLeft, vb);
    at(7, 0.0f, h / 2.0f, uLeft, cv);
    at(8, 0.0f, h, uLeft, vt);
    at(9, w / 2.0f, h, cu, vt);

    int whole = 0;
    for (int k = kPieSlices; k >= 1; --k) {
        if (percentage >= static_cast<float>(k) * kPieSlice) {
            whole = k;
            break;
        }
    }
    const float rest = percentage - static_cast<float>(whole) * kPieSlice;
    const auto wholeIndices = static_cast<std::size_t>(whole) * 3;
    // A full pie stops here too: for whole = 8 the corner whole + 2 would be past the last vertex.
    if (rest <= 0.0f || whole == kPieSlices) {
        showMesh(wholeIndices);
        return;
    }

    // The partial triangle's far corner slides along the rim from its near corner.
    const float f = rest / kPieSlice;
    const MeshVertex& b = meshVertices[static_cast<std::size_t>(whole) + 1];
    MeshVertex& a = meshVertices[static_cast<std::size_t>(whole) + 2];
    // Neighbouring rim points differ in one axis only. At 30 percent whole is 2 and f is 0.4, so
    // vertex 4 slides down the side from h / 2 to 0.3 h.
    if (a.position.x != b.position.x) {
        a.position.x = b.position.x + f * (a.position.x - b.position.x);
        a.texCoord.x = b.texCoord.x + f * (a.texCoord.x - b.texCoord.x);
    } else {
        a.position.y = b.position.y + f * (a.position.y - b.position.y);
        a.texCoord.y = b.texCoord.y + f * (a.texCoord.y - b.texCoord.y);
    }
    showMesh(wholeIndices + 3);
}

void ZubSprite::showMesh(std::size_t indexCount) {
    platform::TriangleMesh mesh;
    mesh.vertices = meshVertices;
    // Only the leading indices are handed over, so slices not yet reached are not drawn; at 0
    // percent the pie's list is empty.
    mesh.indices.assign(meshIndices.begin(), meshIndices.begin() + static_cast<std::ptrdiff_t>(indexCount));
    setMesh(mesh);
}

}  // namespace ZubNode
