#pragma once

#include <QFile>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// The figures the benchmarks that watch a screen print: times in milliseconds, their
// percentiles, and the machine's load while they ran.
namespace bench {

inline double ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The value `p` (0 to 1) of the way through `values` in order; 0 for none.
inline double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
  return values[at];
}

// The machine's load over the last minute, five and fifteen minutes.
inline std::string loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly)) return "unknown";
  return file.readLine().split(' ').mid(0, 3).join(' ').toStdString();
}

}  // namespace bench
