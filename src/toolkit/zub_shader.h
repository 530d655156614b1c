#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// Fragment-shader effects put on any node and taken off again. Each effect is a packaged
// fragment shader compiled once with the built-in textured vertex shader and kept in the
// program cache under a fixed name. A node gets that program's shared state, so the uniforms
// an effect sets reach every node showing the same effect. A node has at most one effect.
//
// Colours are four bytes; the shaders get them divided by 255. The timed effects read the time
// into the effect (ctime) and the length of one cycle (gtime) in seconds; callers animate them
// by calling the Set operation again.
class ZubShader : public platform::Node {
public:
    static ZubShader* getInstance();

    // Gives the node the shared state of the named program, compiling it from the fragment file
    // on first use. False, logged, when the file is missing or does not compile; the node then
    // keeps the program it had.
    static bool CreateShader(platform::Node* node, const std::string& fragmentFile,
                             const std::string& programName);
    // Back to the built-in textured program, the default of sprites, labels and their kin.
    static void RemoveShader(platform::Node* node);

    static void CreateWhite(platform::Node* node);
    static void CreateGray(platform::Node* node);
    static void CreateBloom(platform::Node* node);

    // Each Set changes only the uniforms of the node's current program state.
    static void CreateOutline(platform::Node* node, float radius, const platform::Color4B& color);
    static void SetOutline(platform::Node* node, float radius, const platform::Color4B& color);
    static void CreateScanning(platform::Node* node, float ctime, float gtime);
    static void SetScanning(platform::Node* node, float ctime, float gtime);
    static void CreateFlicker(platform::Node* node, float ctime, float gtime, const platform::Color4B& color,
                              int type);
    static void SetFlicker(platform::Node* node, float ctime, float gtime, const platform::Color4B& color,
                           int type);
    static void CreateGrow(platform::Node* node, float ctime, float gtime, float radius,
                           const platform::Color4B& color);
    static void SetGrow(platform::Node* node, float ctime, float gtime, float radius,
                        const platform::Color4B& color);
    static void CreateColor(platform::Node* node, float ctime, float gtime, const platform::Color4B& color);
    static void SetColor(platform::Node* node, float ctime, float gtime, const platform::Color4B& color);
    // Hue turn in degrees; saturation and lightness shifts added in 0..1 units.
    static void CreateHSL(platform::Node* node, float dH, float dS, float dL);
    static void SetHSL(platform::Node* node, float dH, float dS, float dL);

    // A new sprite with a blurred picture of the running scene, centred on the window and ready
    // to be added behind a popup; null when the window has no size. Renders twice into
    // window-sized textures, so it is meant for the moment a popup opens.
    static platform::Sprite* CreateScreenBlur();

    const char* getTypeName() const override { return "ZubShader"; }

private:
    ZubShader() = default;
};
