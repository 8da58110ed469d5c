/*
 * Reads a zip into named parts held in memory, builds such a set of parts, and writes it back to
 * disk. Reading goes from file to bytes to parts, with size limits checked before and during
 * unpacking; failures are thrown as PackageError with a message for the user. PackageBuilder
 * gathers parts, relationships and content types, and turns the last two into XML parts only in
 * finish, whose result can then be written. Part names are full paths without a leading slash, and
 * relationships are grouped by the name of the part they start from, "" standing for the package
 * itself.
 */
#include "platform/word/files/ooxml_package.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/word/files/document_limits.h"

namespace word::ooxml {
namespace {

// A limit that keeps a hostile or damaged file from exhausting memory: a
// document is far smaller than this.
constexpr qint64 kMaxFileSize = 512ll << 20;

const QString kRelsNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kTypesNs =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");
const QString kRelsType =
    QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");

// "word/document.xml" -> "word/_rels/document.xml.rels"; "" -> "_rels/.rels".
QString relationshipPart(const QString& source) {
  // Without a slash lastIndexOf gives -1, so the folder comes out empty and the whole source is
  // taken as the name.
  const qsizetype slash = source.lastIndexOf(u'/');
  return source.left(slash + 1) + QStringLiteral("_rels/") + source.mid(slash + 1) +
         QStringLiteral(".rels");
}

QString zipMessage(zip_error_t* error) { return QString::fromUtf8(zip_error_strerror(error)); }

// Why writing `size` bytes to `path` failed, in words the user reads: the
// system's own text for a full disk is often only "Unknown error".
QString writeFailure(const QFileDevice& file, const QString& path, qint64 size) {
  // Free space is checked before the file's own error, since a full disk can show up as any of
  // them. The extra 64 KiB is headroom: a file of 10 MiB counts as not fitting unless 10 MiB and
  // 64 KiB are free.
  const QStorageInfo disk(QFileInfo(path).absolutePath());
  if (disk.isValid() && disk.bytesAvailable() < size + (64 << 10)) {
    return QStringLiteral("磁盘已满");
  }
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return QStringLiteral("没有权限写入该文件夹，或文件夹不存在");
    case QFileDevice::ResourceError:
      return QStringLiteral("磁盘已满或系统资源不足");
    default:
      return QStringLiteral("写入磁盘失败（%1）").arg(file.errorString());
  }
}

[[noreturn]] void corrupt(const QString& path, const QString& why) {
  throw PackageError(PackageError::Kind::Corrupt,
                     QStringLiteral("%1 不是可读取的文档：%2").arg(path, why));
}

// A package whose zip cannot be read whole: most often a file cut short in copying or
// downloading. Told in the user's words, not the zip library's.
[[noreturn]] void damaged(const QString& path, const QString& entry = {}) {
  throw PackageError(
      PackageError::Kind::Corrupt,
      (entry.isEmpty()
           ? QStringLiteral("%1 不完整或已损坏：它的压缩包无法解开，").arg(path)
           : QStringLiteral("%1 不完整或已损坏：其中的部件 %2 无法解开，").arg(path, entry)) +
          QStringLiteral("文件可能在复制或下载时被截断了。请重新获取这个文件。"));
}

[[noreturn]] void tooLarge(const QString& path, const QString& why) {
  throw PackageError(PackageError::Kind::TooLarge, limits::refused(path, why));
}

// Discarding closes the archive without writing changes and also frees the source it was opened
// from, so nothing else may free that source once opening has succeeded.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

}  // namespace

PackageError::PackageError(Kind kind, QString message)
    : std::runtime_error(message.toStdString()), kind_(kind), message_(std::move(message)) {}

// The pointer leads into the package's own storage, so it must not outlive the package, and adding
// a part of the same name changes the bytes behind it. Null means there is no such part.
const QByteArray* Package::part(const QString& name) const {
  const auto it = parts_.find(name);
  return it == parts_.end() ? nullptr : &it->second;
}

// A part added under a name already present replaces the old one. The content types are parsed
// again whenever their part is set, so contentType follows the latest version.
void Package::add(const QString& name, QByteArray data) {
  parts_[name] = std::move(data);
  if (name == kContentTypesPart) parseContentTypes();
}

void Package::parseContentTypes() {
  // Starting from empty keeps entries of a replaced content types part from lingering.
  contentTypes_ = {};
  const QByteArray* data = part(kContentTypesPart);
  if (!data) return;
  // Part names are stored there with a leading slash, which is cut to match the keys of the parts:
  // "/word/document.xml" becomes "word/document.xml". Extensions are lowered here and again at
  // lookup, so their case does not matter.
  QXmlStreamReader xml(*data);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QString type = a.value(QStringLiteral("ContentType")).toString();
    // A part's first entry holds; of the entries for an extension, the last.
    if (xml.name() == u"Override")
      contentTypes_.byPart.emplace(
          QDir::cleanPath(a.value(QStringLiteral("PartName")).mid(1).toString()), type);
    else if (xml.name() == u"Default")
      contentTypes_.byExtension[a.value(QStringLiteral("Extension")).toString().toLower()] = type;
  }
}

// An entry for the part itself wins over one for its extension. The result is empty when neither
// exists.
QString Package::contentType(const QString& name) const {
  if (const auto it = contentTypes_.byPart.find(name); it != contentTypes_.byPart.end())
    return it->second;
  // For a name without a dot, the whole name is looked up as the extension.
  const auto it = contentTypes_.byExtension.find(name.mid(name.lastIndexOf(u'.') + 1).toLower());
  return it == contentTypes_.byExtension.end() ? QString() : it->second;
}

QStringList Package::names() const {
  QStringList out;
  for (const auto& entry : parts_) out << entry.first;
  return out;
}

Package Package::read(const QString& path) {
  QFile file(path);
  // Tested before opening so that a missing file, or a folder given as the path, is reported as
  // not found instead of as unreadable.
  if (!QFileInfo(path).isFile()) {
    throw PackageError(PackageError::Kind::NotFound, QStringLiteral("找不到文件 %1。").arg(path));
  }
  if (!file.open(QIODevice::ReadOnly)) {
    throw PackageError(PackageError::Kind::Unreadable,
                       QStringLiteral("无法打开文件 %1：%2").arg(path, file.errorString()));
  }
  // The size is checked before readAll, so an oversized file is never loaded. fromBytes checks
  // again for callers that come with bytes of their own.
  if (file.size() > kMaxFileSize) corrupt(path, QStringLiteral("文件太大"));
  return fromBytes(file.readAll(), path);
}

// The path is used only in error messages; nothing is read from it here.
Package Package::fromBytes(const QByteArray& bytes, const QString& path) {
  if (bytes.size() > kMaxFileSize) corrupt(path, QStringLiteral("文件太大"));
  zip_error_t error;
  zip_error_init(&error);
  // The 0 means the zip source borrows the bytes and does not free them, so they must stay alive
  // until the archive is closed, which happens before this function ends.
  zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
  if (!source) damaged(path);
  std::unique_ptr<zip_t, ZipCloser> zip(
      zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!zip) {
    // A failed open leaves the source with the caller, so it is freed by hand here.
    zip_source_free(source);
    zip_error_fini(&error);
    damaged(path);
  }

  Package package;
  qint64 unpacked = 0;
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  // What the zip's directory claims: a package that admits to unpacking beyond the limits is
  // refused before anything is unpacked.
  qint64 claimed = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    // An entry without a stated size is passed over in this first look; the count kept while
    // unpacking still bounds it.
    if (zip_stat_index(zip.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) continue;
    // Capping at one past the total limit keeps a huge unsigned size from turning negative in the
    // cast, while the capped value still exceeds that limit and is refused. It also keeps the
    // running sum far from overflow.
    const qint64 size = qint64(std::min<zip_uint64_t>(stat.size, limits::kMaxUnpackedBytes + 1));
    if (size > limits::kMaxPartBytes) {
      tooLarge(path, limits::partTooLarge(QString::fromUtf8(zip_get_name(zip.get(), i, 0))));
    }
    claimed += size;
    if (claimed > limits::kMaxUnpackedBytes) tooLarge(path, limits::unpacksTooLarge());
  }
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    // Here an entry that cannot be described or has no name fails the whole read, since its
    // content would otherwise go missing unnoticed.
    if (zip_stat_index(zip.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
      damaged(path);
    }
    const QString name = QString::fromUtf8(stat.name);
    if (name.endsWith(u'/')) continue;  // a folder entry
    zip_file_t* entry = zip_fopen_index(zip.get(), i, 0);
    if (!entry) damaged(path, name);
    QByteArray data;
    char buffer[64 * 1024];
    zip_int64_t n = 0;
    // The sizes in the zip's directory may lie: count what actually unpacks.
    while ((n = zip_fread(entry, buffer, sizeof buffer)) > 0) {
      unpacked += n;
      // Both limits are tested before the new bytes are appended, so a part never grows past them.
      // The entry has no owner object and tooLarge throws, so it is closed first.
      if (data.size() + n > limits::kMaxPartBytes || unpacked > limits::kMaxUnpackedBytes) {
        zip_fclose(entry);
        tooLarge(path, unpacked > limits::kMaxUnpackedBytes ? limits::unpacksTooLarge()
                                                            : limits::partTooLarge(name));
      }
      // Grown by doubling: appending in steps of the buffer copies the whole part each time.
      if (data.size() + n > data.capacity())
        data.reserve(std::max(2 * data.capacity(), data.size() + n));
      data.append(buffer, n);
    }
    // The loop ends on 0 at the end of the data and on a negative number after a read error.
    // Closing comes first in the condition so that the entry is released in both cases, and
    // closing can itself report bad data.
    if (zip_fclose(entry) != 0 || n < 0) damaged(path, name);
    package.add(name, std::move(data));
  }
  return package;
}

void Package::write(const QString& path) const {
  // Nothing is written before the new file is whole, so the old one is kept whatever fails.
  const auto fail = [&](const QString& why) {
    throw PackageError(
        PackageError::Kind::WriteFailed,
        QStringLiteral("文档未能保存为 %1：%2。原来的文件保持不变。").arg(path, why));
  };
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!memory) fail(zipMessage(&error));
  // Frees this function's own hold on the buffer however it is left, including by the exceptions
  // fail throws.
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memoryOwner(memory, zip_source_free);
  // The archive is built in memory from an empty buffer; the disk is not touched until the zip is
  // complete.
  zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  if (!zip) fail(zipMessage(&error));
  // A successful open hands the archive one reference, which closing or discarding gives up.
  // Without this second one the buffer would be gone before it could be read back, and memoryOwner
  // would free it twice.
  zip_source_keep(memory);  // the archive owns it now, and we read it after closing
  // [Content_Types].xml first, as readers that sniff the start expect.
  std::vector<const std::pair<const QString, QByteArray>*> order;
  // Only pointers are collected, so no part is copied for the sake of the order; they stay valid
  // because the package is not changed here.
  for (const auto& entry : parts_) {
    if (entry.first == kContentTypesPart) {
      order.insert(order.begin(), &entry);
    } else {
      order.push_back(&entry);
    }
  }
  for (const auto* entry : order) {
    // The source borrows the part's bytes, which are read only when zip_close compresses them, so
    // the parts must stay unchanged until then.
    zip_source_t* data = zip_source_buffer(zip, entry->second.constData(), entry->second.size(), 0);
    if (!data || zip_file_add(zip, entry->first.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
      // Adding takes over the source only when it succeeds. The message is fetched before the
      // archive is discarded, because it belongs to the archive.
      if (data) zip_source_free(data);
      const QString why = QString::fromUtf8(zip_strerror(zip));
      zip_discard(zip);
      fail(why);
    }
  }
  if (zip_close(zip) != 0) {
    const QString why = QString::fromUtf8(zip_strerror(zip));
    // A failed close leaves the archive open, so it still has to be discarded.
    zip_discard(zip);
    fail(why);
  }

  QByteArray bytes;
  if (zip_source_open(memory) != 0) fail(QStringLiteral("压缩后的数据无法读出"));
  // Seeking to the end and asking for the position gives the size of the finished zip, which is
  // then read from the start in one go.
  zip_source_seek(memory, 0, SEEK_END);
  bytes.resize(zip_source_tell(memory));
  zip_source_seek(memory, 0, SEEK_SET);
  const zip_int64_t read = zip_source_read(memory, bytes.data(), bytes.size());
  zip_source_close(memory);
  if (read != bytes.size()) fail(QStringLiteral("压缩后的数据无法读出"));

  // QSaveFile writes to a temporary file and puts it in place of the old one only on commit. After
  // a short write commit is skipped, and the temporary file is dropped as the exception leaves
  // this function.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) fail(writeFailure(file, path, bytes.size()));
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    fail(writeFailure(file, path, bytes.size()));
  }
}

// Turns a relationship's target into a part name. A leading slash counts from the package root;
// otherwise the target is relative to the source's folder: from "word/document.xml",
// "../docProps/app.xml" gives "docProps/app.xml".
QString resolveTarget(const QString& source, const QString& target) {
  if (target.startsWith(u'/')) return QDir::cleanPath(target.mid(1));
  const qsizetype slash = source.lastIndexOf(u'/');
  const QString folder = slash < 0 ? QString() : source.left(slash + 1);
  return QDir::cleanPath(folder + target);
}

namespace {

// Calls `take(id, type, target, external)` for each relationship of `source`.
void forEachRelationship(
    const Package& package, const QString& source,
    const std::function<void(const QString&, const QString&, const QString&, bool)>& take) {
  const QString name = relationshipPart(source);
  const QByteArray* data = package.part(name);
  // A part without a relationship part simply has no relationships; that is not an error.
  if (!data) return;
  QXmlStreamReader xml(*data);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != u"Relationship") continue;
    const QXmlStreamAttributes a = xml.attributes();
    take(a.value(QStringLiteral("Id")).toString(), a.value(QStringLiteral("Type")).toString(),
         a.value(QStringLiteral("Target")).toString(),
         a.value(QStringLiteral("TargetMode")) == u"External");
  }
  // The reader stops at malformed XML just as at the end, so the two are told apart here.
  // Relationships before the fault have already been passed to take, but the exception keeps the
  // callers below from returning a partial result.
  if (xml.hasError()) {
    throw PackageError(
        PackageError::Kind::Corrupt,
        QStringLiteral("%1 第 %2 行：%3").arg(name).arg(xml.lineNumber()).arg(xml.errorString()));
  }
}

}  // namespace

// Internal relationships only, by id, with targets resolved to part names that can be passed to
// part. If an id occurs twice, the later one holds.
std::map<QString, Relationship> readRelationships(const Package& package, const QString& source) {
  std::map<QString, Relationship> out;
  forEachRelationship(
      package, source,
      [&](const QString& id, const QString& type, const QString& target, bool external) {
        if (!external) out[id] = {type, resolveTarget(source, target)};
      });
  return out;
}

// Keeps the order, repeated ids and targets as written, external ones included, which is the form
// relateAs takes to carry a relationship over unchanged.
std::vector<RelationshipEntry> readRelationshipEntries(const Package& package,
                                                       const QString& source) {
  std::vector<RelationshipEntry> out;
  forEachRelationship(
      package, source,
      [&](const QString& id, const QString& type, const QString& target, bool external) {
        out.push_back({id, type, target, external});
      });
  return out;
}

// External targets are not part names, so they are returned as written and not resolved against
// the source.
std::map<QString, QString> readExternalTargets(const Package& package, const QString& source) {
  std::map<QString, QString> out;
  forEachRelationship(package, source,
                      [&](const QString& id, const QString&, const QString& target, bool external) {
                        if (external) out[id] = target;
                      });
  return out;
}

void PackageBuilder::add(const QString& name, const QString& contentType, QByteArray data) {
  package_.add(name, std::move(data));
  contentTypes_[name] = contentType;
}

// Counting starts one past the number of relationships, which is usually free at once. With rId1
// and rId3 present it tries rId3, finds it taken and gives rId4.
QString PackageBuilder::freeId(const QString& source) const {
  const auto it = relations_.find(source);
  if (it == relations_.end()) return QStringLiteral("rId1");
  const std::vector<Rel>& rels = it->second;
  // Kept relationships keep their ids, so the next number may be taken.
  for (std::size_t n = rels.size() + 1;; ++n) {
    const QString id = QStringLiteral("rId%1").arg(n);
    if (std::none_of(rels.begin(), rels.end(), [&](const Rel& r) { return r.id == id; })) return id;
  }
}

// The target is a full part name without a leading slash. Inside the source's folder it is stored
// relative, elsewhere from the root: for "word/document.xml", "word/media/a.png" becomes
// "media/a.png" and "docProps/app.xml" becomes "/docProps/app.xml". resolveTarget undoes both
// forms.
QString PackageBuilder::relate(const QString& source, const QString& type, const QString& target) {
  const QString id = freeId(source);
  auto& rels = relations_[source];
  const QString folder = source.left(source.lastIndexOf(u'/') + 1);
  rels.push_back({id, type, target.startsWith(folder) ? target.mid(folder.size()) : u'/' + target});
  return id;
}

QString PackageBuilder::relateExternal(const QString& source, const QString& type,
                                       const QString& target) {
  const QString id = freeId(source);
  relations_[source].push_back({id, type, target, true});
  return id;
}

// The id is taken as given without a check for duplicates, so the caller must keep ids unique
// within a source. Ids handed out afterwards by freeId avoid it.
void PackageBuilder::relateAs(const QString& source, const RelationshipEntry& entry) {
  relations_[source].push_back({entry.id, entry.type, entry.target, entry.external});
}

QString PackageBuilder::freeName(const QString& wanted) const {
  if (!has(wanted)) return wanted;
  const qsizetype dot = wanted.lastIndexOf(u'.');
  const qsizetype slash = wanted.lastIndexOf(u'/');
  // The number goes before the extension, so a taken "media/a.png" becomes "media/a_2.png". A dot
  // in a folder name is no extension, and then the number goes at the end.
  const qsizetype cut = dot > slash ? dot : wanted.size();
  for (int n = 2;; ++n) {
    const QString name = wanted.left(cut) + u'_' + QString::number(n) + wanted.mid(cut);
    if (!has(name)) return name;
  }
}

Package PackageBuilder::finish() const {
  // Works on a copy, so the builder is left as it was and can be added to and finished again.
  Package package = package_;
  for (const auto& [source, rels] : relations_) {
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    // Declared before the root element is started, so it is written on that element and the names
    // inside need no prefix.
    xml.writeDefaultNamespace(kRelsNs);
    xml.writeStartElement(kRelsNs, QStringLiteral("Relationships"));
    for (const Rel& r : rels) {
      xml.writeEmptyElement(kRelsNs, QStringLiteral("Relationship"));
      xml.writeAttribute(QStringLiteral("Id"), r.id);
      xml.writeAttribute(QStringLiteral("Type"), r.type);
      xml.writeAttribute(QStringLiteral("Target"), r.target);
      if (r.external) xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    }
    xml.writeEndDocument();
    package.add(relationshipPart(source), data);
  }
  QByteArray types;
  QXmlStreamWriter xml(&types);
  xml.writeStartDocument(QStringLiteral("1.0"), true);
  xml.writeDefaultNamespace(kTypesNs);
  xml.writeStartElement(kTypesNs, QStringLiteral("Types"));
  // Relationship parts are generated above and never enter contentTypes_, so this default for
  // their extension is what gives them a type. Parts added through the builder each get an entry
  // of their own below.
  xml.writeEmptyElement(kTypesNs, QStringLiteral("Default"));
  xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
  xml.writeAttribute(QStringLiteral("ContentType"), kRelsType);
  xml.writeEmptyElement(kTypesNs, QStringLiteral("Default"));
  xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
  xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
  for (const auto& [name, type] : contentTypes_) {
    xml.writeEmptyElement(kTypesNs, QStringLiteral("Override"));
    xml.writeAttribute(QStringLiteral("PartName"), u'/' + name);
    xml.writeAttribute(QStringLiteral("ContentType"), type);
  }
  xml.writeEndDocument();
  package.add(kContentTypesPart, types);
  // Adding the content types part has also made the package parse it, so contentType already works
  // on the result without a write and a read in between.
  return package;
}

}  // namespace word::ooxml
