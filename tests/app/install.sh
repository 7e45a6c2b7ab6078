#!/bin/sh
# usage: install.sh BUILD FOLDER VERSION
# Installs the game below FOLDER as `cmake --install` does, and checks what the desktop reads of it.
build=$1 folder=$2 version=$3
rm -rf "$folder" && cmake --install "$build" --prefix "$folder/usr" >/dev/null || exit 1
for file in bin/vorsa share/applications/vorsa.desktop share/icons/hicolor/256x256/apps/vorsa.png share/man/man6/vorsa.6; do
  [ -e "$folder/usr/$file" ] || {
    echo "$file was not installed"
    exit 1
  }
done
if ! grep -q "<release version=\"$version\"" "$folder"/usr/share/metainfo/*.metainfo.xml ||
  ! grep -q "\"Vorsa $version\"" "$folder/usr/share/man/man6/vorsa.6"; then
  echo "the metainfo's release or the manual page's version is not $version"
  exit 1
fi
appstreamcli validate-tree --no-net "$folder"
