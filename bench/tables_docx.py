#!/usr/bin/python3
"""A paper of forty tables, for the benchmarks that page through documents.

Writes OUTPUT.docx: forty tables of a teacher's exam paper (experiment
records, data to fill in, answer grids), each under a question of its own,
between paragraphs of text; about 26 pages as our window lays it out.
"""
import argparse
import os
import zipfile
from xml.sax.saxutils import escape

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"

CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>"""

RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"
 Target="word/document.xml"/>
</Relationships>"""


def paragraph(text):
    return (f'<w:p><w:r><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="宋体"/>'
            f'<w:sz w:val="21"/></w:rPr><w:t xml:space="preserve">{escape(text)}</w:t></w:r></w:p>')


def table(rows, columns, number):
    width = 8300 // columns
    border = '<w:{0} w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
    borders = "".join(border.format(side)
                      for side in ("top", "left", "bottom", "right", "insideH", "insideV"))
    grid = "".join(f'<w:gridCol w:w="{width}"/>' for _ in range(columns))
    out = [f'<w:tbl><w:tblPr><w:tblW w:w="{width * columns}" w:type="dxa"/>'
           f'<w:tblBorders>{borders}</w:tblBorders></w:tblPr><w:tblGrid>{grid}</w:tblGrid>']
    for r in range(rows):
        out.append("<w:tr>")
        for c in range(columns):
            text = (f"实验{number}" if c == 0 else f"第{c}组") if r == 0 else \
                (f"{r}" if c == 0 else f"{(r * 7 + c * 3) % 50 + 0.5} g")
            out.append(f'<w:tc><w:tcPr><w:tcW w:w="{width}" w:type="dxa"/></w:tcPr>'
                       f"{paragraph(text)}</w:tc>")
        out.append("</w:tr>")
    out.append("</w:tbl>")
    return "".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    args = parser.parse_args()
    body = []
    for n in range(1, 41):
        body.append(paragraph(f"{n}．某同学用下列装置测定镁条与稀盐酸反应生成氢气的质量，"
                              "记录的数据如下表。请根据表中数据回答问题。"))
        body.append(table(28 + n % 8, 3 + n % 3, n))
        body.append(paragraph("（1）写出反应的化学方程式：________________________。"))
        body.append(paragraph("（2）计算所用稀盐酸中溶质的质量分数。"))
    document = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                f'<w:document xmlns:w="{W}"><w:body>{"".join(body)}'
                f'<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
                f'<w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800"/>'
                f"</w:sectPr></w:body></w:document>")
    with zipfile.ZipFile(args.output + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("_rels/.rels", RELS)
        z.writestr("word/document.xml", document)
    os.replace(args.output + ".tmp", args.output)


if __name__ == "__main__":
    main()
