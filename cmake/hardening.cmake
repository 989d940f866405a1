# The hardening Debian builds its own packages with: a stack protector,
# fortified C library calls (they need the optimiser, so not in Debug builds)
# and relocations made read-only and bound at start. The sanitizer builds
# leave fortification to the sanitizers, which check the same calls.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
if(NOT NUMLARK_SANITIZE AND NOT NUMLARK_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
