# Every target of the project compiles with these warnings, as errors.
set(FENK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-restrict)
function(fenk_warnings target)
  target_compile_options(${target} PRIVATE ${FENK_WARNINGS})
endfunction()
