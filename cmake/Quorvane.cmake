# Every source folder is a static library of its own, so that a folder and its
# tests build without the folders that do not concern them. quorvane_core and
# quorvane_ui gather them.
set(QUORVANE_CORE_MODULES "" CACHE INTERNAL "")
set(QUORVANE_UI_MODULES "" CACHE INTERNAL "")

# quorvane_module(<name> CORE|UI [DEPS <targets>...] [ROOMS <subfolders>...])
# Builds the .cpp/.h files of the calling folder and of the rooms named
# (subfolders that divide a large folder by what it holds; other subfolders
# are libraries of their own).
function(quorvane_module name kind)
  cmake_parse_arguments(M "" "" "DEPS;ROOMS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(room ${M_ROOMS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.h)
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${patterns})
  if(NOT srcs)
    # A folder that waits for its first source: an interface library, so
    # that its users link it already; the glob turns it into a static
    # library when a file is added.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    if(kind STREQUAL "CORE")
      set(QUORVANE_CORE_MODULES ${QUORVANE_CORE_MODULES} ${name} CACHE INTERNAL "")
    else()
      set(QUORVANE_UI_MODULES ${QUORVANE_UI_MODULES} ${name} CACHE INTERNAL "")
    endif()
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(kind STREQUAL "CORE")
    # Core code runs headless: it links no widget library.
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Network Qt6::Concurrent ${M_DEPS})
    set(QUORVANE_CORE_MODULES ${QUORVANE_CORE_MODULES} ${name} CACHE INTERNAL "")
  else()
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::Charts ${M_DEPS})
    set(QUORVANE_UI_MODULES ${QUORVANE_UI_MODULES} ${name} CACHE INTERNAL "")
  endif()
endfunction()

# quorvane_test(<name> [GUI] LIBS <targets>...)
# One test executable for the calling tests folder, with its own main.
function(quorvane_test name)
  cmake_parse_arguments(T "GUI" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB cpps CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT cpps)
    # A tests folder that waits for its first test.
    return()
  endif()
  add_executable(${name} ${srcs})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE quorvane_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE quorvane_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} quorvane_test_support GTest::gtest Qt6::Test)
  # GoogleTest's assertions are if/else statements: one under an unbraced if
  # is what the test means, not a dangling else.
  target_compile_options(${name} PRIVATE -Wno-dangling-else)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# quorvane_copy_presets(<target>)
# Puts the built-in presets in the folder "Presets" beside the target's
# program, where the program looks for them.
function(quorvane_copy_presets target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources/Presets
            $<TARGET_FILE_DIR:${target}>/Presets)
endfunction()

# The tool families, each a library of its own under src/tools/<family> with
# its tests under tests/tools/<family>.
set(QUORVANE_TOOL_FAMILIES crop trim overlay colour wizard preview quality dialogs dvd watch ffmpeg)

# quorvane_copy_luts(<target>)
# Puts the LUT files of the colour adjustments in "Quorvane Resources/LUTs"
# beside the target's program, where the filter chain names them.
function(quorvane_copy_luts target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources/LUTs
            "$<TARGET_FILE_DIR:${target}>/Quorvane Resources/LUTs")
endfunction()
