#include <QSet>
#include <algorithm>
#include <cmath>

#include "platform/pictures/header_readers.h"

namespace pictures::detail {
namespace {

// The records that create an object in the lowest free slot of the object table.
bool createsObject(quint16 function) {
  switch (function) {
    case 0x00F7:  // palette
    case 0x01F9:  // pattern brush
    case 0x02FA:  // pen
    case 0x02FB:  // font
    case 0x02FC:  // brush
    case 0x0142:  // DIB pattern brush
    case 0x06FF:  // region
      return true;
    default:
      return false;
  }
}

void putWord(QByteArray& out, qint64 value) {
  out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void record(QByteArray& out, quint16 function, std::initializer_list<qint64> params) {
  const qint64 words = 3 + qint64(params.size());
  putWord(out, words & 0xFFFF);
  putWord(out, words >> 16);
  putWord(out, function);
  for (qint64 p : params) putWord(out, p);
}

void patchWord(QByteArray& bytes, qint64 at, qint64 value) {
  bytes[at] = char(value & 0xFF);
  bytes[at + 1] = char((value >> 8) & 0xFF);
}

}  // namespace

QByteArray framedWmf(QByteArrayView wmf) {
  const ByteReader in(wmf);
  const bool placeable = in.u32(0) == kPlaceableKey;
  const qint64 header = placeable ? kPlaceableBytes : 0;
  if (!in.has(header, kWmfHeaderBytes)) return {};

  // Where the end record stands, which object slots are taken there, and the window.
  QSet<int> taken;
  int slots = in.u16(header + 10);
  std::optional<QPoint> org;
  std::optional<QPoint> ext;
  qint64 at = header + kWmfHeaderBytes;
  qint64 eofBytes = 0;
  for (;;) {
    if (!in.has(at, 6)) return {};
    const qint64 words = in.u32(at);
    const quint16 function = in.u16(at + 4);
    if (words < 3 || !in.has(at, words * 2)) return {};
    if (function == 0) {
      eofBytes = words * 2;
      break;
    }
    if (createsObject(function)) {
      int slot = 0;
      while (taken.contains(slot)) ++slot;
      taken.insert(slot);
    } else if (function == 0x01F0 && words >= 4) {
      taken.remove(in.u16(at + 6));
    } else if (function == 0x020B && words >= 5 && !org) {
      org = QPoint(in.i16(at + 8), in.i16(at + 6));
    } else if (function == 0x020C && words >= 5 && !ext) {
      ext = QPoint(in.i16(at + 8), in.i16(at + 6));
    }
    at += words * 2;
  }
  QRect frame;
  if (placeable) {
    frame = QRect(QPoint(in.i16(6), in.i16(8)), QPoint(in.i16(10), in.i16(12)));
  } else if (ext) {
    const QPoint o = org.value_or(QPoint());
    frame = QRect(o, o + *ext);
  } else {
    return {};
  }
  const int left = std::min(frame.left(), frame.right()),
            right = std::max(frame.left(), frame.right());
  const int top = std::min(frame.top(), frame.bottom()),
            bottom = std::max(frame.top(), frame.bottom());
  int pen = 0;
  while (taken.contains(pen)) ++pen;
  int brush = pen + 1;
  while (taken.contains(brush)) ++brush;

  // An invisible rectangle over the whole frame, drawn with a pen and a brush that draw
  // nothing and put back as they were: the converter sizes its drawing by what is drawn, and
  // would otherwise crop the picture to its drawing.
  QByteArray frameRecords;
  record(frameRecords, 0x001E, {});               // save the device context
  record(frameRecords, 0x02FA, {5, 0, 0, 0, 0});  // a null pen
  record(frameRecords, 0x012D, {pen});            // selected
  record(frameRecords, 0x02FC, {1, 0, 0, 0});     // a null brush
  record(frameRecords, 0x012D, {brush});          // selected
  record(frameRecords, 0x041B, {bottom, right, top, left});
  record(frameRecords, 0x0127, {0xFFFF});  // restore the device context
  record(frameRecords, 0x01F0, {pen});     // both deleted
  record(frameRecords, 0x01F0, {brush});

  QByteArray out =
      wmf.first(at).toByteArray() + frameRecords + wmf.sliced(at, eofBytes).toByteArray();
  const qint64 totalWords = (out.size() - header) / 2;
  patchWord(out, header + 6, totalWords & 0xFFFF);
  patchWord(out, header + 8, totalWords >> 16);
  slots = std::max(slots, brush + 1);
  patchWord(out, header + 10, slots);
  if (in.u32(header + 12) < 8) {
    patchWord(out, header + 12, 8);
    patchWord(out, header + 14, 0);
  }
  return out;
}

QByteArray framedEmf(QByteArrayView emf) {
  const ByteReader in(emf);
  if (!in.has(0, 88)) return {};
  const double devW = in.i32(72), devH = in.i32(76), mmW = in.i32(80), mmH = in.i32(84);
  const double left = in.i32(24), top = in.i32(28), right = in.i32(32), bottom = in.i32(36);
  if (devW <= 0 || devH <= 0 || mmW <= 0 || mmH <= 0 || right <= left || bottom <= top) return {};
  // The frame, in hundredths of a millimetre, in the reference device's pixels.
  const double x = devW / (mmW * 100), y = devH / (mmH * 100);
  QByteArray out = emf.toByteArray();
  const auto patch = [&](qint64 at, double value) {
    const qint32 v = qint32(std::clamp(std::lround(value), -1000000L, 1000000L));
    patchWord(out, at, v & 0xFFFF);
    patchWord(out, at + 2, (quint32(v) >> 16) & 0xFFFF);
  };
  patch(8, left * x);
  patch(12, top * y);
  patch(16, right * x);
  patch(20, bottom * y);
  return out;
}

}  // namespace pictures::detail
