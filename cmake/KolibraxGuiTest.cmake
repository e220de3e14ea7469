# GUI tests run on Qt's offscreen platform with a runtime directory of their
# own: without XDG_RUNTIME_DIR Qt warns on every start, and the user's real
# one is none of a test's business. Qt wants the directory private (0700).
set(KOLIBRAX_LAUFZEIT_ORDNER "${PROJECT_BINARY_DIR}/tests/laufzeit")
file(MAKE_DIRECTORY "${KOLIBRAX_LAUFZEIT_ORDNER}")
file(CHMOD "${KOLIBRAX_LAUFZEIT_ORDNER}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# kolibrax_gui_test(<name> [TIMEOUT <seconds>] [COMMAND <command> <args>...])
# Registers a GUI test; without COMMAND it runs the executable <name>. A test
# that needs another platform (the smoke run's X server) sets its own
# QT_QPA_PLATFORM inside.
function(kolibrax_gui_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "COMMAND")
  if(NOT arg_COMMAND)
    set(arg_COMMAND ${name})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  set(umgebung "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${KOLIBRAX_LAUFZEIT_ORDNER}")
  if(KOLIBRAX_SANITIZE)
    # What the toolkit and the platform keep until exit is not our leak.
    list(APPEND umgebung "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp")
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${umgebung}" TIMEOUT ${arg_TIMEOUT})
endfunction()
