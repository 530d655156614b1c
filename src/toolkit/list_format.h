#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

// Formats with two value lists that the conversions draw from independently: each floating
// conversion (f F e E g G a A) takes the next of `floats`, each integer conversion (d i o u x X)
// the next of `integers`, wherever they stand. A conversion whose list is used up prints "0".
// Any other conversion (%s, %c, %n, %p, one with a '*' width or precision, an unknown one) stays
// as written, and "%%" prints "%". Nothing is read past either list; the result is cut at maxBytes.
// Downloaded texts may be such formats: nothing here trusts them. Keeps no state.
std::string formatFromLists(std::string_view format, std::span<const double> floats,
                            std::span<const long long> integers, std::size_t maxBytes);

}  // namespace toolkit
