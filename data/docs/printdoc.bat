# Prints the FENK manual (fenk.doc, beside this script): sh printdoc.bat
# The print spooler (lpr, or lp) takes it; PRINTER names the printer.
doc="$(dirname "$0")/fenk.doc"
if [ ! -r "$doc" ]; then
    echo "printdoc: $doc not found" >&2
    exit 1
fi
if command -v lpr >/dev/null 2>&1; then
    exec lpr "$doc"
elif command -v lp >/dev/null 2>&1; then
    exec lp "$doc"
fi
echo "printdoc: no print spooler (lpr or lp) found; the manual is $doc" >&2
exit 1
