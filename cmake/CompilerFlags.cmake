# Flags every target of the project links through `tarvel_flags`.
# The arithmetic must be exact operation by operation: no fused multiply-add,
# no fast-math, SSE2 doubles rather than x87 extended precision.
add_library(tarvel_flags INTERFACE)

target_compile_options(tarvel_flags INTERFACE
    -Wall -Wextra -Wpedantic
    -ffp-contract=off -fno-fast-math)

# emscripten's toolchain names the processor x86, but WebAssembly has no x87
# and no such flags: its doubles are plain binary64 operations.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86|x86_64|AMD64|amd64)$" AND NOT EMSCRIPTEN)
    target_compile_options(tarvel_flags INTERFACE -msse2 -mfpmath=sse)
endif()

if(TARVEL_SANITIZE)
    target_compile_options(tarvel_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tarvel_flags INTERFACE -fsanitize=address,undefined)
endif()
