# Values given to the build rather than written into the code. The defaults are
# development values of the right form; release builds override them.
set(ZUB_CIPHER_KEY "ujzde8gxd6ncf10epf91dhodzdoc9is0" CACHE STRING
    "String cipher key: 32 ASCII lower-case letters and digits")
set(ZUB_AGENT_CONSTANT "1236683272" CACHE STRING
    "Query string agent mixing constant (unsigned 32-bit)")
set(ZUB_SERVER_LOCAL_DEV "http://127.0.0.1:5000/" CACHE STRING
    "Base address of the local development server (ends with /)")
set(ZUB_SERVER_DEV "https://dev.game.invalid/" CACHE STRING
    "Base address of the development server (ends with /)")
set(ZUB_SERVER_LIVE "https://live.game.invalid/" CACHE STRING
    "Base address of the live server (ends with /)")
set(ZUB_ATTRIBUTION_DEV_KEY "jIhKtJ0RlgLKOmxgJTeKdN" CACHE STRING
    "Attribution kit developer key: 22 ASCII letters and digits")
set(ZUB_PUBLISHER_DEVICE_ID "6fdaeeb975729fae" CACHE STRING
    "Publisher kit default device identifier: 16 lower-case hex digits")
set(ZUB_ADS_GAME_ID "5512034" CACHE STRING
    "Rewarded-advert service game identifier")

string(LENGTH "${ZUB_CIPHER_KEY}" _zub_key_len)
if(NOT _zub_key_len EQUAL 32 OR NOT ZUB_CIPHER_KEY MATCHES "^[a-z0-9]+$")
  message(FATAL_ERROR "ZUB_CIPHER_KEY must be 32 lower-case letters and digits")
endif()
if(NOT ZUB_AGENT_CONSTANT MATCHES "^[0-9]+$" OR ZUB_AGENT_CONSTANT GREATER 4294967295)
  message(FATAL_ERROR "ZUB_AGENT_CONSTANT must be an unsigned 32-bit number")
endif()
foreach(_addr ZUB_SERVER_LOCAL_DEV ZUB_SERVER_DEV ZUB_SERVER_LIVE)
  if(NOT ${_addr} MATCHES "/$")
    message(FATAL_ERROR "${_addr} must end with /")
  endif()
endforeach()

set(ZUB_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${ZUB_GENERATED_DIR}/build_settings.h @ONLY)
