#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>
#include <QtEndian>
#include <initializer_list>

// Metafiles for tests, written record by record.
namespace pictures::testing {

inline void putU16(QByteArray& out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); }
inline void putU32(QByteArray& out, quint32 v) {
  putU16(out, quint16(v & 0xFFFF));
  putU16(out, quint16(v >> 16));
}

// A Windows metafile: records of 16-bit words, behind an optional placeable header.
class WmfWriter {
 public:
  // One record: its size in words, its function, its parameters.
  WmfWriter& record(quint16 function, std::initializer_list<qint16> params) {
    putU32(records_, quint32(3 + params.size()));
    putU16(records_, function);
    for (qint16 p : params) putU16(records_, quint16(p));
    return *this;
  }
  WmfWriter& setMapMode(int mode) { return record(0x0103, {qint16(mode)}); }
  WmfWriter& setWindowOrg(int x, int y) { return record(0x020B, {qint16(y), qint16(x)}); }
  WmfWriter& setWindowExt(int w, int h) { return record(0x020C, {qint16(h), qint16(w)}); }
  // A pen that draws nothing, so filled rectangles have no outline.
  WmfWriter& createNullPen() { return record(0x02FA, {5, 0, 0, 0, 0}); }
  WmfWriter& createBrush(QRgb rgb) {
    const quint32 colorRef = qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
    return record(0x02FC, {0, qint16(colorRef & 0xFFFF), qint16(colorRef >> 16), 0});
  }
  WmfWriter& selectObject(int index) { return record(0x012D, {qint16(index)}); }
  WmfWriter& rectangle(QRect r) {
    return record(
        0x041B, {qint16(r.bottom() + 1), qint16(r.right() + 1), qint16(r.top()), qint16(r.left())});
  }
  WmfWriter& eof() { return record(0x0000, {}); }
  // Bytes as they come, for damaged files.
  WmfWriter& raw(const QByteArray& bytes) {
    records_ += bytes;
    return *this;
  }

  QByteArray plain(int objects = 3) const {
    QByteArray out;
    putU16(out, 1);       // in memory
    putU16(out, 9);       // header words
    putU16(out, 0x0300);  // version
    putU32(out, quint32((18 + records_.size()) / 2));
    putU16(out, quint16(objects));
    putU32(out, 8);  // largest record, in words
    putU16(out, 0);
    return out + records_;
  }
  // With the placeable header: the frame in units of which `inch` make an inch.
  QByteArray placeable(QRect frame, int inch, int objects = 3) const {
    QByteArray head;
    putU32(head, 0x9AC6CDD7);
    putU16(head, 0);
    putU16(head, quint16(frame.left()));
    putU16(head, quint16(frame.top()));
    putU16(head, quint16(frame.right() + 1));
    putU16(head, quint16(frame.bottom() + 1));
    putU16(head, quint16(inch));
    putU32(head, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i) checksum ^= qFromLittleEndian<quint16>(head.constData() + 2 * i);
    putU16(head, checksum);
    return head + plain(objects);
  }

 private:
  QByteArray records_;
};

// An enhanced metafile: its header record, then records of 32-bit words.
class EmfWriter {
 public:
  EmfWriter& record(quint32 type, std::initializer_list<quint32> params) {
    putU32(records_, type);
    putU32(records_, quint32(8 + 4 * params.size()));
    for (quint32 p : params) putU32(records_, p);
    ++count_;
    return *this;
  }
  EmfWriter& createBrush(int index, QRgb rgb) {
    const quint32 colorRef = qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
    return record(39, {quint32(index), 0, colorRef, 0});
  }
  EmfWriter& selectObject(quint32 index) { return record(37, {index}); }
  EmfWriter& selectNullPen() { return selectObject(0x80000008); }
  EmfWriter& rectangle(QRect r) {
    return record(
        43, {quint32(r.left()), quint32(r.top()), quint32(r.right() + 1), quint32(r.bottom() + 1)});
  }
  EmfWriter& eof() { return record(14, {0, 16, 20}); }
  EmfWriter& raw(const QByteArray& bytes) {
    records_ += bytes;
    return *this;
  }

  // `bounds` in reference-device pixels; `frame` in hundredths of a millimetre.
  QByteArray build(QRect bounds, QRect frame) const {
    QByteArray out;
    putU32(out, 1);
    putU32(out, 88);
    for (int v : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()}) putU32(out, v);
    for (int v : {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1}) {
      putU32(out, quint32(v));
    }
    putU32(out, 0x464D4520);
    putU32(out, 0x10000);
    putU32(out, quint32(88 + records_.size()));
    putU32(out, quint32(count_ + 1));
    putU16(out, 3);  // handles
    putU16(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    for (int v : {1024, 768, 271, 203}) putU32(out, quint32(v));  // device pixels and mm
    return out + records_;
  }

 private:
  QByteArray records_;
  int count_ = 0;
};

// The two-colour pictures of the tests: the left half red, the right half blue.
inline constexpr QRgb kLeftColour = 0xFFFF0000;
inline constexpr QRgb kRightColour = 0xFF0000FF;

inline WmfWriter twoColourWmf(int width, int height) {
  WmfWriter w;
  w.createNullPen().selectObject(0).createBrush(kLeftColour).createBrush(kRightColour);
  w.setWindowOrg(0, 0).setWindowExt(width, height).setMapMode(8);
  w.selectObject(1).rectangle(QRect(0, 0, width / 2, height));
  w.selectObject(2).rectangle(QRect(width / 2, 0, width - width / 2, height));
  w.eof();
  return w;
}

inline EmfWriter twoColourEmf(int width, int height) {
  EmfWriter e;
  e.selectNullPen().createBrush(1, kLeftColour).createBrush(2, kRightColour);
  e.selectObject(1).rectangle(QRect(0, 0, width / 2, height));
  e.selectObject(2).rectangle(QRect(width / 2, 0, width - width / 2, height));
  e.eof();
  return e;
}

}  // namespace pictures::testing
