# Links with lld when the compiler can use it: every test program carries most
# of the engine with its debug information, and lld links those several times
# faster than the system's default linker. Without lld the default one links.
include(CheckLinkerFlag)

if(NOT EMSCRIPTEN)
  check_linker_flag(CXX -fuse-ld=lld SINKHOLE_HAVE_LLD)
  if(SINKHOLE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "lld is not installed: linking with the default linker (scripts/install-deps.sh installs lld)")
  endif()
endif()
