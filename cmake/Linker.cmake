# The linker: mold when it is installed, else lld, else the compiler's default. A checked layer of
# the game is a few hundred megabytes (a static test program holding them all, a gigabyte), which the
# default linker takes the better part of a minute for.
include(CheckLinkerFlag)
set(ZUB_LINKER "" CACHE STRING "Linker for -fuse-ld= (mold, lld, ...); empty: the fastest one found")
if(ZUB_LINKER)
  set(_linkers ${ZUB_LINKER})
else()
  set(_linkers mold lld)
endif()
foreach(_linker ${_linkers})
  check_linker_flag(CXX -fuse-ld=${_linker} ZUB_HAS_LINKER_${_linker})
  if(ZUB_HAS_LINKER_${_linker})
    add_link_options(-fuse-ld=${_linker})
    message(STATUS "Linking with ${_linker}")
    break()
  elseif(ZUB_LINKER)
    message(FATAL_ERROR "ZUB_LINKER: -fuse-ld=${ZUB_LINKER} does not link")
  endif()
endforeach()

# With the compiles cached every program would link at once, and a checked test program takes
# gigabytes to link: links take turns in a pool of their own, as many as the memory holds.
cmake_host_system_information(RESULT _memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
cmake_host_system_information(RESULT _cores QUERY NUMBER_OF_LOGICAL_CORES)
set(ZUB_LINK_MEMORY_MIB 3072 CACHE STRING "Memory one link of a checked test program may take, in MiB")
math(EXPR _link_jobs "${_memory_mib} / ${ZUB_LINK_MEMORY_MIB}")
if(_link_jobs GREATER _cores)
  set(_link_jobs ${_cores})
endif()
if(_link_jobs LESS 1)
  set(_link_jobs 1)
endif()
set(ZUB_LINK_JOBS ${_link_jobs} CACHE STRING "Programs linked at the same time (default: by memory)")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS zub_link=${ZUB_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK zub_link)

# The static libraries only point at their objects (thin archives): copying every object into them
# would take the build folder another gigabyte, on disks that may be small.
foreach(_lang C CXX)
  set(CMAKE_${_lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${_lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
