# Every target of the project compiles with these warnings. CI turns them into
# errors (FENK_WERROR=ON); a plain build only warns, so a newer compiler never
# breaks a user's build.
option(FENK_WERROR "Treat warnings as errors" OFF)
set(FENK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND FENK_WARNINGS -Wno-restrict)
endif()
if(FENK_WERROR)
  list(APPEND FENK_WARNINGS -Werror)
endif()
function(fenk_warnings target)
  target_compile_options(${target} PRIVATE ${FENK_WARNINGS})
endfunction()
