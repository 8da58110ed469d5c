#pragma once

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

// Parts of a file written back as they were read, changed only where the document changed what
// they state.
namespace word::docx {

// How a part is written again: as it was, token by token, but for the direct children of its
// root.
struct PartEdit {
  // Called with the reader on each direct child of the root: writes what goes before it, and
  // returns false to have the child copied as it is, or true when it has read the child through
  // its end itself (writing it changed, or not at all).
  std::function<bool(QXmlStreamReader&, QXmlStreamWriter&)> child;
  // Writes what goes last in the root.
  std::function<void(QXmlStreamWriter&)> end;
  // Whether what the edit writes uses our own namespace: the root then declares it, as one other
  // programs ignore.
  bool ours = false;
};

// `part` written again with `edit`; `part` itself when it is no well-formed XML.
QByteArray editPart(const QByteArray& part, const PartEdit& edit);

// The names of the root's direct children in namespace `ns`, in their order; none when `part`
// is no well-formed XML.
QStringList rootChildren(const QByteArray& part, const QString& ns);

}  // namespace word::docx
