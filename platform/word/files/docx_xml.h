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

}  // namespace word::docx
