# Warnings on everywhere; floating-point results are part of the interface, so
# no contraction into fused multiply-adds and no fast-math.
add_library(kvx_warnings INTERFACE)
target_compile_options(kvx_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wcast-align
  -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough
  -ffp-contract=off)

# The enumeration classes have virtual members but, by design, no virtual
# destructor: they are values, never deleted through a base pointer, and clang
# would flag every container of them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(kvx_warnings INTERFACE -Wno-delete-non-abstract-non-virtual-dtor)
endif()
