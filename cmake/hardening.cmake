# The hardening Debian builds its packages with: fortified libc calls, the
# stack protector, PIE, and a read-only relocation table resolved at start
# (relro, bind-now). Fortification needs optimisation, so a Debug build (and
# the sanitizer and fuzz builds, which do their own checking) goes without it.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT FENK_SANITIZE AND NOT FENK_FUZZ)
  add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
