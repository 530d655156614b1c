#include "platform/render/gl_program_cache.h"

#include <utility>

#include "platform/render/gl_program.h"
#include "platform/render/gl_program_state.h"

namespace platform {
namespace {

constexpr const char* kPositionTextureColorNoMvpVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kPositionTextureColorFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

}  // namespace

GLProgramCache& GLProgramCache::getInstance() {
    static GLProgramCache instance;
    return instance;
}

GLProgramCache::GLProgramCache() {
    GLProgram* program =
        GLProgram::createWithByteArrays(kPositionTextureColorNoMvpVertex, kPositionTextureColorFragment);
    program->retain();
    builtins_.emplace(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, program);
    reset();
}

GLProgramCache::~GLProgramCache() {
    clear();
    for (auto& [key, program] : builtins_) program->release();
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    program->retain();
    auto [it, inserted] = programs_.try_emplace(key, program);
    if (!inserted) {
        GLProgram* old = it->second;
        it->second = program;
        old->release();
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second;
}

GLProgramState* GLProgramCache::getSharedGLProgramState(GLProgram* program) {
    if (!program) return nullptr;
    if (auto it = sharedStates_.find(program); it != sharedStates_.end()) return it->second;
    GLProgramState* state = GLProgramState::create(program);
    state->retain();
    sharedStates_.emplace(program, state);
    return state;
}

void GLProgramCache::clear() {
    for (auto& [key, program] : programs_) program->release();
    programs_.clear();
    for (auto& [program, state] : sharedStates_) state->release();
    sharedStates_.clear();
}

void GLProgramCache::reset() {
    std::map<GLProgram*, GLProgramState*> kept;
    for (auto& [key, program] : builtins_) {
        if (auto it = sharedStates_.find(program); it != sharedStates_.end()) {
            kept.emplace(program, it->second);
            sharedStates_.erase(it);
        }
    }
    clear();
    sharedStates_ = std::move(kept);
    for (auto& [key, program] : builtins_) addGLProgram(program, key);
}

}  // namespace platform
