#include "platform/word/files/document_opening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <utility>

#include "platform/word/files/doc_conversion.h"
#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_reader.h"
#include "platform/word/files/flat_package.h"
#include "platform/word/files/rtf_document.h"
#include "platform/word/files/word2003_xml.h"

namespace word::docx {
namespace {

using namespace Qt::StringLiterals;
using ooxml::PackageError;

// How much of a file tells its kind: an XML file's root element stands after its declaration and
// perhaps a processing instruction or two.
constexpr qint64 kHeadBytes = 64 * 1024;

[[noreturn]] void refuse(const QString& why) {
  throw PackageError(PackageError::Kind::Corrupt, why);
}

// The file's bytes, read once for telling its kind and for reading it. A Word 97-2003 document
// is converted from the file itself, so of one only its head is read.
struct FileBytes {
  QByteArray bytes;
  FileKind kind = FileKind::Unknown;
};

FileBytes readFile(const QString& path) {
  if (!QFileInfo(path).isFile())
    throw PackageError(PackageError::Kind::NotFound, u"找不到文件 %1。"_s.arg(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw PackageError(PackageError::Kind::Unreadable,
                       u"无法打开文件 %1：%2"_s.arg(path, file.errorString()));
  }
  FileBytes read;
  read.bytes = file.read(kHeadBytes);
  read.kind = fileKind(read.bytes);
  if (read.kind == FileKind::Word97 || read.bytes.size() < kHeadBytes) return read;
  if (file.size() > limits::kMaxUnpackedBytes)
    throw PackageError(PackageError::Kind::TooLarge,
                       limits::refused(path, limits::unpacksTooLarge()));
  read.bytes += file.readAll();
  return read;
}

// The .docx beside `path` that saving the document read from it writes: its name with the
// extension .docx, numbered when a file of that name is already there.
QString docxBeside(const QString& path) {
  const QFileInfo file(path);
  const QDir dir = file.dir();
  QString name = file.completeBaseName() + u".docx"_s;
  for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
    name = u"%1 (%2).docx"_s.arg(file.completeBaseName()).arg(n);
  return dir.filePath(name);
}

QString savedBeside(const QString& savePath) {
  return u"保存时将另存为 Word 文档“%1”，原文件不会被改动。"_s.arg(QFileInfo(savePath).fileName());
}

}  // namespace

FileKind fileKind(const QByteArray& head) {
  if (head.isEmpty()) return FileKind::Empty;
  if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06")) return FileKind::Package;
  if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return FileKind::Word97;
  const QByteArray text = head.startsWith("\xEF\xBB\xBF") ? head.mid(3) : head;
  if (text.trimmed().startsWith("{\\rtf")) return FileKind::Rtf;
  QXmlStreamReader xml(head);
  if (xml.readNextStartElement()) {
    if (xml.namespaceUri() == kFlatPackageNamespace && xml.name() == u"package")
      return FileKind::FlatPackage;
    if (xml.namespaceUri() == kWord2003Namespace && xml.name() == u"wordDocument")
      return FileKind::Word2003Xml;
  }
  return FileKind::Unknown;
}

OpenedFile openFile(const QString& path, const model::ListGalleries& galleries) {
  // The bytes are let go once read into a package, before the document is read from it.
  FileBytes file = readFile(path);
  const QString name = QFileInfo(path).fileName();
  OpenedFile opened;
  switch (file.kind) {
    case FileKind::Package:
      opened.document = openPackage(
          [&] { return ooxml::Package::fromBytes(std::exchange(file.bytes, {}), path); }, path,
          galleries);
      return opened;
    case FileKind::Word97:
      if (!canConvertDocuments()) {
        refuse(
            u"%1 是 Word 97-2003 文档（.doc），wordhost 不能直接读取它。请安装 LibreOffice"
            "（Debian 软件包 libreoffice-writer）后再打开，它会把文件转换后交给 wordhost；或在 "
            "Word 或 LibreOffice 中把它另存为 .docx 文档。"_s.arg(path));
      }
      opened.document = openPackage([&] { return convertDoc(path); }, path, galleries);
      opened.savePath = docxBeside(path);
      opened.notice =
          u"“%1”是 Word 97-2003 文档（.doc），已由 LibreOffice 转换后打开。"_s.arg(name) +
          savedBeside(opened.savePath);
      return opened;
    case FileKind::Rtf: {
      opened.document = openPackage(
          [&] { return rtfDocumentPackage(std::exchange(file.bytes, {})); }, path, galleries);
      // What the reader leaves out of embedded chunks is said here for the whole file.
      opened.document->unkept.clear();
      opened.savePath = docxBeside(path);
      opened.notice =
          u"“%1”是 RTF 文档，已读取其中的文字和字符格式（粗体、斜体、下划线、字号、"
          "颜色）；段落格式、表格的框线、图片、页眉页脚和脚注未读取。"_s.arg(name) +
          savedBeside(opened.savePath);
      return opened;
    }
    case FileKind::FlatPackage:
      opened.document = openPackage(
          [&] { return readFlatPackage(std::exchange(file.bytes, {}), path); }, path, galleries);
      opened.savePath = docxBeside(path);
      opened.notice =
          u"“%1”是 Word XML 文档，已读取其中的文档。"_s.arg(name) + savedBeside(opened.savePath);
      return opened;
    case FileKind::Word2003Xml: {
      QStringList unread;
      opened.document = openPackage(
          [&] {
            Word2003Package converted = convertWord2003(std::exchange(file.bytes, {}), path);
            unread = converted.unread;
            return std::move(converted.package);
          },
          path, galleries);
      opened.savePath = docxBeside(path);
      opened.notice =
          u"“%1”是 Word 2003 XML 文档，已读取其中的文字、段落、表格、样式和图片"_s.arg(name) +
          (unread.isEmpty() ? u"。"_s : u"；未读取：%1。"_s.arg(unread.join(u"、"_s))) +
          savedBeside(opened.savePath);
      return opened;
    }
    case FileKind::Empty:
      refuse(u"%1 是空文件，其中没有文档。"_s.arg(path));
    case FileKind::Unknown:
      break;
  }
  refuse(
      u"%1 不是 Word 文档，也不是 Word 能打开的其他文档（RTF、Word XML、Word 97-2003 文档），"
      "无法打开。"_s.arg(path));
}

}  // namespace word::docx
