# Fails when a section or key of a settings file is spelled at a call site:
# a string literal, or a constant such as kForm, passed as the section or the
# key to IniFile's name-based reads and writes. Settings.ini's keys are
# declared once in config/SettingsKeys.h and passed to IniFile::read/write.
# Run: cmake -DROOT=<source tree> -P cmake/CheckSettingsKeys.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# The declarations and the access layer itself.
set(EXEMPT "config/SettingsKeys.h" "config/SettingsKeys.cpp" "config/IniFile.h" "config/IniFile.cpp")

string(CONCAT CALL "(readString|readInteger|readBool|writeString|writeInteger|writeBool|writeDate|writeTime|"
                   "incrementCounter|hasKey)")
set(SPELLED "(QStringLiteral|QLatin1String|QString[ \t]*\\(|u8?\"|\"|k[A-Z])")
set(WS "[ \t\r\n]*")

include("${CMAKE_CURRENT_LIST_DIR}/LettrixSources.cmake")
lettrix_sources(sources "${ROOT}")

set(violations 0)
foreach(source IN LISTS sources)
  if(source IN_LIST EXEMPT)
    continue()
  endif()
  file(READ "${ROOT}/${source}" text)
  # The section as the first argument, or the key as the second.
  string(REGEX MATCHALL "${CALL}\\(${WS}${SPELLED}[^;]*" first "${text}")
  string(REGEX MATCHALL "${CALL}\\([^,;()]*,${WS}${SPELLED}[^;]*" second "${text}")
  foreach(call IN LISTS first second)
    string(REGEX REPLACE "[\r\n]+.*" "" call "${call}")
    message(SEND_ERROR "${source}: a settings key spelled at the call: ${call}")
    math(EXPR violations "${violations} + 1")
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} call(s) spell a settings section or key instead of using its declaration")
endif()
list(LENGTH sources count)
message(STATUS "Settings keys: ${count} files checked, every key comes from its declaration")
