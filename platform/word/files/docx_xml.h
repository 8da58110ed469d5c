#pragma once

#include <QString>
#include <QStringView>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// XML helpers the readers and writers of every part share.
namespace word::docx {

// A number of the model and the name a file gives it.
struct EnumName {
  int value;
  QStringView name;
};

// A number written with every digit a double holds, so it reads back exactly.
QString number(double v);

// Whether the reader stands on the WordprocessingML element `name`.
bool isW(const QXmlStreamReader& xml, QStringView name);

// An empty WordprocessingML element carrying its value in w:val.
void writeVal(QXmlStreamWriter& xml, const QString& element, const QString& value);

// Run text in `element` (w:t or w:instrText), keeping its edge spaces. With a `symbolFont`,
// the characters that font draws from its private-use range (the Symbol font's minus is
// U+F02D) go as w:sym: other readers draw w:sym with their own symbol font, but show
// such characters as plain text as nothing at all.
void writeRunText(QXmlStreamWriter& xml, const QString& element, QStringView text,
                  const QString& symbolFont = {});

}  // namespace word::docx
