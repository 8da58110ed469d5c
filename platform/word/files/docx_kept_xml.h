#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

#include "platform/word/text/table_model.h"

namespace word::docx {

// Reads the element the reader stands on, through its end, as it is.
// Elements nested deeper than any property needs are dropped rather than
// followed, so that hostile input cannot exhaust the stack.
model::KeptXml readKept(QXmlStreamReader& xml);

// Writes a kept element back as it was read; `value`, when given, gives
// each attribute's value to write (a relationship id the package renumbered).
void writeKept(QXmlStreamWriter& xml, const model::KeptXml& element,
               const std::function<QString(const model::KeptXml::Attribute&)>& value = {});

}  // namespace word::docx
