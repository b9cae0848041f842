# Fails when the layers are crossed:
# - a core folder includes a window or tool header (anything under ui/ or
#   tools/);
# - a file other than the registration file (ui/main/registry/ToolWindows.cpp)
#   includes a tool window's header, except the files of that tool's own
#   family (the windows are reached through the registry).
# Every include form is read: quotes and angle brackets, blanks before and
# after the "#", and relative paths. A quoted path is resolved as the
# compiler resolves it: against the including file's folder when it starts
# with "./" or "../" or names a file there, else against SRC (the include
# root); a bracketed path against SRC. What lies outside SRC is no layer.
cmake_path(ABSOLUTE_PATH SRC NORMALIZE)
set(core_rule "^(platform|model|settings_files|probe|import|command|engine|options)/")
set(tool_window_rule "^tools/([^/]+)/(Window[^/]*|TerminalWindow)\\.h$")
set(registration_file "ui/main/registry/ToolWindows.cpp")
set(include_rule "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")

set(bad "")
file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.hpp ${SRC}/*.cpp ${SRC}/*.cc ${SRC}/*.in)
foreach(f ${files})
  file(RELATIVE_PATH from "${SRC}" "${f}")
  cmake_path(GET f PARENT_PATH folder)
  file(STRINGS ${f} lines REGEX "${include_rule}" ENCODING UTF-8)
  foreach(line ${lines})
    if(NOT line MATCHES "${include_rule}")
      continue()
    endif()
    set(quoted OFF)
    if(CMAKE_MATCH_1 STREQUAL "\"")
      set(quoted ON)
    endif()
    set(path "${CMAKE_MATCH_2}")
    set(base "${SRC}")
    if(quoted AND (path MATCHES "^\\.\\.?/" OR EXISTS "${folder}/${path}"))
      set(base "${folder}")
    endif()
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${base}" NORMALIZE OUTPUT_VARIABLE target)
    cmake_path(IS_PREFIX SRC "${target}" NORMALIZE inside)
    if(NOT inside)
      continue()
    endif()
    file(RELATIVE_PATH to "${SRC}" "${target}")
    if(from MATCHES "${core_rule}" AND to MATCHES "^(ui|tools)/")
      list(APPEND bad "core reaches a window or tool: ${from} includes ${to} (${line})")
    endif()
    if(to MATCHES "${tool_window_rule}")
      set(family "tools/${CMAKE_MATCH_1}/")
      string(FIND "${from}" "${family}" at)
      if(NOT from STREQUAL registration_file AND NOT at EQUAL 0)
        list(APPEND bad "a tool window outside the registration file: ${from} includes ${to} (${line})")
      endif()
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Layers crossed:\n${text}")
endif()
message(STATUS "core includes no window or tool; only the registration file includes the tool windows")
