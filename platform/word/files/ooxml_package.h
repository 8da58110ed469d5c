#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <vector>

namespace word::ooxml {

// Why a package could not be read or written, with a message for the user.
class PackageError : public std::runtime_error {
 public:
  // TooLarge: the package holds more than a document may (document_limits.h); its message is
  // the whole one for the user.
  enum class Kind { NotFound, Unreadable, Corrupt, WriteFailed, TooLarge };
  PackageError(Kind kind, QString message);
  Kind kind() const { return kind_; }
  const QString& message() const { return message_; }

 private:
  Kind kind_;
  QString message_;
};

// The parts of an OOXML package (a zip file) by name, e.g. "word/document.xml".
class Package {
 public:
  // Reads every part. A missing file, a file that is no zip, a damaged entry
  // or one that unpacks beyond a sane size raises PackageError.
  static Package read(const QString& path);
  // Reads every part of a package held in memory (one embedded in another); `path` names it
  // in messages. Raises PackageError as `read` does.
  static Package fromBytes(const QByteArray& bytes, const QString& path);
  // Writes the package to a temporary file beside `path` and renames it
  // over `path`, so that a failed save leaves the old file as it was.
  void write(const QString& path) const;

  void add(const QString& name, QByteArray data);
  // The part's bytes, or nullptr when the package has no such part.
  const QByteArray* part(const QString& name) const;
  // The names of the parts, in order.
  QStringList names() const;
  // The content type [Content_Types].xml gives part `name`, by its own entry or its
  // extension; "" when it gives none.
  QString contentType(const QString& name) const;

 private:
  // [Content_Types].xml parsed once, when it is added: a package of thousands of parts asks
  // it once a part.
  struct ContentTypes {
    std::map<QString, QString> byPart;       // clean part name -> content type
    std::map<QString, QString> byExtension;  // lower-case extension -> content type
  };
  std::map<QString, QByteArray> parts_;
  ContentTypes contentTypes_;
  void parseContentTypes();
};

// One relationship of a part: its type and the package name of its target.
struct Relationship {
  QString type;
  QString target;
};

// The relationships of part `source` ("" for the package itself) by id,
// their targets resolved to package names; external targets are left out.
// Raises PackageError when the relationship part is no well-formed XML.
std::map<QString, Relationship> readRelationships(const Package& package, const QString& source);
// The targets of part `source`'s external relationships by id, as written
// (a URL or a path outside the package).
std::map<QString, QString> readExternalTargets(const Package& package, const QString& source);

// A relationship as written: its target relative to the source part, or a
// URL when external.
struct RelationshipEntry {
  QString id;
  QString type;
  QString target;
  bool external = false;
};
// Every relationship of part `source`, in the order written. Raises
// PackageError when the relationship part is no well-formed XML.
std::vector<RelationshipEntry> readRelationshipEntries(const Package& package,
                                                       const QString& source);

// Collects the parts of a package to be written with their content types
// and relationships, and adds [Content_Types].xml and the .rels parts.
class PackageBuilder {
 public:
  void add(const QString& name, const QString& contentType, QByteArray data);
  // Relates part `source` ("" for the package) to part `target`; returns
  // the new relationship's id, one no relationship of `source` has yet.
  QString relate(const QString& source, const QString& type, const QString& target);
  // Relates part `source` to something outside the package (a URL).
  QString relateExternal(const QString& source, const QString& type, const QString& target);
  // Relates part `source` by a relationship whose id and target (relative
  // to `source`, or a URL when external) are given as another package wrote
  // them, and keeps that id.
  void relateAs(const QString& source, const RelationshipEntry& entry);
  bool has(const QString& name) const { return package_.part(name) != nullptr; }
  // `wanted`, or when a part has that name, the first free name with a number
  // before its extension ("word/header1.xml" -> "word/header1_2.xml").
  QString freeName(const QString& wanted) const;
  Package finish() const;

 private:
  struct Rel {
    QString id, type, target;
    bool external = false;
  };
  Package package_;
  std::map<QString, QString> contentTypes_;        // part name -> content type
  std::map<QString, std::vector<Rel>> relations_;  // source part -> its relationships
  // The first id "rIdN", N from one past the count of `source`'s relationships, none of them has.
  QString freeId(const QString& source) const;
};

// The package name a relationship target points at, seen from the part
// `source` ("word/document.xml" + "header1.xml" -> "word/header1.xml").
QString resolveTarget(const QString& source, const QString& target);

}  // namespace word::ooxml
