function(zub_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# Collects the sources below a folder; new files join the build on the next configure.
function(zub_glob_sources out dir)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${_files} PARENT_SCOPE)
endfunction()
