#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "platform/pictures/picture_header.h"

// Metafiles become SVG through Debian's converters (wmf2svg of libwmf-bin, emf2svg-conv of
// emf2svg), run as child processes: a converter that crashes or hangs on a hostile file takes
// only its own process down, and its licence stays out of our binaries.
namespace pictures {

// How long one converter process may run before it is killed.
inline constexpr int kConverterTimeLimitMs = 5000;
// Largest SVG we read back from a converter.
inline constexpr qint64 kMaxSvgBytes = 32LL * 1024 * 1024;

struct Metafile {
  PictureKind kind = PictureKind::None;  // Wmf or Emf
  QByteArray bytes;
};

// The SVG of each metafile, in order; nothing for one whose converter is missing, failed,
// crashed or ran out of time. Converters run side by side, and WMF files go to wmf2svg a
// batch at a time; a batch that fails is retried a file at a time, so one hostile file costs
// only its own picture.
std::vector<std::optional<QByteArray>> convertToSvg(const std::vector<Metafile>& metafiles);

}  // namespace pictures
