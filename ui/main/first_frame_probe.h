// Start-up probe for the benchmarks: with PANOLY_BENCH_FIRST_FRAME=1 in the
// environment, the program reports when its window's first frame has been
// painted, and its peak memory so far, then ends at once. Without the
// variable it does nothing.
#pragma once

class QWidget;

namespace panoly {

// Call before window.show(). Prints one line to stdout:
//   first-frame monotonic_ns=<CLOCK_MONOTONIC> since_start_ms=<ms> vmhwm_kb=<kB>
// The benchmark runner takes the monotonic time against its own clock read
// just before it started the process; since_start_ms (from /proc, only to
// 10 ms) is for running the program by hand.
void watchFirstFrame(QWidget& window);

}  // namespace panoly
