#pragma once

// The bound of a test's wait on what another thread, another process, the network or a paced
// device read does. A passing test never waits it out, so it is set for the most loaded machine
// a suite runs on, not for the usual one: beside other suites on every core a read that takes
// milliseconds alone has taken more than five seconds.
inline constexpr int kLongWaitMs = 30000;
