# Warnings on everywhere; floating-point results are part of the interface, so
# no contraction into fused multiply-adds and no fast-math.
add_library(kvx_warnings INTERFACE)
target_compile_options(kvx_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wcast-align
  -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough
  -ffp-contract=off)
