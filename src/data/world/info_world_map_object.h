#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One decoration or building of a field's object set ("worldmap_object").
class InfoWorldMapObject : public platform::Ref {
public:
    // Objects below this draw order are drawn behind the characters.
    static constexpr int kFrontOrder = 2000;
    static constexpr int kImage = 1;
    static constexpr int kSkeleton = 3;

    InfoWorldMapObject() = default;

    int getIdx() const { return idx; }
    void setIdx(int set) { idx = set; }
    // 1-based number of the row within its set, in file order.
    int getNum() const { return num; }
    void setNum(int number) { num = number; }
    float getX() const { return x; }
    void setX(float value) { x = value; }
    float getY() const { return y; }
    void setY(float value) { y = value; }
    int getZ() const { return z; }
    void setZ(int order) { z = order; }
    // 1 a still image, 3 a skeleton animation; others are not drawn.
    int getType() const { return type; }
    void setType(int kind) { type = kind; }
    // Non-zero puts a skeleton object on the fixed layer.
    int getFix() const { return fix; }
    void setFix(int value) { fix = value; }
    // Non-zero marks a building; it doubles as the drawn node's tag.
    int getBuilding() const { return building; }
    void setBuilding(int value) { building = value; }
    // The skeleton resource of a type 3 object.
    const std::string& getRes() const { return res; }
    void setRes(std::string name) { res = std::move(name); }
    // The image of a type 1 object ("<obj>.png"), or the looped animation of a type 3 object.
    const std::string& getObj() const { return obj; }
    void setObj(std::string name) { obj = std::move(name); }

private:
    int idx = 0;
    int num = 0;
    float x = 0.0f;
    float y = 0.0f;
    int z = 0;
    int type = 0;
    int fix = 0;
    int building = 0;
    std::string res;
    std::string obj;
};
