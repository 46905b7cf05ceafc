#pragma once

#include <functional>

// The main() of a benchmark of windows: an offscreen application, the desktop shell replaced
// by a recorder (an export's "open it?" never opens anything), prima() run once before the
// benchmarks, and every registered window destroyed afterwards.
int EseguiBenchmarkFinestre(int argc, char **argv, const std::function<void()> &prima = {});
