# Values given to the build rather than written into the code. The defaults are
# development values of the right form; release builds override them.
set(ZUB_CIPHER_KEY "ujzde8gxd6ncf10epf91dhodzdoc9is0" CACHE STRING
    "String cipher key: 32 ASCII lower-case letters and digits")
set(ZUB_AGENT_CONSTANT "1236683272" CACHE STRING
    "Query string agent mixing constant (unsigned 32-bit)")
set(ZUB_SERVER_LOCAL_DEV "http://127.0.0.1:5000/" CACHE STRING
    "Base address of the local development server (ends with /)")
# A build with the tests sends whatever reaches the remote servers to a closed loopback port: a test
# never waits on a name lookup or a network outside the machine (where the resolver is out of reach,
# each lookup holds the single network thread for seconds, and every request queued behind it).
if(ZUB_BUILD_TESTS)
  set(_zub_server_dev "http://127.0.0.1:9/")
  set(_zub_server_live "http://127.0.0.1:9/")
  set(_zub_storage "http://127.0.0.1:9")
else()
  set(_zub_server_dev "https://dev.game.invalid/")
  set(_zub_server_live "https://live.game.invalid/")
  set(_zub_storage "https://storage.game.invalid")
endif()
set(ZUB_SERVER_DEV "${_zub_server_dev}" CACHE STRING
    "Base address of the development server (ends with /)")
set(ZUB_SERVER_LIVE "${_zub_server_live}" CACHE STRING
    "Base address of the live server (ends with /)")
set(ZUB_ATTRIBUTION_DEV_KEY "jIhKtJ0RlgLKOmxgJTeKdN" CACHE STRING
    "Attribution kit developer key: 22 ASCII letters and digits")
set(ZUB_PUBLISHER_DEVICE_ID "6fdaeeb975729fae" CACHE STRING
    "Publisher kit default device identifier: 16 lower-case hex digits")
set(ZUB_ADS_GAME_ID "5512034" CACHE STRING
    "Rewarded-advert service game identifier")
set(ZUB_CHAT_SERVER_LOCAL_DEV "" CACHE STRING
    "Chat server address taken while no version file names one, such as the local chat counterpart; empty: no chat")
# A build is a production build unless asked otherwise: scripts/test, scripts/play and CI's checked
# builds ask for a development build, since the local server answers plain HTTP.
option(ZUB_DEVELOPMENT_BUILD "A development build: plain-HTTP addresses from the version file are taken, for the local server" OFF)
# Debug builds (the tests') offer the developer and test tools; Release builds, as scripts/play
# makes, leave them out.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(_zub_tools_default ON)
else()
  set(_zub_tools_default OFF)
endif()
option(ZUB_DEVELOPER_TOOLS "Offer the developer and test tools (viewers, test panels, the skip of every tutorial)" ${_zub_tools_default})
set(ZUB_VERSION_FILE_HOST "${_zub_storage}" CACHE STRING
    "Host of the version file /info/info.json, without a final /")
set(ZUB_STORE_PAGE_IOS "https://apps.store.invalid/app/game" CACHE STRING
    "The game's page on the iOS app store")
set(ZUB_STORE_PAGE_ANDROID "https://play.store.invalid/details?id=game" CACHE STRING
    "The game's page on the regional Android store")
set(ZUB_COMMUNITY_PAGE_KO "https://community.game.invalid/ko" CACHE STRING
    "The maker's community forum page, for Korean players")
set(ZUB_SOCIAL_PAGE_JA "https://social.game.invalid/ja" CACHE STRING
    "The social-media page for Japanese players")
set(ZUB_SOCIAL_PAGE "https://social.game.invalid/" CACHE STRING
    "The maker's social-media page, for every other language")
set(ZUB_SUPPORT_EMAIL "support@game.invalid" CACHE STRING
    "The support mail address")
set(ZUB_TERMS_PAGE_KO "https://policy.game.invalid/ko/terms" CACHE STRING
    "The Korean terms-of-service page")
set(ZUB_PRIVACY_PAGE_KO "https://policy.game.invalid/ko/privacy" CACHE STRING
    "The Korean privacy-policy page")
set(ZUB_RULES_PAGE_EN "https://policy.game.invalid/en/rules" CACHE STRING
    "The English game-rules policy page")
set(ZUB_AGREEMENT_PAGE_EN "https://policy.game.invalid/en/agreement" CACHE STRING
    "The English user-agreement page")
set(ZUB_REGISTRATION_PAGE "https://registration.game.invalid/" CACHE STRING
    "The national registration-lookup page the title's registration line opens")
set(ZUB_PUBLICATION_LINE "审批文号：待定    出版物号：待定" CACHE STRING
    "The title's publication approval and publication number line")
set(ZUB_CREDITS_LINE "著作权人：待定    出版单位：待定" CACHE STRING
    "The title's publishing-credits line")
set(ZUB_REGISTRATION_LINE "备案号：待定" CACHE STRING
    "The title's internet-content registration number line")
# Paragraphs are separated by two newline escapes, kept as written into the code's string.
set(ZUB_AGE_NOTICE_TEXT "1. 本游戏是一款角色扮演类游戏，适用于年满12周岁及以上的用户，建议未成年人在家长监护下使用游戏产品。\\n\\n2. 本游戏基于架空的故事背景和幻想世界观，游戏中的文字社交功能依照相关规定进行管理。\\n\\n3. 本游戏中有用户实名认证系统，未成年用户按年龄段设有消费限额，并仅可在规定时段内进行游戏。" CACHE STRING
    "The body of the age-rating notice")
# The options popup's publisher pages and the host of its terms pages.
set(ZUB_PUBLISHER_PRIVACY_PAGE "https://publisher.game.invalid/privacy" CACHE STRING
    "The publisher's privacy-policy page")
set(ZUB_PUBLISHER_PERSONAL_INFO_PAGE "https://publisher.game.invalid/personal-info" CACHE STRING
    "The publisher's list of the personal information it collects")
set(ZUB_POLICY_HOST "https://policy.game.invalid/" CACHE STRING
    "Host of the terms-of-service pages policy/rule_rpg and policy/rule_rpg/en (ends with /)")
if(ZUB_DEVELOPMENT_BUILD)
  set(ZUB_DEVELOPMENT_BUILD_VALUE true)
else()
  set(ZUB_DEVELOPMENT_BUILD_VALUE false)
endif()
if(ZUB_DEVELOPER_TOOLS)
  set(ZUB_DEVELOPER_TOOLS_VALUE true)
else()
  set(ZUB_DEVELOPER_TOOLS_VALUE false)
endif()

string(LENGTH "${ZUB_CIPHER_KEY}" _zub_key_len)
if(NOT _zub_key_len EQUAL 32 OR NOT ZUB_CIPHER_KEY MATCHES "^[a-z0-9]+$")
  message(FATAL_ERROR "ZUB_CIPHER_KEY must be 32 lower-case letters and digits")
endif()
if(NOT ZUB_AGENT_CONSTANT MATCHES "^[0-9]+$" OR ZUB_AGENT_CONSTANT GREATER 4294967295)
  message(FATAL_ERROR "ZUB_AGENT_CONSTANT must be an unsigned 32-bit number")
endif()
foreach(_addr ZUB_SERVER_LOCAL_DEV ZUB_SERVER_DEV ZUB_SERVER_LIVE ZUB_POLICY_HOST)
  if(NOT ${_addr} MATCHES "/$")
    message(FATAL_ERROR "${_addr} must end with /")
  endif()
endforeach()

set(ZUB_TABLE_LOAD_WORKERS "4" CACHE STRING
  "Most threads that read, decipher and parse table files ahead of the loading thread (1: none)")
if(NOT ZUB_TABLE_LOAD_WORKERS MATCHES "^[0-9]+$" OR ZUB_TABLE_LOAD_WORKERS LESS 1 OR ZUB_TABLE_LOAD_WORKERS GREATER 16)
  message(FATAL_ERROR "ZUB_TABLE_LOAD_WORKERS must be a whole number from 1 to 16")
endif()

set(ZUB_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${ZUB_GENERATED_DIR}/build_settings.h @ONLY)
