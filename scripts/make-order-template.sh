#!/usr/bin/env bash
# Makes the payment order template resources/plat01.doc (Word 97) from its source
# resources/plat01.fodt with LibreOffice. Edit the source (in LibreOffice Writer or by hand), run
# this, and commit both files: the program ships the .doc, the build and the tests take it from the
# repository and never run this.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
soffice --headless --norestore "-env:UserInstallation=file://$work/profile" \
  --convert-to 'doc:MS Word 97' --outdir "$work" "$root/resources/plat01.fodt" >/dev/null
mv "$work/plat01.doc" "$root/resources/plat01.doc"
echo "$root/resources/plat01.doc"
