/*
 * Holds checked bytes as a Picture and turns them into pixels on demand. Creating one reads just
 * the header; image() and decodeAll() first ask a process-wide cache keyed by a hash of the bytes.
 * On a miss, metafiles go through convertToSvg and renderSvg, bitmaps through Qt's image reader,
 * and the outcome reaches the cache through remember(). The cache lock covers a lookup or an
 * insert but not the decoding, so two threads that miss on the same content may both decode it.
 */
#include "platform/pictures/picture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QSet>
#include <cmath>

#include "platform/pictures/metafile_converter.h"
#include "platform/pictures/svg_image.h"

namespace pictures {
namespace {

// Decoded images by content, for the life of the process. A picture that could not be decoded
// is kept as a null image, so a bad file does not start its converter again for every tile.
class DecodeCache {
 public:
  static DecodeCache& instance() {
    static DecodeCache cache;
    return cache;
  }
  // True with a null image means the content is known to be undecodable; false means it has not
  // been tried yet.
  bool find(const QByteArray& key, QImage* image) {
    QMutexLocker lock(&mutex_);
    const auto it = images_.constFind(key);
    if (it == images_.cend()) return false;
    *image = *it;
    return true;
  }
  void insert(const QByteArray& key, const QImage& image) {
    QMutexLocker lock(&mutex_);
    images_.insert(key, image);
  }

 private:
  QMutex mutex_;
  QHash<QByteArray, QImage> images_;
};

// The kind need not be part of the key, since it is itself read from these bytes.
QByteArray keyOf(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// Twips are 1/1440 inch and an inch is 0.0254 m: 40 pixels over 600 twips are 96 dpi, which gives
// 3780. The fallback is that same 96 dpi.
int dotsPerMeter(double pixels, double twips) {
  return twips > 0 ? int(std::lround(pixels / (twips / 1440) / 0.0254)) : 3780;
}

const char* formatOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::Bmp:
      return "bmp";
    case PictureKind::Ico:
      return "ico";
    case PictureKind::Jpeg:
      return "jpeg";
    case PictureKind::Gif:
      return "gif";
    case PictureKind::Png:
      return "png";
    default:
      return nullptr;
  }
}

QImage decodeBitmap(const QByteArray& bytes, PictureKind kind, QSize pixels) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, formatOf(kind));
  const QSize size = reader.size();
  // The decoder's own idea of the size must agree with the header we checked, so a file that
  // says one size and holds another is not decoded past our limits.
  if (size.isValid() && size != pixels) return {};
  return reader.read();
}

}  // namespace

Picture Picture::fromBytes(const QByteArray& bytes) {
  const std::optional<PictureHeader> header = readHeader(bytes);
  Picture p;
  if (!header) return p;
  p.kind_ = header->kind;
  p.bytes_ = bytes;
  p.twips_ = header->twips;
  p.pixels_ = header->pixels;
  if (p.isMetafile()) {
    // At 96 dpi a pixel is 15 twips, so 3000 x 1500 twips become 200 x 100 pixels. A frame of 5
    // twips would round to 0, hence the minimum of 1.
    p.pixels_ = QSize(std::max(1, int(std::lround(p.twips_.width() / 15))),
                      std::max(1, int(std::lround(p.twips_.height() / 15))));
  }
  return p;
}

Picture Picture::fromImage(const QImage& image) {
  if (image.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // Going back through fromBytes puts the new PNG under the same size limits as a loaded file.
  return fromBytes(bytes);
}

QSize Picture::naturalSize() const {
  return QSize(int(std::lround(twips_.width())), int(std::lround(twips_.height())));
}

QImage Picture::image() const {
  if (isEmpty()) return {};
  const QByteArray key = keyOf(bytes_);
  QImage image;
  if (DecodeCache::instance().find(key, &image)) return image;
  if (isMetafile()) {
    const std::optional<QByteArray> svg = convertToSvg({Metafile{kind_, bytes_}}).front();
    return remember(key, svg ? renderSvg(*svg, pixels_) : QImage());
  }
  return remember(key, decodeBitmap(bytes_, kind_, pixels_));
}

// Takes the image by value, so the cached and the returned image share their pixels. A null image
// is stored as it is, which is how a failure is remembered.
QImage Picture::remember(const QByteArray& key, QImage image) const {
  if (!image.isNull()) {
    image.setDotsPerMeterX(dotsPerMeter(image.width(), twips_.width()));
    image.setDotsPerMeterY(dotsPerMeter(image.height(), twips_.height()));
  }
  DecodeCache::instance().insert(key, image);
  return image;
}

void decodeAll(const std::vector<Picture>& pictures) {
  // A picture shown in several tiles is converted once.
  std::vector<Metafile> metafiles;
  // Runs parallel to metafiles, so svgs[i] belongs to owners[i]. The pointers lead into the
  // caller's vector, which must not change during the call.
  std::vector<const Picture*> owners;
  QSet<QByteArray> keys;
  QImage cached;
  for (const Picture& p : pictures) {
    if (!p.isMetafile()) continue;
    const QByteArray key = keyOf(p.bytes_);
    // The lookup just tests for presence, so a picture that failed before is skipped too.
    if (keys.contains(key) || DecodeCache::instance().find(key, &cached)) continue;
    keys.insert(key);
    metafiles.push_back(Metafile{p.kind_, p.bytes_});
    owners.push_back(&p);
  }
  const std::vector<std::optional<QByteArray>> svgs = convertToSvg(metafiles);
  for (std::size_t i = 0; i < owners.size(); ++i) {
    const Picture& p = *owners[i];
    p.remember(keyOf(p.bytes_), svgs[i] ? renderSvg(*svgs[i], p.pixels_) : QImage());
  }
}

}  // namespace pictures
