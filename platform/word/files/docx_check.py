"""Prints the runs of a .docx as another program reads them, one per line:
paragraph index, text, sub/super script and colour, tab-separated; then the
header's paragraphs and the number of inline shapes."""
import sys

import docx

document = docx.Document(sys.argv[1])
for index, paragraph in enumerate(document.paragraphs):
    for run in paragraph.runs:
        if not run.text:
            continue  # field characters and codes: no text of their own
        script = "sub" if run.font.subscript else "sup" if run.font.superscript else "-"
        color = str(run.font.color.rgb) if run.font.color.rgb is not None else "auto"
        print(f"{index}\t{run.text}\t{script}\t{color}")
for paragraph in document.sections[0].header.paragraphs:
    print(f"header\t{paragraph.text}")
print(f"inline shapes\t{len(document.inline_shapes)}")
