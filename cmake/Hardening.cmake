# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all, and what
# Debian's checkers look for: lintian's hardening-* tags and devscripts' hardening-check), for
# every program and library of the build, so that the installed `orvane` and `orvane-record`
# carry it. A fault in the program or in a file it reads then ends the process instead of
# handing an attacker the stack, the GOT or a fixed address:
#
# - position independent executables (CMake's CMAKE_POSITION_INDEPENDENT_CODE, checked with
#   check_pie_supported): the program's own code is loaded at a random address too, not only
#   its libraries, so no address in it is known in advance;
# - full RELRO and immediate binding (-z relro -z now): every symbol is resolved at start and
#   the GOT is then made read-only, so a stray write cannot redirect a library call;
# - -D_FORTIFY_SOURCE=2: glibc's checked variants of memcpy, snprintf, read and the like, which
#   end the program when a write would pass the end of an object of known size;
# - -fstack-protector-strong: a canary between the locals and the return address of every
#   function with an array or an address-taken local;
# - -Wformat -Werror=format-security: a printf-like call with a format that is not a literal
#   and no arguments is an error, not a warning;
# - -fstack-clash-protection: a large stack frame or alloca is probed page by page, so it cannot
#   jump over the guard page into another mapping;
# - -fcf-protection (x86): indirect branch targets and a shadow stack's marks (IBT, SHSTK). On
#   Debian 12 the linked programs do not carry the marking all the same, as the C library's
#   start files (Scrt1.o, crti.o, crtn.o) lack it; where they have it (newer distributions)
#   the programs get it, as every object of ours has it (assets/CMakeLists.txt gives the
#   embedded files' assembler the mark too).
#
# _FORTIFY_SOURCE needs optimisation (glibc warns without it, an error under ORVANE_WERROR), so
# the Debug build goes without it; and the sanitizer and fuzz builds leave it out, as the
# checked libc entry points would take those calls away from the sanitizers' own interceptors,
# which check them more closely. The rest applies to every build, so that the tests run the
# code as it ships. -DORVANE_HARDENING=OFF builds without any of it (to compare, or for a tool
# chain that lacks the flags).
option(ORVANE_HARDENING "Build with the hardening of Debian's packages (PIE, RELRO, fortify...)" ON)
if(NOT ORVANE_HARDENING)
  return()
endif()
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  message(WARNING "ORVANE_HARDENING knows the flags of GCC and clang on ELF systems only: "
                  "building without them")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX OUTPUT_VARIABLE pie_output)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(FATAL_ERROR "The linker cannot make position independent executables:\n${pie_output}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_link_options(LINKER:-z,relro LINKER:-z,now)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection ORVANE_HAVE_STACK_CLASH_PROTECTION)
if(ORVANE_HAVE_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()
check_cxx_compiler_flag(-fcf-protection ORVANE_HAVE_CF_PROTECTION)
if(ORVANE_HAVE_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()

if(NOT ORVANE_SANITIZE AND NOT ORVANE_SANITIZE_THREAD AND NOT ORVANE_FUZZ)
  # As options, not definitions, to keep the order: a compiler that defines its own level
  # (Ubuntu's GCC defines 3) would otherwise warn of the macro's new value.
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
endif()
