/*
 * Defines three plain colour values: bytes without alpha, bytes with alpha, and floats with alpha.
 * Code moves between them through constructors, and the conversions that take a single colour are
 * explicit, so a change of precision or a lost alpha shows at the call. Default-constructed
 * colours are opaque white.
 */
#pragma once
#include <cstdint>

namespace platform {

// Declared ahead because Color3B's constructors take references to both types before they are
// defined.
struct Color4B;
struct Color4F;

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t rIn, std::uint8_t gIn, std::uint8_t bIn) : r(rIn), g(gIn), b(bIn) {}
    // Alpha is discarded, not multiplied into the components.
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // The constants can only be declared here, since the type is still incomplete inside its own
    // body; the constexpr definitions follow the struct.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B ORANGE;
    static const Color3B MAGENTA;
    static const Color3B GRAY;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t rIn, std::uint8_t gIn, std::uint8_t bIn, std::uint8_t aIn)
        : r(rIn), g(gIn), b(bIn), a(aIn) {}
    // The caller must supply the alpha, as a Color3B has none to copy.
    constexpr Color4B(const Color3B& c, std::uint8_t aIn) : r(c.r), g(c.g), b(c.b), a(aIn) {}
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
// Black here is opaque; a fully transparent colour has to be built with alpha 0.
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

// Components in 0..1.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    // Nothing is clamped here, so values outside 0..1 survive until a conversion to bytes.
    constexpr Color4F(float rIn, float gIn, float bIn, float aIn) : r(rIn), g(gIn), b(bIn), a(aIn) {}
    explicit Color4F(const Color3B& c, float aIn = 1.0f);
    explicit Color4F(const Color4B& c);

    // Compares floats exactly, so colours reached by different arithmetic may differ.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE;
    static const Color4F BLACK;
};

inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace platform
