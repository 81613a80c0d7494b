#!/bin/sh
# Unpacks an update package next to this script and runs its update script.
# The downloader has checked the package's signature and its member names.
dir=$(cd "$(dirname "$0")" && pwd)
f="$dir/$1"
[ -f "$f" ] || exit 0
echo "Update file $f found!"
cd "$dir" || exit 1
/usr/bin/tar -xf "$1" || exit 1
updatedir="${f%.tar.gz}"
echo "update dir is: $updatedir"
if [ -d "$updatedir" ]; then
  cd "$updatedir" || exit 1
  if [ -f updatescript.sh ]; then
    echo "Executing update script!"
    ./updatescript.sh
    cd ..
    echo "Done executing update script. Cleaning up!"
    rm -rf "$updatedir"
  else
    echo "updatescript.sh not found!"
  fi
fi
