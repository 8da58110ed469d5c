#pragma once

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>

#include "platform/word/files/read_budget.h"
#include "platform/word/text/table_model.h"

namespace word::docx {

// The children a kept element keeps: more than any property element has.
constexpr int kMostKeptChildren = 64;

// Reads the element the reader stands on, through its end, as it is, each
// element counted against `budget`. Elements nested deeper than any property
// needs are dropped rather than followed, so that hostile input cannot
// exhaust the stack, and so are children past `mostChildren`, so that
// looking a property up stays quick.
model::KeptXml readKept(QXmlStreamReader& xml, ReadBudget& budget,
                        int mostChildren = kMostKeptChildren);

// Writes a kept element back as it was read; `value`, when given, gives
// each attribute's value to write (a relationship id the package renumbered).
void writeKept(QXmlStreamWriter& xml, const model::KeptXml& element,
               const std::function<QString(const model::KeptXml::Attribute&)>& value = {});

}  // namespace word::docx
