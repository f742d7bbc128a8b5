#pragma once
// What the fuzz targets share: how a broken property is reported. libFuzzer
// treats the abort as a crash and saves the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace tarvel::fuzz {

inline void Require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace tarvel::fuzz
