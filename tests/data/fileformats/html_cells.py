# Parses an HTML export with html5lib in strict mode (any parse error fails) and prints, one JSON
# text per line, the text of every table cell; the last line counts the script elements.
import json
import sys

import html5lib

with open(sys.argv[1], "rb") as f:
    page = f.read()
parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
tree = parser.parse(page)
for cell in tree.iter("td"):
    print(json.dumps("".join(cell.itertext())))
print("scripts: %d" % len(list(tree.iter("script"))))
