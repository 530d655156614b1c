# Every dependency is a Debian package; scripts/deps installs them.
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(FlatBuffers REQUIRED)
find_package(RapidJSON REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_program(FLATC_EXECUTABLE flatc REQUIRED)
# The chat socket: the WebSocket library and the standalone Asio it runs on, both header-only.
find_package(websocketpp CONFIG REQUIRED)
find_path(ZUB_ASIO_INCLUDE_DIR asio.hpp REQUIRED)

if(NOT TARGET RapidJSON::RapidJSON)
  add_library(RapidJSON::RapidJSON INTERFACE IMPORTED)
  set_target_properties(RapidJSON::RapidJSON PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${RAPIDJSON_INCLUDE_DIRS}")
endif()
# Shared libraries of our own take the shared one: the static archive is not position-independent.
if(ZUB_SHARED_LIBS AND TARGET flatbuffers::flatbuffers_shared)
  set(ZUB_FLATBUFFERS_LIB flatbuffers::flatbuffers_shared)
elseif(TARGET flatbuffers::flatbuffers)
  set(ZUB_FLATBUFFERS_LIB flatbuffers::flatbuffers)
else()
  set(ZUB_FLATBUFFERS_LIB flatbuffers::flatbuffers_shared)
endif()
