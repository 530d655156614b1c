/*
 * Puts fragment-shader effects on nodes by swapping their program state, and feeds those effects
 * their uniforms. Every Create operation goes through CreateShader, which takes the program from
 * the cache or compiles it, then gives the node that program's state. Effects with parameters
 * follow up with their Set operation, but only if that step succeeded. A Set operation writes to
 * whatever state the node has at that moment, so it belongs after a successful Create of the same
 * effect. The operations are static and use no data of the singleton.
 */
#include "toolkit/zub_shader.h"

#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/gl_program_state.h"

using platform::Color4B;
using platform::GLProgram;
using platform::GLProgramCache;
using platform::GLProgramState;
using platform::Log;
using platform::Node;
using platform::Vec3;
using platform::Vec4;

namespace {

// Scales each byte to 0..1, so 255 becomes 1 and 128 about 0.502. Alpha is converted in the same
// way and is not multiplied into the colour.
Vec4 toVec4(const Color4B& color) {
    return Vec4(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

// The state the Set operations write to; null, logged, when there is nothing to write to.
GLProgramState* stateOf(Node* node, const char* operation) {
    // A null node and a node without a state end the same way: a warning naming the operation and
    // a null result, on which the Set operations return without writing.
    GLProgramState* state = node ? node->getGLProgramState() : nullptr;
    if (!state) Log::warning(std::string("ZubShader::") + operation + ": the node has no program state");
    return state;
}

}  // namespace

ZubShader* ZubShader::getInstance() {
    // Built on the first call by the initialiser of a static local, which C++ runs once even with
    // several threads calling. The object is not put in the autorelease pool, so it outlives the
    // frame.
    static ZubShader* instance = [] {
        auto* shader = new ZubShader;
        shader->init();
        return shader;
    }();
    return instance;
}

bool ZubShader::CreateShader(Node* node, const std::string& fragmentFile, const std::string& programName) {
    if (!node) {
        Log::warning("ZubShader: no node for \"" + programName + "\"");
        return false;
    }
    GLProgramCache& cache = GLProgramCache::getInstance();
    // The name alone decides a cache hit; the fragment file is not looked at then. Two different
    // files under one program name would therefore both show whichever was compiled first.
    GLProgram* program = cache.getGLProgram(programName);
    if (!program) {
        std::optional<std::string> source = platform::FileUtils::getInstance().getContents(fragmentFile);
        if (!source) {
            Log::error("ZubShader: cannot read \"" + fragmentFile + "\"");
            return false;
        }
        // The vertex half is borrowed from the built-in program, so a fragment file has to match
        // the varyings which that vertex shader writes.
        const GLProgram* standard = cache.getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
        program = GLProgram::createWithByteArrays(standard->getVertexSource(), *source);
        if (!program) {
            Log::error("ZubShader: \"" + fragmentFile + "\" does not compile");
            return false;
        }
        // Only a program that compiled is cached, so after a failure the next call reads the file
        // and tries again.
        cache.addGLProgram(program, programName);
    }
    // Reached only with a valid program; the failure paths above return before the node is
    // touched.
    node->setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
    return true;
}

void ZubShader::RemoveShader(Node* node) {
    if (!node) return;
    // The effect's program stays in the cache, so putting the effect back on later needs no
    // compiling.
    node->setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
}

// White, gray and bloom set no uniforms, so there is no Set counterpart and the result of
// CreateShader can be dropped.
void ZubShader::CreateWhite(Node* node) { CreateShader(node, "shaders/shader_white.fsh", "shader_white"); }

void ZubShader::CreateGray(Node* node) { CreateShader(node, "shaders/shader_gray.fsh", "shader_gray"); }

void ZubShader::CreateBloom(Node* node) { CreateShader(node, "shaders/shader_bloom.fsh", "shader_bloom"); }

// A failed Create leaves the node's previous state, which may be another effect's shared one;
// setting uniforms there would change every node showing that effect.
void ZubShader::CreateOutline(Node* node, float radius, const Color4B& color) {
    if (CreateShader(node, "shaders/shader_outline.fsh", "shader_outline")) SetOutline(node, radius, color);
}

void ZubShader::SetOutline(Node* node, float radius, const Color4B& color) {
    GLProgramState* state = stateOf(node, "SetOutline");
    if (!state) return;
    // The outline is opaque: alpha is not sent.
    state->setUniformVec3("u_outlineColor", Vec3(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f));
    // The radius is passed on as given, with no scaling or range check.
    state->setUniformFloat("u_radius", radius);
}

void ZubShader::CreateScanning(Node* node, float ctime, float gtime) {
    if (CreateShader(node, "shaders/shader_scanning.fsh", "shader_scanning")) SetScanning(node, ctime, gtime);
}

void ZubShader::SetScanning(Node* node, float ctime, float gtime) {
    GLProgramState* state = stateOf(node, "SetScanning");
    if (!state) return;
    // Neither time is wrapped or divided here: a ctime of 2.5 with a gtime of 2 reaches the shader
    // as 2.5. Callers that animate should call this rather than CreateScanning, which looks up the
    // program and reassigns the state each time.
    state->setUniformFloat("u_ctime", ctime);
    state->setUniformFloat("u_gtime", gtime);
    // The fourth component is 255, not 1: the shader reads only the first three.
    state->setUniformVec4("u_color", Vec4(0.15f, 0.15f, 0.15f, 255.0f));
}

void ZubShader::CreateFlicker(Node* node, float ctime, float gtime, const Color4B& color, int type) {
    if (CreateShader(node, "shaders/shader_flicker.fsh", "shader_flicker")) {
        SetFlicker(node, ctime, gtime, color, type);
    }
}

void ZubShader::SetFlicker(Node* node, float ctime, float gtime, const Color4B& color, int type) {
    GLProgramState* state = stateOf(node, "SetFlicker");
    if (!state) return;
    // Unlike the outline colour, this one is sent with its alpha.
    state->setUniformVec4("u_color", toVec4(color));
    state->setUniformFloat("u_ctime", ctime);
    state->setUniformFloat("u_gtime", gtime);
    // Sent through the integer setter and without a range check, so the shader alone decides what
    // a given type does.
    state->setUniformInt("u_type", type);
}

void ZubShader::CreateGrow(Node* node, float ctime, float gtime, float radius, const Color4B& color) {
    if (CreateShader(node, "shaders/shader_grow.fsh", "shader_grow"))
        SetGrow(node, ctime, gtime, radius, color);
}

void ZubShader::SetGrow(Node* node, float ctime, float gtime, float radius, const Color4B& color) {
    GLProgramState* state = stateOf(node, "SetGrow");
    if (!state) return;
    // The uniform names recur across effects, but each program has its own state, so a colour set
    // here does not reach a node showing the flicker effect.
    state->setUniformVec4("u_color", toVec4(color));
    state->setUniformFloat("u_ctime", ctime);
    state->setUniformFloat("u_gtime", gtime);
    state->setUniformFloat("u_radius", radius);
}

void ZubShader::CreateColor(Node* node, float ctime, float gtime, const Color4B& color) {
    if (CreateShader(node, "shaders/shader_color.fsh", "shader_color")) SetColor(node, ctime, gtime, color);
}

void ZubShader::SetColor(Node* node, float ctime, float gtime, const Color4B& color) {
    GLProgramState* state = stateOf(node, "SetColor");
    if (!state) return;
    state->setUniformVec4("u_color", toVec4(color));
    state->setUniformFloat("u_ctime", ctime);
    state->setUniformFloat("u_gtime", gtime);
}

void ZubShader::CreateHSL(Node* node, float dH, float dS, float dL) {
    if (CreateShader(node, "shaders/shader_hsl.fsh", "shader_hsl")) SetHSL(node, dH, dS, dL);
}

void ZubShader::SetHSL(Node* node, float dH, float dS, float dL) {
    GLProgramState* state = stateOf(node, "SetHSL");
    if (!state) return;
    // The hue stays in degrees, so 180 is sent as 180, not as a fraction; none of the three shifts
    // is clamped here.
    state->setUniformFloat("u_dH", dH);
    state->setUniformFloat("u_dS", dS);
    state->setUniformFloat("u_dL", dL);
}
