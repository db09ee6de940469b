// The build's _FORTIFY_SOURCE at work: a libc call that would write past a
// buffer of known size ends the program instead of corrupting memory.
#include <gtest/gtest.h>

#include <cstring>

namespace {

#if !defined(_FORTIFY_SOURCE) || _FORTIFY_SOURCE < 2
#error "the optimised build compiles with _FORTIFY_SOURCE"
#endif

TEST(Hardening, AFortifiedCopyPastABufferAborts) {
    EXPECT_DEATH(
        {
            char buffer[4];
            volatile std::size_t size = 8;  // unknown to the compiler, as input would be
            const char source[9] = "12345678";
            std::memcpy(buffer, source, size);
            std::puts(buffer);
        },
        "buffer overflow detected");
}

}  // namespace
