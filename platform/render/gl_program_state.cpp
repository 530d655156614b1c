#include "platform/render/gl_program_state.h"

#include "platform/core/log.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/texture2d.h"

namespace platform {

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* state = new GLProgramState;
    program->retain();
    state->program_ = program;
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    return GLProgramCache::getInstance().getSharedGLProgramState(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance().getGLProgram(name));
}

GLProgramState::~GLProgramState() {
    for (auto& [name, value] : values_) {
        if (auto* texture = std::get_if<Texture2D*>(&value)) (*texture)->release();
    }
    program_->release();
}

bool GLProgramState::accepts(const std::string& name, UniformType expected, const char* typeName) const {
    std::optional<UniformType> declared = program_->getUniformType(name);
    if (!declared) {
        Log::warning("GLProgramState: the program declares no uniform \"" + name + "\"");
        return false;
    }
    if (*declared != expected) {
        Log::warning("GLProgramState: uniform \"" + name + "\" is not declared as " + typeName);
        return false;
    }
    return true;
}

void GLProgramState::store(const std::string& name, Value value) {
    if (auto* texture = std::get_if<Texture2D*>(&value)) (*texture)->retain();
    auto [it, inserted] = values_.try_emplace(name, value);
    if (!inserted) {
        Value old = it->second;
        it->second = value;
        if (auto* texture = std::get_if<Texture2D*>(&old)) (*texture)->release();
    }
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    if (accepts(name, UniformType::Int, "int")) store(name, value);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    if (accepts(name, UniformType::Float, "float")) store(name, value);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    if (accepts(name, UniformType::Vec2, "vec2")) store(name, value);
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) {
    if (accepts(name, UniformType::Vec3, "vec3")) store(name, value);
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
    if (accepts(name, UniformType::Vec4, "vec4")) store(name, value);
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    if (!texture) {
        Log::warning("GLProgramState: no texture for uniform \"" + name + "\"");
        return;
    }
    if (accepts(name, UniformType::Sampler2D, "sampler2D")) store(name, texture);
}

template <typename T>
std::optional<T> GLProgramState::get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
}

std::optional<int> GLProgramState::getUniformInt(const std::string& name) const { return get<int>(name); }

std::optional<float> GLProgramState::getUniformFloat(const std::string& name) const {
    return get<float>(name);
}

std::optional<Vec2> GLProgramState::getUniformVec2(const std::string& name) const { return get<Vec2>(name); }

std::optional<Vec3> GLProgramState::getUniformVec3(const std::string& name) const { return get<Vec3>(name); }

std::optional<Vec4> GLProgramState::getUniformVec4(const std::string& name) const { return get<Vec4>(name); }

Texture2D* GLProgramState::getUniformTexture(const std::string& name) const {
    return get<Texture2D*>(name).value_or(nullptr);
}

}  // namespace platform
