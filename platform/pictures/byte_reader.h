#pragma once

#include <QByteArrayView>
#include <cstdint>

namespace pictures {

// Reads numbers out of a file's bytes. Every read is checked against the end, so a header that
// claims more than the file holds is caught by has() before anything is read past it.
class ByteReader {
 public:
  explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}

  qsizetype size() const { return bytes_.size(); }
  bool has(qint64 at, qint64 count) const {
    return at >= 0 && count >= 0 && at <= bytes_.size() && count <= bytes_.size() - at;
  }

  std::uint8_t u8(qint64 at) const { return has(at, 1) ? byte(at) : 0; }
  std::uint16_t u16(qint64 at) const {
    return has(at, 2) ? std::uint16_t(byte(at) | byte(at + 1) << 8) : 0;
  }
  std::int16_t i16(qint64 at) const { return std::int16_t(u16(at)); }
  std::uint32_t u32(qint64 at) const {
    return has(at, 4) ? std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16 : 0;
  }
  std::int32_t i32(qint64 at) const { return std::int32_t(u32(at)); }
  std::uint16_t u16be(qint64 at) const {
    return has(at, 2) ? std::uint16_t(byte(at) << 8 | byte(at + 1)) : 0;
  }
  std::uint32_t u32be(qint64 at) const {
    return has(at, 4) ? std::uint32_t(u16be(at)) << 16 | u16be(at + 2) : 0;
  }
  bool startsWith(qint64 at, QByteArrayView text) const {
    return has(at, text.size()) && bytes_.sliced(at, text.size()) == text;
  }

 private:
  std::uint32_t byte(qint64 at) const { return std::uint8_t(bytes_[at]); }

  QByteArrayView bytes_;
};

}  // namespace pictures
