#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/render/gl_program.h"

namespace platform {

class Texture2D;

// A program with the uniform values to draw it with. Nodes usually share the one state of their
// program, so a value set there reaches every node using it. A value is kept only for a uniform
// the program declares, with the matching type (int also serves bool); anything else is logged
// and dropped, as a driver would ignore it.
class GLProgramState : public Ref {
public:
    // A state of its own, not shared.
    static GLProgramState* create(GLProgram* program);
    // The shared state of the program (see GLProgramCache).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // Null when the program cache has no program of that name.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    GLProgram* getGLProgram() const { return program_; }

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    // The texture is retained while it is the value.
    void setUniformTexture(const std::string& name, Texture2D* texture);

    // The stored value, or nothing when none of that type was set.
    std::optional<int> getUniformInt(const std::string& name) const;
    std::optional<float> getUniformFloat(const std::string& name) const;
    std::optional<Vec2> getUniformVec2(const std::string& name) const;
    std::optional<Vec3> getUniformVec3(const std::string& name) const;
    std::optional<Vec4> getUniformVec4(const std::string& name) const;
    Texture2D* getUniformTexture(const std::string& name) const;
    std::size_t getUniformCount() const { return values_.size(); }

private:
    using Value = std::variant<int, float, Vec2, Vec3, Vec4, Texture2D*>;

    GLProgramState() = default;
    ~GLProgramState() override;
    bool accepts(const std::string& name, UniformType expected, const char* typeName) const;
    void store(const std::string& name, Value value);
    template <typename T>
    std::optional<T> get(const std::string& name) const;

    GLProgram* program_ = nullptr;
    std::map<std::string, Value> values_;
};

}  // namespace platform
