#!/usr/bin/env bash
# Builds the demo package from demo/ with the programs of a build folder:
#   scripts/demo-package.sh [BUILD_DIR]      (default build/)
# stages demo/ into BUILD_DIR/demo/stage with the built program as files/Lorvane.exe, the built
# front end files/Lorvane.mde and back end files/DB/DB.WMX, and the readme and Quarnel.ini in
# GBK with CR LF (the product's own code page), then writes BUILD_DIR/demo/setup-lorvane.exe
# with mkpackage, the setup program as its stub, and Quarnel and Vostal as files/Quarnel.exe and
# files/Vostal.exe; the stub and the programs without debug information, so the package is its
# files and about 2 MB. The build folder must hold setup, mkpackage, Quarnel, Vostal,
# demo_lorvane and the demo's databases already.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
stage="$build/demo/stage"
package="$build/demo/setup-lorvane.exe"

databases="$build/demo/databases"
for program in "$build/bin/setup" "$build/bin/mkpackage" "$build/demo/bin/Lorvane.exe" \
               "$build/bin/Quarnel" "$build/bin/Vostal"; do
  [ -x "$program" ] || { echo "demo-package: $program is not built" >&2; exit 1; }
done
for file in "$databases/Lorvane.mde" "$databases/DB/DB.WMX"; do
  [ -f "$file" ] || { echo "demo-package: $file is not built" >&2; exit 1; }
done

rm -rf "$stage"
mkdir -p "$stage/files/DB" "$stage/pictures"
cp demo/manifest.toml demo/license.txt "$stage/"
cp demo/pictures/side.png demo/pictures/splash.png demo/pictures/background.png \
   demo/pictures/lorvane.ico "$stage/pictures/"
cp "$databases/DB/DB.WMX" "$stage/files/DB/"
cp "$databases/Lorvane.mde" "$stage/files/"
# The front end program, the two tools and the setup program that the package starts with,
# without their debug information (most of their size, in a build that has it).
objcopy --strip-debug "$build/bin/setup" "$stage/setup-stub"
objcopy --strip-debug "$build/demo/bin/Lorvane.exe" "$stage/files/Lorvane.exe"
objcopy --strip-debug "$build/bin/Quarnel" "$stage/files/Quarnel.exe"
objcopy --strip-debug "$build/bin/Vostal" "$stage/files/Vostal.exe"
for text in readme.txt Quarnel.ini; do
  sed 's/$/\r/' "demo/files/$text" | iconv -f UTF-8 -t GBK > "$stage/files/$text"
done

"$build/bin/mkpackage" build "$stage/manifest.toml" -o "$package" --stub "$stage/setup-stub" >&2
chmod +x "$package"
echo "$package"
