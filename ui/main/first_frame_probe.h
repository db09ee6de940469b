// Start-up probe for the benchmarks: with PANOLY_BENCH_FIRST_FRAME=1 in the
// environment, the program reports when its window's first frame has been
// painted, and its peak memory so far, then ends at once. Without the
// variable it does nothing.
#pragma once

class QWidget;

namespace panoly {

// Call before window.show(). Prints one line to stdout:
//   first-frame monotonic_ns=<CLOCK_MONOTONIC> vmhwm_kb=<kB>
// The benchmark runner takes the monotonic time against its own clock read
// just before it started the process.
void watchFirstFrame(QWidget& window);

}  // namespace panoly
