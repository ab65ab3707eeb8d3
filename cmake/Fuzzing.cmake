# With QUORVANE_BUILD_FUZZERS, every target of the build (JUCE's modules and
# the shell included) is compiled by clang with AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer's coverage instrumentation, and any
# sanitizer report ends the run. Include it before any target is made.
if (NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message (FATAL_ERROR "The fuzz targets need clang: configure with CC=clang CXX=clang++")
endif()

add_compile_options (-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                     -fno-omit-frame-pointer -g)
add_link_options (-fsanitize=address,undefined)
