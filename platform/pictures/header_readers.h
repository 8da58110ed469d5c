#pragma once

#include <QByteArray>
#include <optional>

#include "platform/pictures/byte_reader.h"
#include "platform/pictures/picture_header.h"

// The readers behind readHeader(), one a format family. Each checks what its format's header
// and (for a metafile) its record list claim against the bytes there are.
namespace pictures::detail {

std::optional<PictureHeader> readWmf(const ByteReader& in);
std::optional<PictureHeader> readEmf(const ByteReader& in);
std::optional<PictureHeader> readBmp(const ByteReader& in);
std::optional<PictureHeader> readIco(const ByteReader& in);
std::optional<PictureHeader> readJpeg(const ByteReader& in);
std::optional<PictureHeader> readGif(const ByteReader& in);
std::optional<PictureHeader> readPng(const ByteReader& in);

// The WMF with an invisible rectangle over its whole frame drawn before its end, for a
// converter that crops a picture to what it draws; empty when the file does not hold together.
QByteArray framedWmf(QByteArrayView wmf);
// The EMF with its bounds set to its frame, for a converter that draws the bounds' area only;
// empty when the file has no frame to go by.
QByteArray framedEmf(QByteArrayView emf);

inline constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
inline constexpr int kPlaceableBytes = 22;
inline constexpr int kWmfHeaderBytes = 18;
inline constexpr quint32 kEmfSignature = 0x464D4520;  // " EMF"
// A screen that says nothing of itself: 96 pixels to the inch, 15 twips to the pixel.
inline constexpr double kDefaultDpi = 96;

}  // namespace pictures::detail
