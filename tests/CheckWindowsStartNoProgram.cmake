# Fails when a window or tool folder (ui, tools) starts a program itself: an
# include of the program runners or QProcess, or a call that starts a child
# (QProcess, the runners, a shell, fork and exec). Windows ask core for
# pictures and long work instead.
set(bad "")
set(include_rule "#include[ \t]*[<\"]([^\">]*/)?(ProgramRunner|ShellRunner|QProcess)[.\">]")
set(call_rule "(QProcess|ShellRunner|ProgramRunner|QtConcurrent::run[ \t]*\\([^)]*[Pp]rocess|startDetached|[^A-Za-z_]system[ \t]*\\(|[^A-Za-z_]popen[ \t]*\\(|[^A-Za-z_]fork[ \t]*\\(|[^A-Za-z_]vfork[ \t]*\\(|posix_spawn|[^A-Za-z_]exec[lv]p?e?[ \t]*\\()")
foreach(dir ui tools)
  file(GLOB_RECURSE files ${SRC}/${dir}/*.h ${SRC}/${dir}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "${include_rule}")
    file(STRINGS ${f} calls REGEX "${call_rule}")
    # Comments may name them; code may not.
    list(FILTER calls EXCLUDE REGEX "^[ \t]*//")
    if(lines OR calls)
      list(APPEND bad "${f}: ${lines} ${calls}")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "Window or tool code starts a program itself:\n${bad}")
endif()
message(STATUS "no window or tool starts a program")
