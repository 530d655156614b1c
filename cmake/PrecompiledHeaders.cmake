# Precompiled headers: the standard and engine headers nearly every file includes are compiled
# once for the engine and the game layers (platform) and once for the tests (test_support); every
# other such target reuses them. Reuse needs the same compile options, so only targets built
# alike take part.
option(ZUB_PCH "Precompile the common headers" ON)

set(ZUB_PCH_STD <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <map> <memory> <mutex>
    <optional> <string> <string_view> <unordered_map> <utility> <vector>)
set(ZUB_PCH_ENGINE [["platform/core/log.h"]] [["platform/core/ref_vector.h"]] [["platform/scene/node.h"]])

# A shared library compiles with a <target>_EXPORTS definition of its own, which would keep the
# others from reusing its precompiled headers; nothing here is exported by name, so none is set.
function(zub_same_definitions target)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# `owner` compiles the common headers and any given after it.
function(zub_precompile owner)
  zub_same_definitions(${owner})
  if(NOT ZUB_PCH)
    return()
  endif()
  target_precompile_headers(${owner} PRIVATE ${ZUB_PCH_STD} ${ZUB_PCH_ENGINE} ${ARGN})
endfunction()

# Each target after `owner` reuses its precompiled headers.

function(zub_reuse_precompiled owner)
  if(NOT ZUB_PCH)
    return()
  endif()
  foreach(_user ${ARGN})
    zub_same_definitions(${_user})
    target_precompile_headers(${_user} REUSE_FROM ${owner})
  endforeach()
endfunction()
