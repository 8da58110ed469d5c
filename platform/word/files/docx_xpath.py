"""Prints what XPath queries find in the parts of a .docx, as another program reads them.

Reads queries from standard input, one a line: a kind of part (document, header, footer,
footnotes, endnotes, comments, settings, numbering, styles) and an XPath, tab-separated. For
each query it prints the query, then each node found in the parts of that kind, one a line, in
exclusive canonical form; a relationship id is given as what it names (a picture's part by its
name and bytes' digest, or "missing"), so that two files relating the same parts under other
ids read alike, and a lost part shows. Prefixes: w, m, v, o, w10, r, wp, a, pic, wps, wpg, wpc,
c, dgm, mc, w14."""
import hashlib
import posixpath
import sys
import zipfile

from lxml import etree

NS = {
    "w": "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
    "m": "http://schemas.openxmlformats.org/officeDocument/2006/math",
    "v": "urn:schemas-microsoft-com:vml",
    "o": "urn:schemas-microsoft-com:office:office",
    "w10": "urn:schemas-microsoft-com:office:word",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "wp": "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "pic": "http://schemas.openxmlformats.org/drawingml/2006/picture",
    "wps": "http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
    "mc": "http://schemas.openxmlformats.org/markup-compatibility/2006",
    "wpg": "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    "wpc": "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
    "dgm": "http://schemas.openxmlformats.org/drawingml/2006/diagram",
    "w14": "http://schemas.microsoft.com/office/word/2010/wordml",
}
TYPES = "http://schemas.openxmlformats.org/package/2006/content-types"
RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
KINDS = {
    "document": "document.main+xml",
    "header": "header+xml",
    "footer": "footer+xml",
    "footnotes": "footnotes+xml",
    "endnotes": "endnotes+xml",
    "comments": "comments+xml",
    "settings": "settings+xml",
    "numbering": "numbering+xml",
    "styles": "styles+xml",
}


def parts_of(package, kind):
    types = etree.fromstring(package.read("[Content_Types].xml"))
    names = []
    for override in types.iter("{%s}Override" % TYPES):
        if override.get("ContentType", "").endswith(KINDS[kind]):
            names.append(override.get("PartName").lstrip("/"))
    return sorted(names)


def relationships(package, part):
    folder, name = posixpath.split(part)
    rels = posixpath.join(folder, "_rels", name + ".rels")
    out = {}
    if rels not in package.namelist():
        return out
    for rel in etree.fromstring(package.read(rels)).iter("{%s}Relationship" % RELS):
        target = rel.get("Target")
        if rel.get("TargetMode") == "External":
            out[rel.get("Id")] = target
            continue
        path = posixpath.normpath(posixpath.join(folder, target)).lstrip("/")
        if path in package.namelist():
            digest = hashlib.sha1(package.read(path)).hexdigest()[:12]
            out[rel.get("Id")] = "%s#%s" % (posixpath.basename(path).split(".")[-1], digest)
        else:
            out[rel.get("Id")] = "missing"
    return out


def shown(node, rels):
    copy = etree.fromstring(etree.tostring(node))
    for element in copy.iter():
        for key in list(element.attrib):
            if key.startswith("{%s}" % NS["r"]):
                element.set(key, rels.get(element.get(key), "missing"))
    return etree.tostring(copy, method="c14n", exclusive=True).decode()


def main():
    package = zipfile.ZipFile(sys.argv[1])
    for line in sys.stdin.read().splitlines():
        if not line.strip():
            continue
        kind, query = line.split("\t", 1)
        print("%s\t%s" % (kind, query))
        for part in parts_of(package, kind):
            root = etree.fromstring(package.read(part))
            rels = relationships(package, part)
            for node in root.xpath(query, namespaces=NS):
                print("  " + (shown(node, rels) if isinstance(node, etree._Element) else str(node)))


main()
