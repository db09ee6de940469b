# The hardening every Debian package gets, for every build type of a plain
# developer build: position-independent executables (CMake's own support),
# stack protection, stack clash protection, control-flow protection on
# x86-64, read-only relocations bound at start-up, and _FORTIFY_SOURCE where
# the optimiser makes it work. So `make run` and `make test` run the program
# as the package ships it, and the tests catch what the hardening stops,
# without dpkg-buildflags.
#
# The flags go in front of CMAKE_CXX_FLAGS and the linker flags, so that the
# CXXFLAGS and LDFLAGS a distribution passes come after them and win (a
# -fno-stack-protector or another _FORTIFY_SOURCE level, say). CMake reads
# no CPPFLAGS: preprocessor flags reach it inside CXXFLAGS, where debhelper
# puts them. The Debian package turns it off (-DPANOLY_HARDENING=OFF): there
# dpkg-buildflags gives the whole hardening.
include_guard(GLOBAL)
option(PANOLY_HARDENING "Harden the build as Debian hardens its packages" ON)
if(NOT PANOLY_HARDENING)
  return()
endif()
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

set(panoly_hardening -fstack-protector-strong)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "PANOLY_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    list(APPEND panoly_hardening ${flag})
  endif()
endforeach()
list(JOIN panoly_hardening " " panoly_hardening)
set(CMAKE_CXX_FLAGS "${panoly_hardening} ${CMAKE_CXX_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ${CMAKE_EXE_LINKER_FLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ${CMAKE_SHARED_LINKER_FLAGS}")

# _FORTIFY_SOURCE needs optimisation (glibc warns without it) and hides
# overflows from AddressSanitizer, so the unoptimised and the sanitized builds
# go without. A level the caller already chose in its flags stays.
if(NOT PANOLY_SANITIZE AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=3>)
endif()
