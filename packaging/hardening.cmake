# The hardening that Debian applies to its own packages: position-independent
# executable, read-only relocations bound at start-up, fortified libc calls and
# stack protection. Needs an optimised build: _FORTIFY_SOURCE does nothing at -O0.
option(TESSARIN_HARDEN "Build with the hardening flags of a distribution package" OFF)

if(TESSARIN_HARDEN AND UNIX AND NOT APPLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3
    -fstack-protector-strong -fstack-clash-protection)
  # Marks every object built here for indirect branch tracking and shadow
  # stacks (IBT, SHSTK). The linker marks the program only when every object
  # it links is marked, the C library's start files too: Debian 12 builds
  # them (and libc itself) without, so the program carries no mark there.
  # Forcing it (-z ibt) would claim what their unmarked _init does not keep.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    add_compile_options(-fcf-protection)
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
