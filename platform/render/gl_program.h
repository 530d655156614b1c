#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/core/ref.h"

namespace platform {

enum class UniformType { Int, Float, Vec2, Vec3, Vec4, Sampler2D, Other };

// A shader program as headless rendering sees it: its two sources and the uniforms they
// declare. "Compiling" checks that each source has a main function and that a uniform declared
// in both has one type; nothing runs on a GPU.
//
// The built-in programs read the node's texture through the sampler "u_texture" and take the
// attributes "a_position", "a_texCoord" and "a_color"; fragment shaders get "v_texCoord" and
// "v_fragmentColor" from the built-in vertex shader.
class GLProgram : public Ref {
public:
    // Textured, coloured triangles in positions that are already in clip space: what sprites,
    // labels and nine-slice sprites draw with by default.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "position_texture_color_no_mvp";

    // Null, with the reason logged, when a source does not compile.
    static GLProgram* createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource);

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    // The declared type of a uniform; nullopt when neither source declares it.
    std::optional<UniformType> getUniformType(const std::string& name) const;
    const std::map<std::string, UniformType>& getUniforms() const { return uniforms_; }

private:
    GLProgram() = default;
    bool init(const std::string& vertexSource, const std::string& fragmentSource);

    std::string vertexSource_;
    std::string fragmentSource_;
    std::map<std::string, UniformType> uniforms_;
};

}  // namespace platform
