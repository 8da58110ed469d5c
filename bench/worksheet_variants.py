#!/usr/bin/python3
"""Variants of a saved worksheet, each without one trait of our drawing markup.

Writes next to OUTPUT_PREFIX one .docx per variant, its word/document.xml
changed and every other part as it was, to find with worksheet_open.py what
in the markup costs another word processor the time:
  nokeeper   without the invisible members that cover a group's frame
  noeffect   every effect extent zero
  noprivate  without our own namespace's attributes and elements
  flat       nested groups dissolved into their top-level group (neither turned
             nor mirrored ones)
  nokeeper_flat  both
  notext     text boxes without their text (not a drawing to keep: a probe)
  noautofit  text boxes that do not grow to fit their text, as the other word
             processor saves them
"""
import argparse
import io
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {
    "w": "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
    "wp": "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "wps": "http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
    "wpg": "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    "cv": "urn:corvane:wordprocessing:2024",
}


def q(prefix, name):
    return f"{{{NS[prefix]}}}{name}"


def parents(root):
    return {child: parent for parent in root.iter() for child in parent}


def no_keeper(root):
    up = parents(root)
    for shape in list(root.iter(q("wps", "wsp"))):
        if shape.get(q("cv", "keeper")) == "1":
            up[shape].remove(shape)


def no_effect(root):
    for extent in root.iter(q("wp", "effectExtent")):
        for side in "ltrb":
            extent.set(side, "0")


def no_private(root):
    up = parents(root)
    for element in list(root.iter()):
        if element.tag.startswith("{" + NS["cv"] + "}"):
            if element in up:
                up[element].remove(element)
            continue
        for name in [n for n in element.attrib if n.startswith("{" + NS["cv"] + "}")]:
            del element.attrib[name]


def transform_of(group):
    """The child frame of a group mapped onto its own: x' = ox + (x - cx) * sx."""
    xfrm = group.find(q("wpg", "grpSpPr")).find(q("a", "xfrm"))
    off, ext = xfrm.find(q("a", "off")), xfrm.find(q("a", "ext"))
    ch_off, ch_ext = xfrm.find(q("a", "chOff")), xfrm.find(q("a", "chExt"))
    sx = int(ext.get("cx")) / max(1, int(ch_ext.get("cx")))
    sy = int(ext.get("cy")) / max(1, int(ch_ext.get("cy")))
    return (int(off.get("x")), int(off.get("y")), int(ch_off.get("x")), int(ch_off.get("y")),
            sx, sy, xfrm.get("rot"), xfrm.get("flipH"), xfrm.get("flipV"))


def move_member(member, t):
    ox, oy, cx, cy, sx, sy = t[:6]
    for xfrm in member.iter(q("a", "xfrm")):
        off, ext = xfrm.find(q("a", "off")), xfrm.find(q("a", "ext"))
        off.set("x", str(round(ox + (int(off.get("x")) - cx) * sx)))
        off.set("y", str(round(oy + (int(off.get("y")) - cy) * sy)))
        ext.set("cx", str(round(int(ext.get("cx")) * sx)))
        ext.set("cy", str(round(int(ext.get("cy")) * sy)))
        break  # only the member's own transform: an inner group's children keep its child frame


def flatten(root):
    """Dissolves groups inside groups whose frame is neither turned nor mirrored."""
    changed = True
    while changed:
        changed = False
        for outer in list(root.iter(q("wpg", "wgp"))) + list(root.iter(q("wpg", "grpSp"))):
            for index, inner in enumerate(list(outer)):
                if inner.tag != q("wpg", "grpSp"):
                    continue
                t = transform_of(inner)
                if any(t[6:]):
                    continue
                members = [m for m in inner
                           if m.tag in (q("wps", "wsp"), q("wpg", "grpSp"))
                           or m.tag.endswith("}pic")]
                position = list(outer).index(inner)
                outer.remove(inner)
                for offset, m in enumerate(members):
                    move_member(m, t)
                    outer.insert(position + offset, m)
                changed = True


def no_text(root):
    up = parents(root)
    for box in list(root.iter(q("wps", "txbx"))):
        up[box].remove(box)


def no_autofit(root):
    for body in root.iter(q("wps", "bodyPr")):
        fit = body.find(q("a", "spAutoFit"))
        if fit is not None:
            body.remove(fit)
            ET.SubElement(body, q("a", "noAutofit"))
            body.attrib.pop("wrap", None)


VARIANTS = {"noautofit": [no_autofit], "nokeeper": [no_keeper], "noeffect": [no_effect],
            "noprivate": [no_private],
            "flat": [flatten], "notext": [no_text],
            "nokeeper_flat": [no_keeper, flatten]}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("docx")
    parser.add_argument("output_prefix")
    parser.add_argument("--only", nargs="*", default=sorted(VARIANTS))
    args = parser.parse_args()
    with zipfile.ZipFile(args.docx) as source:
        text = source.read("word/document.xml")
        # The document's own prefixes, which its mc:Ignorable names.
        for _, (prefix, uri) in ET.iterparse(io.BytesIO(text), events=["start-ns"]):
            ET.register_namespace(prefix, uri)
        for name in args.only:
            root = ET.fromstring(text)
            for change in VARIANTS[name]:
                change(root)
            path = f"{args.output_prefix}{name}.docx"
            with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
                for name_ in source.namelist():
                    data = source.read(name_)
                    if name_ == "word/document.xml":
                        data = ET.tostring(root, xml_declaration=True, encoding="UTF-8")
                    target.writestr(name_, data)
            print(path)


if __name__ == "__main__":
    sys.exit(main())
